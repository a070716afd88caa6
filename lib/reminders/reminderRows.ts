// Reminder rows: one row of the open profile's store per reminder, swept by a
// ticker that fires the ones that fall due.
import { actionOfSource } from "./actions";
import { claimFiring } from "./firedMarks";
import { fireNotification } from "./notify";

export type ReminderStatus = "pending" | "fired" | "missed";

export type ReminderRecord = {
  id: string;
  title: string;
  body: string;
  fireAt: string;
  source: string;
  status: ReminderStatus;
  createdAt: string;
};

export type ReminderRow = { id?: number; date: string; subcategory: string; content: ReminderRecord };

// How reminder rows reach the store; the app plugs in the profile database,
// tests an in-memory table.
export type ReminderRowStore = {
  find(date: string, subcategory: string): Promise<ReminderRow | undefined>;
  add(row: ReminderRow, now: string): Promise<void>;
  replaceContent(rowId: number, content: ReminderRecord, now: string): Promise<void>;
  all(): Promise<ReminderRow[]>;
  remove(rowIds: number[]): Promise<void>;
};

let rowStore: ReminderRowStore | undefined;

export function setReminderRowStore(store: ReminderRowStore): void {
  rowStore = store;
}

function store(): ReminderRowStore {
  if (!rowStore) throw new Error("reminders: no row store is connected");
  return rowStore;
}

export const MISSED_AFTER_MS = 3_600_000;
const subcategoryOf = (id: string) => `reminder-${id}`;

export async function scheduleReminder(request: Omit<ReminderRecord, "status" | "createdAt">): Promise<void> {
  const now = new Date().toISOString();
  const content: ReminderRecord = { ...request, status: "pending", createdAt: now };
  const date = request.fireAt.split("T")[0];
  const existing = await store().find(date, subcategoryOf(request.id));
  if (existing?.id !== undefined) await store().replaceContent(existing.id, content, now);
  else await store().add({ date, subcategory: subcategoryOf(request.id), content }, now);
}

async function removeWhere(test: (id: string) => boolean): Promise<void> {
  const rows = await store().all();
  const ids = rows.filter((row) => test(row.subcategory.slice("reminder-".length))).map((row) => row.id!);
  if (ids.length) await store().remove(ids);
}

export function deleteReminder(id: string): Promise<void> {
  return removeWhere((rowId) => rowId === id);
}

export function deleteRemindersWithPrefix(prefix: string): Promise<void> {
  return removeWhere((rowId) => rowId.startsWith(prefix));
}

export type SweepResult = { fired: number; missed: number };

// The key under which a row's notification is fired once a day: a dose group's
// or the check-in's is the one the desktop loop fires under too.
function firingKeyOf(record: ReminderRecord): string {
  if (record.source === "med-reminder" || record.source === "daily-checkin") return record.id.replace(/-\d{4}-\d{2}-\d{2}$/, "");
  return record.id;
}

export async function sweepDueReminders(): Promise<SweepResult> {
  const result: SweepResult = { fired: 0, missed: 0 };
  const pending = (await store().all()).filter((row) => row.content?.status === "pending");
  for (const row of pending) {
    const now = Date.now();
    const due = Date.parse(row.content.fireAt);
    if (!(due <= now)) continue;
    const status: ReminderStatus = now - due > MISSED_AFTER_MS ? "missed" : "fired";
    // Claimed before the await, so an overlapping sweep or the desktop loop does not fire it again.
    if (status === "fired" && claimFiring(firingKeyOf(row.content), new Date(due)))
      await fireNotification(row.content.title, row.content.body, actionOfSource(row.content.source));
    await store().replaceContent(row.id!, { ...row.content, status }, new Date(now).toISOString());
    result[status]++;
  }
  if (result.missed) console.log(`[reminders] retired ${result.missed} missed reminder(s)`);
  return result;
}

let running: (() => void) | undefined;

async function sweepQuietly(atStart: boolean): Promise<void> {
  try {
    const { fired } = await sweepDueReminders();
    if (atStart) console.log(`[reminders] ticker started, fired ${fired} due reminder(s)`);
  } catch (error) {
    console.error("[reminders] sweep failed:", error);
  }
}

export function startReminderTicker(intervalMs = 60_000): () => void {
  if (running) return running;
  void sweepQuietly(true);
  const timer = setInterval(() => void sweepQuietly(false), intervalMs);
  running = () => {
    clearInterval(timer);
    running = undefined;
  };
  return running;
}

export function stopReminderTicker(): void {
  running?.();
}
