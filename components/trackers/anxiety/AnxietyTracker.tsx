// The anxiety tracker ("Brain Weather"): the layer's tracker page with the
// anxiety definition, its form, the live crisis-support panel and its own
// item views and analytics.
import * as def from "@/lib/trackers/definitions/anxiety";
import { normalizeAnxiety, stampAnxiety, supportInput } from "@/lib/trackers/anxiety-log";
import { ANXIETY_FORM } from "@/lib/trackers/forms/anxiety";
import type { FormState } from "@/lib/trackers/forms/schema";
import { TRACKERS } from "@/lib/trackers/registry";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { AnxietyAnalytics } from "./AnxietyAnalytics";
import { AnxietyDayItem, AnxietyHistoryItem, AnxietyHistorySummary } from "./AnxietyEntries";
import { SupportPanel } from "./SupportPanel";
import { failure } from "@/components/trackers/useEntryEditor";

const level = (value: FormState[string]) => (typeof value === "number" ? value : "–");

/** The levels section's title reads both levels. */
const slots = (values: FormState) => ({ levels: { title: `Anxiety: ${level(values.anxietyLevel)}/10  •  Panic: ${level(values.panicLevel)}/10` } });

export const ANXIETY_PAGE: TrackerPageConfig = {
  record: TRACKERS["anxiety-tracker"],
  definition: def,
  form: ANXIETY_FORM,
  normalize: normalizeAnxiety,
  finish: stampAnxiety,
  newId: (now) => `anxiety-${now.getTime()}`,
  redFlags: { input: supportInput, pastText: "", View: SupportPanel },
  slots,
  texts: {
    title: "💜 Brain Weather",
    subtitle: "Panic, generalized, social, OCD-shaped, meltdown, shutdown — and 988 in your pocket if you need it",
    loading: "Loading anxiety tracker...",
    emergencyTitle: "💜 Crisis support — 988 (Suicide & Crisis Lifeline)",
    emergencyFooter: "988 is free, confidential, 24/7. Call or text. Reaching out is brave, not weak.",
    tabsLabel: "Anxiety tracker",
    tabs: { add: "Add Entry", history: "History", analytics: "Analytics" },
    typeCard: { title: "What's brain doing?", text: "Pick the closest vibe — we'll dig into details inside." },
    dayHeading: "Today's Entries",
    dialog: { title: "💜 Anxiety Episode", saveLabel: "Save Entry", updateLabel: "Update Entry" },
  },
  messages: {
    loadFailed: { logLine: "Anxiety load fail:" },
    saved: () => ({ title: "💜 Logged", description: def.saveMessage() }),
    updated: { title: "Entry Updated" },
    deleted: { title: "Entry Deleted" },
    saveFailed: failure("Save fail:", "Save Error"),
    updateFailed: failure("Update fail:", "Update Error"),
    deleteFailed: failure("Delete fail:", "Delete Error"),
  },
  DayItem: AnxietyDayItem,
  history: {
    defaultWindow: 30,
    empty: { title: "No entries yet", text: "Start tracking to find your patterns + what helps.", button: "Add First Entry" },
    noMatch: "No entries match the filters.",
    Summary: AnxietyHistorySummary,
    Item: AnxietyHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    noneInWindow: "No entries in the selected window.",
    Body: AnxietyAnalytics,
  },
};

export function AnxietyTracker() {
  return <TrackerPage config={ANXIETY_PAGE} />;
}
