// The skin page: the day-list page shape with the skin definition, its
// connective-tissue types behind a toggle, the live anaphylaxis / SJS red
// flags and the engine's summary.
import * as def from "@/lib/trackers/definitions/skin";
import { ENGINE_WINDOWS } from "@/lib/trackers/entry-log";
import { SKIN_FORM } from "@/lib/trackers/forms/skin";
import { TRACKERS } from "@/lib/trackers/registry";
import { skinCanSave } from "@/lib/trackers/skin-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { EngineSummary, textOf } from "../DayEventParts";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { SkinDayItem, SkinHistoryItem } from "./SkinEntry";

const typeName = (id: string) => def.getEpisodeType(id).name;
const SAVE_ERROR = { logLine: "Error saving skin event:", title: "Save Error" };
const NONE = "No skin events in this window.";

function SkinAnalytics({ entries }: { entries: TrackerEntry[] }) {
  return <EngineSummary entries={entries} trackerKey="skin" labelFor={typeName} />;
}

export const SKIN_PAGE: TrackerPageConfig = {
  record: TRACKERS.skin,
  definition: def,
  form: SKIN_FORM,
  newId: (now) => String(now.getTime()),
  canSave: skinCanSave,
  redFlags: {
    input: (values) => values,
    nowLabel: "If happening RIGHT NOW:",
    nowText: " call 911 if breathing/throat affected. Documenting can wait.",
    pastLabel: "If this is in the PAST and resolved:",
    pastText: " document carefully and follow up with your medical team / dermatology.",
    actionsHeading: "💪 While waiting for EMS:",
    footer: "",
  },
  dayView: "date-bar",
  dayCardWhenEmpty: true,
  newEntryOn: "today",
  texts: {
    title: "Skin Tracker",
    subtitle: "Rashes, hives, eczema, lesions, wounds, sunburns, contact reactions — with photo timeline",
    loading: "Loading skin tracker...",
    emergencyFooter: "Skin reactions can escalate fast. When in doubt, call 911 — especially with breathing or swallowing changes.",
    tabsLabel: "Skin tracker",
    tabs: { add: " Add Event", history: " History", analytics: " Analytics" },
    typeCard: {
      title: "Log a Skin Event",
      more: { icon: "🧬", label: "Autoimmune / Connective-Tissue", text: "Lupus, dermatomyositis, scleroderma & vascular skin signs", types: def.CTD_SKIN_TYPES },
    },
    dayHeading: "Today's Events",
    dialog: { title: " 🧴 Skin Event", saveLabel: "Save Skin Event", updateLabel: "Update Event" },
  },
  messages: {
    loadFailed: { logLine: "Error loading skin events:" },
    saved: (entry) => {
      const type = def.getEpisodeType(textOf(entry.episodeType));
      return { title: `${type.icon} Event Saved`, description: `${type.name} recorded` };
    },
    updated: { title: "Event Updated" },
    deleted: { title: "Event Deleted" },
    saveFailed: SAVE_ERROR,
    updateFailed: SAVE_ERROR,
    deleteFailed: { ...SAVE_ERROR, logLine: "Error deleting skin event:" },
  },
  DayItem: SkinDayItem,
  history: {
    defaultWindow: 90,
    windows: false,
    typeFilter: false,
    groupByDate: true,
    heading: (count) => ` 90-Day History (${count} events)`,
    empty: { text: "No skin events in the last 90 days." },
    noMatch: "No skin events in the last 90 days.",
    Item: SkinHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    windows: ENGINE_WINDOWS,
    windowLabel: "Time Window",
    empty: NONE,
    noneInWindow: NONE,
    Body: SkinAnalytics,
  },
};

export function SkinTracker() {
  return <TrackerPage config={SKIN_PAGE} />;
}
