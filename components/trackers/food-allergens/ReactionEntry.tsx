// One food reaction, as today's list and the history show it.
import { format } from "date-fns";
import { AFTERMATH, getEpisodeColor, getEpisodeType } from "@/lib/trackers/definitions/food-allergens";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { DESTRUCTIVE, listOf, textOf, timeOf } from "../DayEventParts";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, HistoryRow, Line, TagBadges } from "../parts";

/** The EpiPen, ER, hospital and delay badges both lists show. */
function Marks({ entry }: { entry: TrackerEntry }) {
  const doses = typeof entry.epipenDosesUsed === "number" ? entry.epipenDosesUsed : 1;
  return (
    <>
      {entry.epipenUsed === true && <Badge className={DESTRUCTIVE}>EpiPen ×{doses}</Badge>}
      {entry.erVisitRequired === true && <Badge className={DESTRUCTIVE}>ER</Badge>}
      {entry.hospitalizedOvernight === true && <Badge className={DESTRUCTIVE}>Hospitalized</Badge>}
      {typeof entry.delayedReactionHours === "number" && <Badge>Delayed +{entry.delayedReactionHours}h</Badge>}
    </>
  );
}

function Attachments({ entry }: { entry: TrackerEntry }) {
  const count = listOf(entry.attachmentImages).length;
  return count > 0 ? <Badge>📎 {count}</Badge> : null;
}

const symptomLine = (entry: TrackerEntry) => {
  const symptoms = listOf(entry.symptoms);
  return symptoms.slice(0, 5).join(", ") + (symptoms.length > 5 ? ` +${symptoms.length - 5} more` : "");
};

const reactionName = (entry: TrackerEntry, typeName: string) => `${textOf(entry.allergenName).trim() || typeName} reaction of ${entry.date}`;

export function ReactionDayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(textOf(entry.episodeType));
  const onset = textOf(entry.reactionTime);
  const line = [timeOf(entry), textOf(entry.exposureSource)].filter(Boolean).join(" • ") + (onset ? ` • onset ${onset}` : "");
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        <span aria-hidden>{type.icon}</span> {textOf(entry.allergenName)}
        <Badge>{type.name}</Badge>
        <Marks entry={entry} />
        <Attachments entry={entry} />
      </div>
      <p className="text-xs text-muted-foreground">{line}</p>
      {symptomLine(entry) && <p className="text-sm">{symptomLine(entry)}</p>}
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${reactionName(entry, type.name)}`} deleteLabel={`Delete ${reactionName(entry, type.name)}`} />
    </li>
  );
}

export function ReactionHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(textOf(entry.episodeType));
  const aftermath = AFTERMATH.filter(([field]) => entry[field] === true).map(([, label]) => label).join(", ");
  const marks = (
    <>
      <span className="font-medium">{textOf(entry.allergenName)}</span>
      <Marks entry={entry} />
      {entry.knownAllergen === true && <Badge>Known</Badge>}
      <Attachments entry={entry} />
    </>
  );
  const when = [format(new Date(`${entry.date}T12:00:00`), "EEEE, MMMM d, yyyy"), timeOf(entry), textOf(entry.exposureSource)];
  return (
    <HistoryRow type={type} color={getEpisodeColor(type.id)} marks={marks} when={when} name={reactionName(entry, type.name)} onEdit={onEdit} onDelete={onDelete}>
      <Line label="Symptoms:" value={listOf(entry.symptoms).join(", ")} />
      <Line label="Onset:" value={textOf(entry.reactionTime)} />
      <Line label="Recovery:" value={textOf(entry.recoveryTime)} />
      <Line label="Treatment:" value={listOf(entry.treatmentGiven).join(", ")} />
      <Line label="Aftermath:" value={aftermath} />
      <Line label="Notes:" value={textOf(entry.notes)} />
      <TagBadges tags={entry.tags} />
    </HistoryRow>
  );
}
