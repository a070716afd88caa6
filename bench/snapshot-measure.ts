// What a synced row's Yjs document adds to a snapshot: the export of the
// generated profile the other benches build (forty trackers, a row a day
// each) where, as people use the app, a quarter of the day lists are written
// at midday and get more entries at three later sittings, the first entry's
// notes are changed in the evening and the journal page grows a line at each
// sitting. Measured twice: with the devices syncing after every sitting, and
// once a day in the evening. Printed: the snapshot's bytes with and without
// the documents, their ratio, and by kind of row the state a row carries
// beside its content.
import "fake-indexeddb/auto";
import { exportBackup } from "../lib/backup/exportImport";
import { rowsMoving } from "../lib/store/unsharedRows";
import { clearSessionKey, unlockProfile } from "../lib/session/crypto";
import { bindOpenProfile } from "../lib/store/openProfile";
import { closeProfileDb, db } from "../lib/store";
import { findRow, saveRow } from "../lib/store/rows";
import { loadPage, savePage } from "../lib/trackers/journal-store";
import { memoryStorage } from "../tests/support/memoryStorage";
import { DAYS, TRACKERS, dailyRows, dayOf } from "./fiveYearRows";

Object.defineProperty(globalThis, "localStorage", { value: memoryStorage(), configurable: true });

// Of the generated trackers, these get more entries after their row was written.
const EDITED = 10;
const SITTINGS = ["12", "13", "17", "21"];

type Cadence = "every sitting" | "once a day";
type Entry = { id: string; severity: number; notes: string };
type GeneratedRow = ReturnType<typeof dailyRows>[number];

// The days pass on a clock of the bench's own, the sittings hours apart.
let clock = Date.now();
Date.now = () => clock;

const editedKey = (date: string, t: number) => ({ date, category: "tracker", subcategory: "tracker-" + t });

// The day's first sitting writes the edited lists' rows as the generated
// profile holds them; the later ones add an entry to each.
async function liveADay(d: number, cadence: Cadence, namespace: string, written: Map<string, GeneratedRow>): Promise<void> {
  const date = dayOf(d);
  const page = { date, kind: "main" };
  for (const [at, hour] of SITTINGS.entries()) {
    clock = Date.parse(`${date}T${hour}:00:00.000Z`);
    for (let t = 0; t < EDITED; t++) {
      const key = editedKey(date, t);
      if (at === 0) {
        await saveRow(key, written.get(date + " " + key.subcategory)!.content);
        continue;
      }
      const entries = ((await findRow(key))?.content as { entries: Entry[] }).entries;
      const added = { id: `${t}-${d}-${hour}`, severity: (d + t + at) % 10, notes: `at ${hour}: ${(d * 13 + t) % 9} of ten, felt after lunch` };
      // The last sitting also changes the notes of the day's first entry.
      const [first, ...rest] = entries;
      const changed = at === SITTINGS.length - 1 ? [{ ...first, notes: first.notes + ", eased by evening" }, ...rest] : entries;
      await saveRow(key, { entries: [...changed, added] });
    }
    await savePage(page, (await loadPage(page)) + `At ${hour}: day ${d}, sitting ${at + 1}, a line of what happened.\n`);
    if (cadence === "every sitting") rowsMoving(namespace);
  }
  if (cadence === "once a day") rowsMoving(namespace);
}

type Row = { category: string; content?: unknown; metadata?: Record<string, unknown> };
type Share = { rows: number; state: number; content: number };

// Where the state goes: by the rows' category, and whether they carry a history or stand for their content.
function sharesOf(rows: Row[]): Map<string, Share> {
  const shares = new Map<string, Share>();
  for (const row of rows) {
    const crdt = row.metadata?.crdt;
    const kind = `${row.category} rows ${crdt === "~" ? "standing for their content" : "with their history"}`;
    const share = shares.get(kind) ?? { rows: 0, state: 0, content: 0 };
    share.rows++;
    share.state += JSON.stringify(crdt ?? "").length;
    share.content += JSON.stringify(row.content).length;
    shares.set(kind, share);
  }
  return shares;
}

// Bytes of the export's rows with their documents, and with the documents left out.
function bytesOf(text: string): { withState: number; withoutState: number; shares: Map<string, Share> } {
  const rows = (JSON.parse(text) as { daily_data: Row[] }).daily_data;
  const withState = JSON.stringify(rows).length;
  const shares = sharesOf(rows);
  for (const row of rows) delete row.metadata?.crdt;
  return { withState, withoutState: JSON.stringify(rows).length, shares };
}

async function measure(cadence: Cadence, pin: string): Promise<void> {
  closeProfileDb();
  clearSessionKey();
  await unlockProfile(pin);
  const rows = dailyRows({ crdt: "~" });
  const isEdited = (row: GeneratedRow) => Number(row.subcategory.slice("tracker-".length)) < EDITED;
  await db.daily_data.bulkAdd(rows.filter((row) => !isEdited(row)));
  const written = new Map(rows.filter(isEdited).map((row) => [row.date + " " + row.subcategory, row]));
  const profile = bindOpenProfile();
  for (let d = 0; d < DAYS; d++) await liveADay(d, cadence, profile.namespace, written);
  const { withState, withoutState, shares } = bytesOf((await exportBackup(profile)).text);
  const mb = (n: number) => (n / 1e6).toFixed(1) + " MB";
  console.log(
    `synced ${cadence.padEnd(13)} snapshot ${mb(withState)} with the Yjs state, ${mb(withoutState)} without: ` +
      `${(withState / withoutState).toFixed(2)}× (goal: at most 1.5×)`,
  );
  for (const [kind, { rows, state, content }] of shares) {
    console.log(`  ${rows} ${kind}: state ${(state / rows).toFixed(0)} bytes a row beside ${(content / rows).toFixed(0)} of content`);
  }
}

async function main() {
  console.log(`${TRACKERS} trackers × ${DAYS} days, ${EDITED} day lists and the journal page written at ${SITTINGS.length} sittings a day`);
  await measure("every sitting", "bench-sittings");
  await measure("once a day", "bench-daily");
}

// The store says each save; the bench prints only its figures.
const log = console.log;
console.log = (...args: unknown[]) => {
  if (typeof args[0] === "string" && args[0].startsWith("STORE:")) return;
  log(...args);
};
void main();
