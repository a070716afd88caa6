// The neuro / neuromuscular page: the cardiac page's design with one dialog,
// the joint cross-listing and the analytics engine's summary.
import * as def from "@/lib/trackers/definitions/neuro";
import { computeTrackerAnalytics } from "@/lib/trackers/analytics";
import { getTrackerProfile } from "@/lib/trackers/analytics-profiles";
import { bullet, entryTime, stringsOf, textOf } from "@/lib/trackers/entry-fields";
import { ENGINE_WINDOWS } from "@/lib/trackers/entry-log";
import { hasDistribution, NEURO_FORM } from "@/lib/trackers/forms/neuro";
import { TRACKERS } from "@/lib/trackers/registry";
import { isCrossListed, type TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, EntryIconButtons, EventRow, Line, Notes, SeverityBadge } from "../parts";
import { eventMessages, NINETY_DAYS } from "../eventPages";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { TrackerSummaryCard } from "../TrackerSummaryCard";

const DESTRUCTIVE = "bg-destructive text-destructive-foreground";
const typeName = (id: string) => def.getEpisodeType(id).name;

function Marks({ entry }: { entry: TrackerEntry }) {
  return (
    <>
      {isCrossListed(entry) && <Badge>⇄ MSK</Badge>}
      {entry.erVisitRequired === true && <Badge className={DESTRUCTIVE}>ER</Badge>}
    </>
  );
}

function NeuroDayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const where = stringsOf(entry.distribution);
  const name = `${type.name} at ${entryTime(entry)}`;
  const marks = (
    <>
      {where.length > 0 && <Badge>{`${where.slice(0, 2).join(", ")}${where.length > 2 ? "..." : ""}`}</Badge>}
      <Marks entry={entry} />
    </>
  );
  return (
    <EventRow type={type} marks={marks} line={`${entryTime(entry)}${bullet("Severity ", entry.severity, "/10")}`}>
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
    </EventRow>
  );
}

function NeuroHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const name = `${type.name} of ${entry.date} ${entryTime(entry)}`;
  const marks = (
    <>
      <SeverityBadge value={entry.severity} definition={def} />
      <Marks entry={entry} />
      <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
    </>
  );
  return (
    <EventRow type={type} marks={marks} line={`${entryTime(entry)}${bullet("", stringsOf(entry.distribution).join(", "))}${bullet("", entry.duration)}`}>
      <Line label="Pattern:" value={stringsOf(entry.character).join(", ")} />
      <Line label="Suspected trigger:" value={stringsOf(entry.triggers).join(", ")} />
      <Line label="Treatment:" value={stringsOf(entry.treatments).join(", ")} />
      <Notes entry={entry} />
    </EventRow>
  );
}

function NeuroAnalytics({ entries }: { entries: TrackerEntry[] }) {
  return <TrackerSummaryCard analytics={computeTrackerAnalytics(entries, getTrackerProfile("neuro"))} measureLabel="severity" labelFor={typeName} />;
}


export const NEURO_PAGE: TrackerPageConfig = {
  record: TRACKERS.neuro,
  definition: def,
  form: NEURO_FORM,
  canSave: hasDistribution,
  newId: (now) => String(now.getTime()),
  dayView: "date-bar",
  dayCardWhenEmpty: true,
  newEntryOn: "today",
  texts: {
    title: "Neuro / Neuromuscular",
    subtitle:
      "Weakness, numbness, foot drop, falls, balance, vision, tremor, spasticity, fasciculations, speech/swallow, sensory episodes — MS & neuromuscular friendly",
    loading: "Loading 90-day neuro history...",
    emergencyFooter: "Sudden one-sided weakness, facial droop, or slurred speech = stroke until proven otherwise. Note the time it started and call 911.",
    tabsLabel: "Neuro log",
    tabs: { add: "Add Event", history: "History", analytics: "Analytics" },
    typeCard: { title: "Log a Neuro Event" },
    dayHeading: "Today's Events",
    dialog: { title: "🧠 Neuro / Neuromuscular Event", saveLabel: "Save Neuro Event", updateLabel: "Update Event" },
  },
  messages: eventMessages(def, (entry) => (isCrossListed(entry) ? "recorded (⇄ also under MSK)" : "recorded")),
  DayItem: NeuroDayItem,
  history: {
    ...NINETY_DAYS,
    heading: (n) => `90-Day History (${n} events)`,
    empty: { text: "No neuro events in the last 90 days." },
    noMatch: "No neuro events in the last 90 days.",
    Item: NeuroHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    windowLabel: "Time Window",
    windows: ENGINE_WINDOWS,
    empty: "No neuro events in this window.",
    noneInWindow: "No neuro events in this window.",
    Body: NeuroAnalytics,
  },
};

export function NeuroTracker() {
  return <TrackerPage config={NEURO_PAGE} />;
}
