// Seeds one profile, through the encrypted store, with a year of daily entries
// (one a day) for the seizure page and for each heart, lung and nerve page:
// cardiac, respiratory, neuro, dysautonomia, pulse oximetry, vitals and brain fog.
import * as cardiac from "@/lib/trackers/definitions/cardiac";
import * as dysautonomia from "@/lib/trackers/definitions/dysautonomia";
import * as neuro from "@/lib/trackers/definitions/neuro";
import * as respiratory from "@/lib/trackers/definitions/respiratory";
import * as seizure from "@/lib/trackers/definitions/seizure";
import { db, formatLocalDate } from "@/lib/store";
import { random } from "../measure";
import { openSeedProfile } from "../seed-flags";

const DAY_MS = 86_400_000;
const BRAIN_FOG_SYMPTOMS = ["memory_issues", "word_finding"];
const TRIGGERS = ["Stress", "Poor sleep", "Heat"];

type Rand = () => number;
const pick = <T,>(rand: Rand, list: readonly T[]) => list[Math.floor(rand() * list.length)];
const level = (rand: Rand) => 1 + Math.floor(rand() * 10);
const typeOf = (rand: Rand, def: { EPISODE_TYPES: readonly { id: string }[] }) => pick(rand, def.EPISODE_TYPES).id;
const notes = (rand: Rand) => (rand() < 0.3 ? { notes: "seeded note" } : {});

/** One day's entry of each tracker (the day-list subcategory, the entry's own fields). */
const ENTRIES: readonly [string, (rand: Rand) => Record<string, unknown>][] = [
  ["seizure", (r) => ({ episodeType: typeOf(r, seizure), severity: level(r), duration: "2 minutes", triggers: [pick(r, TRIGGERS)], ...notes(r) })],
  ["cardiac", (r) => ({ episodeType: typeOf(r, cardiac), symptomSeverity: level(r), heartRateMax: 90 + Math.floor(r() * 60), duration: "10 minutes", ...notes(r) })],
  ["respiratory", (r) => ({ episodeType: typeOf(r, respiratory), severity: level(r), symptoms: ["Wheezing"], ...notes(r) })],
  ["neuro", (r) => ({ episodeType: typeOf(r, neuro), severity: level(r), distribution: ["Both legs"], duration: "1 hour", ...notes(r) })],
  ["dysautonomia", (r) => ({ episodeType: typeOf(r, dysautonomia), severity: level(r), restingHeartRate: 70, standingHeartRate: 95 + Math.floor(r() * 30), ...notes(r) })],
  [
    "pulse-oximetry",
    (r) =>
      r() < 0.7
        ? { kind: "spot", spo2: 88 + Math.floor(r() * 12), pulse: 60 + Math.floor(r() * 50), context: "rest", ...notes(r) }
        : { kind: "session", spo2Min: 80 + Math.floor(r() * 10), spo2Max: 99, desat4PerHour: Math.round(r() * 150) / 10, ...notes(r) },
  ],
  [
    "vitals",
    (r) => ({
      systolic: 105 + Math.floor(r() * 40),
      diastolic: 65 + Math.floor(r() * 25),
      heartRate: 60 + Math.floor(r() * 50),
      spo2: 92 + Math.floor(r() * 8),
      temperature: r() < 0.5 ? 36.5 + Math.round(r() * 15) / 10 : 97.5 + Math.round(r() * 30) / 10,
      tempUnit: r() < 0.5 ? "C" : "F",
      weight: 150 + Math.floor(r() * 10),
      weightUnit: "lb",
      ...notes(r),
    }),
  ],
  ["brain-fog", (r) => ({ severity: String(level(r)), symptoms: [pick(r, BRAIN_FOG_SYMPTOMS)], triggers: [], treatments: [], notes: "", tags: [] })],
];

/** An entry a day for each tracker over the last `days` days. */
async function seedTrackers(pin: string, days: number): Promise<void> {
  const metadata = await openSeedProfile(pin, { onboarding: true });
  const rand = random(20261216);
  const rows = [];
  for (let day = 0; day < days; day++) {
    const midnight = new Date(Date.now() - day * DAY_MS);
    midnight.setHours(0, 0, 0, 0);
    const date = formatLocalDate(midnight);
    const at = new Date(midnight.getTime() + (7 + Math.floor(rand() * 12)) * 3_600_000);
    for (const [subcategory, make] of ENTRIES) {
      const entry = { id: `${subcategory}-${at.getTime()}`, date, timestamp: at.toISOString(), time: at.toTimeString().slice(0, 5), ...make(rand) };
      rows.push({ date, category: "tracker", subcategory, content: { entries: [entry] }, tags: [], metadata });
    }
  }
  for (let i = 0; i < rows.length; i += 2000) await db.daily_data.bulkAdd(rows.slice(i, i + 2000));
}

(window as unknown as { seedTrackers: typeof seedTrackers }).seedTrackers = seedTrackers;
