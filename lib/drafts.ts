// What was typed into an entry dialog that was dismissed without saving
// (Escape, a click outside, the Close button): the next open of the same
// dialog for the same entry starts from it. Held in memory only, so it
// outlives moving between pages but not the session: log-out drops every one.
// Cancel and a successful save drop the dialog's draft.

const drafts = new Map<string, unknown>();

/** The key of one dialog's draft: its owner (a tracker, a kind of dialog) and the entry edited, or none for a new one. */
export const draftKey = (owner: string, entryId?: string | null): string => `${owner}\u001f${entryId ?? ""}`;

// A number per form table, so that the drafts of one page's dialogs (general
// and arrhythmia, say) stay apart.
const formIds = new WeakMap<object, number>();
let formsSeen = 0;
export function formIdOf(form: object): number {
  const known = formIds.get(form);
  if (known !== undefined) return known;
  formIds.set(form, ++formsSeen);
  return formsSeen;
}

export function readDraft<T>(key: string): T | undefined {
  return drafts.get(key) as T | undefined;
}

export function dropDraft(key: string): void {
  drafts.delete(key);
}

export function clearDrafts(): void {
  drafts.clear();
}

// A value with the parts that hold nothing taken out: blank texts, empty
// lists, unset and false values, and objects left empty by that; keys sorted.
function typed(value: unknown): unknown {
  if (value === null || value === undefined || value === false) return undefined;
  if (typeof value === "string") return value.trim() === "" ? undefined : value;
  if (Array.isArray(value)) {
    const items = value.map(typed).filter((item) => item !== undefined);
    return items.length > 0 ? items : undefined;
  }
  if (typeof value === "object") {
    const entries = Object.keys(value)
      .sort()
      .map((key) => [key, typed((value as Record<string, unknown>)[key])] as const)
      .filter(([, item]) => item !== undefined);
    return entries.length > 0 ? Object.fromEntries(entries) : undefined;
  }
  return value;
}

/** Whether `now` holds something that `start` does not: a field emptied again, or a box ticked and unticked, is no typing. */
export function hasTyping(start: unknown, now: unknown): boolean {
  return JSON.stringify(typed(start)) !== JSON.stringify(typed(now));
}

/** Keeps `draft` when `current` differs from the form the dialog opened with; otherwise drops what was kept before. */
export function keepDraftIfTyped(key: string, start: unknown, current: unknown, draft: unknown = current): boolean {
  if (!hasTyping(start, current)) {
    drafts.delete(key);
    return false;
  }
  drafts.set(key, draft);
  return true;
}
