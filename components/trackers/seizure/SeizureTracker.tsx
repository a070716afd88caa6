// The seizure log: the layer's tracker page with the seizure definition, its
// form, the status-epilepticus coupling and its own item views and analytics.
import { Zap } from "lucide-react";
import * as def from "@/lib/trackers/definitions/seizure";
import { randomMessage } from "@/lib/trackers/definitions/shape";
import { SEIZURE_FORM } from "@/lib/trackers/forms/seizure";
import type { FormState } from "@/lib/trackers/forms/schema";
import { TRACKERS } from "@/lib/trackers/registry";
import { redFlagInput, seizureRules, withEpisodeType } from "@/lib/trackers/seizure-log";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, FirstItems } from "../parts";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { SeizureAnalytics } from "./SeizureAnalytics";
import { SeizureHistoryItem, SeizureHistorySummary } from "./SeizureHistory";
import { failure } from "@/components/trackers/useEntryEditor";
import { entryTime } from "@/lib/trackers/entry-fields";

function TodayEntry({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(String(entry.episodeType));
  const symptoms = Array.isArray(entry.symptoms) ? (entry.symptoms as string[]) : [];
  const attachments = Array.isArray(entry.attachmentImages) ? entry.attachmentImages.length : 0;
  const severity = typeof entry.symptomSeverity === "number" && entry.symptomSeverity > 0 ? ` • Severity ${entry.symptomSeverity}/10` : "";
  const duration = typeof entry.durationMinutes === "number" ? ` • ${entry.durationMinutes} min` : typeof entry.durationCategory === "string" ? ` • ${entry.durationCategory}` : "";
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        {entry.statusEpilepticus === true && <Badge className="bg-destructive text-destructive-foreground">Status Epilepticus</Badge>}
        {entry.rescueMedicationUsed === true && <Badge>Rescue med</Badge>}
        {entry.injuriesOccurred === true && <Badge>Injury</Badge>}
        {attachments > 0 && <Badge>📎 {attachments}</Badge>}
      </div>
      <p className="text-xs text-muted-foreground">
        {entryTime(entry)}
        {duration}
        {severity}
      </p>
      <FirstItems items={symptoms} shown={4} />
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} seizure`} deleteLabel={`Delete ${type.name} seizure`} />
    </li>
  );
}

/** The duration and severity section titles read the form. */
function slots(values: FormState) {
  const severity = typeof values.symptomSeverity === "number" ? values.symptomSeverity : undefined;
  const seRange = def.isStatusEpilepticusDuration(String(values.durationCategory ?? ""));
  return {
    duration: { title: seRange ? "Duration ⚠️ Status epilepticus range" : "Duration" },
    severity: {
      title:
        severity === undefined ? (
          <em>Overall severity — not reported</em>
        ) : (
          <span className={def.getSeverityColor(severity)}>
            Overall severity: {severity} - {def.getSeverityLabel(severity)}
          </span>
        ),
    },
  };
}

export const SEIZURE_PAGE: TrackerPageConfig = {
  record: TRACKERS.seizure,
  definition: def,
  form: SEIZURE_FORM,
  rules: seizureRules,
  normalize: withEpisodeType,
  newId: (now) => String(now.getTime()),
  redFlags: { input: redFlagInput, pastText: def.RED_FLAG_PAST_TEXT, actionsHeading: def.RED_FLAG_ACTIONS_HEADING },
  slots,
  texts: {
    icon: <Zap aria-hidden className="h-6 w-6" />,
    title: "⚡ Seizure Log",
    subtitle: "Focal, generalized, status epilepticus — medical-grade logging for your neuro team",
    loading: "Loading seizure tracker...",
    emergencyFooter: "Status epilepticus (≥5 min) is a neurological emergency. This tracker is for documentation, NOT diagnosis.",
    tabsLabel: "Seizure log",
    tabs: { add: "Add Event", history: "History", analytics: "Analytics" },
    typeCard: { title: "What kind of seizure?", text: "Pick the closest vibe — you can still adjust the classification inside." },
    dayHeading: "Today's Events",
    dialog: {
      title: (
        <span className="flex items-center gap-2">
          <Zap aria-hidden className="h-5 w-5" />⚡ Seizure Event
        </span>
      ),
      saveLabel: "Save Seizure Event",
      updateLabel: "Update Seizure",
    },
  },
  messages: {
    loadFailed: { logLine: "Error loading seizure entries:", description: "Failed to load seizure history" },
    saved: () => ({ title: "Seizure Recorded", description: randomMessage(def.SAVE_MESSAGES) }),
    updated: { title: "Seizure Updated", description: "Episode details updated" },
    deleted: { title: "Seizure Deleted", description: "Episode removed from records" },
    saveFailed: failure("Error saving seizure entry:", "Save Error", "Failed to save seizure event"),
    updateFailed: failure("Error updating seizure entry:", "Update Error", "Failed to update seizure"),
    deleteFailed: failure("Error deleting seizure entry:", "Delete Error", "Failed to delete"),
  },
  DayItem: TodayEntry,
  history: {
    defaultWindow: 90,
    empty: { title: "No seizures recorded yet", text: "Start tracking to build a medical history.", button: "Add First Seizure" },
    noMatch: "No episodes in selected window.",
    Summary: SeizureHistorySummary,
    Item: SeizureHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    empty: "No data yet. Log a seizure event to see analytics.",
    noneInWindow: "No episodes in selected window.",
    Body: SeizureAnalytics,
  },
};

export function SeizureTracker() {
  return <TrackerPage config={SEIZURE_PAGE} />;
}
