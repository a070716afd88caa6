// Import boundaries of the pages, and why each holds:
// - lib/ never imports components/ or app/: lib is the logic the pages and tests share; it stays free of React views and routes so it can be tested and reused without them.
// - components/ and app/ never call the host bridge (`invoke`, `listen`, `__QUORV__`): every host command goes through lib/host.ts and a typed wrapper in lib/, so its arguments and answer are typed once and the web build's fallback lives in one place.
// - nothing but lib/host.ts (and tests that stand in for the host) touches the bridge global `__QUORV__`: lib/host.ts is the one door to the native host.
import js from "@eslint/js";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import tseslint from "typescript-eslint";

const BRIDGE_GLOBAL = "__QUORV__";
const bridgeMessage = "Reach the host through lib/host.ts and a typed wrapper in lib/.";

export default tseslint.config(
  { ignores: ["out/", "build/", "build-*/", ".deps/", "node_modules/", "test-results/"] },
  {
    files: ["**/*.{js,mjs,ts,tsx}"],
    extends: [js.configs.recommended, ...tseslint.configs.recommended],
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    rules: {
      // A leading underscore marks a value left out on purpose (`const { id: _id, ...rest } = row`).
      "@typescript-eslint/no-unused-vars": [
        "error",
        { argsIgnorePattern: "^_", varsIgnorePattern: "^_", caughtErrorsIgnorePattern: "^_", ignoreRestSiblings: true },
      ],
    },
  },
  {
    files: ["{app,components,lib}/**/*.{ts,tsx}"],
    plugins: { "react-hooks": reactHooks },
    rules: { "react-hooks/rules-of-hooks": "error" },
  },
  {
    files: ["lib/**/*.{ts,tsx}"],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          patterns: [
            {
              regex: "^(@/|(\\.\\./)+)(components|app)(/|$)",
              message: "lib/ is shared logic: it never imports components/ or app/.",
            },
          ],
        },
      ],
    },
  },
  {
    files: ["{app,components}/**/*.{ts,tsx}"],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          patterns: [
            {
              regex: "^(@/|(\\.\\./)+)lib/host$",
              importNames: ["invoke", "listen"],
              message: bridgeMessage,
            },
          ],
        },
      ],
    },
  },
  {
    files: ["{app,components,lib}/**/*.{ts,tsx}"],
    ignores: ["lib/host.ts", "**/*.test.{ts,tsx}"],
    rules: {
      "no-restricted-syntax": [
        "error",
        { selector: `Identifier[name='${BRIDGE_GLOBAL}']`, message: bridgeMessage },
        { selector: `Literal[value='${BRIDGE_GLOBAL}']`, message: bridgeMessage },
      ],
    },
  },
);
