// Page modules a test drives directly, loaded by Node as they are written in
// lib/: their own imports name files without the ".ts" that Node looks for.
import { registerHooks } from "node:module";

registerHooks({
  resolve(specifier, context, next) {
    try {
      return next(specifier, context);
    } catch (error) {
      if (!specifier.startsWith(".")) throw error;
      return next(`${specifier}.ts`, context);
    }
  },
});

/** The module at `path` under lib/ ("store/crdt/index.ts"). */
export const importPageModule = (path) => import(new URL(`../../lib/${path}`, import.meta.url).href);
