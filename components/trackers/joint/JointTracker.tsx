// The joint / MSK page: the day-list page shape with the joint definition,
// muscle or joint lists by type, the neuro cross-listing, and the engine's
// summary followed by the joint-specific measures.
import { Card } from "@/components/ui/Card";
import * as def from "@/lib/trackers/definitions/joint";
import { ENGINE_WINDOWS, WINDOWS } from "@/lib/trackers/entry-log";
import { isMuscleType, JOINT_FORM } from "@/lib/trackers/forms/joint";
import type { FormState } from "@/lib/trackers/forms/schema";
import { jointCanSave, jointMeasures, jointRules } from "@/lib/trackers/joint-log";
import { TRACKERS } from "@/lib/trackers/registry";
import { isCrossListed, type TrackerEntry } from "@/lib/trackers/storage";
import { EngineSummary, textOf } from "../DayEventParts";
import { CountList, Tile, TileGrid } from "../parts";
import type { SectionSlot } from "../SchemaForm";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { JointDayItem, JointHistoryItem } from "./JointEntry";

const typeName = (id: string) => def.getEpisodeType(id).name;

function JointAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const m = jointMeasures(entries);
  return (
    <div className="space-y-4">
      <EngineSummary entries={entries} trackerKey="joint" labelFor={typeName} />
      {(m.rom || m.selfReduced) && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium"> Joint-specific measures</h3>
          <TileGrid columns="sm:grid-cols-3">
            {m.rom && <Tile label="Avg range of motion" value={`${m.rom.mean}%`} sub={`of normal · ${m.rom.count} entries`} />}
            {m.rom && <Tile label="Worst" value={`${m.rom.worst}%`} sub="lower is more restricted" />}
            {m.selfReduced && (
              <Tile label="Self-reduced" value={`${m.selfReduced.percent}%`} sub={`${m.selfReduced.count} of ${m.selfReduced.of} subluxations/dislocations`} />
            )}
          </TileGrid>
        </Card>
      )}
      {m.muscles.length > 0 && (
        <Card className="p-4">
          <CountList title="Muscle groups affected" rows={m.muscles} />
        </Card>
      )}
    </div>
  );
}

const slots = (values: FormState): Record<string, SectionSlot> => (isMuscleType(values) ? { where: { title: "💪 Muscle(s) Affected" } } : {});
const SAVE_ERROR = { logLine: "Error saving joint event:", title: "Save Error" };

export const JOINT_PAGE: TrackerPageConfig = {
  record: TRACKERS.joint,
  definition: def,
  form: JOINT_FORM,
  rules: jointRules,
  newId: (now) => String(now.getTime()),
  canSave: jointCanSave,
  slots,
  dayView: "date-bar",
  dayCardWhenEmpty: true,
  newEntryOn: "today",
  texts: {
    title: "🦴 Joint Shenanigans",
    subtitle:
      'Subluxations, dislocations, pain, swelling, instability, weakness, cramping, fasciculations, the "massage therapists quit" kind of tightness — EDS + neuropathy + myopathy friendly logging',
    loading: "Loading joint tracker...",
    tabsLabel: "Joint tracker",
    tabs: { add: " Add Event", history: " History", analytics: " Analytics" },
    typeCard: { title: "Which joint is misbehaving?" },
    dayHeading: "Today's Events",
    dialog: { title: " 🦴 Joint / MSK Event", saveLabel: "Save Joint Event", updateLabel: "Update Event" },
  },
  messages: {
    loadFailed: { logLine: "Error loading joint events:" },
    saved: (entry) => {
      const type = def.getEpisodeType(textOf(entry.episodeType));
      return { title: `${type.icon} Event Saved`, description: `${type.name} recorded${isCrossListed(entry) ? " (⇄ also under Neuro)" : ""}` };
    },
    updated: { title: "Event Updated" },
    deleted: { title: "Event Deleted" },
    saveFailed: SAVE_ERROR,
    updateFailed: SAVE_ERROR,
    deleteFailed: { ...SAVE_ERROR, logLine: "Error deleting joint event:" },
  },
  DayItem: JointDayItem,
  history: {
    defaultWindow: 90,
    windows: [...WINDOWS.slice(0, 3), WINDOWS[WINDOWS.length - 1]],
    typeFilter: false,
    groupByDate: true,
    heading: (count) => `Joint History (${count} events)`,
    empty: { text: "No joint events recorded yet." },
    noMatch: "No events in selected time window.",
    Item: JointHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    windows: ENGINE_WINDOWS,
    windowLabel: "Time Window",
    empty: "No joint events in this window.",
    noneInWindow: "No joint events in this window.",
    Body: JointAnalytics,
  },
};

export function JointTracker() {
  return <TrackerPage config={JOINT_PAGE} />;
}
