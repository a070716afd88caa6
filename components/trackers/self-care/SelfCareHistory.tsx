// The self-care history: filters and one card per entry.
import { useMemo, useState } from "react";
import { format } from "date-fns";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SelectField, TextField } from "@/components/trackers/FormControls";
import { Badge, EntryIconButtons, TagBadges } from "@/components/trackers/parts";
import { Card } from "@/components/ui/Card";
import {
  activityOf,
  categoryOf,
  EFFECTIVENESS_LEVELS,
  energyChange,
  filterSelfCare,
  NO_SELF_CARE_FILTER,
  SELF_CARE_CATEGORIES,
  stressRelief,
  valueOr5,
} from "@/lib/trackers/self-care-log";
import type { TrackerEntry } from "@/lib/trackers/storage";

type Props = { entries: readonly TrackerEntry[]; loading: boolean; onEdit: (e: TrackerEntry) => void; onDelete: (e: TrackerEntry) => void };

const CATEGORY_FILTER = [{ value: "all", label: "All Categories" }, ...SELF_CARE_CATEGORIES.map((c) => ({ value: c.value, label: `${c.emoji} ${c.label}` }))];
const LEVEL_FILTER = [{ value: "all", label: "All Levels" }, ...EFFECTIVENESS_LEVELS.map(({ value, label }) => ({ value, label }))];

const effectColor = (v: number) => (v >= 8 ? "bg-green-100 text-green-900" : v >= 5 ? "bg-yellow-100 text-yellow-900" : "bg-red-100 text-red-900");
const text = (v: unknown) => (typeof v === "string" ? v : "");

function titleOf(e: TrackerEntry): string {
  return text(e.customActivity) || activityOf(e.activity)?.label || text(e.activity) || categoryOf(e.category)?.label || "Self-care";
}

function dateLabel(date: unknown) {
  const parsed = typeof date === "string" && date ? new Date(`${date}T00:00:00`) : null;
  return parsed && !Number.isNaN(parsed.getTime()) ? format(parsed, "MMM d, yyyy") : "No date";
}

/** "+2" in success colour, "-1" in destructive colour, "0" muted; `good` says which direction is the good one. */
function Change({ value, good }: { value: number; good: 1 | -1 }) {
  const color = value === 0 ? "text-muted-foreground" : Math.sign(value) === good ? "text-success" : "text-destructive";
  return <span className={color}>({value > 0 ? `+${value}` : value})</span>;
}

function EntryCard({ entry: e, onEdit, onDelete }: { entry: TrackerEntry } & Pick<Props, "onEdit" | "onDelete">) {
  const effect = valueOr5(e.effectiveness);
  const title = titleOf(e);
  return (
    <li>
      <Card className="space-y-2 p-4">
        <div className="flex flex-wrap items-start gap-2">
          <span aria-hidden className="text-2xl">
            {categoryOf(e.category)?.emoji ?? "💖"}
          </span>
          <div className="min-w-0 flex-1">
            <h3 className="font-semibold">{title}</h3>
            <p className="text-xs text-muted-foreground">
              {dateLabel(e.date)} at {text(e.time) || "No time"} • {text(e.duration) || "No duration"}
            </p>
          </div>
          <Badge className={effectColor(effect)}>{effect}/10 effective</Badge>
          <EntryIconButtons onEdit={() => onEdit(e)} onDelete={() => onDelete(e)} editLabel={`Edit ${title}`} deleteLabel={`Delete ${title}`} />
        </div>
        <p className="text-sm">
          Energy: {valueOr5(e.energyBefore)} → {valueOr5(e.energyAfter)} <Change value={energyChange(e)} good={1} />
        </p>
        <p className="text-sm">
          Stress: {valueOr5(e.stressLevelBefore)} → {valueOr5(e.stressLevelAfter)} <Change value={-stressRelief(e)} good={-1} />
        </p>
        {text(e.notes) && (
          <p className="whitespace-pre-wrap text-sm">
            <span className="font-medium">Notes:</span> {text(e.notes)}
          </p>
        )}
        <TagBadges tags={e.tags} />
        <div className="flex flex-wrap gap-1">
          {e.feltGuilty === true && <Badge>Felt guilty</Badge>}
          {e.interrupted === true && <Badge>Interrupted</Badge>}
          {e.wouldDoAgain === true && <Badge>Would do again</Badge>}
        </div>
      </Card>
    </li>
  );
}

export function SelfCareHistory({ entries, loading, onEdit, onDelete }: Props) {
  const [filter, setFilter] = useState(NO_SELF_CARE_FILTER);
  const shown = useMemo(() => filterSelfCare(entries, filter), [entries, filter]);
  if (loading)
    return (
      <Card className="p-8 text-center" role="status">
        Loading your self-care journey...
      </Card>
    );
  const set = (patch: Partial<typeof filter>) => setFilter((f) => ({ ...f, ...patch }));
  const filtered = JSON.stringify(filter) !== JSON.stringify(NO_SELF_CARE_FILTER);
  return (
    <div className="space-y-4">
      <Card className="space-y-3 p-4">
        <h2 className="text-lg font-semibold">Filter Your Self-Care History</h2>
        <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
          <TextField label="Search" value={filter.search} placeholder="Search activities, notes, tags..." onChange={(search) => set({ search })} />
          <SelectField label="Category" value={filter.category} options={CATEGORY_FILTER} onChange={(category) => set({ category })} />
          <TextField label="Date" type="date" value={filter.date} onChange={(date) => set({ date })} />
          <SelectField label="Effectiveness" value={filter.effectiveness} options={LEVEL_FILTER} onChange={(effectiveness) => set({ effectiveness })} />
        </div>
        {filtered && (
          <div className="flex flex-wrap items-center justify-between gap-2 text-sm">
            <span role="status">
              Showing {shown.length} of {entries.length} entries
            </span>
            <button type="button" className={buttonStyles.outline} onClick={() => setFilter(NO_SELF_CARE_FILTER)}>
              Clear Filters
            </button>
          </div>
        )}
      </Card>
      {shown.length === 0 ? (
        <Card className="space-y-1 p-6 text-center" role="status">
          <p className="font-medium">{entries.length === 0 ? "No self-care entries yet" : "No entries match your filters"}</p>
          <p className="text-sm text-muted-foreground">
            {entries.length === 0 ? "Start tracking your self-care journey! Every act of kindness to yourself matters. 💜" : "Try adjusting your filters to see more entries."}
          </p>
        </Card>
      ) : (
        <ul className="space-y-3" aria-label="Self-care entries">
          {shown.map((e) => (
            <EntryCard key={e.id} entry={e} onEdit={onEdit} onDelete={onDelete} />
          ))}
        </ul>
      )}
    </div>
  );
}
