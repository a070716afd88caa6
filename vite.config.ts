import { defineConfig } from "vitest/config";
import type { Plugin, Rollup } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { createHash } from "node:crypto";
import { existsSync, readFileSync, readdirSync, statSync } from "node:fs";
import { extname, join, relative, resolve, sep } from "node:path";
import { fontFaceCss, fontFiles } from "./lib/appearance/fontFaces.ts";

// Serves source folders (theme sheets, familiar pictures) under their
// own paths in development and copies them into the export, so that pages can
// name them at run time ("/styles/themes/theme-amber.css").

const TYPES: Record<string, string> = {
  ".css": "text/css",
  ".mjs": "text/javascript",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".woff2": "font/woff2",
};

function filesOf(dir: string): string[] {
  if (!existsSync(dir)) return [];
  return readdirSync(dir).flatMap((name) => {
    const full = join(dir, name);
    return statSync(full).isDirectory() ? filesOf(full) : [full];
  });
}

function staticFolders(folders: string[]): Plugin {
  const all = () => folders.flatMap(filesOf).map((file) => relative(".", file).split(sep).join("/"));
  return {
    name: "quorv-static-folders",
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        const path = decodeURIComponent((request.url ?? "").split("?")[0]).replace(/^\//, "");
        if (!all().includes(path)) return next();
        response.setHeader("content-type", TYPES[extname(path)] ?? "application/octet-stream");
        response.end(readFileSync(path));
      });
    },
    generateBundle() {
      for (const fileName of all()) this.emitFile({ type: "asset", fileName, source: readFileSync(fileName) });
    },
  };
}

// Serves single library files at the root of the site under a name of their
// own, and copies them into the export.
function rootFiles(files: Record<string, string>): Plugin {
  return {
    name: "quorv-root-files",
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        const source = files[(request.url ?? "").split("?")[0].replace(/^\//, "")];
        if (!source) return next();
        response.setHeader("content-type", TYPES[extname(source)] ?? "application/octet-stream");
        response.end(readFileSync(source));
      });
    },
    generateBundle() {
      for (const [fileName, source] of Object.entries(files)) {
        this.emitFile({ type: "asset", fileName, source: readFileSync(source) });
      }
    },
  };
}

// The web build's service worker, emitted as /sw.js. Its caches are named
// after a build id taken from the content of every other output file, so each
// release installs afresh and removes the caches of the one before.
const SERVICE_WORKER_SOURCE = "lib/pwa/serviceWorker.js";
const BUILD_ID_PLACEHOLDER = "__QUORV_BUILD_ID__";
const ENTRY_FILES_PLACEHOLDER = '"__QUORV_ENTRY_FILES__"';

// What the start page loads before anything else, read from the build's chunk
// graph: each entry script, the chunks it imports (the page preloads them)
// and their style sheets. Chunks loaded on demand are left to the worker's
// cache-on-first-fetch.
function entryFiles(bundle: Rollup.OutputBundle): string[] {
  const files = new Set<string>();
  const visit = (fileName: string) => {
    const chunk = bundle[fileName];
    if (chunk?.type !== "chunk" || files.has(fileName)) return;
    files.add(fileName);
    for (const css of chunk.viteMetadata?.importedCss ?? []) files.add(css);
    chunk.imports.forEach(visit);
  };
  for (const output of Object.values(bundle)) if (output.type === "chunk" && output.isEntry) visit(output.fileName);
  return [...files].sort().map((fileName) => `/${fileName}`);
}

function serviceWorker(): Plugin {
  const worker = (buildId: string, entry: string[] = []) =>
    readFileSync(SERVICE_WORKER_SOURCE, "utf8")
      .replaceAll(BUILD_ID_PLACEHOLDER, buildId)
      .replace(ENTRY_FILES_PLACEHOLDER, JSON.stringify(entry).slice(1, -1));
  return {
    name: "quorv-service-worker",
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        if ((request.url ?? "").split("?")[0] !== "/sw.js") return next();
        response.setHeader("content-type", "text/javascript");
        response.end(worker("dev"));
      });
    },
    generateBundle(_options, bundle) {
      const hash = createHash("sha256");
      for (const name of Object.keys(bundle).sort()) {
        const output = bundle[name];
        hash.update(name).update(output.type === "chunk" ? output.code : output.source);
      }
      this.emitFile({ type: "asset", fileName: "sw.js", source: worker(hash.digest("hex").slice(0, 12), entryFiles(bundle)) });
    },
  };
}

// The PDF text reader and its worker, loaded by the pages at run time.
const PDF_READER_FILES = {
  "pdf.min.mjs": "node_modules/pdfjs-dist/build/pdf.min.mjs",
  "pdf.worker.min.mjs": "node_modules/pdfjs-dist/build/pdf.worker.min.mjs",
};

// The @font-face rules of the self-hosted fonts, in the page head so the
// browser knows them from the first paint.
function fontFaceRules(): Plugin {
  return {
    name: "quorv-font-faces",
    transformIndexHtml: {
      order: "post",
      handler: () => [{ tag: "style", attrs: { "data-fonts": "" }, children: fontFaceCss(), injectTo: "head" }],
    },
  };
}

// Node 20 lacks Map.groupBy, which the test runner's failure report calls:
// without it a failing test crashes the reporter and hides the failure.
if (!("groupBy" in Map)) {
  Object.defineProperty(Map, "groupBy", {
    value<T, K>(items: Iterable<T>, keyOf: (item: T, index: number) => K): Map<K, T[]> {
      const groups = new Map<K, T[]>();
      let index = 0;
      for (const item of items) {
        const key = keyOf(item, index++);
        groups.set(key, [...(groups.get(key) ?? []), item]);
      }
      return groups;
    },
  });
}

export default defineConfig({
  // The document reader's worker loads the PDF reader on demand: a module worker can.
  worker: { format: "es" },
  plugins: [
    react(),
    tailwindcss(),
    staticFolders(["styles/themes", "familiars"]),
    rootFiles({ ...PDF_READER_FILES, ...fontFiles() }),
    fontFaceRules(),
    serviceWorker(),
  ],
  base: "/",
  resolve: { alias: { "@": resolve(import.meta.dirname) } },
  build: { outDir: "out", emptyOutDir: true, assetsInlineLimit: 0 },
  test: {
    environment: "node",
    include: ["{lib,components,app,tests/support}/**/*.test.{ts,tsx}"],
    globalSetup: ["tests/support/nodeVersion.ts"],
    setupFiles: ["tests/support/vitestSetup.ts"],
    // Key derivation runs 210,000 PBKDF2 rounds per unlock; on a busy machine a
    // test that unlocks several profiles needs more than the default 5 s.
    testTimeout: 60_000,
  },
});
