// JSON.stringify(value, null, 2) of a backup, written a slice of rows at a
// time with the page getting its turn between slices, so exporting a large
// profile (for a sync, a published snapshot or a backup file) does not hold
// the page. The text is the same, byte for byte: each piece is written by
// JSON.stringify inside a copy of its surroundings, which gives it the
// indentation it has in the whole.
import { pageTurns } from "./pageTurns";

const ROWS_PER_SLICE = 250;

// `"key": value` as it stands in the root object; undefined when the value has no JSON form.
function memberText(key: string, value: unknown): string | undefined {
  const text = JSON.stringify({ [key]: value }, null, 2);
  return text === "{}" ? undefined : text.slice(4, -2);
}

async function listMember(key: string, items: readonly unknown[], turn: () => Promise<void>): Promise<string> {
  if (items.length === 0) return JSON.stringify(key) + ": []";
  const head = "{\n  " + JSON.stringify(key) + ": [\n    ";
  const tail = "\n  ]\n}";
  const slices: string[] = [];
  for (let at = 0; at < items.length; at += ROWS_PER_SLICE) {
    slices.push(JSON.stringify({ [key]: items.slice(at, at + ROWS_PER_SLICE) }, null, 2).slice(head.length, -tail.length));
    await turn();
  }
  return head.slice(4) + slices.join(",\n    ") + tail.slice(0, -2);
}

/** The text of `root` as JSON.stringify(root, null, 2) writes it; the list under `sliced` goes a slice at a time. */
export async function stringifyInSlices(root: Record<string, unknown>, sliced: string): Promise<string> {
  const turn = pageTurns();
  const members: string[] = [];
  for (const [key, value] of Object.entries(root)) {
    const text = key === sliced && Array.isArray(value) ? await listMember(key, value, turn) : memberText(key, value);
    if (text !== undefined) members.push(text);
  }
  return members.length === 0 ? "{}" : "{\n  " + members.join(",\n  ") + "\n}";
}
