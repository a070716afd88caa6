// Where adherence lives: each day's record, a "tracker" row written through
// the row writer, whose entries are the doses ticked that day. The row travels
// with sync and backups, and a merge of two devices' copies keeps the ticks of
// both. Ticks that older versions kept only in this device's preferences
// ("med-taken-" + date) are carried into the rows once.
import { getDateRange, getSpecificData, saveData } from "@/lib/daily-data";
import { currentNamespace } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import type { ChangedRow } from "@/lib/store/changes";
import type { Medication } from "@/lib/records/medications";
import { adherenceDayOf, parseAdherenceDay, takenMapOf, type AdherenceDay, type DoseTick, type TakenMap } from "./adherence";
import { slotsOfDay, type DoseSlot } from "./slots";

const CATEGORY = "tracker";
const SUBCATEGORY = "medication-adherence";
const TAKEN_PREF = "med-taken-";
const DATE = /^\d{4}-\d{2}-\d{2}$/;

export function saveAdherenceDay(day: AdherenceDay): Promise<void> {
  return saveData(day.date, CATEGORY, SUBCATEGORY, day);
}

/** Whether a change announced by the store may touch the adherence records (one naming no row may touch any). */
export const isAdherenceChange = (row: Partial<ChangedRow> | null) => row === null || (row.category === CATEGORY && row.subcategory === SUBCATEGORY);

/** The day's record; undefined when none was written or it does not parse. */
export async function loadAdherenceDay(date: string): Promise<AdherenceDay | undefined> {
  const row = await getSpecificData(date, CATEGORY, SUBCATEGORY);
  return row && !row.metadata?.deleted_at ? parseAdherenceDay(row.content) : undefined;
}

/** The doses ticked on a day. */
export async function loadDoseTicks(date: string): Promise<DoseTick[]> {
  return (await loadAdherenceDay(date))?.entries ?? [];
}

/**
 * Applies `change` to the day's ticks as stored now, not as a page read them
 * earlier: a merge may have brought the other device's ticks since, and the
 * day's record is written whole. Answers the ticks saved.
 */
export function changeDoseTicks(date: string, slots: readonly DoseSlot[], change: (ticks: DoseTick[]) => DoseTick[]): Promise<DoseTick[]> {
  return db.transaction("rw", db.daily_data, async () => {
    const next = change(await loadDoseTicks(date));
    await saveAdherenceDay(adherenceDayOf(date, slots, next));
    return next;
  });
}

export async function loadAdherenceDays(start: string, end: string): Promise<AdherenceDay[]> {
  const rows = await getDateRange(start, end, CATEGORY);
  return rows
    .filter((row) => row.subcategory === SUBCATEGORY && !row.metadata?.deleted_at)
    .map((row) => parseAdherenceDay(row.content))
    .filter((day): day is AdherenceDay => !!day);
}

// A taken map as older versions stored it; a list of keys reads as keys with no time.
function readTakenMap(text: string): TakenMap {
  try {
    const value: unknown = JSON.parse(text);
    if (Array.isArray(value)) return Object.fromEntries(value.filter((k) => typeof k === "string").map((k) => [k, ""]));
    if (value && typeof value === "object")
      return Object.fromEntries(Object.entries(value).map(([key, at]) => [key, typeof at === "string" ? at : ""]));
  } catch {
    // An unreadable map holds no ticks.
  }
  return {};
}

/** This device's stored taken maps of the open profile: its own keys, and older unscoped ones. */
function deviceTakenKeys(): { key: string; date: string }[] {
  const namespace = currentNamespace();
  const prefixes = [TAKEN_PREF, ...(namespace ? [`quorv-pref:${namespace}:${TAKEN_PREF}`] : [])];
  const found: { key: string; date: string }[] = [];
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    const prefix = key ? prefixes.find((p) => key.startsWith(p)) : undefined;
    const date = key && prefix ? key.slice(prefix.length) : "";
    if (key && DATE.test(date)) found.push({ key, date });
  }
  return found;
}

/**
 * Carries the ticks this device kept in its preferences into the days'
 * records, then removes them. A day that has a record keeps its list and
 * ticks; one without gets the list `meds` give that day. A tick already in
 * the record stays as it is.
 */
export async function carryOverDeviceTicks(meds: readonly Medication[]): Promise<void> {
  for (const { key, date } of deviceTakenKeys()) {
    const kept = readTakenMap(localStorage.getItem(key) ?? "");
    const day = (await loadAdherenceDay(date)) ?? adherenceDayOf(date, slotsOfDay(meds, date), []);
    const ticked = new Set(day.entries.map((tick) => tick.id));
    const carried = Object.entries(kept)
      .filter(([id]) => !ticked.has(id))
      .map(([id, takenAt]): DoseTick => ({ id, takenAt, updatedAt: takenAt }));
    if (carried.length > 0) {
      const entries = [...day.entries, ...carried];
      await saveAdherenceDay({ ...day, entries, taken: takenMapOf(entries) });
    }
    localStorage.removeItem(key);
  }
}
