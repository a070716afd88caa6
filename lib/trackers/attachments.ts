// Entry attachments in `image_blobs`: raster images and PDFs only (an SVG can
// carry script that would run in the app's origin when opened).
import { db, nowIso, type ImageBlob } from "@/lib/store";
import type { ProfileDatabase } from "@/lib/store/database";

export const ATTACHMENT_ACCEPT = "image/png,image/jpeg,image/gif,image/webp,image/bmp,image/avif,image/heic,application/pdf";

export function isAllowedAttachment(file: { type: string; name: string }): boolean {
  const type = file.type.toLowerCase();
  if (type === "image/svg+xml" || /\.svgz?$/i.test(file.name)) return false;
  return type === "application/pdf" || (type.startsWith("image/") && type !== "image/svg+xml");
}

export const isPdf = (mime: string) => mime.includes("pdf");

/** What stands for a stored picture or file whose bytes this device does not hold. */
export const NOT_ON_THIS_DEVICE = "This picture is kept on another of your devices and has not reached this one yet.";

/** The row's file, when this device holds it: a row can come from another device before its bytes. */
export const fileOf = (row: ImageBlob | undefined): Blob | undefined => (row?.blob_data instanceof Blob ? row.blob_data : undefined);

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

/**
 * The keys, of those given, that a live row still names anywhere in its
 * content (an entry's attachment list, a copied entry, JSON text) or images,
 * in the open profile or the one given.
 */
export async function keysStillNamed(keys: ReadonlySet<string>, profile: Pick<ProfileDatabase, "daily_data"> = db): Promise<Set<string>> {
  const named = new Set<string>();
  const visit = (value: unknown): void => {
    if (typeof value === "string") {
      for (const key of keys) if (value.includes(key)) named.add(key);
    } else if (Array.isArray(value)) value.forEach(visit);
    else if (typeof value === "object" && value !== null) Object.values(value).forEach(visit);
  };
  await profile.daily_data.each((row) => {
    if (row.metadata?.deleted_at) return;
    visit(row.content);
    visit(row.images);
  });
  return named;
}

/**
 * Deletes the stored files of the keys that no live row names any more: an
 * entry copied with "Copy last" shares its original's files, and removing
 * one of the two must leave the other's photos in place.
 */
export async function deleteAttachments(given: Iterable<string>): Promise<void> {
  const wanted = new Set(given);
  if (wanted.size === 0) return;
  let named: Set<string>;
  try {
    named = await keysStillNamed(wanted);
  } catch (error) {
    // Unsure what still uses them: keeping a file is the safe side.
    console.error("Failed to check blob references:", error);
    return;
  }
  const keys = [...wanted].filter((key) => !named.has(key));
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
