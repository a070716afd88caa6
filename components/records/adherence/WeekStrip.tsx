import { useEffect, useState } from "react";
import { addDays, noonOf } from "@/lib/records/medications/dates";
import { isAdherenceChange, loadAdherenceDays, slotsOfDay, takenMapOf, type DoseTick, type TakenMap } from "@/lib/records/adherence";
import { onDataChanged } from "@/lib/store/changes";
import type { Medication } from "@/lib/records/medications";

// The selected day and the six before it: doses taken over doses listed. The
// selected day counts the ticks on the page; the others their records.
export function WeekStrip({ meds, day, ticks }: { meds: readonly Medication[]; day: string; ticks: readonly DoseTick[] | undefined }) {
  const days = Array.from({ length: 7 }, (_, i) => addDays(day, i - 6));
  const [stored, setStored] = useState<Record<string, TakenMap>>({});
  // Read again when a merge or another writer changes rows: it may bring the other device's ticks of these days.
  useEffect(() => {
    let live = true;
    const load = () =>
      loadAdherenceDays(addDays(day, -6), day).then(
        (loaded) => live && setStored(Object.fromEntries(loaded.map((d) => [d.date, d.taken]))),
        (error: unknown) => console.error("Failed to load adherence:", error),
      );
    void load();
    const stop = onDataChanged((row) => {
      if (isAdherenceChange(row)) void load();
    });
    return () => {
      live = false;
      stop();
    };
  }, [day]);
  return (
    <ol className="grid grid-cols-7 gap-1 text-center text-xs" aria-label="Last 7 days">
      {days.map((date) => {
        const slots = slotsOfDay(meds, date);
        const taken = date === day && ticks ? takenMapOf(ticks) : (stored[date] ?? {});
        const count = slots.filter((slot) => slot.key in taken).length;
        const tone =
          slots.length > 0 && count === slots.length ? "bg-emerald-100 text-emerald-900" : count === 0 ? "bg-muted text-muted-foreground" : "bg-amber-100 text-amber-900";
        return (
          <li key={date} className={`rounded-md p-2 ${tone}`}>
            <span className="block font-medium">{noonOf(date).toLocaleDateString("en-US", { weekday: "short" })}</span>
            <span>
              {count}/{slots.length}
            </span>
          </li>
        );
      })}
    </ol>
  );
}
