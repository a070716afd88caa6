// A row's document: read from the row's member, or built from its content,
// and the member written back.
//
// `metadata.crdt` holds either the document's encoded state (member.ts) or
// FRESH: "this row stands for the document of its content", which every
// device turns into the same document (under a client id made from the
// row's key, creation time and content), so the many rows written once, or
// changed only before any other device held them, carry no state. A row
// without the member was written before documents existed, or by a device
// of an older version: its document is built from its content as well,
// under a client id made from its key and content and marked with that id
// as its `base`, so two devices starting from the same old text build the
// same bytes and never hold it twice. Two documents built from different
// old texts cannot be merged by Yjs without holding both texts; mergeRowDocs
// settles those as an older device does (the later row stands), on a
// document every device picks.
import * as Y from "yjs";
import { toBase64 } from "lib0/buffer";
import { canonicalJson } from "./canonical";
import { clientIdOf, newDoc, writeAs } from "./clientIds";
import { readContent, writeContent } from "./content";
import type { How, NamedTexts } from "./fields";
import { markRowDeleted, markRowLive, rowIsLive } from "./liveness";
import { closeText } from "./lineText";
import { updateOf } from "./member";
import { fieldTexts, rootsOf } from "./roots";
import { entryIdOf, readEntryList, type EntryItem } from "../entryLists";

export { clientIdOf, newDoc, writeAs } from "./clientIds";
export { memberOf } from "./member";

export const FRESH = "~";

export type KeyedRow = {
  date: string;
  category: string;
  subcategory: string;
  content?: unknown;
  metadata?: { crdt?: unknown; created_at?: unknown; updated_at?: unknown; deleted_at?: unknown } & Record<string, unknown>;
};

export type RowDoc = {
  doc: Y.Doc;
  /** The row had no member: its document was built from its content. */
  built: boolean;
  /** The client id of the old content the document grew from, if any. */
  base?: string;
};

const keyText = (row: KeyedRow) => JSON.stringify([row.date, row.category, row.subcategory]);

const isDeleted = (row: KeyedRow) => typeof row.metadata?.deleted_at === "string";

function holdRow(doc: Y.Doc, content: unknown, deleted: boolean, how?: How): void {
  writeContent(doc, content, how);
  if (deleted) {
    if (rowIsLive(doc)) markRowDeleted(doc);
  } else markRowLive(doc);
}

const holdsRow = (doc: Y.Doc, content: unknown, deleted: boolean) =>
  rowIsLive(doc) !== deleted && canonicalJson(readContent(doc)) === canonicalJson(content);

/**
 * The document a freshly created row stands for (see FRESH). Its texts' last
 * lines are new lines, closed as an edit closes them (lineText.ts), so that
 * two devices creating the row at once keep their lines apart; the breaks
 * come after all else the document holds.
 */
function freshDoc(row: KeyedRow): Y.Doc {
  const doc = newDoc();
  writeAs(doc, clientIdOf("fresh", keyText(row), String(row.metadata?.created_at ?? ""), canonicalJson(row.content)), () => {
    holdRow(doc, row.content, isDeleted(row));
    for (const text of [rootsOf(doc).text, ...fieldTexts(doc)]) closeText(text);
  });
  return doc;
}

const baseOf = (doc: Y.Doc) => {
  const base = rootsOf(doc).meta.get("base");
  return typeof base === "string" ? base : undefined;
};

/** The document of a stored or incoming row. */
export function rowDoc(row: KeyedRow): RowDoc {
  const member = row.metadata?.crdt;
  if (member === FRESH) return { doc: freshDoc(row), built: false };
  if (typeof member !== "string" || member === "") {
    const doc = newDoc();
    const id = clientIdOf("base", keyText(row), canonicalJson(row.content), String(isDeleted(row)));
    writeAs(doc, id, () => {
      rootsOf(doc).meta.set("base", id.toString(16));
      holdRow(doc, row.content, isDeleted(row));
    });
    return { doc, built: true, base: id.toString(16) };
  }
  const doc = newDoc();
  Y.applyUpdateV2(doc, updateOf(member));
  // A member that no longer matches the content (a writer that kept it while changing the content) follows the content.
  if (!holdsRow(doc, row.content, isDeleted(row))) {
    const id = clientIdOf("follow", keyText(row), toBase64(Y.encodeStateVector(doc)), canonicalJson(row.content));
    writeAs(doc, id, () => holdRow(doc, row.content, isDeleted(row)));
  }
  return { doc, built: false, base: baseOf(doc) };
}

