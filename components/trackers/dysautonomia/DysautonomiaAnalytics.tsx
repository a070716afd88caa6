// The built-in dysautonomia analytics: insights, tiles, heart rate and POTS,
// SpO2, episode types, patterns, triggers and what helped.
import { Card } from "@/components/ui/Card";
import { dysautonomiaFigures, TYPE_ICONS } from "@/lib/trackers/dysautonomia-log";
import { signed, type EntryWindow } from "@/lib/trackers/entry-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { CountList, Tile, TileGrid } from "../parts";

function Row({ label, value, className = "" }: { label: string; value: string | number; className?: string }) {
  return (
    <p className="flex justify-between text-sm">
      <span>{label}</span>
      <span className={className}>{value}</span>
    </p>
  );
}

export function DysautonomiaAnalytics({ entries, window }: { entries: TrackerEntry[]; window: EntryWindow }) {
  const f = dysautonomiaFigures(entries, window);
  const { heart, oxygen } = f;
  return (
    <>
      <h3 className="font-medium">Built-In Dysautonomia Analytics 🩺</h3>
      {f.insights.map((text) => (
        <Card key={text} className="p-3 text-sm">
          {text}
        </Card>
      ))}
      <TileGrid>
        <Tile label="Total Episodes" value={f.total} />
        {heart && <Tile label="Avg HR Increase" value={`${signed(heart.avgRise)} bpm`} />}
        {heart && <Tile label="POTS Episodes" value={`${heart.potsPercent}%`} />}
        {oxygen && <Tile label="Avg SpO2" value={`${oxygen.avg}%`} />}
        {f.types.length > 0 && <Tile label="Episode Types" value={f.types.length} />}
      </TileGrid>
      {heart && (
        <Card className="space-y-1 p-4">
          <h3 className="font-medium">Heart Rate &amp; POTS</h3>
          <Row label="Avg Resting:" value={`${heart.resting} bpm`} />
          <Row label="Avg Standing:" value={`${heart.standing} bpm`} />
          <Row label="POTS Episodes:" value={`${heart.pots} (${heart.potsPercent}%)`} className={heart.potsPercent > 50 ? "text-destructive" : ""} />
          <Row label="Max Increase:" value={`${signed(heart.maxRise)} bpm`} />
        </Card>
      )}
      {oxygen && (
        <Card className="space-y-1 p-4">
          <h3 className="font-medium">SpO2 &amp; Oxygen Levels 💨</h3>
          <Row label="Average SpO2:" value={`${oxygen.avg}%`} />
          <Row label="Lowest SpO2:" value={`${oxygen.min}%`} className={oxygen.min < 90 ? "text-destructive" : ""} />
          <p className="text-sm font-medium">Desaturation Episodes:</p>
          <Row label="Mild (90-94%):" value={oxygen.mild} />
          <Row label="Moderate (85-89%):" value={oxygen.moderate} />
          <Row label="Severe (<85%):" value={oxygen.severe} />
        </Card>
      )}
      <Card className="space-y-1 p-4">
        <h3 className="font-medium">Episode Types Breakdown 📊</h3>
        {f.types.map((t) => (
          <Row key={t.label} label={`${TYPE_ICONS[t.label] ?? "📊"} ${t.label.replace("-", " ")}`} value={`${t.count} (${((t.count / f.total) * 100).toFixed(1)}%)`} />
        ))}
      </Card>
      <Card className="space-y-1 p-4">
        <h3 className="font-medium">Episode Patterns</h3>
        <Row label="This Week:" value={f.week} />
        <Row label="This Month:" value={f.month} />
        <Row label="Weekly Average:" value={f.weekly} />
        <Row label="Daily Average:" value={f.daily} />
      </Card>
      <Card className="grid gap-4 p-4 sm:grid-cols-2">
        <CountList title="Common Triggers 🎯" rows={f.triggers} />
        <CountList title="Helpful Interventions 💊" rows={f.interventions} />
      </Card>
    </>
  );
}
