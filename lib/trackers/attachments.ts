// Entry attachments in `image_blobs`: raster images and PDFs only (an SVG can
// carry script that would run in the app's origin when opened).
import { db, nowIso, type ImageBlob } from "@/lib/store";

export const ATTACHMENT_ACCEPT = "image/png,image/jpeg,image/gif,image/webp,image/bmp,image/avif,image/heic,application/pdf";

export function isAllowedAttachment(file: { type: string; name: string }): boolean {
  const type = file.type.toLowerCase();
  if (type === "image/svg+xml" || /\.svgz?$/i.test(file.name)) return false;
  return type === "application/pdf" || (type.startsWith("image/") && type !== "image/svg+xml");
}

export const isPdf = (mime: string) => mime.includes("pdf");

function newBlobKey(prefix: string, now = Date.now()): string {
  return `${prefix}-${now}-${Math.random().toString(36).slice(2, 9)}`;
}

/**
 * Stores the files, returning their keys in order; fails whole on the first
 * refused or failed file. `prefix` names the tracker in each key and, unless
 * `linkedTo` names the record, in the blob's linked records.
 */
export async function storeAttachments(files: readonly File[], prefix = "cardiac", linkedTo = prefix): Promise<string[]> {
  if (files.some((file) => !isAllowedAttachment(file))) throw new Error("Only images (PNG, JPEG, …) and PDFs can be attached.");
  const keys: string[] = [];
  for (const file of files) {
    const key = newBlobKey(prefix);
    await db.image_blobs.add({
      blob_key: key,
      blob_data: file,
      filename: file.name || "attachment",
      mime_type: file.type || "application/octet-stream",
      size: file.size,
      created_at: nowIso(),
      linked_records: [linkedTo],
    } as ImageBlob);
    keys.push(key);
  }
  return keys;
}

export async function loadAttachment(key: string): Promise<ImageBlob | undefined> {
  return db.image_blobs.where("blob_key").equals(key).first();
}

export async function deleteAttachments(keys: Iterable<string>): Promise<void> {
  for (const key of keys) {
    try {
      await db.image_blobs.where("blob_key").equals(key).delete();
    } catch (error) {
      console.error("Failed to delete blob:", error);
    }
  }
}

const keysOf = (value: unknown) => new Set(Array.isArray(value) ? value.filter((k): k is string => typeof k === "string") : []);

/** Keys in `before` that `after` no longer holds. */
export function droppedKeys(before: unknown, after: unknown): string[] {
  const kept = keysOf(after);
  return [...keysOf(before)].filter((key) => !kept.has(key));
}
