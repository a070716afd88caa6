// The thyroid tracker: the one-row-per-entry page with the storm, myxedema and
// Graves' eye warnings, and TSH over time.
import * as def from "@/lib/trackers/definitions/thyroid";
import { THYROID_FORM } from "@/lib/trackers/forms/thyroid";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { THYROID_RULES, tshPoints } from "@/lib/trackers/thyroid-log";
import { LineChartCard } from "../template/LineChartCard";
import { eventMessages, TemplateTracker, templatePage } from "../template/TemplatePage";

function TshChart({ entries }: { entries: TrackerEntry[] }) {
  const points = tshPoints(entries);
  return <LineChartCard title="TSH Over Time" labels={points.map((p) => p.label)} lines={[{ name: "TSH", values: points.map((p) => p.value) }]} />;
}

export const THYROID_PAGE = templatePage({
  record: TRACKERS.thyroid,
  definition: def,
  form: THYROID_FORM,
  rules: THYROID_RULES,
  ExtraChart: TshChart,
  texts: {
    icon: <span aria-hidden>🦋</span>,
    title: "Thyroid Tracker",
    subtitle: "Symptoms, labs, medication — documentation, not diagnosis",
    dialogTitle: "Log Thyroid Event",
    newButton: "Log New Thyroid Event",
    noEntries: { title: "No thyroid events recorded yet", text: "Start tracking to build a medical history.", icon: "🦋" },
    analyticsEmpty: "No thyroid events in the selected window.",
    severityLabel: "Overall symptom burden:",
  },
  messages: eventMessages("thyroid", "Thyroid"),
});

export function ThyroidTracker() {
  return <TemplateTracker config={THYROID_PAGE} />;
}
