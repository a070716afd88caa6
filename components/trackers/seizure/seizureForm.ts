// The seizure dialog's state: the schema's form plus the When field.
import { SEIZURE_FORM } from "@/lib/trackers/forms/seizure";
import { emptyForm, entryFieldsFromForm, formFromEntry, overlayEntry, type FormState } from "@/lib/trackers/forms/schema";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { nowTime, splitTimestamp, toTimestamp, todayDate } from "@/lib/trackers/when";

export type SeizureForm = { when: { date: string; time: string }; values: FormState };

export function newSeizureForm(type: string | null): SeizureForm {
  return { when: { date: todayDate(), time: nowTime() }, values: { ...emptyForm(SEIZURE_FORM), episodeType: type ?? "general" } };
}

export function seizureFormOf(entry: TrackerEntry): SeizureForm {
  const { time } = splitTimestamp(entry.timestamp, entry.date);
  return { when: { date: entry.date, time }, values: formFromEntry(SEIZURE_FORM, entry) };
}

/** The entry the form describes: a new one, or `previous` overlaid with the form. */
export function seizureEntryOf(form: SeizureForm, previous: TrackerEntry | null, now: Date = new Date()): TrackerEntry {
  const date = form.when.date || todayDate(now);
  const timestamp = form.when.date ? toTimestamp(date, form.when.time) : now.toISOString();
  const fields = entryFieldsFromForm(SEIZURE_FORM, form.values);
  if (previous) return { ...overlayEntry(SEIZURE_FORM, previous, fields), date, timestamp };
  return { id: String(now.getTime()), timestamp, date, ...fields };
}
