// One pain entry, as today's list and the history show it.
import { format } from "date-fns";
import { getEpisodeColor, getEpisodeType, getGremlinEmoji } from "@/lib/trackers/definitions/pain";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, HistoryRow, Line, TagBadges } from "../parts";
import { entryTime } from "@/lib/trackers/entry-fields";

const listOf = (value: unknown) => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);
const join = (value: unknown) => listOf(value).join(", ");
const textOf = (value: unknown) => (typeof value === "string" ? value : "");
const timeOf = (entry: TrackerEntry) => entryTime(entry);
const DESTRUCTIVE = "bg-destructive text-destructive-foreground";

function LevelBadge({ entry }: { entry: TrackerEntry }) {
  const level = entry.painLevel;
  return typeof level === "number" ? (
    <Badge>
      {getGremlinEmoji(level)} {level}/10
    </Badge>
  ) : null;
}

/** The red-flag, ER and attachment badges; the history shows every flag, today's list the first two. */
function Marks({ entry, all }: { entry: TrackerEntry; all: boolean }) {
  const attachments = listOf(entry.attachmentImages).length;
  return (
    <>
      {entry.tearingQuality === true && <Badge className={DESTRUCTIVE}>Tearing</Badge>}
      {entry.thunderclapPattern === true && <Badge className={DESTRUCTIVE}>Thunderclap</Badge>}
      {all && entry.legWeakness === true && <Badge className={DESTRUCTIVE}>Leg weakness</Badge>}
      {all && entry.bowelBladderChanges === true && <Badge className={DESTRUCTIVE}>Bowel/bladder</Badge>}
      {all && entry.pulsatileMass === true && <Badge className={DESTRUCTIVE}>Pulsatile mass</Badge>}
      {entry.erVisitRequired === true && <Badge>ER</Badge>}
      {attachments > 0 && <Badge>📎 {attachments}</Badge>}
    </>
  );
}

export function PainTodayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(textOf(entry.episodeType));
  const locations = listOf(entry.painLocations);
  const more = locations.length > 3 ? ` +${locations.length - 3}` : "";
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        <LevelBadge entry={entry} />
        <Marks entry={entry} all={false} />
      </div>
      <p className="text-xs text-muted-foreground">
        {[timeOf(entry), locations.slice(0, 3).join(", ") + more, listOf(entry.painCharacter).slice(0, 4).join(", ")].filter(Boolean).join(" • ")}
      </p>
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} episode`} deleteLabel={`Delete ${type.name} episode`} />
    </li>
  );
}

function surgeryLine(entry: TrackerEntry): string {
  if (entry.episodeType !== "post-surgical" || typeof entry.daysPostSurgery !== "number") return "";
  const kind = textOf(entry.surgeryType);
  return `Day ${entry.daysPostSurgery} post-op${kind ? ` — ${kind}` : ""}`;
}

function baselineLine(entry: TrackerEntry): string {
  if (entry.episodeType !== "chronic-flare" || typeof entry.baselinePainLevel !== "number") return "";
  const level = typeof entry.painLevel === "number" ? entry.painLevel : 0;
  return `${entry.baselinePainLevel}/10 (flare delta: +${level - entry.baselinePainLevel})`;
}

export function PainHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(textOf(entry.episodeType));
  const effectiveness = typeof entry.effectiveness === "number" && entry.effectiveness > 0 ? `${entry.effectiveness}/10` : "";
  const marks = (
    <>
      <LevelBadge entry={entry} />
      <Marks entry={entry} all />
    </>
  );
  const when = [format(new Date(`${entry.date}T12:00:00`), "EEEE, MMMM d, yyyy"), timeOf(entry)];
  return (
    <HistoryRow type={type} color={getEpisodeColor(type.id)} marks={marks} when={when} name={`${type.name} episode of ${entry.date}`} onEdit={onEdit} onDelete={onDelete}>
      <Line label="Locations:" value={join(entry.painLocations)} />
      <Line label="Character:" value={join(entry.painCharacter)} />
      <Line label="Pattern:" value={join(entry.painPattern)} />
      <Line label="Radiates:" value={join(entry.radiatesTo)} />
      <Line label="Triggers:" value={join(entry.triggers)} />
      <Line label="Activity at onset:" value={textOf(entry.activityAtOnset)} />
      <Line label="Treatments:" value={join(entry.treatments)} />
      <Line label="Meds:" value={join(entry.medications)} />
      <Line label="Effectiveness:" value={effectiveness} />
      {surgeryLine(entry) && <p className="text-sm">{surgeryLine(entry)}</p>}
      <Line label="Baseline:" value={baselineLine(entry)} />
      <Line label="Notes:" value={textOf(entry.notes)} />
      <TagBadges tags={entry.tags} />
    </HistoryRow>
  );
}
