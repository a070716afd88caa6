// Each synced row keeps a Yjs document of its content, so that two devices'
// changes merge into the same row on every device, in any order of syncs:
// two fields changed on two devices both stand, two changes to a text a
// person writes (textFields.ts) merge character by character, and an entry
// or row deleted stays deleted unless it was edited on a device that had not
// seen the deletion (liveness.ts). The row's `content` stays what it always
// was; the document travels beside it in `metadata.crdt` (rowDoc.ts), sealed
// at rest like the content.
//
// What pages and the merge use:
//   rowDoc(row)                  the document of a stored or incoming row:
//                                from its member, or built from its content
//                                (the same bytes on every device)
//   contentOf(doc)               the content the document holds
//   writeRow(doc, content, del, texts?)
//                                makes the document hold a content (and its
//                                deletion), as an edit of this device: only
//                                what differs is changed, texts as text edits
//                                (`texts`: those inside object fields, such as
//                                a custom tracker's text fields in `values`)
//   editText(doc, path, before, after)
//                                applies one person's change of a text, from
//                                what their page loaded (`before`) to what it
//                                holds (`after`), to the text as stored now:
//                                what others changed meanwhile stays
//   textChanges(from, to)        the changes that turn one text into another,
//                                one for each place that differs
//   mergeTexts(base, ours, theirs)
//                                the text with both changes made since
//                                `base`, for a page whose text changed under it
//   encodeUpdate(doc, since?) / applyUpdate(doc, update)
//                                a document's state (or what it holds beyond
//                                an encoded state vector) as base64, and its
//                                application to another document
//   memberOf(doc)                the member to store with the row
//   mergeRowDocs(local, incoming) two versions' documents merged
//   rowIsLive(doc), changedSince(doc, seen)
//                                deletion by what the deletion had seen
// The row writer (../rows.ts, `saveRowEdit`) reads a row's document, lets a
// caller change it, and writes content and member back in one transaction.
import * as Y from "yjs";
import { fromBase64, toBase64 } from "lib0/buffer";
import { entryIdOf, readEntryList } from "../entryLists";
import { readContent } from "./content";
import { writeText } from "./lineText";
import { newDoc, writeRow } from "./rowDoc";

export { canonicalJson } from "./content";
export { changedSince, rowIsLive } from "./liveness";
export { FRESH, clientIdOf, freshMember, memberOf, mergeRowDocs, newDoc, rowDoc, settleRows, writeAs, writeRow } from "./rowDoc";
export type { KeyedRow, RowDoc, Version } from "./rowDoc";
export { TEXT_FIELDS } from "./textFields";
export type { NamedTexts } from "./fields";
export { textChanges } from "./textDiff";
export type { TextChange } from "./textDiff";

/** The content the document holds. */
export const contentOf = (doc: Y.Doc): unknown => readContent(doc);

/** Where a text lives in a row: the row's own text (a journal page), a field of its record, or a field of one entry. */
export type TextPath = { field?: string; entry?: string };

type Fields = Record<string, unknown>;
const isObject = (value: unknown): value is Fields => typeof value === "object" && value !== null && !Array.isArray(value);

function recordOf(content: unknown): Fields | undefined {
  if (isObject(content)) return content;
  if (typeof content !== "string" || !content.trimStart().startsWith("{")) return undefined;
  try {
    const parsed: unknown = JSON.parse(content);
    return isObject(parsed) ? parsed : undefined;
  } catch {
    return undefined;
  }
}

function textAt(content: unknown, path: TextPath): string {
  if (path.field === undefined) return typeof content === "string" ? content : "";
  const holder = path.entry === undefined ? recordOf(content) : readEntryList(content)?.items.find((item) => entryIdOf(item) === path.entry);
  const value = holder?.[path.field];
  return typeof value === "string" ? value : "";
}

/** The content with the text at `path` replaced. */
function withText(content: unknown, path: TextPath, text: string): unknown {
  const { field, entry } = path;
  if (field === undefined) return text;
  if (entry === undefined) {
    const next = { ...recordOf(content), [field]: text };
    return typeof content === "string" ? JSON.stringify(next) : next;
  }
  const list = readEntryList(content);
  if (!list) return content;
  return list.withItems(list.items.map((item) => (entryIdOf(item) === entry ? { ...item, [field]: text } : item)));
}

/** The text with the changes from `base` to `ours` and from `base` to `theirs` both made, through Yjs. */
export function mergeTexts(base: string, ours: string, theirs: string): string {
  if (ours === base) return theirs;
  if (theirs === base || theirs === ours) return ours;
  const root = newDoc(1);
  root.getText().insert(0, base);
  const start = Y.encodeStateAsUpdate(root);
  const merged = newDoc(0);
  Y.applyUpdate(merged, start);
  [ours, theirs].forEach((text, at) => {
    const side = newDoc(2 + at);
    Y.applyUpdate(side, start);
    writeText(side.getText(), text, false);
    Y.applyUpdate(merged, Y.encodeStateAsUpdate(side, Y.encodeStateVector(root)));
  });
  return merged.getText().toString();
}

/**
 * Applies a person's change of one text, from `before` (what their page
 * loaded) to `after` (what it holds), to the document as it holds the row
 * now, keeping what was changed there since the page loaded.
 */
export function editText(doc: Y.Doc, path: TextPath, before: string, after: string): void {
  const content = readContent(doc);
  const current = textAt(content, path);
  writeRow(doc, withText(content, path, mergeTexts(before, after, current)));
}

/** The document's state as base64, or only what it holds beyond `since` (an encoded state vector, base64). */
export function encodeUpdate(doc: Y.Doc, since?: string): string {
  return toBase64(Y.encodeStateAsUpdateV2(doc, since === undefined ? undefined : fromBase64(since)));
}

/** The document's state vector as base64, for `encodeUpdate` on another device. */
export const stateVectorOf = (doc: Y.Doc): string => toBase64(Y.encodeStateVector(doc));

export function applyUpdate(doc: Y.Doc, update: string): void {
  Y.applyUpdateV2(doc, fromBase64(update));
}
