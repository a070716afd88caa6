// Two desktop hosts synced as a person syncs them: paired over loopback, the
// first holding a five-year profile, the second a year of its own entries on
// the same days; "Sync now" on the first's sync page. While the sync and both
// merges run (the first's merge of what it pulled, the second's of its inbox),
// a heartbeat in each page and one on each host's GTK main loop record the
// longest pause. Prints those, the time to each side's toast and the toasts'
// counts next to the ones the seeding implies.
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { startDesktopSession } from "../../tests/e2e/webdriver.mjs";
import { clickButton, showing, unlock } from "../../tests/e2e/desktop-profile.mjs";
import { awaitInPage, pageScript } from "../../tests/e2e/test-model.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const PIN = "86420";
const GOAL_MS = 200;
const [TRACKERS, DAYS, SECOND_DAYS, EDITED_DAYS] = [40, 5 * 365, 365, 30];
const expected = {
  first: { added: TRACKERS * SECOND_DAYS, updated: TRACKERS * EDITED_DAYS },
  second: { added: TRACKERS * (DAYS - EDITED_DAYS), updated: 0 },
};

const INVOKE = `
  const [command, args, done] = arguments;
  window.__QUORV__.invoke(command, args).then((value) => done({ value }), (error) => done({ error: String(error) }));`;
async function invoke(session, command, args = {}) {
  const answer = await session.executeAsync(INVOKE, [command, args]);
  if ("error" in answer) throw new Error(`${command}: ${answer.error}`);
  return answer.value;
}

// A 10 ms timer in the page: the longest gap beyond its period, and when the
// last gap over 50 ms ended (to tell when the page has gone quiet).
const START_BEAT = `
  clearInterval(window.__beatTimer);
  const start = performance.now();
  const beat = (window.__beat = { last: start, longest: 0, over: 0, lastLong: start, worst: [] });
  window.__beatTimer = setInterval(() => {
    const now = performance.now();
    const gap = now - beat.last - 10;
    if (gap > beat.longest) beat.longest = gap;
    if (gap > 50) beat.lastLong = now;
    if (gap > ${GOAL_MS}) beat.over++;
    // The five longest, with when they began (seconds since the start).
    beat.worst.push([Math.round(gap), Math.round((beat.last - start) / 100) / 10]);
    beat.worst = beat.worst.sort((a, b) => b[0] - a[0]).slice(0, 5);
    beat.last = now;
  }, 10);
  return true;`;
const BEAT = "return { ...window.__beat, quietFor: performance.now() - window.__beat.lastLong };";

async function startBeats(session) {
  await session.execute(START_BEAT);
  await invoke(session, "test_watch_main_loop");
}

async function readBeats(session) {
  return { page: await session.execute(BEAT), host: await invoke(session, "test_main_loop_stalls") };
}

// Waits until the page has gone `quietMs` without a pause over 50 ms.
async function untilQuiet(session, quietMs, limitMs) {
  const end = Date.now() + limitMs;
  while (Date.now() < end) {
    if ((await session.execute(BEAT)).quietFor > quietMs) return;
    await sleep(250);
  }
}

const GO_TO = `history.pushState({}, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate")); return true;`;
const COUNTS = `
  const match = document.body.innerText.match(/(\\d+) entr(?:y|ies) added, (\\d+) updated\\./);
  return match ? { added: Number(match[1]), updated: Number(match[2]) } : null;`;

