// One skin event, as the day list and the history show it.
import { getEpisodeType, getSeverityLabel } from "@/lib/trackers/definitions/skin";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { DESTRUCTIVE, SeverityBadge, eventName, firstTwo, listOf, numberOf, textOf, timeOf, treatmentLine } from "../DayEventParts";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, HistoryRow, Line, TagBadges } from "../parts";

const outOfTen = (label: string, value: unknown) => (numberOf(value) === null ? "" : ` • ${label} ${String(value)}/10`);
const photoCount = (entry: TrackerEntry) => listOf(entry.photos).length;

export function SkinDayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(textOf(entry.episodeType));
  const photos = photoCount(entry);
  const where = firstTwo(entry.bodyLocation);
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        {where && <Badge>{where}</Badge>}
        {photos > 0 && <Badge>📎 {photos}</Badge>}
        {entry.epinephrineGiven === true && <Badge className={DESTRUCTIVE}>EpiPen used</Badge>}
      </div>
      <p className="text-xs text-muted-foreground">
        {timeOf(entry)}
        {outOfTen("Severity", entry.severity)}
        {outOfTen("Itch", entry.itchiness)}
      </p>
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} event`} deleteLabel={`Delete ${type.name} event`} />
    </li>
  );
}

export function SkinHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(textOf(entry.episodeType));
  const photos = photoCount(entry);
  const where = [timeOf(entry), listOf(entry.bodyLocation).join(", ")].filter(Boolean).join(" • ");
  return (
    <HistoryRow
      type={type}
      color="hsl(var(--primary))"
      marks={
        <>
          <SeverityBadge entry={entry} labelOf={getSeverityLabel} />
          {photos > 0 && <Badge>📎 {photos} {photos === 1 ? "photo" : "photos"}</Badge>}
          {entry.epinephrineGiven === true && <Badge className={DESTRUCTIVE}>EpiPen used</Badge>}
          {entry.erVisitRequired === true && <Badge className={DESTRUCTIVE}>ER</Badge>}
        </>
      }
      when={[where + outOfTen("Itch", entry.itchiness) + outOfTen("Pain", entry.pain)]}
      name={eventName(type.name, entry.date)}
      onEdit={onEdit}
      onDelete={onDelete}
    >
      <Line label="Suspected trigger:" value={listOf(entry.suspectedTrigger).join(", ")} />
      <Line label="Treatment:" value={treatmentLine(entry, (r) => ` (response ${r}/5)`)} />
      {textOf(entry.notes) && <p className="text-sm">{textOf(entry.notes)}</p>}
      <TagBadges tags={entry.tags} />
    </HistoryRow>
  );
}
