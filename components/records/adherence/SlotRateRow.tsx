import { useId, useState } from "react";
import { noonOf } from "@/lib/records/medications/dates";
import { slotTimeOf, type SlotAdherence } from "@/lib/records/adherence";

export const rateTone = (rate: number) => (rate >= 0.9 ? "bg-emerald-500" : rate >= 0.7 ? "bg-amber-500" : "bg-red-500");
const percent = (rate: number) => Math.round(rate * 100);

// One dose slot: its rate as text and as a bar, and the days it was missed.
export function SlotRateRow({ slot }: { slot: SlotAdherence }) {
  const [open, setOpen] = useState(false);
  const id = useId();
  const missed = slot.missedDates.length;
  // Two slots of one medication differ only in their time.
  const time = slotTimeOf(slot);
  return (
    <li className="space-y-1">
      <div className="flex items-baseline justify-between gap-2 text-sm">
        <span className="font-medium">
          {slot.name}
          {time && <span className="font-normal text-muted-foreground"> · {time}</span>}
        </span>
        <span className="text-muted-foreground">
          {percent(slot.rate)}% · {slot.takenDays}/{slot.expectedDays}
        </span>
      </div>
      <div className="h-2 rounded-full bg-muted" role="img" aria-label={`${percent(slot.rate)}% taken`}>
        <div className={`h-2 rounded-full ${rateTone(slot.rate)}`} style={{ width: `${percent(slot.rate)}%` }} />
      </div>
      {missed > 0 && (
        <>
          <button type="button" className="min-h-9 text-xs text-muted-foreground hover:underline" aria-expanded={open} aria-controls={id} onClick={() => setOpen(!open)}>
            missed {missed} {missed === 1 ? "day" : "days"} {open ? "▲" : "▼"}
          </button>
          {open && (
            <p id={id} className="text-xs text-muted-foreground">
              {[...slot.missedDates]
                .sort()
                .reverse()
                .map((date) => noonOf(date).toLocaleDateString("en-US", { month: "short", day: "numeric" }))
                .join(", ")}
            </p>
          )}
        </>
      )}
    </li>
  );
}
