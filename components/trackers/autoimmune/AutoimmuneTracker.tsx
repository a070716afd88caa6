// The autoimmune / connective-tissue page: the layer's tracker page with a day
// navigator, the engine's summary and the trigger correlations.
import { Link } from "react-router";
import { Dna } from "lucide-react";
import * as def from "@/lib/trackers/definitions/autoimmune";
import { AUTOIMMUNE_FORM } from "@/lib/trackers/forms/autoimmune";
import { computeTrackerAnalytics } from "@/lib/trackers/analytics";
import { getTrackerProfile } from "@/lib/trackers/analytics-profiles";
import { hasAffectedArea, TRIGGER_CORRELATION } from "@/lib/trackers/autoimmune-log";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { TriggerPatternsCard } from "../AnalyticsCards";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, HistoryRow, Line, TagBadges } from "../parts";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { TrackerSummaryCard } from "../TrackerSummaryCard";
import { failure } from "@/components/trackers/useEntryEditor";
import { entryTime } from "@/lib/trackers/entry-fields";
import { ENGINE_WINDOWS } from "@/lib/trackers/entry-log";
import { NINETY_DAYS } from "../eventPages";

const textOf = (value: unknown) => (typeof value === "string" ? value : "");
const listOf = (value: unknown) => (Array.isArray(value) ? (value as string[]) : []);
const timeOf = (entry: TrackerEntry) => entryTime(entry);
const severityOf = (entry: TrackerEntry) => (typeof entry.severity === "number" ? entry.severity : null);
const typeName = (id: string) => def.getEpisodeType(id).name;

function DayEvent({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const areas = listOf(entry.affectedAreas);
  const severity = severityOf(entry);
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        {areas.length > 0 && <Badge>{areas.slice(0, 2).join(", ") + (areas.length > 2 ? "..." : "")}</Badge>}
        {entry.erVisitRequired === true && <Badge className="bg-destructive text-destructive-foreground">ER</Badge>}
      </div>
      <p className="text-xs text-muted-foreground">
        {timeOf(entry)}
        {severity !== null && ` • Severity ${severity}/10`}
      </p>
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} event`} deleteLabel={`Delete ${type.name} event`} />
    </li>
  );
}

function HistoryEvent({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const severity = severityOf(entry);
  const marks = (
    <>
      {severity !== null && (
        <span className={`text-sm font-medium ${def.getSeverityColor(severity)}`}>
          {def.getSeverityLabel(severity)} ({severity}/10)
        </span>
      )}
      {entry.erVisitRequired === true && <Badge className="bg-destructive text-destructive-foreground">ER</Badge>}
    </>
  );
  return (
    <HistoryRow
      type={type}
      color="hsl(var(--primary))"
      marks={marks}
      when={[timeOf(entry), listOf(entry.affectedAreas).join(", "), textOf(entry.duration)]}
      name={`${type.name} event of ${entry.date}`}
      onEdit={onEdit}
      onDelete={onDelete}
    >
      <Line label="Pattern:" value={listOf(entry.character).join(", ")} />
      <Line label="Suspected trigger:" value={listOf(entry.triggers).join(", ")} />
      <Line label="Treatment:" value={listOf(entry.treatments).join(", ")} />
      {textOf(entry.notes) && <p className="text-sm">{textOf(entry.notes)}</p>}
      <TagBadges tags={entry.tags} />
    </HistoryRow>
  );
}

function AutoimmuneAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const analytics = computeTrackerAnalytics(entries, getTrackerProfile("autoimmune"));
  return (
    <div className="space-y-4">
      <TrackerSummaryCard analytics={analytics} measureLabel="severity" labelFor={typeName} />
      <TriggerPatternsCard
        entries={entries}
        title="Trigger → symptom correlations"
        {...TRIGGER_CORRELATION}
        showMean="always"
        alongsideLabel={typeName}
        footnote="Co-occurrence, not proof of cause — but worth raising with your rheumatologist."
      />
    </div>
  );
}

const INTRO = (
  <p className="text-sm">
    Looking for dislocations, subluxations, or hypermobility (EDS-spectrum)? Those live in 🦴{" "}
    <Link to="/joint" className="font-medium text-primary underline">
      Bones, Joints &amp; Muscles
    </Link>
    .
  </p>
);

export const AUTOIMMUNE_PAGE: TrackerPageConfig = {
  record: TRACKERS.autoimmune,
  definition: def,
  form: AUTOIMMUNE_FORM,
  newId: (now) => String(now.getTime()),
  canSave: hasAffectedArea,
  dayView: "date-bar",
  dayCardWhenEmpty: true,
  texts: {
    icon: <Dna aria-hidden className="h-6 w-6" />,
    title: "Autoimmune / Connective Tissue",
    subtitle:
      "Sicca, Raynaud's, mechanic's hands, inflammatory rashes & arthritis, myalgia, constitutional flares, serositis — the systemic CTD / rheumatology picture",
    intro: INTRO,
    loading: "Loading 90-day autoimmune history...",
    emergencyFooter:
      "Autoimmune disease carries real emergencies — serositis, renal crisis, myositis crisis, and infection while immunosuppressed. When in doubt, call your team or 911.",
    tabsLabel: "Autoimmune tracker",
    tabs: { add: " Add Event", history: " History", analytics: " Analytics" },
    typeCard: { title: "Log an Autoimmune / CTD Event" },
    dayHeading: "Today's Events",
    dialog: {
      title: (
        <span className="flex items-center gap-2">
          <Dna aria-hidden className="h-5 w-5" /> 🧬 Autoimmune / CTD Event
        </span>
      ),
      saveLabel: "Save Event",
      updateLabel: "Update Event",
    },
  },
  messages: {
    loadFailed: { logLine: "Error loading autoimmune entries:" },
    saved: (entry) => {
      const type = def.getEpisodeType(textOf(entry.episodeType));
      return { title: `${type.icon} Event Saved`, description: `${type.name} recorded` };
    },
    updated: { title: "Event Updated" },
    deleted: { title: "Event Deleted" },
    saveFailed: failure("Error saving autoimmune event:", "Save Error"),
    updateFailed: failure("Error updating autoimmune event:", "Save Error"),
    deleteFailed: failure("Error deleting autoimmune event:", "Save Error"),
  },
  DayItem: DayEvent,
  history: {
    ...NINETY_DAYS,
    heading: (count) => ` 90-Day History (${count} events)`,
    empty: { title: "No autoimmune events in the last 90 days.", text: "Log an event to start your history.", button: "Log an Event" },
    noMatch: "No autoimmune events in this window.",
    Item: HistoryEvent,
  },
  analytics: {
    defaultWindow: 90,
    windows: ENGINE_WINDOWS,
    windowLabel: "Time Window",
    empty: "No autoimmune events in this window.",
    noneInWindow: "No autoimmune events in this window.",
    Body: AutoimmuneAnalytics,
  },
};

export function AutoimmuneTracker() {
  return <TrackerPage config={AUTOIMMUNE_PAGE} />;
}
