// After the Vite build: gives every route folder of app/ its own index.html,
// so that a path like /settings is answered by that route's page file.
import { copyFileSync, mkdirSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";

const appDir = "app";
const outDir = "out";

function routes(dir, prefix = "") {
  return readdirSync(dir).flatMap((name) => {
    const full = join(dir, name);
    if (!statSync(full).isDirectory()) return [];
    const route = `${prefix}/${name}`;
    const own = readdirSync(full).includes("page.tsx") ? [route] : [];
    return [...own, ...routes(full, route)];
  });
}

// Development-only routes get no page of their own in the build.
const DEV_ONLY = new Set(["/test-pins"]);

for (const route of routes(appDir).filter((route) => !DEV_ONLY.has(route))) {
  mkdirSync(join(outDir, route), { recursive: true });
  copyFileSync(join(outDir, "index.html"), join(outDir, route, "index.html"));
}
copyFileSync(join(outDir, "index.html"), join(outDir, "404.html"));
