// What the postpartum page says about its entries: badges, border, detail
// lines, counters, cards, the red-flag tile and the per-date chart points.
import * as def from "./definitions/postpartum";
import { isHemorrhage, isMastitis, isMoodCrisis, isNewbornFever, isRedFlag } from "./definitions/postpartum";
import type { FormValues } from "./definitions/shape";
import { meanOf, newestFirst, numbersOf } from "./entry-log";
import type { TrackerEntry } from "./storage";
import { COUNT_ENTRIES, COUNT_WHERE, joined, numberText, perDate, type DetailLine, type TemplateRules } from "./template-log";

const textOf = (value: unknown) => (typeof value === "string" ? value : "");
const inSection = (section: string) => (e: FormValues) => e.section === section;
const MOODS: readonly (readonly [string, string])[] = [["moodLow", "low"], ["moodAnxious", "anxious"], ["intrusiveThoughts", "intrusive thoughts"], ["thoughtsOfHarm", "thoughts of harm"]];

function recoveryLines(e: FormValues): DetailLine[] {
  const pads = numberText(e.padsSoakedPerHour);
  const flow = textOf(e.lochiaFlow);
  return [
    { label: "Bleeding (lochia):", value: flow && `${flow}${pads ? ` — ${pads} pad/hr` : ""}` },
    { label: "Fundus:", value: textOf(e.fundusFirmness), ...(e.fundusFirmness === "boggy" ? { tone: "destructive" as const } : {}) },
    { label: "Mood:", value: MOODS.filter(([f]) => e[f] === true).map(([, n]) => n).join(", ") },
    { label: "Symptoms:", value: joined(e.recoverySymptoms) },
  ];
}

function feedingLines(e: FormValues): DetailLine[] {
  const left = numberText(e.feedDurationLeftMin);
  const right = numberText(e.feedDurationRightMin);
  const side = textOf(e.feedSideStarted);
  const bottle = numberText(e.bottleAmountMl);
  const pumped = numberText(e.pumpedAmountMl);
  return [
    { label: "Method:", value: textOf(e.feedMethod) && `${textOf(e.feedMethod)}${side ? ` — started ${side}` : ""}` },
    { label: "Duration:", value: [left && `L ${left} min`, right && `R ${right} min`].filter(Boolean).join(" · ") },
    { label: "Bottle:", value: bottle && `${bottle} mL` },
    { label: "Pumped:", value: pumped && `${pumped} mL` },
  ];
}

function babyLines(e: FormValues): DetailLine[] {
  const wet = numberText(e.wetDiapers24h);
  const diaper = textOf(e.diaperType);
  const grams = numberText(e.infantWeightG);
  const temp = numberText(e.infantFeverTempF);
  return [
    { label: "Diaper:", value: diaper && `${diaper}${wet ? ` — ${wet} wet/24h` : ""}` },
    { label: "Weight:", value: grams && `${grams} g` },
    { label: "Jaundice:", value: e.jaundiceNoted === true ? (e.jaundiceSpreading === true ? "spreading" : "noted") : "", ...(e.jaundiceSpreading === true ? { tone: "warning" as const } : {}) },
    { label: "Temp:", value: temp && `${temp}°F`, ...(isNewbornFever(e) ? { tone: "destructive" as const } : {}) },
  ];
}

function details(e: FormValues): DetailLine[] {
  if (e.section === "recovery") return recoveryLines(e);
  if (e.section === "feeding") return feedingLines(e);
  if (e.section === "infant") return babyLines(e);
  return [];
}

export const POSTPARTUM_RULES: TemplateRules = {
  typeField: "section",
  types: def.EPISODE_TYPES,
  fallback: { icon: "👶", name: "Postpartum entry" },
  border: (e) => (isRedFlag(e) ? "destructive" : isMastitis(e) || e.jaundiceSpreading === true ? "warning" : "primary"),
  historyFlags: [
    { label: "⚠ Hemorrhage", when: isHemorrhage, tone: "destructive" },
    { label: "⚠ Mood crisis", when: isMoodCrisis, tone: "destructive" },
    { label: "⚠ Newborn fever", when: isNewbornFever, tone: "destructive" },
    { label: "Mastitis flag", when: isMastitis, tone: "warning" },
    { label: "Jaundice spreading", when: (e) => e.jaundiceSpreading === true, tone: "warning" },
    { label: "Fever", when: (e) => e.feverPresent === true },
    { label: "ER", when: (e) => e.erVisit === true, tone: "destructive" },
  ],
  todayFlags: [
    { label: "⚠ Hemorrhage", when: isHemorrhage, tone: "destructive" },
    { label: "⚠ Mood crisis", when: isMoodCrisis, tone: "destructive" },
    { label: "⚠ Newborn fever", when: isNewbornFever, tone: "destructive" },
  ],
  details,
  historyCounters: [COUNT_ENTRIES("Entries"), COUNT_WHERE("Recovery", inSection("recovery")), COUNT_WHERE("Feeding", inSection("feeding")), COUNT_WHERE("Baby", inSection("infant")), COUNT_WHERE("Red flags", isRedFlag)],
  analyticsCards: [
    COUNT_ENTRIES("Total Entries"),
    COUNT_WHERE("Feeding Sessions", inSection("feeding")),
    COUNT_WHERE("Diaper Changes", (e) => e.section === "infant" && typeof e.diaperType === "string" && e.diaperType !== ""),
    COUNT_WHERE("Red-Flag Entries", isRedFlag),
  ],
  safety: {
    title: "Red-Flag Entries",
    tiles: [{ label: "Entries with a hemorrhage, mood-crisis, or newborn-fever flag", hint: "Review these with your provider — they were flagged for a reason.", count: (list) => list.filter(isRedFlag).length }],
  },
};

/** The three per-date series of the Analytics tab. */
export function postpartumCharts(entries: readonly TrackerEntry[]) {
  const feeds = perDate(entries.filter(inSection("feeding")), (list) => list.length);
  const baby = entries.filter(inSection("infant"));
  const wet = perDate(baby, (list) => {
    const counts = numbersOf(list, "wetDiapers24h");
    return counts.length ? Math.max(...counts) : null;
  });
  const discomfort = perDate(entries.filter(inSection("recovery")), (list) => meanOf(numbersOf(list, "severity")));
  return { feeds, wet, discomfort, hasBaby: baby.length > 0 };
}

/** The side the newest feed with a side started on. */
export function lastFeedSide(entries: readonly TrackerEntry[]): unknown {
  return newestFirst(entries.filter((e) => typeof e.feedSideLast === "string" && e.feedSideLast !== ""))[0]?.feedSideLast;
}

export const POSTPARTUM_CHARTS_TITLES = { feeds: "Feeds Per Day", wet: "Wet Diapers (per 24h)", discomfort: "Recovery Discomfort Over Time" } as const;
