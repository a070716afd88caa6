// The energy day record and its rules: reading a stored day, setting the
// budget, logging and removing activities, the crash risk, and the figures of
// the analytics tab. Fields the page has no input for ride along unchanged.
import { z } from "zod";
import { excludeNopeTagged } from "@/lib/store";
import { PEM_LEVEL_ORDER, type PemLevel } from "./definitions/energy";
import { parseMaybeJson } from "./values";
import { withLivedOffset } from "./when";

const activityLog = z.looseObject({
  id: z.string(),
  activityId: z.string().optional(),
  activityName: z.string(),
  timestamp: z.string(),
  spoonCost: z.number(),
  notes: z.string().optional(),
});
export type ActivityLog = z.infer<typeof activityLog>;

const dayRecord = z.looseObject({
  date: z.string(),
  morningSpoons: z.number(),
  // Kept as stored: a log the page cannot read is shown nowhere but never dropped.
  activities: z.array(z.unknown()).catch([]),
  restPeriods: z.array(z.unknown()).catch([]),
  totalSpent: z.number().catch(0),
  totalRestored: z.number().catch(0),
  tags: z.array(z.string()).catch([]),
});
export type EnergyDay = z.infer<typeof dayRecord>;

export function newEnergyDay(date: string): EnergyDay {
  return { date, morningSpoons: 0, activities: [], restPeriods: [], totalSpent: 0, totalRestored: 0, tags: [] };
}

/** The day record of a row's content (object or JSON text); null when it holds no `morningSpoons`. */
export function energyDayOf(content: unknown, date: string): EnergyDay | null {
  const value = parseMaybeJson(content);
  if (typeof value !== "object" || value === null || !("morningSpoons" in value)) return null;
  const parsed = dayRecord.safeParse({ date, ...value });
  return parsed.success ? parsed.data : null;
}

/** The day's logs the page can show, in the order logged. */
export function logsOf(day: EnergyDay): ActivityLog[] {
  return day.activities.flatMap((item) => {
    const parsed = activityLog.safeParse(item);
    return parsed.success ? [parsed.data] : [];
  });
}

export const remainingSpoons = (day: EnergyDay) => day.morningSpoons - day.totalSpent + day.totalRestored;

/** Restored spoons never lower the risk; they only raise what remains. */
export function pemRisk(spent: number, budget: number): PemLevel {
  if (budget <= 0) return "danger";
  const r = spent / budget;
  if (r >= 1) return "danger";
  if (r >= 0.9) return "warning";
  if (r >= 0.75) return "caution";
  return "safe";
}

export const withBudget = (day: EnergyDay, morningSpoons: number): EnergyDay => ({ ...day, morningSpoons });

/** Totals moved by one log's cost: a positive cost is spent, a negative one restored. */
function moved(day: EnergyDay, cost: number, sign: 1 | -1): Pick<EnergyDay, "totalSpent" | "totalRestored"> {
  return cost >= 0
    ? { totalSpent: day.totalSpent + sign * cost, totalRestored: day.totalRestored }
    : { totalSpent: day.totalSpent, totalRestored: day.totalRestored + sign * -cost };
}

export type NewActivity = { activityId: string; activityName: string; spoonCost: number; notes?: string };

export function withActivity(day: EnergyDay, activity: NewActivity, now: Date = new Date()): EnergyDay {
  const { notes, ...rest } = activity;
  const log: ActivityLog = withLivedOffset({ id: `activity-${now.getTime()}`, ...rest, timestamp: now.toISOString(), ...(notes ? { notes } : {}) });
  return { ...day, ...moved(day, activity.spoonCost, 1), activities: [...day.activities, log] };
}

export function withoutActivity(day: EnergyDay, id: string): EnergyDay {
  const log = logsOf(day).find((a) => a.id === id);
  if (!log) return day;
  return { ...day, ...moved(day, log.spoonCost, -1), activities: day.activities.filter((a) => activityLog.safeParse(a).data?.id !== id) };
}

const mean = (values: readonly number[]) => (values.length ? values.reduce((a, b) => a + b, 0) / values.length : 0);
const withinShare = (days: readonly EnergyDay[]) => (days.length ? days.filter((d) => d.totalSpent <= d.morningSpoons).length / days.length : 0);

type Ranked = { name: string; count: number; mean: number };

/** Logs grouped by catalogue id (by name without one), named by the group's first log, in order of first appearance. */
function groups(logs: readonly ActivityLog[]): Ranked[] {
  const out = new Map<string, { name: string; costs: number[] }>();
  for (const log of logs) {
    const key = log.activityId ?? log.activityName;
    const group = out.get(key) ?? { name: log.activityName, costs: [] };
    group.costs.push(Math.abs(log.spoonCost));
    out.set(key, group);
  }
  return [...out.values()].map((g) => ({ name: g.name, count: g.costs.length, mean: mean(g.costs) }));
}

const byCount = (rows: Ranked[]) => [...rows].sort((a, b) => b.count - a.count);

/** The analytics of the days with a budget (NOPE-tagged days left out), newest first. */
export function energyAnalytics(allDays: readonly EnergyDay[]) {
  const days = excludeNopeTagged(allDays.filter((d) => d.morningSpoons > 0)).sort((a, b) => b.date.localeCompare(a.date));
  const n = days.length;
  const within = days.filter((d) => d.totalSpent <= d.morningSpoons).length;
  const logs = days.flatMap(logsOf);
  const spending = groups(logs.filter((l) => l.spoonCost > 0));
  const rest = groups(logs.filter((l) => l.spoonCost < 0));
  const budgets = new Map<number, number>();
  for (const d of days) budgets.set(d.morningSpoons, (budgets.get(d.morningSpoons) ?? 0) + 1);
  // The budget of the most days; on a tie the smallest.
  const top = [...budgets].sort(([a, n], [b, m]) => m - n || a - b)[0];
  const half = Math.floor(n / 2);
  const newer = days.slice(0, half);
  const older = days.slice(half);
  const meanBudget = (list: readonly EnergyDay[]) => mean(list.map((d) => d.morningSpoons));
  const risk = Object.fromEntries(PEM_LEVEL_ORDER.map((l) => [l, 0])) as Record<PemLevel, number>;
  for (const d of days) risk[pemRisk(d.totalSpent, d.morningSpoons)] += 1;
  return {
    days: n,
    excluded: allDays.filter((d) => d.morningSpoons > 0).length - n,
    avgBudget: meanBudget(days),
    avgSpent: mean(days.map((d) => d.totalSpent)),
    avgRestored: mean(days.map((d) => d.totalRestored)),
    within,
    over: n - within,
    successRate: n ? Math.round((within / n) * 100) : 0,
    risk,
    mostFrequent: byCount(spending).slice(0, 8),
    highestCost: [...spending].sort((a, b) => b.mean - a.mean).slice(0, 5),
    rest: byCount(rest).slice(0, 5),
    commonBudget: top ? { budget: top[0], days: top[1] } : null,
    budgetTrend: newer.length ? meanBudget(newer) - meanBudget(older) : 0,
    pacingTrend: newer.length ? (withinShare(newer) - withinShare(older)) * 100 : 0,
  };
}
