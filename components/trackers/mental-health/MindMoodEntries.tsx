// One check-in as the add tab's day list and the history show it, and the
// history tiles over the filtered check-ins.
import { getEpisodeColor } from "@/lib/trackers/definitions/mental-health";
import { checkInMarks, historySummary, levelOf, moodOf, typeOf } from "@/lib/trackers/mental-health-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { longDate } from "@/lib/trackers/when";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, HistoryRow, Line, TagBadges, Tiles } from "../parts";
import { entryTime } from "@/lib/trackers/entry-fields";

const listOf = (value: unknown) => (Array.isArray(value) ? value.map(String) : []);
const textOf = (value: unknown) => (typeof value === "string" ? value : "");
const timeOf = (entry: TrackerEntry) => entryTime(entry) || textOf(entry.time);
const WARN = "bg-destructive/10 text-destructive";

function Marks({ entry }: { entry: TrackerEntry }) {
  const mood = moodOf(entry);
  return (
    <>
      {mood && (
        <Badge>
          {mood.emoji} {mood.label}
        </Badge>
      )}
      {checkInMarks(entry).map((mark) => (
        <Badge key={mark} className={WARN}>
          {mark}
        </Badge>
      ))}
    </>
  );
}

export function TodayCheckIn({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = typeOf(entry);
  const notes = textOf(entry.notes);
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        <Marks entry={entry} />
      </div>
      <p className="text-xs text-muted-foreground">{timeOf(entry)}</p>
      {notes && <p className="text-sm">{notes.length > 100 ? `${notes.slice(0, 100)}...` : notes}</p>}
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} check-in`} deleteLabel={`Delete ${type.name} check-in`} />
    </li>
  );
}

export function CheckInHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = typeOf(entry);
  const fog = levelOf(entry, "brainFogSeverity");
  const marks = (
    <>
      <Marks entry={entry} />
      {fog >= 6 && <Badge>Brain fog {fog}</Badge>}
    </>
  );
  return (
    <HistoryRow type={type} color={getEpisodeColor(type.id)} marks={marks} when={[longDate(entry.date), timeOf(entry)]} name={`${type.name} check-in of ${entry.date}`} onEdit={onEdit} onDelete={onDelete}>
      <Line label="Cognitive:" value={listOf(entry.cognitiveDomains).join(", ")} />
      <Line label="Emotions:" value={listOf(entry.emotionalState).join(", ")} />
      <Line label="Triggers:" value={listOf(entry.triggers).join(", ")} />
      <Line label="Coping:" value={listOf(entry.copingStrategies).join(", ")} />
      <Line label="Therapy:" value={textOf(entry.therapyNotes)} />
      <Line label="Notes:" value={textOf(entry.notes)} />
      <TagBadges tags={entry.tags} />
    </HistoryRow>
  );
}

export function CheckInSummary({ entries }: { entries: TrackerEntry[] }) {
  const s = historySummary(entries);
  return (
    <Tiles
      columns="sm:grid-cols-5"
      tiles={[
        ["Check-ins", s.checkIns],
        ["Avg dep", s.avgDepression],
        ["Avg mania", s.avgMania],
        ["Avg energy", s.avgEnergy],
        ["Meltdowns", s.meltdowns],
      ]}
    />
  );
}
