// Times the backup export, the encrypted export and the merge of an export
// into an empty profile, over five years of daily rows for forty trackers,
// each next to a plain JSON stringify or parse of the same rows, with the
// process's peak memory.
import "fake-indexeddb/auto";
import { exportBackup, importData } from "../lib/backup/exportImport";
import { encryptBackup } from "../lib/backup/encryptedBackup";
import { clearSessionKey, unlockProfile } from "../lib/session/crypto";
import { closeProfileDb, db } from "../lib/store";
import { memoryStorage } from "../tests/support/memoryStorage";
import { DAYS, TRACKERS, dailyRows } from "./fiveYearRows";

Object.defineProperty(globalThis, "localStorage", { value: memoryStorage(), configurable: true });

let peak = 0;
const sampler = setInterval(() => (peak = Math.max(peak, process.memoryUsage().rss)), 20);

async function time<T>(work: () => Promise<T> | T): Promise<[number, T]> {
  const started = performance.now();
  const value = await work();
  return [performance.now() - started, value];
}

function report(name: string, ms: number, referenceMs: number) {
  console.log(`${name.padEnd(28)} ${ms.toFixed(0).padStart(7)} ms   ${(ms / referenceMs).toFixed(1).padStart(6)}× plain JSON`);
}

async function main() {
  const data = dailyRows();
  await unlockProfile("bench-source");
  await db.daily_data.bulkAdd(data);
  const [stringifyMs, plain] = await time(() => JSON.stringify(data, null, 2));
  const [parseMs] = await time(() => JSON.parse(plain));
  const [exportMs, { text, rowCount }] = await time(() => exportBackup());
  const [encryptMs] = await time(() => encryptBackup(text, "bench password", rowCount));
  closeProfileDb();
  clearSessionKey();
  await unlockProfile("bench-target");
  const [mergeMs] = await time(() => importData(text));
  const [remergeMs] = await time(() => importData(text));
  clearInterval(sampler);
  console.log(`${data.length} rows (${TRACKERS} trackers × ${DAYS} days), export ${(text.length / 1e6).toFixed(1)} MB`);
  report("export", exportMs, stringifyMs);
  report("export + encrypt", exportMs + encryptMs, stringifyMs);
  report("merge into empty profile", mergeMs, parseMs);
  report("merge again (no changes)", remergeMs, parseMs);
  // Sealing and the merge are held to the export of the same file: sealing at
  // most 1×, the merge at most 2× into an empty profile and 1× when nothing changed.
  console.log(`sealing the encrypted backup ${(encryptMs / exportMs).toFixed(2)}× export (goal: at most 1×)`);
  console.log(`merge into empty profile     ${(mergeMs / exportMs).toFixed(2)}× export (goal: at most 2×)`);
  console.log(`merge again (no changes)     ${(remergeMs / exportMs).toFixed(2)}× export (goal: at most 1×)`);
  console.log(`peak memory ${(peak / 1e6).toFixed(0)} MB`);
}

const log = console.log;
console.log = (...args: unknown[]) => {
  if (typeof args[0] === "string" && args[0].startsWith("IMPORT:")) return;
  log(...args);
};
void main();
