// The named roots of a row's document (content.ts describes each).
import * as Y from "yjs";

export const rootsOf = (doc: Y.Doc) => ({
  meta: doc.getMap<unknown>("meta"),
  text: doc.getText("text"),
  fields: doc.getMap<unknown>("fields"),
  entries: doc.getMap<Y.Map<unknown>>("entries"),
  order: doc.getArray<string>("order"),
  gone: doc.getMap<Uint8Array>("gone"),
});

// A text field's value in its map: the text itself is a root of the document.
export const TEXT_MARK = "\u0000text";

const FIELD_TEXT = "f:";

/** The root text of a record's text field, or of an entry's. */
export const textOf = (doc: Y.Doc, field: string, entry?: string): Y.Text =>
  doc.getText(FIELD_TEXT + JSON.stringify(entry === undefined ? [field] : [field, entry]));

/** Every root text of a field (the texts of an entry's fields when `entry` is given). */
export function fieldTexts(doc: Y.Doc, entry?: string): Y.Text[] {
  const texts: Y.Text[] = [];
  for (const name of doc.share.keys()) {
    if (!name.startsWith(FIELD_TEXT)) continue;
    const path = JSON.parse(name.slice(FIELD_TEXT.length)) as string[];
    if (entry === undefined || path[1] === entry) texts.push(doc.getText(name));
  }
  return texts;
}
