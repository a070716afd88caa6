// Stored rows are never rewritten: a reading saved before its bounds were
// checked (SpO₂ 250) stays in its entry and on its history line. What sums
// entries up (a page's analytics, the clinician report) reads them through
// here instead, so such values are left out of every figure — and counted,
// so the figure can say so — rather than averaged.
import { isWithin } from "@/lib/quantities/quantities";
import { measuredBounds, readingsOf } from "./forms/checks";
import type { EntryFormSchema, FormField } from "./forms/schema";
import { entryFormsOf, TRACKERS, TRACKER_IDS, type TrackerRecord } from "./registry";

export type PossibleEntries<T> = { entries: T[]; leftOut: number };

/** The measuring fields of a page's forms, by entry field (the first form to name one wins). */
export function measuredFields(forms: readonly EntryFormSchema[]): FormField[] {
  const byName = new Map<string, FormField>();
  for (const form of forms) for (const field of form.fields) if (field.measures && !byName.has(field.name)) byName.set(field.name, field);
  return [...byName.values()];
}

/** The entry without the values no body can have (the same entry when it holds none), and how many it lost. */
export function possibleEntry<T extends Record<string, unknown>>(fields: readonly FormField[], entry: T): { entry: T; leftOut: number } {
  const impossible = fields.filter((field) => {
    const bounds = measuredBounds(field, entry);
    return bounds !== undefined && readingsOf(field, entry[field.name]).some((v) => !isWithin(v, bounds));
  });
  if (impossible.length === 0) return { entry, leftOut: 0 };
  const kept: Record<string, unknown> = { ...entry };
  for (const field of impossible) delete kept[field.name];
  return { entry: kept as T, leftOut: impossible.length };
}

/** The entries with every impossible measured value left out, and the number of values left out. */
export function possibleEntries<T extends Record<string, unknown>>(forms: readonly EntryFormSchema[], entries: readonly T[]): PossibleEntries<T> {
  const fields = measuredFields(forms);
  let leftOut = 0;
  const kept = entries.map((entry) => {
    const checked = possibleEntry(fields, entry);
    leftOut += checked.leftOut;
    return checked.entry;
  });
  return { entries: kept, leftOut };
}

/** The tracker whose entries a row of this subcategory holds. */
export function trackerOfSubcategory(subcategory: string): TrackerRecord | undefined {
  const under = (prefix: string) => subcategory.startsWith(`${prefix}-`);
  return TRACKER_IDS.map((id) => TRACKERS[id]).find(({ storage }) => {
    switch (storage.model) {
      case "dayList":
        return storage.subcategory === subcategory || (storage.alsoReads ?? []).includes(subcategory);
      case "softDeleteRow":
        return under(storage.prefix);
      case "entryRow":
        return storage.kinds.some((kind) => under(kind.prefix));
      case "dayRecord":
      case "ownRows":
        return storage.subcategories.includes(subcategory);
    }
  });
}

/** The forms whose measuring fields judge a row of this subcategory (none for rows of no tracker). */
export const formsOfSubcategory = (subcategory: string): EntryFormSchema[] => {
  const record = trackerOfSubcategory(subcategory);
  return record ? entryFormsOf(record) : [];
};

/** "2 readings outside what a body can have are left out of these figures." */
export function leftOutText(leftOut: number): string {
  const readings = leftOut === 1 ? "1 reading" : `${leftOut} readings`;
  return `${readings} outside what a body can have ${leftOut === 1 ? "is" : "are"} left out of these figures.`;
}
