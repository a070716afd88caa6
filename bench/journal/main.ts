// Seeds a profile with five years of journal pages through the encrypted
// store, and times the export's Markdown text next to a plain JSON stringify
// of the same rows, read back through the store as the page reads them.
import { unlockProfile } from "@/lib/session/crypto";
import { db, formatLocalDate, initDatabase, type DailyDataRecord } from "@/lib/store";
import { imageMarker, journalMarkdown } from "@/lib/trackers/journal-log";
import { allPages } from "@/lib/trackers/journal-store";
import { medianMs, random } from "../measure";
import { openSeedProfile } from "../seed-flags";

const KINDS = [
  { id: "main", share: 0.8 },
  { id: "brain-dump", share: 0.3 },
  { id: "therapy", share: 0.1 },
  { id: "gratitude-wins", share: 0.4 },
];
const WORDS = "slept badly again knee swollen pain six out of ten walked to the shop felt proud rested after lunch fog lifted by evening called mum grateful for sunshine".split(" ");

function pageText(rand: () => number, date: string, kind: string): string {
  const lines = Array.from({ length: 1 + Math.floor(rand() * 6) }, () =>
    Array.from({ length: 8 + Math.floor(rand() * 30) }, () => WORDS[Math.floor(rand() * WORDS.length)]).join(" "),
  );
  if (rand() < 0.1) lines.splice(1, 0, imageMarker(`journal-${date}-${kind}-${Math.floor(rand() * 1e12)}`));
  return rand() < 0.03 ? " " : lines.join("\n");
}

async function seedJournal(pin: string, years: number): Promise<number> {
  const metadata = await openSeedProfile(pin, { onboarding: true });
  const rand = random(20261216);
  const rows = [];
  for (let day = 0; day < years * 365; day++) {
    const date = formatLocalDate(new Date(Date.now() - (day + 1) * 86_400_000));
    for (const kind of KINDS) {
      if (rand() < kind.share) rows.push({ date, category: "journal", subcategory: kind.id, content: pageText(rand, date, kind.id), tags: [], metadata });
    }
  }
  for (let at = 0; at < rows.length; at += 2000) await db.daily_data.bulkAdd(rows.slice(at, at + 2000));
  return rows.length;
}

let rows: DailyDataRecord[] = [];
const WORK = {
  export: () => journalMarkdown(rows, new Date()),
  stringify: () => JSON.stringify(rows),
};

/** Opens the profile and reads its journal rows as the export does. */
async function openJournal(pin: string): Promise<number> {
  await initDatabase(await unlockProfile(pin));
  rows = await allPages();
  return rows.length;
}

const timeBoth = () => ({ exportMs: medianMs(7, WORK.export), stringifyMs: medianMs(7, WORK.stringify) });

/** One call whose result stays reachable, for the heap measured around it. */
function runOnce(work: keyof typeof WORK): number {
  const out = WORK[work]();
  (window as unknown as { kept: string }).kept = out;
  return out.length;
}

Object.assign(window, { seedJournal, openJournal, timeBoth, runOnce });
