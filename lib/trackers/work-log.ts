// Work and disability records: their rows under "user" (one per record, JSON
// text), the readers that also take the older names, the save that writes
// before it removes, and the missed-work figures set against the symptoms.
import { format, subMonths } from "date-fns";
import { deleteData, getAllCategoryData, getDateRange, getSpecificData, saveDataFrom } from "@/lib/daily-data";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { dailyValue } from "./pattern-trends";
import { isPlainObject, parseMaybeJson } from "./values";
import { readRecords, type RowsRead } from "@/lib/records/recordRows";
import { todayDate } from "./when";

export type WorkKind = "missed" | "employment" | "application";

/** The subcategory prefix and id prefix of each kind; `legacy` is the older exact subcategory. */
export const WORK_KINDS: Record<WorkKind, { prefix: string; idPrefix: string; legacy: string }> = {
  missed: { prefix: "missed-work", idPrefix: "missed", legacy: "missed-work" },
  employment: { prefix: "employment-history", idPrefix: "emp", legacy: "employment-history" },
  application: { prefix: "disability-application", idPrefix: "app", legacy: "disability-applications" },
};

export type WorkRecord = Record<string, unknown> & { id: string };
/** A record with the row it was read from, which its edits and deletes address. */
export type StoredWork = { kind: WorkKind; record: WorkRecord; rowDate: string; subcategory: string };

export function kindOfSubcategory(subcategory: string): WorkKind | null {
  for (const kind of Object.keys(WORK_KINDS) as WorkKind[]) {
    const { prefix, legacy } = WORK_KINDS[kind];
    if (subcategory === legacy || subcategory.startsWith(`${prefix}-`)) return kind;
  }
  return null;
}

const randomPart = () => Array.from({ length: 9 }, () => "0123456789abcdefghijklmnopqrstuvwxyz"[Math.floor(Math.random() * 36)]).join("");
export const newWorkId = (kind: WorkKind, now = Date.now()) => `${WORK_KINDS[kind].idPrefix}-${now}-${randomPart()}`;

/** The date of the row a record lives in: its own date field, else the day of saving. */
export function rowDateOf(kind: WorkKind, record: WorkRecord, today = todayDate()): string {
  const own = kind === "missed" ? record.date : kind === "employment" ? record.dateStarted : record.dateSubmitted;
  return typeof own === "string" && own ? own : today;
}

/** Every work record with the row it came from, and the count of work rows that could not be read. */
export async function readWork(): Promise<RowsRead<StoredWork>> {
  return readRecords(
    await getAllCategoryData("user"),
    (row) => kindOfSubcategory(row.subcategory) !== null,
    (record, row) => {
      const kind = kindOfSubcategory(row.subcategory);
      if (!kind || !isPlainObject(record) || typeof record.id !== "string") throw new TypeError("The row holds no work record");
      return { kind, record: record as WorkRecord, rowDate: row.date, subcategory: row.subcategory };
    },
    "Skipped an unreadable work record:",
  );
}

const recordIn = (content: unknown): WorkRecord | undefined => {
  const value = parseMaybeJson(content);
  return isPlainObject(value) && typeof value.id === "string" ? (value as WorkRecord) : undefined;
};

/**
 * Writes the record, then, only once that write succeeded and only when the
 * row's date or subcategory changed, removes the row it came from. With the
 * same key the row is updated in place, so a failed save leaves all as it was.
 * Given `loaded` (the edited record as the form would have saved it
 * unchanged), it writes the person's change made on the record as stored at
 * the save, so that what a merge brought in meanwhile stays (changedRecord).
 */
export async function saveWork(
  kind: WorkKind,
  record: WorkRecord,
  previous: StoredWork | null,
  { today = todayDate(), loaded }: { today?: string; loaded?: WorkRecord } = {},
): Promise<StoredWork> {
  const rowDate = rowDateOf(kind, record, previous?.rowDate ?? today);
  const subcategory = `${WORK_KINDS[kind].prefix}-${record.id}`;
  const moved = previous !== null && (previous.rowDate !== rowDate || previous.subcategory !== subcategory);
  // A record moving to another row is changed from its old row as stored now.
  const before = moved ? recordIn((await getSpecificData(previous.rowDate, "user", previous.subcategory))?.content) : undefined;
  const content = await saveDataFrom(rowDate, "user", subcategory, (stored) => {
    const held = moved ? before : recordIn(stored);
    return JSON.stringify(loaded === undefined ? record : changedRecord(held, loaded, record));
  }, []);
  if (moved) await deleteData(previous.rowDate, "user", previous.subcategory);
  return { kind, record: recordIn(content) ?? record, rowDate, subcategory };
}

