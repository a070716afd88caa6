// The dashboard's day-planning lists, kept in local storage under the open
// profile's namespace ("default" when none is known), sealed with its key.
import { currentNamespace } from "@/lib/session/crypto";
import { writeLocal } from "@/lib/session/sealedValues";

export type DashboardSectionId = "survival" | "stats" | "schedule" | "tasks" | "gear" | "selfcare";

export const DASHBOARD_SECTIONS: readonly { id: DashboardSectionId; name: string; icon: string; description: string }[] = [
  { id: "survival", name: "Survival Button & Daily Prompts", icon: "🆘", description: "Quick survival check-in and daily reflection prompts" },
  { id: "stats", name: "Quick Stats", icon: "📊", description: "Tasks done and gear readiness at a glance" },
  { id: "schedule", name: "Today's Schedule", icon: "🕐", description: "Time blocks for your day" },
  { id: "tasks", name: "Today's Tasks", icon: "📦", description: "Your daily to-do list" },
  { id: "gear", name: "Gear Check", icon: "🎒", description: "Make sure you have everything before leaving" },
  { id: "selfcare", name: "Self-Care Tracker", icon: "✨", description: "Did you take care of your meat suit today?" },
];

export const HIDDEN_SECTIONS_PREF = "quorvane-hidden-sections";
export const COLLAPSED_PREF = "quorvane-collapsed";

export type ScheduleBlock = { id: string; name: string; startTime: string; endTime: string; color: string };
export type Task = { id: string; text: string; completed: boolean; subtasks: never[]; expanded: false };
export type GearItem = { id: string; name: string; essential: boolean; completed: false };
export type SelfCareItem = { id: string; label: string; link?: string };

export const profileId = () => currentNamespace() ?? "default";
// The day as the browser's date text, e.g. "Mon Jan 05 2026".
export const dayKey = (now = new Date()) => now.toDateString();

export const listKeys = (id = profileId(), day = dayKey()) => ({
  schedule: `schedule-${id}`,
  tasks: `daily-tasks-${id}-${day}`,
  taskRemovals: `daily-task-removals-${id}-${day}`,
  gearItems: `gear-items-${id}`,
  gearItemRemovals: `gear-item-removals-${id}`,
  gearCheck: `gear-check-${id}-${day}`,
  selfCareItems: `selfcare-items-${id}`,
  selfCareItemRemovals: `selfcare-item-removals-${id}`,
  selfCareState: `selfcare-state-${id}-${day}`,
});

export function writeJson(key: string, value: unknown): void {
  try {
    writeLocal(key, JSON.stringify(value));
  } catch (error) {
    console.error("[dashboard] could not save", key, error);
  }
}

export const newId = () => String(Date.now());

export const DEFAULT_SCHEDULE: ScheduleBlock[] = [
  { id: "1", name: "Morning Routine", startTime: "08:00", endTime: "09:00", color: "bg-surface-1" },
  { id: "2", name: "Work/Focus Time", startTime: "09:00", endTime: "12:00", color: "bg-surface-2" },
  { id: "3", name: "Lunch Break", startTime: "12:00", endTime: "13:00", color: "bg-grounding" },
  { id: "4", name: "Afternoon Tasks", startTime: "13:00", endTime: "17:00", color: "bg-surface-1" },
  { id: "5", name: "Evening Wind Down", startTime: "17:00", endTime: "21:00", color: "bg-surface-2" },
];

export const DEFAULT_GEAR: GearItem[] = ["Purse/Bag", "Wallet", "Phone", "Keys"].map((name, i) => ({
  id: String(i + 1),
  name,
  essential: true,
  completed: false,
}));

export const DEFAULT_SELF_CARE: SelfCareItem[] = [
  { id: "wash", label: "Washed the important bits" },
  { id: "teeth", label: "Brushed teeth" },
  { id: "hair", label: "Took care of hair" },
  { id: "meds", label: "Took medications", link: "/medications" },
  { id: "water", label: "Drank water", link: "/hydration" },
  { id: "food", label: "Fed the flesh suit", link: "/food-choice" },
  { id: "moved", label: "Moved your body (any amount)", link: "/movement" },
];

export type Shading = "time-aware" | "zebra" | "saved" | "none";
const SHADINGS: Shading[] = ["time-aware", "zebra", "saved", "none"];
export const SHADING_LABELS: Record<Shading, string> = { "time-aware": "Now", zebra: "Zebra", saved: "Color", none: "Plain" };

export function readShading(): Shading {
  const stored = localStorage.getItem("quorv-schedule-shading") as Shading | null;
  return stored && SHADINGS.includes(stored) ? stored : "time-aware";
}

export const nextShading = (current: Shading) => SHADINGS[(SHADINGS.indexOf(current) + 1) % SHADINGS.length];

export function minuteOfDay(time: string): number {
  const [hours, minutes] = time.split(":").map((part) => parseInt(part, 10));
  return (Number.isNaN(hours) ? 0 : hours) * 60 + (Number.isNaN(minutes) ? 0 : minutes);
}

export type BlockPhase = "now" | "past" | "later";

export function blockPhase(block: ScheduleBlock, nowMinute: number): BlockPhase {
  if (nowMinute >= minuteOfDay(block.endTime)) return "past";
  return nowMinute >= minuteOfDay(block.startTime) ? "now" : "later";
}

export function twelveHour(time: string): string {
  const [hours, minutes] = time.split(":").map((part) => parseInt(part, 10) || 0);
  const shown = hours === 0 ? 12 : hours > 12 ? hours - 12 : hours;
  return `${shown}:${String(minutes).padStart(2, "0")} ${hours >= 12 ? "PM" : "AM"}`;
}

export const sortByStart = (blocks: ScheduleBlock[]) => [...blocks].sort((a, b) => a.startTime.localeCompare(b.startTime));
