// The lab results page's rules: reading reports with the row each came
// from, trends of a test across reports, filtering, editing or removing one
// value, and a report promoted to the timeline as one event.
import { deleteData, getAllCategoryData } from "@/lib/daily-data";
import { hasValue, LAB_EVENT_TAG, LAB_PREFIX, labReportSchema, typedResultNumber, typedResultProblem, withAutoFlag, type LabReport, type LabResult } from "@/lib/records/labs/labReport";
import { numberBoxText } from "@/lib/quantities/locale";
import { isLabRow, labSubcategory, newestReportFirst, saveLabReport } from "@/lib/records/labs/storage";
import { holdsContent, readRecords, type RowsRead } from "@/lib/records/recordRows";
import { EVENT_PREFIX, type MedicalEvent } from "@/lib/records/timeline/medicalEvent";
import { saveMedicalEvent } from "@/lib/records/timeline/storage";
import { Category } from "@/lib/store";

export type ShownReport = { report: LabReport; subcategory: string };

/**
 * Every report with its row's subcategory, newest first, and the count of
 * report rows that could not be read; promotions whose event is gone are not
 * shown (an event row that is there but unreadable still counts as there).
 */
export async function loadShownReports(): Promise<RowsRead<ShownReport>> {
  const rows = await getAllCategoryData(Category.USER);
  const events = new Set(rows.filter((row) => row.subcategory.startsWith(EVENT_PREFIX) && holdsContent(row)).map((row) => row.subcategory));
  const read = readRecords(
    rows,
    isLabRow,
    (value, row) => {
      const report = labReportSchema.parse(value);
      const entries = report.addedToTimelineEntries?.filter((entry) => events.has(EVENT_PREFIX + entry.eventId));
      return { report: { ...report, addedToTimelineEntries: entries }, subcategory: row.subcategory };
    },
    "Skipped unreadable lab report:",
  );
  return { ...read, records: read.records.sort((a, b) => newestReportFirst(a.report, b.report)) };
}

/**
 * Writes the report back under its date (a new date first, then the old row
 * goes); a report read from the older shared row moves to its own row.
 */
export async function writeShownReport(shown: ShownReport, report: LabReport): Promise<void> {
  await saveLabReport(report);
  if (shown.subcategory !== labSubcategory(report)) await deleteData(shown.report.date, Category.USER, shown.subcategory);
}

export async function deleteShownReport(shown: ShownReport): Promise<void> {
  await deleteData(shown.report.date, Category.USER, shown.subcategory || LAB_PREFIX + shown.report.id);
}

/** The report's rows that were not read: printed without a value, or held back from its results. */
export const notReadCount = (report: LabReport): number =>
  report.results.filter((result) => !hasValue(result)).length + (report.notReadCount ?? 0);

export type Trend = { direction: "up" | "down" | "stable"; values: number[] };

/** The test's values across reports, oldest first; a direction from the last two. */
export function trendOf(reports: readonly LabReport[], testName: string): Trend | null {
  const name = testName.toLowerCase();
  const points = reports.flatMap((report) => {
    const result = report.results.find((r) => r.test_name.toLowerCase() === name && r.value !== null);
    return result ? [{ date: report.date, value: result.value as number }] : [];
  });
  if (points.length < 2) return null;
  points.sort((a, b) => a.date.localeCompare(b.date));
  const values = points.map((point) => point.value);
  const [before, last] = values.slice(-2);
  const direction = last > before * 1.05 ? "up" : last < before * 0.95 ? "down" : "stable";
  return { direction, values: values.slice(-5) };
}

export function filterReports(reports: readonly ShownReport[], search: string, abnormalOnly: boolean): ShownReport[] {
  const text = search.trim().toLowerCase();
  return reports.filter(({ report }) => {
    const matches = !text || report.results.some((r) => r.test_name.toLowerCase().includes(text));
    return matches && (!abnormalOnly || report.results.some((r) => r.is_abnormal));
  });
}

/** The rows a table shows, each with its position in the report's full list. */
export function shownRows(report: LabReport, abnormalOnly: boolean): Array<{ result: LabResult; index: number }> {
  return report.results.map((result, index) => ({ result, index })).filter(({ result }) => !abnormalOnly || result.is_abnormal);
}

export type ValueEdit = {
  testName: string;
  value: string;
  unit: string;
  low: string;
  high: string;
  date: string;
  flag: string;
};

const boxText = (value: number | null) => (value === null ? "" : numberBoxText(value));

/** The edit form's boxes as it opens on a stored result: its numbers as the locale writes them, its stored flag. */
export const startingEdit = (result: LabResult, reportDate: string): ValueEdit => ({
  testName: result.test_name,
  value: boxText(result.value),
  unit: result.unit,
  low: boxText(result.reference_low),
  high: boxText(result.reference_high),
  date: result.date ?? reportDate,
  flag: result.flag,
});

