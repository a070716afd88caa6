// The storage adapter of a tracker, chosen by its registry record.
import type { TrackerRecord } from "../registry";
import { dayRecordStore } from "./dayRecord";
import { entryRowStore } from "./entryRow";
import type { WriteOptions } from "@/lib/store/rows";
import { ENTRIES_OBJECT, ENTRIES_OBJECT_DROPPING_EMPTY, listStore, plainList } from "./rowList";
import type { TrackerStore } from "./types";

export type { TrackerEntry, TrackerStore } from "./types";
export { RowNotFoundError, UnreadableRowError } from "./types";
import { crossListedStore } from "./crossListing";
import { olderRowsStore } from "./olderRows";
export { isCrossListed, saveCrossListedEntry, deleteCrossListedEntry, convertEntryShape } from "./crossListing";

/**
 * The day lists (`content.entries`) under one category and subcategory, tracker or not; `write` as in modifyList.
 * A writer from outside the pages adds to the day as it stands: the row keeps its tags.
 */
export function dayListStore(key: { category: string; subcategory: string }, write?: WriteOptions): TrackerStore {
  return listStore(key, ENTRIES_OBJECT, [], write, false);
}

/** The adapter for a tracker's entries; `kind` picks the row kind or fixed key of trackers that keep several. */
export function trackerStore(record: TrackerRecord, kind = 0): TrackerStore {
  const storage = record.storage;
  switch (storage.model) {
    case "dayList": {
      const key = { category: storage.category, subcategory: storage.subcategory };
      if (storage.alsoReads?.length) return olderRowsStore(key, storage.alsoReads, storage.rowTags !== "keep");
      const codec = storage.dropsEmptyRow ? ENTRIES_OBJECT_DROPPING_EMPTY : ENTRIES_OBJECT;
      const own = listStore(key, codec, [], undefined, storage.rowTags !== "keep");
      const crossKey = storage.subcategory === "neuro" || storage.subcategory === "joint" ? storage.subcategory : null;
      return storage.crossListedWith && crossKey ? crossListedStore(own, crossKey) : own;
    }
    case "softDeleteRow":
      return entryRowStore({ category: storage.category, prefix: storage.prefix, contentAsText: false, softDelete: true });
    case "entryRow":
      return entryRowStore({
        category: storage.category,
        prefix: storage.kinds[kind].prefix,
        contentAsText: storage.contentAsText,
        softDelete: false,
      });
    case "dayRecord": {
      const key = { category: storage.category, subcategory: storage.subcategories[kind] };
      return storage.holdsList ? listStore(key, plainList(false, storage.dropsEmptyRow)) : dayRecordStore(key);
    }
    case "ownRows":
      return listStore({ category: storage.category, subcategory: storage.subcategories[kind] }, plainList(storage.asText === true));
  }
}
