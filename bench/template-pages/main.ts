// Seeds one profile, through the encrypted store, with the same count of
// entries for two trackers over two years: the genito-urinary page (one row
// per entry, some rows soft-deleted as edits and moves leave them) and the
// bathroom page (one list row per day).
import { db, formatLocalDate } from "@/lib/store";
import { random } from "../measure";
import { openSeedProfile } from "../seed-flags";

const GU_TYPES = ["voiding", "incontinence", "pain", "infection", "pelvic-floor", "general"];
const BATHROOM_TYPES = ["normal-bm", "constipation", "diarrhea", "urinary", "general"];
const TRIGGERS = ["Stress", "Caffeine", "Dairy", "Travel", "Dehydration"];
const DAY_MS = 86_400_000;

const pick = <T,>(rand: () => number, list: readonly T[]) => list[Math.floor(rand() * list.length)];

function guEntry(rand: () => number, id: string, date: string, timestamp: string) {
  return {
    id,
    date,
    timestamp,
    episodeType: pick(rand, GU_TYPES),
    severity: 1 + Math.floor(rand() * 10),
    ...(rand() < 0.4 ? { dysuria: true } : {}),
    ...(rand() < 0.2 ? { infectionSuspected: true, feverPresent: rand() < 0.3 } : {}),
    ...(rand() < 0.3 ? { notes: "seeded note" } : {}),
    tags: rand() < 0.1 ? ["flare"] : [],
  };
}

function bathroomEntry(rand: () => number, id: string, date: string, timestamp: string) {
  const episodeType = pick(rand, BATHROOM_TYPES);
  return {
    id,
    date,
    timestamp,
    time: timestamp.slice(11, 16),
    episodeType,
    bowelCount: 1,
    painLevel: "None",
    hydrationLevel: "good",
    ...(episodeType === "urinary" ? { urinaryType: "frequent", urineCount: 6 } : { bristolScale: String(1 + Math.floor(rand() * 7)) }),
    triggers: rand() < 0.5 ? [pick(rand, TRIGGERS)] : [],
    tags: rand() < 0.1 ? ["flare"] : [],
  };
}

/** `perDay` entries of each tracker on every day of the last `years` years; returns the live counts. */
async function seedTrackers(pin: string, years: number, perDay: number): Promise<{ total: number; lastYear: number }> {
  const metadata = await openSeedProfile(pin, { onboarding: true });
  const rand = random(20261216);
  const rows = [];
  const days = years * 365;
  for (let day = 0; day < days; day++) {
    const midnight = new Date(Date.now() - day * DAY_MS);
    midnight.setHours(0, 0, 0, 0);
    const date = formatLocalDate(midnight);
    const bathroom = [];
    for (let i = 0; i < perDay; i++) {
      const at = new Date(midnight.getTime() + (8 + i * 4) * 3_600_000);
      const id = String(at.getTime());
      const entry = guEntry(rand, id, date, at.toISOString());
      rows.push({ date, category: "tracker", subcategory: `gu-${id}`, content: entry, tags: entry.tags, metadata });
      bathroom.push(bathroomEntry(rand, `bathroom-${id}`, date, at.toISOString()));
    }
    // An edit that moved an entry leaves its old row soft-deleted.
    if (day % 10 === 0) {
      const gone = guEntry(rand, `${midnight.getTime() + 1}`, date, midnight.toISOString());
      rows.push({ date, category: "tracker", subcategory: `gu-${gone.id}`, content: gone, tags: [], metadata: { ...metadata, deleted_at: metadata.updated_at } });
    }
    rows.push({ date, category: "tracker", subcategory: "bathroom", content: { entries: bathroom }, tags: [], metadata });
  }
  for (let at = 0; at < rows.length; at += 2000) await db.daily_data.bulkAdd(rows.slice(at, at + 2000));
  // Days 0 to 365 back lie in the one-year window.
  return { total: days * perDay, lastYear: Math.min(days, 366) * perDay };
}

(window as unknown as { seedTrackers: typeof seedTrackers }).seedTrackers = seedTrackers;
