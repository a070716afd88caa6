// Runs bench/import-in-page.ts in the desktop host holding the generated test
// model and prints its lines; see import-host.bench.sh.
import { resolve } from "node:path";
import { awaitInPage, pageScript, startSessionWithTestModel } from "../tests/e2e/test-model.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const ROUNDS = 3;
// The scan reads the first 12 pages, one chunk: a full chunk of this
// number-dense report (24,000 characters) is about 19,000 tokens in the test
// model's vocabulary, more than the host's 16,384-token context. The tiny
// model never ends its answer by itself, so the chunk gets a full-length one.
const SCAN_PAGES = 12;

const session = await startSessionWithTestModel(binary);
try {
  const script = await pageScript("bench/import-in-page.ts", "QuorvImport");
  const lines = await awaitInPage(session, script, "QuorvImport.measureImport(arguments[0], arguments[1])", [ROUNDS, SCAN_PAGES], {
    tries: 7200,
  });
  for (const line of lines) console.log(line);
} finally {
  await session.close();
}
