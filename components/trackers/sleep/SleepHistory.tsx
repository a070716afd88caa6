// The Sleep History tab: the nights of the last 90 days, newest date first,
// drawn a page at a time.
import { format } from "date-fns";
import { Card } from "@/components/ui/Card";
import { dateDaysBefore } from "@/lib/calendarDays";
import { SLEEP_DISRUPTIONS, WAKE_FEELINGS, findOption } from "@/lib/trackers/definitions/sleep";
import { qualityOf } from "@/lib/trackers/sleep-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { localNoon } from "@/lib/trackers/values";
import { usePagedList } from "../PagedEntries";
import { Badge, EntryIconButtons, TagBadges } from "../parts";

export const historyStart = (now = new Date()) => dateDaysBefore(90, now);

const dateText = (date: unknown) => (typeof date === "string" && date ? format(new Date(localNoon(date)), "EEEE, MMMM d, yyyy") : "No date");
const text = (value: unknown) => (typeof value === "string" ? value : "");
const dreamIcon = (type: string) => (type === "nightmare" ? "👹" : type === "vivid" ? "🎨" : "🌈");

function NightCard({ entry, onEdit, onDelete }: { entry: TrackerEntry; onEdit: () => void; onDelete: () => void }) {
  const quality = qualityOf(entry.quality);
  const feeling = text(entry.wakeFeeling);
  const feelingOption = findOption(WAKE_FEELINGS, feeling);
  const dream = text(entry.dreamType);
  const disruptions = (Array.isArray(entry.disruptions) ? entry.disruptions : []).filter((d) => d !== "none").map((d) => findOption(SLEEP_DISRUPTIONS, d)?.label ?? String(d));
  const name = `sleep entry of ${text(entry.date) || "no date"}`;
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex items-start gap-2">
        <span aria-hidden className="text-2xl">{quality.emoji}</span>
        <div className="flex-1">
          <h3 className="font-medium">
            {String(entry.hoursSlept ?? 0)} hours - {quality.value}
          </h3>
          <p className="text-xs text-muted-foreground">{dateText(entry.date)}</p>
        </div>
        <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
      </div>
      <div className="flex flex-wrap gap-1 text-sm">
        {text(entry.bedTime) && <span>🌙 Bedtime: {text(entry.bedTime)}</span>}
        {text(entry.wakeTime) && <span>☀️ Wake: {text(entry.wakeTime)}</span>}
        {feeling && feeling !== "okay" && <Badge>{feelingOption ? `${feelingOption.emoji} ${feelingOption.label}` : feeling}</Badge>}
        {entry.wokeUpMultipleTimes === true && <Badge>Woke {typeof entry.timesWoken === "number" ? entry.timesWoken : "multiple"} times</Badge>}
        {dream && dream !== "none" && <Badge>{`${dreamIcon(dream)} ${dream}`}</Badge>}
        {entry.hadNap === true && <Badge>😴 {typeof entry.napDuration === "number" ? entry.napDuration : "?"} min nap</Badge>}
      </div>
      {disruptions.length > 0 && <p className="text-sm">Disruptions: {disruptions.join(", ")}</p>}
      {text(entry.notes) && <p className="text-sm">{text(entry.notes)}</p>}
      <TagBadges tags={entry.tags} />
    </li>
  );
}

type Props = { entries: TrackerEntry[]; loading: boolean; onEdit: (e: TrackerEntry) => void; onDelete: (e: TrackerEntry) => void };

export function SleepHistory({ entries, loading, onEdit, onDelete }: Props) {
  const start = historyStart();
  const nights = entries.filter((e) => typeof e.date === "string" && e.date >= start).sort((a, b) => b.date.localeCompare(a.date));
  const { drawn, button, list } = usePagedList(nights);
  return (
    <Card ref={list} tabIndex={-1} className="space-y-3 p-4 focus:outline-none">
      <header>
        <h2 className="text-lg font-semibold">Sleep History</h2>
        <p className="text-sm text-muted-foreground">Your documented sleep adventures — last 90 days ({nights.length} entries)</p>
      </header>
      {loading ? (
        <p role="status">Loading sleep history...</p>
      ) : nights.length === 0 ? (
        <div className="p-6 text-center">
          <p className="font-medium">No sleep entries in the last 90 days</p>
          <p className="text-sm text-muted-foreground">The dream goblins are waiting for your sleep data!</p>
        </div>
      ) : (
        <ul className="space-y-2">
          {drawn.map((entry) => (
            <NightCard key={entry.id} entry={entry} onEdit={() => onEdit(entry)} onDelete={() => onDelete(entry)} />
          ))}
        </ul>
      )}
      {!loading && button}
    </Card>
  );
}
