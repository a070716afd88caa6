import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";

export default defineConfig({
  plugins: [react(), tailwindcss()],
  base: "/",
  build: { outDir: "out", emptyOutDir: true, assetsInlineLimit: 0 },
  test: {
    environment: "node",
    include: ["{lib,components,app}/**/*.test.{ts,tsx}"],
  },
});
