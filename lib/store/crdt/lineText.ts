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
// they stay what they were before texts had one. The document a new row
// stands for is the row's first write, every line in it new: its open last
// lines are closed too (closeText), after all else it holds.
import type * as Y from "yjs";
import { textChanges } from "./textDiff";

const CLOSING = "closing";
// Inserted letters are never part of a closing break, whatever stands left of them.
const PLAIN = { [CLOSING]: null };

type Op = { insert?: unknown; attributes?: Record<string, unknown> };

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
 */
export function writeText(text: Y.Text, to: string, close: boolean): void {
  const open = to !== "" && !to.endsWith("\n");
  // A closing break the text now ends with, as written: an ordinary line break.
  if (!open && endsClosed(text)) text.format(text.length - 1, 1, PLAIN);
  const closed = endsClosed(text);
  const held = closed ? text.toString().slice(0, -1) : text.toString();
  const changes = textChanges(held, to);
  // From the end backwards, so each change's index in the old text still holds.
  for (const { index, remove, insert } of [...changes].reverse()) {
    if (remove > 0) text.delete(index, remove);
    if (insert.length > 0) text.insert(index, insert, PLAIN);
  }
  const last = changes.at(-1);
  const newLastLine = last !== undefined && last.insert !== "" && last.index + last.remove === held.length && (last.index === 0 || held[last.index - 1] === "\n");
  if (close && open && !closed && newLastLine) text.insert(text.length, "\n", { [CLOSING]: true });
  if (!open && endsClosed(text)) text.format(text.length - 1, 1, PLAIN);
}

/** Gives a text that ends open a closing break: the text's whole content was just typed. */
export function closeText(text: Y.Text): void {
  const held = text.toString();
  if (held !== "" && !held.endsWith("\n")) text.insert(text.length, "\n", { [CLOSING]: true });
}
