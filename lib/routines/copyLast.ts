// "Copy last": clone a tracker's newest entry into today, stamped now, and the
// "didn't bother me" rows a routine run records.
import { deleteData, getDateRange, saveData } from "@/lib/daily-data";
import type { DailyDataRecord } from "@/lib/store";
import type { RegistryRow } from "./registry";
import { ZERO_REPORT_CATEGORY, isCopySource } from "./status";
import { withLivedOffset } from "@/lib/trackers/when";

export type CopyResult = { result: "copied"; sourceDate: string } | { result: "no-prior" } | { result: "unknown-shape" };
type GetDateRange = (start: string, end: string) => Promise<DailyDataRecord[]>;
type SaveData = (date: string, category: string, subcategory: string, content: unknown, tags?: string[]) => Promise<void>;

const STAMPED_FIELDS = ["time", "timestamp", "datetime", "dateTime", "loggedAt", "entryTime", "createdAt", "updatedAt"];
const CLOCK = /^\d{1,2}:\d{2}(:\d{2})?$/;
const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

/** A deep copy of an entry, moved to `today` and stamped `now`: a clock text becomes "HH:mm", any other time the ISO text. */
export function restamped(entry: Record<string, unknown>, today: string, now: Date): Record<string, unknown> {
  const copy = structuredClone(entry);
  copy.date = today;
  if ("id" in copy) copy.id = typeof copy.id === "number" ? now.getTime() : String(now.getTime());
  const clock = `${String(now.getHours()).padStart(2, "0")}:${String(now.getMinutes()).padStart(2, "0")}`;
  for (const field of STAMPED_FIELDS) {
    if (field in copy) copy[field] = typeof copy[field] === "string" && CLOCK.test(copy[field]) ? clock : now.toISOString();
  }
  // The copy is lived now, on this computer's clock, not on the one the original was lived on.
  delete copy.utcOffset;
  return withLivedOffset(copy);
}

export async function copyLastEntryToToday(
  tracker: Pick<RegistryRow, "subcategory">,
  today: string,
  read: GetDateRange = getDateRange,
  save: SaveData = saveData,
  now = new Date(),
): Promise<CopyResult> {
  const rows = await read("2000-01-01", today);
  const own = rows.filter((row) => row.subcategory === tracker.subcategory);
  const source = own.filter(isCopySource).reduce<DailyDataRecord | undefined>((best, row) => (!best || row.date >= best.date ? row : best), undefined);
  if (!source || !isObject(source.content)) return { result: "no-prior" };
  const content = source.content;
  if (Array.isArray(content.entries) && content.entries.length > 0) {
    const last = content.entries[content.entries.length - 1];
    if (!isObject(last)) return { result: "unknown-shape" };
    const todayRow = own.find((row) => row.date === today && row.category === source.category && !row.metadata?.deleted_at);
    const todayContent = todayRow && isObject(todayRow.content) ? todayRow.content : {};
    const entries = Array.isArray(todayContent.entries) ? todayContent.entries : [];
    const tags = todayRow?.tags ?? source.tags;
    await save(today, source.category, tracker.subcategory, { ...todayContent, entries: [...entries, restamped(last, today, now)] }, tags);
    return { result: "copied", sourceDate: source.date };
  }
  if (isObject(content.values)) {
    const copy = { trackerId: content.trackerId, trackerName: content.trackerName, values: structuredClone(content.values), savedAt: now.toISOString() };
    await save(today, source.category, tracker.subcategory, copy, source.tags);
    return { result: "copied", sourceDate: source.date };
  }
  return { result: "unknown-shape" };
}

// --- nothing-to-report rows ---

export async function recordZeroReport(day: string, trackerId: string, routineId: string): Promise<boolean> {
  try {
    await saveData(day, ZERO_REPORT_CATEGORY, trackerId, { trackerId, routineId, reportedAt: new Date().toISOString(), source: "routine-run" }, []);
    return true;
  } catch (error) {
    console.error("[zero-report] failed to record:", error);
    return false;
  }
}

export async function removeZeroReport(day: string, trackerId: string): Promise<boolean> {
  try {
    await deleteData(day, ZERO_REPORT_CATEGORY, trackerId);
    return true;
  } catch (error) {
    console.error("[zero-report] failed to remove:", error);
    return false;
  }
}
