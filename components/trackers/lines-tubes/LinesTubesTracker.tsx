// The lines-and-tubes tracker: the one-row-per-entry page naming a device and a
// problem, with the device alerts and its own 90-day breakdown.
import { Cable } from "lucide-react";
import { Card } from "@/components/ui/Card";
import * as def from "@/lib/trackers/definitions/lines-tubes";
import { LINES_TUBES_FORM } from "@/lib/trackers/forms/lines-tubes";
import { deviceName, LINES_TUBES_RULES, linesTubesBreakdown } from "@/lib/trackers/lines-tubes-log";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { typeOfEntry } from "@/lib/trackers/template-log";
import { TemplateTracker, templatePage } from "../template/TemplatePage";

function DeviceAndProblem({ entry }: { entry: TrackerEntry }) {
  const problem = typeOfEntry(LINES_TUBES_RULES, entry);
  return (
    <>
      {def.getDevice(entry.deviceType).icon} {deviceName(entry)} · {problem.icon} {problem.name}
    </>
  );
}

function Bars({ title, rows, top }: { title: string; rows: readonly { key: string; label: string; count: number }[]; top: number }) {
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      <ul className="space-y-2 text-sm">
        {rows.map((r) => (
          <li key={r.key} className="space-y-1">
            <div className="flex justify-between">
              <span>{r.label}</span>
              <span>{r.count}</span>
            </div>
            <div className="h-2 rounded bg-muted">
              <div className="h-2 rounded bg-primary" style={{ width: `${(r.count / top) * 100}%` }} />
            </div>
          </li>
        ))}
      </ul>
    </Card>
  );
}

function LinesTubesAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const { byType, byDevice, top } = linesTubesBreakdown(entries);
  return (
    <div className="space-y-4">
      <p className="text-sm text-muted-foreground">
        {entries.length} {entries.length === 1 ? "event" : "events"} in the last 90 days
      </p>
      <Bars title="By type" top={top} rows={byType.map((r) => ({ key: r.type.id, label: `${r.type.icon} ${r.type.name}`, count: r.count }))} />
      <Bars title="By device" top={top} rows={byDevice.map((r) => ({ key: r.id, label: `${r.icon} ${r.name}`, count: r.count }))} />
    </div>
  );
}

export const LINES_TUBES_PAGE = templatePage({
  record: TRACKERS["lines-tubes"],
  definition: def,
  form: LINES_TUBES_FORM,
  rules: LINES_TUBES_RULES,
  TypeName: DeviceAndProblem,
  analytics: {
    defaultWindow: 90,
    windows: [{ value: 90, label: "Last 90 days" }],
    noneInWindow: (
      <>
        <p className="font-medium">No data yet</p>
        <p className="text-sm">Log a few events and patterns will show up here (last 90 days).</p>
      </>
    ),
    Body: LinesTubesAnalytics,
  },
  texts: {
    icon: <Cable aria-hidden className="h-6 w-6 shrink-0" />,
    title: "Lines & Tubes",
    subtitle: "Lines, ostomies, catheters, feeding tubes, drains — is it behaving? Documentation, not diagnosis.",
    dialogTitle: "Log Line / Tube Event",
    logCard: "What kind of event?",
    newButton: "Log New Event",
    historyTitle: "Event History",
    emptyWindow: "No events in selected window.",
    noEntries: { title: "No line/tube events recorded yet", text: "Start logging to build a record of how your devices behave." },
    filterLabel: "Event type",
    analyticsEmpty: "No data yet",
    severityLabel: "Overall severity:",
  },
  messages: {
    logName: "lines-tubes",
    word: "Event",
    saved: (entry) => {
      const problem = typeOfEntry(LINES_TUBES_RULES, entry);
      const { icon, name } = problem.known ? problem : LINES_TUBES_RULES.fallback;
      return { title: `${icon} Event Saved`, description: `${deviceName(entry)} — ${name} recorded` };
    },
    updated: "Line/tube event updated",
    deleted: "Line/tube event removed",
    loadFailed: "Failed to load line/tube events",
    saveFailed: "Failed to save event",
    updateFailed: "Failed to update event",
    deleteFailed: "Failed to delete event",
  },
});

export function LinesTubesTracker() {
  return <TemplateTracker config={LINES_TUBES_PAGE} />;
}
