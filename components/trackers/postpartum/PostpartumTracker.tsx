// The postpartum tracker: recovery, feeding and baby entries on the
// one-row-per-entry page, with the parent's own words and the last feeding side.
import { useEffect, useState } from "react";
import { Baby, Heart } from "lucide-react";
import { readPersonalization } from "@/lib/personalization/personalization";
import * as def from "@/lib/trackers/definitions/postpartum";
import { POSTPARTUM_FORM, postpartumRules } from "@/lib/trackers/forms/postpartum";
import { lastFeedSide, POSTPARTUM_CHARTS_TITLES, POSTPARTUM_RULES, postpartumCharts } from "@/lib/trackers/postpartum-log";
import { TRACKERS } from "@/lib/trackers/registry";
import { trackerStore, type TrackerEntry } from "@/lib/trackers/storage";
import { todayDate } from "@/lib/trackers/when";
import { LineChartCard } from "../template/LineChartCard";
import { TemplateTracker, templatePage } from "../template/TemplatePage";

const capitalised = (term: string) => term.charAt(0).toUpperCase() + term.slice(1);

function MoodHeading() {
  const term = readPersonalization().parentTerm.trim() || "parent";
  return (
    <span className="flex items-center gap-2">
      <Heart aria-hidden className="h-4 w-4" />
      {capitalised(term)}, how are you doing? (no wrong answers)
    </span>
  );
}

/** Reads the tracker's entries once for the side the last feed started on. */
function LastSideHint() {
  const [side, setSide] = useState<unknown>(null);
  useEffect(() => {
    let live = true;
    trackerStore(TRACKERS.postpartum)
      .listRange("2000-01-01", todayDate())
      .then((entries) => live && setSide(lastFeedSide(entries)))
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, []);
  const hint = def.lastSideHint(side);
  return hint ? <p className="rounded-md bg-muted p-2 text-sm">💡 {hint}</p> : null;
}

function PostpartumCharts({ entries }: { entries: TrackerEntry[] }) {
  const { feeds, wet, discomfort, hasBaby } = postpartumCharts(entries);
  return (
    <>
      <LineChartCard title={POSTPARTUM_CHARTS_TITLES.feeds} labels={feeds.map((p) => p.label)} lines={[{ name: "# feeds", values: feeds.map((p) => p.value) }]} />
      {hasBaby && <LineChartCard title={POSTPARTUM_CHARTS_TITLES.wet} labels={wet.map((p) => p.label)} lines={[{ name: "wet diapers / 24h", values: wet.map((p) => p.value) }]} />}
      <LineChartCard title={POSTPARTUM_CHARTS_TITLES.discomfort} labels={discomfort.map((p) => p.label)} lines={[{ name: "Avg discomfort", values: discomfort.map((p) => p.value), max: 10 }]} />
    </>
  );
}

export const POSTPARTUM_PAGE = templatePage({
  record: TRACKERS.postpartum,
  definition: def,
  form: POSTPARTUM_FORM,
  formRules: postpartumRules,
  rules: POSTPARTUM_RULES,
  Charts: PostpartumCharts,
  // Present only while their groups show: a slot draws its group.
  slots: (values) => ({
    ...(values.section === "recovery" || values.section === "general" ? { mood: { title: <MoodHeading /> } } : {}),
    ...(values.section === "feeding" || values.section === "general" ? { feeding: { before: <LastSideHint /> } } : {}),
  }),
  texts: {
    icon: <Baby aria-hidden className="h-6 w-6 shrink-0" />,
    title: "Postpartum Tracker",
    subtitle: "Recovery, feeding, and baby — documentation, not diagnosis",
    dialogTitle: "Log Postpartum / Baby",
    logCard: "What are you logging?",
    newButton: "Log New Entry",
    today: "Today's Entries",
    historyTitle: "Entry History",
    emptyWindow: "No entries in selected window.",
    noEntries: { title: "No postpartum entries recorded yet", text: "Start tracking to build a record." },
    filterLabel: "Section",
    allLabel: "All sections",
    analyticsEmpty: "No postpartum entries in the selected window.",
    analyticsHint: "Log some entries to start seeing patterns.",
    byTypeTitle: "Entries by Section",
    severityLabel: "Overall discomfort:",
  },
  messages: {
    logName: "postpartum",
    word: "Entry",
    updated: "Postpartum entry updated successfully",
    deleted: "Postpartum entry removed",
    loadFailed: "Failed to load postpartum events",
    saveFailed: "Failed to save postpartum event",
    updateFailed: "Failed to update postpartum event",
    deleteFailed: "Failed to delete postpartum event",
  },
});

export function PostpartumTracker() {
  return <TemplateTracker config={POSTPARTUM_PAGE} />;
}
