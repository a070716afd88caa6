// Lab report rows: "user" rows dated the report's date, subcategory
// "lab-results-" + id, content the report as JSON text. Readers also take the
// older single "lab-results" rows holding a report object.
import { deleteData, getAllCategoryData, saveData } from "@/lib/daily-data";
import { Category, type DailyDataRecord } from "@/lib/store";
import { readRecords, type RowsRead } from "../recordRows";
import { LAB_PREFIX, LEGACY_LAB_SUBCATEGORY, labReportDateProblem, labReportSchema, type LabReport } from "./labReport";

export const isLabRow = (row: DailyDataRecord) => row.subcategory.startsWith(LAB_PREFIX) || row.subcategory === LEGACY_LAB_SUBCATEGORY;

export const newestReportFirst = <T extends { date: string }>(a: T, b: T) => b.date.localeCompare(a.date);

/** The reports of the rows, newest date first; softly deleted rows skipped, unreadable ones counted. */
export function labReportsOf(rows: readonly DailyDataRecord[]): RowsRead<LabReport> {
  const read = readRecords(rows, isLabRow, (value) => labReportSchema.parse(value), "Skipped unreadable lab report:");
  return { ...read, records: read.records.sort(newestReportFirst) };
}

export async function loadLabReports(): Promise<LabReport[]> {
  return labReportsOf(await getAllCategoryData(Category.USER)).records;
}

export const labSubcategory = (report: Pick<LabReport, "id">) => LAB_PREFIX + report.id;

/**
 * Saves the report under its date. A report moved to another date keeps one
 * row: the old one is removed only after the new one was written.
 */
export async function saveLabReport(report: LabReport): Promise<LabReport> {
  const dateProblem = labReportDateProblem(report);
  if (dateProblem) throw new Error(dateProblem);
  const checked = labReportSchema.parse(report);
  const subcategory = labSubcategory(checked);
  await saveData(checked.date, Category.USER, subcategory, JSON.stringify(checked));
  const rows = await getAllCategoryData(Category.USER);
  for (const row of rows) {
    if (row.subcategory === subcategory && row.date !== checked.date) await deleteData(row.date, Category.USER, subcategory);
  }
  return checked;
}

/** Removes every row of the report; the deletion reaches paired devices. */
export async function deleteLabReport(id: string): Promise<void> {
  const subcategory = LAB_PREFIX + id;
  for (const row of await getAllCategoryData(Category.USER)) {
    if (row.subcategory === subcategory) await deleteData(row.date, Category.USER, subcategory);
  }
}
