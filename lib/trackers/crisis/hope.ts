// Hope reminders: the kinds, the starting collection, and reading the stored list.
import { z } from "zod";
import { parseMaybeJson } from "../values";

export const HOPE_SUBCATEGORY = "hope-reminders";
export const HOPE_TAGS = ["hope-reminders", "crisis-support"];

export const HOPE_TYPES = [
  { value: "quote", label: "Inspiring Quote", color: "text-blue-600" },
  { value: "memory", label: "Happy Memory", color: "text-red-600" },
  { value: "goal", label: "Future Goal", color: "text-green-600" },
  { value: "person", label: "Important Person", color: "text-purple-600" },
  { value: "achievement", label: "Personal Achievement", color: "text-yellow-600" },
  { value: "reason", label: "Reason to Live", color: "text-orange-600" },
] as const;
export type HopeType = (typeof HOPE_TYPES)[number]["value"];

const reminderSchema = z
  .object({
    id: z.string(),
    type: z.string(),
    content: z.string(),
    personalMeaning: z.string().optional().catch(undefined),
    dateAdded: z.string().catch(""),
  })
  .passthrough();
export type HopeReminder = z.infer<typeof reminderSchema>;

const DEFAULTS: readonly [HopeType, string][] = [
  ["quote", "This too shall pass. Crisis is temporary, but your life has permanent value."],
  ["quote", "You have survived 100% of your worst days so far. You are stronger than you know."],
  ["reason", "There are people who love you and would be devastated to lose you."],
  ["goal", "There are still things you want to experience, create, and discover."],
  ["quote", "Your pain is real, but so is your capacity to heal and find joy again."],
  ["reason", "You have the power to help others who are struggling, just by staying alive."],
  ["quote", "Recovery is possible. Millions of people have found their way through crisis to hope."],
  ["goal", "Tomorrow might bring the breakthrough, connection, or joy you've been waiting for."],
];

export function defaultHopeReminders(now: Date = new Date()): HopeReminder[] {
  return DEFAULTS.map(([type, content], i) => ({ id: `hope-${i + 1}`, type, content, dateAdded: now.toISOString() }));
}

/** The reminders of a stored list (JSON text too); items that are not reminders are skipped. */
export function readHopeReminders(stored: unknown): HopeReminder[] {
  const list = parseMaybeJson(stored);
  if (!Array.isArray(list)) return [];
  return list.flatMap((item) => {
    const parsed = reminderSchema.safeParse(item);
    return parsed.success ? [parsed.data] : [];
  });
}

/** A new reminder from the form; undefined when its content is blank. */
export function newHopeReminder(type: HopeType, content: string, meaning: string, now: Date = new Date()): HopeReminder | undefined {
  const text = content.trim();
  if (!text) return undefined;
  const personalMeaning = meaning.trim();
  return { id: `hope-${now.getTime()}`, type, content: text, ...(personalMeaning ? { personalMeaning } : {}), dateAdded: now.toISOString() };
}

export const hopeTypeOf = (type: string) => HOPE_TYPES.find((t) => t.value === type);
