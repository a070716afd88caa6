// One cardiac entry, as the day list and the 90-day history show it.
import * as def from "@/lib/trackers/definitions/cardiac";
import { bullet as after, entryTime as timeOf, stringsOf as listOf, textOf } from "@/lib/trackers/entry-fields";
import { labelOf } from "@/lib/trackers/forms/schema";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, EntryIconButtons, EventRow, FilesBadge, FirstItems, Line, Notes, SeverityBadge } from "../parts";


function Marks({ entry }: { entry: TrackerEntry }) {
  const rhythm = textOf(entry.rhythmType);
  return (
    <>
      {rhythm && rhythm !== "unknown" && <Badge>{rhythm}</Badge>}
      <FilesBadge keys={entry.ecgStripImages} />
    </>
  );
}

export function CardiacDayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const symptoms = listOf(entry.symptoms);
  const line = `${timeOf(entry)}${after("", entry.duration)}${after("Peak HR ", entry.hrPeak)}${after("Severity ", entry.symptomSeverity, "/10")}`;
  return (
    <EventRow type={type} marks={<Marks entry={entry} />} line={line}>
      <FirstItems items={symptoms} shown={4} />
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} at ${timeOf(entry)}`} deleteLabel={`Delete ${type.name} at ${timeOf(entry)}`} />
    </EventRow>
  );
}

export function CardiacHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const method = textOf(entry.resolutionMethod);
  const seconds = typeof entry.valsalvaSuccessSeconds === "number" ? ` (${entry.valsalvaSuccessSeconds}s)` : "";
  const name = `${type.name} of ${entry.date} ${timeOf(entry)}`;
  const marks = (
    <>
      <Marks entry={entry} />
      <SeverityBadge value={entry.symptomSeverity} definition={def} />
      <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
    </>
  );
  const line = `${timeOf(entry)}${after("", entry.duration)}${after("Peak HR ", entry.hrPeak)}${after("BP ", entry.bpAtEvent)}${after("SpO2 ", entry.spo2AtEvent, "%")}`;
  return (
    <EventRow type={type} marks={marks} line={line}>
      {entry.uWavesNoted === true && <Badge className="bg-warning/10 text-warning">U waves (hypoK signal)</Badge>}
      <Line label="Symptoms:" value={listOf(entry.symptoms).join(", ")} />
      <Line label="Triggers:" value={listOf(entry.triggers).join(", ")} />
      <Line label="Resolved by:" value={method ? `${labelOf(def.RESOLUTION_METHODS, method)}${seconds}` : ""} />
      <Notes entry={entry} />
    </EventRow>
  );
}
