// Writes of daily_data rows. Saving goes by the logical key (date, category,
// subcategory): the look-up and the write share one transaction, so that
// overlapping saves of one new key never add two rows.
import {
  DEFAULT_USER_ID,
  STORE_TAG,
  db,
  nowIso,
  type DailyDataRecord,
  type RecordMetadata,
} from "@/lib/store";

export const RECORD_NOT_FOUND = "Record not found";
const BLAND_USER_ID = "bland-user";

export type NewRow = Omit<DailyDataRecord, "id" | "metadata"> & { metadata?: Partial<RecordMetadata> };

function freshMetadata(now: string, user_id = DEFAULT_USER_ID): RecordMetadata {
  return { created_at: now, updated_at: now, user_id, version: 1 };
}

// Metadata of an updated row: only the four fields survive, so an update also
// brings a softly deleted row back.
function nextMetadata(old: Partial<RecordMetadata> | undefined, now: string): RecordMetadata {
  return {
    created_at: old?.created_at ?? now,
    updated_at: now,
    user_id: old?.user_id ?? DEFAULT_USER_ID,
    version: (typeof old?.version === "number" ? old.version : 1) + 1,
  };
}

export async function saveData(
  date: string,
  category: string,
  subcategory: string,
  content: unknown,
  tags?: string[],
): Promise<void> {
  const now = nowIso();
  await db.transaction("rw", db.daily_data, async (tx) => {
    const table = tx.table<DailyDataRecord, number>("daily_data");
    const existing = await table.where("[date+category+subcategory]").equals([date, category, subcategory]).first();
    if (existing) {
      await table.put({
        ...existing,
        content,
        tags: tags ?? existing.tags,
        metadata: nextMetadata(existing.metadata, now),
      });
    } else {
      await table.add({ date, category, subcategory, content, tags: tags ?? [], metadata: freshMetadata(now) });
    }
  });
  console.log(STORE_TAG, "Saved " + [date, category, subcategory].join("/"));
}

export async function updateData(id: number, content: unknown, tags?: string[]): Promise<void> {
  const now = nowIso();
  await db.transaction("rw", db.daily_data, async (tx) => {
    const table = tx.table<DailyDataRecord, number>("daily_data");
    const existing = await table.get(id);
    if (!existing) throw new Error(RECORD_NOT_FOUND);
    await table.put({ ...existing, content, tags: tags ?? existing.tags, metadata: nextMetadata(existing.metadata, now) });
  });
  console.log(STORE_TAG, "Updated record " + id);
}

export async function deleteData(date: string, category: string, subcategory: string): Promise<void> {
  await db.daily_data.where("[date+category+subcategory]").equals([date, category, subcategory]).delete();
  console.log(STORE_TAG, "Deleted " + [date, category, subcategory].join("/"));
}

export async function saveBulkData(rows: readonly NewRow[]): Promise<void> {
  const now = nowIso();
  await db.daily_data.bulkAdd(rows.map((row) => ({ ...row, metadata: freshMetadata(now) })));
  console.log(STORE_TAG, `Bulk saved ${rows.length} records`);
}

export async function secureOverwriteAllData(rows: readonly NewRow[]): Promise<void> {
  console.log("G-SPOT: Starting secure data overwrite...");
  await db.daily_data.clear();
  console.log("G-SPOT: All existing data cleared");
  const now = nowIso();
  await db.daily_data.bulkAdd(rows.map((row) => ({ ...row, metadata: freshMetadata(now, BLAND_USER_ID) })));
  console.log(`G-SPOT: Added ${rows.length} bland records`);
  const count = await db.transaction("rw", db.daily_data, () => db.daily_data.count());
  console.log(`G-SPOT: Transaction committed, ${count} records secured`);
  console.log("G-SPOT: Secure overwrite complete");
}

