// One bathroom entry, as today's list (with its "+1") and the history show it.
import { AlertTriangle } from "lucide-react";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { countOf, plusOne } from "@/lib/trackers/bathroom-log";
import { URINARY_PATTERNS, getEpisodeColor, getEpisodeType } from "@/lib/trackers/definitions/bathroom";
import { labelOf } from "@/lib/trackers/forms/schema";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { longDate, splitTimestamp } from "@/lib/trackers/when";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, EventRow, HistoryRow, Line } from "../parts";

const DESTRUCTIVE = "bg-destructive text-destructive-foreground";
const textOf = (value: unknown) => (typeof value === "string" ? value : "");
const listOf = (value: unknown) => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);
const typeOf = (entry: TrackerEntry) => getEpisodeType(textOf(entry.episodeType));

/** "08:10 · again at 09:30, 11:02": the entry's time and each "+1" after it. */
function timeLine(entry: TrackerEntry): string {
  const time = textOf(entry.time) || splitTimestamp(entry.timestamp, entry.date).time;
  const repeats = listOf(entry.repeatTimes);
  return repeats.length ? `${time} · again at ${repeats.join(", ")}` : time;
}

function Marks({ entry, erIcon }: { entry: TrackerEntry; erIcon: boolean }) {
  const count = countOf(entry);
  return (
    <>
      {textOf(entry.bristolScale) && <Badge>Bristol {textOf(entry.bristolScale)}</Badge>}
      {count !== null && count > 1 && <Badge>×{count}</Badge>}
      {entry.bloodInStool === true && <Badge className={DESTRUCTIVE}>🩸 Stool</Badge>}
      {entry.bloodInUrine === true && <Badge className={DESTRUCTIVE}>🩸 Urine</Badge>}
      {entry.erVisitRequired === true && (
        <Badge className={DESTRUCTIVE}>
          {erIcon && <AlertTriangle aria-hidden className="mr-1 h-3 w-3" />}ER
        </Badge>
      )}
    </>
  );
}

export function BathroomDayItem({ entry, onEdit, onDelete, onReplace }: EntryItemProps) {
  const type = typeOf(entry);
  const addOne = async () => {
    const next = plusOne(entry, new Date());
    try {
      if (!onReplace || !(await onReplace(next))) return;
    } catch (error) {
      console.error("Bathroom +1 fail:", error);
      toast({ title: "Could not add +1", variant: "destructive" });
      return;
    }
    toast({ title: `+1 logged (×${countOf(next)})`, description: "Same as before, one more time. Counted. 💩" });
  };
  return (
    <EventRow type={type} marks={<Marks entry={entry} erIcon={false} />} line={timeLine(entry)}>
      <div className="flex flex-wrap gap-2">
        <button type="button" className={buttonStyles.outline} title="Happened again? Tap to count one more" aria-label={`Add one more ${type.name}`} onClick={() => void addOne()}>
          +1
        </button>
        <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} entry of ${timeLine(entry)}`} deleteLabel={`Delete ${type.name} entry of ${timeLine(entry)}`} />
      </div>
    </EventRow>
  );
}

/** "Painful / burning (ouch) + fever + flank pain" for an entry whose pattern is not normal. */
function urinaryLine(entry: TrackerEntry): string {
  const pattern = textOf(entry.urinaryType);
  if (!pattern || pattern === "normal") return "";
  return `${labelOf(URINARY_PATTERNS, pattern)}${entry.feverWithUrinary === true ? " + fever" : ""}${entry.flankPain === true ? " + flank pain" : ""}`;
}

export function BathroomHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = typeOf(entry);
  return (
    <HistoryRow
      type={type}
      color={getEpisodeColor(textOf(entry.episodeType))}
      tinted
      marks={<Marks entry={entry} erIcon />}
      when={[longDate(entry.date), timeLine(entry)]}
      name={`${type.name} entry of ${entry.date} ${textOf(entry.time)}`.trim()}
      onEdit={onEdit}
      onDelete={onDelete}
    >
      <Line label="Urinary:" value={urinaryLine(entry)} />
      <Line label="Triggers:" value={listOf(entry.triggers).join(", ")} />
      <Line label="Notes:" value={textOf(entry.notes)} />
    </HistoryRow>
  );
}
