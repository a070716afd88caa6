// The day picker of the day-list pages: "←", the selected day, "Today" while
// another day is shown, "→" (with `dayIsToday` the day itself is the button
// back to today). Steps start from noon so a clock change never skips a day.
import { addDays, format } from "date-fns";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { todayDate } from "@/lib/trackers/when";

const noonOf = (date: string) => new Date(`${date}T12:00:00`);

export function stepDate(date: string, days: number): string {
  return format(addDays(noonOf(date), days), "yyyy-MM-dd");
}

export function DateBar({ date, onChange, dayIsToday = false }: { date: string; onChange: (date: string) => void; dayIsToday?: boolean }) {
  const today = todayDate();
  const day = format(noonOf(date), "EEEE, MMMM d, yyyy");
  return (
    <div className="flex items-center justify-between gap-2" role="group" aria-label="Selected day">
      <button type="button" className={`${buttonStyles.outline} shrink-0`} aria-label="Previous day" onClick={() => onChange(stepDate(date, -1))}>
        ←
      </button>
      {dayIsToday ? (
        <button type="button" className={`${buttonStyles.ghost} min-w-0 text-base`} aria-live="polite" title="Back to today" onClick={() => onChange(today)}>
          {day}
        </button>
      ) : (
        <div className="min-w-0 text-center">
          <p className="font-medium" aria-live="polite">
            {day}
          </p>
          {date !== today && (
            <button type="button" className="text-sm text-primary underline" onClick={() => onChange(today)}>
              Today
            </button>
          )}
        </div>
      )}
      <button type="button" className={`${buttonStyles.outline} shrink-0`} aria-label="Next day" onClick={() => onChange(stepDate(date, 1))}>
        →
      </button>
    </div>
  );
}
