// Two versions of one record that were changed on two devices since they
// last agreed (editCounts.ts tells): one version stands, and what a person
// wrote in the other is kept in it. Each text field (freeText.ts) the two
// versions hold differently becomes this device's text, a line naming the
// device the other text came from, and that text; a text that already holds
// the other is kept as it is. A day's record whose content is text of its
// own (a journal page) is joined the same way. Fields that are not text
// follow the version that stands.
import { FREE_TEXT_FIELDS } from "@/lib/trackers/freeText";
import type { EntryItem } from "@/lib/store/entryLists";

// Where the other device is not known (a backup file).
export const UNNAMED_SOURCE = "another device";
const NAME_LIMIT = 60;

/** A device name fit for the line in a text: one line, no direction overrides, bounded. */
export function sourceName(name: string | undefined): string {
  // eslint-disable-next-line no-control-regex
  const clean = (name ?? "").replace(/[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g, " ").trim();
  if (!clean) return UNNAMED_SOURCE;
  return clean.length > NAME_LIMIT ? clean.slice(0, NAME_LIMIT - 1) + "…" : clean;
}

export const otherDeviceLine = (source: string) => `— Also written on ${source} —`;

/** Both texts in one; a text that already holds the other (or an empty one) gives just the fuller one. */
export function joinTexts(local: string, incoming: string, source: string): string {
  if (incoming.trim() === "" || local.includes(incoming)) return local;
  if (local.trim() === "" || incoming.includes(local)) return incoming;
  return `${local}\n\n${otherDeviceLine(source)}\n${incoming}`;
}

export type BothKept<T> = { value: T; textsKept: boolean };

const textOrNone = (value: unknown): value is string | undefined => value === undefined || typeof value === "string";

/**
 * `kept` (one of the two versions) with the text fields of `local` and
 * `incoming` joined; `textsKept` when both had written a text of their own.
 */
export function keepBothTexts(kept: EntryItem, local: EntryItem, incoming: EntryItem, source: string): BothKept<EntryItem> {
  let value = kept;
  let textsKept = false;
  for (const field of FREE_TEXT_FIELDS) {
    const mine = local[field];
    const theirs = incoming[field];
    if (mine === theirs || !textOrNone(mine) || !textOrNone(theirs)) continue;
    const text = joinTexts(mine ?? "", theirs ?? "", source);
    if (text !== (value[field] ?? "")) value = { ...value, [field]: text };
    if (mine?.trim() && theirs?.trim()) textsKept = true;
  }
  return { value, textsKept };
}

const isItem = (value: unknown): value is EntryItem => typeof value === "object" && value !== null && !Array.isArray(value);

// Text that is a person's own (not JSON written as text).
function ownText(value: unknown): value is string {
  if (typeof value !== "string") return false;
  const start = value.trimStart()[0];
  if (start !== "{" && start !== "[") return true;
  try {
    JSON.parse(value);
    return false;
  } catch {
    return true;
  }
}

/**
 * The content of a day's one record changed on both devices: journal text
 * joined, or the version that stands with both versions' text fields.
 * Undefined when the record holds no text of a person's that differs: then
 * the newer record stands as it does for every other record.
 */
export function keepBothRecords(kept: unknown, local: unknown, incoming: unknown, source: string): BothKept<unknown> | undefined {
  if (ownText(local) && ownText(incoming)) return { value: joinTexts(local, incoming, source), textsKept: true };
  if (!isItem(kept) || !isItem(local) || !isItem(incoming)) return undefined;
  const both = keepBothTexts(kept, local, incoming, source);
  return both.textsKept || both.value !== kept ? both : undefined;
}
