// What a routine knows of its trackers' rows: whether each was logged today
// (since the run started), when each was last logged, and which ones have an
// entry that "Copy last" can clone.
import type { DailyDataRecord } from "@/lib/store";
import type { RegistryRow } from "./registry";

export const TIME_FIELDS = ["time", "timestamp", "datetime", "dateTime", "loggedAt", "entryTime", "createdAt"] as const;

type Content = Record<string, unknown>;
const isObject = (value: unknown): value is Content => typeof value === "object" && value !== null && !Array.isArray(value);

/** Content that says something: a non-empty list, non-blank text, or an object whose entries, activities, values or own keys are not empty. */
export function hasContent(content: unknown): boolean {
  if (content === undefined || content === null) return false;
  if (Array.isArray(content)) return content.length > 0;
  if (typeof content === "string") return content.trim() !== "";
  if (!isObject(content)) return true;
  if (Array.isArray(content.entries)) return content.entries.length > 0;
  if (Array.isArray(content.activities)) return content.activities.length > 0;
  if (isObject(content.values)) return Object.keys(content.values).length > 0;
  return Object.keys(content).length > 0;
}

export const ZERO_REPORT_CATEGORY = "zero-report";

/**
 * The tracker's rows that say something. Soft-deleted rows say nothing, and a
 * nothing-to-report row (its subcategory is the tracker id) is not an entry.
 */
export const rowsOf = (tracker: RegistryRow, rows: readonly DailyDataRecord[]) => rowsIn(tracker, indexRows(rows));

type RowIndex = Map<string, DailyDataRecord[]>;

/** The rows that can count, by subcategory: one pass, so many trackers can look theirs up. */
function indexRows(rows: readonly DailyDataRecord[]): RowIndex {
  const index: RowIndex = new Map();
  for (const row of rows) {
    if (row.metadata?.deleted_at || row.category === ZERO_REPORT_CATEGORY) continue;
    const list = index.get(row.subcategory);
    if (list) list.push(row);
    else index.set(row.subcategory, [row]);
  }
  return index;
}

function rowsIn(tracker: RegistryRow, index: RowIndex): DailyDataRecord[] {
  const prefix = tracker.subcategoryPrefix;
  const candidates = prefix ? [...index].flatMap(([key, list]) => (key.startsWith(prefix) ? list : [])) : (index.get(tracker.subcategory) ?? []);
  return candidates.filter((row) => hasContent(row.content));
}

function timeValue(value: unknown): number | undefined {
  if (typeof value === "number") return Number.isFinite(value) ? value : undefined;
  if (typeof value === "string") {
    const t = Date.parse(value);
    return Number.isNaN(t) ? undefined : t;
  }
  return undefined;
}

/** The latest time an entry of the row names; else its `savedAt`; else when the row was updated or created. */
export function rowTime(row: DailyDataRecord): number | undefined {
  const content = row.content;
  const entries = isObject(content) && Array.isArray(content.entries) ? content.entries : [];
  const times = entries.flatMap((entry) => (isObject(entry) ? TIME_FIELDS.map((f) => timeValue(entry[f])) : [])).filter((t): t is number => t !== undefined);
  if (times.length > 0) return Math.max(...times);
  const saved = isObject(content) ? timeValue(content.savedAt) : undefined;
  return saved ?? timeValue(row.metadata?.updated_at) ?? timeValue(row.metadata?.created_at);
}

const latest = (rows: readonly DailyDataRecord[]) =>
  rows.reduce<number | undefined>((best, row) => {
    const t = rowTime(row);
    return t !== undefined && (best === undefined || t > best) ? t : best;
  }, undefined);

export const clockLabel = (time: number) => {
  const d = new Date(time);
  return `${d.getHours()}:${String(d.getMinutes()).padStart(2, "0")}`;
};

export type LogStatus = { logged: boolean; label?: string };

/** Over today's rows: logged when a row says something, and (during a run) is not older than the run start. */
export function trackerLogStatus(rowsToday: readonly DailyDataRecord[], trackers: readonly RegistryRow[], runStart?: number): Map<string, LogStatus> {
  const index = indexRows(rowsToday);
  return new Map(
    trackers.map((tracker): [string, LogStatus] => {
      const own = rowsIn(tracker, index);
      if (own.length === 0) return [tracker.id, { logged: false }];
      const time = latest(own);
      if (runStart !== undefined && (time === undefined || time < runStart)) return [tracker.id, { logged: false }];
      return [tracker.id, time === undefined ? { logged: true } : { logged: true, label: clockLabel(time) }];
    }),
  );
}

export function lastLoggedTimes(rows: readonly DailyDataRecord[], trackers: readonly RegistryRow[]): Map<string, number | undefined> {
  const index = indexRows(rows);
  return new Map(trackers.map((tracker) => [tracker.id, latest(rowsIn(tracker, index))]));
}

/** A row "Copy last" can clone: a non-empty `entries` list or a `values` object. */
export const isCopySource = (row: DailyDataRecord) =>
  !row.metadata?.deleted_at && isObject(row.content) && ((Array.isArray(row.content.entries) && row.content.entries.length > 0) || isObject(row.content.values));

export function copyableTrackers(rows: readonly DailyDataRecord[], trackers: readonly RegistryRow[]): Set<string> {
  const wanted = new Set(trackers.map((t) => t.subcategory));
  const copyable = new Set<string>();
  for (const row of rows) if (wanted.has(row.subcategory) && !copyable.has(row.subcategory) && isCopySource(row)) copyable.add(row.subcategory);
  return new Set(trackers.filter((t) => copyable.has(t.subcategory)).map((t) => t.id));
}
