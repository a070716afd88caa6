// The pulse-oximetry page's analytics: tiles over the window and a line chart
// each for spot SpO₂ and pulse, session lows and the desaturation index.
import { chartLabel, oldestFirst } from "@/lib/trackers/entry-log";
import { oximetryTiles } from "@/lib/trackers/pulse-oximetry-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { Tile, TileGrid } from "../parts";
import { TrendChart, type Series } from "../TrendChart";

const CHARTS: readonly { title: string; line: Series }[] = [
  { title: "SpO₂ (spot readings)", line: { key: "spo2", name: "SpO₂ (%)", color: "#3b82f6" } },
  { title: "Pulse (spot readings)", line: { key: "pulse", name: "Pulse (/min)", color: "#f43f5e" } },
  { title: "Session lowest SpO₂", line: { key: "spo2Min", name: "Min SpO₂ (%)", color: "#2563eb" } },
  { title: "Desaturation index (ODI4)", line: { key: "desat4PerHour", name: "ODI4 (/hr)", color: "#e11d48" } },
];

export function OximetryAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const t = oximetryTiles(entries);
  const points = oldestFirst(entries).map((e) => ({ ...e, label: chartLabel(e) }));
  return (
    <div className="space-y-4">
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
    </div>
  );
}
