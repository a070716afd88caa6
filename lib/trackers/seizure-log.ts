// The seizure log's own rules: the loaded shape of old entries, the
// duration coupling of the form, the red-flag input and the history tiles.
import { typedNumberValue } from "@/lib/quantities/typedNumber";
import { canonicalSeizureType, isStatusEpilepticusDuration } from "./definitions/seizure";
import { countTrue, countWhere } from "./entry-log";
import type { FormRules } from "./forms/editorForm";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

/** Older entries named the type by a long label; they get the type id in memory. */
export function withEpisodeType(entry: TrackerEntry): TrackerEntry {
  if (typeof entry.episodeType === "string" && entry.episodeType) return entry;
  return { ...entry, episodeType: canonicalSeizureType(typeof entry.seizureType === "string" ? entry.seizureType : null) };
}

/** A new duration category; a status-epilepticus category ticks the box once, on the change. */
export function withDurationCategory(form: FormState, category: string): FormState {
  return seizureRules(form, { ...form, durationCategory: category });
}

/** The seizure form's coupling: changing to a status-epilepticus duration ticks the status box. */
export const seizureRules: FormRules = (previous, next) => {
  const category = String(next.durationCategory ?? "");
  const ticks = category !== previous.durationCategory && isStatusEpilepticusDuration(category);
  return ticks ? { ...next, statusEpilepticus: true } : next;
};

const RED_FLAG_FIELDS = [
  "episodeType", "durationCategory", "statusEpilepticus", "multipleConsecutive", "noRecoveryBetween",
  "injuriesOccurred", "injuryRequiredER", "symptoms", "consciousness",
] as const;

/** The form reduced to what the red-flag rules look at. */
export function redFlagInput(form: FormState): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const field of RED_FLAG_FIELDS) {
    const value = form[field];
    if (value !== undefined && value !== "unknown") out[field] = value;
  }
  const minutes = typedNumberValue(String(form.durationMinutes ?? ""));
  if (minutes !== undefined) out.durationMinutes = minutes;
  return out;
}

export function historySummary(entries: readonly TrackerEntry[]) {
  const n = entries.length;
  return {
    episodes: n,
    statusEpilepticus: countTrue(entries, "statusEpilepticus"),
    rescueMedication: countTrue(entries, "rescueMedicationUsed"),
    injuryRate: n ? Math.round((countTrue(entries, "injuriesOccurred") / n) * 100) : 0,
    emergency: countWhere(entries, (e) => e.injuryRequiredER === true || e.emergencyServicesCalled === true),
  };
}

