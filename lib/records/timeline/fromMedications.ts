// Timeline events built from the medication list on every load; never stored.
import { medicationName, type Medication } from "@/lib/records/medications";
import type { MedicalEvent } from "./medicalEvent";

export const MED_EVENT_PREFIX = "med-";
export const DERIVED_TAGS = ["medication", "auto-from-tracker"];

export function medicationEvent(med: Medication): MedicalEvent | undefined {
  if (!med.dateStarted || med.showOnTimeline === false) return undefined;
  const stopped = !!med.dateStopped || med.active === false;
  const description = [
    med.conditionTreating && "For: " + med.conditionTreating,
    med.dateStopped && "Stopped: " + med.dateStopped,
    med.discontinuedReason && "Why stopped: " + med.discontinuedReason,
    med.persistentSideEffects && "Side effects: " + med.persistentSideEffects,
    med.prescribingDoctor && "Prescriber: " + med.prescribingDoctor,
  ]
    .filter(Boolean)
    .join("\n");
  return {
    id: MED_EVENT_PREFIX + med.id,
    type: "medication",
    title: [medicationName(med) || "Medication", med.dose].filter(Boolean).join(" "),
    date: med.dateStarted,
    endDate: med.dateStopped || undefined,
    provider: med.prescribingDoctor || undefined,
    description,
    status: stopped ? "resolved" : "active",
    tags: [...DERIVED_TAGS, ...(med.tags ?? [])],
    createdAt: med.createdAt ?? "",
    updatedAt: med.updatedAt ?? "",
  };
}

/** The medication id behind a derived event's id, or undefined for a stored event. */
export function medicationIdOf(eventId: string): string | undefined {
  return eventId.startsWith(MED_EVENT_PREFIX) ? eventId.slice(MED_EVENT_PREFIX.length) : undefined;
}
