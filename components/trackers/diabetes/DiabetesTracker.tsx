// The diabetes page: the day's readings under a date bar, history by created
// time, and the glucose analytics. Rows are one list per day in "health".
import { format } from "date-fns";
import { episodeTypeLookup, type TrackerDefinition } from "@/lib/trackers/definitions/shape";
import { insulinLabel, readingInMemory, storedReading, tagLabel } from "@/lib/trackers/diabetes-log";
import { DIABETES_FORM } from "@/lib/trackers/forms/diabetes";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, Line } from "../parts";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { DiabetesAnalytics } from "./DiabetesAnalytics";

const NO_TYPES: TrackerDefinition = { EPISODE_TYPES: [], getEpisodeType: episodeTypeLookup([]) };
const num = (v: unknown) => (typeof v === "number" ? v : null);
const textOf = (v: unknown) => (typeof v === "string" ? v : "");
const allTags = (e: TrackerEntry) => [...(Array.isArray(e.quickTags) ? e.quickTags : []), ...(Array.isArray(e.tags) ? e.tags : [])] as string[];

function Tags({ entry }: { entry: TrackerEntry }) {
  const tags = allTags(entry);
  return tags.length ? (
    <div className="flex flex-wrap gap-1">
      {tags.map((t) => (
        <Badge key={t}>{tagLabel(t)}</Badge>
      ))}
    </div>
  ) : null;
}

function Values({ entry, carbsUnit }: { entry: TrackerEntry; carbsUnit: string }) {
  const parts = [
    num(entry.blood_glucose) !== null && `${entry.blood_glucose} mg/dL`,
    num(entry.insulin_amount) !== null && `${entry.insulin_amount}u${entry.insulin_type ? ` ${insulinLabel(textOf(entry.insulin_type))}` : ""}`,
    num(entry.carbs) !== null && `${entry.carbs}${carbsUnit}`,
    num(entry.ketones) !== null && `${entry.ketones} mmol/L`,
  ].filter(Boolean);
  return <p className="text-sm">{parts.join(" · ")}</p>;
}

function DayReading({ entry, onEdit, onDelete }: EntryItemProps) {
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <p className="font-medium">{textOf(entry.entry_time)}</p>
      <Values entry={entry} carbsUnit="g" />
      <Tags entry={entry} />
      {textOf(entry.notes) && <p className="text-sm text-muted-foreground">{textOf(entry.notes)}</p>}
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit reading of ${textOf(entry.entry_time)}`} deleteLabel={`Delete reading of ${textOf(entry.entry_time)}`} />
    </li>
  );
}

function createdText(entry: TrackerEntry) {
  const at = new Date(textOf(entry.created_at));
  if (Number.isNaN(at.getTime())) {
    console.error("Unreadable created_at of diabetes entry:", entry.id);
    return "Invalid Date";
  }
  return format(at, "MMM d, yyyy h:mm a");
}

function HistoryReading({ entry, onEdit, onDelete }: EntryItemProps) {
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <p className="font-medium">
        {textOf(entry.entry_date)} at {textOf(entry.entry_time)} <span className="text-xs text-muted-foreground">({createdText(entry)})</span>
      </p>
      <Values entry={entry} carbsUnit="g carbs" />
      <Tags entry={entry} />
      <Line label="Notes:" value={textOf(entry.notes)} />
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit reading of ${entry.date}`} deleteLabel={`Delete reading of ${entry.date}`} />
    </li>
  );
}

const failure = (logLine: string, description: string) => ({ logLine, title: "Error", description });

export const DIABETES_PAGE: TrackerPageConfig = {
  record: TRACKERS.diabetes,
  definition: NO_TYPES,
  form: DIABETES_FORM,
  normalize: readingInMemory,
  finish: storedReading,
  withWhen: false,
  dayView: "date-bar",
  confirmDelete: { title: "Delete this entry?", confirmText: "Delete", destructive: true },
  newId: (now) => `diabetes-${now.getTime()}`,
  start: { heading: "Blood Sugar & More", button: "Add Entry", emptyDay: (date) => `No entries for ${date}` },
  texts: {
    title: "🩸💉 DIABETES TRACKER",
    subtitle: "Track your glucose, insulin & carbs with medical-grade insights! 📊✨",
    loading: "Loading diabetes entries...",
    tabsLabel: "Diabetes tracker",
    tabs: { add: "Tracking", history: "History", analytics: "Analytics" },
    dayHeading: () => "Readings of the day",
    dialog: {
      title: "Add Diabetes Entry",
      description: "Record your blood glucose, insulin, carbs, and other diabetes data.",
      editTitle: "Edit Diabetes Entry",
      editDescription: "Update your diabetes tracking data.",
      saveLabel: "Save Entry",
      updateLabel: "Update Entry",
    },
  },
  messages: {
    loadFailed: { logLine: "Error loading diabetes entries:" },
    saved: () => ({ title: "Entry Added", description: "Your diabetes entry has been saved." }),
    updated: { title: "Entry Updated", description: "Your diabetes entry has been updated." },
    deleted: { title: "Entry Deleted", description: "The diabetes entry has been removed." },
    saveFailed: failure("Error saving diabetes entry:", "Failed to save entry. Please try again."),
    updateFailed: failure("Error saving diabetes entry:", "Failed to save entry. Please try again."),
    deleteFailed: failure("Error deleting diabetes entry:", "Failed to delete entry. Please try again."),
  },
  DayItem: DayReading,
  history: {
    defaultWindow: 7,
    windows: [
      { value: 7, label: "Last 7 days" },
      { value: 14, label: "Last 2 weeks" },
      { value: 30, label: "Last month" },
      { value: 90, label: "Last 3 months" },
    ],
    typeFilter: false,
    heading: (n) => `Tracking History (${n} entries)`,
    empty: { text: "No entries found for the selected time period" },
    noMatch: "No entries found for the selected time period",
    Item: HistoryReading,
  },
  analytics: {
    defaultWindow: 30,
    windows: [
      { value: 7, label: "7 days" },
      { value: 30, label: "30 days" },
      { value: 90, label: "90 days" },
      { value: 180, label: "6 months" },
      { value: 365, label: "1 year" },
      { value: null, label: "All time" },
    ],
    empty: "No Diabetes Data — Start tracking blood glucose, insulin, and carbs to see pattern analytics!",
    noneInWindow: "No Diabetes Data — Start tracking blood glucose, insulin, and carbs to see pattern analytics!",
    Body: DiabetesAnalytics,
  },
};

export function DiabetesTracker() {
  return <TrackerPage config={DIABETES_PAGE} />;
}
