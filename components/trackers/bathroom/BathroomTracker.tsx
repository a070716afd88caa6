// The bathroom page: the layer's tracker page with the bathroom form and red
// flags, a "+1" on today's entries, one window and type filter for History
// and Analytics, and a reload whenever an AI client adds an entry.
import { saveMessage, storedBathroomEntry, withBathroomAliases } from "@/lib/trackers/bathroom-log";
import * as def from "@/lib/trackers/definitions/bathroom";
import { BATHROOM_FORM } from "@/lib/trackers/forms/bathroom";
import { TRACKERS } from "@/lib/trackers/registry";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { BathroomAnalytics, BathroomHistorySummary } from "./BathroomAnalytics";
import { BathroomDayItem, BathroomHistoryItem } from "./BathroomEntry";

const NO_MATCH = "No entries match the filters.";

export const BATHROOM_PAGE: TrackerPageConfig = {
  record: TRACKERS.bathroom,
  definition: def,
  form: BATHROOM_FORM,
  normalize: withBathroomAliases,
  finish: storedBathroomEntry,
  newId: (now) => `bathroom-${now.getTime()}`,
  sharedSelection: true,
  reloadOnDataChange: true,
  redFlags: { input: (values) => values, nowLabel: "", nowText: "", pastLabel: "", pastText: "", actionsHeading: "💪 While you wait:", footer: "" },
  texts: {
    title: "🚽 Potty Talk",
    subtitle: "Your digestive adventures — logged for science and your doctor",
    loading: "Loading...",
    emergencyFooter: "Bowel/urinary red flags are easy to dismiss but matter. When in doubt, get evaluated.",
    tabsLabel: "Bathroom tracker",
    tabs: { add: " Log", history: " History", analytics: " Analytics" },
    typeCard: { title: "What happened?", text: "Pick the closest vibe — we'll dig into details inside." },
    dayHeading: "Today",
    dialog: { title: "🚽 Log a Potty Adventure", saveLabel: "Save Entry", updateLabel: "Update" },
  },
  messages: {
    loadFailed: { logLine: "Bathroom load fail:" },
    saved: () => ({ title: "🚽 Logged", description: saveMessage(new Date()) }),
    updated: { title: "Updated" },
    deleted: { title: "Deleted" },
    saveFailed: { logLine: "Bathroom save fail:", title: "Save Error" },
    updateFailed: { logLine: "Bathroom update fail:", title: "Update Error" },
    deleteFailed: { logLine: "Bathroom delete fail:", title: "Delete Error" },
  },
  DayItem: BathroomDayItem,
  history: {
    defaultWindow: 30,
    heading: () => "History",
    empty: { text: NO_MATCH, onlyAllTime: true },
    noMatch: NO_MATCH,
    Summary: BathroomHistorySummary,
    Item: BathroomHistoryItem,
  },
  analytics: {
    defaultWindow: 30,
    noneInWindow: NO_MATCH,
    Body: BathroomAnalytics,
  },
};

export function BathroomTracker() {
  return <TrackerPage config={BATHROOM_PAGE} />;
}
