// Reminder rows in the open profile's database (category "reminders"),
// written through the row writer: a reminder row keeps its version when its
// content changes.
import { db } from "@/lib/store";
import { deleteRowsById, findRow, replaceRowById, saveRow } from "@/lib/store/rows";
import type { ReminderRow, ReminderRowStore } from "./reminderRows";

const CATEGORY = "reminders";

export const profileReminderRows: ReminderRowStore = {
  async find(date, subcategory) {
    return (await findRow({ date, category: CATEGORY, subcategory })) as ReminderRow | undefined;
  },
  async add(row) {
    await saveRow({ date: row.date, category: CATEGORY, subcategory: row.subcategory }, row.content, { keepVersion: true });
  },
  async replaceContent(rowId, content) {
    await replaceRowById(rowId, content, { keepVersion: true });
  },
  async all() {
    return (await db.daily_data.where("category").equals(CATEGORY).toArray()) as ReminderRow[];
  },
  async remove(rowIds) {
    await deleteRowsById(rowIds);
  },
};