export const deleteWork = (stored: StoredWork) => deleteData(stored.rowDate, "user", stored.subcategory);

/** Each date's symptom value: the mean of its tracker rows' daily values (rows without one skipped). */
export async function symptomValuesByDate(today = todayDate()): Promise<Map<string, number>> {
  const rows = await getDateRange("2000-01-01", today, "tracker");
  const sums = new Map<string, { sum: number; n: number }>();
  for (const row of rows) {
    const value = dailyValue(row);
    if (value === null) continue;
    const at = sums.get(row.date) ?? { sum: 0, n: 0 };
    sums.set(row.date, { sum: at.sum + value, n: at.n + 1 });
  }
  return new Map([...sums].map(([date, { sum, n }]) => [date, sum / n]));
}

const text = (v: unknown) => (typeof v === "string" ? v : "");
const mean1 = (values: number[]) => (values.length ? Math.round((values.reduce((a, b) => a + b, 0) / values.length) * 10) / 10 : null);

function counts(values: string[]) {
  const m = new Map<string, number>();
  for (const v of values) m.set(v, (m.get(v) ?? 0) + 1);
  return [...m].map(([label, count]) => ({ label, count })).sort((a, b) => b.count - a.count);
}

/** The missed-work insights: counts, hours, the 12 months, the trend, and the symptom comparison. */
export function missedWorkFigures(missed: readonly WorkRecord[], symptoms: ReadonlyMap<string, number>, now = new Date()) {
  const full = missed.filter((d) => d.duration !== "partial").length;
  const partialHours = missed.filter((d) => d.duration === "partial").reduce((sum, d) => sum + (typeof d.hoursMissed === "number" ? d.hoursMissed : 0), 0);
  const months = Array.from({ length: 12 }, (_, i) => {
    const month = subMonths(new Date(now.getFullYear(), now.getMonth(), 1), 11 - i);
    const key = format(month, "yyyy-MM");
    return { key, label: format(month, "MMM"), count: missed.filter((d) => text(d.date).slice(0, 7) === key).length };
  });
  const sum = (list: typeof months) => list.reduce((a, m) => a + m.count, 0);
  const missedDates = new Set(missed.map((d) => text(d.date)));
  const onMissed = [...missedDates].filter((d) => symptoms.has(d)).map((d) => symptoms.get(d)!);
  const onOther = [...symptoms].filter(([d]) => !missedDates.has(d)).map(([, v]) => v);
  return {
    daysLogged: missed.length,
    fullDays: full,
    partialHours,
    hoursLost: Math.round(8 * full + partialHours),
    totalLimitation: missed.filter((d) => d.couldNotDoAnythingElse === true).length,
    byImpact: (["mild", "moderate", "severe"] as const).map((level) => ({ level, count: missed.filter((d) => d.impactLevel === level).length })),
    byType: counts(missed.map((d) => text(d.workType))),
    byTag: counts(missed.flatMap((d) => (Array.isArray(d.tags) ? d.tags.filter((t): t is string => typeof t === "string") : []))).slice(0, 10),
    months,
    last3: sum(months.slice(9)),
    prior3: sum(months.slice(6, 9)),
    missedMean: mean1(onMissed),
    otherMean: mean1(onOther),
    coverage: missed.length ? Math.round((onMissed.length / missed.length) * 100) : 0,
  };
}

/** Lists in their order: missed days by date, employment by start, applications by submission; empty dates last. */
export function sortWork(kind: WorkKind, list: readonly StoredWork[]): StoredWork[] {
  const field = kind === "missed" ? "date" : kind === "employment" ? "dateStarted" : "dateSubmitted";
  return [...list].sort((a, b) => {
    const x = text(a.record[field]);
    const y = text(b.record[field]);
    if (!x || !y) return x ? -1 : y ? 1 : 0;
    return y.localeCompare(x);
  });
}
