// The vitals page's analytics: tiles, the counts of readings outside common
// reference ranges, and a line chart per measurement.
import { Card } from "@/components/ui/Card";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { chartPoints, vitalsFigures } from "@/lib/trackers/vitals-log";
import { Tile, TileGrid } from "../parts";
import { TrendChart } from "../TrendChart";

const CONVERTED = "Hollow points were stored in the other unit and are converted for this chart; your readings are kept as entered.";

export function VitalsAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const f = vitalsFigures(entries);
  const { points, units } = chartPoints(entries);
  const shown = (n: number | null, unit = "") => (n === null ? "—" : `${n}${unit}`);
  return (
    <div className="space-y-4">
      <TileGrid>
        <Tile label="Readings" value={f.count} />
        <Tile label="Avg BP" value={f.avgBp ?? "—"} />
        <Tile label="Avg HR" value={shown(f.avgHr)} />
        <Tile label="Avg SpO₂" value={shown(f.avgSpo2, "%")} />
      </TileGrid>
      {(f.bpHigh > 0 || f.spo2Low > 0 || f.hrHigh > 0) && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Readings worth a glance</h3>
          <TileGrid columns="sm:grid-cols-3">
            <Tile label="BP ≥130/80" value={f.bpHigh} />
            <Tile label="SpO₂ <95%" value={f.spo2Low} />
            <Tile label="HR ≥100" value={f.hrHigh} />
          </TileGrid>
          <p className="text-xs text-muted-foreground">Counts of readings outside common reference ranges. Not a diagnosis — context for you and your doctor.</p>
        </Card>
      )}
      <TrendChart
        title="Blood Pressure"
        points={points}
        lines={[
          { key: "systolic", name: "Systolic", color: "#f43f5e" },
          { key: "diastolic", name: "Diastolic", color: "#3b82f6" },
        ]}
      />
      <TrendChart title="Heart Rate" points={points} lines={[{ key: "heartRate", name: "HR (bpm)", color: "#f43f5e" }]} />
      <TrendChart title="SpO₂" points={points} lines={[{ key: "spo2", name: "SpO₂ (%)", color: "#3b82f6" }]} />
      <TrendChart title="Temperature" points={points} lines={[{ key: "temperature", name: "Temp", color: "#f59e0b", unit: units.temperature }]} note={CONVERTED} />
      <TrendChart title="Respiratory Rate" points={points} lines={[{ key: "respRate", name: "RR (/min)", color: "#14b8a6" }]} />
      <TrendChart title="Weight" points={points} lines={[{ key: "weight", name: "Weight", color: "#8b5cf6", unit: units.weight }]} note={CONVERTED} />
    </div>
  );
}
