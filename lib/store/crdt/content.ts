// How a row's content lives in its Yjs document, and back.
//
//   meta     Y.Map: "kind" ("text", "record" or "list"), "form" (how the
//            content is written: an object or its JSON text, a list or its
//            JSON text, a list inside an object), "base" (see rowDoc.ts) and
//            "deleted" (see liveness.ts)
//   text     Y.Text: the content of a row that is text (a journal page)
//   fields   Y.Map: a record's fields, or the fields around a list, as
//            fields.ts writes them: a text field's text is a root Y.Text
//   entries  Y.Map: a list's entries by id, each a Y.Map of its fields (their
//            texts at the root too)
//   order    Y.Array: entry ids in the order they were first added
//   gone     Y.Map: the state vectors the deletions of entries had seen (liveness.ts)
//
// The content read back has its fields in name order, so every device that
// holds the same document reads the same content.
import * as Y from "yjs";
import { entryIdOf, readEntryList, type EntryItem } from "../entryLists";
import { canonicalJson, isObject } from "./canonical";
import { readFields, writeFields, type Fields, type How } from "./fields";
import { clearGone, entryIsLive, markGone } from "./liveness";
import { fieldTexts, rootsOf } from "./roots";
import { readText, writeText } from "./lineText";

export { canonicalJson } from "./canonical";

type Kind = "text" | "record" | "list";
type Form = "object" | "json" | "array" | "arrayJson" | "inObject" | "inObjectJson";
function parsedObject(text: string): Fields | undefined {
  if (!text.trimStart().startsWith("{")) return undefined;
  try {
    const value: unknown = JSON.parse(text);
    return isObject(value) ? value : undefined;
  } catch {
    return undefined;
  }
}

// A key for an entry without an id, so that it is held once.
const looseKey = (item: EntryItem) => "~" + canonicalJson(item);
const keyOf = (item: EntryItem) => entryIdOf(item) ?? looseKey(item);

type Shape =
  | { kind: "text"; text: string }
  | { kind: "record"; form: Form; fields: Fields }
  | { kind: "list"; form: Form; fields: Fields; items: readonly EntryItem[] };

function shapeOf(content: unknown): Shape {
  const list = readEntryList(content);
  if (list) {
    if (Array.isArray(content)) return { kind: "list", form: "array", fields: {}, items: list.items };
    if (typeof content === "string") return { kind: "list", form: "arrayJson", fields: {}, items: list.items };
    const { entries, ...fields } = content as Fields;
    return { kind: "list", form: typeof entries === "string" ? "inObjectJson" : "inObject", fields, items: list.items };
  }
  if (typeof content === "string") {
    const fields = parsedObject(content);
    return fields ? { kind: "record", form: "json", fields } : { kind: "text", text: content };
  }
  if (isObject(content)) return { kind: "record", form: "object", fields: content };
  // Anything else (a number, a list of values, nothing) is kept as one value.
  return { kind: "record", form: "object", fields: { "": content } };
}

function writeEntries(doc: Y.Doc, items: readonly EntryItem[], how: How): void {
  const { entries, order } = rootsOf(doc);
  const kept = new Set<string>();
  for (const item of items) {
    const key = keyOf(item);
    if (kept.has(key)) continue;
    kept.add(key);
    let entry = entries.get(key);
    if (!entry) {
      entry = new Y.Map<unknown>();
      entries.set(key, entry);
      order.push([key]);
    }
    writeFields(doc, entry, item, key, how);
    // Written again after its deletion: it is back.
    clearGone(doc, key);
  }
  const seen = Y.encodeStateVector(doc);
  for (const key of liveEntryKeys(doc)) if (!kept.has(key)) markGone(doc, key, seen);
}

function liveEntryKeys(doc: Y.Doc): string[] {
  const { entries, order } = rootsOf(doc);
  const keys = new Set([...order.toArray(), ...[...entries.keys()].sort()]);
  return [...keys].filter((key) => entries.has(key) && entryIsLive(doc, key));
}

/** Every root emptied, for a row whose content changed its kind. */
function clear(doc: Y.Doc): void {
  const { text, fields, entries, order, gone } = rootsOf(doc);
  for (const root of fieldTexts(doc)) root.delete(0, root.length);
  text.delete(0, text.length);
  for (const map of [fields, entries, gone] as Y.Map<unknown>[]) for (const key of [...map.keys()]) map.delete(key);
  order.delete(0, order.length);
}

/**
 * Makes the document hold `content`, changing only what differs from what it
 * holds now: `texts` names texts inside object fields (fields.ts); `edit`:
 * written as one device's edit, its texts' last lines closed (lineText.ts).
 */
export function writeContent(doc: Y.Doc, content: unknown, how: How = {}): void {
  const shape = shapeOf(content);
  const { meta, text, fields } = rootsOf(doc);
  doc.transact(() => {
    if (meta.get("kind") !== undefined && meta.get("kind") !== shape.kind) clear(doc);
    if (meta.get("kind") !== shape.kind) meta.set("kind", shape.kind);
    if (shape.kind === "text") {
      writeText(text, shape.text, how.edit === true);
      return;
    }
    if (meta.get("form") !== shape.form) meta.set("form", shape.form);
    writeFields(doc, fields, shape.fields, undefined, how);
    if (shape.kind === "list") writeEntries(doc, shape.items, how);
  });
}

/** The content the document holds, in the form its row writes it. */
export function readContent(doc: Y.Doc): unknown {
  const { meta, text, fields, entries } = rootsOf(doc);
  const kind = meta.get("kind") as Kind | undefined;
  if (kind === "text" || kind === undefined) return readText(text);
  const form = meta.get("form") as Form;
  const shell = readFields(doc, fields);
  if (kind === "record") {
    if (form === "json") return JSON.stringify(shell);
    return Object.keys(shell).length === 1 && "" in shell ? shell[""] : shell;
  }
  const items = liveEntryKeys(doc).map((key) => readFields(doc, entries.get(key)!, key));
  const empty = form === "array" ? [] : form === "arrayJson" ? "[]" : { ...shell, entries: form === "inObjectJson" ? "[]" : [] };
  return readEntryList(empty)!.withItems(items);
}
