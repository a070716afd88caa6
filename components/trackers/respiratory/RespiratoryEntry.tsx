// One respiratory entry, as the day list and the 90-day history show it, and
// the analytics tab.
import { Card } from "@/components/ui/Card";
import * as def from "@/lib/trackers/definitions/respiratory";
import { bullet, entryTime, stringsOf, textOf } from "@/lib/trackers/entry-fields";
import { topCounts } from "@/lib/trackers/entry-log";
import { respiratoryFigures } from "@/lib/trackers/respiratory-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { TriggerPatternsCard, TypeBreakdownCard } from "../AnalyticsCards";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, BarList, EntryButtons, EntryIconButtons, EventRow, FilesBadge, FirstItems, Line, Notes, SeverityBadge, Tile, TileGrid } from "../parts";

const ZONE_TEXT: Record<string, string> = { red: "text-destructive", yellow: "text-warning", green: "text-green-600" };
const DESTRUCTIVE = "bg-destructive text-destructive-foreground";

function Zone({ entry, label }: { entry: TrackerEntry; label: string }) {
  const zone = textOf(entry.peakFlowZone);
  if (!zone || zone === "unknown") return null;
  return <Badge className={`bg-muted ${ZONE_TEXT[zone] ?? ""}`}>{`${label}${zone}`}</Badge>;
}

export function RespiratoryDayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const name = `${type.name} at ${entryTime(entry)}`;
  const marks = (
    <>
      <Zone entry={entry} label="Peak Flow: " />
      <FilesBadge keys={entry.attachmentImages} />
    </>
  );
  const line = `${entryTime(entry)}${bullet("Severity ", entry.severity, "/10")}${bullet("Lowest SpO2 ", entry.spo2Lowest, "%")}${bullet("PF ", entry.peakFlowReading, " L/min")}`;
  return (
    <EventRow type={type} marks={marks} line={line}>
      <FirstItems items={stringsOf(entry.symptoms)} shown={4} />
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
    </EventRow>
  );
}

function inhalerLine(entry: TrackerEntry): string {
  const name = textOf(entry.inhalerName);
  if (entry.inhalerUsed !== true || !name) return "";
  const doses = typeof entry.inhalerDoses === "number" ? ` × ${entry.inhalerDoses} doses` : "";
  const response = typeof entry.inhalerResponse === "number" ? ` (response ${entry.inhalerResponse}/5)` : "";
  return `${name}${doses}${response}`;
}

export function RespiratoryHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const name = `${type.name} of ${entry.date} ${entryTime(entry)}`;
  const marks = (
    <>
      <SeverityBadge value={entry.severity} definition={def} />
      <Zone entry={entry} label="PF: " />
      <FilesBadge keys={entry.attachmentImages} />
      {entry.epinephrineGiven === true && <Badge className={DESTRUCTIVE}>EpiPen used</Badge>}
      {entry.erVisitRequired === true && <Badge className={DESTRUCTIVE}>ER</Badge>}
      <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
    </>
  );
  const line = `${entryTime(entry)}${bullet("Lowest SpO2 ", entry.spo2Lowest, "%")}${bullet("PF ", entry.peakFlowReading, " L/min")}${bullet("", entry.timeToResolutionMin, " min to resolve")}`;
  return (
    <EventRow type={type} marks={marks} line={line}>
      <Line label="Symptoms:" value={stringsOf(entry.symptoms).join(", ")} />
      <Line label="Triggers:" value={stringsOf(entry.triggers).join(", ")} />
      <Line label="Inhaler:" value={inhalerLine(entry)} />
      <Notes entry={entry} />
    </EventRow>
  );
}

const dash = (value: number | null, unit = "") => (value === null ? "—" : `${value}${unit}`);

export function RespiratoryAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const f = respiratoryFigures(entries);
  const triggers = topCounts(entries, (e) => e.triggers, 8);
  const top = triggers[0]?.count ?? 1;
  return (
    <>
      <TileGrid>
        <Tile label="Total Events" value={f.total} />
        <Tile label="Last 7 Days" value={f.lastWeek} />
        <Tile label="Red Zone PF" value={f.redZone} />
        <Tile label="EpiPen / ER" value={f.epiOrEr} />
      </TileGrid>
      <TypeBreakdownCard entries={entries} types={def.EPISODE_TYPES} title="Events by Type" />
      {f.measured && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Objective Measurements</h3>
          <TileGrid columns="sm:grid-cols-3">
            <Tile label="Avg Lowest SpO2" value={dash(f.measured.avgSpo2, "%")} />
            <Tile label="Lowest SpO2 Recorded" value={dash(f.measured.lowestSpo2, "%")} />
            <Tile label="Avg Peak Flow" value={dash(f.measured.avgPeakFlow, " L/min")} />
            <Tile label="Lowest Peak Flow" value={dash(f.measured.lowestPeakFlow, " L/min")} />
            {f.measured.desats > 0 && <Tile label="Desat Events (<92%)" value={f.measured.desats} />}
            {f.measured.inhaler !== null && <Tile label="Avg Inhaler Response" value={`${f.measured.inhaler.toFixed(1)}/5`} />}
          </TileGrid>
        </Card>
      )}
      {triggers.length > 0 && (
        <Card className="p-4">
          <BarList title="Top Triggers" rows={triggers.map((t) => ({ label: t.label, value: t.count, percent: (t.count / top) * 100 }))} />
        </Card>
      )}
      <TriggerPatternsCard
        entries={entries}
        measure="severity"
        alongside="symptoms"
        unratedAsZero
        showMean="always"
        footnote="Avg severity when each trigger was present, plus the symptoms that showed up alongside it. Co-occurrence, not proof of cause — but worth raising with your doctor."
      />
    </>
  );
}

