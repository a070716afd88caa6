import { useId } from "react";
import { todayDate } from "@/lib/trackers/when";

export { todayDate, nowTime, toTimestamp, splitTimestamp } from "@/lib/trackers/when";

type Props = { date: string; time: string; onChange: (date: string, time: string) => void; helpText?: string };

const INPUT = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";

export function WhenField({ date, time, onChange, helpText = "Defaults to today + now. Change to backdate (e.g. logging an event from a past date)." }: Props) {
  const id = useId();
  return (
    <fieldset className="space-y-2" aria-describedby={`${id}-help`}>
      <legend className="text-sm font-medium">When did this happen?</legend>
      <div className="grid grid-cols-2 gap-2">
        <label className="text-xs text-muted-foreground">
          Date
          <input type="date" className={INPUT} value={date} max={todayDate()} onChange={(e) => onChange(e.target.value, time)} />
        </label>
        <label className="text-xs text-muted-foreground">
          Time
          <input type="time" className={INPUT} value={time} onChange={(e) => onChange(date, e.target.value)} />
        </label>
      </div>
      <p id={`${id}-help`} className="text-xs text-muted-foreground">
        {helpText}
      </p>
    </fieldset>
  );
}
