// Device timers, their history and their calendar entries in the open
// profile's store.
import { getDateRange, getSpecificData, saveData, deleteData } from "@/lib/daily-data";
import { formatLocalDate } from "@/lib/store";
import { deviceTypeInfo } from "./catalogue";
import { listIn, listOf, readDayList, rowsOf, writeDayList } from "./dayLists";
import { readRecords, type RowsRead } from "../recordRows";
import { deviceTimerSchema, type DeviceTimer, type DeviceTimerEvent } from "./timer";

const TIMERS = { category: "health", subcategory: "diabetes_timers" };
const LOG = { category: "health", subcategory: "device-timer-log" };

const dayOf = (iso: string) => formatLocalDate(new Date(iso));

function parseTimers(content: unknown): DeviceTimer[] {
  return listOf(content).flatMap((item) => {
    const parsed = deviceTimerSchema.safeParse(item);
    return parsed.success ? [parsed.data] : [];
  });
}

// Every timer, in row order; an id seen before is skipped. A row that holds
// no list and a listed timer that does not parse are counted as unreadable.
export async function readTimers(): Promise<RowsRead<DeviceTimer>> {
  const read = readRecords(await rowsOf(TIMERS), () => true, (value) => listIn(value), "Skipped unreadable device timers:");
  const seen = new Set<string>();
  const timers: DeviceTimer[] = [];
  let unreadable = read.unreadable;
  for (const item of read.records.flat()) {
    const parsed = deviceTimerSchema.safeParse(item);
    if (!parsed.success) unreadable++;
    else if (!seen.has(parsed.data.id)) {
      seen.add(parsed.data.id);
      timers.push(parsed.data);
    }
  }
  return { records: timers, unreadable };
}

export const loadTimers = async () => (await readTimers()).records;

// Puts the timer in the list of its start day; a restart that moved it to
// another day takes it out of the old day's list.
export async function putTimer(timer: DeviceTimer, previous?: DeviceTimer): Promise<void> {
  const date = dayOf(timer.inserted_at);
  const list = parseTimers(await readDayList(TIMERS, date));
  const at = list.findIndex((t) => t.id === timer.id);
  if (at >= 0) list[at] = timer;
  else list.push(timer);
  await writeDayList(TIMERS, date, list);
  if (previous && dayOf(previous.inserted_at) !== date) await dropFromDay(dayOf(previous.inserted_at), timer.id);
}

async function dropFromDay(date: string, id: string): Promise<void> {
  const list = parseTimers(await readDayList(TIMERS, date));
  if (list.some((t) => t.id === id)) await writeDayList(TIMERS, date, list.filter((t) => t.id !== id));
}

export async function removeTimer(id: string): Promise<void> {
  for (const row of await rowsOf(TIMERS)) {
    if (parseTimers(row.content).some((t) => t.id === id)) await dropFromDay(row.date, id);
  }
}

export async function logDeviceEvent(event: DeviceTimerEvent): Promise<void> {
  try {
    const date = dayOf(event.at);
    await writeDayList(LOG, date, [...(await readDayList(LOG, date)), event]);
  } catch (error) {
    console.error("Failed to log device event:", error);
  }
}

// The logged events of the days, newest first; a row that holds no list, and a
// listed event without its time, are counted as unreadable.
export async function readDeviceEvents(start: string, end: string): Promise<RowsRead<DeviceTimerEvent>> {
  const rows = (await getDateRange(start, end, LOG.category)).filter((row) => row.subcategory === LOG.subcategory);
  const read = readRecords(rows, () => true, (value) => listIn<DeviceTimerEvent>(value), "Skipped unreadable device log:");
  const all = read.records.flat();
  const events = all.filter((event) => typeof event?.at === "string").sort((a, b) => b.at.localeCompare(a.at));
  return { records: events, unreadable: read.unreadable + all.length - events.length };
}

export const loadDeviceEvents = async (start: string, end: string) => (await readDeviceEvents(start, end)).records;

type MonthlyEvent = { id: string; title: string; date: string; color: string };

async function monthlyEvents(date: string): Promise<MonthlyEvent[]> {
  const row = await getSpecificData(date, "calendar", "monthly");
  if (!row) return [];
  try {
    const value = typeof row.content === "string" ? JSON.parse(row.content) : row.content;
    return Array.isArray(value?.events) ? value.events : [];
  } catch {
    return [];
  }
}

// The change day in the app's own calendar.
export async function putCalendarEntry(timer: DeviceTimer): Promise<void> {
  try {
    const date = dayOf(timer.expires_at);
    const info = deviceTypeInfo(timer.type, timer.customName);
    const id = `timer-${timer.id}`;
    const events = (await monthlyEvents(date)).filter((e) => e.id !== id);
    events.push({ id, title: `${info.icon} Change ${timer.name}`, date, color: info.color });
    await saveData(date, "calendar", "monthly", JSON.stringify({ events }));
  } catch (error) {
    console.error("❌ Failed to add calendar event:", error);
  }
}

export async function removeCalendarEntry(timer: DeviceTimer): Promise<void> {
  try {
    const date = dayOf(timer.expires_at);
    const id = `timer-${timer.id}`;
    const all = await monthlyEvents(date);
    const events = all.filter((e) => e.id !== id);
    if (events.length === all.length) return;
    if (events.length) await saveData(date, "calendar", "monthly", JSON.stringify({ events }));
    else await deleteData(date, "calendar", "monthly");
  } catch (error) {
    console.error("❌ Failed to remove calendar event:", error);
  }
}
