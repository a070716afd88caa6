// The self-care card's copy of the day in the profile's database, which
// reaches backups, paired devices and the self-care tracker. Each of the
// card's changes is made on the copy as stored at the save, so what a paired
// device ticked, added or removed the same day stays.
import { getSpecificData, saveDataFrom } from "@/lib/daily-data";
import { changedList } from "@/lib/daily-data/recordChange";
import type { SelfCareItem } from "./dayLists";

export type SelfCareRowItem = { id: string; label: string; checked: boolean };

const KEY = { category: "tracker", subcategory: "self-care" } as const;

/** The card's items and ticks as the row lists them. */
export const rowItemsOf = (items: readonly SelfCareItem[], state: Readonly<Record<string, boolean>>): SelfCareRowItem[] =>
  items.map((item) => ({ id: item.id, label: item.label, checked: !!state[item.id] }));

/** The items a stored copy lists; undefined when it lists none that can be read. */
export function rowItemsIn(content: unknown): SelfCareRowItem[] | undefined {
  const items = typeof content === "object" && content !== null ? (content as { items?: unknown }).items : undefined;
  if (!Array.isArray(items)) return undefined;
  return items.filter((r): r is SelfCareRowItem => typeof r === "object" && r !== null && typeof r.id === "string" && typeof r.label === "string").map((r) => ({ id: r.id, label: r.label, checked: r.checked === true }));
}

export async function loadSelfCareRow(day: string): Promise<SelfCareRowItem[] | undefined> {
  return rowItemsIn((await getSpecificData(day, KEY.category, KEY.subcategory))?.content);
}

/** Stores the card's change from `before` to `after` on the day's copy as stored. */
export async function saveSelfCareChange(day: string, before: readonly SelfCareRowItem[], after: readonly SelfCareRowItem[]): Promise<void> {
  await saveDataFrom(day, KEY.category, KEY.subcategory, (stored) => {
    const held = stored === undefined ? undefined : rowItemsIn(stored);
    const items = held === undefined ? [...after] : changedList(held, before, after);
    return { items, completedCount: items.filter((r) => r.checked).length, totalCount: items.length };
  });
}
