// Runs the end-to-end files side by side: as many at once as the machine has
// cores for (half of them, since every file drives a browser with processes of
// its own), each on an X display of its own and under a time limit of its own.
// Each file's report is printed whole when it ends. With --junit FILE, the
// JUnit results of all files are written into FILE, and a file that ended
// badly without a failing test (a crash, or cut short at its limit) counts as
// one failing case, so that nothing is reported as a pass that did not run.
//
//   node tests/e2e/run.mjs [--junit FILE] [FILE.test.mjs ...]
//   E2E_JOBS=N sets how many files run at once; E2E_FILE_LIMIT_S each file's limit.
import { spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import { basename, join, relative } from "node:path";
import { descendants } from "./processes.mjs";

const TEST_TIMEOUT_MS = 300_000;
const FILE_LIMIT_S = Number(process.env.E2E_FILE_LIMIT_S) || 1200;
const JOBS = Number(process.env.E2E_JOBS) || Math.max(1, Math.floor(availableParallelism() / 2));

function parseArguments(argv) {
  const junitAt = argv.indexOf("--junit");
  const junit = junitAt >= 0 ? argv[junitAt + 1] : undefined;
  const files = argv.filter((_, i) => junitAt < 0 || (i !== junitAt && i !== junitAt + 1));
  const all = readdirSync("tests/e2e").filter((name) => name.endsWith(".test.mjs")).map((name) => join("tests/e2e", name));
  return { junit, files: files.length > 0 ? files : all };
}

// An Xvfb of its own; it picks a free display number and writes it to fd 3.
async function startDisplay() {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"], {
    stdio: ["ignore", "ignore", "pipe", "pipe"],
  });
  let said = "";
  xvfb.stderr.on("data", (chunk) => (said += chunk));
  const display = await new Promise((resolve, reject) => {
    let text = "";
    xvfb.stdio[3].on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) resolve(`:${text.trim()}`);
    });
    xvfb.once("error", reject);
    xvfb.once("exit", (code) => reject(new Error(`Xvfb exited with ${code}: ${said.trim()}`)));
  });
  return { display, stop: () => xvfb.kill() };
}

// Ends `child` and everything below it, the browsers and drivers included:
// those run in process groups of their own, so they are found through /proc.
function endTree(child) {
  for (const { pid } of [...descendants(child.pid).reverse(), { pid: child.pid }]) {
    try {
      process.kill(pid, "SIGKILL");
    } catch {
      // already gone
    }
  }
}

async function runFile(file, junitDir) {
  const started = Date.now();
  const junit = join(junitDir, `${basename(file, ".test.mjs")}.xml`);
  let output = "";
  let display;
  try {
    display = await startDisplay();
  } catch (error) {
    return { file, ok: false, reason: `no display: ${error.message}`, output, junit, seconds: 0 };
  }
  const env = { ...process.env, DISPLAY: display.display };
  delete env.WAYLAND_DISPLAY;
  delete env.XAUTHORITY;
  const child = spawn(
    process.execPath,
    [
      "--test",
      `--test-timeout=${TEST_TIMEOUT_MS}`,
      "--test-reporter=spec",
      "--test-reporter-destination=stdout",
      "--test-reporter=junit",
      `--test-reporter-destination=${junit}`,
      file,
    ],
    { env, stdio: ["ignore", "pipe", "pipe"] },
  );
  child.stdout.on("data", (chunk) => (output += chunk));
  child.stderr.on("data", (chunk) => (output += chunk));
  let timedOut = false;
  const limit = setTimeout(() => {
    timedOut = true;
    endTree(child);
  }, FILE_LIMIT_S * 1000);
  const closed = new Promise((resolve) => child.once("close", resolve));
  const code = await new Promise((resolve) => child.once("exit", (exitCode, signal) => resolve(exitCode ?? signal)));
  // A process the file left behind may hold its output open; what it wrote
  // until now is enough.
  await Promise.race([closed, new Promise((resolve) => setTimeout(resolve, 5000).unref())]);
  child.stdout.destroy();
  child.stderr.destroy();
  clearTimeout(limit);
  display.stop();
  const seconds = Math.round((Date.now() - started) / 1000);
  const reason = timedOut ? `stopped at its limit of ${FILE_LIMIT_S} s` : code === 0 ? undefined : `exited with ${code}`;
  return { file, ok: !reason, reason, output, junit, seconds };
}

// Runs `files` with at most `jobs` at once, calling `done` as each ends.
async function runAll(files, jobs, junitDir, done) {
  const queue = [...files];
  const results = [];
  const worker = async () => {
    for (let file = queue.shift(); file; file = queue.shift()) {
      const result = await runFile(file, junitDir);
      results.push(result);
      done(result);
    }
  };
  await Promise.all(Array.from({ length: Math.min(jobs, files.length) }, worker));
  return results;
}

// XML 1.0 allows no control characters but tab and line ends.
const xmlText = (text) =>
  [...text]
    .filter((c) => c >= " " || "\t\n\r".includes(c))
    .join("")
    .replace(/[<>&"]/g, (c) => `&#${c.charCodeAt(0)};`);

const readOrEmpty = (path) => {
  try {
    return readFileSync(path, "utf8");
  } catch {
    return "";
  }
};

// The suites of one file's JUnit report, without its XML declaration and root
// element; a file that failed with no failing case in it adds one of its own.
function suitesOf(result) {
  const xml = readOrEmpty(result.junit);
  const inner = xml.replace(/^<\?xml[^>]*\?>\s*/, "").replace(/^<testsuites>|<\/testsuites>\s*$/g, "").trim();
  if (result.ok || /<(failure|error)\b/.test(inner)) return inner;
  const name = relative(".", result.file);
  const failure = `<failure message="${xmlText(`${name} ${result.reason}`)}">${xmlText(result.output.slice(-4000))}</failure>`;
  return `${inner}\n<testcase name="${xmlText(name)}" classname="e2e" time="${result.seconds}">${failure}</testcase>`;
}

// Files that make network namespaces add and remove network links, which a
// Chromium running beside them takes for a change of network and fails its
// loads on: they run after the others, one at a time.
const makesNetworks = (file) => readFileSync(file, "utf8").includes("./netns.mjs");

const { junit, files } = parseArguments(process.argv.slice(2));
const junitDir = mkdtempSync(join(tmpdir(), "quorv-e2e-junit-"));
const alone = files.filter(makesNetworks);
const together = files.filter((file) => !alone.includes(file));
console.log(`e2e: ${files.length} files, ${Math.min(JOBS, together.length)} at a time, then ${alone.length} alone`);
const report = (result) => {
  const status = result.ok ? "ok" : `FAILED (${result.reason})`;
  process.stdout.write(`\n── ${relative(".", result.file)}: ${status}, ${result.seconds} s\n${result.output}`);
};
const results = [...(await runAll(together, JOBS, junitDir, report)), ...(await runAll(alone, 1, junitDir, report))];
if (junit) {
  const suites = results.map(suitesOf).filter(Boolean).join("\n");
  writeFileSync(junit, `<?xml version="1.0" encoding="utf-8"?>\n<testsuites>\n${suites}\n</testsuites>\n`);
}
rmSync(junitDir, { recursive: true, force: true });
const failed = results.filter((result) => !result.ok);
console.log(`\ne2e: ${results.length - failed.length} of ${results.length} files passed`);
for (const { file, reason } of failed) console.log(`  failed: ${relative(".", file)} (${reason})`);
process.exit(failed.length > 0 ? 1 : 0);
