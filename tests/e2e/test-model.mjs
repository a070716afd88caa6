// The desktop host with the generated test model in its model folder (under
// the published model's file name), and page scripts bundled from the pages'
// own modules to run in it: shared by the model tests and benchmarks.
import { copyFileSync, mkdirSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { build } from "vite";
import { startDesktopSession } from "./webdriver.mjs";

/** Where the build generates the test model, next to the host `binary`. */
export const testModelOf = (binary) => join(dirname(binary), "test-models", "tiny.gguf");

export async function startSessionWithTestModel(binary) {
  const home = mkdtempSync(join(tmpdir(), "quorv-e2e-"));
  const models = join(home, "data", "com.plimbrook.quorvane", "models");
  mkdirSync(models, { recursive: true });
  copyFileSync(testModelOf(binary), join(models, "medgemma-4b-it-Q3_K_M.gguf"));
  // Compute threads that sleep at barriers instead of spinning keep a busy
  // machine from starving generation.
  const env = { ...process.env, OMP_WAIT_POLICY: "passive", HOME: home, XDG_DATA_HOME: join(home, "data") };
  const session = await startDesktopSession({ binary, env });
  await session.waitFor("return document.querySelector('h1') !== null");
  return session;
}

/** The module at `entry` as a script that sets the global `name` to its exports. */
export async function pageScript(entry, name) {
  const output = await build({
    configFile: false,
    logLevel: "error",
    resolve: { alias: { "@": resolve(".") } },
    build: { write: false, minify: false, lib: { entry: resolve(entry), formats: ["iife"], name } },
  });
  return [output].flat()[0].output[0].code;
}

/**
 * Runs `script`, then awaits `call` (an expression for a promise) in the page
 * and answers its value; the wait is polled, since generation outlasts the
 * driver's script time-out.
 */
export async function awaitInPage(session, script, call, args = [], { tries = 1200, every = 500 } = {}) {
  await session.execute(
    `${script}\nwindow.__quorvOutcome = undefined;
    Promise.resolve().then(() => ${call}).then((value) => (window.__quorvOutcome = { value }), (error) => (window.__quorvOutcome = { error: String(error) }));`,
    args,
  );
  await session.waitFor("return window.__quorvOutcome !== undefined", { tries, every });
  const outcome = await session.execute("return window.__quorvOutcome");
  if ("error" in outcome) throw new Error("in the page: " + outcome.error);
  return outcome.value;
}
