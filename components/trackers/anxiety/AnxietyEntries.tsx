// One anxiety entry as the add tab and the history list it, and the
// history's tiles over the filtered entries.
import { getEpisodeColor, getEpisodeType } from "@/lib/trackers/definitions/anxiety";
import { anxietySummary } from "@/lib/trackers/anxiety-log";
import { CRISIS_CONTACTS } from "@/lib/trackers/forms/anxiety";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { longDate } from "@/lib/trackers/when";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryButtons, HistoryRow, Line, TagBadges, Tiles } from "../parts";
import { entryTime } from "@/lib/trackers/entry-fields";

const text = (v: unknown) => (typeof v === "string" ? v : "");
const join = (v: unknown) => (Array.isArray(v) ? v.filter((x) => typeof x === "string").join(", ") : "");
const timeOf = (e: TrackerEntry) => entryTime(e) || text(e.time);
const typeOf = (e: TrackerEntry) => getEpisodeType(text(e.episodeType) || text(e.anxietyType));
const CRISIS_BADGE = "bg-destructive text-destructive-foreground";

/** History: the contact reached by its name ("contacted" when none was chosen); the day list says "988" or "contacted". */
function contactOf(e: TrackerEntry, day: boolean): string {
  if (day) return e.crisisContactType === "988" ? "988" : "contacted";
  return CRISIS_CONTACTS.find((c) => c.value === e.crisisContactType)?.label ?? "contacted";
}

/** The badges after the type; the day list's are the shorter set. */
function Marks({ entry: e, day }: { entry: TrackerEntry; day: boolean }) {
  return (
    <>
      {typeof e.anxietyLevel === "number" && <Badge>Anx {e.anxietyLevel}/10</Badge>}
      {typeof e.panicLevel === "number" && e.panicLevel > 0 && <Badge>Panic {e.panicLevel}/10</Badge>}
      {e.suicidalIdeation === true && <Badge className={CRISIS_BADGE}>{day ? "SI flagged" : "SI"}</Badge>}
      {!day && e.selfHarmUrges === true && <Badge className={CRISIS_BADGE}>SH urges</Badge>}
      {e.crisisContactMade === true && <Badge>{contactOf(e, day)}</Badge>}
      {e.shutdownAfter === true && <Badge>Shutdown after</Badge>}
    </>
  );
}

export function AnxietyDayItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = typeOf(entry);
  const line = [timeOf(entry), text(entry.duration), text(entry.location)].filter(Boolean).join(" • ");
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        <Marks entry={entry} day />
      </div>
      <p className="text-xs text-muted-foreground">{line}</p>
      <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} entry at ${timeOf(entry)}`} deleteLabel={`Delete ${type.name} entry at ${timeOf(entry)}`} />
    </li>
  );
}

export function AnxietyHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = typeOf(entry);
  return (
    <HistoryRow
      type={type}
      color={getEpisodeColor(type.id)}
      marks={<Marks entry={entry} day={false} />}
      when={[longDate(entry.date), timeOf(entry), text(entry.duration), text(entry.location)]}
      name={`${type.name} entry of ${entry.date}`}
      onEdit={onEdit}
      onDelete={onDelete}
    >
      <Line label="Physical:" value={join(entry.physicalSymptoms)} />
      <Line label="Mental:" value={join(entry.mentalSymptoms)} />
      <Line label="Triggers:" value={join(entry.triggers)} />
      <Line label="Coping:" value={join(entry.copingStrategies)} />
      <Line label="Intrusion theme:" value={text(entry.intrusionTheme)} />
      <Line label="Phobia trigger:" value={text(entry.phobiaTrigger)} />
      <Line label="Notes:" value={text(entry.notes)} />
      <TagBadges tags={entry.tags} />
    </HistoryRow>
  );
}

export function AnxietyHistorySummary({ entries }: { entries: TrackerEntry[] }) {
  const s = anxietySummary(entries);
  return (
    <Tiles
      columns="sm:grid-cols-5"
      tiles={[
        ["Entries", s.entries],
        ["Avg anxiety", s.anxiety],
        ["Avg panic", s.panic],
        ["Meltdowns", s.meltdowns],
        ["SI flagged", s.suicidal],
      ]}
    />
  );
}
