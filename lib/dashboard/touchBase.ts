// Touch-base: two numbers of how body and mind feel against one's own normal.
import { nowIso } from "@/lib/store";
import { findRow, saveRow } from "@/lib/store/rows";

export type TouchBase = { physical: number; mental: number; confounders: string[]; notes?: string; recordedAt: string };

export const TOUCH_BASE_CONFOUNDERS = [
  "poor sleep",
  "overdid it yesterday",
  "infection / illness",
  "med change",
  "weather",
  "stress",
  "travel",
  "hormonal",
] as const;

const KEY = (date: string) => ({ date, category: "touch-base", subcategory: "daily" });

export function clampScale(value: unknown): number {
  const number = Math.round(Number(value));
  return Number.isNaN(number) ? 0 : Math.min(10, Math.max(-10, number));
}

export async function loadTouchBase(date: string): Promise<TouchBase | undefined> {
  const row = await findRow(KEY(date));
  return row?.content as TouchBase | undefined;
}

export async function saveTouchBase(
  date: string,
  values: { physical: unknown; mental: unknown; confounders: string[]; notes?: string },
): Promise<TouchBase> {
  const notes = values.notes?.trim();
  const content: TouchBase = {
    physical: clampScale(values.physical),
    mental: clampScale(values.mental),
    confounders: values.confounders.filter((chip) => chip.trim() !== ""),
    ...(notes ? { notes } : {}),
    recordedAt: nowIso(),
  };
  await saveRow(KEY(date), content);
  return content;
}

export function touchBaseWording(value: number): string {
  const size = Math.abs(value);
  if (value === 0) return "my usual";
  const degree = size <= 3 ? "a bit " : size <= 6 ? "" : "much ";
  return `${degree}${value > 0 ? "better" : "worse"} than usual`;
}

export const signed = (value: number) => (value > 0 ? `+${value}` : String(value));
