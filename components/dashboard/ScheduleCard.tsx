import { useEffect, useState } from "react";
import { Pencil, Plus, Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import {
  blockPhase,
  DEFAULT_SCHEDULE,
  listKeys,
  minuteOfDay,
  newId,
  nextShading,
  readShading,
  SHADING_LABELS,
  sortByStart,
  twelveHour,
  type ScheduleBlock,
} from "@/lib/dashboard/dayLists";
import { FoldableCard } from "./FoldableCard";
import { useStoredJson } from "./useStoredJson";

const nowMinute = () => {
  const now = new Date();
  return minuteOfDay(`${now.getHours()}:${now.getMinutes()}`);
};

export function ScheduleCard({ folded, onToggle }: { folded: boolean; onToggle: () => void }) {
  const [blocks, setBlocks] = useStoredJson<ScheduleBlock[]>(listKeys().schedule, DEFAULT_SCHEDULE);
  const [shading, setShading] = useState(readShading);
  const [twelve, setTwelve] = useState(() => localStorage.getItem("quorv-time-format") === "12h");
  const [minute, setMinute] = useState(nowMinute);
  const [editing, setEditing] = useState<ScheduleBlock | undefined>(undefined);

  useEffect(() => {
    const timer = setInterval(() => setMinute(nowMinute()), 60_000);
    return () => clearInterval(timer);
  }, []);

  const cycleShading = () => {
    const next = nextShading(shading);
    setShading(next);
    localStorage.setItem("quorv-schedule-shading", next);
  };
  const flipFormat = () => {
    setTwelve(!twelve);
    localStorage.setItem("quorv-time-format", twelve ? "24h" : "12h");
  };
  const save = () => {
    if (!editing || !editing.name.trim()) return;
    const isNew = !blocks.some((b) => b.id === editing.id);
    const saved = { ...editing, name: editing.name.trim() };
    setBlocks(sortByStart(isNew ? [...blocks, saved] : blocks.map((b) => (b.id === saved.id ? saved : b))));
    setEditing(undefined);
  };
  const shown = (time: string) => (twelve ? twelveHour(time) : time);
  const isNew = editing !== undefined && !blocks.some((b) => b.id === editing.id);

  const shadeOf = (block: ScheduleBlock, index: number) => {
    if (shading === "saved") return block.color;
    if (shading === "zebra") return index % 2 === 0 ? "bg-surface-2" : "";
    if (shading === "time-aware") {
      const phase = blockPhase(block, minute);
      if (phase === "now") return "bg-surface-1 ring-2 ring-ring";
      // Dimmed by a half-strength fill; the text stays muted rather than
      // half transparent, which would fall below a readable contrast.
      if (phase === "past") return "bg-muted/50 text-muted-foreground";
    }
    return "";
  };

  return (
    <FoldableCard
      title="🕐 Today's Schedule"
      folded={folded}
      onToggle={onToggle}
      actions={
        <>
          <button type="button" className={buttonStyles.ghost} onClick={cycleShading} title="Shading: click to cycle through now-highlight / zebra / custom colors / none">
            {SHADING_LABELS[shading]}
          </button>
          <button type="button" className={buttonStyles.ghost} onClick={flipFormat}>
            {twelve ? "12h" : "24h"}
          </button>
          <button
            type="button"
            aria-label="Add schedule block"
            className={buttonStyles.outline}
            onClick={() => setEditing({ id: newId(), name: "", startTime: "09:00", endTime: "10:00", color: "bg-muted" })}
          >
            <Plus aria-hidden className="h-4 w-4" /> Add
          </button>
        </>
      }
    >
      {blocks.length === 0 ? (
        <p className="text-sm text-muted-foreground">No schedule blocks yet - add one above!</p>
      ) : (
        <ul className="grid gap-2">
          {blocks.map((block, index) => (
            <li key={block.id} className={`flex items-center gap-2 rounded-md border border-border p-2 ${shadeOf(block, index)}`}>
              <span className="flex-1">
                <span className="block font-medium">{block.name}</span>
                <span className="block text-xs text-muted-foreground">
                  {shown(block.startTime)} - {shown(block.endTime)}
                </span>
              </span>
              <button type="button" aria-label={`Edit ${block.name}`} className={buttonStyles.ghost} onClick={() => setEditing(block)}>
                <Pencil aria-hidden className="h-4 w-4" />
              </button>
              <button type="button" aria-label={`Delete ${block.name}`} className={buttonStyles.ghost} onClick={() => setBlocks(blocks.filter((b) => b.id !== block.id))}>
                <Trash2 aria-hidden className="h-4 w-4" />
              </button>
            </li>
          ))}
        </ul>
      )}
      <SimpleDialog open={editing !== undefined} onOpenChange={(open) => open || setEditing(undefined)} title={isNew ? "Add Schedule Block" : "Edit Schedule Block"}>
        {editing && (
          <form
            className="grid gap-3"
            onSubmit={(event) => {
              event.preventDefault();
              save();
            }}
          >
            <label className="grid gap-1 text-sm">
              Block Name
              <input className="rounded-md border border-input bg-background p-2" placeholder="e.g., Morning Routine" value={editing.name} onChange={(e) => setEditing({ ...editing, name: e.target.value })} />
            </label>
            <label className="grid gap-1 text-sm">
              Start Time
              <input type="time" className="rounded-md border border-input bg-background p-2" value={editing.startTime} onChange={(e) => setEditing({ ...editing, startTime: e.target.value })} />
            </label>
            <label className="grid gap-1 text-sm">
              End Time
              <input type="time" className="rounded-md border border-input bg-background p-2" value={editing.endTime} onChange={(e) => setEditing({ ...editing, endTime: e.target.value })} />
            </label>
            <div className="flex justify-end gap-2">
              <button type="button" className={buttonStyles.outline} onClick={() => setEditing(undefined)}>
                Cancel
              </button>
              <button type="submit" className={buttonStyles.default} disabled={!editing.name.trim()}>
                {isNew ? "Add Block" : "Save Changes"}
              </button>
            </div>
          </form>
        )}
      </SimpleDialog>
    </FoldableCard>
  );
}
