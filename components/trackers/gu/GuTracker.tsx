// The genito-urinary tracker: the one-row-per-entry page with its dialog,
// warnings and urinary-infection triage.
import { Droplets } from "lucide-react";
import * as def from "@/lib/trackers/definitions/gu";
import { GU_FORM } from "@/lib/trackers/forms/gu";
import { GU_RULES } from "@/lib/trackers/gu-log";
import { TRACKERS } from "@/lib/trackers/registry";
import { TemplateTracker, templatePage } from "../template/TemplatePage";

export const GU_PAGE = templatePage({
  record: TRACKERS.gu,
  definition: def,
  form: GU_FORM,
  rules: GU_RULES,
  texts: {
    icon: <Droplets aria-hidden className="h-6 w-6" />,
    title: "GU Tracker",
    subtitle: "Voiding, retention, incontinence, infection, pain — documentation, not diagnosis",
    dialogTitle: (
      <span className="flex items-center gap-2">
        <Droplets aria-hidden className="h-5 w-5" />
        Log GU Event
      </span>
    ),
    logCard: "What's going on?",
    newButton: "Log New GU Event",
    today: "Today's Events",
    historyTitle: "Episode History",
    emptyWindow: "No episodes in selected window.",
    noEntries: { title: "No GU events recorded yet", text: "Start tracking to build a medical history." },
    analyticsEmpty: "No GU events in the selected window.",
  },
  messages: {
    logName: "GU",
    word: "Event",
    updated: "GU event updated successfully",
    deleted: "GU event removed",
    loadFailed: "Failed to load GU events",
    saveFailed: "Failed to save GU event",
    updateFailed: "Failed to update GU event",
    deleteFailed: "Failed to delete GU event",
  },
});

export function GuTracker() {
  return <TemplateTracker config={GU_PAGE} />;
}
