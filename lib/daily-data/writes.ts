// Writes of daily_data rows through the store's row writer, with the console
// lines of the daily-data interface.
import { STORE_TAG, db } from "@/lib/store";
import {
  RECORD_NOT_FOUND,
  addRows,
  clearRows,
  deleteRows,
  replaceRowById,
  saveRow,
  saveRowEdit,
  type NewRow,
} from "@/lib/store/rows";
import { contentOf, rowIsLive, writeRow, type NamedTexts } from "@/lib/store/crdt";

export { RECORD_NOT_FOUND, type NewRow };

/** The content to write, made from the row's content as stored (undefined: no row, or a deleted one). */
export type ContentOf = (stored: unknown) => unknown;
const BLAND_USER_ID = "bland-user";

/** Saves the row's content; `texts` names texts a person writes inside its object fields (lib/store/crdt/fields.ts). */
export async function saveData(
  date: string,
  category: string,
  subcategory: string,
  content: unknown,
  tags?: string[],
  texts?: NamedTexts,
): Promise<void> {
  const key = { date, category, subcategory };
  if (texts) await saveRowEdit(key, (doc) => writeRow(doc, content, false, texts), { tags, withDocument: true });
  else await saveRow(key, content, { tags });
  console.log(STORE_TAG, "Saved " + [date, category, subcategory].join("/"));
}

/**
 * Saves the content `next` makes of the row as stored at the moment of the
 * write, read in the write's transaction, so that what a merge brought in
 * meanwhile is kept; answers the content written. `tags` are the row's tags,
 * or how to read them from the content written; `texts` as for saveData.
 */
export async function saveDataFrom(
  date: string,
  category: string,
  subcategory: string,
  next: ContentOf,
  tags?: string[] | ((written: unknown) => string[]),
  texts?: NamedTexts,
): Promise<unknown> {
  let written: unknown;
  await saveRowEdit(
    { date, category, subcategory },
    (doc) => {
      // A new row's document has no history yet: there is no stored content to start from.
      const stored = doc.store.clients.size > 0 && rowIsLive(doc) ? contentOf(doc) : undefined;
      written = next(stored);
      writeRow(doc, written, false, texts);
    },
    {
      // The row writer reads the tags after the change, so tags made from the content are those of what was written.
      get tags() {
        return typeof tags === "function" ? tags(written) : tags;
      },
      withDocument: texts !== undefined,
    },
  );
  console.log(STORE_TAG, "Saved " + [date, category, subcategory].join("/"));
  return written;
}

export async function updateData(id: number, content: unknown, tags?: string[]): Promise<void> {
  if (!(await replaceRowById(id, content, { tags }))) throw new Error(RECORD_NOT_FOUND);
  console.log(STORE_TAG, "Updated record " + id);
}

export async function deleteData(date: string, category: string, subcategory: string): Promise<void> {
  await deleteRows({ date, category, subcategory });
  console.log(STORE_TAG, "Deleted " + [date, category, subcategory].join("/"));
}

export async function saveBulkData(rows: readonly NewRow[]): Promise<void> {
  await addRows(rows);
  console.log(STORE_TAG, `Bulk saved ${rows.length} records`);
}

export async function secureOverwriteAllData(rows: readonly NewRow[]): Promise<void> {
  console.log("G-SPOT: Starting secure data overwrite...");
  await clearRows();
  console.log("G-SPOT: All existing data cleared");
  await addRows(rows, { userId: BLAND_USER_ID });
  console.log(`G-SPOT: Added ${rows.length} bland records`);
  const count = await db.transaction("rw", db.daily_data, () => db.daily_data.count());
  console.log(`G-SPOT: Transaction committed, ${count} records secured`);
  console.log("G-SPOT: Secure overwrite complete");
}
