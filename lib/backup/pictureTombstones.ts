// Picture tombstones: the key and deletion time of every picture deleted for
// good, kept per profile so that a paired device's copy of it is not merged
// back in. A picture is never changed once stored and its key never names
// another, so a deletion covers all there is of it; only a row that still
// names it (an entry edited on a device that had not seen the entry's
// deletion, and so kept) keeps it, and brings it back, on every device.
import { editClockNow } from "@/lib/store/editClock";
import { deletionRecords } from "./deletionRecords";

export type PictureTombstone = { blob_key: string; deleted_at: string };

const isPictureTombstone = (value: unknown): value is PictureTombstone => {
  const t = value as PictureTombstone | null;
  return typeof t?.blob_key === "string" && typeof t.deleted_at === "string" && !Number.isNaN(Date.parse(t.deleted_at));
};

/** The readable tombstones of a list, each with only the members this version reads. */
export function readPictureTombstoneList(list: readonly unknown[]): PictureTombstone[] {
  return list.filter(isPictureTombstone).map(({ blob_key, deleted_at }) => ({ blob_key, deleted_at }));
}

const stored = deletionRecords("quorv-picture-tombstones-", readPictureTombstoneList, "picture deletion records");

export function readPictureTombstones(namespace: string | undefined): PictureTombstone[] {
  return namespace === undefined ? [] : stored.read(namespace);
}

/** Adds tombstones; of one key the first deletion known stays. */
export function addPictureTombstones(added: readonly PictureTombstone[], namespace: string): void {
  if (added.length === 0) return;
  const byKey = new Map(readPictureTombstones(namespace).map((t) => [t.blob_key, t]));
  for (const t of added) if (!byKey.has(t.blob_key)) byKey.set(t.blob_key, t);
  stored.write(namespace, byKey.values());
}

/** Tombstones for pictures of these keys deleted here now. */
export const deletedNow = (keys: readonly string[], namespace: string): PictureTombstone[] =>
  keys.map((blob_key) => ({ blob_key, deleted_at: editClockNow(namespace) }));

// A restore brings these pictures back on purpose.
export function dropPictureTombstones(keys: ReadonlySet<string>, namespace: string): void {
  const all = readPictureTombstones(namespace);
  const kept = all.filter((t) => !keys.has(t.blob_key));
  if (kept.length !== all.length) stored.write(namespace, kept);
}

export const clearPictureTombstones = (namespace: string) => stored.clear(namespace);
