// "Movement History": the last 90 days of entries, newest first, drawn a page
// at a time.
import { useEffect, useState } from "react";
import { format } from "date-fns";
import { Card } from "@/components/ui/Card";
import { dateDaysBefore } from "@/lib/calendarDays";
import { getIntensity, getMovementType } from "@/lib/trackers/definitions/movement";
import { readMovement } from "@/lib/trackers/movement-store";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { todayDate } from "@/lib/trackers/when";
import { usePagedList } from "../PagedEntries";
import { Badge, EntryIconButtons, Line, TagBadges } from "../parts";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

type Props = { onEdit: (entry: TrackerEntry) => void; onDelete: (entry: TrackerEntry) => void; refreshTrigger: number };

const timeOf = (e: TrackerEntry) => (typeof e.time === "string" && e.time ? e.time : "00:00");
const byNewest = (a: TrackerEntry, b: TrackerEntry) => b.date.localeCompare(a.date) || timeOf(b).localeCompare(timeOf(a));
const energyOf = (v: unknown) => (typeof v === "number" ? String(v) : "—");

function arrow(e: TrackerEntry) {
  if (typeof e.energyBefore !== "number" || typeof e.energyAfter !== "number") return "";
  return e.energyAfter > e.energyBefore ? " ↗️" : e.energyAfter < e.energyBefore ? " ↘️" : " →";
}

export function MovementHistory({ onEdit, onDelete, refreshTrigger }: Props) {
  const [entries, setEntries] = useState<TrackerEntry[] | null>(null);
  const [unreadable, setUnreadable] = useState(0);
  useEffect(() => {
    let live = true;
    readMovement(dateDaysBefore(90), todayDate()).then(
      ({ records, unreadable }) => {
        if (!live) return;
        setEntries([...records].sort(byNewest));
        setUnreadable(unreadable);
      },
      (error: unknown) => {
        console.error("Failed to load movement entries:", error);
        if (live) setEntries([]);
      },
    );
    return () => {
      live = false;
    };
  }, [refreshTrigger]);
  const { drawn, button, list } = usePagedList(entries ?? []);
  return (
    <Card ref={list} tabIndex={-1} className="space-y-3 p-4 focus:outline-none">
      <h2 className="text-lg font-semibold">Movement History</h2>
      <UnreadableRowsNote count={unreadable} />
      {entries === null ? (
        <p role="status">Loading your movement journey...</p>
      ) : entries.length === 0 ? (
        <div className="text-center">
          <p className="font-medium">No movement logged in the last 90 days</p>
          <p className="text-sm text-muted-foreground">Tap &quot;Track Movement&quot; to celebrate your body in motion! 💖</p>
        </div>
      ) : (
        <>
          <p className="text-sm text-muted-foreground">Your movement journey — last 90 days ({entries.length} entries)</p>
          <ul className="space-y-2">
            {drawn.map((e) => {
              const type = getMovementType(typeof e.type === "string" ? e.type : "");
              const intensity = typeof e.intensity === "string" && e.intensity ? getIntensity(e.intensity) : null;
              const duration = typeof e.duration === "string" && e.duration ? ` • ${e.duration}` : "";
              return (
                <li key={e.id} className="space-y-1 rounded-md border border-border p-3">
                  <div className="flex items-center gap-2">
                    <span className="font-medium">
                      {type.emoji} {type.description}
                    </span>
                    <EntryIconButtons onEdit={() => onEdit(e)} onDelete={() => onDelete(e)} editLabel={`Edit ${type.description} of ${e.date}`} deleteLabel={`Delete ${type.description} of ${e.date}`} />
                  </div>
                  <p className="text-xs text-muted-foreground">
                    {format(new Date(`${e.date}T12:00:00`), "MMM d, yyyy")} • {timeOf(e)}
                    {duration}
                  </p>
                  <Line label="Intensity:" value={intensity ? `${intensity.emoji} ${intensity.description}` : ""} />
                  <Line label="Energy:" value={`${energyOf(e.energyBefore)} → ${energyOf(e.energyAfter)}${arrow(e)}`} />
                  {Array.isArray(e.bodyFeel) && e.bodyFeel.length > 0 && (
                    <div className="flex flex-wrap items-center gap-1 text-sm">
                      <span className="font-medium">Body feels:</span>
                      {(e.bodyFeel as string[]).map((f) => (
                        <Badge key={f}>{f}</Badge>
                      ))}
                    </div>
                  )}
                  <Line label="Location:" value={typeof e.location === "string" ? e.location : ""} />
                  {typeof e.notes === "string" && e.notes && <p className="text-sm">{e.notes}</p>}
                  <TagBadges tags={e.tags} />
                </li>
              );
            })}
          </ul>
          {button}
        </>
      )}
    </Card>
  );
}
