// The food-choice log's own rules: the day record and its two kinds of entry,
// the recent-foods list, and the gentle analytics with their insights. Pure.
import { z } from "zod";
import { calendarDaysAgo } from "@/lib/calendarDays";
import { withLivedOffset } from "./when";

export const MEAL_TYPES = [
  { value: "breakfast", label: "🌅 Breakfast", emoji: "🌅" },
  { value: "lunch", label: "☀️ Lunch", emoji: "☀️" },
  { value: "dinner", label: "🌙 Dinner", emoji: "🌙" },
  { value: "snack", label: "🍪 Snack", emoji: "🍪" },
  { value: "other", label: "🤷♀️ Other", emoji: "🤷♀️" },
] as const;

export const FEELINGS = [
  { value: "great", label: "😊 Felt great!", score: 5, badge: "bg-green-100 text-green-900" },
  { value: "good", label: "🙂 Pretty good", score: 4, badge: "bg-blue-100 text-blue-900" },
  { value: "okay", label: "😐 It was okay", score: 3, badge: "bg-yellow-100 text-yellow-900" },
  { value: "struggled", label: "😔 Struggled a bit", score: 2, badge: "bg-orange-100 text-orange-900" },
  { value: "difficult", label: "😰 Really difficult", score: 1, badge: "bg-red-100 text-red-900" },
] as const;

export const FOOD_GROUPS = [
  { value: "fruits", label: "🍎 Fruits" },
  { value: "vegetables", label: "🥕 Vegetables" },
  { value: "grains", label: "🌾 Grains" },
  { value: "protein", label: "🥩 Protein" },
  { value: "dairy", label: "🥛 Dairy" },
  { value: "fats", label: "🥑 Healthy Fats" },
  { value: "treats", label: "🍰 Treats" },
  { value: "beverages", label: "☕ Beverages" },
] as const;

export const SAVE_MESSAGES = [
  "You fed your flesh suit! 🎉✨", "Nourishment achieved! 🌟", "Your body says thank you! 💚", "Fuel for the quorv machine! ⚡",
  "Flesh suit maintenance complete! 🛠️", "You did the eating thing! 🍽️✨", "Sustenance acquired! 🏆", "Body battery recharged! 🔋",
] as const;

const entry = z.looseObject({
  id: z.string().catch(""),
  timestamp: z.string().catch(""),
  mealType: z.string().optional().catch(undefined),
  tags: z.array(z.unknown()).transform((l) => l.filter((t): t is string => typeof t === "string")).catch([]),
});
export type FoodEntry = z.infer<typeof entry> & Record<string, unknown>;

const list = z.array(z.unknown()).transform((items) => items.flatMap((i) => {
  const read = entry.safeParse(i);
  return read.success ? [read.data] : [];
})).catch([]);

const dayRecord = z.looseObject({
  simpleEntries: list.default([]),
  detailedEntries: list.default([]),
  generalNotes: z.string().catch("").default(""),
  tags: z.array(z.unknown()).transform((l) => l.filter((t): t is string => typeof t === "string")).catch([]).default([]),
});
export type FoodDay = z.infer<typeof dayRecord>;

export const emptyFoodDay = (): FoodDay => ({ simpleEntries: [], detailedEntries: [], generalNotes: "", tags: [] });

/** The day record of a row's content (JSON text is parsed); throws on text that is not JSON. */
export function foodDayOf(content: unknown): FoodDay {
  const value = typeof content === "string" ? JSON.parse(content) : content;
  const read = dayRecord.safeParse(value ?? {});
  return read.success ? read.data : emptyFoodDay();
}

export const hasFood = (day: FoodDay) => day.simpleEntries.length > 0 || day.detailedEntries.length > 0 || day.generalNotes.trim() !== "";

export type EntryKind = "simple" | "detailed";

/** The day with the new entry appended to its kind's list; the rest is kept as it was. */
export function withEntry(day: FoodDay, kind: EntryKind, fields: Record<string, unknown>, now: Date = new Date()): FoodDay {
  const added = withLivedOffset({ ...fields, id: `${kind}-${now.getTime()}`, timestamp: now.toISOString() } as FoodEntry);
  return kind === "simple" ? { ...day, simpleEntries: [...day.simpleEntries, added] } : { ...day, detailedEntries: [...day.detailedEntries, added] };
}

export const RECENT_FOODS_KEY = "recentFoods";
export const RECENT_FOODS_LIMIT = 12;

export const mealTypeLabel = (value: unknown) => MEAL_TYPES.find((m) => m.value === value)?.label ?? String(value ?? "");
export const feelingOf = (value: unknown) => FEELINGS.find((f) => f.value === value);
export const foodGroupLabel = (value: unknown) => FOOD_GROUPS.find((g) => g.value === value)?.label ?? String(value ?? "");

/** Day tags that keep a day out of the analytics. */
const EXCLUDED_DAY_TAGS = new Set(["nope", "NOPE", "i-know", "I KNOW", "i know", "I-KNOW"]);
export const isExcludedDay = (day: FoodDay) => day.tags.some((t) => EXCLUDED_DAY_TAGS.has(t));
const isNope = (e: FoodEntry) => e.tags.some((t) => t.toLowerCase() === "nope");

