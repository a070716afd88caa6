// Bundles one side of the tracker-page benchmark for node, with "@" pointing
// at the tree named by QUORV_BENCH_ROOT (the current tree, or a snapshot of
// the tree before the seizure page moved onto the layer).
import { resolve } from "node:path";
import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";

export default defineConfig({
  plugins: [react()],
  resolve: { alias: { "@": resolve(process.env.QUORV_BENCH_ROOT ?? ".") } },
  logLevel: "error",
});
