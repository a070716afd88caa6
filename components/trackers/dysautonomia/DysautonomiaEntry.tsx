// One dysautonomia episode in the day list and the history, the history's
// tiles and the dialogs' live readings.
import * as def from "@/lib/trackers/definitions/dysautonomia";
import { entryTime, stringsOf, textOf } from "@/lib/trackers/entry-fields";
import { historyTiles, liveReadings } from "@/lib/trackers/dysautonomia-log";
import { signed } from "@/lib/trackers/entry-log";
import type { FormState } from "@/lib/trackers/forms/schema";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, EntryIconButtons, EventRow, Line, Tiles } from "../parts";

const some = (items: string[], n: number) => (items.length > n ? `${items.slice(0, n).join(", ")} +${items.length - n} more` : items.join(", "));

function Severity({ entry }: { entry: TrackerEntry }) {
  const v = entry.severity;
  if (typeof v !== "number") return <span className="text-xs text-muted-foreground">Severity not reported</span>;
  return <span className={`text-xs ${def.getSeverityColor(v)}`}>Severity: {def.getSeverityLabel(v)}</span>;
}

export function DysautonomiaDayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const symptoms = stringsOf(entry.symptoms).slice(0, 2).join(", ");
  return (
    <EventRow
      type={type}
      line={
        <>
          <Severity entry={entry} />
          {symptoms && ` • ${symptoms}`}
        </>
      }
    >
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} at ${entryTime(entry)}`} deleteLabel={`Delete ${type.name} at ${entryTime(entry)}`} />
    </EventRow>
  );
}

function heartLine(entry: TrackerEntry): string {
  const parts = [
    typeof entry.restingHeartRate === "number" ? ` Resting: ${entry.restingHeartRate}` : "",
    typeof entry.standingHeartRate === "number" ? ` Standing: ${entry.standingHeartRate}` : "",
    typeof entry.heartRateIncrease === "number" ? ` (${signed(entry.heartRateIncrease)})` : "",
  ];
  return parts.join("").trim();
}

export function DysautonomiaHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const name = `${type.name} of ${entry.date} ${entryTime(entry)}`;
  const helped = stringsOf(entry.interventions);
  const effect = typeof entry.interventionEffectiveness === "number" ? ` (Effectiveness: ${entry.interventionEffectiveness}/5)` : "";
  const marks = (
    <>
      {typeof entry.severity === "number" && <Severity entry={entry} />}
      <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
    </>
  );
  return (
    <EventRow type={type} marks={marks} line={entryTime(entry)}>
      <Line label="Symptoms:" value={some(stringsOf(entry.symptoms), 3)} />
      <Line label="Triggers:" value={some(stringsOf(entry.triggers), 2)} />
      <Line label="Helped by:" value={helped.length ? `${some(helped, 2)}${effect}` : ""} />
      <Line label="Heart Rate:" value={heartLine(entry)} />
      {textOf(entry.notes) && <p className="text-sm italic">“{textOf(entry.notes)}”</p>}
    </EventRow>
  );
}

export function DysautonomiaSummary({ entries }: { entries: TrackerEntry[] }) {
  const t = historyTiles(entries);
  return (
    <Tiles
      tiles={[
        ["Total Episodes", t.total],
        ["This Week", t.thisWeek],
        ["Avg Severity", t.avgSeverity],
        ["Days with Episodes", t.days],
      ]}
    />
  );
}

/** The live lines under a dialog's readings. */
export function LiveReadings({ type, values }: { type: string; values: FormState }) {
  const lines = liveReadings(type, values);
  if (lines.length === 0) return null;
  return (
    <div role="status" className="space-y-1 rounded-md bg-muted p-2 text-sm">
      {lines.map((line) => (
        <p key={line.text} className={line.text.startsWith("Critical") || line.text.startsWith("SEVERE") ? "font-medium text-destructive" : ""}>
          {line.text} {line.badge && <Badge className="bg-destructive text-destructive-foreground">{line.badge}</Badge>}
        </p>
      ))}
    </div>
  );
}
