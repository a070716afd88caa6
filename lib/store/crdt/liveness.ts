// Deletions by what they had seen. A deletion keeps the state vector of the
// document as its device held it (an entry's in `gone`, a row's in
// meta "deleted", a removed row's in its tombstone). What it deletes is
// what it had seen: an entry or row holding an edit the vector does not
// cover was changed on a device that had not seen the deletion, and stays,
// with that edit, on every device. No clock takes part.
import * as Y from "yjs";
import { rootsOf } from "./roots";

type Vector = Map<number, number>;

const decode = (vector: Uint8Array): Vector => Y.decodeStateVector(vector);

// Whether an item, or anything inside a type it holds, was made past `seen`.
function itemBeyond(item: Y.Item, seen: Vector): boolean {
  if (item.id.clock + item.length > (seen.get(item.id.client) ?? 0)) return true;
  return item.content instanceof Y.ContentType && typeBeyond(item.content.type, seen);
}

// Every item of a type, the values a map's keys held before too.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
function typeBeyond(type: Y.AbstractType<any>, seen: Vector): boolean {
  for (const last of type._map.values()) {
    for (let item: Y.Item | null = last; item; item = item.left) if (itemBeyond(item, seen)) return true;
  }
  for (let item = type._start; item; item = item.right) if (itemBeyond(item, seen)) return true;
  return false;
}

/** Whether the entry `key` holds an edit its deletion had not seen; true for an entry never deleted. */
export function entryIsLive(doc: Y.Doc, key: string): boolean {
  const { entries, gone } = rootsOf(doc);
  const seen = gone.get(key);
  const entry = entries.get(key);
  return !seen || (entry !== undefined && typeBeyond(entry, decode(seen)));
}

/** Whether the row's content holds an edit that `seen` (an encoded state vector) does not cover. */
export function changedSince(doc: Y.Doc, seen: Uint8Array): boolean {
  const vector = decode(seen);
  const { text, fields, entries, order } = rootsOf(doc);
  return [text, fields, entries, order].some((type) => typeBeyond(type, vector));
}

/** Whether the row stands: never deleted, or edited on a device that had not seen its deletion. */
export function rowIsLive(doc: Y.Doc): boolean {
  const seen = rootsOf(doc).meta.get("deleted");
  return !(seen instanceof Uint8Array) || changedSince(doc, seen);
}

/** Marks the row deleted as of what the document holds now. */
export function markRowDeleted(doc: Y.Doc): void {
  rootsOf(doc).meta.set("deleted", Y.encodeStateVector(doc));
}

/** A row written again is not deleted. */
export function markRowLive(doc: Y.Doc): void {
  const { meta } = rootsOf(doc);
  if (meta.has("deleted")) meta.delete("deleted");
}