const BOX_NAMES = { value: "Value", low: "Reference low", high: "Reference high" };

/** Why an edited row cannot be saved, as a sentence: a box that holds no number, or a reference range typed high to low, which would flag every value wrongly. */
export const valueEditProblem = (edit: ValueEdit): string | undefined => typedResultProblem(edit, BOX_NAMES);

/**
 * The edited result's flag: one picked by hand in this edit holds; a changed
 * value or range is judged again by the range (a stored bound such as "<0.5"
 * by its side); otherwise, as for a result with no number to judge, the
 * stored flag stays.
 */
function withEditedFlag(old: LabResult, edited: LabResult, typedFlag: string): LabResult {
  if (typedFlag !== old.flag.trim()) return withAutoFlag(edited, typedFlag);
  const rangeSeesNew = edited.value !== old.value || edited.reference_low !== old.reference_low || edited.reference_high !== old.reference_high;
  return rangeSeesNew && edited.value !== null ? withAutoFlag(edited) : edited;
}

export function applyEdit(old: LabResult, edit: ValueEdit): LabResult {
  const value = typedResultNumber(edit.value);
  const low = typedResultNumber(edit.low);
  const high = typedResultNumber(edit.high);
  const unit = edit.unit.trim() || old.unit;
  // The value as stored while neither it nor its unit changed, so a bound ("<0.5") stays one.
  const readAsStored = value === old.value && unit === old.unit;
  const edited = {
    ...old,
    test_name: edit.testName.trim() || old.test_name,
    value,
    value_text: readAsStored || value === null ? old.value_text || "" : `${value} ${unit}`.trim(),
    unit,
    reference_low: low,
    reference_high: high,
    reference_text: low !== null && high !== null ? `${low} ${unit}-${high} ${unit}` : old.reference_text,
    date: edit.date || undefined,
  };
  return withEditedFlag(old, edited, edit.flag.trim());
}

const random36 = (length: number) =>
  Array.from(crypto.getRandomValues(new Uint8Array(length)), (byte) => (byte % 36).toString(36)).join("");

/** The timeline event of a report's results (all, or only the abnormal ones); null when there are none. */
export function promotionEvent(report: LabReport, abnormalOnly: boolean, now = new Date()): MedicalEvent | null {
  const results = abnormalOnly ? report.results.filter((r) => r.is_abnormal) : report.results;
  if (results.length === 0) return null;
  const anyAbnormal = results.some((r) => r.is_abnormal);
  const severe = results.some((r) => r.flag === "LL" || r.flag === "CRITICAL");
  const at = now.toISOString();
  const list = results.map((r) => `${r.test_name}: ${r.value_text} ${r.unit}${r.flag ? ` (${r.flag})` : ""}`).join(", ");
  return {
    id: `lab-timeline-${now.getTime()}-${random36(9)}`,
    type: "test",
    title: `Lab Results${abnormalOnly ? " (Abnormal)" : ""}: ${report.filename}`,
    date: report.date,
    description: `${results.length} tests. ${list}`,
    status: anyAbnormal ? "needs_review" : "resolved",
    severity: severe ? "severe" : anyAbnormal ? "moderate" : "mild",
    tags: [LAB_EVENT_TAG, "auto-added", ...(abnormalOnly ? ["abnormal-only"] : [])],
    createdAt: at,
    updatedAt: at,
  };
}

export type PromotionOutcome = { ok: true; count: number } | { ok: false; reason: "none" | "failed" };

/** What the user is told after a promotion. */
export function promotionMessage(outcome: PromotionOutcome): string {
  if (outcome.ok) return `Added ${outcome.count} result${outcome.count === 1 ? "" : "s"} to timeline!`;
  return outcome.reason === "none" ? "No abnormal results to add!" : "Failed to add to timeline";
}

export async function promoteReport(shown: ShownReport, abnormalOnly: boolean): Promise<PromotionOutcome> {
  const event = promotionEvent(shown.report, abnormalOnly);
  if (!event) return { ok: false, reason: "none" };
  try {
    await saveMedicalEvent(event);
  } catch (error) {
    console.error("Failed to add to timeline:", error);
    return { ok: false, reason: "failed" };
  }
  const entry = { eventId: event.id, date: shown.report.date, abnormalOnly, addedAt: event.createdAt };
  try {
    const entries = [...(shown.report.addedToTimelineEntries ?? []), entry];
    await writeShownReport(shown, { ...shown.report, addedToTimelineEntries: entries });
  } catch (error) {
    console.error("Failed to record timeline-promotion on report:", error);
  }
  const count = abnormalOnly ? shown.report.results.filter((r) => r.is_abnormal).length : shown.report.results.length;
  return { ok: true, count };
}
