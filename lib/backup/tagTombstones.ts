// Tag tombstones: every user tag removed for good, with the creation time of
// the tag it removed, kept per profile so that a paired device's copy of
// that tag is not merged back in. A tag made again after the removal has a
// later creation time and comes back on every device. Kept with the tag's
// name sealed as the store holds it (the list lives in local storage, which
// is not encrypted); they travel with the name opened, as tags do.
import { openTag, sealTag } from "@/lib/session/crypto";
import { stampAfter, timeOf } from "@/lib/store/editClock";
import { deletionRecords } from "./deletionRecords";

export type TagTombstone = { tag_name: string; created_at: string; deleted_at: string };

const isTagTombstone = (value: unknown): value is TagTombstone => {
  const t = value as TagTombstone | null;
  return typeof t?.tag_name === "string" && typeof t.created_at === "string" && typeof t.deleted_at === "string";
};

export function readTagTombstoneList(list: readonly unknown[]): TagTombstone[] {
  return list.filter(isTagTombstone).map(({ tag_name, created_at, deleted_at }) => ({ tag_name, created_at, deleted_at }));
}

const stored = deletionRecords("quorv-tag-tombstones-", readTagTombstoneList, "tag removal records");

/** Adds tombstones whose names are sealed as stored; of one name the one covering the later creation stays. */
export function addSealedTagTombstones(added: readonly TagTombstone[], namespace: string): void {
  if (added.length === 0) return;
  const byName = new Map(stored.read(namespace).map((t) => [t.tag_name, t]));
  for (const t of added) {
    const known = byName.get(t.tag_name);
    if (!known || timeOf(t.created_at) > timeOf(known.created_at)) byName.set(t.tag_name, t);
  }
  stored.write(namespace, byName.values());
}

/** The profile's tag tombstones with their names opened, to travel. */
export async function readTagTombstones(namespace: string): Promise<TagTombstone[]> {
  return Promise.all(stored.read(namespace).map(async (t) => ({ ...t, tag_name: String(await openTag(t.tag_name)) })));
}

/** Adds tombstones that came with their names opened. */
export async function addTagTombstones(added: readonly TagTombstone[], namespace: string): Promise<void> {
  const sealed = await Promise.all(added.map(async (t) => ({ ...t, tag_name: await sealTag(t.tag_name, namespace) })));
  addSealedTagTombstones(sealed, namespace);
}

/** Whether a removal covers this tag: it removed the tag of this creation, or a later one. */
export const removedBy = (tombstones: readonly TagTombstone[], tag: { tag_name: string; created_at?: string }) =>
  tombstones.some((t) => t.tag_name === tag.tag_name && timeOf(t.created_at) >= timeOf(tag.created_at));

/**
 * The creation time of a tag made now under `name`: after every removal of
 * that name this device knows of, so that none of them covers it, whatever
 * the clock of the device that removed it said.
 */
export async function madeAfterRemovals(name: string, namespace: string | undefined, now: string): Promise<string> {
  if (namespace === undefined) return now;
  const removals = (await readTagTombstones(namespace)).filter((t) => t.tag_name === name);
  return stampAfter(now, ...removals.flatMap((t) => [t.created_at, t.deleted_at]));
}

export const clearTagTombstones = (namespace: string) => stored.clear(namespace);
