// The crisis log's own rules: reading its rows (one entry per row, the same
// entry possibly twice after an interrupted date move), the list's filters and
// the insights computed from the entries.
import { calendarDaysAgo } from "@/lib/calendarDays";
import { excludeNopeTagged } from "@/lib/store/systemTags";
import type { DailyDataRecord } from "@/lib/store/types";
import { meanOf, numbersOf, percentOf, topCounts } from "./entry-log";
import type { TrackerEntry } from "./storage";
import { isTrackerEntry } from "./storage/types";
import { readRecords } from "@/lib/records/recordRows";

export const CRISIS_ROW_PREFIX = "crisis-";

export const CRISIS_TYPES = [
  { value: "suicidal", label: "Suicidal thoughts/urges", filter: "Suicidal" },
  { value: "self-harm", label: "Self-harm urges", filter: "Self-harm" },
  { value: "panic", label: "Panic attack", filter: "Panic" },
  { value: "breakdown", label: "Emotional breakdown", filter: "Breakdown" },
  { value: "substance", label: "Substance crisis", filter: "Substance" },
  { value: "trauma", label: "Trauma response", filter: "Trauma" },
  { value: "psychosis", label: "Psychotic episode", filter: "Psychosis" },
  { value: "other", label: "Other crisis", filter: "Other" },
] as const;

export type CrisisEntry = TrackerEntry & {
  time?: string;
  crisisType?: string;
  intensityLevel?: number;
  currentSafety?: number;
  copingEffectiveness?: number;
  currentMood?: number;
  createdAt?: string;
  updatedAt?: string;
};

const sortKey = (e: CrisisEntry) => `${e.date}T${e.time ?? ""}`;
const updatedOf = (e: CrisisEntry) => (typeof e.updatedAt === "string" ? e.updatedAt : "");

/** The entries of the crisis rows, one per id (the one updated last), newest first, and how many copies were dropped. */
export function readCrisisRows(rows: readonly DailyDataRecord[]): { entries: CrisisEntry[]; collapsed: number; unreadable: number } {
  const read = readRecords(
    rows,
    (row) => row.subcategory.startsWith(CRISIS_ROW_PREFIX),
    (value) => {
      if (!isTrackerEntry(value)) throw new TypeError("The row holds no crisis record");
      return value as CrisisEntry;
    },
    "Skipped an unreadable crisis record:",
  );
  const byId = new Map<string, CrisisEntry>();
  let collapsed = 0;
  for (const entry of read.records) {
    const kept = byId.get(entry.id);
    if (kept) collapsed++;
    if (!kept || updatedOf(entry) > updatedOf(kept)) byId.set(entry.id, entry);
  }
  const entries = [...byId.values()].sort((a, b) => (sortKey(a) < sortKey(b) ? 1 : sortKey(a) > sortKey(b) ? -1 : 0));
  return { entries, collapsed, unreadable: read.unreadable };
}

export const INTENSITY_RANGES = [
  { value: "1-3", label: "Low (1-3)", min: 1, max: 3 },
  { value: "4-6", label: "Moderate (4-6)", min: 4, max: 6 },
  { value: "7-8", label: "High (7-8)", min: 7, max: 8 },
  { value: "9-10", label: "Severe (9-10)", min: 9, max: 10 },
] as const;

export type CrisisFilter = { search: string; type: string; intensity: string };
export const ALL_CRISES: CrisisFilter = { search: "", type: "all", intensity: "all" };

const textsOf = (value: unknown) => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

export function filterCrises(entries: readonly CrisisEntry[], filter: CrisisFilter): CrisisEntry[] {
  const needle = filter.search.trim().toLowerCase();
  const range = INTENSITY_RANGES.find((r) => r.value === filter.intensity);
  return entries.filter((e) => {
    const texts = [e.triggerEvent, e.notes, ...textsOf(e.copingStrategiesUsed), ...textsOf(e.warningSignsNoticed)];
    if (needle && !texts.some((t) => typeof t === "string" && t.toLowerCase().includes(needle))) return false;
    if (filter.type !== "all" && e.crisisType !== filter.type) return false;
    if (!range) return true;
    return typeof e.intensityLevel === "number" && e.intensityLevel >= range.min && e.intensityLevel <= range.max;
  });
}

export type CrisisInsight = { title: string; text: string };

/** The figures and messages of the Insights tab; entries tagged "nope" are left out. */
export function crisisInsights(all: readonly CrisisEntry[], now: Date = new Date()) {
  const entries = excludeNopeTagged(all);
  const total = entries.length;
  const recent = entries.filter((e) => (calendarDaysAgo(e.date, now) ?? Infinity) < 30).length;
  const average = (field: string) => meanOf(numbersOf(entries, field)) ?? 0;
  const avgIntensity = average("intensityLevel");
  const avgSafety = average("currentSafety");
  const avgCoping = average("copingEffectiveness");
  const safetyPlan = percentOf(entries, (e) => e.safetyPlanUsed === true);
  const professional = percentOf(entries, (e) => e.professionalHelpSought === true);
  const emergency = percentOf(entries, (e) => e.emergencyServicesUsed === true);
  const byType = topCounts(entries, (e) => e.crisisType);

  const messages: CrisisInsight[] = [];
  if (avgCoping >= 7)
    messages.push({ title: "Strong Coping Skills", text: `Your coping strategies are highly effective (avg ${avgCoping}/10). You're building great resilience! 💜` });
  if (safetyPlan >= 70)
    messages.push({ title: "Excellent Safety Plan Usage", text: `You use your safety plan in ${safetyPlan}% of crises. This shows great self-care awareness!` });
  if (recent < total / 2 && total > 4)
    messages.push({
      title: "Crisis Frequency Improving",
      text: "You've had fewer crises recently compared to your overall history. Your coping strategies are working! 🌟",
    });
  if (avgIntensity <= 5)
    messages.push({
      title: "Managing Crisis Intensity Well",
      text: `Your average crisis intensity is ${avgIntensity}/10, showing you're catching crises early or managing them effectively.`,
    });
  if (professional >= 50)
    messages.push({ title: "Great Professional Support Usage", text: `You seek professional help in ${professional}% of crises. This shows excellent self-advocacy! 💜` });
  messages.push({
    title: "You Are Incredibly Brave",
    text: `Tracking ${total} crisis experiences takes immense courage. Every entry is a step toward understanding and healing. You're doing amazing work. 💜✨`,
  });

  return {
    total,
    recent,
    avgIntensity,
    avgSafety,
    avgCoping,
    byType,
    topCoping: topCounts(entries, (e) => e.copingStrategiesUsed, 5),
    topWarningSigns: topCounts(entries, (e) => e.warningSignsNoticed, 5),
    percentages: { safetyPlan, professional, emergency },
    messages,
  };
}

export const CRISIS_SAVE_MESSAGES = [
  "Crisis documented with courage. The protective spirits surround you with love. 💜🛡️",
  "Your survival has been witnessed. The guardian goblins celebrate your strength. 🌟💪",
  "Crisis entry saved. The healing fairies are weaving recovery magic around you. ✨🧚♀️",
  "Brave documentation complete. Your resilience shines like a beacon of hope. 🌈💖",
  "Crisis survived and recorded. The hope sprites are dancing for your courage. 🎉💜",
  "Entry saved with love. The protective pixies guard your journey to healing. 🛡️✨",
  "Crisis weathered, wisdom gained. The recovery goblins cheer your perseverance. 🌟🎊",
  "Your strength has been documented. The caring spirits wrap you in comfort. 💕🤗",
] as const;
