// A record edited in a dialog (an entry, a provider, an appointment) is saved
// as the change the person made to it, applied to the record as stored at the
// save: a field the person left alone keeps what a merge brought meanwhile, a
// text the person changed keeps the merge's words beside theirs (through
// Yjs), an object field (an address) is changed field by field the same way,
// and any other field the person changed takes their value.
import { canonicalJson, mergeTexts, TEXT_FIELDS } from "@/lib/store/crdt";

type Fields = Record<string, unknown>;

const isObject = (value: unknown): value is Fields => typeof value === "object" && value !== null && !Array.isArray(value);

/**
 * The change from `previous` (what the dialog loaded) to `next` (what it
 * saves), made on `stored`; `isText` tells the fields a person writes in
 * their own words (by name, unless the record names its own).
 */
export function changedRecord<T extends object>(stored: T | undefined, previous: T, next: T, isText = (field: string) => TEXT_FIELDS.has(field)): T {
  // Gone from the store meanwhile: the edit brings it back as the dialog holds it.
  if (!stored) return next;
  const [loaded, saved, held] = [previous, next, stored] as Fields[];
  const out: Fields = { ...held };
  for (const field of new Set([...Object.keys(loaded), ...Object.keys(saved)])) {
    const [before, after, now] = [loaded[field], saved[field], held[field]];
    // Left alone: the stored value stands, or the loaded one where the store has none (a date read from the row).
    if (canonicalJson(before) === canonicalJson(after)) {
      if (now === undefined && after !== undefined) out[field] = after;
      continue;
    }
    if (after === undefined) delete out[field];
    else if (isText(field) && typeof before === "string" && typeof after === "string" && typeof now === "string") out[field] = mergeTexts(before, after, now);
    else if (isObject(before) && isObject(after) && isObject(now)) out[field] = changedRecord(now, before, after, isText);
    else out[field] = after;
  }
  return out as T;
}

/**
 * The change from `previous` to `next` of a list of records with ids, made on
 * the list as `stored`: a record the person removed goes, one they added is
 * appended, one they changed is changed as changedRecord does (and comes back
 * with the change if it was removed meanwhile); the rest stands as stored.
 */
export function changedList<T extends { id: string }>(stored: readonly T[], previous: readonly T[], next: readonly T[], isText?: (field: string) => boolean): T[] {
  const [before, after] = [new Map(previous.map((r) => [r.id, r])), new Map(next.map((r) => [r.id, r]))];
  const held = new Set(stored.map((r) => r.id));
  const out: T[] = [];
  for (const record of stored) {
    const [was, now] = [before.get(record.id), after.get(record.id)];
    if (was && !now) continue;
    out.push(was && now ? changedRecord(record, was, now, isText) : record);
  }
  for (const record of next) {
    const was = before.get(record.id);
    if (!held.has(record.id) && (!was || canonicalJson(was) !== canonicalJson(record))) out.push(record);
  }
  return out;
}
