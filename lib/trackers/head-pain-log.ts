// The head-pain log's own rules: the couplings of its form (worst-of-life
// type, treatments into rescue medications, the multi-rescue box), the
// red-flag input, the flare delta and the figures of its history and analytics.
import { TREATMENTS } from "./definitions/head-pain";
import { countWhere, meanOf, numbersOf, oneDecimal, topCounts } from "./entry-log";
import type { FormRules } from "./forms/editorForm";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

/** An entry without a type is read as "general". */
export function withHeadPainType(entry: TrackerEntry): TrackerEntry {
  return typeof entry.episodeType === "string" && entry.episodeType ? entry : { ...entry, episodeType: "general" };
}

const MEDICATIONS = new Set(TREATMENTS.filter((t) => t.category === "medication").map((t) => t.value));
const listOf = (value: FormState[string]): string[] => (Array.isArray(value) ? value : []);

export const headPainRules: FormRules = (previous, next) => {
  let out = next;
  // Choosing the worst-of-life type ticks its box (also for a dialog opened with that type).
  if (next.episodeType === "worst-of-life" && previous.episodeType !== "worst-of-life" && next.worstHeadacheOfLife !== true) {
    out = { ...out, worstHeadacheOfLife: true };
  }
  const before = listOf(previous.treatments);
  const after = listOf(next.treatments);
  if (before.join("\n") !== after.join("\n")) {
    const removed = new Set(before.filter((t) => !after.includes(t)));
    const kept = listOf(previous.rescueMedicationsTaken).filter((t) => !removed.has(t));
    const added = after.filter((t) => !before.includes(t) && MEDICATIONS.has(t) && !kept.includes(t));
    out = { ...out, rescueMedicationsTaken: [...kept, ...added] };
  }
  const rescue = listOf(out.rescueMedicationsTaken);
  if (rescue.join("\n") !== listOf(previous.rescueMedicationsTaken).join("\n") && rescue.length >= 2 && out.rescueRedosed !== true) {
    out = { ...out, rescueRedosed: true };
  }
  return out;
};

export const RED_FLAG_FIELDS = [
  "worstHeadacheOfLife", "thunderclapOnset", "suddenOnset", "neckStiffness", "fever", "focalNeuroDeficit",
  "oneSidedWeakness", "speechDifficulty", "visionLoss", "newAfterAge50", "headInjuryRecent", "pregnancyOrPostpartum",
] as const;

/** The form reduced to the type, the intensity and the twelve red-flag boxes. */
export function headPainRedFlagInput(form: FormState): Record<string, unknown> {
  const out: Record<string, unknown> = { episodeType: form.episodeType, painIntensity: form.painIntensity };
  for (const field of RED_FLAG_FIELDS) out[field] = form[field] === true;
  return out;
}

/** Intensity minus baseline; null without a baseline. A missing intensity counts as 0. */
export function flareDelta(entry: TrackerEntry): number | null {
  if (typeof entry.baselineHeadachePain !== "number") return null;
  return (typeof entry.painIntensity === "number" ? entry.painIntensity : 0) - entry.baselineHeadachePain;
}

export const isRedFlagEntry = (e: TrackerEntry) =>
  e.worstHeadacheOfLife === true ||
  e.thunderclapOnset === true ||
  e.focalNeuroDeficit === true ||
  e.oneSidedWeakness === true ||
  e.speechDifficulty === true ||
  (e.neckStiffness === true && e.fever === true);

/** Tiles both tabs show: count, mean and peak intensity, aura and red-flag counts. */
export function headPainSummary(entries: readonly TrackerEntry[]) {
  const levels = numbersOf(entries, "painIntensity");
  return {
    episodes: entries.length,
    avgLevel: meanOf(levels) ?? 0,
    peak: levels.length ? Math.max(...levels) : 0,
    withAura: countWhere(entries, (e) => e.auraPresent === true),
    redFlags: countWhere(entries, isRedFlagEntry),
  };
}

export const FLARE_BINS = [
  { label: "Mild bump (+1)", upTo: 1 },
  { label: "Moderate (+2-3)", upTo: 3 },
  { label: "Severe (+4-5)", upTo: 5 },
  { label: "Extreme (+6+)", upTo: Infinity },
] as const;

/** The flare deltas of entries rated against a baseline: their mean and the four bins; null when none. */
export function flareDeltas(entries: readonly TrackerEntry[]) {
  const deltas = entries
    .filter((e) => typeof e.painIntensity === "number" && typeof e.baselineHeadachePain === "number")
    .map((e) => flareDelta(e)!);
  if (deltas.length === 0) return null;
  const bins = FLARE_BINS.map((bin, i) => ({
    label: bin.label,
    count: deltas.filter((d) => d <= bin.upTo && (i === 0 || d > FLARE_BINS[i - 1].upTo)).length,
  }));
  return { mean: meanOf(deltas)!, n: deltas.length, bins };
}

/** Treatments used at least twice in entries with a rated effectiveness, best mean first, at most 10. */
export function whatHelpsMost(entries: readonly TrackerEntry[]) {
  const rated = entries.filter((e) => typeof e.treatmentEffectiveness === "number");
  return topCounts(rated, (e) => e.treatments)
    .filter((t) => t.count >= 2)
    .map(({ label, count }) => {
      const uses = rated.filter((e) => Array.isArray(e.treatments) && e.treatments.includes(label));
      return { treatment: label, uses: count, mean: oneDecimal(numbersOf(uses, "treatmentEffectiveness").reduce((a, b) => a + b, 0) / count) };
    })
    .sort((a, b) => b.mean - a.mean)
    .slice(0, 10);
}
