// The pain log's own rules: older field names read on load, the fields that
// belong to one episode type, and the figures of its history and analytics.
import { countTrue, countWhere, meanOf, oneDecimal, rateDays, topCounts, type EntryWindow } from "./entry-log";
import type { FormRules } from "./forms/editorForm";
import type { TrackerEntry } from "./storage";

/** Older names, read in place of the current one when it is missing. */
const ALIASES = [
  ["painCharacter", "painType"],
  ["painPattern", "painQuality"],
  ["triggers", "painTriggers"],
  ["activityAtOnset", "activity"],
  ["timestamp", "created_at"],
] as const;

/** An entry as the page holds it: aliases read, a missing type read as "general". The stored entry is not touched. */
export function withPainAliases(entry: TrackerEntry): TrackerEntry {
  const out: TrackerEntry = { ...entry };
  for (const [field, alias] of ALIASES) {
    if (out[field] === undefined && entry[alias] !== undefined) (out as Record<string, unknown>)[field] = entry[alias];
  }
  if (typeof out.episodeType !== "string" || !out.episodeType) out.episodeType = "general";
  return out;
}

const TYPE_FIELDS: Record<string, readonly string[]> = {
  "post-surgical": ["daysPostSurgery", "surgeryType"],
  "chronic-flare": ["baselinePainLevel", "flareLikelyTrigger"],
};

/** Leaving a type empties the fields only that type asks for, so they are never saved with another type. */
export const painRules: FormRules = (previous, next) => {
  const left = TYPE_FIELDS[String(previous.episodeType)];
  if (!left || next.episodeType === previous.episodeType) return next;
  const out = { ...next };
  for (const field of left) out[field] = typeof previous[field] === "number" ? undefined : "";
  return out;
};

const level = (e: TrackerEntry) => (typeof e.painLevel === "number" ? e.painLevel : 0);

/** The six flags the history counts; the analytics add abdominal rigidity. */
const HISTORY_FLAGS = ["tearingQuality", "thunderclapPattern", "legWeakness", "bowelBladderChanges", "saddleAnesthesia", "pulsatileMass"];
const ANALYTICS_FLAGS = [...HISTORY_FLAGS, "abdominalRigidity"];
const flagged = (fields: readonly string[]) => (e: TrackerEntry) => fields.some((f) => e[f] === true);

/** Count, mean and peak level (missing = 0), and the entries with a red flag. */
function levels(entries: readonly TrackerEntry[], flags: readonly string[]) {
  const all = entries.map(level);
  return {
    episodes: entries.length,
    avgLevel: meanOf(all) ?? 0,
    peakLevel: all.length ? Math.max(...all) : 0,
    redFlags: countWhere(entries, flagged(flags)),
  };
}

export function painHistorySummary(entries: readonly TrackerEntry[]) {
  return { ...levels(entries, HISTORY_FLAGS), erVisits: countTrue(entries, "erVisitRequired") };
}

/** The analytics tiles: counts, levels, visits, red flags, weekly frequency and the mean flare delta (null without a rated flare). */
export function painAnalyticsSummary(entries: readonly TrackerEntry[], window: EntryWindow, now: Date = new Date()) {
  const flares = entries.filter((e) => e.episodeType === "chronic-flare" && typeof e.baselinePainLevel === "number");
  return {
    ...levels(entries, ANALYTICS_FLAGS),
    erVisits: countTrue(entries, "erVisitRequired"),
    emsCalls: countTrue(entries, "emergencyServicesCalled"),
    perWeek: oneDecimal((entries.length / rateDays(entries, window, now)) * 7),
    flareDelta: meanOf(flares.map((e) => level(e) - (e.baselinePainLevel as number))),
  };
}

/** Treatments and medications ("💊 " + name) rated at least twice, best mean first, at most 10. */
export function painWhatHelps(entries: readonly TrackerEntry[]) {
  const rated = entries.filter((e) => typeof e.effectiveness === "number");
  const scores = new Map<string, number[]>();
  const add = (name: string, score: number) => scores.set(name, [...(scores.get(name) ?? []), score]);
  for (const e of rated) {
    const score = e.effectiveness as number;
    for (const t of Array.isArray(e.treatments) ? e.treatments : []) if (typeof t === "string") add(t, score);
    for (const m of Array.isArray(e.medications) ? e.medications : []) if (typeof m === "string") add(`💊 ${m}`, score);
  }
  return [...scores]
    .filter(([, s]) => s.length >= 2)
    .map(([name, s]) => ({ name, uses: s.length, mean: s.reduce((a, b) => a + b, 0) / s.length }))
    .sort((a, b) => b.mean - a.mean)
    .slice(0, 10);
}

/** Entries per level 0..10 (missing = 0; other values ignored). */
export function severityBins(entries: readonly TrackerEntry[]): number[] {
  const bins = Array.from({ length: 11 }, () => 0);
  for (const e of entries) {
    const v = level(e);
    if (Number.isInteger(v) && v >= 0 && v <= 10) bins[v] += 1;
  }
  return bins;
}

/** The top lists of the analytics tab. */
export function painTopLists(entries: readonly TrackerEntry[]) {
  return {
    locations: topCounts(entries, (e) => e.painLocations, 8),
    character: topCounts(entries, (e) => e.painCharacter, 6),
    patterns: topCounts(entries, (e) => e.painPattern, 6),
    triggers: topCounts(entries, (e) => e.triggers, 8),
  };
}
