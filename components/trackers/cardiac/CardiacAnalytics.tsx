// The cardiac analytics tab: tiles, type and rhythm counts, triggers and their
// symptom patterns, heart rate, resolutions, severity, symptoms, positions,
// time of day, pre-event context and fainting.
import { Card } from "@/components/ui/Card";
import * as def from "@/lib/trackers/definitions/cardiac";
import { cardiacFigures, hourLabel } from "@/lib/trackers/cardiac-log";
import { labelOf } from "@/lib/trackers/forms/schema";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { HourHistogramCard, TriggerPatternsCard, TypeBreakdownCard } from "../AnalyticsCards";
import { BarList, CountList, Tile, TileGrid } from "../parts";

const rhythmLabel = (value: string) => labelOf(def.RHYTHM_TYPES, value);

export function CardiacAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const f = cardiacFigures(entries);
  const topTrigger = f.triggers[0]?.count ?? 1;
  const topSymptom = f.symptoms[0]?.count ?? 1;
  const { context } = f;
  const showContext = context.sleepMean !== null || [context.shortSleep, context.dehydration.count, context.electrolytes.count, context.caffeine.count].some((n) => n > 0);
  return (
    <>
      <TileGrid>
        <Tile label="Total Events" value={f.total} />
        <Tile label="Last 7 Days" value={f.lastWeek} />
        <Tile label="U Waves Noted" value={f.uWaves} sub="hypoK signal" />
        <Tile label="ER / EMS" value={f.er} />
      </TileGrid>
      <TypeBreakdownCard entries={entries} types={def.EPISODE_TYPES} title="Events by Type" />
      {f.rhythms.length > 0 && (
        <Card className="p-4">
          <CountList title="Rhythm Types Captured" rows={f.rhythms.map((r) => ({ label: `${r.label} — ${rhythmLabel(r.label)}`, count: r.count }))} />
        </Card>
      )}
      {f.triggers.length > 0 && (
        <Card className="p-4">
          <BarList title="Top Triggers" rows={f.triggers.map((t) => ({ label: t.label, value: `${t.count} events (${t.percent}%)`, percent: (t.count / topTrigger) * 100 }))} />
        </Card>
      )}
      <TriggerPatternsCard
        entries={entries}
        measure="symptomSeverity"
        alongside="symptoms"
        unratedAsZero
        showMean="always"
        footnote="Avg symptom severity when each trigger was present, plus the symptoms that showed up alongside it. Co-occurrence, not proof of cause — but worth raising with your doctor."
      />
      {f.heartRate && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Heart Rate</h3>
          <TileGrid>
            <Tile label="Avg Peak" value={f.heartRate.avg} sub="bpm" />
            <Tile label="Max Peak" value={f.heartRate.max} sub="bpm" />
            <Tile label="Tachy events" value={f.heartRate.tachy} sub="HR ≥100" />
            <Tile label="Brady events" value={f.heartRate.brady} sub="HR <60" />
          </TileGrid>
        </Card>
      )}
      {f.resolutions.length > 0 && (
        <Card className="space-y-2 p-4">
          <CountList title="Resolution Methods Used" rows={f.resolutions.map((r) => ({ label: labelOf(def.RESOLUTION_METHODS, r.label), count: r.count }))} />
          {f.valsalva && (
            <p className="text-sm">
              <strong>Valsalva</strong> {f.valsalva.count} successful events, avg time to break: {f.valsalva.avgSeconds}s
            </p>
          )}
        </Card>
      )}
      <Card className="p-4">
        <CountList title="Severity Distribution" rows={f.severityBands} />
      </Card>
      <Card className="grid gap-4 p-4 sm:grid-cols-2">
        <BarList title="Most Reported Symptoms" rows={f.symptoms.map((s) => ({ label: s.label, value: s.count, percent: (s.count / topSymptom) * 100 }))} />
        <CountList title="Position at Onset" rows={f.positions.map((p) => ({ label: labelOf(def.POSITIONS, p.label), count: p.count }))} />
      </Card>
      <HourHistogramCard
        entries={entries}
        withPeak={false}
        title="Time-of-Day Pattern"
        labels={[0, 6, 12, 18].map(hourLabel)}
        caption="When events happen during the day (00-23 hour buckets)."
        hoverText={(hour, n) => `${hourLabel(hour)}: ${n} ${n === 1 ? "event" : "events"}`}
      />
      {showContext && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Pre-Event Context (correlation candidates)</h3>
          <TileGrid>
            <Tile label="Avg sleep night before" value={context.sleepMean === null ? "—" : `${context.sleepMean.toFixed(1)} hr`} sub={`${context.shortSleep} events with <6h sleep`} />
            <Tile label="Dehydration suspected" value={context.dehydration.count} sub={`${context.dehydration.percent}% of events`} />
            <Tile label="Electrolyte loss" value={context.electrolytes.count} sub={`${context.electrolytes.percent}% of events`} />
            <Tile label="Caffeine on board" value={context.caffeine.count} sub={`${context.caffeine.percent}% of events`} />
          </TileGrid>
        </Card>
      )}
      {f.loc && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Syncope / LOC Events</h3>
          <TileGrid columns="sm:grid-cols-2">
            <Tile label="LOC events" value={f.loc.count} />
            <Tile label="Avg LOC duration" value={f.loc.avgMinutes === null ? "—" : `${f.loc.avgMinutes.toFixed(1)} min`} />
          </TileGrid>
          <CountList title="Most common prodrome symptoms" rows={f.loc.prodrome} />
        </Card>
      )}
    </>
  );
}