async function startDevice(name) {
  const home = mkdtempSync(join(tmpdir(), `quorv-bench-${name}-`));
  return startDesktopSession({ binary, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
}

async function seeded(session, script, device) {
  await session.waitFor("return document.querySelector('input[type=password]') !== null", { tries: 300 });
  const rows = await awaitInPage(session, script, "QuorvSyncSeed.seed(arguments[0], arguments[1])", [PIN, device], { tries: 2400 });
  await unlock(session, PIN);
  return rows;
}

// A host's memory in KiB from /proc: "VmRSS" now, "VmHWM" its peak since the
// last reset; NaN where /proc does not tell.
function memoryKib(pid, field) {
  try {
    return Number(readFileSync(`/proc/${pid}/status`, "utf8").match(new RegExp(`${field}:\\s+(\\d+)`))[1]);
  } catch {
    return NaN;
  }
}
// Starts a fresh peak at what the host holds now, and answers that.
function resetPeak(pid) {
  try {
    writeFileSync(`/proc/${pid}/clear_refs`, "5");
  } catch {
    return NaN;
  }
  return memoryKib(pid, "VmRSS");
}

// The size a toast gives: "… 35000.0 KB pulled." on the sender, "… KB merged." on the responder.
const toastKb = (word) => `const m = document.body.innerText.match(/([\\d.]+) KB ${word}/); return m ? Number(m[1]) : 0;`;

const ms = (value) => `${Math.round(value)} ms`;
const seconds = (value) => `${(value / 1000).toFixed(1)} s`;

const load = ([oneMinute]) => oneMinute.toFixed(1);
const script = await pageScript("bench/sync-pages/seed.ts", "QuorvSyncSeed");
const [first, second] = await Promise.all([startDevice("first"), startDevice("second")]);
let failed = false;
try {
  const [firstRows, secondRows] = await Promise.all([seeded(first, script, "first"), seeded(second, script, "second")]);
  const qr = await invoke(first, "sync_open_pairing_window", { pin: PIN });
  const paired = await invoke(second, "sync_complete_pairing", { qrJson: JSON.stringify({ ...qr, ip: "127.0.0.1" }), pin: PIN });
  if (!paired.success) throw new Error("pairing failed: " + paired.message);
  await first.execute(GO_TO, ["/sync"]);
  await first.waitFor(`return [...document.querySelectorAll("button")].some((b) => b.textContent.trim() === "Sync now")`, { tries: 600 });

  // What unlocking started (the first snapshots published) is over before the sync.
  await Promise.all([startBeats(first), startBeats(second)]);
  await Promise.all([untilQuiet(first, 5_000, 180_000), untilQuiet(second, 5_000, 180_000)]);
  await Promise.all([startBeats(first), startBeats(second)]);
  const hosts = [first.hostPid(), second.hostPid()];
  const before = hosts.map(resetPeak);
  const loadAtStart = loadavg();
  const started = Date.now();
  await first.execute(clickButton("Sync now"));
  await first.waitFor(showing("Synced with "), { tries: 3000, every: 200 });
  const firstDone = Date.now() - started;
  const firstCounts = await first.execute(COUNTS);
  const pulledKb = await first.execute(toastKb("pulled"));
  await second.waitFor(showing("Pulled changes from "), { tries: 3000, every: 200 });
  const secondDone = Date.now() - started;
  const secondCounts = await second.execute(COUNTS);
  const mergedKb = await second.execute(toastKb("merged"));
  // The second device publishes its merged profile afterwards; that counts too.
  await Promise.all([untilQuiet(first, 3_000, 60_000), untilQuiet(second, 3_000, 60_000)]);
  const [a, b] = await Promise.all([readBeats(first), readBeats(second)]);
  const rise = hosts.map((pid, i) => (memoryKib(pid, "VmHWM") - before[i]) / 1024);
  // Against the larger snapshot of the two: the five-year one, which the responder merged.
  const snapshotMib = Math.max(pulledKb, mergedKb) / 1024;

  console.log(
    `two-device sync: ${firstRows} rows (five years) with ${secondRows} rows (a year, same days); ` +
      `sender's toast after ${seconds(firstDone)}, responder's merge toast after ${seconds(secondDone)}`,
  );
  console.log(
    `longest page pause: sender ${ms(a.page.longest)}, responder ${ms(b.page.longest)}; ` +
      `pauses over ${GOAL_MS} ms: ${a.page.over} and ${b.page.over} (goal: every pause under ${GOAL_MS} ms)`,
  );
  console.log(
    `longest GTK main-loop stall: sender ${ms(a.host.longest_ms)}, responder ${ms(b.host.longest_ms)}; ` +
      `stalls over 100 ms: ${a.host.over_100ms} and ${b.host.over_100ms} (goal: every stall under ${GOAL_MS} ms)`,
  );
  console.log(
    `most main-thread processor time within one stall: sender ${ms(a.host.longest_busy_ms)}, responder ${ms(b.host.longest_busy_ms)}` +
      ` (machine load ${load(loadAtStart)} at the start, ${load(loadavg())} at the end: on a busy machine a stall also waits for a processor)`,
  );
  const times = (mib) => (snapshotMib > 0 ? ` (${(mib / snapshotMib).toFixed(2)} times the ${snapshotMib.toFixed(1)} MiB snapshot)` : "");
  console.log(
    `host memory rise during the sync (peak over what it held before): sender ${rise[0].toFixed(1)} MiB${times(rise[0])}, ` +
      `responder ${rise[1].toFixed(1)} MiB${times(rise[1])}; goal: at most 3 times the snapshot`,
  );
  const worst = (beats) => beats.page.worst.map(([gap, at]) => `${gap} ms at ${at} s`).join(", ");
  console.log(`longest page pauses: sender ${worst(a)}; responder ${worst(b)}`);
  const said = (counts) => (counts ? `${counts.added} added, ${counts.updated} updated` : "no counts");
  const want = (counts) => `${counts.added} added, ${counts.updated} updated`;
  console.log(`sender's toast: ${said(firstCounts)} (seeding implies ${want(expected.first)})`);
  console.log(`responder's toast: ${said(secondCounts)} (seeding implies ${want(expected.second)})`);
  if (said(firstCounts) !== want(expected.first) || said(secondCounts) !== want(expected.second))
    console.log("!! a toast's counts differ from what the seeding implies");
} catch (error) {
  console.log("sync benchmark did not complete: " + (error instanceof Error ? error.message : String(error)));
  failed = true;
} finally {
  await Promise.all([first.close(), second.close()]);
}
process.exit(failed ? 1 : 0);
