// Deletions by what they had seen. A deletion keeps the state vector of the
// document as its device held it (an entry's in `gone`, a row's in
// meta "deleted", a removed row's in its tombstone). What it deletes is
// what it had seen: an entry or row holding an edit the vector does not
// cover was changed on a device that had not seen the deletion, and stays,
// with that edit, on every device. No clock takes part.
import * as Y from "yjs";
import { fromBase64, toBase64 } from "lib0/buffer";
import { fieldTexts, rootsOf, TEXT_MARK, textOf } from "./roots";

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

// An entry's deletions are kept one per deleting client (`gone` key: the
// entry's key, SEP, the client id), so that deletions made at once on two
// devices all stand; together they have seen what any of them had.
const SEP = "\u0001";
const goneOf = (doc: Y.Doc, key: string) => [...rootsOf(doc).gone.keys()].filter((name) => name.startsWith(key + SEP));

export function markGone(doc: Y.Doc, key: string, seen: Uint8Array): void {
  rootsOf(doc).gone.set(key + SEP + doc.clientID, seen);
}

/** The entry written again: none of its deletions stands. */
export function clearGone(doc: Y.Doc, key: string): void {
  const { gone } = rootsOf(doc);
  for (const name of goneOf(doc, key)) gone.delete(name);
}

// What the entry's deletions had seen together; undefined when it was never deleted.
function seenByDeletions(doc: Y.Doc, key: string): Vector | undefined {
  const names = goneOf(doc, key);
  if (names.length === 0) return undefined;
  const joined: Vector = new Map();
  for (const name of names) {
    for (const [client, clock] of decode(rootsOf(doc).gone.get(name)!)) joined.set(client, Math.max(clock, joined.get(client) ?? 0));
  }
  return joined;
}

/** Whether the entry `key` holds an edit none of its deletions had seen; true for an entry never deleted. */
export function entryIsLive(doc: Y.Doc, key: string): boolean {
  const seen = seenByDeletions(doc, key);
  return !seen || entryBeyond(doc, key, seen);
}

// An entry's fields and its texts (roots.ts).
const entryTypes = (doc: Y.Doc, key: string) => {
  const entry = rootsOf(doc).entries.get(key);
  return entry ? [entry, ...fieldTexts(doc, key)] : [];
};
const entryBeyond = (doc: Y.Doc, key: string, seen: Vector) => entryTypes(doc, key).some((type) => typeBeyond(type, seen));

/** Whether the row's content holds an edit that `seen` (an encoded state vector) does not cover. */
export function changedSince(doc: Y.Doc, seen: Uint8Array): boolean {
  const vector = decode(seen);
  const { text, fields, entries, order } = rootsOf(doc);
  return [text, fields, entries, order, ...fieldTexts(doc)].some((type) => typeBeyond(type, vector));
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

/** Entries that stand although they were deleted, and the row, when it does: kept for an edit their deletion had not seen. */
export function keptOverDeletions(doc: Y.Doc): number {
  const { entries, meta } = rootsOf(doc);
  let kept = [...entries.keys()].filter((key) => seenByDeletions(doc, key) !== undefined && entryIsLive(doc, key)).length;
  if (meta.get("deleted") instanceof Uint8Array && rowIsLive(doc)) kept++;
  return kept;
}

// Whether some item of a type was made before `seen`: the type stood when the deletion was made.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
function typeHeld(type: Y.AbstractType<any>, seen: Vector): boolean {
  for (const last of type._map.values()) {
    for (let item: Y.Item | null = last; item; item = item.left) if (item.id.clock < (seen.get(item.id.client) ?? 0)) return true;
  }
  for (let item = type._start; item; item = item.right) if (item.id.clock < (seen.get(item.id.client) ?? 0)) return true;
  return false;
}

/**
 * Applies a removal of the whole row that had seen `seen` (base64 of a state
 * vector) to this version of it: the entries of a list that the removal had
 * seen are marked gone, as a deletion here would. `any`: whether anything
 * the removal had not seen is left; `kept`: entries (or the row) that stood
 * then and were edited since.
 */
export function forgetSeenEntries(doc: Y.Doc, seen: string): { any: boolean; kept: number } {
  const vector = fromBase64(seen);
  const decoded = decode(vector);
  const { meta, entries, fields, text } = rootsOf(doc);
  if (meta.get("kind") !== "list") {
    const any = changedSince(doc, vector);
    return { any, kept: any && [fields, text, ...fieldTexts(doc)].some((type) => typeHeld(type, decoded)) ? 1 : 0 };
  }
  let kept = 0;
  let any = false;
  doc.transact(() => {
    for (const key of [...entries.keys()]) {
      if (!entryIsLive(doc, key)) continue;
      if (!entryBeyond(doc, key, decoded)) markGone(doc, key, vector);
      else {
        any = true;
        if (entryTypes(doc, key).some((type) => typeHeld(type, decoded))) kept++;
      }
    }
  });
  return { any, kept };
}

/** Both deletions' state vectors as one: what either had seen. */
export function joinSeen(a: string | undefined, b: string | undefined): string | undefined {
  if (a === undefined || b === undefined) return a ?? b;
  const joined = decode(fromBase64(a));
  for (const [client, clock] of decode(fromBase64(b))) joined.set(client, Math.max(clock, joined.get(client) ?? 0));
  return toBase64(Y.encodeStateVector(joined));
}

/**
 * Writes what the row holds again, as an edit of this device, so that no
 * deletion made before covers it: a restored backup's row stands over the
 * removals of it that other devices hold. The content stays as it is.
 */
export function touchRow(doc: Y.Doc): void {
  const { meta, text, fields, entries } = rootsOf(doc);
  const again = (held: Y.Text) => {
    const value = held.toDelta();
    held.delete(0, held.length);
    held.applyDelta(value);
  };
  const touchFields = (map: Y.Map<unknown>, entry?: string) => {
    const names = [...map.keys()].sort();
    const plain = names.find((name) => map.get(name) !== TEXT_MARK);
    if (plain !== undefined) map.set(plain, map.get(plain));
    else for (const name of names) again(textOf(doc, name, entry));
  };
  doc.transact(() => {
    if (meta.get("kind") === "text") again(text);
    else if (meta.get("kind") === "list") {
      for (const key of entries.keys()) if (entryIsLive(doc, key)) touchFields(entries.get(key)!, key);
    } else touchFields(fields);
  });
}
