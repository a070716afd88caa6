// Time-of-day buckets of a dose, for display only.
import { parseReminderTime } from "@/lib/reminders";

export const DOSE_BUCKETS = [
  { key: "morning", label: "🌅 Morning", order: 0 },
  { key: "afternoon", label: "☀️ Afternoon", order: 1 },
  { key: "evening", label: "🌆 Evening", order: 2 },
  { key: "bedtime", label: "🌙 Bedtime", order: 3 },
  { key: "anytime", label: "💊 Anytime", order: 4 },
] as const;

export type DoseBucket = (typeof DOSE_BUCKETS)[number]["key"];

function bucketOfHour(hour: number): DoseBucket {
  if (hour < 12) return "morning";
  if (hour < 17) return "afternoon";
  if (hour < 21) return "evening";
  return "bedtime";
}

const WORD_RULES: [RegExp, DoseBucket][] = [
  [/bed|night|\bhs\b|qhs|before sleep/, "bedtime"],
  [/morning|breakfast|wake|\bam\b|a\.m\./, "morning"],
  [/noon|lunch|midday|afternoon/, "afternoon"],
  [/evening|dinner|supper|\bpm\b|p\.m\./, "evening"],
];

// A clock time decides by its hour (12:30 PM is afternoon, 9:00 PM bedtime);
// other notes by their words, then by a number that looks like an hour.
export function doseBucket(time: string | undefined): DoseBucket {
  const text = (time ?? "").trim().toLowerCase();
  if (!text) return "anytime";
  const clock = parseReminderTime(text);
  if (clock) return bucketOfHour(clock.hour);
  for (const [pattern, bucket] of WORD_RULES) if (pattern.test(text)) return bucket;
  const number = /\b(\d{1,2})(?::\d{2})?\s*(am|pm)?\b/.exec(text);
  if (number) {
    let hour = Number(number[1]);
    if (number[2] === "pm" && hour < 12) hour += 12;
    if (number[2] === "am" && hour === 12) hour = 0;
    if (hour <= 23) return bucketOfHour(hour);
  }
  return "anytime";
}
