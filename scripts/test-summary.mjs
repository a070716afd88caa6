// Adds up the JUnit files of every suite into one closing line. Suites named
// after the folder exited with failure; one that left no test failures behind
// still counts as a failure, so a crash is never reported as a pass.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

const [dir, ...failedSuites] = process.argv.slice(2);
let passed = 0;
let failed = 0;
let skipped = 0;
const failedBySuite = new Map();

for (const file of readdirSync(dir).filter((name) => name.endsWith(".xml"))) {
  const suite = file.replace(/\.xml$/, "");
  const xml = readFileSync(join(dir, file), "utf8");
  let suiteFailed = 0;
  for (const match of xml.matchAll(/<testcase\b[^>]*?(\/>|>([\s\S]*?)<\/testcase>)/g)) {
    const body = match[2] ?? "";
    if (/<(failure|error)\b/.test(body)) suiteFailed++;
    else if (/<skipped\b/.test(body)) skipped++;
    else passed++;
  }
  failed += suiteFailed;
  failedBySuite.set(suite, suiteFailed);
}
for (const suite of failedSuites) {
  if (!failedBySuite.get(suite)) {
    console.log(`suite ${suite} failed without a failing test (crash or set-up error)`);
    failed++;
  }
}
console.log(`${passed} passed, ${failed} failed${skipped ? `, ${skipped} skipped` : ""}`);
process.exit(failed > 0 ? 1 : 0);
