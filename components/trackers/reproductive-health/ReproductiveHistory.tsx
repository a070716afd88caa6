// The stored days, newest first, with a search over their texts, drawn a page
// at a time.
import { useState } from "react";
import { format } from "date-fns";
import { Card } from "@/components/ui/Card";
import { flowEmoji, type CycleEntry } from "@/lib/trackers/definitions/reproductive-health";
import { searchDays } from "@/lib/trackers/reproductive-log";
import { usePagedList } from "../PagedEntries";
import { Badge, EntryIconButtons } from "../parts";

const OPK_BADGE: Record<string, string> = {
  negative: "bg-secondary text-secondary-foreground",
  low: "bg-yellow-100 text-yellow-900",
  high: "bg-orange-100 text-orange-900",
  peak: "bg-green-100 text-green-900",
};

function Badges({ title, values, prefix = "" }: { title: string; values: readonly string[]; prefix?: string }) {
  if (values.length === 0) return null;
  return (
    <div className="space-y-1">
      <p className="text-xs font-medium">{title}</p>
      <div className="flex flex-wrap gap-1">
        {values.map((v) => (
          <Badge key={v}>
            {prefix}
            {v}
          </Badge>
        ))}
      </div>
    </div>
  );
}

function DayCard({ entry, onEdit, onDelete }: { entry: CycleEntry; onEdit: () => void; onDelete: () => void }) {
  const when = format(new Date(`${entry.date}T12:00:00`), "EEEE, MMMM d, yyyy");
  const fertility = !!entry.cervicalFluid || !!entry.opk || !!entry.energyLevel;
  return (
    <li className="space-y-2 rounded-md border border-border p-3">
      <div className="flex items-center gap-2">
        <h2 className="flex-1 font-medium">{when}</h2>
        <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit the entry of ${when}`} deleteLabel={`Delete the entry of ${when}`} />
      </div>
      <div className="flex flex-wrap gap-x-4 text-sm">
        <span>
          Flow: {flowEmoji(entry.flow)} {entry.flow}
        </span>
        <span>Pain: {entry.pain}/10</span>
        {typeof entry.bbt === "number" && <span>BBT: {entry.bbt}°F</span>}
        <span>Libido: {entry.libido}/10</span>
      </div>
      {fertility && (
        <div className="space-y-1 rounded-md bg-muted p-2 text-sm">
          <p className="font-medium">Fertility Tracking</p>
          {entry.cervicalFluid && <p>Cervical Fluid: {entry.cervicalFluid}</p>}
          {entry.opk && (
            <p>
              OPK: <Badge className={OPK_BADGE[entry.opk] ?? OPK_BADGE.negative}>{entry.opk}</Badge>
            </p>
          )}
          {entry.energyLevel && <p>Energy: {entry.energyLevel}</p>}
        </div>
      )}
      <Badges title="Mood" values={entry.mood} />
      <Badges title="Symptoms" values={entry.symptoms} />
      <Badges title="Fertility Symptoms" values={entry.fertilitySymptoms} />
      {entry.notes && (
        <div className="text-sm">
          <p className="text-xs font-medium">Notes</p>
          <p>{entry.notes}</p>
        </div>
      )}
      <Badges title="Tags" values={entry.tags} prefix="#" />
    </li>
  );
}

type Props = { entries: CycleEntry[]; onDelete: (entry: CycleEntry) => void; onEdit: (entry: CycleEntry) => void };

export function ReproductiveHistory({ entries, onDelete, onEdit }: Props) {
  const [query, setQuery] = useState("");
  const shown = searchDays(entries, query);
  const { drawn, button, list } = usePagedList(shown, query);
  return (
    <Card ref={list} tabIndex={-1} className="space-y-3 p-4 focus:outline-none">
      <input
        type="search"
        className="min-h-11 w-full rounded-md border border-input bg-background px-3 text-sm"
        placeholder="Search entries by symptoms, mood, notes, tags..."
        aria-label="Search entries by symptoms, mood, notes, tags..."
        value={query}
        onChange={(e) => setQuery(e.target.value)}
      />
      {shown.length === 0 ? (
        <p className="p-4 text-center text-muted-foreground">
          {query.trim() ? "No entries match your search criteria." : "No reproductive health entries yet. Start tracking to see your history here! 🌸"}
        </p>
      ) : (
        <ul className="space-y-2">
          {drawn.map((entry) => (
            <DayCard key={entry.id} entry={entry} onEdit={() => onEdit(entry)} onDelete={() => onDelete(entry)} />
          ))}
        </ul>
      )}
      {button}
    </Card>
  );
}
