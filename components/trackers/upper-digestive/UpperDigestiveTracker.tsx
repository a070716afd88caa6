// The upper digestive page: the layer's tracker page with one "log" button in
// place of a type grid, entries that keep their own time fields, and its own analytics.
import { format } from "date-fns";
import { goblinModeOn } from "@/lib/goblinMode";
import * as def from "@/lib/trackers/definitions/upper-digestive";
import { randomMessage } from "@/lib/trackers/definitions/shape";
import { UPPER_DIGESTIVE_FORM } from "@/lib/trackers/forms/upper-digestive";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { missingSymptom, storedEntry, withTimestamp } from "@/lib/trackers/upper-digestive-log";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, EntryIconButtons, Line, TagBadges } from "../parts";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { UpperDigestiveAnalytics } from "./UpperDigestiveAnalytics";

const listOf = (value: unknown) => (Array.isArray(value) ? (value as string[]) : []);
const textOf = (value: unknown) => (typeof value === "string" ? value : "");
const severityText = (value: unknown) => (typeof value === "number" ? `${value}/10` : textOf(value));
const symptomsText = (entry: TrackerEntry) => listOf(entry.symptoms).map((s) => `${def.symptomOf(s)?.emoji ?? ""} ${def.symptomName(s)}`.trim()).join(", ");

function DayEntry({ entry, onEdit, onDelete }: EntryItemProps) {
  const severity = severityText(entry.severity);
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <p className="font-medium">
        {textOf(entry.time)}
        {severity && ` • Severity: ${severity}`}
      </p>
      <p className="text-sm">{symptomsText(entry)}</p>
      <TagBadges tags={entry.tags} />
      {textOf(entry.notes) && <p className="text-sm text-muted-foreground">{textOf(entry.notes)}</p>}
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit entry of ${textOf(entry.time)}`} deleteLabel={`Delete entry of ${textOf(entry.time)}`} />
    </li>
  );
}

function HistoryEntry({ entry, onEdit, onDelete }: EntryItemProps) {
  const level = def.SEVERITIES.find((s) => s.value === entry.severity);
  const severity = severityText(entry.severity);
  const name = `entry of ${entry.date} ${textOf(entry.time)}`;
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-2">
        <span className="font-medium">
          {format(new Date(`${entry.date}T12:00:00`), "EEEE, MMMM d, yyyy")} {textOf(entry.time)}
        </span>
        {severity && <Badge className={entry.severity === "extreme" ? "bg-destructive text-destructive-foreground" : undefined}>{`${level?.emoji ?? ""} ${severity}`.trim()}</Badge>}
        <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
      </div>
      <Line label="Symptoms:" value={symptomsText(entry)} />
      <Line label="Triggers:" value={listOf(entry.triggers).join(", ")} />
      <Line label="Treatments:" value={listOf(entry.treatments).join(", ")} />
      <Line label="Notes:" value={textOf(entry.notes)} />
      {listOf(entry.tags).length > 0 && <Line label="Tags:" value={listOf(entry.tags).join(", ")} />}
    </li>
  );
}

const failure = (logLine: string, description: string) => ({ logLine, title: "Error", description });
// A new entry and an edited one are saved with the same words, playful while that wording is on.
const savedToast = () => ({ title: "Entry Saved!", description: goblinModeOn() ? randomMessage(def.SAVE_MESSAGES) : "Upper digestive entry saved successfully." });

export const UPPER_DIGESTIVE_PAGE: TrackerPageConfig = {
  record: TRACKERS["upper-digestive"],
  definition: def,
  form: UPPER_DIGESTIVE_FORM,
  normalize: withTimestamp,
  finish: storedEntry,
  check: missingSymptom,
  confirmDelete: { title: "Delete this entry?", description: "This cannot be undone.", confirmText: "Delete", destructive: true },
  newId: (now) => `upper-digestive-${now.getTime()}`,
  start: {
    button: "Log Upper Digestive Symptoms",
    emptyDay: {
      title: "🤢 Track upper digestive symptoms",
      text: "Record nausea, heartburn, indigestion, and other upper GI symptoms to identify patterns",
      button: "Log First Symptom",
    },
  },
  dayLimit: 5,
  texts: {
    title: "Upper Digestive Tracker 🤢",
    subtitle: "Track nausea, heartburn, reflux, and upper GI symptoms",
    loading: "Loading upper digestive tracker...",
    tabsLabel: "Upper digestive tracker",
    tabs: { add: "Track Symptoms", history: "History", analytics: "Analytics" },
    dayHeading: () => "Recent Entries",
    dialog: {
      title: "Log Upper Digestive Symptoms",
      description: "Record your upper GI symptoms, triggers, and treatments",
      editTitle: "Edit Upper Digestive Entry",
      editDescription: "Update your upper GI symptoms, triggers, and treatments",
      saveLabel: "Save Entry",
      updateLabel: "Update Entry",
    },
  },
  messages: {
    loadFailed: { logLine: "Failed to load upper digestive entries:", description: "Failed to load entries. Please try again." },
    saved: savedToast,
    updated: savedToast,
    deleted: { title: "Entry Deleted", description: "The entry has been removed." },
    saveFailed: failure("Failed to save entry:", "Failed to save entry. Please try again."),
    updateFailed: failure("Failed to save entry:", "Failed to save entry. Please try again."),
    deleteFailed: failure("Failed to delete entry:", "Failed to delete entry. Please try again."),
  },
  DayItem: DayEntry,
  history: {
    defaultWindow: null,
    typeFilter: false,
    heading: () => "Recent Entries",
    headingText: "Your upper digestive symptom history",
    empty: { title: "No entries yet", text: "Start tracking your upper digestive symptoms!" },
    noMatch: "No entries yet",
    Item: HistoryEntry,
  },
  analytics: {
    defaultWindow: 90,
    empty: "No episodes in selected window.",
    noneInWindow: "No episodes in selected window.",
    Body: UpperDigestiveAnalytics,
  },
};

export function UpperDigestiveTracker() {
  return <TrackerPage config={UPPER_DIGESTIVE_PAGE} />;
}
