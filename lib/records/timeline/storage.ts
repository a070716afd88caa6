// Medical event rows: one "user" row per event, dated the event's day,
// subcategory "medical-events-" + id, content the event as JSON text.
// Writers other than the timeline page (quick add, document import) save
// through `saveMedicalEvent` too.
import { deleteData, getAllCategoryData, saveData } from "@/lib/daily-data";
import { loadMedications } from "@/lib/records/medications";
import { announceMedicationsChanged, writeMedication } from "@/lib/records/medications/store";
import { Category, type DailyDataRecord } from "@/lib/store";
import { readRecords, storeRecordEdit, type RowsRead } from "../recordRows";
import { providersOf } from "../providers/storage";
import type { Provider } from "../providers/provider";
import { medicationEvent, medicationIdOf } from "./fromMedications";
import { EVENT_PREFIX, eventDateProblem, eventSubcategory, medicalEventSchema, type MedicalEvent } from "./medicalEvent";

const LEGACY_SUBCATEGORY = "medical-events";
const isEventRow = (row: DailyDataRecord) => row.subcategory.startsWith(EVENT_PREFIX) || row.subcategory === LEGACY_SUBCATEGORY;

/** Newest first by day; events of one day keep their order. */
export const newestFirst = (events: readonly MedicalEvent[]) => [...events].sort((a, b) => b.date.localeCompare(a.date));

/** The stored events of the rows; softly deleted rows skipped, unreadable ones counted. */
export function medicalEventsOf(rows: readonly DailyDataRecord[]): RowsRead<MedicalEvent> {
  return readRecords(rows, isEventRow, (value) => medicalEventSchema.parse(value), "⚠️ Skipped unparseable medical event:");
}

export type TimelineProvider = Pick<Provider, "id" | "name" | "specialty" | "organization">;
/** `unreadable`: event and provider rows that could not be read. */
export type Timeline = { events: MedicalEvent[]; providers: TimelineProvider[]; unreadable: number };

/**
 * Stored events, the events derived from the medications (an edited copy
 * stored under the derived event's id takes its place) and the providers.
 */
export async function loadMedicalTimeline(): Promise<Timeline> {
  const rows = await getAllCategoryData(Category.USER);
  const stored = medicalEventsOf(rows);
  const storedIds = new Set(stored.records.map((e) => e.id));
  const derived = (await loadMedications({ heal: false })).map(medicationEvent).filter((e): e is MedicalEvent => !!e && !storedIds.has(e.id));
  const providers = providersOf(rows, "⚠️ Skipped unparseable provider:");
  const events = newestFirst([...stored.records, ...derived]);
  console.log("🏥 LOADED", { events: stored.records.length, fromMedications: derived.length, providers: providers.records.length });
  return {
    events,
    providers: providers.records.map(({ id, name, specialty, organization }) => ({ id, name, specialty, organization })),
    unreadable: stored.unreadable + providers.unreadable,
  };
}

async function rowsOfEvent(id: string): Promise<DailyDataRecord[]> {
  return (await getAllCategoryData(Category.USER)).filter((row) => row.subcategory === eventSubcategory(id));
}

/**
 * Saves the event under its own date; an edited one (`previous`, as its form
 * loaded it) as the change made in the form, onto the event as its row holds
 * it then. Rows of the same event under other dates (the event was moved) are
 * removed only after the new row is written, so a failed save leaves the old
 * row in place.
 */
export async function saveMedicalEvent(event: MedicalEvent, previous?: MedicalEvent): Promise<MedicalEvent> {
  const dateProblem = eventDateProblem(event);
  if (dateProblem) throw new Error(dateProblem);
  const checked = medicalEventSchema.parse(event);
  const subcategory = eventSubcategory(checked.id);
  let saved = checked;
  if (previous) saved = await storeRecordEdit(subcategory, (value) => medicalEventSchema.parse(value), previous, checked, checked.date);
  else await saveData(checked.date, Category.USER, subcategory, JSON.stringify(checked));
  for (const row of await rowsOfEvent(checked.id)) {
    if (row.date !== saved.date) await deleteData(row.date, Category.USER, row.subcategory);
  }
  return saved;
}

/** Removes every row of the event; the deletions reach paired devices. Returns the number of rows removed. */
export async function deleteMedicalEvent(id: string): Promise<number> {
  const rows = await rowsOfEvent(id);
  for (const row of rows) await deleteData(row.date, Category.USER, row.subcategory);
  return rows.length;
}

/**
 * Takes a medication-derived event off the timeline: the medication's "Show
 * on my medical timeline" is switched off and an edited copy is removed.
 */
export async function hideMedicationEvent(eventId: string): Promise<void> {
  const medId = medicationIdOf(eventId);
  const med = medId && (await loadMedications({ heal: false })).find((m) => m.id === medId);
  if (med) {
    await writeMedication({ ...med, showOnTimeline: false, updatedAt: new Date().toISOString() }, med);
    announceMedicationsChanged();
  }
  await deleteMedicalEvent(eventId);
}
