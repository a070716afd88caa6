// The History tab: every stored day with a budget field, newest first.
import { useEffect, useState } from "react";
import { format } from "date-fns";
import { Card } from "@/components/ui/Card";
import { PEM_LEVELS } from "@/lib/trackers/definitions/energy";
import { logsOf, pemRisk, remainingSpoons, type EnergyDay } from "@/lib/trackers/energy-log";
import { readEnergyDays } from "@/lib/trackers/energy-store";
import { todayDate } from "@/lib/trackers/when";
import { Badge } from "../parts";
import { levelTone } from "./EnergyDayViews";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

export function EnergyHistory() {
  const [days, setDays] = useState<EnergyDay[] | null>(null);
  const [unreadable, setUnreadable] = useState(0);
  useEffect(() => {
    let live = true;
    readEnergyDays("2000-01-01", todayDate()).then(
      ({ records, unreadable }) => {
        if (!live) return;
        setDays([...records].sort((a, b) => b.date.localeCompare(a.date)));
        setUnreadable(unreadable);
      },
      (error: unknown) => {
        console.error("Failed to load history:", error);
        if (live) setDays((d) => d ?? []);
      },
    );
    return () => {
      live = false;
    };
  }, []);
  if (days === null) return <Card className="p-8 text-center text-muted-foreground" role="status">Loading history...</Card>;
  if (days.length === 0) {
    return (
      <Card className="p-8 text-center">
        <UnreadableRowsNote count={unreadable} />
        <h2 className="text-lg font-semibold">No history yet</h2>
        <p className="text-muted-foreground">Start tracking your daily energy to see patterns over time.</p>
      </Card>
    );
  }
  return (
    <ul className="space-y-2">
      {unreadable > 0 && (
        <li>
          <UnreadableRowsNote count={unreadable} />
        </li>
      )}
      {days.map((day) => {
        const level = pemRisk(day.totalSpent, day.morningSpoons);
        const names = logsOf(day).map((l) => l.activityName);
        return (
          <li key={day.date}>
            <Card className={`space-y-2 border-l-4 p-3 ${levelTone(level).border}`}>
              <div className="flex flex-wrap items-center gap-1">
                <span className="font-medium">{format(new Date(`${day.date}T12:00:00`), "EEEE, MMM d")}</span>
                <Badge>Budget: {day.morningSpoons}</Badge>
                <Badge>Spent: {day.totalSpent}</Badge>
                {day.totalRestored > 0 && <Badge>Restored: +{day.totalRestored}</Badge>}
                <Badge className={levelTone(level).badge}>
                  {PEM_LEVELS[level].emoji} {remainingSpoons(day)} left
                </Badge>
              </div>
              {names.length > 0 && (
                <p className="text-sm text-muted-foreground">
                  {names.slice(0, 5).join(", ")}
                  {names.length > 5 && ` +${names.length - 5} more`}
                </p>
              )}
            </Card>
          </li>
        );
      })}
    </ul>
  );
}
