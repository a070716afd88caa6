// The genito-urinary tracker: the one-row-per-entry page with its dialog,
// warnings and urinary-infection triage.
import { Droplets } from "lucide-react";
import * as def from "@/lib/trackers/definitions/gu";
import { GU_FORM } from "@/lib/trackers/forms/gu";
import { GU_RULES } from "@/lib/trackers/gu-log";
import { TRACKERS } from "@/lib/trackers/registry";
import { eventMessages, TemplateTracker, templatePage } from "../template/TemplatePage";

export const GU_PAGE = templatePage({
  record: TRACKERS.gu,
  definition: def,
  form: GU_FORM,
  rules: GU_RULES,
  texts: {
    icon: <Droplets aria-hidden className="h-6 w-6 shrink-0" />,
    title: "GU Tracker",
    subtitle: "Voiding, retention, incontinence, infection, pain — documentation, not diagnosis",
    dialogTitle: "Log GU Event",
    newButton: "Log New GU Event",
    noEntries: { title: "No GU events recorded yet", text: "Start tracking to build a medical history." },
    analyticsEmpty: "No GU events in the selected window.",
  },
  messages: eventMessages("GU", "GU"),
});

export function GuTracker() {
  return <TemplateTracker config={GU_PAGE} />;
}
