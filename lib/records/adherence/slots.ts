// Dose slots: one per dose time of a medication on the daily checklist, or one
// for a medication without dose times.
import { medicationName, type Medication } from "@/lib/records/medications";
import { takenDuring } from "@/lib/records/medications/dates";
import { doseBucket, DOSE_BUCKETS, type DoseBucket } from "./buckets";

export type DoseSlot = { key: string; med: Medication; time: string; bucket: DoseBucket };

export function slotsOf(med: Medication): DoseSlot[] {
  const times = med.reminderTimes ?? [];
  if (times.length === 0) return [{ key: med.id, med, time: med.time ?? "", bucket: doseBucket(med.time) }];
  return [...new Set(times)].map((time) => ({ key: `${med.id}@${time}`, med, time, bucket: doseBucket(time) }));
}

// The medications on the checklist of a day: daily, not marked inactive, and
// the day within their start and stop dates (both ends included).
export function medsOfDay(meds: readonly Medication[], date: string): Medication[] {
  return meds.filter((med) => med.dailyMaintain === true && med.active !== false && takenDuring(med, date, date));
}

export const slotsOfDay = (meds: readonly Medication[], date: string) => medsOfDay(meds, date).flatMap(slotsOf);

export type BucketGroup = { bucket: (typeof DOSE_BUCKETS)[number]; slots: DoseSlot[] };

export function groupByBucket(slots: readonly DoseSlot[]): BucketGroup[] {
  return DOSE_BUCKETS.map((bucket) => ({ bucket, slots: slots.filter((slot) => slot.bucket === bucket.key) })).filter(
    (group) => group.slots.length > 0,
  );
}

export const slotName = (slot: DoseSlot) => medicationName(slot.med) || "Medication";
