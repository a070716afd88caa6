// The picture rows of an export and their merge. A backup lists each row with
// an empty object for its file (a file has no JSON form). A sync snapshot adds
// two members that a reader of that form ignores: `has_bytes`, whether the
// device that made it holds the file, and, for pictures a paired device lacks,
// `bytes`, the file as base64 texts of at most PIECE_BYTES each, so that no
// text is larger than what the host's bridge carries in one message. A
// snapshot carries at most SNAPSHOT_PICTURE_BYTES of files, newest first, so
// that a sync over a slow link still ends within the host's time for one
// exchange; those left out go with a later one, once the first have arrived.
// A file larger than that stays on the device that holds it.
import { bytesToBase64, base64ToBytes } from "@/lib/session/base64";
import { decryptValue } from "@/lib/session/crypto";
import type { ImageBlob } from "@/lib/store";
import { SEALED } from "@/lib/store/encryption";
import type { OpenProfile } from "@/lib/store/openProfile";
import { isPlainBlob, isSealedBlob, openBlob } from "@/lib/store/sealedBlob";
import { keysStillNamed } from "@/lib/trackers/attachments";
import { notePeerHolds } from "./pictureHolds";
import { addPictureTombstones, dropPictureTombstones, readPictureTombstones, type PictureTombstone } from "./pictureTombstones";
import type { MergeMode } from "./mergeRows";

export const PIECE_BYTES = 256 * 1024;
export const SNAPSHOT_PICTURE_BYTES = 8 * 1024 * 1024;
// The vector and tag that sealing adds to a file.
const SEAL_OVERHEAD = 12 + 16;

type StoredPicture = Record<string, unknown> & { blob_key: string; blob_data?: unknown; created_at?: unknown };
export type PictureEntry = Record<string, unknown> & { blob_key: string };
export type PictureCounts = { added: number; updated: number; skipped: number };

// The rows as stored, past the encryption layer: a sealed file stays a file
// reference and is opened only when it is sent.
async function storedPictures(profile: OpenProfile): Promise<StoredPicture[]> {
  const { db } = profile;
  if (!db.isOpen()) await db.open();
  const request = db.backendDB().transaction("image_blobs", "readonly").objectStore("image_blobs").getAll();
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result as StoredPicture[]);
    request.onerror = () => reject(request.error);
  });
}

const holdsFile = (row: StoredPicture) => isSealedBlob(row.blob_data) || isPlainBlob(row.blob_data);
const fileBytes = (row: StoredPicture) =>
  isSealedBlob(row.blob_data) ? row.blob_data.bytes.size - SEAL_OVERHEAD : isPlainBlob(row.blob_data) ? row.blob_data.size : 0;

async function openFile(row: StoredPicture): Promise<Blob> {
  return isSealedBlob(row.blob_data) ? openBlob(row.blob_data, row.mime_type) : (row.blob_data as Blob);
}

async function inPieces(file: Blob): Promise<string[]> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const pieces: string[] = [];
  for (let at = 0; at < bytes.length; at += PIECE_BYTES) pieces.push(bytesToBase64(bytes.subarray(at, at + PIECE_BYTES)));
  return pieces;
}

// The newest files first, as many as fit in one snapshot.
function chooseCarried(rows: readonly StoredPicture[], wanted: (key: string) => boolean): Set<StoredPicture> {
  const candidates = rows.filter((row) => holdsFile(row) && wanted(row.blob_key));
  const stamp = (row: StoredPicture) => String(row.created_at ?? "");
  candidates.sort((a, b) => stamp(b).localeCompare(stamp(a)) || Number(b.id) - Number(a.id));
  const carried = new Set<StoredPicture>();
  let total = 0;
  for (const row of candidates) {
    const size = fileBytes(row);
    if (total + size > SNAPSHOT_PICTURE_BYTES) continue;
    total += size;
    carried.add(row);
  }
  return carried;
}

/**
 * The picture rows of the profile as an export lists them: in the backup
 * form without `wanted`, in the snapshot form with it (the bytes of the
 * wanted pictures that fit).
 */
