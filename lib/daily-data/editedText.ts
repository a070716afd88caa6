// A stored text that a person edits while the store may change under it (a
// journal page, a reflection). What the person types goes into a Y.Doc of the
// page's own, each edit as the difference from the text before it; that doc
// was forked from one of the text as last read or written (the base). A save
// applies the page's edits to the text as stored at that moment, never its
// whole text over it; a merge that changed the stored text reaches the page
// at once, with the caret kept where it was in the person's text.
import * as Y from "yjs";
import { simpleDiffStringWithCursor } from "lib0/diff";
import { textChanges } from "@/lib/store/crdt";

export type TextStore = {
  /** The text as stored now ("" when there is none). */
  read(): Promise<string>;
  /** Writes what `next` makes of the stored text, read in the same step; answers the text written. */
  write(next: (stored: string) => string): Promise<string>;
};

/** The selection as offsets into the text: [start, end], equal for a caret. */
export type Selection = readonly [number, number];

export type TextView = {
  /** Where the caret or selection is; null when it is not in the editor. */
  selection(): Selection | null;
  /** Shows a text a merge changed, with the selection moved along. */
  show(text: string, selection: Selection | null): void;
};

export type EditedText = {
  /** The page's text. */
  text(): string;
  /** The person changed the text to `next`; `caret` (where it is after the change) tells apart the same letters typed twice. */
  edit(next: string, caret?: number): void;
  /** True while edits wait for a save. */
  unsaved(): boolean;
  /** Applies the page's edits to the stored text; the page then also shows what was stored meanwhile. */
  save(): Promise<void>;
  /** Shows what was stored meanwhile (a merge), keeping the page's edits. */
  refresh(): Promise<void>;
};

// Where the page and a merge wrote at one place, the person's writing comes
// first (Yjs puts the lower client id to the left), so a line the person goes
// on typing is not cut by one a merge added after it; the merges' edits come
// from docs of random ids, all above these.
const PAGE = 0;
const BASE = 1;

const textOf = (doc: Y.Doc) => doc.getText("text");

function docOf(text: string): Y.Doc {
  const doc = new Y.Doc();
  doc.clientID = BASE;
  textOf(doc).insert(0, text);
  return doc;
}

function fork(doc: Y.Doc, clientID?: number): Y.Doc {
  const copy = new Y.Doc();
  if (clientID !== undefined) copy.clientID = clientID;
  Y.applyUpdate(copy, Y.encodeStateAsUpdate(doc));
  return copy;
}

/**
 * Turns the doc's text into `next`: a keystroke (given the caret after it) as
 * the one stretch it changed, any other change as the places it changed.
 */
function changeTo(text: Y.Text, next: string, caret?: number): void {
  const now = text.toString();
  if (now === next) return;
  // A keystroke's change starts where the caret went less what it added: "a" typed before "a" is not typed after it.
  const changes = caret === undefined ? textChanges(now, next) : [simpleDiffStringWithCursor(now, next, caret - Math.max(0, next.length - now.length))];
  text.doc!.transact(() => {
    // From the last place back, so the earlier places keep their offsets.
    for (const { index, remove, insert } of changes.reverse()) {
      if (remove > 0) text.delete(index, remove);
      if (insert) text.insert(index, insert);
    }
  });
}

/** What `from` holds that `to` lacks, applied to `to`. */
const bringInto = (to: Y.Doc, from: Y.Doc) => Y.applyUpdate(to, Y.encodeStateAsUpdate(from, Y.encodeStateVector(to)));

export async function openEditedText(store: TextStore, view: TextView): Promise<EditedText> {
  let base = docOf(await store.read());
  const page = fork(base, PAGE);
  let edits = 0;
  let savedEdits = 0;
  let queue: Promise<unknown> = Promise.resolve();

  // The base turned into the stored text: what changed since it was read becomes an edit of it.
  const baseAt = (stored: string) => {
    const next = fork(base);
    changeTo(textOf(next), stored);
    return next;
  };

  // The page takes in what the new base holds; the selection sticks to the letter before it.
  const catchUp = (next: Y.Doc) => {
    const text = textOf(page);
    const before = text.toString();
    const selection = view.selection();
    const kept = selection?.map((at) => Y.createRelativePositionFromTypeIndex(text, at, -1));
    bringInto(page, next);
    base = next;
    const after = text.toString();
    if (after === before) return;
    const moved = kept?.map((position) => Y.createAbsolutePositionFromRelativePosition(position, page)?.index ?? 0);
    view.show(after, moved ? [moved[0], moved[1]] : null);
  };

  // Saves and refreshes run one after another, each from the base the one before left.
  const inTurn = (step: () => Promise<void>): Promise<void> => {
    const ran = queue.then(step);
    queue = ran.catch(() => {});
    return ran;
  };

  return {
    text: () => textOf(page).toString(),
    edit(next, caret) {
      changeTo(textOf(page), next, caret);
      edits++;
    },
    unsaved: () => edits !== savedEdits,
    save: () =>
      inTurn(async () => {
        let written: Y.Doc | undefined;
        let upTo = edits;
        await store.write((stored) => {
          written = baseAt(stored);
          upTo = edits;
          bringInto(written, page);
          return textOf(written).toString();
        });
        savedEdits = upTo;
        catchUp(written!);
      }),
    refresh: () => inTurn(async () => catchUp(baseAt(await store.read()))),
  };
}
