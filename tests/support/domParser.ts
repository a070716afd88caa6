// Tests and benchmarks run outside a browser: a saved web page is parsed by
// a stand-in DOMParser, loaded the first time one is asked for, so that the
// many files that never parse a page do not load it.
import { createRequire } from "node:module";

if (!("DOMParser" in globalThis)) {
  Object.defineProperty(globalThis, "DOMParser", {
    configurable: true,
    get() {
      const { Window } = createRequire(import.meta.url)("happy-dom") as typeof import("happy-dom");
      const value = new Window().DOMParser;
      Object.defineProperty(globalThis, "DOMParser", { configurable: true, writable: true, value });
      return value;
    },
  });
}
export {};
