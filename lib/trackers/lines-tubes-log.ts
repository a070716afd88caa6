// What the lines-and-tubes page says about its entries: badges, border, detail
// lines, counters, and its own analytics (by problem type and by device).
import * as def from "./definitions/lines-tubes";
import { getDevice, isDislodged } from "./definitions/lines-tubes";
import type { FormValues } from "./definitions/shape";
import type { TrackerEntry } from "./storage";
import { AVERAGE_SEVERITY, COUNT_ENTRIES, COUNT_WHERE, countsByType, numberText, type DetailLine, type TemplateRules } from "./template-log";

const er = (e: FormValues) => e.erVisit === true;
const fever = (e: FormValues) => e.feverPresent === true;
const SITE_SIGNS: readonly (readonly [string, string])[] = [
  ["redness", "redness"],
  ["warmth", "warmth"],
  ["swelling", "swelling"],
  ["drainagePresent", "drainage"],
  ["odorPresent", "odor"],
];

function details(e: FormValues): DetailLine[] {
  const volume = numberText(e.outputMl);
  const colour = typeof e.outputColor === "string" ? e.outputColor : "";
  const output = volume || colour || e.outputBlood === true ? [volume && `${volume} mL`, colour, e.outputBlood === true ? "blood present" : ""].filter(Boolean).join(" • ") : "";
  const pain = numberText(e.painSeverity);
  return [
    { label: "Site:", value: SITE_SIGNS.filter(([f]) => e[f] === true).map(([, n]) => n).join(", ") },
    { label: "Output:", value: output },
    { label: "No output", value: e.noOutput === true ? " " : "", tone: "destructive" },
    { label: "Pain:", value: pain && `${pain}/10` },
  ];
}

export const LINES_TUBES_RULES: TemplateRules = {
  typeField: "problemType",
  types: def.EPISODE_TYPES,
  fallback: { icon: "📋", name: "event" },
  border: (e) =>
    fever(e) || isDislodged(e) || e.problemType === "site-infection" || e.problemType === "bleeding" || e.breathingDifficulty === true
      ? "destructive"
      : e.problemType === "routine-check"
        ? "success"
        : "primary",
  historyFlags: [
    { label: "Fever", when: fever, tone: "destructive" },
    { label: "Dislodged", when: isDislodged, tone: "destructive" },
    { label: "ER", when: er, tone: "destructive" },
  ],
  todayFlags: [
    { label: "Fever", when: fever, tone: "destructive" },
    { label: "Dislodged", when: isDislodged, tone: "destructive" },
  ],
  details,
  historyCounters: [
    COUNT_ENTRIES("Events"),
    COUNT_WHERE("Infection signs", (e) => e.problemType === "site-infection" || fever(e)),
    COUNT_WHERE("Dislodged", isDislodged),
    COUNT_WHERE("ER visits", er),
    AVERAGE_SEVERITY("Avg severity"),
  ],
  analyticsCards: [],
};

/** The device's name as the entry shows it: its own label, else the device's name. */
export function deviceName(e: FormValues): string {
  return typeof e.deviceLabel === "string" && e.deviceLabel ? e.deviceLabel : getDevice(e.deviceType).name;
}

/** Entries per problem type and per device, with the largest count of both for the bars. */
export function linesTubesBreakdown(entries: readonly TrackerEntry[]) {
  const byType = countsByType(entries, def.EPISODE_TYPES, "problemType");
  const devices = new Map<string, number>();
  for (const e of entries) devices.set(String(e.deviceType ?? ""), (devices.get(String(e.deviceType ?? "")) ?? 0) + 1);
  const byDevice = [...devices].map(([id, count]) => ({ id, ...getDevice(id), count })).sort((a, b) => b.count - a.count);
  const top = Math.max(1, ...byType.map((r) => r.count), ...byDevice.map((r) => r.count));
  return { byType, byDevice, top };
}