export async function exportPictures(profile: OpenProfile, wanted?: (key: string) => boolean): Promise<PictureEntry[]> {
  const rows = await storedPictures(profile);
  const carried = wanted ? chooseCarried(rows, wanted) : new Set<StoredPicture>();
  const entries: PictureEntry[] = [];
  for (const row of rows) {
    profile.assertStillOpen();
    const entry: PictureEntry = { ...row, blob_data: {} };
    for (const field of SEALED.image_blobs.fields) if (field in entry) entry[field] = await decryptValue(entry[field]);
    if (wanted) {
      entry.has_bytes = holdsFile(row);
      if (carried.has(row)) {
        try {
          entry.bytes = await inPieces(await openFile(row));
        } catch (error) {
          // One unreadable file keeps the rest of the snapshot going.
          console.warn("EXPORT: the picture " + row.blob_key + " could not be read, so it goes without its bytes:", error);
        }
      }
    }
    entries.push(entry);
  }
  return entries;
}

// The file an entry carries, when its pieces read as one of the size it states.
function carriedFile(entry: PictureEntry): Blob | undefined {
  const { bytes, size, mime_type } = entry;
  if (bytes === undefined) return undefined;
  let parts: Uint8Array<ArrayBuffer>[] | undefined;
  try {
    if (Array.isArray(bytes) && bytes.every((piece) => typeof piece === "string")) parts = bytes.map(base64ToBytes);
  } catch {
    parts = undefined;
  }
  const length = parts?.reduce((sum, part) => sum + part.length, 0);
  if (!parts || (typeof size === "number" && size !== length)) {
    console.warn("IMPORT: the picture " + entry.blob_key + " came with bytes that do not read as its file; it is kept without them.");
    return undefined;
  }
  return new Blob(parts, typeof mime_type === "string" ? { type: mime_type } : {});
}

// What a row keeps of an entry: neither the snapshot's members nor a file placeholder.
function rowOf(entry: PictureEntry, file: Blob | undefined): ImageBlob {
  const { id: _id, has_bytes: _held, bytes: _bytes, blob_data: _placeholder, ...row } = entry;
  return { ...row, ...(file ? { blob_data: file } : {}) } as unknown as ImageBlob;
}

/**
 * Adds the pictures this profile does not have, and gives a row that came
 * without its file the file an entry now carries; a row with its file is never
 * changed. In a sync a picture deleted on either side (pictureTombstones.ts)
 * is neither added nor kept, unless a row here still names it; a restore
 * brings the backup's pictures back over deletions made here. With `peerId`,
 * notes what that device holds.
 */
export async function mergePictures(
  profile: OpenProfile,
  incoming: readonly PictureEntry[],
  options: { peerId?: string; mode?: MergeMode; removals?: readonly PictureTombstone[] } = {},
): Promise<PictureCounts> {
  const { db, namespace } = profile;
  const sync = options.mode !== "restore";
  const counts = { added: 0, updated: 0, skipped: 0 };
  const theirs = new Set((options.removals ?? []).map((t) => t.blob_key));
  const removals = sync ? [...readPictureTombstones(namespace), ...(options.removals ?? [])] : [];
  const removed = new Set(removals.map((t) => t.blob_key));
  const stored = await storedPictures(profile);
  // Rows are read for the deleted pictures that either side still holds only, which once both sides agree are none.
  const held = new Set([...incoming, ...stored].map((picture) => picture.blob_key).filter((key) => removed.has(key)));
  const named = held.size > 0 ? await keysStillNamed(held, db) : new Set<string>();
  const isGone = (key: string) => removed.has(key) && !named.has(key);
  const local = new Map(stored.map((row) => [row.blob_key, { id: row.id as number, here: holdsFile(row) }]));
  for (const entry of incoming) {
    profile.assertStillOpen();
    const found = local.get(entry.blob_key);
    if (found?.here || isGone(entry.blob_key)) {
      counts.skipped++;
      continue;
    }
    const file = carriedFile(entry);
    if (!found) {
      const id = await db.image_blobs.add(rowOf(entry, file));
      local.set(entry.blob_key, { id, here: file !== undefined });
      counts.added++;
    } else if (file) {
      await db.image_blobs.update(found.id, { blob_data: file });
      found.here = true;
      counts.updated++;
    } else counts.skipped++;
  }
  // Pictures the other side deleted, that no row here names, go here too.
  for (const row of stored) {
    if (!theirs.has(row.blob_key) || !isGone(row.blob_key)) continue;
    await db.image_blobs.delete(row.id as number);
  }
  if (namespace !== undefined) {
    if (sync) addPictureTombstones(options.removals ?? [], namespace);
    else dropPictureTombstones(new Set(incoming.map((entry) => entry.blob_key)), namespace);
  }
  // A list that says nothing of bytes comes from a device that cannot take them: it counts as holding all.
  if (options.peerId) notePeerHolds(profile.namespace, options.peerId, incoming.filter((entry) => entry.has_bytes !== false).map((entry) => entry.blob_key));
  return counts;
}
