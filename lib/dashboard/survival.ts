// The survival count: one "survival"/"check" row per ticked day, plus at most
// one "legacy-count" row carrying the count of older versions. The count is
// every day ever ticked; a missed day does not reset it.
import { db, formatLocalDate, nowIso, type DailyDataRecord } from "@/lib/store";
import { deleteRows, findRow, saveRow } from "@/lib/store/rows";

export type SurvivalState = { count: number; checkedToday: boolean; lastCheckedDate: string | null };

type LegacyCount = { count: number; throughDate: string; migratedAt: string };

const CATEGORY = "survival";

const keyOf = (prefix: string, namespace: string | undefined) => (namespace ? `${prefix}_${namespace}` : prefix);

function readKey(prefix: string, namespace: string | undefined): string | null {
  try {
    return localStorage.getItem(keyOf(prefix, namespace));
  } catch {
    return null;
  }
}

function writeKey(prefix: string, namespace: string | undefined, value: string): void {
  try {
    localStorage.setItem(keyOf(prefix, namespace), value);
  } catch {
    // The rows are what count; the keys are only a fallback.
  }
}

async function survivalRows(): Promise<DailyDataRecord[]> {
  return db.daily_data.where("category").equals(CATEGORY).toArray();
}

export async function migrateLegacySurvival(namespace: string | undefined): Promise<void> {
  if (readKey("quorv-survival-migrated", namespace) === "1") return;
  try {
    const rows = await survivalRows();
    const markDone = () => writeKey("quorv-survival-migrated", namespace, "1");
    if (rows.some((row) => row.subcategory === "legacy-count")) return markDone();
    const count = parseInt(readKey("survivalCount", namespace) ?? "", 10);
    if (!(count > 0)) return markDone();
    const throughDate = readKey("lastCheckedDate", namespace) ?? formatLocalDate();
    const content: LegacyCount = { count, throughDate, migratedAt: nowIso() };
    await saveRow({ date: throughDate, category: CATEGORY, subcategory: "legacy-count" }, content);
    markDone();
    console.log(`[survival] migrated legacy streak: ${count} days through ${throughDate}`);
  } catch (error) {
    console.error("[survival] migration failed (will retry):", error);
  }
}

function fromLocalStorage(namespace: string | undefined, today: string): SurvivalState {
  const count = parseInt(readKey("survivalCount", namespace) ?? "", 10);
  const lastCheckedDate = readKey("lastCheckedDate", namespace);
  return {
    count: Number.isFinite(count) ? count : 0,
    lastCheckedDate,
    checkedToday: readKey("survivalChecked", namespace) === "true" && lastCheckedDate === today,
  };
}

export async function readSurvivalState(namespace: string | undefined): Promise<SurvivalState> {
  const today = formatLocalDate();
  let rows: DailyDataRecord[];
  try {
    rows = await survivalRows();
  } catch (error) {
    console.error("[survival] DB read failed, falling back to localStorage:", error);
    return fromLocalStorage(namespace, today);
  }
  const legacy = rows.find((row) => row.subcategory === "legacy-count")?.content as LegacyCount | undefined;
  const checkDates = [...new Set(rows.filter((row) => row.subcategory === "check").map((row) => row.date))].sort();
  if (!legacy && checkDates.length === 0) return fromLocalStorage(namespace, today);
  const through = legacy?.throughDate;
  const counted = checkDates.filter((date) => !through || date > through).length;
  const newest = checkDates.at(-1);
  const lastCheckedDate = [newest, through].filter((d): d is string => !!d).sort().at(-1) ?? null;
  return { count: (legacy?.count ?? 0) + counted, checkedToday: checkDates.includes(today), lastCheckedDate };
}

async function recompute(namespace: string | undefined): Promise<SurvivalState> {
  const state = await readSurvivalState(namespace);
  writeKey("survivalCount", namespace, String(state.count));
  return state;
}

export async function recordSurvival(namespace: string | undefined): Promise<SurvivalState> {
  const today = formatLocalDate();
  writeKey("survivalChecked", namespace, "true");
  writeKey("lastCheckedDate", namespace, today);
  try {
    const key = { date: today, category: CATEGORY, subcategory: "check" };
    if (!(await findRow(key))) await saveRow(key, { checked: true, checkedAt: nowIso() });
  } catch (error) {
    console.error("[survival] failed to record survival:", error);
  }
  return recompute(namespace);
}

export async function undoSurvival(namespace: string | undefined): Promise<SurvivalState> {
  const today = formatLocalDate();
  writeKey("survivalChecked", namespace, "false");
  try {
    await deleteRows({ date: today, category: CATEGORY, subcategory: "check" });
  } catch (error) {
    console.error("[survival] failed to undo survival:", error);
  }
  return recompute(namespace);
}
