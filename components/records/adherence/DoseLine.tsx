import { medicationKinds } from "@/lib/records/medications";
import { daysUntil } from "@/lib/records/medications/dates";
import { slotName, tickClock, type DoseSlot } from "@/lib/records/adherence";

function RefillNote({ refillDate }: { refillDate: string }) {
  const days = daysUntil(refillDate);
  if (days < 0) return <span className="text-destructive">Refill overdue</span>;
  if (days === 0) return <span className="text-amber-700">Refill due today</span>;
  if (days <= 7) return <span className="text-amber-700">Refill in {days}d</span>;
  return null;
}

type Props = { slot: DoseSlot; takenAt: string | undefined; isToday: boolean; onToggle: () => void };

// One dose: the whole line is the checkbox's label, so a click anywhere toggles it.
export function DoseLine({ slot, takenAt, isToday, onToggle }: Props) {
  const { med } = slot;
  const taken = takenAt !== undefined;
  const clock = takenAt ? tickClock(takenAt) : "";
  const kind = med.kind && med.kind !== "prescription" ? medicationKinds[med.kind] : undefined;
  const details = [kind && `${kind.icon} ${kind.short}`, slot.time, med.requiresFood && "with food"].filter(Boolean).join(" · ");
  return (
    <label
      className={`flex min-h-14 cursor-pointer items-center gap-3 rounded-md border p-3 transition-colors hover:bg-accent ${taken ? "border-emerald-500 bg-emerald-50 dark:bg-emerald-950/30" : "border-border"}`}
    >
      <input type="checkbox" className="h-6 w-6 shrink-0 accent-emerald-600" checked={taken} onChange={onToggle} />
      <span className="min-w-0 flex-1">
        <span className={`block font-medium ${taken ? "text-muted-foreground line-through" : ""}`}>
          {slotName(slot)}
          {med.dose && ` · ${med.dose}`}
        </span>
        <span className="block text-xs text-muted-foreground">
          {details}
          {clock && ` taken ${clock}`}
          {isToday && med.refillDate && (
            <>
              {" "}
              <RefillNote refillDate={med.refillDate} />
            </>
          )}
        </span>
      </span>
    </label>
  );
}
