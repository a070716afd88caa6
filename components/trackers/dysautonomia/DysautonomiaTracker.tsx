// The dysautonomia page: a dialog per episode type with live readings, the
// selected day's episodes, the all-time history and the built-in analytics.
import * as def from "@/lib/trackers/definitions/dysautonomia";
import { BLOOD_PRESSURE_FORM, GENERAL_FORM, GI_FORM, POTS_FORM, SPO2_FORM, TEMPERATURE_FORM } from "@/lib/trackers/forms/dysautonomia";
import type { EntryFormSchema, FormState } from "@/lib/trackers/forms/schema";
import { TRACKERS } from "@/lib/trackers/registry";
import type { PageDialog } from "../TrackerPage";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { DysautonomiaAnalytics } from "./DysautonomiaAnalytics";
import { DysautonomiaDayItem, DysautonomiaHistoryItem, DysautonomiaSummary, LiveReadings } from "./DysautonomiaEntry";

const failure = { logLine: "Error saving dysautonomia entries:", title: "Save Error", description: "Failed to save dysautonomia episode" };

function dialog(type: string, form: EntryFormSchema, title: string, saveLabel: string): PageDialog {
  return {
    types: [type],
    form,
    texts: { title, saveLabel, updateLabel: "Update Episode" },
    slots: (values: FormState) => ({ vitals: { after: <LiveReadings type={type} values={values} /> } }),
  };
}

const GENERAL = dialog("general", GENERAL_FORM, "🔄 General Dysautonomia Episode", "Save General Episode");

export const DYSAUTONOMIA_PAGE: TrackerPageConfig = {
  record: TRACKERS.dysautonomia,
  definition: def,
  form: GENERAL_FORM,
  slots: GENERAL.slots,
  dialogs: [
    dialog("pots", POTS_FORM, "💓 POTS / IST Episode", "Save POTS Episode"),
    dialog("blood-pressure", BLOOD_PRESSURE_FORM, "🩸 Blood Pressure Episode", "Save BP Episode"),
    dialog("gi-symptoms", GI_FORM, "🤢 GI Symptoms Episode", "Save GI Episode"),
    dialog("temperature", TEMPERATURE_FORM, "🌡️ Temperature Regulation Episode", "Save Temp Episode"),
    dialog("spo2", SPO2_FORM, "SpO2 Desaturation Episode 💨", "Save SpO2 Episode"),
  ],
  withWhen: false,
  newId: (now) => String(now.getTime()),
  dayView: "date-bar",
  dayCardWhenEmpty: true,
  texts: {
    title: "⚡ Autonomic Shenanigans",
    subtitle: "Orthostatic quorv, syncope, autonomic episodes — your body's standing-up rebellion logged",
    loading: "Loading episode history...",
    tabsLabel: "Dysautonomia log",
    tabs: { add: "Today's Episodes", history: "History", analytics: "Analytics" },
    typeCard: { title: "Track Episode Type" },
    dayHeading: "Today's Episodes",
    dialog: GENERAL.texts,
  },
  messages: {
    loadFailed: { logLine: "Error loading dysautonomia entries:", description: "Failed to load dysautonomia episodes" },
    saved: (entry) => {
      const type = def.getEpisodeType(String(entry.episodeType ?? ""));
      return { title: `${type.icon} Episode Saved`, description: `${type.name} recorded successfully` };
    },
    updated: { title: "Episode Updated", description: "Episode has been updated successfully" },
    deleted: { title: "Episode Deleted", description: "Episode has been removed" },
    saveFailed: failure,
    updateFailed: failure,
    deleteFailed: failure,
  },
  DayItem: DysautonomiaDayItem,
  history: {
    defaultWindow: null,
    windows: false,
    typeFilter: false,
    groupByDate: true,
    dayCount: (n) => `${n} ${n === 1 ? "episode" : "episodes"}`,
    heading: () => "Episode History (All Time)",
    empty: { title: "No episodes recorded yet", text: "Start tracking your dysautonomia episodes to see patterns over time" },
    noMatch: "No episodes recorded yet",
    Summary: DysautonomiaSummary,
    Item: DysautonomiaHistoryItem,
  },
  analytics: {
    defaultWindow: null,
    windows: [
      { value: 7, label: "7 days" },
      { value: 30, label: "30 days" },
      { value: 90, label: "90 days" },
      { value: null, label: "All Time" },
    ],
    empty: "No Dysautonomia Data. Record dysautonomia episodes to see POTS and SpO2 analytics!",
    noneInWindow: "No Dysautonomia Data. Record dysautonomia episodes to see POTS and SpO2 analytics!",
    Body: DysautonomiaAnalytics,
  },
};

export function DysautonomiaTracker() {
  return <TrackerPage config={DYSAUTONOMIA_PAGE} />;
}
