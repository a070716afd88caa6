// The coping page's two records: the finished sessions and the user's own
// techniques, each a JSON list in one row dated "2000-01-01". Lists that an
// older version kept in local storage move into the record the first time
// the record is missing: written first, and the old key removed only once
// the write has succeeded (merged by id, so a second run adds nothing).
import { findRow } from "@/lib/store/rows";
import { TRACKERS } from "./registry";
import { modifyList, plainList, upsert } from "./storage/rowList";
import { UnreadableRowError, type TrackerEntry } from "./storage/types";

export const COPING_DATE = "2000-01-01";

export type CopingList = "sessions" | "techniques";

const { category } = TRACKERS["coping-regulation"].storage;
const LISTS: Record<CopingList, { subcategory: string; olderKey: string }> = {
  sessions: { subcategory: "coping-sessions", olderKey: "coping-sessions" },
  techniques: { subcategory: "coping-custom-techniques", olderKey: "custom-techniques" },
};
const codec = plainList(true);
const keyOf = (list: CopingList) => ({ category, subcategory: LISTS[list].subcategory });

function olderList(key: string): unknown[] | null {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(key) ?? "null");
    return Array.isArray(parsed) ? parsed : null;
  } catch {
    return null;
  }
}

const hasId = (item: unknown): item is TrackerEntry => typeof item === "object" && item !== null && typeof (item as { id?: unknown }).id === "string";

async function moveOlderList(list: CopingList, items: unknown[]): Promise<void> {
  try {
    await modifyList(COPING_DATE, keyOf(list), codec, (stored) => [...stored, ...items.filter(hasId).filter((item) => !stored.some((s) => s.id === item.id))]);
    localStorage.removeItem(LISTS[list].olderKey);
  } catch (error) {
    console.warn("Coping data could not be moved from local storage:", error);
  }
}

/** The stored items of a list; an older local-storage list when the record is missing. Throws when the record cannot be read. */
export async function loadCopingList(list: CopingList): Promise<unknown[]> {
  const row = await findRow({ date: COPING_DATE, ...keyOf(list) });
  if (row) {
    const items = codec.decode(row.content);
    if (!items) throw new UnreadableRowError(COPING_DATE, LISTS[list].subcategory);
    return items;
  }
  const older = olderList(LISTS[list].olderKey);
  if (!older) return [];
  await moveOlderList(list, older);
  return older;
}

/** Adds a session or technique to the list as stored at that moment. */
export function addToCopingList(list: CopingList, item: { id: string }): Promise<void> {
  return modifyList(COPING_DATE, keyOf(list), codec, upsert(item as TrackerEntry));
}
