// The sleep log's own rules: the "none"-exclusive chip lists, the reading of
// older nights, the default values that follow their switch, and the figures
// and insights of its analytics.
import { SLEEP_QUALITIES } from "./definitions/sleep";
import { meanOf, topCounts } from "./entry-log";
import type { FormRules } from "./forms/editorForm";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

export const NONE_EXCLUSIVE = ["disruptions", "sleepAids", "environmentIssues"] as const;
const listOf = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

/** A chip list after a change: "none" chosen clears the rest, another value drops "none", nothing left is ["none"]. */
export function noneExclusive(before: readonly string[], after: readonly string[]): string[] {
  if (after.length === 0) return ["none"];
  if (after.includes("none") && !before.includes("none")) return ["none"];
  return after.length > 1 ? after.filter((v) => v !== "none") : [...after];
}

/** Chosen values in a section badge: exactly ["none"] counts as none chosen. */
export const chosenCount = (value: unknown) => {
  const list = listOf(value);
  return list.length === 1 && list[0] === "none" ? 0 : list.length;
};

export const sleepRules: FormRules = (previous, next) => {
  const out: FormState = { ...next };
  for (const field of NONE_EXCLUSIVE) {
    const before = listOf(previous[field]);
    const after = listOf(next[field]);
    if (before.join("\n") !== after.join("\n")) out[field] = noneExclusive(before, after);
  }
  // A switch turned on brings its count back to the default.
  if (out.wokeUpMultipleTimes === true && !out.timesWoken) out.timesWoken = "1";
  if (out.hadNap === true && !out.napDuration) out.napDuration = "30";
  return out;
};

/** An older night without `disruptions` read with the fields it lacks; the stored row is left alone. */
export function normalizeSleep(entry: TrackerEntry): TrackerEntry {
  if (Array.isArray(entry.disruptions)) return entry;
  return {
    ...entry,
    disruptions: entry.wokeUpMultipleTimes === true ? ["unknown"] : ["none"],
    wakeFeeling: "okay",
    dreamType: "none",
    preSleepFactors: [],
    sleepAids: [],
    environmentIssues: [],
    hadNap: false,
  };
}

/** The entry's own time stamps: `createdAt` kept on edit, `updatedAt` now; no time of day is kept. */
export function stampSleep(entry: TrackerEntry, previous: TrackerEntry | null, now: Date = new Date()): TrackerEntry {
  const { timestamp: _dropped, ...rest } = entry;
  const at = now.toISOString();
  const createdAt = typeof previous?.createdAt === "string" ? previous.createdAt : at;
  return { ...rest, ...(previous?.timestamp ? { timestamp: previous.timestamp } : {}), createdAt, updatedAt: at };
}

export const hoursOf = (e: TrackerEntry) => (typeof e.hoursSlept === "number" ? e.hoursSlept : 0);
const named = (e: TrackerEntry, field: string, value: string) => listOf(e[field]).includes(value);
const isGood = (e: TrackerEntry) => e.quality === "Great" || e.quality === "Okay";
const withoutNone = (e: TrackerEntry, field: string) => listOf(e[field]).filter((v) => v !== "none");
export const isDisrupted = (e: TrackerEntry) => withoutNone(e, "disruptions").length > 0;
export const qualityOf = (value: unknown) => SLEEP_QUALITIES.find((q) => q.value === value) ?? SLEEP_QUALITIES[1];

const mean = (values: number[]) => values.reduce((a, b) => a + b, 0) / values.length;

/** The insight lines, in their order, each only when its data holds. */
export function sleepInsights(entries: readonly TrackerEntry[]): string[] {
  const out: string[] = [];
  const split = (factor: string) => [entries.filter((e) => named(e, "preSleepFactors", factor)), entries.filter((e) => !named(e, "preSleepFactors", factor))];
  const [caffeine, noCaffeine] = split("caffeine");
  if (caffeine.length >= 3 && noCaffeine.length >= 3) {
    const diff = mean(noCaffeine.map(hoursOf)) - mean(caffeine.map(hoursOf));
    if (diff > 0.5) out.push(`You sleep ~${diff.toFixed(1)}h more without caffeine`);
  }
  const [screens, noScreens] = split("screen-time");
  if (screens.length >= 3 && noScreens.length >= 3) {
    const share = (list: TrackerEntry[]) => list.filter(isGood).length / list.length;
    const diff = share(noScreens) - share(screens);
    if (diff > 0.2) out.push(`${Math.round(diff * 100)}% better sleep without pre-bed screens`);
  }
  const [relaxation] = split("relaxation");
  if (relaxation.length >= 3) {
    const good = relaxation.filter(isGood).length / relaxation.length;
    if (good > 0.7) out.push(`Relaxation before bed leads to good sleep ${Math.round(good * 100)}% of the time`);
  }
  return out;
}

/** The figures of the analytics tab over the window's entries, newest first. */
export function sleepFigures(entriesNewestFirst: readonly TrackerEntry[]) {
  const entries = entriesNewestFirst;
  const qualityCounts = SLEEP_QUALITIES.map((q) => ({ quality: q, count: entries.filter((e) => e.quality === q.value).length }));
  const common = topCounts(entries, (e) => (typeof e.quality === "string" ? e.quality : undefined))[0];
  const napDays = entries.filter((e) => e.hadNap === true);
  const napMinutes = napDays.reduce((sum, e) => sum + (typeof e.napDuration === "number" ? e.napDuration : 0), 0);
  return {
    total: entries.length,
    averageHours: meanOf(entries.map(hoursOf)) ?? 0,
    qualityCounts,
    mostCommon: common ? { quality: qualityOf(common.label), count: common.count } : null,
    disruptions: topCounts(entries, (e) => withoutNone(e, "disruptions"), 5),
    preSleepFactors: topCounts(entries, (e) => listOf(e.preSleepFactors), 5),
    sleepAids: topCounts(entries, (e) => withoutNone(e, "sleepAids"), 5),
    disruptedNights: entries.filter(isDisrupted).length,
    napDays: napDays.length,
    averageNap: Math.round(napMinutes / Math.max(1, napDays.length)),
  };
}

