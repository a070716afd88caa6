// One cardiac entry, as the day list and the 90-day history show it.
import { format } from "date-fns";
import * as def from "@/lib/trackers/definitions/cardiac";
import { labelOf } from "@/lib/trackers/forms/schema";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, FirstItems, EntryIconButtons, Line } from "../parts";

const textOf = (value: unknown) => (typeof value === "string" ? value : "");
const listOf = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);
const timeOf = (entry: TrackerEntry) => {
  const time = entry.timestamp ? new Date(entry.timestamp) : null;
  return time && !Number.isNaN(time.getTime()) ? format(time, "h:mm a") : "";
};
const after = (label: string, value: unknown, unit = "") => (value === undefined || value === null || value === "" ? "" : ` • ${label}${String(value)}${unit}`);

function Marks({ entry }: { entry: TrackerEntry }) {
  const rhythm = textOf(entry.rhythmType);
  const files = listOf(entry.ecgStripImages).length;
  return (
    <>
      {rhythm && rhythm !== "unknown" && <Badge>{rhythm}</Badge>}
      {files > 0 && (
        <Badge>
          📎 {files} {files === 1 ? "file" : "files"}
        </Badge>
      )}
    </>
  );
}

export function CardiacDayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const symptoms = listOf(entry.symptoms);
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        <Marks entry={entry} />
      </div>
      <p className="text-xs text-muted-foreground">
        {timeOf(entry)}
        {after("", entry.duration)}
        {after("Peak HR ", entry.hrPeak)}
        {after("Severity ", entry.symptomSeverity, "/10")}
      </p>
      <FirstItems items={symptoms} shown={4} />
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} at ${timeOf(entry)}`} deleteLabel={`Delete ${type.name} at ${timeOf(entry)}`} />
    </li>
  );
}

export function CardiacHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = def.getEpisodeType(textOf(entry.episodeType));
  const severity = typeof entry.symptomSeverity === "number" ? entry.symptomSeverity : null;
  const method = textOf(entry.resolutionMethod);
  const seconds = typeof entry.valsalvaSuccessSeconds === "number" ? ` (${entry.valsalvaSuccessSeconds}s)` : "";
  const name = `${type.name} of ${entry.date} ${timeOf(entry)}`;
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        <Marks entry={entry} />
        {severity !== null && (
          <Badge className={`bg-muted ${def.getSeverityColor(severity)}`}>
            {def.getSeverityLabel(severity)} ({severity}/10)
          </Badge>
        )}
        <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
      </div>
      <p className="text-xs text-muted-foreground">
        {timeOf(entry)}
        {after("", entry.duration)}
        {after("Peak HR ", entry.hrPeak)}
        {after("BP ", entry.bpAtEvent)}
        {after("SpO2 ", entry.spo2AtEvent, "%")}
      </p>
      {entry.uWavesNoted === true && <Badge className="bg-warning/10 text-warning">U waves (hypoK signal)</Badge>}
      <Line label="Symptoms:" value={listOf(entry.symptoms).join(", ")} />
      <Line label="Triggers:" value={listOf(entry.triggers).join(", ")} />
      <Line label="Resolved by:" value={method ? `${labelOf(def.RESOLUTION_METHODS, method)}${seconds}` : ""} />
      {textOf(entry.notes) && <p className="text-sm italic">{textOf(entry.notes)}</p>}
    </li>
  );
}
