// The evidence locker: dated records of what a provider said or did, one
// daily_data row each (the record as JSON text), with photos and PDFs in
// `image_blobs`. Records travel with sync; their files stay on the device
// that took them, so a record can name files this device does not have.
import { z } from "zod";
import { deleteData, getAllCategoryData, saveData } from "@/lib/daily-data";
import { db, formatLocalDate, type DailyDataRecord } from "@/lib/store";
import { deleteRowsById } from "@/lib/store/rows";
import { deleteAttachments, storeAttachments } from "@/lib/trackers/attachments";
import { parseMaybeJson } from "@/lib/trackers/values";
import { randomSuffix } from "@/lib/customTrackers/definitions";
import { readRecords, type RowsRead } from "@/lib/records/recordRows";

export const GARAGE_PREFIX = "gaslight-garage";
export const IMAGE_KEY_PREFIX = "garage-img";

export const EVIDENCE_TYPES = [
  { value: "lab", label: "Lab Results", icon: "🧪" },
  { value: "rash", label: "Rash / Visible Symptom", icon: "📸" },
  { value: "message", label: "Patient Portal Message", icon: "💬" },
  { value: "note", label: "Doctor's Note", icon: "📋" },
  { value: "screenshot", label: "Screenshot", icon: "🖥️" },
  { value: "comparison", label: "Before/After", icon: "🔄" },
  { value: "document", label: "Document / Letter", icon: "📄" },
  { value: "other", label: "Other Evidence", icon: "📁" },
] as const;

export const QUICK_TAGS = [
  { label: "Nope", tag: "nope", colour: "red" },
  { label: "I Know", tag: "i-know", colour: "purple" },
  { label: "Dismissed", tag: "dismissed", colour: "orange" },
  { label: "Contradicted", tag: "contradicted", colour: "yellow" },
  { label: "Proof", tag: "proof", colour: "green" },
  { label: "Gaslit", tag: "gaslit", colour: "pink" },
  { label: "They Said", tag: "they-said", colour: "blue" },
  { label: "I Said", tag: "i-said", colour: "indigo" },
] as const;

const evidenceSchema = z.object({
  id: z.string(),
  title: z.string(),
  description: z.string().catch(""),
  date: z.string(),
  addedDate: z.string().catch(""),
  tags: z.array(z.string()).catch([]),
  imageKeys: z.array(z.string()).catch([]),
  provider: z.string().optional().catch(undefined),
  category: z.string().catch("other"),
});
export type GarageEvidence = z.infer<typeof evidenceSchema>;

export type EvidenceDraft = { title: string; description: string; date: string; provider: string; category: string; tags: string[] };

export const newEvidenceId = (now = Date.now()) => `garage-${now}-${randomSuffix()}`;
export const canFile = (draft: Pick<EvidenceDraft, "title">) => draft.title.trim() !== "";

/** Files the record with its attachments; attachments already stored are removed again when filing fails. */
export async function fileEvidence(draft: EvidenceDraft, files: readonly File[], now = new Date()): Promise<GarageEvidence> {
  if (!canFile(draft)) throw new Error("Evidence needs a title.");
  const id = newEvidenceId(now.getTime());
  const imageKeys = await storeAttachments(files, IMAGE_KEY_PREFIX, id);
  const provider = draft.provider.trim();
  const record: GarageEvidence = {
    id,
    title: draft.title.trim(),
    description: draft.description.trim(),
    date: draft.date,
    addedDate: formatLocalDate(now),
    tags: draft.tags,
    imageKeys,
    ...(provider ? { provider } : {}),
    category: draft.category || "other",
  };
  try {
    await saveData(record.date, "user", `${GARAGE_PREFIX}-${id}`, JSON.stringify(record));
  } catch (error) {
    await deleteAttachments(imageKeys);
    throw error;
  }
  return record;
}

function recordOf(content: unknown): GarageEvidence | undefined {
  const parsed = evidenceSchema.safeParse(parseMaybeJson(content));
  return parsed.success ? parsed.data : undefined;
}

const isGarageRow = (row: DailyDataRecord) => row.subcategory === GARAGE_PREFIX || row.subcategory.startsWith(`${GARAGE_PREFIX}-`);

/** Every record (the older single-record rows too), newest date first, and the count of rows that could not be read. */
export function evidenceOf(rows: readonly DailyDataRecord[]): RowsRead<GarageEvidence> {
  const read = readRecords(rows, isGarageRow, (value) => evidenceSchema.parse(value), "Skipped unreadable evidence:");
  return { ...read, records: read.records.sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0)) };
}

export const loadEvidence = async () => evidenceOf(await getAllCategoryData("user"));

/**
 * Per record id, how many of its files this device does not hold. A synced
 * copy of a file's row arrives without its bytes, so only a row that holds a
 * file counts as here.
 */
export async function offDeviceCounts(records: readonly GarageEvidence[]): Promise<Map<string, number>> {
  const wanted = records.flatMap((r) => r.imageKeys);
  const rows = wanted.length ? await db.image_blobs.where("blob_key").anyOf(wanted).toArray() : [];
  const here = new Set(rows.filter((row) => row.blob_data instanceof Blob).map((row) => row.blob_key));
  return new Map(records.map((r) => [r.id, r.imageKeys.filter((key) => !here.has(key)).length]));
}

export const loadEvidenceFiles = (record: GarageEvidence) => db.image_blobs.where("blob_key").anyOf(record.imageKeys).toArray();

export function matchesSearch(record: GarageEvidence, search: string): boolean {
  const needle = search.toLowerCase();
  return [record.title, record.description, record.provider ?? ""].some((text) => text.toLowerCase().includes(needle));
}

/** The first six distinct tags over all records, for the tag filter. */
export const filterTags = (records: readonly GarageEvidence[]) => [...new Set(records.flatMap((r) => r.tags))].slice(0, 6);

/**
 * Removes the record's row, then its files (files go only once no row names
 * them); an older shared row goes only where it holds this record.
 */
export async function deleteEvidence(record: GarageEvidence): Promise<void> {
  const own = `${GARAGE_PREFIX}-${record.id}`;
  const rows = (await getAllCategoryData("user")).filter((row) => row.date === record.date);
  if (rows.some((row) => row.subcategory === own)) await deleteData(record.date, "user", own);
  else {
    const legacy = rows.filter((row) => row.subcategory === GARAGE_PREFIX && recordOf(row.content)?.id === record.id);
    await deleteRowsById(legacy.map((row) => row.id!));
  }
  await deleteAttachments(record.imageKeys);
}
