// How a row's document is written in its member (`metadata.crdt`): the
// document's Yjs update (v2 encoding), deflated, as base64 after a mark.
// Most of a small document's update is a few names written over and over
// (roots, field names, entry ids, the text marks), which deflating more than
// halves. A member without the mark is the bare update as base64, as rows
// were written before; it is read as ever, so rows already stored and rows
// from devices of an older version merge as they did.
import * as Y from "yjs";
import { deflateSync, inflateSync } from "fflate";
import { fromBase64, toBase64 } from "lib0/buffer";

// Not a base64 letter: a bare update's member never starts with it.
export const DEFLATED = "z:";

/** The member holding the document's state. */
export const memberOf = (doc: Y.Doc): string => DEFLATED + toBase64(deflateSync(Y.encodeStateAsUpdateV2(doc)));

/** The Yjs update (v2 encoding) a member holds, in either of its forms. */
export function updateOf(member: string): Uint8Array {
  return member.startsWith(DEFLATED) ? inflateSync(fromBase64(member.slice(DEFLATED.length))) : fromBase64(member);
}