export type DatedDay = FoodDay & { date: string };
const WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];
const localDate = (date: string) => {
  const [y, m, d] = date.split("-").map(Number);
  return new Date(y, m - 1, d);
};

/** Days in the window: dated within the last `window` calendar days, today included (null: all). */
export const inFoodWindow = (days: readonly DatedDay[], window: number | null, now: Date = new Date()) =>
  window === null ? [...days] : days.filter((d) => (calendarDaysAgo(d.date, now) ?? Infinity) < window);

function counts<T>(values: readonly T[]): Map<T, number> {
  const out = new Map<T, number>();
  for (const v of values) out.set(v, (out.get(v) ?? 0) + 1);
  return out;
}
const mostFirst = <T,>(map: Map<T, number>) => [...map].sort((a, b) => b[1] - a[1]);

/** The figures of the analytics tab over the window's days. */
export function foodAnalytics(days: readonly DatedDay[]) {
  const all = days.flatMap((d) => [...d.simpleEntries, ...d.detailedEntries]);
  const meals = all.filter((e) => !isNope(e));
  const eatingDays = days.filter((d) => d.simpleEntries.length + d.detailedEntries.length > 0).length;
  const simple = days.flatMap((d) => d.simpleEntries).filter((e) => !isNope(e));
  const scores = simple.map((e) => feelingOf(e.mood)?.score).filter((s): s is 1 | 2 | 3 | 4 | 5 => s !== undefined);
  const perWeekday = Array.from({ length: 7 }, () => 0);
  for (const d of days) perWeekday[localDate(d.date).getDay()] += d.simpleEntries.length + d.detailedEntries.length;
  return {
    days: days.length,
    meals: meals.length,
    eatingDays,
    average: eatingDays ? meals.length / eatingDays : 0,
    consistency: days.length ? (eatingDays / days.length) * 100 : 0,
    mealTypes: mostFirst(counts(meals.map((e) => (typeof e.mealType === "string" && e.mealType) || "other"))),
    feelings: mostFirst(counts(simple.map((e) => e.mood).filter((m): m is string => typeof m === "string" && feelingOf(m) !== undefined))),
    meanFeeling: scores.length ? scores.reduce<number>((a, b) => a + b, 0) / scores.length : 0,
    foodGroups: mostFirst(counts(days.flatMap((d) => d.detailedEntries).filter((e) => !isNope(e)).flatMap((e) => (Array.isArray(e.foodGroups) ? e.foodGroups : [])).filter((g): g is string => typeof g === "string"))),
    perWeekday,
  };
}

export type FoodAnalytics = ReturnType<typeof foodAnalytics>;

/** The gentle insights, in order. */
export function foodInsights(a: FoodAnalytics): string[] {
  const out = [`You tracked ${a.days} days with ${a.meals} total meals logged.`];
  const pct = Math.round(a.consistency);
  if (a.consistency >= 80) out.push(`🌟 Amazing consistency! You logged food on ${pct}% of tracked days.`);
  else if (a.consistency >= 50) out.push(`💪 Good effort! Food logged on ${pct}% of tracked days.`);
  const avg = a.average.toFixed(1);
  if (a.average >= 3) out.push(`🎉 Averaging ${avg} meals per eating day - great nourishment!`);
  else if (a.average >= 2) out.push(`💚 Averaging ${avg} meals per eating day - every bite counts!`);
  else if (a.average > 0) out.push("✨ Every meal tracked is a win - you're showing up for yourself!");
  const [top] = a.mealTypes;
  if (top) {
    const type = MEAL_TYPES.find((m) => m.value === top[0]);
    const label = type ? type.label.slice(type.emoji.length).trim() : top[0];
    out.push(`${type?.emoji ?? "🍽️"} Most tracked meal: ${label} (${top[1]} times)`);
  }
  if (a.meanFeeling >= 4) out.push("😊 Your average eating experience is positive! Keep up the self-compassion.");
  else if (a.meanFeeling >= 3) out.push("💜 Eating can be neutral or mixed - that's completely valid and okay.");
  else if (a.meanFeeling > 0) out.push("💙 Eating has felt challenging. You're doing something hard, and you're still showing up.");
  const groups = a.foodGroups.length;
  if (groups >= 5) out.push(`🌈 Great food group diversity! You've logged ${groups} different food groups.`);
  else if (groups >= 3) out.push(`🍎 You've tracked ${groups} food groups - variety is wonderful!`);
  const busiest = a.perWeekday.indexOf(Math.max(...a.perWeekday));
  if (a.perWeekday[busiest] > 0) out.push(`📅 Most meals logged on ${WEEKDAYS[busiest]}s (${a.perWeekday[busiest]} meals)`);
  return out;
}

export const WEEKDAY_SHORT = WEEKDAYS.map((d) => d.slice(0, 3));
