// The rows this device wrote since its rows last moved (left in a snapshot
// or a backup, or took in another device's in a merge). No other device
// holds any document of these, so one that stands for the document of its
// content (crdt FRESH) may go on doing so when it is changed again, instead
// of keeping the history of every change (rows.ts).
//
// Kept per profile in local storage, never exported. A move forgets them
// all as it begins and again as it goes on, and no write is noted while a
// move runs or for a while after one was last seen running: a row a move may
// have read or written stays one whose history counts, however moves of two
// kinds (an export beside a merge) overlap, and a move that never ended
// lapses. Whatever cannot be read counts as a move running.
import type { RowKey } from "./rows";

export const UNSHARED_ROWS_KEY = "quorv-unshared-rows-";
// Past this many, rows keep their history: the list is read at every write.
const MOST_KEYS = 2_000;
// A move renews its mark far more often than this.
export const MOVE_QUIET_MS = 120_000;
const RENEW_MS = 5_000;

type Unshared = { keys: string[]; moved: number };

const keyText = ({ date, category, subcategory }: RowKey) => JSON.stringify([date, category, subcategory]);

function read(namespace: string | undefined): Unshared {
  try {
    const text = localStorage.getItem(UNSHARED_ROWS_KEY + (namespace ?? ""));
    if (text === null) return { keys: [], moved: 0 };
    const { keys, moved } = JSON.parse(text) as Partial<Unshared>;
    if (!Array.isArray(keys) || typeof moved !== "number") throw new Error("unreadable");
    return { keys: keys.filter((key): key is string => typeof key === "string"), moved };
  } catch {
    return { keys: [], moved: Date.now() };
  }
}

function write(namespace: string | undefined, state: Unshared): void {
  try {
    localStorage.setItem(UNSHARED_ROWS_KEY + (namespace ?? ""), JSON.stringify(state));
  } catch {
    // Not noted: the row keeps its history.
  }
}

// A mark from the future (a clock stepped back) counts as a move running.
const isQuiet = ({ moved }: Unshared) => Date.now() - moved >= MOVE_QUIET_MS;

/** Whether the row of `key` was written here since rows last moved, with none moving now. */
export function isUnshared(namespace: string | undefined, key: RowKey): boolean {
  const state = read(namespace);
  return isQuiet(state) && state.keys.includes(keyText(key));
}

/** Notes a row just written here, that no other device holds, unless rows are moving. */
export function noteUnshared(namespace: string | undefined, key: RowKey): void {
  const state = read(namespace);
  const text = keyText(key);
  if (!isQuiet(state) || state.keys.includes(text) || state.keys.length >= MOST_KEYS) return;
  write(namespace, { ...state, keys: [...state.keys, text] });
}

/** Rows are moving (an export or merge begins or goes on): every row counts as held elsewhere. */
export const rowsMoving = (namespace: string | undefined): void => write(namespace, { keys: [], moved: Date.now() });

/** Runs an export or a merge as a move of rows; it calls `stillMoving` as it goes on. */
export async function asRowsMove<T>(namespace: string | undefined, work: (stillMoving: () => void) => Promise<T>): Promise<T> {
  rowsMoving(namespace);
  let renewed = Date.now();
  // Renewed a few times a minute, however often a long merge calls it.
  const stillMoving = () => {
    if (Math.abs(Date.now() - renewed) < RENEW_MS) return;
    rowsMoving(namespace);
    renewed = Date.now();
  };
  try {
    return await work(stillMoving);
  } finally {
    rowsMoving(namespace);
  }
}
