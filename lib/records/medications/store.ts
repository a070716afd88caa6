// Medication rows in the open profile's store: one "tracker" row per
// medication and one "calendar" row per refill reminder.
import { deleteData, getAllCategoryData, getSubcategoryData, saveData, updateData } from "@/lib/daily-data";
import { db, formatLocalDate, type DailyDataRecord } from "@/lib/store";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { refillReminderOf, REFILL_PREFIX } from "./refill";
import { duplicateRows, newestRowPerSubcategory, softDeleteRows } from "./rows";
import { medicationSchema, type Medication } from "./schema";
import { readRecords, rowContent, type RowsRead } from "../recordRows";

export const MEDICATIONS_CHANGED = "quorv-medications-changed";
const TAG = "💊";
const CATEGORY = "tracker";
const PREFIX = "medications-";

export const subcategoryOf = (id: string) => PREFIX + id;

export function announceMedicationsChanged(): void {
  if (typeof window !== "undefined") window.dispatchEvent(new Event(MEDICATIONS_CHANGED));
}

const medicationRows = () => getSubcategoryData(CATEGORY, "medications");
const rowsOfMedication = async (id: string) =>
  (await getSubcategoryData(CATEGORY, subcategoryOf(id))).filter((row) => row.subcategory === subcategoryOf(id));

const byUpdatedDesc = (a: Medication, b: Medication) => (b.updatedAt ?? "").localeCompare(a.updatedAt ?? "");

function isReadable(row: DailyDataRecord): boolean {
  try {
    return medicationSchema.safeParse(rowContent(row)).success;
  } catch {
    return false;
  }
}

function recordsOf(rows: readonly DailyDataRecord[]): RowsRead<Medication> {
  const read = readRecords(newestRowPerSubcategory(rows, isReadable), () => true, (value) => medicationSchema.parse(value), `${TAG} Skipped unreadable medication:`);
  return { ...read, records: read.records.sort(byUpdatedDesc) };
}

// Every medication, newest change first, and the count of medication rows
// that could not be read; duplicate rows left by merges are soft-deleted on
// the way unless `heal` is off (readers that must not write).
export async function readMedications({ heal = true } = {}): Promise<RowsRead<Medication>> {
  const rows = await medicationRows();
  if (heal) {
    const duplicates = duplicateRows(rows, isReadable);
    if (duplicates.length) {
      await softDeleteRows(duplicates);
      console.log(TAG, `Healed ${duplicates.length} duplicate medication row(s)`);
    }
  }
  const read = recordsOf(rows);
  console.log(TAG, `Loaded ${read.records.length} medications`);
  return read;
}

export async function loadMedications({ heal = true } = {}): Promise<Medication[]> {
  return (await readMedications({ heal })).records;
}

// What the medication reminders read: the list as it is stored, no healing.
export const loadReminderMedications = () => loadMedications({ heal: false });

export async function saveNewMedication(med: Medication): Promise<void> {
  await saveData(formatLocalDate(), CATEGORY, subcategoryOf(med.id), med, med.tags ?? []);
}

/** The medication a row holds; undefined where it holds none that reads. */
function storedMedication(row: DailyDataRecord): Medication | undefined {
  try {
    const parsed = medicationSchema.safeParse(rowContent(row));
    return parsed.success ? parsed.data : undefined;
  } catch {
    return undefined;
  }
}

// Writes the record into its oldest live row and soft-deletes the others; a
// medication without a live row gets a new one dated its creation. Given the
// record as the form loaded it (`previous`), what is written is the change
// made since, onto the record as that row holds it (a merge may have changed
// it meanwhile), read and written in one transaction. Answers what was written.
export function writeMedication(med: Medication, previous?: Medication): Promise<Medication> {
  return db.transaction("rw", db.daily_data, async () => {
    const rows = (await rowsOfMedication(med.id))
      .filter((row) => !row.metadata?.deleted_at)
      .sort((a, b) => (a.metadata?.created_at ?? "").localeCompare(b.metadata?.created_at ?? ""));
    if (rows.length === 0) {
      const created = med.createdAt ? new Date(med.createdAt) : new Date();
      const date = formatLocalDate(Number.isNaN(created.getTime()) ? new Date() : created);
      await saveData(date, CATEGORY, subcategoryOf(med.id), med, med.tags ?? []);
      return med;
    }
    const [oldest, ...others] = rows;
    const written = previous ? changedRecord(storedMedication(oldest), previous, med) : med;
    await updateData(oldest.id!, written, written.tags ?? []);
    if (others.length) await softDeleteRows(others);
    return written;
  });
}

export async function softDeleteMedication(id: string): Promise<void> {
  const rows = await rowsOfMedication(id);
  await softDeleteRows(rows.filter((row) => !row.metadata?.deleted_at));
}

export async function createRefillReminder(med: Medication): Promise<void> {
  const reminder = refillReminderOf(med);
  if (!reminder) return;
  try {
    await saveData(reminder.reminderDate, "calendar", reminder.id, reminder);
    console.log(TAG, `Created refill reminder for medication ${med.id}`);
  } catch (error) {
    console.error("Failed to create refill reminder:", error);
    throw error;
  }
}

// Deleted for good: the store's deletion records carry it to paired devices.
export async function removeRefillReminder(id: string): Promise<void> {
  try {
    const rows = (await getAllCategoryData("calendar")).filter((row) => row.subcategory === REFILL_PREFIX + id);
    for (const row of rows) await deleteData(row.date, row.category, row.subcategory);
    console.log(TAG, `Removed refill reminder for medication ${id}`);
  } catch (error) {
    console.error("Failed to remove refill reminder:", error);
  }
}

// After an update: a new reminder when reminders are on with a date, none
// when they are off; on without a date leaves the old one.
export async function syncRefillReminder(med: Medication): Promise<void> {
  if (med.enableRefillReminders && med.refillDate) {
    await removeRefillReminder(med.id);
    await createRefillReminder(med);
  } else if (!med.enableRefillReminders) {
    await removeRefillReminder(med.id);
  }
}
