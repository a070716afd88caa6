// The static checks: eslint (with its boundary rules' own test), tsc,
// clang-format over the host sources and the set-up's choice of Node.js. Runs
// them side by side, prints each one's output, and with --junit FILE writes
// one test case per check so that the full test run counts them.
import { spawn, execFileSync } from "node:child_process";
import { readdirSync, writeFileSync } from "node:fs";

const HOST_SOURCES = ["src", "tests", "bench"].flatMap((dir) => [`${dir}/*.cpp`, `${dir}/*.h`, `${dir}/*.hpp`]);

function hostSources() {
  const listed = execFileSync("git", ["ls-files", "--cached", "--others", "--exclude-standard", "--", ...HOST_SOURCES], {
    encoding: "utf8",
  });
  return listed.split("\n").filter(Boolean);
}

// Node 20's test runner takes file names only (globs arrived in 21), so the
// files are listed here rather than left to the shell or the runner.
const nodeTests = (dir) =>
  readdirSync(dir)
    .filter((name) => name.endsWith(".test.mjs"))
    .sort()
    .map((name) => `${dir}/${name}`);

const CHECKS = [
  ["eslint", "npx", ["eslint", "--max-warnings=0", "."]],
  ["eslint boundary rules", "node", ["--test", "--test-reporter=dot", ...nodeTests("tests/lint")]],
  ["set-up's Node.js", "node", ["--test", "--test-reporter=dot", ...nodeTests("tests/setup")]],
  ["tsc", "npx", ["tsc", "--noEmit"]],
  ["clang-format", "clang-format", ["--dry-run", "-Werror", ...hostSources()]],
];

function run([name, command, args]) {
  return new Promise((resolve) => {
    const started = Date.now();
    const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"] });
    let output = "";
    child.stdout.on("data", (chunk) => (output += chunk));
    child.stderr.on("data", (chunk) => (output += chunk));
    const finish = (ok, extra = "") =>
      resolve({ name, ok, output: output + extra, seconds: (Date.now() - started) / 1000 });
    child.on("error", (error) => finish(false, `${command}: ${error.message}\n`));
    child.on("close", (code) => finish(code === 0));
  });
}

// XML 1.0 allows no control characters but tab and line ends.
const xmlText = (text) =>
  [...text]
    .filter((c) => c >= " " || "\t\n\r".includes(c))
    .join("")
    .replace(/[<>&"]/g, (c) => `&#${c.charCodeAt(0)};`);

function junit(results) {
  const cases = results.map(({ name, ok, output, seconds }) => {
    const failure = ok ? "" : `<failure message="${xmlText(name)} failed">${xmlText(output)}</failure>`;
    return `  <testcase classname="check" name="${xmlText(name)}" time="${seconds}">${failure}</testcase>`;
  });
  const failures = results.filter((result) => !result.ok).length;
  return `<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="check" tests="${results.length}" failures="${failures}">\n${cases.join("\n")}\n</testsuite>\n`;
}

const results = await Promise.all(CHECKS.map(run));
for (const { name, ok, output } of results) {
  console.log(`-- ${name}: ${ok ? "ok" : "FAILED"}`);
  if (!ok || output.trim()) process.stdout.write(ok ? "" : output);
}
const junitAt = process.argv.indexOf("--junit");
if (junitAt > 0) writeFileSync(process.argv[junitAt + 1], junit(results));
process.exit(results.every((result) => result.ok) ? 0 : 1);
