// Filtering and ranked search over the medication list.
import { needsRefillWithin } from "./refill";
import type { Medication } from "./schema";

export type MedicationFilters = { activeOnly?: boolean; hasReminders?: boolean; needsRefill?: boolean };

export type MedicationMatch = { medication: Medication; matchedFields: string[]; relevanceScore: number };

const contains = (value: string | undefined, needle: string) => !!value && value.toLowerCase().includes(needle);

export function filterMedications(
  meds: readonly Medication[],
  query: string,
  filters: MedicationFilters,
  now = Date.now(),
): Medication[] {
  const needle = query.toLowerCase();
  return meds.filter((med) => {
    if (
      needle &&
      ![med.brandName, med.genericName, med.conditionTreating, med.prescribingDoctor, med.notes].some((v) => contains(v, needle)) &&
      !(med.tags ?? []).some((tag) => contains(tag, needle))
    )
      return false;
    if (filters.activeOnly && med.active === false) return false;
    if (filters.hasReminders && med.enableReminders !== true) return false;
    if (filters.needsRefill && !needsRefillWithin(med, 7, now)) return false;
    return true;
  });
}

// Field weights, in the order `matchedFields` names them.
const WEIGHTS = [
  ["brandName", 1],
  ["genericName", 1],
  ["conditionTreating", 0.8],
  ["prescribingDoctor", 0.6],
  ["notes", 0.4],
] as const;
const TAG_WEIGHT = 0.7;

export function searchMedications(meds: readonly Medication[], query: string): MedicationMatch[] {
  const needle = query.trim().toLowerCase();
  if (!needle) return [];
  const matches: MedicationMatch[] = [];
  for (const medication of meds) {
    const matchedFields: string[] = [];
    let relevanceScore = 0;
    if ((medication.tags ?? []).some((tag) => contains(tag, needle))) {
      matchedFields.push("tags");
      relevanceScore += TAG_WEIGHT;
    }
    for (const [field, weight] of WEIGHTS) {
      if (!contains(medication[field], needle)) continue;
      matchedFields.push(field);
      relevanceScore += weight;
    }
    if (matchedFields.length) matches.push({ medication, matchedFields, relevanceScore: Math.round(relevanceScore * 1000) / 1000 });
  }
  return matches.sort((a, b) => b.relevanceScore - a.relevanceScore);
}
