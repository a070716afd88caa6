// The bathroom log's own rules: older entry shapes read on load, the fields
// every stored entry carries, the "+1" repeat, the count an entry shows, and
// the figures of the History and Analytics tabs.
import { SAVE_MESSAGES } from "./definitions/bathroom";
import { countTrue, countWhere, topCounts } from "./entry-log";
import type { TrackerEntry } from "./storage";
import { finiteNumber } from "./values";
import { nowTime, toTimestamp } from "./when";

const HOUR_MINUTE = /^\d{1,2}:\d{2}$/;

/** The type of an entry written before types existed, from its `status` text. */
export function typeOfStatus(status: unknown): string {
  const text = typeof status === "string" ? status.toLowerCase() : "";
  if (["didn't go", "painful", "strained"].some((word) => text.includes(word))) return "constipation";
  if (text.includes("normal")) return "normal-bm";
  if (text.includes("too much")) return "diarrhea";
  return "general";
}

/**
 * An entry as the page holds it: older names read (`count`, `attachmentImages`,
 * `status`), and a timestamp from `date` and `time` when it has none. The
 * stored entry takes these only when its day is saved again.
 */
export function withBathroomAliases(entry: TrackerEntry): TrackerEntry {
  const out: TrackerEntry = { ...entry };
  if (typeof out.episodeType !== "string" || !out.episodeType) out.episodeType = typeOfStatus(entry.status);
  if (out.bowelCount === undefined && entry.count !== undefined) out.bowelCount = entry.count;
  if (out.photos === undefined && Array.isArray(entry.attachmentImages)) out.photos = entry.attachmentImages;
  if (typeof out.timestamp !== "string") {
    const time = typeof entry.time === "string" && HOUR_MINUTE.test(entry.time) ? entry.time : "";
    out.timestamp = toTimestamp(out.date, time);
  }
  return out;
}

/** A whole number of at least 1: an empty, zero or unreadable count is one. */
const atLeastOne = (value: unknown) => {
  const n = finiteNumber(value);
  return n === null || n < 1 ? 1 : Math.trunc(n);
};

/** The stored entry: its count always set, the form's time as "HH:mm", creation kept and the update stamped. */
export function storedBathroomEntry(entry: TrackerEntry, previous: TrackerEntry | null, now: Date): TrackerEntry {
  return {
    ...entry,
    bowelCount: atLeastOne(entry.bowelCount),
    time: nowTime(entry.timestamp ? new Date(entry.timestamp) : now),
    createdAt: typeof previous?.createdAt === "string" ? previous.createdAt : now.toISOString(),
    updatedAt: now.toISOString(),
  };
}

/** Urinary entries count visits; every other type counts bowel movements. */
export const countFieldOf = (entry: TrackerEntry) => (entry.episodeType === "urinary" ? "urineCount" : "bowelCount");

/** The count an entry shows ("×3"): visits for urinary entries, else bowel movements (or the older `count`). */
export function countOf(entry: TrackerEntry): number | null {
  const value = countFieldOf(entry) === "urineCount" ? entry.urineCount : (entry.bowelCount ?? entry.count);
  return finiteNumber(value);
}

/** The same entry happened once more at `now`: its count up by one (from 1 when unset) and the time noted. */
export function plusOne(entry: TrackerEntry, now: Date): TrackerEntry {
  const repeats = Array.isArray(entry.repeatTimes) ? entry.repeatTimes.filter((t): t is string => typeof t === "string") : [];
  return {
    ...entry,
    [countFieldOf(entry)]: (countOf(entry) ?? 1) + 1,
    repeatTimes: [...repeats, nowTime(now)],
    updatedAt: now.toISOString(),
  };
}

/** One of the five saved toasts, by whole seconds since 1970. */
export const saveMessage = (now: Date) => SAVE_MESSAGES[Math.floor(now.getTime() / 1000) % SAVE_MESSAGES.length];

const ofType = (type: string) => (e: TrackerEntry) => e.episodeType === type;

/** The counters of both tabs over the selected entries. */
export function bathroomCounts(entries: readonly TrackerEntry[]) {
  return {
    total: entries.length,
    constipation: countWhere(entries, ofType("constipation")),
    diarrhea: countWhere(entries, ofType("diarrhea")),
    urinary: countWhere(entries, ofType("urinary")),
    redFlag: countWhere(entries, ofType("blood-or-red-flag")),
    erVisits: countTrue(entries, "erVisitRequired"),
    bloodEvents: countWhere(entries, (e) => e.bloodInStool === true || e.bloodInUrine === true),
  };
}

const BRISTOL_VALUES = ["1", "2", "3", "4", "5", "6", "7"];

/** Trigger → outcome patterns: the types logged in the same entries as each trigger. */
export const OUTCOME_PATTERNS = { measure: "painScore", alongside: "episodeType" } as const;

/** The Analytics tab's figures: Bristol values that occur (1 to 7) and the top six triggers. */
export function bathroomAnalytics(entries: readonly TrackerEntry[]) {
  return {
    counts: bathroomCounts(entries),
    bristol: BRISTOL_VALUES.map((value) => ({ value, count: countWhere(entries, (e) => e.bristolScale === value) })).filter((b) => b.count > 0),
    triggers: topCounts(entries, (e) => e.triggers, 6),
  };
}
