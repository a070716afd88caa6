// Reminder rows in the open profile's database (category "reminders").
import { db, DEFAULT_USER_ID } from "@/lib/store";
import type { ReminderRecord, ReminderRow, ReminderRowStore } from "./reminderRows";

const CATEGORY = "reminders";

export const profileReminderRows: ReminderRowStore = {
  async find(date, subcategory) {
    const row = await db.daily_data.where("[date+category+subcategory]").equals([date, CATEGORY, subcategory]).first();
    return row as ReminderRow | undefined;
  },
  async add(row, now) {
    await db.daily_data.add({
      date: row.date,
      category: CATEGORY,
      subcategory: row.subcategory,
      content: row.content,
      tags: [],
      metadata: { created_at: now, updated_at: now, user_id: DEFAULT_USER_ID, version: 1 },
    });
  },
  async replaceContent(rowId, content: ReminderRecord, now) {
    const row = await db.daily_data.get(rowId);
    if (!row) return;
    await db.daily_data.put({ ...row, content, metadata: { ...row.metadata, updated_at: now } });
  },
  async all() {
    return (await db.daily_data.where("category").equals(CATEGORY).toArray()) as ReminderRow[];
  },
  async remove(rowIds) {
    await db.daily_data.bulkDelete(rowIds);
  },
};
