// The changes that turn one text into another, found line by line (the
// longest run of lines both share), each changed stretch narrowed to the
// letters that differ. A text changed in several places gives one change per
// place, so an edit made elsewhere meanwhile keeps its place between them.
import { simpleDiffString } from "lib0/diff";

/** At `index` of the old text, `remove` letters go and `insert` comes. */
export type TextChange = { index: number; remove: number; insert: string };

// Lines compared with each other at most: past that the stretch between the
// common first and last lines is one change.
const MAX_COMPARED = 4_000_000;

/** Lines and the line breaks between them, so that joined they give the text again. */
const linesOf = (text: string) => text.split(/(\n)/);

/** The changes from `from` to `to`, in the order of the text, none overlapping. */
export function textChanges(from: string, to: string): TextChange[] {
  if (from === to) return [];
  const a = linesOf(from);
  const b = linesOf(to);
  let start = 0;
  while (start < a.length && start < b.length && a[start] === b[start]) start++;
  let endA = a.length;
  let endB = b.length;
  while (endA > start && endB > start && a[endA - 1] === b[endB - 1]) {
    endA--;
    endB--;
  }
  const offset = a.slice(0, start).join("").length;
  const middle = pairsOfLines(a.slice(start, endA), b.slice(start, endB));
  const changes: TextChange[] = [];
  let at = offset;
  for (const { removed, inserted } of middle) {
    if (removed !== inserted) {
      const { index, remove, insert } = simpleDiffString(removed, inserted);
      changes.push({ index: at + index, remove, insert });
    }
    at += removed.length;
  }
  return changes;
}

/**
 * The old and new lines as stretches in order: a shared line is a stretch
 * whose old and new text are equal, the lines between two shared ones one
 * stretch of old text and its new text.
 */
function pairsOfLines(a: string[], b: string[]): { removed: string; inserted: string }[] {
  if (a.length === 0 || b.length === 0 || a.length * b.length > MAX_COMPARED) return [{ removed: a.join(""), inserted: b.join("") }];
  // longest[i][j]: the number of lines a[i..] and b[j..] share in order.
  const width = b.length + 1;
  const longest = new Uint32Array((a.length + 1) * width);
  for (let i = a.length - 1; i >= 0; i--) {
    for (let j = b.length - 1; j >= 0; j--) {
      longest[i * width + j] = a[i] === b[j] ? longest[(i + 1) * width + j + 1] + 1 : Math.max(longest[(i + 1) * width + j], longest[i * width + j + 1]);
    }
  }
  const stretches: { removed: string; inserted: string }[] = [];
  let removed = "";
  let inserted = "";
  let i = 0;
  let j = 0;
  while (i < a.length || j < b.length) {
    if (i < a.length && j < b.length && a[i] === b[j]) {
      if (removed || inserted) stretches.push({ removed, inserted });
      stretches.push({ removed: a[i], inserted: b[j] });
      removed = inserted = "";
      i++;
      j++;
    } else if (j >= b.length || (i < a.length && longest[(i + 1) * width + j] >= longest[i * width + j + 1])) removed += a[i++];
    else inserted += b[j++];
  }
  if (removed || inserted) stretches.push({ removed, inserted });
  return stretches;
}
