// One head-pain entry, as the day list and the history show it.
import { format } from "date-fns";
import { getEpisodeColor, getEpisodeType, getPainLevelEmoji } from "@/lib/trackers/definitions/head-pain";
import { signed } from "@/lib/trackers/entry-log";
import { flareDelta } from "@/lib/trackers/head-pain-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, HistoryRow, Line, TagBadges } from "../parts";
import { entryTime } from "@/lib/trackers/entry-fields";

const join = (value: unknown) => (Array.isArray(value) ? value.join(", ") : "");
const textOf = (value: unknown) => (typeof value === "string" ? value : "");
const timeOf = (entry: TrackerEntry) => entryTime(entry);
const DESTRUCTIVE = "bg-destructive text-destructive-foreground";

function PainBadge({ entry }: { entry: TrackerEntry }) {
  const level = entry.painIntensity;
  return <Badge>{typeof level === "number" ? `${getPainLevelEmoji(level)} ${level}/10` : "level not recorded"}</Badge>;
}

/** The badges both views share, after the type and pain badges. */
function Marks({ entry, withFocal }: { entry: TrackerEntry; withFocal: boolean }) {
  const attachments = Array.isArray(entry.attachmentImages) ? entry.attachmentImages.length : 0;
  return (
    <>
      {entry.auraPresent === true && <Badge>Aura</Badge>}
      {entry.rescueRedosed === true && <Badge>Multi-rescue</Badge>}
      {entry.worstHeadacheOfLife === true && <Badge className={DESTRUCTIVE}>WHOL</Badge>}
      {entry.thunderclapOnset === true && <Badge className={DESTRUCTIVE}>Thunderclap</Badge>}
      {withFocal && entry.focalNeuroDeficit === true && <Badge className={DESTRUCTIVE}>Focal deficit</Badge>}
      {entry.erVisitRequired === true && <Badge>ER</Badge>}
      {attachments > 0 && <Badge>📎 {attachments}</Badge>}
    </>
  );
}

export function HeadPainTodayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(textOf(entry.episodeType));
  const delta = flareDelta(entry);
  const duration = textOf(entry.duration);
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        <PainBadge entry={entry} />
        <Marks entry={entry} withFocal={false} />
      </div>
      <p className="text-xs text-muted-foreground">
        {timeOf(entry)}
        {duration && ` • ${duration}`}
        {delta !== null && ` • baseline ${String(entry.baselineHeadachePain)}/10 (delta ${signed(delta)})`}
      </p>
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} episode`} deleteLabel={`Delete ${type.name} episode`} />
    </li>
  );
}

export function HeadPainHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(textOf(entry.episodeType));
  const delta = typeof entry.painIntensity === "number" ? flareDelta(entry) : null;
  const when = [format(new Date(`${entry.date}T12:00:00`), "EEEE, MMMM d, yyyy"), timeOf(entry), textOf(entry.duration)];
  const auraMinutes = typeof entry.auraDurationMinutes === "number" ? ` (${entry.auraDurationMinutes} min)` : "";
  const effectiveness = typeof entry.treatmentEffectiveness === "number" && entry.treatmentEffectiveness > 0 ? `${entry.treatmentEffectiveness}/10` : "";
  const marks = (
    <>
      <PainBadge entry={entry} />
      {delta !== null && delta > 0 && <Badge>+{delta} flare</Badge>}
      <Marks entry={entry} withFocal />
    </>
  );
  return (
    <HistoryRow type={type} color={getEpisodeColor(type.id)} marks={marks} when={when} name={`${type.name} episode of ${entry.date}`} onEdit={onEdit} onDelete={onDelete}>
      <Line label="Location:" value={join(entry.painLocation)} />
      <Line label="Type:" value={join(entry.painType)} />
      <Line label="Aura:" value={entry.auraPresent === true ? `${join(entry.auraSymptoms)}${auraMinutes}`.trim() : ""} />
      <Line label="Associated:" value={join(entry.associatedSymptoms)} />
      <Line label="Triggers:" value={join(entry.triggers)} />
      <Line label="Treatments:" value={join(entry.treatments)} />
      <Line label="Effectiveness:" value={effectiveness} />
      <Line label="Suspected flare trigger:" value={textOf(entry.flareLikelyTrigger)} />
      <Line label="Notes:" value={textOf(entry.notes)} />
      <TagBadges tags={entry.tags} />
    </HistoryRow>
  );
}
