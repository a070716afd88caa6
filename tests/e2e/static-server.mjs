// Serves the web build from out/ with the same path rules as the desktop host,
// on a loopback port, for the browser tests.
import { createServer } from "node:http";
import { existsSync, readFileSync, statSync } from "node:fs";
import { extname, join, normalize } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".woff2": "font/woff2",
};

function resolvePath(root, path) {
  if (path.endsWith("/")) path += "index.html";
  for (const candidate of [path, `${path}.html`, `${path}/index.html`, "/index.html"]) {
    const file = join(root, normalize(candidate).replace(/^(\.\.[/\\])+/, ""));
    if (file.startsWith(root) && existsSync(file) && statSync(file).isFile()) return file;
  }
  return undefined;
}

// `useRoot` swaps the folder served on the same address (a new release).
export async function serveStatic(root) {
  let current = root;
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = resolvePath(current, path);
    if (!file) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "content-type": TYPES[extname(file)] ?? "application/octet-stream" });
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    useRoot: (next) => (current = next),
    close: () => server.close(),
  };
}
