// The sensory history: one card per entry, newest first.
import { Card } from "@/components/ui/Card";
import { Badge, EntryIconButtons, Line, TagBadges } from "@/components/trackers/parts";
import { firstOf, firstText, sensoryTypeOf, sensoryWhen, toolOf } from "@/lib/trackers/sensory-log";
import type { TrackerEntry } from "@/lib/trackers/storage";

type Actions = { onEdit: (e: TrackerEntry) => void; onDelete: (e: TrackerEntry) => void };
type Props = Actions & { entries: readonly TrackerEntry[]; loading: boolean };

const text = (v: unknown) => (typeof v === "string" ? v : "");

function ToolBadges({ tools }: { tools: unknown }) {
  const { items, more } = firstOf(tools, 4);
  if (items.length === 0) return null;
  return (
    <div className="flex flex-wrap items-center gap-1 text-sm">
      <span className="font-medium">Tools used: </span>
      {items.map((value) => {
        const tool = toolOf(value);
        return <Badge key={value}>{tool.emoji ? `${tool.emoji} ${tool.label}` : tool.label}</Badge>;
      })}
      {more > 0 && <Badge>+{more} more</Badge>}
    </div>
  );
}

function EntryCard({ entry: e, onEdit, onDelete }: Actions & { entry: TrackerEntry }) {
  const type = sensoryTypeOf(e.entryType);
  const when = sensoryWhen(e.date, e.time);
  const notes = text(e.notes);
  return (
    <li>
      <Card className="space-y-2 p-4">
        <div className="flex flex-wrap items-start gap-2">
          <span aria-hidden className="text-2xl">
            {type.emoji}
          </span>
          <div className="min-w-0 flex-1">
            <h3 className="font-semibold">{type.label}</h3>
            <p className="text-xs text-muted-foreground">{when}</p>
            {e.entryType === "overload" && typeof e.overloadLevel === "number" && <p className="text-sm">Overload Level: {e.overloadLevel}/10</p>}
            {text(e.location) && <p className="text-xs text-muted-foreground">{text(e.location)}</p>}
          </div>
          <EntryIconButtons onEdit={() => onEdit(e)} onDelete={() => onDelete(e)} editLabel={`Edit ${type.label} of ${when}`} deleteLabel={`Delete ${type.label} of ${when}`} />
        </div>
        <Line label="Senses affected:" value={firstText(e.overloadType, 4)} />
        <Line label="Triggers:" value={firstText(e.overloadTriggers, 3)} />
        <Line label="How it affected you:" value={firstText(e.overloadSymptoms, 3)} />
        <Line label="Recovery strategies:" value={firstText(e.recoveryStrategies, 3)} />
        <ToolBadges tools={e.sensoryTools} />
        {e.entryType === "toolkit" && <Line label="Environment preferences:" value={firstText(e.environmentPrefs, 3)} />}
        <Line label="Notes:" value={notes.length > 100 ? `${notes.slice(0, 100)}...` : notes} />
        <TagBadges tags={e.tags} />
      </Card>
    </li>
  );
}

export function SensoryHistory({ entries, loading, onEdit, onDelete }: Props) {
  if (loading)
    return (
      <Card className="p-8 text-center" role="status">
        Loading your sensory tracking history with care... 🌈
      </Card>
    );
  if (entries.length === 0)
    return (
      <Card className="space-y-1 p-8 text-center" role="status">
        <p aria-hidden className="text-3xl">
          🌈
        </p>
        <p className="font-medium">No sensory entries yet</p>
        <p className="text-sm text-muted-foreground">Your sensory tracking journey will appear here. Every entry helps you understand your needs better.</p>
      </Card>
    );
  return (
    <div className="space-y-3">
      <div>
        <h2 className="text-lg font-semibold">Your Sensory Journey</h2>
        <p className="text-sm text-muted-foreground">{entries.length} entries documenting your sensory experiences with care</p>
      </div>
      <ul className="space-y-3" aria-label="Sensory entries">
        {entries.map((e) => (
          <EntryCard key={e.id} entry={e} onEdit={onEdit} onDelete={onDelete} />
        ))}
      </ul>
    </div>
  );
}
