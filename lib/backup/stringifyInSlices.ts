// JSON.stringify(value, null, 2) of a backup, written a slice of rows at a
// time with the page getting its turn between slices, so exporting a large
// profile (for a sync, a published snapshot or a backup file) does not hold
// the page. The rows can be written as they are read, a page at a time, so
// that the whole profile is never held as objects. The text is the same,
// byte for byte: each piece is written by JSON.stringify inside a copy of its
// surroundings, which gives it the indentation it has in the whole.
import { pageTurns } from "./pageTurns";

const ROWS_PER_SLICE = 250;

// `"key": value` as it stands in the root object; undefined when the value has no JSON form.
function memberText(key: string, value: unknown): string | undefined {
  const text = JSON.stringify({ [key]: value }, null, 2);
  return text === "{}" ? undefined : text.slice(4, -2);
}

/** A list member of the root object written ahead, as pieces of its text. */
export type WrittenList = { readonly pieces: readonly string[] };

/** The list member `key` of the root object, its items read a page at a time from `pages`. */
export async function writeListInSlices(key: string, pages: AsyncIterable<readonly unknown[]>): Promise<WrittenList> {
  const turn = pageTurns();
  const head = "{\n  " + JSON.stringify(key) + ": [\n    ";
  const tail = "\n  ]\n}";
  const slices: string[] = [];
  for await (const page of pages) {
    for (let at = 0; at < page.length; at += ROWS_PER_SLICE) {
      if (slices.length > 0) slices.push(",\n    ");
      slices.push(JSON.stringify({ [key]: page.slice(at, at + ROWS_PER_SLICE) }, null, 2).slice(head.length, -tail.length));
      await turn();
    }
  }
  if (slices.length === 0) return { pieces: [JSON.stringify(key) + ": []"] };
  return { pieces: [head.slice(4), ...slices, tail.slice(0, -2)] };
}

/** The pieces of JSON.stringify(root, null, 2), with `list` written ahead in place of the member `key`. */
export function rootInPieces(root: Record<string, unknown>, key: string, list: WrittenList): string[] {
  const members: (readonly string[])[] = [];
  for (const [name, value] of Object.entries(root)) {
    if (name === key) members.push(list.pieces);
    else {
      const text = memberText(name, value);
      if (text !== undefined) members.push([text]);
    }
  }
  if (members.length === 0) return ["{}"];
  return ["{\n  ", ...members.flatMap((pieces, at) => (at === 0 ? pieces : [",\n  ", ...pieces])), "\n}"];
}
