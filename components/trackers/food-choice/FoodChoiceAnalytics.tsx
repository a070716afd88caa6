// Gentle analytics over the food-choice days: counts, meal types, feelings,
// food groups, meals by weekday and the insights. Days tagged to be left out
// are not read at all.
import { useEffect, useState } from "react";
import { Card } from "@/components/ui/Card";
import { FEELINGS, FOOD_GROUPS, MEAL_TYPES, WEEKDAY_SHORT, foodAnalytics, foodInsights, inFoodWindow, isExcludedDay, type DatedDay } from "@/lib/trackers/food-choice-log";
import { listFoodDays } from "@/lib/trackers/food-choice-store";
import { Badge, SelectBox, Tiles } from "../parts";

const WINDOWS = [
  { value: "7", label: "Last 7 days" },
  { value: "30", label: "Last 30 days" },
  { value: "all", label: "All time" },
];

const REMEMBER = 'Remember: Every tracked meal is a victory. Your body appreciates every bit of nourishment, and there\'s no "right" way to feed yourself. You\'re doing great by paying attention. 💚';

export function FoodChoiceAnalytics() {
  const [days, setDays] = useState<DatedDay[] | null>(null);
  const [window, setWindow] = useState("30");
  useEffect(() => {
    let live = true;
    listFoodDays().then(
      (all) => {
        const kept = all.filter((d) => !isExcludedDay(d)).sort((a, b) => b.date.localeCompare(a.date));
        console.log("🍽️ Food choice analytics - after tag filtering:", { kept: kept.length, excluded: all.length - kept.length });
        if (live) setDays(kept);
      },
      (error: unknown) => {
        console.error("Error loading food choice entries:", error);
        if (live) setDays([]);
      },
    );
    return () => {
      live = false;
    };
  }, []);

  if (days === null) return <Card className="p-8 text-center text-muted-foreground" role="status">Analyzing your nourishment patterns... 🍽️</Card>;
  const a = foodAnalytics(inFoodWindow(days, window === "all" ? null : Number(window)));
  const select = (
    <Card className="p-4">
      <SelectBox label="Time window" value={window} options={WINDOWS} onChange={setWindow} />
    </Card>
  );
  if (a.meals === 0) {
    return (
      <div className="space-y-4">
        {select}
        <Card className="space-y-2 p-8 text-center">
          <h2 className="text-lg font-semibold">No Food Data Yet</h2>
          <p className="text-muted-foreground">Start tracking your meals to see patterns and gentle insights here! 💚</p>
          <p className="text-sm">Remember: Every bit of nourishment counts. Your body appreciates the care you give it.</p>
        </Card>
      </div>
    );
  }
  return (
    <div className="space-y-4">
      {select}
      <Tiles
        tiles={[
          ["Days Tracked", a.days],
          ["Total Meals", a.meals],
          ["Avg Meals/Day", a.average.toFixed(1)],
          ["Consistency", `${Math.round(a.consistency)}%`],
        ]}
      />
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Gentle Insights</h3>
        <ul className="space-y-1 text-sm">
          {foodInsights(a).map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      </Card>
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Meal Types</h3>
        {a.mealTypes.map(([type, count]) => {
          const known = MEAL_TYPES.find((m) => m.value === type);
          const percent = Math.round((count / a.meals) * 100);
          return (
            <div key={type} className="space-y-1 text-sm">
              <p className="flex justify-between">
                <span>{known ? known.label : `🍽️ ${type}`}</span>
                <span>
                  {count} ({percent}%)
                </span>
              </p>
              <div className="h-2 rounded bg-muted" aria-hidden>
                <div className="h-2 rounded bg-primary" style={{ width: `${Math.min(100, percent)}%` }} />
              </div>
            </div>
          );
        })}
      </Card>
      {a.feelings.length > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Eating Experience</h3>
          <div className="flex flex-wrap gap-2">
            {a.feelings.map(([mood, count]) => {
              const feeling = FEELINGS.find((f) => f.value === mood)!;
              return (
                <Badge key={mood} className={feeling.badge}>
                  {feeling.label} · {count}
                </Badge>
              );
            })}
          </div>
        </Card>
      )}
      {a.foodGroups.length > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Food Groups</h3>
          <div className="flex flex-wrap gap-2">
            {a.foodGroups.map(([group, count]) => (
              <Badge key={group}>
                {FOOD_GROUPS.find((g) => g.value === group)?.label ?? group} · {count}
              </Badge>
            ))}
          </div>
        </Card>
      )}
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Meals by Day</h3>
        <div className="flex items-end justify-between gap-2" role="img" aria-label={WEEKDAY_SHORT.map((d, i) => `${d}: ${a.perWeekday[i]}`).join(", ")}>
          {WEEKDAY_SHORT.map((day, i) => {
            const n = a.perWeekday[i];
            return (
              <div key={day} className="flex flex-1 flex-col items-center gap-1 text-xs">
                <span>{n}</span>
                <div className="w-full rounded-t bg-primary" style={{ height: n ? Math.min(80, Math.max(10, n * 10)) : 0 }} title={`${day}: ${n}`} />
                <span>{day}</span>
              </div>
            );
          })}
        </div>
      </Card>
      <p className="text-center text-sm text-muted-foreground">{REMEMBER}</p>
    </div>
  );
}
