// The brain fog page: the layer's tracker page with one "log" button, entries
// that keep their own time fields, and a small analytics tab.
import { format } from "date-fns";
import { goblinModeOn } from "@/lib/goblinMode";
import { missingLevelOrSymptom, storedBrainFog, withTimestamp } from "@/lib/trackers/brain-fog-log";
import * as def from "@/lib/trackers/definitions/brain-fog";
import { randomMessage } from "@/lib/trackers/definitions/shape";
import { BRAIN_FOG_FORM } from "@/lib/trackers/forms/brain-fog";
import { TRACKERS } from "@/lib/trackers/registry";
import { longDate } from "@/lib/trackers/when";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryIconButtons, Line, TagBadges } from "../parts";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { BrainFogAnalytics } from "./BrainFogAnalytics";

const listOf = (value: unknown) => (Array.isArray(value) ? (value as string[]) : []);
const textOf = (value: unknown) => (typeof value === "string" ? value : "");

function whenOf(entry: TrackerEntry): { when: string; weekday: string } {
  const moment = new Date(`${entry.date}T${textOf(entry.time) || "12:00"}`);
  if (Number.isNaN(moment.getTime())) return { when: "Invalid Date/Time", weekday: "" };
  return { when: format(moment, "MMM d, h:mm a"), weekday: format(moment, "EEEE") };
}

function BrainFogItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const { when, weekday } = whenOf(entry);
  return (
    <li className="space-y-2 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-2">
        <span aria-hidden>🧠</span>
        <span className="font-medium">{when}</span>
        <span className="text-sm text-muted-foreground">
          Severity: {textOf(entry.severity)}/10 • {weekday}
        </span>
        <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit entry of ${when}`} deleteLabel={`Delete entry of ${when}`} />
      </div>
      {listOf(entry.symptoms).length > 0 && (
        <div className="space-y-1">
          <p className="text-sm font-medium">Symptoms</p>
          <div className="flex flex-wrap gap-1">
            {listOf(entry.symptoms).map((s) => (
              <Badge key={s}>{def.symptomText(s)}</Badge>
            ))}
          </div>
        </div>
      )}
      <Line label="Triggers" value={listOf(entry.triggers).join(", ")} />
      <Line label="Treatments" value={listOf(entry.treatments).join(", ")} />
      <Line label="Notes" value={textOf(entry.notes)} />
      {listOf(entry.tags).length > 0 && (
        <div className="space-y-1">
          <p className="text-sm font-medium">Tags</p>
          <TagBadges tags={entry.tags} />
        </div>
      )}
    </li>
  );
}

// "Record … for Monday, March 2, 2026": the dialog names the day it logs.
function forDate(date: string): string {
  const day = new Date(`${date}T12:00:00`);
  return `Record your cognitive symptoms and brain fog levels for ${Number.isNaN(day.getTime()) ? "Invalid Date" : longDate(date)}`;
}

const failure = (logLine: string, description: string) => ({ logLine, title: "Error", description });
const SAVED = { title: "Entry Saved!" };

export const BRAIN_FOG_PAGE: TrackerPageConfig = {
  record: TRACKERS["brain-fog"],
  definition: def,
  form: BRAIN_FOG_FORM,
  normalize: withTimestamp,
  finish: storedBrainFog,
  check: missingLevelOrSymptom,
  confirmDelete: { title: "Delete this entry?", description: "This cannot be undone.", confirmText: "Delete", destructive: true },
  newId: (now) => String(now.getTime()),
  start: {
    button: "Log Brain Fog Symptoms",
    emptyDay: {
      title: "🧠 Track brain fog symptoms",
      text: "Record cognitive symptoms, brain fog levels, and triggers to identify patterns",
      button: "Log Brain Fog Symptoms",
    },
  },
  texts: {
    title: "☁️ Brain Fog HQ",
    subtitle: "Where your cognitive symptoms get logged so the fog doesn't get gaslit",
    loading: "Loading entries...",
    tabsLabel: "Brain fog",
    tabs: { add: "Track Symptoms", history: "History", analytics: "Analytics" },
    dayHeading: () => "Entry History",
    dialog: {
      title: "Log Brain Fog Symptoms",
      description: forDate,
      editTitle: "Edit Brain Fog Entry",
      saveLabel: "Save Entry",
      updateLabel: "Update Entry",
    },
  },
  messages: {
    loadFailed: { logLine: "Error loading brain fog entries:" },
    saved: () => ({ ...SAVED, description: goblinModeOn() ? randomMessage(def.SAVE_MESSAGES) : "Brain fog entry saved successfully." }),
    updated: () => ({ ...SAVED, description: goblinModeOn() ? randomMessage(def.SAVE_MESSAGES) : "Brain fog entry saved successfully." }),
    deleted: { title: "Entry Deleted", description: "Brain fog entry has been removed." },
    saveFailed: failure("Error saving brain fog entry:", "Failed to save entry. Please try again."),
    updateFailed: failure("Error saving brain fog entry:", "Failed to save entry. Please try again."),
    deleteFailed: failure("Error deleting brain fog entry:", "Failed to delete entry. Please try again."),
  },
  DayItem: BrainFogItem,
  history: {
    defaultWindow: null,
    windows: false,
    formDate: { label: "Date:" },
    typeFilter: false,
    heading: () => "Entry History",
    empty: { title: "No entries for this date", text: "Start tracking your brain fog symptoms to see your history here.", button: "Add First Entry", onlyAllTime: true },
    noMatch: "No entries for this date",
    Item: BrainFogItem,
  },
  analytics: {
    defaultWindow: null,
    empty: "No Data Yet. Start tracking brain fog to see analytics and patterns.",
    noneInWindow: "No Data Yet. Start tracking brain fog to see analytics and patterns.",
    Body: BrainFogAnalytics,
  },
};

export function BrainFogTracker() {
  return <TrackerPage config={BRAIN_FOG_PAGE} />;
}