/** The member of a row just created with this content: the row stands for its own document. */
export const freshMember = (): string => FRESH;

/** Makes a document hold the row's content and deletion, as an edit of this device; `texts` names texts inside object fields (fields.ts). */
export function writeRow(doc: Y.Doc, content: unknown, deleted = false, texts?: NamedTexts): void {
  doc.transact(() => holdRow(doc, content, deleted, { texts, edit: true }));
}

export type Version = { row: KeyedRow; at: RowDoc };

// Of two versions, the one an older device's merge keeps: the later row, or
// of two rows of one time the greater content, so both sides pick the same.
function laterOf(a: KeyedRow, b: KeyedRow): KeyedRow {
  const [ta, tb] = [Date.parse(String(a.metadata?.updated_at)) || 0, Date.parse(String(b.metadata?.updated_at)) || 0];
  if (ta !== tb) return ta > tb ? a : b;
  return canonicalJson([a.content, isDeleted(a)]) >= canonicalJson([b.content, isDeleted(b)]) ? a : b;
}

// The later row's content; of two lists, the later row's entries and then
// the entries only the other holds, as the entry-by-entry merge always did.
function settledContent(later: KeyedRow, other: KeyedRow): unknown {
  const mine = readEntryList(later.content);
  const theirs = !isDeleted(other) && readEntryList(other.content);
  if (!mine || !theirs || isDeleted(later)) return later.content;
  const keyOf = (item: EntryItem) => entryIdOf(item) ?? canonicalJson(item);
  const held = new Set(mine.items.map(keyOf));
  return mine.withItems([...mine.items, ...theirs.items.filter((item) => !held.has(keyOf(item)))]);
}

/** Two rows that share no history settled as an older device settles them: the row that stands, and what it then holds. */
export function settleRows(a: KeyedRow, b: KeyedRow): { later: KeyedRow; content: unknown; deleted: boolean } {
  const later = laterOf(a, b);
  return { later, content: settledContent(later, later === a ? b : a), deleted: isDeleted(later) };
}

/**
 * The document of the two versions merged. Documents of one history merge
 * through Yjs. A version built from old content that the other did not grow
 * from, and two documents grown from different old contents, are settled
 * as an older device settles two rows: the later row's content stands (of
 * two lists, with the entries only the other holds),
 * written as a change (not a copy beside it) onto the document of a member,
 * or of the two bases the greater, under a client id made from that document
 * and the content, so every device that settles them writes the same change.
 */
export function mergeRowDocs(local: Version, incoming: Version): { doc: Y.Doc; settled: boolean } {
  const [l, i] = [local.at, incoming.at];
  const sameHistory = l.base === i.base || (!l.built && !i.built && (l.base === undefined || i.base === undefined));
  if (sameHistory) {
    Y.applyUpdateV2(l.doc, Y.encodeStateAsUpdateV2(i.doc, Y.encodeStateVector(l.doc)));
    return { doc: l.doc, settled: false };
  }
  const kept = l.built !== i.built ? (l.built ? incoming : local) : (l.base ?? "") >= (i.base ?? "") ? local : incoming;
  const { later, content, deleted } = settleRows(local.row, incoming.row);
  const doc = kept.at.doc;
  if (!holdsRow(doc, content, deleted)) {
    const id = clientIdOf("settle", keyText(later), toBase64(Y.encodeStateVector(doc)), canonicalJson([content, deleted]));
    writeAs(doc, id, () => holdRow(doc, content, deleted));
  }
  return { doc, settled: true };
}
