// Measures the desktop host through WebKitWebDriver; see startup.bench.sh.
import { mkdtempSync, readdirSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { startDesktopSession } from "../tests/e2e/webdriver.mjs";

const exportDir = resolve(process.argv[2] ?? "out");
const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const runs = 5;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function largestFile(dir, prefix = "") {
  let best = { path: "", size: -1 };
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const relative = `${prefix}/${entry.name}`;
    const candidate = entry.isDirectory()
      ? largestFile(join(dir, entry.name), relative)
      : { path: relative, size: statSync(join(dir, entry.name)).size };
    if (candidate.size > best.size) best = candidate;
  }
  return best;
}

// The navigation's own duration as the web view timed it.
async function loadTime(session, url) {
  await session.navigate(url);
  return session.waitFor(`const [nav] = performance.getEntriesByType("navigation");
    return nav && nav.loadEventEnd > 0 ? nav.loadEventEnd - nav.startTime : 0;`);
}

const startups = [];
const pageHost = [];
const pageFile = [];
const assetHost = [];
const assetFile = [];
const largest = largestFile(exportDir);
for (let i = 0; i < runs; i++) {
  const home = mkdtempSync(join(tmpdir(), "quorv-bench-"));
  const started = performance.now();
  const session = await startDesktopSession({ binary, env: { ...process.env, HOME: home } });
  await session.waitFor("return document.querySelector('h1') !== null", { every: 5, tries: 4000 });
  startups.push(performance.now() - started);
  pageHost.push(await loadTime(session, "quorv://localhost/index.html"));
  pageFile.push(await loadTime(session, `file://${exportDir}/index.html`));
  assetHost.push(await loadTime(session, `quorv://localhost${largest.path}`));
  assetFile.push(await loadTime(session, `file://${exportDir}${largest.path}`));
  await session.close();
}

const line = (name, ours, reference) =>
  console.log(`${name}: ${ours.toFixed(1)} ms, file:// ${reference.toFixed(1)} ms, ratio ${(ours / reference).toFixed(2)}`);
console.log(`median of ${runs} runs; largest asset ${largest.path} (${largest.size} bytes)`);
line("launch to first page shown (process start included)", median(startups), median(pageFile));
line("load of index.html in the running host", median(pageHost), median(pageFile));
line(`serve ${largest.path} (brotli from memory)`, median(assetHost), median(assetFile));
