// The journal's rows and pictures: one "journal" row per date and kind whose
// content is the page's text, and the pasted pictures in `image_blobs`.
import { getAllCategoryData, getSpecificData, saveData, saveDataFrom } from "@/lib/daily-data";
import type { TextStore } from "@/lib/daily-data/editedText";
import { db, nowIso, type DailyDataRecord, type ImageBlob } from "@/lib/store";
import { imageBlobKey, imageLinkedRecord, pageText } from "./journal-log";
import { TRACKERS } from "./registry";

export const JOURNAL_CATEGORY = TRACKERS.journal.storage.category;

export type PageKey = { date: string; kind: string };

export const samePage = (a: PageKey, b: PageKey) => a.date === b.date && a.kind === b.kind;

/** The stored text of one page ("" when there is none); a failed read throws. */
export async function loadPage({ date, kind }: PageKey): Promise<string> {
  const row = await getSpecificData(date, JOURNAL_CATEGORY, kind);
  return row && !row.metadata?.deleted_at ? pageText(row.content) : "";
}

/** One page as the editor edits it: saves apply the editor's change to the page as stored then. */
export const pageTextStore = (page: PageKey): TextStore => ({
  read: () => loadPage(page),
  write: async (next) => pageText(await saveDataFrom(page.date, JOURNAL_CATEGORY, page.kind, (stored) => next(pageText(stored)))),
});

/** Stores the page's text, empty text included, so that an emptied page stays empty. */
export const savePage = ({ date, kind }: PageKey, text: string) => saveData(date, JOURNAL_CATEGORY, kind, text);

/** Every page that was not deleted, in stored order. */
export async function allPages(): Promise<DailyDataRecord[]> {
  return (await getAllCategoryData(JOURNAL_CATEGORY)).filter((row) => !row.metadata?.deleted_at);
}

let lastPasteMs = 0;

/** Stores a pasted picture and returns its blob key (pictures pasted within one millisecond still get keys of their own). */
export async function storePastedImage(page: PageKey, file: File, now = Date.now()): Promise<string> {
  const ms = Math.max(now, lastPasteMs + 1);
  lastPasteMs = ms;
  const key = imageBlobKey(page.date, page.kind, ms);
  await db.image_blobs.add({
    blob_key: key,
    blob_data: file,
    filename: file.name || "pasted-image.png",
    mime_type: file.type,
    size: file.size,
    created_at: nowIso(),
    linked_records: [imageLinkedRecord(page.date, page.kind)],
  } as ImageBlob);
  return key;
}

