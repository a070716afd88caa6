// The adrenal tracker: the one-row-per-entry page with the crisis and sick-day warnings.
import { Flame } from "lucide-react";
import { ADRENAL_RULES } from "@/lib/trackers/adrenal-log";
import * as def from "@/lib/trackers/definitions/adrenal";
import { ADRENAL_FORM } from "@/lib/trackers/forms/adrenal";
import { TRACKERS } from "@/lib/trackers/registry";
import { eventMessages, TemplateTracker, templatePage } from "../template/TemplatePage";

export const ADRENAL_PAGE = templatePage({
  record: TRACKERS.adrenal,
  definition: def,
  form: ADRENAL_FORM,
  rules: ADRENAL_RULES,
  texts: {
    icon: <Flame aria-hidden className="h-6 w-6 shrink-0" />,
    title: "Adrenal Tracker",
    subtitle: "Adrenal insufficiency, stress-dosing, crisis warnings — documentation, not diagnosis",
    dialogTitle: "Log Adrenal Event",
    newButton: "Log New Adrenal Event",
    noEntries: { title: "No adrenal events recorded yet", text: "Start tracking to build a medical history." },
    analyticsEmpty: "No adrenal events in the selected window.",
    severityLabel: "Overall severity:",
  },
  messages: eventMessages("adrenal", "Adrenal"),
});

export function AdrenalTracker() {
  return <TemplateTracker config={ADRENAL_PAGE} />;
}
