// The state of an entry dialog: the schema's values plus the When field, and
// the steps between it and a stored entry.
import type { TrackerEntry } from "../storage";
import { editedMoment, livedOffsetOf, nowTime, splitTimestamp, toTimestamp, todayDate, withLivedOffset } from "../when";
import { emptyForm, entryFieldsFromForm, formFromEntry, overlayEntry, settleForm, type EntryFormSchema, type FormState } from "./schema";

export type EditorForm = { when: { date: string; time: string }; values: FormState };

/**
 * A tracker's own couplings between fields (a duration that ticks a box, a
 * type that ticks another): given the values before and after a change, the
 * values to keep. Runs on every change and once when a new entry opens.
 */
export type FormRules = (previous: FormState, next: FormState) => FormState;

/** The values after `patch`, with the tracker's rules applied and the form settled. */
export function changeValues(schema: EntryFormSchema, rules: FormRules | undefined, previous: FormState, patch: FormState): FormState {
  const next = { ...previous, ...patch };
  return settleForm(schema, rules ? rules(previous, next) : next);
}

/** A new entry's form: today and now (or `date` at the current time), the preset values, the rules applied. */
export function newEditorForm(schema: EntryFormSchema, preset: FormState, rules?: FormRules, date: string = todayDate(), now = new Date()): EditorForm {
  const blank = emptyForm(schema);
  return { when: { date, time: nowTime(now) }, values: changeValues(schema, rules, blank, preset) };
}

/** An edited entry's form: every field loaded from the entry, date from `date`, time from `timestamp` on the clock it was lived on. */
export function editorFormOf(schema: EntryFormSchema, entry: TrackerEntry): EditorForm {
  const { time } = splitTimestamp(entry.timestamp, entry.date, livedOffsetOf(entry));
  return { when: { date: entry.date, time }, values: formFromEntry(schema, entry) };
}

/**
 * The entry the form describes: a new one with `newId`, or `previous` overlaid
 * with the form (its id kept). A dialog without a When field (`withWhen`
 * false) dates a new entry on the form's day at the moment of saving, and an
 * edit keeps the entry's own date and time.
 */
export function entryOfForm(
  schema: EntryFormSchema,
  form: EditorForm,
  previous: TrackerEntry | null,
  newId: (now: Date) => string,
  now: Date = new Date(),
  withWhen = true,
): TrackerEntry {
  const fields = entryFieldsFromForm(schema, settleForm(schema, form.values));
  if (!withWhen) {
    if (previous) return overlayEntry(schema, previous, fields);
    return withLivedOffset({ id: newId(now), timestamp: now.toISOString(), date: form.when.date || todayDate(now), ...fields });
  }
  const date = form.when.date || todayDate(now);
  if (previous) {
    // An edit keeps the clock the entry was lived on (see `editedMoment`).
    const { timestamp, offset } = form.when.date ? editedMoment(previous, date, form.when.time) : { timestamp: now.toISOString(), offset: undefined };
    return withLivedOffset({ ...overlayEntry(schema, previous, fields), date, timestamp }, offset);
  }
  const timestamp = form.when.date ? toTimestamp(date, form.when.time) : now.toISOString();
  return withLivedOffset({ id: newId(now), timestamp, date, ...fields });
}
