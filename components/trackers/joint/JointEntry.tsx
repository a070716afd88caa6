// One joint event, as the day list and the history show it.
import { getEpisodeType, getSeverityLabel } from "@/lib/trackers/definitions/joint";
import { isCrossListed, type TrackerEntry } from "@/lib/trackers/storage";
import { DESTRUCTIVE, SeverityBadge, eventName, firstTwo, listOf, numberOf, textOf, timeOf, treatmentLine } from "../DayEventParts";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, HistoryRow, Line, TagBadges } from "../parts";

const romOf = (entry: TrackerEntry) => {
  const rom = numberOf(entry.romImpactedPercent);
  return rom === null ? "" : ` • ROM ${rom}%`;
};

function Marks({ entry }: { entry: TrackerEntry }) {
  const attachments = listOf(entry.attachmentImages).length;
  return (
    <>
      {attachments > 0 && <Badge>📎 {attachments}</Badge>}
      {entry.selfReducedFlag === true && <Badge>Self-reduced</Badge>}
      {entry.erVisitRequired === true && <Badge className={DESTRUCTIVE}>ER</Badge>}
    </>
  );
}

export function JointDayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(textOf(entry.episodeType));
  const where = firstTwo(listOf(entry.jointAffected).length ? entry.jointAffected : entry.musclesAffected);
  const severity = numberOf(entry.severity);
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        {where && <Badge>{where}</Badge>}
        <Marks entry={entry} />
        {isCrossListed(entry) && <Badge>⇄ Neuro</Badge>}
      </div>
      <p className="text-xs text-muted-foreground">
        {timeOf(entry)}
        {severity !== null && ` • Severity ${severity}/10`}
        {romOf(entry)}
      </p>
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} event`} deleteLabel={`Delete ${type.name} event`} />
    </li>
  );
}

export function JointHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(textOf(entry.episodeType));
  const findings = `${entry.swellingPresent === true ? " • Swelling" : ""}${entry.bruisingPresent === true ? " • Bruising" : ""}${romOf(entry)}`;
  const when = [timeOf(entry), listOf(entry.jointAffected).join(", "), listOf(entry.musclesAffected).join(", ")];
  return (
    <HistoryRow
      type={type}
      color="hsl(var(--primary))"
      marks={
        <>
          <SeverityBadge entry={entry} labelOf={getSeverityLabel} />
          <Marks entry={entry} />
        </>
      }
      when={[when.filter(Boolean).join(" • ") + findings]}
      name={eventName(type.name, entry.date)}
      onEdit={onEdit}
      onDelete={onDelete}
    >
      <Line label="Trigger:" value={listOf(entry.triggerActivity).join(", ")} />
      <Line label="Treatment:" value={treatmentLine(entry, (r) => ` (${r}/5)`)} />
      <Line label="Duration:" value={textOf(entry.duration)} />
      {textOf(entry.notes) && <p className="text-sm">{textOf(entry.notes)}</p>}
      <TagBadges tags={entry.tags} />
    </HistoryRow>
  );
}
