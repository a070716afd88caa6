// The mind and mood page: the layer's tracker page with the mind-and-mood
// definition, its check-in form, the pattern panel and its own item views.
// Older "mind-mood" rows are read and moved by the tracker's store.
import { computeTrackerAnalytics } from "@/lib/trackers/analytics";
import { getTrackerProfile } from "@/lib/trackers/analytics-profiles";
import * as def from "@/lib/trackers/definitions/mental-health";
import { MENTAL_HEALTH_FORM, sectionShows } from "@/lib/trackers/forms/mental-health";
import type { FormState } from "@/lib/trackers/forms/schema";
import { moodOf, patternInput, stampCheckIn, withCheckInType } from "@/lib/trackers/mental-health-log";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { SectionSlot } from "../SchemaForm";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { TrackerSummaryCard } from "../TrackerSummaryCard";
import { CheckInHistoryItem, CheckInSummary, TodayCheckIn } from "./MindMoodEntries";
import { failure } from "@/components/trackers/useEntryEditor";

/** The mood section's title names the chosen mood; the section is left out for types that hide it. */
function slots(values: FormState): Record<string, SectionSlot> {
  if (!sectionShows("mood", values)) return {};
  const mood = moodOf(values as TrackerEntry);
  return { mood: { title: `Overall mood: ${mood ? `${mood.emoji} ${mood.label}` : ""}` } };
}

function MindMoodAnalytics({ entries }: { entries: TrackerEntry[] }) {
  return <TrackerSummaryCard analytics={computeTrackerAnalytics(entries, getTrackerProfile("mental-health"))} measureLabel="mood intensity" />;
}

export const MIND_MOOD_PAGE: TrackerPageConfig = {
  record: TRACKERS["mental-health"],
  definition: def,
  form: MENTAL_HEALTH_FORM,
  normalize: withCheckInType,
  finish: stampCheckIn,
  newId: (now) => `mind-mood-${now.getTime()}`,
  redFlags: {
    input: patternInput,
    heading: "💜 Pattern flagged — support is available",
    nowLabel: "",
    nowText: "988 — call or text. 24/7. Free. Confidential.",
    pastLabel: "",
    pastText: "",
    footer: "",
  },
  slots,
  texts: {
    title: "💜 Mind & Mood",
    subtitle: "Mood, cognitive, energy, motivation, connection, regulation — all valid check-ins, no wrong answers",
    loading: "Loading Mind & Mood...",
    emergencyTitle: "💜 Crisis support — 988 (Suicide & Crisis Lifeline)",
    emergencyFooter: "988 is free, confidential, 24/7. Call or text. Reaching out is brave, not weak.",
    tabsLabel: "Mind & Mood",
    tabs: { add: "Add Entry", history: "History", analytics: "Analytics" },
    typeCard: { title: "How's the inner weather?", text: "Pick what's most relevant — we'll dig into details inside." },
    dayHeading: "Today's check-ins",
    dialog: { title: "💜 Mind & Mood", saveLabel: "Save Entry", updateLabel: "Update Entry" },
  },
  messages: {
    loadFailed: { logLine: "Mind & Mood load fail:" },
    saved: () => ({ title: "💜 Logged", description: def.saveMessage() }),
    updated: { title: "Entry Updated" },
    deleted: { title: "Entry Deleted" },
    saveFailed: failure("Save fail:", "Save Error"),
    updateFailed: failure("Update fail:", "Update Error"),
    deleteFailed: failure("Delete fail:", "Delete Error"),
  },
  DayItem: TodayCheckIn,
  history: {
    defaultWindow: 30,
    empty: { title: "No check-ins yet", text: "Track to find your patterns over time.", button: "Add First Check-in" },
    noMatch: "No check-ins match the filters.",
    Summary: CheckInSummary,
    Item: CheckInHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    noneInWindow: "No entries in the selected window.",
    Body: MindMoodAnalytics,
  },
};

export function MindMoodTracker() {
  return <TrackerPage config={MIND_MOOD_PAGE} />;
}
