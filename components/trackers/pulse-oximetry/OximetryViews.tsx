// The pulse-oximetry page's history list and analytics: entries under their
// dates with a delete button, and the tiles and line charts of a window.
import { useState } from "react";
import { format } from "date-fns";
import { Activity, Watch } from "lucide-react";
import { CartesianGrid, Legend, Line, LineChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { byDate, inWindow, newestFirst, oldestFirst, type EntryWindow, type WindowOption } from "@/lib/trackers/entry-log";
import { oximetryTiles, summary } from "@/lib/trackers/pulse-oximetry-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { Tile, TileGrid, WindowSelect } from "../parts";

const HISTORY_WINDOWS: readonly WindowOption[] = [
  { value: 30, label: "Last 30 days" },
  { value: 90, label: "Last 90 days" },
  { value: 180, label: "Last 6 months" },
  { value: 365, label: "Last 12 months" },
];
const ANALYTICS_WINDOWS: readonly WindowOption[] = [{ value: 7, label: "Last 7 days" }, ...HISTORY_WINDOWS];

const timeOf = (e: TrackerEntry) => (typeof e.timestamp === "string" ? new Date(e.timestamp) : new Date(`${e.date}T12:00:00`));

/** One entry's line: its icon, summary, time and notes, and "Delete". */
export function OximetryItem({ entry, withDevice, onDelete }: { entry: TrackerEntry; withDevice: boolean; onDelete: () => void }) {
  const Icon = entry.kind === "session" ? Activity : Watch;
  const line = summary(entry, withDevice);
  return (
    <li className="flex items-start gap-3 rounded-md border border-border p-3">
      <Icon aria-hidden className="mt-0.5 h-4 w-4 shrink-0 text-primary" />
      <div className="min-w-0 flex-1">
        <p className="text-sm font-medium">{line}</p>
        <p className="text-xs text-muted-foreground">
          {format(timeOf(entry), "h:mm a")}
          {typeof entry.notes === "string" && ` • ${entry.notes}`}
        </p>
      </div>
      <button type="button" className={buttonStyles.ghost} aria-label={`Delete ${line}`} onClick={onDelete}>
        Delete
      </button>
    </li>
  );
}

type ViewProps = { entries: readonly TrackerEntry[]; loading: boolean; onDelete: (entry: TrackerEntry) => void };

export function OximetryHistory({ entries, loading, onDelete }: ViewProps) {
  const [window, setWindow] = useState<EntryWindow>(90);
  if (loading) return <p className="text-sm text-muted-foreground">Loading history…</p>;
  const shown = newestFirst(inWindow(entries, window));
  return (
    <div className="space-y-4">
      <WindowSelect value={window} onChange={setWindow} windows={HISTORY_WINDOWS} />
      {shown.length === 0 ? (
        <Card className="p-6 text-center text-sm">
          <p className="font-medium">No entries in this window.</p>
          <p className="text-muted-foreground">Log a reading or a session to start building history.</p>
        </Card>
      ) : (
        byDate(shown).map(([date, day]) => (
          <section key={date} className="space-y-2">
            <h3 className="font-medium">{format(new Date(`${date}T12:00:00`), "EEEE, MMMM d, yyyy")}</h3>
            <ul className="space-y-2">
              {day.map((e) => (
                <OximetryItem key={e.id} entry={e} withDevice={false} onDelete={() => onDelete(e)} />
              ))}
            </ul>
          </section>
        ))
      )}
    </div>
  );
}

type Series = { key: string; name: string; color: string };
type Point = Record<string, unknown>;

function TrendChart({ title, points, lines }: { title: string; points: readonly Point[]; lines: readonly Series[] }) {
  if (!points.some((p) => lines.some((l) => typeof p[l.key] === "number"))) return null;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      <div style={{ height: 200 }}>
        <ResponsiveContainer width="100%" height="100%">
          <LineChart data={[...points]}>
            <CartesianGrid strokeDasharray="3 3" />
            <XAxis dataKey="label" />
            <YAxis />
            <Tooltip />
            {lines.length > 1 && <Legend />}
            {lines.map((l) => (
              <Line key={l.key} type="monotone" dataKey={l.key} name={l.name} stroke={l.color} strokeWidth={2} dot={{ r: 2 }} connectNulls />
            ))}
          </LineChart>
        </ResponsiveContainer>
      </div>
    </Card>
  );
}

const CHARTS: readonly { title: string; line: Series }[] = [
  { title: "SpO₂ (spot readings)", line: { key: "spo2", name: "SpO₂ (%)", color: "#3b82f6" } },
  { title: "Pulse (spot readings)", line: { key: "pulse", name: "Pulse (/min)", color: "#f43f5e" } },
  { title: "Session lowest SpO₂", line: { key: "spo2Min", name: "Min SpO₂ (%)", color: "#2563eb" } },
  { title: "Desaturation index (ODI4)", line: { key: "desat4PerHour", name: "ODI4 (/hr)", color: "#e11d48" } },
];

export function OximetryAnalytics({ entries, loading }: Omit<ViewProps, "onDelete">) {
  const [window, setWindow] = useState<EntryWindow>(90);
  if (loading) return <p className="text-sm text-muted-foreground">Loading analytics…</p>;
  const shown = oldestFirst(inWindow(entries, window));
  const t = oximetryTiles(shown);
  const points = shown.map((e) => ({ ...e, label: format(timeOf(e), "MM/dd") }));
  return (
    <div className="space-y-4">
      <WindowSelect value={window} onChange={setWindow} windows={ANALYTICS_WINDOWS} />
      {shown.length === 0 ? (
        <Card className="p-6 text-center text-sm">
          <p className="font-medium">No entries in the selected window.</p>
          <p className="text-muted-foreground">Log readings or sessions to see your trends.</p>
        </Card>
      ) : (
        <>
          <TileGrid>
            <Tile label="Entries" value={t.count} sub={`${t.spots} spot · ${t.sessions} session`} />
            <Tile label="Avg SpO₂" value={t.avgSpo2 === null ? "—" : `${t.avgSpo2}%`} sub="spot readings" />
            <Tile label="Lowest SpO₂" value={t.lowestSpo2 === null ? "—" : `${t.lowestSpo2}%`} />
            {(t.below95 > 0 || t.below90 > 0) && <Tile label="Low readings" value={t.below95} sub={`<95% (${t.below90} under 90%)`} />}
          </TileGrid>
          {CHARTS.map((c) => (
            <TrendChart key={c.title} title={c.title} points={points} lines={[c.line]} />
          ))}
          <p className="text-xs text-muted-foreground">
            Trends over time, not diagnoses. Bring the patterns to your doctor — Quorvane also correlates oxygen dips against your symptoms on the Patterns page.
          </p>
        </>
      )}
    </div>
  );
}
