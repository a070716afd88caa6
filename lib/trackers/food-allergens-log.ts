// The food-reaction log's own rules: the symptom flags and the severity the
// form derives, older stored shapes read on load, and the figures of its
// history and analytics.
import { countTrue, countWhere, meanOf, numbersOf, percentOf, topCounts } from "./entry-log";
import type { FormRules } from "./forms/editorForm";
import { AFTERMATH_TYPES } from "./forms/food-allergens";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";
import { todayDate } from "./when";

/** Each flag and the texts that set it when a chosen symptom contains one (ignoring case). */
const FLAG_TEXTS: readonly (readonly [string, readonly string[]])[] = [
  ["hivesPresent", ["hives", "wheals", "rash"]],
  ["swellingPresent", ["swelling"]],
  ["throatTightness", ["throat tightness"]],
  ["difficultyBreathing", ["shortness of breath", "wheezing", "chest tight"]],
  ["difficultySwallowing", ["difficulty swallowing"]],
  ["voiceChange", ["voice change", "hoarseness"]],
  ["giSymptoms", ["vomit", "diarrhea", "stomach cramp"]],
  ["hypotension", ["hypotension"]],
  ["rapidHeartbeat", ["rapid heartbeat"]],
  ["lossOfConsciousness", ["loss of consciousness"]],
];

const textsOf = (value: unknown) => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

/** The flags the chosen symptoms set (every flag, true or false). */
export function symptomFlags(symptoms: unknown): Record<string, boolean> {
  const chosen = textsOf(symptoms).map((s) => s.toLowerCase());
  return Object.fromEntries(FLAG_TEXTS.map(([flag, texts]) => [flag, chosen.some((s) => texts.some((t) => s.includes(t)))]));
}

/** Symptoms set the flags; choosing "Severe / Anaphylaxis" over a "Mild" severity raises it to "Severe". */
export const foodAllergenRules: FormRules = (previous: FormState, next: FormState) => {
  let out = next;
  if (next.symptoms !== previous.symptoms) out = { ...out, ...symptomFlags(next.symptoms) };
  if (next.episodeType !== previous.episodeType && next.episodeType === "severe-anaphylaxis" && next.reactionSeverity === "Mild") {
    out = { ...out, reactionSeverity: "Severe" };
  }
  return out;
};

function typeFromSeverity(severity: unknown): string {
  if (severity === "Life-threatening" || severity === "Severe") return "severe-anaphylaxis";
  return severity === "Moderate" ? "moderate" : "mild";
}

const localDateOf = (iso: string) => {
  const time = new Date(iso);
  return Number.isNaN(time.getTime()) ? todayDate() : todayDate(time);
};

/** An entry as the page holds it: a type from the severity, a time stamp and date, and a symptom list where they are missing. */
export function withReactionDefaults(entry: TrackerEntry, now: Date = new Date()): TrackerEntry {
  const out: TrackerEntry = { ...entry };
  if (typeof out.episodeType !== "string" || !out.episodeType) out.episodeType = typeFromSeverity(entry.reactionSeverity);
  if (typeof out.timestamp !== "string" || !out.timestamp) {
    out.timestamp = typeof entry.created_at === "string" && entry.created_at ? entry.created_at : now.toISOString();
  }
  if (typeof out.date !== "string" || !out.date) out.date = localDateOf(out.timestamp);
  if (!Array.isArray(out.symptoms)) out.symptoms = [];
  return out;
}

/** The allergen name as the analytics count it: trimmed and lower-cased; null when blank. */
export function triggerKey(entry: TrackerEntry): string | null {
  const name = typeof entry.allergenName === "string" ? entry.allergenName.trim().toLowerCase() : "";
  return name || null;
}

export const capitalized = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

const ofType = (type: string) => (e: TrackerEntry) => e.episodeType === type;

export function reactionHistorySummary(entries: readonly TrackerEntry[]) {
  return {
    reactions: entries.length,
    anaphylaxis: countWhere(entries, ofType("severe-anaphylaxis")),
    epipen: countTrue(entries, "epipenUsed"),
    erVisits: countTrue(entries, "erVisitRequired"),
    celiacFlares: countWhere(entries, ofType("celiac-autoimmune")),
  };
}

/** The history's counts and the analytics' further ones. */
export function reactionAnalyticsSummary(entries: readonly TrackerEntry[]) {
  return {
    ...reactionHistorySummary(entries),
    hospitalized: countTrue(entries, "hospitalizedOvernight"),
    intolerance: countWhere(entries, ofType("intolerance")),
    ems: countTrue(entries, "emergencyServicesCalled"),
  };
}

/** The top lists: triggers (by trimmed, lower-cased name), exposure sources and symptoms. */
export function reactionTopLists(entries: readonly TrackerEntry[]) {
  return {
    triggers: topCounts(entries, triggerKey, 8).map((t) => ({ ...t, label: capitalized(t.label) })),
    sources: topCounts(entries, (e) => e.exposureSource, 6),
    symptoms: topCounts(entries, (e) => e.symptoms, 10),
  };
}

/** Whether any trigger logged twice or more carries a severity score (the patterns card then names the average). */
export function patternsHaveScores(entries: readonly TrackerEntry[]): boolean {
  const repeated = new Set(topCounts(entries, triggerKey).filter((t) => t.count >= 2).map((t) => t.label));
  return entries.some((e) => repeated.has(triggerKey(e) ?? "") && typeof e.reactionSeverityScore === "number");
}

const AFTERMATH_FLAGS = [
  ["brainFogAfter", "Brain fog after"],
  ["jointPainAfter", "Joint pain after"],
  ["fatigueAfter", "Fatigue after"],
  ["moodChangesAfter", "Mood changes"],
  ["delayedReaction", "Delayed reaction"],
] as const;

/** The slow-burn aftermath over the celiac and intolerance entries; null when there are none. */
export function reactionAftermath(entries: readonly TrackerEntry[]) {
  const slow = entries.filter((e) => AFTERMATH_TYPES.includes(String(e.episodeType)));
  if (slow.length === 0) return null;
  return {
    episodes: slow.length,
    rows: AFTERMATH_FLAGS.map(([field, label]) => ({ label, count: countTrue(slow, field), percent: percentOf(slow, (e) => e[field] === true) })),
    avgDelayHours: meanOf(numbersOf(slow, "delayedReactionHours")) ?? 0,
  };
}
