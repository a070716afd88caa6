// The respiratory page: the cardiac page's design with the respiratory
// definition, its general and asthma dialogs and its own analytics.
import * as def from "@/lib/trackers/definitions/respiratory";
import { ASTHMA_FORM, RESPIRATORY_FORM } from "@/lib/trackers/forms/respiratory";
import { ENGINE_WINDOWS } from "@/lib/trackers/entry-log";
import { TRACKERS } from "@/lib/trackers/registry";
import { asthmaRedFlagInput, respiratoryRedFlagInput } from "@/lib/trackers/respiratory-log";
import { eventMessages, NINETY_DAYS } from "../eventPages";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { RespiratoryAnalytics, RespiratoryDayItem, RespiratoryHistoryItem } from "./RespiratoryEntry";

const NOW = { nowLabel: "If happening RIGHT NOW:", footer: "" };

export const RESPIRATORY_PAGE: TrackerPageConfig = {
  record: TRACKERS.respiratory,
  definition: def,
  form: RESPIRATORY_FORM,
  redFlags: {
    ...NOW,
    input: respiratoryRedFlagInput,
    pastText: " these symptoms qualify as an emergency event — document carefully and follow up with your medical team.",
    actionsHeading: "💪 While waiting for EMS:",
  },
  dialogs: [
    {
      types: ["asthma-attack"],
      form: ASTHMA_FORM,
      texts: { title: "🌬️ Asthma Attack", saveLabel: "Save Asthma Attack", updateLabel: "Update Attack" },
      redFlags: {
        ...NOW,
        input: asthmaRedFlagInput,
        pastLabel: "If this is in the PAST:",
        pastText: " these symptoms qualified as emergency-level. Document for your pulmonologist.",
        actionsHeading: "💪 While working through this / waiting for EMS:",
      },
    },
  ],
  newId: (now) => String(now.getTime()),
  dayView: "date-bar",
  dayCardWhenEmpty: true,
  newEntryOn: "today",
  texts: {
    title: "Respiratory Tracker",
    subtitle: "Track asthma, SOB, cough, allergic reactions, wheezing, and pleuritic pain",
    loading: "Loading 90-day respiratory history...",
    emergencyFooter: "When in doubt, call 911. Documentation can wait.",
    tabsLabel: "Respiratory log",
    tabs: { add: "Add Event", history: "History", analytics: "Analytics" },
    typeCard: { title: "Log a Respiratory Event" },
    dayHeading: "Today's Events",
    dialog: { title: "🫁 Respiratory Event", saveLabel: "Save Respiratory Event", updateLabel: "Update Event" },
  },
  messages: eventMessages(def),
  DayItem: RespiratoryDayItem,
  history: {
    ...NINETY_DAYS,
    heading: (n) => `90-Day History (${n} events)`,
    empty: { title: "No respiratory events in the last 90 days.", text: "Log an event to start building your history." },
    noMatch: "No respiratory events in the last 90 days.",
    Item: RespiratoryHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    windowLabel: "Time Window",
    windows: ENGINE_WINDOWS,
    empty: "No respiratory events in the selected window.",
    noneInWindow: "No respiratory events in the selected window.",
    Body: RespiratoryAnalytics,
  },
};

export function RespiratoryTracker() {
  return <TrackerPage config={RESPIRATORY_PAGE} />;
}
