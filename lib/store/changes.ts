// The page's signal that stored rows changed under it, written by someone
// other than the page showing them: an AI client's write (naming its row) or
// a merge from a paired device, the sync inbox or a backup (naming none, as it
// may have touched any row). Open pages read again on it. The name is the one
// the AI client's write has always raised, so listeners of it hear merges too.
export const DATA_CHANGED_EVENT = "quorv:mcp-data-changed";

export type ChangedRow = { date: string; category: string; subcategory: string };

export function announceDataChanged(row?: ChangedRow): void {
  globalThis.dispatchEvent?.(new CustomEvent(DATA_CHANGED_EVENT, { detail: row ?? null }));
}

/** The row an announcement names; null when any row may have changed. */
export function changedRowOf(event: Event): Partial<ChangedRow> | null {
  const detail = (event as CustomEvent<unknown>).detail;
  return typeof detail === "object" && detail !== null ? (detail as Partial<ChangedRow>) : null;
}

/** Calls `onChange` on every announcement; answers the function that stops it. */
export function onDataChanged(onChange: (row: Partial<ChangedRow> | null) => void): () => void {
  const listener = (event: Event) => onChange(changedRowOf(event));
  globalThis.addEventListener?.(DATA_CHANGED_EVENT, listener);
  return () => globalThis.removeEventListener?.(DATA_CHANGED_EVENT, listener);
}
