// Client ids every device derives alike, for writes two devices must make as
// the same bytes, and writing under them.
import * as Y from "yjs";
import { uint32 } from "lib0/random";

// FNV-1a over the text: a client id every device computes alike.
export function clientIdOf(...parts: string[]): number {
  let hash = 0x811c9dc5;
  for (const ch of parts.join("\u0000")) {
    hash ^= ch.codePointAt(0)!;
    hash = Math.imul(hash, 0x01000193);
  }
  return hash >>> 0;
}

/** A document whose writes are made under `clientId` (a new random one when omitted). */
export function newDoc(clientId?: number): Y.Doc {
  const doc = new Y.Doc();
  if (clientId !== undefined) doc.clientID = clientId;
  return doc;
}

/** Writes `work` under `clientId`, then gives the document a random client id again. */
export function writeAs(doc: Y.Doc, clientId: number, work: () => void): void {
  const own = doc.clientID;
  doc.clientID = clientId;
  try {
    doc.transact(work);
  } finally {
    doc.clientID = own === clientId ? uint32() : own;
  }
}
