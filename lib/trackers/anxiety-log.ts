// The anxiety tracker's own rules: the loaded shape of older entries, the
// stored shape around the form, what the support panel reads, and the
// history's and analytics' own figures.
import { countTrue, countWhere, meanOf } from "./entry-log";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";
import { splitTimestamp, toTimestamp } from "./when";

/** Older entries named the type `anxietyType` only, or not at all; some carry only a date and time. */
export function normalizeAnxiety(entry: TrackerEntry): TrackerEntry {
  const type = typeof entry.episodeType === "string" && entry.episodeType ? entry.episodeType : typeof entry.anxietyType === "string" && entry.anxietyType ? entry.anxietyType : "generalized";
  const timestamp = typeof entry.timestamp === "string" && entry.timestamp ? entry.timestamp : toTimestamp(entry.date, typeof entry.time === "string" ? entry.time : "");
  return type === entry.episodeType && timestamp === entry.timestamp ? entry : { ...entry, episodeType: type, timestamp };
}

/** Fields kept for older readers; the form has no input for them. */
const FIXED_FIELDS = {
  copingEffectiveness: {},
  panicSymptoms: [],
  meltdownTriggers: [],
  supportReceived: [],
  warningSigns: [],
  preventionAttempts: [],
  lessonsLearned: "",
};

/** Texts stored even when empty. */
const EMPTY_TEXTS = { location: "", socialContext: "", duration: "", onsetSpeed: "", recoveryTime: "", notes: "" };

/** The stored shape of a formed entry: its time, both type fields, the texts and fixed fields, the two instants. */
export function stampAnxiety(entry: TrackerEntry, previous: TrackerEntry | null, now: Date = new Date()): TrackerEntry {
  const at = now.toISOString();
  return {
    ...FIXED_FIELDS,
    ...EMPTY_TEXTS,
    ...entry,
    anxietyType: entry.episodeType,
    time: splitTimestamp(entry.timestamp, entry.date).time,
    createdAt: typeof previous?.createdAt === "string" ? previous.createdAt : at,
    updatedAt: at,
  };
}

const SUPPORT_FIELDS = [
  "episodeType", "anxietyLevel", "panicLevel", "suicidalIdeation", "selfHarmUrges", "intrusiveThoughtsHarm", "feelingHopeless",
  "hospitalizationConsidered", "physicalSymptoms",
] as const;

/** The form reduced to what the support rules read. */
export function supportInput(form: FormState): Record<string, unknown> {
  return Object.fromEntries(SUPPORT_FIELDS.filter((f) => form[f] !== undefined).map((f) => [f, form[f]]));
}

const levelOf = (e: TrackerEntry, field: string) => (typeof e[field] === "number" ? (e[field] as number) : 0);

/** The history's tiles over the filtered entries; a missing level counts as 0. */
export function anxietySummary(entries: readonly TrackerEntry[]) {
  return {
    entries: entries.length,
    anxiety: (meanOf(entries.map((e) => levelOf(e, "anxietyLevel"))) ?? 0).toFixed(1),
    panic: (meanOf(entries.map((e) => levelOf(e, "panicLevel"))) ?? 0).toFixed(1),
    meltdowns: countWhere(entries, (e) => e.episodeType === "meltdown"),
    suicidal: countTrue(entries, "suicidalIdeation"),
  };
}

/** The window's hard days: suicidal thoughts, self-harm urges and times support was reached; null when none. */
export function hardDays(entries: readonly TrackerEntry[]) {
  const counts = { suicidal: countTrue(entries, "suicidalIdeation"), selfHarm: countTrue(entries, "selfHarmUrges"), reachedOut: countTrue(entries, "crisisContactMade") };
  return counts.suicidal + counts.selfHarm + counts.reachedOut > 0 ? counts : null;
}
