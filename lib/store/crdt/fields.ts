// How a record's fields (or an entry's) live in a Y.Map of its document.
//
// A text field (textFields.ts) holds TEXT_MARK, its text the root Y.Text
// textOf names; any other field is one value. A field holding an object of
// fields of its own whose names say nothing of their kind (a custom
// tracker's `values`, by field id) is one value too, until a writer names
// texts among them (`NamedTexts`): from then on the field holds FIELDS_MARK
// and each of its fields is a key of the same map ("values", SUB, the field's
// id), a text among them with a root Y.Text of its own. The marks stay in the
// document, so every later write and merge keeps those texts as texts
// without knowing why.
//
// A field turned from one value into texts is turned under a client id made
// from the item that held the value, so two devices turning the same value
// write the same change, and the text it held stands once.
import * as Y from "yjs";
import { canonicalJson, isObject } from "./canonical";
import { clientIdOf, writeAs } from "./clientIds";
import { TEXT_MARK, textOf } from "./roots";
import { readText, writeText } from "./lineText";
import { TEXT_FIELDS } from "./textFields";

export type Fields = Record<string, unknown>;

/** The fields of a record's object fields that are texts a person writes, by the object field's name: `{ values: [field ids] }`. */
export type NamedTexts = Readonly<Record<string, readonly string[]>>;

/** How a write is made: the texts it names, and whether it is one device's edit (lineText.ts). */
export type How = { texts?: NamedTexts; edit?: boolean };

export const FIELDS_MARK = "\u0000fields";
const SUB = "\u0000/";

const subKey = (field: string, name: string) => field + SUB + name;
const ownerOf = (key: string) => key.slice(0, key.indexOf(SUB));
const isSubKey = (key: string) => key.includes(SUB);

// The id of the item that holds a key's value now, as text.
function itemOf(map: Y.Map<unknown>, key: string): string {
  const item = map._map.get(key);
  return item ? `${item.id.client}:${item.id.clock}` : "";
}

/** Makes the key hold `value`: a text as text edits, any other value replaced where it differs. */
function writeValue(doc: Y.Doc, map: Y.Map<unknown>, key: string, value: unknown, entry: string | undefined, isText: boolean, edit: boolean): void {
  const held = map.get(key);
  if ((isText || held === TEXT_MARK) && typeof value === "string") {
    if (held !== TEXT_MARK && typeof held === "string") {
      // A value written before it was known as text becomes text as every device turns it.
      writeAs(doc, clientIdOf("text", itemOf(map, key), held), () => {
        map.set(key, TEXT_MARK);
        writeText(textOf(doc, key, entry), held, false);
      });
    }
    // Its text lives at the document's root, so that two devices writing it first both write into one text.
    if (map.get(key) !== TEXT_MARK) map.set(key, TEXT_MARK);
    writeText(textOf(doc, key, entry), value, edit);
  } else if (held === undefined || held === TEXT_MARK || held === FIELDS_MARK || canonicalJson(held) !== canonicalJson(value)) {
    map.set(key, value);
  }
}

/** Makes the object field `field` hold `value` key by key, its named texts as texts. */
function writeSubFields(doc: Y.Doc, map: Y.Map<unknown>, field: string, value: Fields, entry: string | undefined, how: How): void {
  const held = map.get(field);
  if (held !== FIELDS_MARK) {
    const was = isObject(held) ? held : {};
    writeAs(doc, clientIdOf("fields", itemOf(map, field), canonicalJson(was)), () => {
      map.set(field, FIELDS_MARK);
      for (const name of Object.keys(was).sort()) if (was[name] !== undefined) map.set(subKey(field, name), was[name]);
    });
  }
  const named = new Set(how.texts?.[field]);
  for (const [name, sub] of Object.entries(value)) {
    if (sub !== undefined) writeValue(doc, map, subKey(field, name), sub, entry, named.has(name), how.edit === true);
  }
  for (const key of [...map.keys()]) if (isSubKey(key) && ownerOf(key) === field && value[key.slice(field.length + SUB.length)] === undefined) map.delete(key);
}

/** Makes `map` hold `fields`: texts changed where they differ, other values replaced, missing fields removed. */
export function writeFields(doc: Y.Doc, map: Y.Map<unknown>, fields: Fields, entry: string | undefined, how: How): void {
  for (const [name, value] of Object.entries(fields)) {
    if (value === undefined) continue;
    const heldKeyByKey = map.get(name) === FIELDS_MARK || (how.texts?.[name]?.length ?? 0) > 0;
    if (isObject(value) && heldKeyByKey) writeSubFields(doc, map, name, value, entry, how);
    else writeValue(doc, map, name, value, entry, TEXT_FIELDS.has(name), how.edit === true);
  }
  for (const key of [...map.keys()]) {
    const gone = isSubKey(key) ? map.get(ownerOf(key)) !== FIELDS_MARK : fields[key] === undefined;
    if (gone) map.delete(key);
  }
}

function readValue(doc: Y.Doc, map: Y.Map<unknown>, key: string, entry?: string): unknown {
  const value = map.get(key);
  return value === TEXT_MARK ? readText(textOf(doc, key, entry)) : value;
}

/** The fields `map` holds, each object's members in name order. */
export function readFields(doc: Y.Doc, map: Y.Map<unknown>, entry?: string): Fields {
  const keys = [...map.keys()].sort();
  const fields: Fields = {};
  for (const name of keys) {
    if (isSubKey(name)) continue;
    if (map.get(name) !== FIELDS_MARK) {
      fields[name] = readValue(doc, map, name, entry);
      continue;
    }
    const prefix = name + SUB;
    fields[name] = Object.fromEntries(keys.filter((key) => key.startsWith(prefix)).map((key) => [key.slice(prefix.length), readValue(doc, map, key, entry)]));
  }
  return fields;
}
