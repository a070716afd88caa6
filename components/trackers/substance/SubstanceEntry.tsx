// One substance use, as the day list and the history show it.
import { getEpisodeType } from "@/lib/trackers/definitions/substance";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { eventName, listOf, numberOf, textOf, timeOf } from "../DayEventParts";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, HistoryRow, Line, TagBadges } from "../parts";

export const substanceTypeOf = (entry: TrackerEntry) => getEpisodeType(textOf(entry.substanceType));
export const substanceNameOf = (entry: TrackerEntry) => textOf(entry.substanceName) || substanceTypeOf(entry).name;

function Marks({ entry }: { entry: TrackerEntry }) {
  const amount = numberOf(entry.amount);
  const unit = textOf(entry.unit);
  const attachments = listOf(entry.attachmentImages).length;
  return (
    <>
      {amount !== null && unit && <Badge>{`${amount} ${unit}`}</Badge>}
      {attachments > 0 && <Badge>📎 {attachments}</Badge>}
    </>
  );
}

const part = (prefix: string, value: unknown, suffix: string) => (numberOf(value) === null ? "" : `${prefix}${numberOf(value)}${suffix}`);
const methodOf = (entry: TrackerEntry) => (textOf(entry.methodOfUse) ? ` • ${textOf(entry.methodOfUse)}` : "");

export function SubstanceDayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = substanceTypeOf(entry);
  const name = substanceNameOf(entry);
  const effects = listOf(entry.effectsExperienced);
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {name}
        <Marks entry={entry} />
      </div>
      <p className="text-xs text-muted-foreground">
        {timeOf(entry)}
        {methodOf(entry)}
        {part(" • Effect ", entry.effectIntensity, "/10")}
      </p>
      <Line label="Why:" value={listOf(entry.contextWhy).join(", ")} />
      <Line label="Effects:" value={effects.slice(0, 5).join(", ") + (effects.length > 5 ? "..." : "")} />
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
    </li>
  );
}

export function SubstanceHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = substanceTypeOf(entry);
  const name = substanceNameOf(entry);
  const line = [
    timeOf(entry),
    methodOf(entry),
    part(" • Intensity ", entry.effectIntensity, "/10"),
    part(" • Onset ", entry.timeToOnsetMin, "m"),
    part(" • Lasted ", entry.durationOfEffectMin, "m"),
  ].join("");
  return (
    <HistoryRow
      type={{ ...type, name }}
      color="hsl(var(--primary))"
      marks={<Marks entry={entry} />}
      when={[line]}
      name={eventName(name, entry.date)}
      onEdit={onEdit}
      onDelete={onDelete}
    >
      <Line label="Why:" value={listOf(entry.contextWhy).join(", ")} />
      <Line label="Effects:" value={listOf(entry.effectsExperienced).join(", ")} />
      {textOf(entry.notes) && <p className="text-sm">{textOf(entry.notes)}</p>}
      <TagBadges tags={entry.tags} />
    </HistoryRow>
  );
}
