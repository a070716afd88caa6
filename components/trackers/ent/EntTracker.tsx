// The ear-nose-throat tracker: the one-row-per-entry page with its airway,
// hearing, mastoiditis, nosebleed, tinnitus, hoarseness and sinus warnings.
import { Ear } from "lucide-react";
import * as def from "@/lib/trackers/definitions/ent";
import { ENT_RULES } from "@/lib/trackers/ent-log";
import { ENT_FORM } from "@/lib/trackers/forms/ent";
import { TRACKERS } from "@/lib/trackers/registry";
import { eventMessages, TemplateTracker, templatePage } from "../template/TemplatePage";

export const ENT_PAGE = templatePage({
  record: TRACKERS.ent,
  definition: def,
  form: ENT_FORM,
  rules: ENT_RULES,
  texts: {
    icon: <Ear aria-hidden className="h-6 w-6 shrink-0" />,
    title: "ENT Tracker",
    subtitle: "Ear, hearing, sinus, throat, vertigo — documentation, not diagnosis",
    dialogTitle: "Log ENT Event",
    newButton: "Log New ENT Event",
    noEntries: { title: "No ENT events recorded yet", text: "Start tracking to build a medical history." },
    analyticsEmpty: "No ENT events in the selected window.",
    severityLabel: "Overall severity:",
  },
  messages: eventMessages("ENT", "ENT"),
});

export function EntTracker() {
  return <TemplateTracker config={ENT_PAGE} />;
}
