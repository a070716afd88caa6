// What the day-list event pages (respiratory, neuro) share: their toasts and
// the shape of their 90-day history.
import type { TrackerDefinition } from "@/lib/trackers/definitions/shape";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { LoadFailure } from "./useTrackerEntries";
import type { EditorMessages } from "./useEntryEditor";

const FAILURE = { logLine: "Save fail:", title: "Save Error" };

/** "<icon> Event Saved" with the type's name and `recorded`, "Event Updated", "Event Deleted"; failures "Save Error". */
export function eventMessages(def: TrackerDefinition, recorded: (entry: TrackerEntry) => string = () => "recorded"): EditorMessages & { loadFailed: LoadFailure } {
  return {
    loadFailed: { logLine: "Load fail:" },
    saved: (entry) => {
      const type = def.getEpisodeType(String(entry.episodeType ?? ""));
      return { title: `${type.icon} Event Saved`, description: `${type.name} ${recorded(entry)}` };
    },
    updated: { title: "Event Updated" },
    deleted: { title: "Event Deleted" },
    saveFailed: FAILURE,
    updateFailed: FAILURE,
    deleteFailed: FAILURE,
  };
}

/** The last 90 days, no filters, a card per date. */
export const NINETY_DAYS = { defaultWindow: 90, windows: false, typeFilter: false, groupByDate: true } as const;
