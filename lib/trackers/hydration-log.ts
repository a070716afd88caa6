// The hydration page's own rules: drink kinds and how well each hydrates, the
// stored shape of a drink, the daily goal that carries over to later days,
// and the analytics over a window of days.
import { getDateRange, saveData } from "@/lib/daily-data";
import type { TrackerEntry } from "./storage";
import type { Entry } from "./values";
import { nowTime, toTimestamp } from "./when";

export const DRINK_KINDS = [
  ["water", "💧 Water", 1], ["sparkling-water", "🫧 Sparkling Water", 1], ["herbal-tea", "🍵 Herbal Tea", 1],
  ["green-tea", "🍃 Green Tea", 0.8], ["black-tea", "🫖 Black Tea", 0.85], ["coffee", "☕ Coffee", 0.85],
  ["juice", "🧃 Juice", 0.7], ["smoothie", "🥤 Smoothie", 0.8], ["sports-drink", "⚡ Sports Drink", 0.9],
  ["coconut-water", "🥥 Coconut Water", 1.1], ["soda-regular", "🥤 Soda (regular)", 0.7], ["soda-diet", "🧊 Soda (diet)", 0.8],
  ["energy-drink", "⚡ Energy Drink", 0.7], ["milk", "🥛 Milk", 0.9], ["other", "🍶 Other", 0.8],
] as const;

const kindOf = (value: unknown) => DRINK_KINDS.find(([v]) => v === value) ?? DRINK_KINDS[0];
export const drinkLabel = (value: unknown) => kindOf(value)[1];
/** "🫧 Sparkling Water" reads Sparkling Water; the emoji is the label's first part. */
export const drinkName = (value: unknown) => drinkLabel(value).split(" ").slice(1).join(" ");
export const drinkEmoji = (value: unknown) => drinkLabel(value).split(" ")[0];

/** The kind whose label reads so (the recent-drinks buttons hold labels); null for none. */
export const kindOfLabel = (label: string) => DRINK_KINDS.find(([, l]) => l === label)?.[0] ?? null;

export const RECENT_DRINKS_KEY = "recentDrinks";
export const RECENT_DRINKS_LIMIT = 8;

/** Ounces of effective hydration: the amount weighed by the kind (an unlisted kind counts as water). */
export function effectiveOunces(drink: Entry): number {
  return typeof drink.amount === "number" ? drink.amount * kindOf(drink.drinkType)[2] : 0;
}

/** A day's effective ounces, the figure the page shows for the day; null when no drink of them has an amount. */
export function dailyIntake(drinks: readonly Entry[]): number | null {
  return drinks.some((d) => typeof d.amount === "number") ? drinks.reduce((sum, d) => sum + effectiveOunces(d), 0) : null;
}

export const SAVE_MESSAGES = [
  "Splash! Your hydration has been logged by the water sprites! 💧✨",
  "The aqua goblins are pleased with your fluid documentation! 🧚♀️💦",
  "Hydration entry saved! The moisture minions approve! 🌊",
  "Your liquid adventure has been recorded by the droplet dragons! 💧🐉",
  "Drink logged! The thirst-quenching pixies celebrate! 🧚♂️💙",
] as const;

export function withTimestamp(drink: TrackerEntry): TrackerEntry {
  if (typeof drink.timestamp === "string") return drink;
  return { ...drink, timestamp: toTimestamp(drink.date, typeof drink.time === "string" ? drink.time : "") };
}

/** The stored drink: its own `time`, creation kept on an edit. */
export function storedDrink(drink: TrackerEntry, previous: TrackerEntry | null, now: Date): TrackerEntry {
  const { timestamp, ...rest } = drink;
  return {
    ...rest,
    drinkType: typeof rest.drinkType === "string" ? rest.drinkType : "water",
    notes: typeof rest.notes === "string" ? rest.notes : "",
    tags: Array.isArray(rest.tags) ? rest.tags : [],
    time: nowTime(timestamp ? new Date(timestamp) : now),
    createdAt: typeof previous?.createdAt === "string" ? previous.createdAt : now.toISOString(),
    updatedAt: now.toISOString(),
  };
}

export type Goal = { targetAmount: number; reminderInterval: number };
export const DEFAULT_GOAL: Goal = { targetAmount: 64, reminderInterval: 2 };
const GOAL_KEY = { category: "settings", subcategory: "hydration-goal" } as const;

function goalOf(content: unknown): Goal | null {
  const c = content as Partial<Goal> | null;
  return c && typeof c.targetAmount === "number" && typeof c.reminderInterval === "number" ? { targetAmount: c.targetAmount, reminderInterval: c.reminderInterval } : null;
}

/** Every goal row by date, oldest first. */
export async function loadGoals(until: string): Promise<[string, Goal][]> {
  const rows = await getDateRange("2000-01-01", until, GOAL_KEY.category);
  return rows
    .filter((r) => r.subcategory === GOAL_KEY.subcategory)
    .map((r) => [r.date, goalOf(r.content)] as const)
    .filter((pair): pair is [string, Goal] => pair[1] !== null)
    .sort(([a], [b]) => a.localeCompare(b));
}

/** The goal of a day: the last one set on or before it, else the default. */
export function goalOn(goals: readonly [string, Goal][], date: string): Goal {
  let goal = DEFAULT_GOAL;
  for (const [day, g] of goals) if (day <= date) goal = g;
  return goal;
}

export const saveGoal = (date: string, goal: Goal) => saveData(date, GOAL_KEY.category, GOAL_KEY.subcategory, goal);

/** Daily totals, goal days, the best run of goal days among the dates with drinks, and the breakdown by kind. */
export function hydrationAnalytics(drinks: readonly TrackerEntry[], goalFor: (date: string) => number) {
  const drinksByDate = new Map<string, TrackerEntry[]>();
  const byKind = new Map<string, number>();
  for (const d of drinks) {
    if (typeof d.amount !== "number") continue;
    const day = drinksByDate.get(d.date) ?? [];
    day.push(d);
    drinksByDate.set(d.date, day);
    const kind = kindOf(d.drinkType)[0];
    byKind.set(kind, (byKind.get(kind) ?? 0) + d.amount);
  }
  const byDate = new Map([...drinksByDate].map(([date, day]) => [date, dailyIntake(day) ?? 0]));
  const dates = [...byDate.keys()].sort();
  let streak = 0;
  let best = 0;
  let goalDays = 0;
  for (const date of dates) {
    const met = byDate.get(date)! >= goalFor(date);
    if (met) goalDays += 1;
    streak = met ? streak + 1 : 0;
    best = Math.max(best, streak);
  }
  const totals = [...byDate.values()];
  const ounces = [...byKind.values()].reduce((a, b) => a + b, 0);
  return {
    drinks: drinks.length,
    daysTracked: dates.length,
    average: totals.length ? Math.round(totals.reduce((a, b) => a + b, 0) / totals.length) : 0,
    goalAchievement: dates.length ? Math.round((goalDays / dates.length) * 100) : 0,
    bestStreak: best,
    kinds: [...byKind]
      .sort((a, b) => b[1] - a[1])
      .map(([kind, oz]) => ({ kind, ounces: Math.round(oz), percent: ounces ? Math.round((oz / ounces) * 100) : 0 })),
  };
}
