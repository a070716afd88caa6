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
