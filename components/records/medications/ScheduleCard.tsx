import { AddToCalendarButton } from "@/components/records/calendar/AddToCalendarButton";
import { Card } from "@/components/ui/Card";
import type { Medication } from "@/lib/records/medications";
import { SCHEDULE_FILE, scheduleEvents, scheduleSlots } from "@/lib/records/medications/calendarEvents";

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

// The whole dose schedule as daily calendar events, one per time slot.
export function ScheduleCard({ medications }: { medications: readonly Medication[] }) {
  const slots = scheduleSlots(medications);
  const events = scheduleEvents(medications);
  if (slots.length === 0 || events.length === 0) return null;
  const medCount = new Set(slots.flatMap((slot) => slot.meds.map((m) => m.id))).size;
  return (
    <Card className="flex flex-wrap items-center justify-between gap-3 p-4">
      <div>
        <h2 className="font-semibold">Set medication reminder schedule</h2>
        <p className="text-sm text-muted-foreground">
          {plural(slots.length, "time-slot")}, {plural(medCount, "med")} — grouped so 5pm meds share one reminder, not five.
        </p>
      </div>
      <AddToCalendarButton events={events} filename={SCHEDULE_FILE} label="Add full schedule" />
    </Card>
  );
}
