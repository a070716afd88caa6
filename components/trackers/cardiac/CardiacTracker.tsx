// The cardiac page: the layer's tracker page with the cardiac definition, its
// general and arrhythmia dialogs, the 90-day history and its own analytics.
import { Heart } from "lucide-react";
import * as def from "@/lib/trackers/definitions/cardiac";
import { ARRHYTHMIA_FORM, CARDIAC_FORM } from "@/lib/trackers/forms/cardiac";
import { cardiacRedFlagInput, DURATION_FILTERS, keepsDuration } from "@/lib/trackers/cardiac-log";
import { ENGINE_WINDOWS } from "@/lib/trackers/entry-log";
import { TRACKERS } from "@/lib/trackers/registry";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { CardiacAnalytics } from "./CardiacAnalytics";
import { CardiacDayItem, CardiacHistoryItem } from "./CardiacEntry";

const failure = { logLine: "Error saving cardiac entries:", title: "Save Error", description: "Failed to save cardiac event" };

const RED_FLAGS = {
  input: cardiacRedFlagInput,
  nowLabel: "If these are happening RIGHT NOW:",
  pastText:
    " these symptoms qualify as an emergency event — document carefully here for your cardiologist, and follow up with your medical team. Multiple flagged events may warrant ER evaluation now even retrospectively.",
  actionsHeading: "💪 While waiting for EMS (or if you're working through this), you can try:",
  footer: "Automated heuristic, not a diagnosis. When in doubt, call 911 — saving this entry can wait.",
};

const NO_EVENTS = "No cardiac events in the selected window. Log some events to start seeing patterns.";

export const CARDIAC_PAGE: TrackerPageConfig = {
  record: TRACKERS.cardiac,
  definition: def,
  form: CARDIAC_FORM,
  redFlags: RED_FLAGS,
  dialogs: [
    {
      types: ["arrhythmia"],
      form: ARRHYTHMIA_FORM,
      texts: { title: "⚡ Arrhythmia Event", saveLabel: "Save Arrhythmia Event", updateLabel: "Update Event" },
      redFlags: RED_FLAGS,
    },
  ],
  newId: (now) => String(now.getTime()),
  dayView: "date-bar",
  dayCardWhenEmpty: true,
  newEntryOn: "today",
  texts: {
    icon: <Heart aria-hidden className="h-6 w-6" />,
    title: "❤️ Heart Drama",
    subtitle: "Arrhythmias, chest pain, syncope, palpitations — documentation, not diagnosis",
    loading: "Loading 90-day cardiac history...",
    emergencyFooter: "This tracker is for documentation, NOT for diagnosis. When in doubt, call 911. Better one false-alarm trip than a missed heart attack.",
    tabsLabel: "Cardiac log",
    tabs: { add: "Add Event", history: "History", analytics: "Analytics" },
    typeCard: { title: "What's the heart doing?" },
    dayHeading: "Today's Events",
    dialog: { title: "🫀 Cardiac Event", saveLabel: "Save Cardiac Event", updateLabel: "Update Event" },
  },
  messages: {
    loadFailed: { logLine: "Error loading cardiac entries:", description: "Failed to load cardiac events" },
    saved: (entry) => {
      const type = def.getEpisodeType(String(entry.episodeType ?? ""));
      return { title: `${type.icon} Event Saved`, description: `${type.name} recorded successfully` };
    },
    updated: { title: "Event Updated", description: "Cardiac event updated successfully" },
    deleted: { title: "Event Deleted", description: "Cardiac event removed" },
    saveFailed: failure,
    updateFailed: failure,
    deleteFailed: failure,
  },
  DayItem: CardiacDayItem,
  history: {
    defaultWindow: 90,
    windows: false,
    typeFilter: false,
    filter: { label: "Duration", options: DURATION_FILTERS, keeps: keepsDuration },
    heading: (n) => `90-Day Cardiac History (${n} events)`,
    groupByDate: true,
    empty: { title: "No cardiac events recorded in the last 90 days.", text: 'Log an event from the "Today\'s Events" tab to start building your history.' },
    noMatch: "No events match the selected filter.",
    Item: CardiacHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    windowLabel: "Time Window",
    windows: ENGINE_WINDOWS,
    empty: NO_EVENTS,
    noneInWindow: NO_EVENTS,
    Body: CardiacAnalytics,
  },
};

export function CardiacTracker() {
  return <TrackerPage config={CARDIAC_PAGE} />;
}
