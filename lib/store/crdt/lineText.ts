// A text a person writes, held so that lines typed at one place at the same
// moment on two devices stay lines of their own.
//
// Two devices typing a line into an empty text, or after its last line
// break, insert at one place, and Yjs puts the two insertions side by side:
// bare, they would run into one line. So a device's write that types such a
// new last line without a line break holds one after it, marked as the
// text's closing break (a format attribute: the text read back leaves it
// out). Each device's new line then comes with a break of its own; merged,
// the break of the line that ends up above is an ordinary line break
// between the two. A line typed on at the end of a last line that has no
// break goes on that line, as it would on one device.
//
// Documents built from an old row's content (the same bytes on every
// device) and writes every device makes alike add no closing break, so that
// they stay what they were before texts had one. The first edit of such a
// text that ends open gives it its closing break as every device holding the
// same text gives it (under a client id made from the text's items), so the
// old last line has one break however many devices type after it. The
// document a new row stands for is the row's first write, every line in it
// new: its open last lines are closed too (closeText), after all else it
// holds.
import type * as Y from "yjs";
import { clientIdOf, writeAs } from "./clientIds";
import { textChanges, type TextChange } from "./textDiff";

const CLOSING = "closing";
// Inserted letters are never part of a closing break, whatever stands left of them.
const PLAIN = { [CLOSING]: null };

type Op = { insert?: unknown; attributes?: Record<string, unknown> };

const endsOpen = (text: string) => text !== "" && !text.endsWith("\n");

function endsClosed(text: Y.Text): boolean {
  const last = (text.toDelta() as Op[]).at(-1);
  return typeof last?.insert === "string" && last.insert.endsWith("\n") && last.attributes?.[CLOSING] === true;
}

/** The text as the person wrote it: without its closing break. */
export function readText(text: Y.Text): string {
  const held = text.toString();
  return endsClosed(text) ? held.slice(0, -1) : held;
}

/**
 * Makes `text` read `to` with one change for each place that differs, so
 * that another device's edit made between two of them keeps its place; with
 * `close`, a line typed at the start of the text's last line (into an empty
 * text, or after its last line break) gets a closing break.
 *
 * A closed text is compared with its closing break as the break of its last
 * line, and `to` with a break after it where it ends open: a line typed
 * after the last line goes after that break, which becomes an ordinary one,
 * so that a deletion of the line above, taking that line's own break, never
 * takes the break the new line stands on.
 */
export function writeText(text: Y.Text, to: string, close: boolean): void {
  if (readText(text) === to) return;
  if (close && !endsClosed(text) && endsOpen(text.toString())) closeAlike(text);
  const open = endsOpen(to);
  const closed = endsClosed(text);
  const held = text.toString();
  const changes = textChanges(held, closed && open ? to + "\n" : to);
  // From the end backwards, so each change's index in the old text still holds.
  for (const { index, remove, insert } of [...changes].reverse()) {
    if (remove > 0) text.delete(index, remove);
    if (insert.length > 0) text.insert(index, insert, PLAIN);
  }
  if (closed) keepClosingLast(text, open);
  else if (close && open && startsLastLine(held, changes.at(-1))) text.insert(text.length, "\n", { [CLOSING]: true });
}

// Whether a change of `held` types the text's new last line: it reaches the end from the start of a line.
function startsLastLine(held: string, change: TextChange | undefined): boolean {
  if (change === undefined || change.insert === "" || change.index + change.remove !== held.length) return false;
  return change.index === 0 || held[change.index - 1] === "\n";
}

// Only the text's last break is its closing one, and only while the text ends open.
function keepClosingLast(text: Y.Text, open: boolean): void {
  const last = text.length - 1;
  let at = 0;
  for (const op of text.toDelta() as Op[]) {
    const length = typeof op.insert === "string" ? op.insert.length : 1;
    if (op.attributes?.[CLOSING] === true) {
      const plain = open && at + length - 1 === last ? length - 1 : length;
      if (plain > 0) text.format(at, plain, PLAIN);
    }
    at += length;
  }
  if (open && !endsClosed(text)) text.format(last, 1, { [CLOSING]: true });
}

/** Gives a text that ends open a closing break: the text's whole content was just typed. */
export function closeText(text: Y.Text): void {
  if (endsOpen(text.toString())) text.insert(text.length, "\n", { [CLOSING]: true });
}

// The items a text holds, as runs of one client's clocks, deleted or not:
// the same on every device that holds the same text, however its items were
// split or joined there.
function itemsOf(text: Y.Text): string {
  const runs: [number, number, number, boolean][] = [];
  for (let item = text._start; item !== null; item = item.right) {
    const { client, clock } = item.id;
    const last = runs.at(-1);
    if (last?.[0] === client && last[2] === clock && last[3] === item.deleted) last[2] = clock + item.length;
    else runs.push([client, clock, clock + item.length, item.deleted]);
  }
  return JSON.stringify(runs);
}

// A closing break that every device holding the same text writes as the same one.
const closeAlike = (text: Y.Text) => writeAs(text.doc!, clientIdOf("close", itemsOf(text)), () => closeText(text));
