// The mind-and-mood page's own rules: the loaded shape of older check-ins,
// the stamps a stored check-in carries, the pattern-rule input and the
// history tiles.
import { getEpisodeType, MOODS } from "./definitions/mental-health";
import { countTrue, oneDecimal } from "./entry-log";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";
import { splitTimestamp } from "./when";

/** A check-in without a type is a general one. */
export function withCheckInType(entry: TrackerEntry): TrackerEntry {
  return typeof entry.episodeType === "string" && entry.episodeType ? entry : { ...entry, episodeType: "general" };
}

/** The stored check-in: its time of day, creation time kept on edit, and the cognitive symptoms it had (none for a new one). */
export function stampCheckIn(entry: TrackerEntry, previous: TrackerEntry | null, now: Date): TrackerEntry {
  const createdAt = typeof previous?.createdAt === "string" ? previous.createdAt : now.toISOString();
  return {
    ...entry,
    time: splitTimestamp(entry.timestamp, entry.date).time,
    cognitiveSymptoms: Array.isArray(entry.cognitiveSymptoms) ? entry.cognitiveSymptoms : [],
    createdAt,
    updatedAt: now.toISOString(),
  };
}

const PATTERN_FIELDS = ["episodeType", "depressionLevel", "maniaLevel", "energyLevel", "motivationLevel", "moodSwingDirection"] as const;

/** The form reduced to what the pattern rules read. */
export function patternInput(form: FormState): Record<string, unknown> {
  return Object.fromEntries(PATTERN_FIELDS.map((field) => [field, form[field]]));
}

export const levelOf = (entry: TrackerEntry, field: string) => (typeof entry[field] === "number" ? (entry[field] as number) : 0);

const meanLevel = (entries: readonly TrackerEntry[], field: string) =>
  entries.length ? oneDecimal(entries.reduce((sum, e) => sum + levelOf(e, field), 0) / entries.length).toFixed(1) : "0.0";

/** The history tiles: means count a missing level as 0. */
export function historySummary(entries: readonly TrackerEntry[]) {
  return {
    checkIns: entries.length,
    avgDepression: meanLevel(entries, "depressionLevel"),
    avgMania: meanLevel(entries, "maniaLevel"),
    avgEnergy: meanLevel(entries, "energyLevel"),
    meltdowns: countTrue(entries, "meltdownOccurred"),
  };
}

/** The badges a check-in shows: high depression and mania, rapid cycling, a meltdown. */
export function checkInMarks(entry: TrackerEntry): string[] {
  const marks: string[] = [];
  if (levelOf(entry, "depressionLevel") >= 7) marks.push(`Dep ${levelOf(entry, "depressionLevel")}`);
  if (levelOf(entry, "maniaLevel") >= 7) marks.push(`Mania ${levelOf(entry, "maniaLevel")}`);
  if (entry.moodSwingDirection === "rapid-cycling") marks.push("Rapid cycling");
  if (entry.meltdownOccurred === true) marks.push("Meltdown");
  return marks;
}

export const moodOf = (entry: TrackerEntry) => MOODS.find((m) => m.value === entry.mood);
export const typeOf = (entry: TrackerEntry) => getEpisodeType(typeof entry.episodeType === "string" ? entry.episodeType : "general");
