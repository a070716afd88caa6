// Times each per-tracker assessment of the clinician report over five years
// of forty trackers, next to the gathering of the same rows in the same run.
import { AUTONOMIC_AND_SLEEP_ASSESSMENTS, BODY_ASSESSMENTS, MIND_AND_LIFE_ASSESSMENTS } from "../lib/report/assessments";
import { createContext } from "../lib/report/context";
import { assembleReportOptions, type ReportSource } from "../lib/report/gather/assemble";
import { ALL_TRACKER_IDS, aliasesOf } from "../lib/report/wizard/catalog";
import { initialChoices } from "../lib/report/wizard/choices";
import type { DailyDataRecord } from "../lib/store";
import { medianMs, random } from "./measure";

const rand = random(20261216);
const pick = <T>(list: readonly T[]) => list[Math.floor(rand() * list.length)];
const some = <T>(list: readonly T[]) => list.filter(() => rand() < 0.35);
const upTo = (n: number) => 1 + Math.floor(rand() * n);

const DAYS = 5 * 365;
const start = new Date(2021, 0, 1, 12);
const dateOf = (d: number) => {
  const day = new Date(start.getFullYear(), start.getMonth(), start.getDate() + d, 12);
  return `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, "0")}-${String(day.getDate()).padStart(2, "0")}`;
};

// One entry carrying the fields every assessment reads, so each section does its full work.
const entry = (id: string, date: string) => ({
  id,
  date,
  timestamp: `${date}T0${upTo(9)}:00:00`,
  episodeType: pick(["general", "syncope", "weakness", "subluxation", "sicca-eyes", "raynauds", "constipation", "diarrhea", "urinary", "pots", "panic-attack"]),
  severity: upTo(10),
  painLevel: upTo(10),
  painIntensity: upTo(10),
  baselinePainLevel: upTo(4),
  baselineHeadachePain: upTo(4),
  effectiveness: upTo(10),
  treatmentEffectiveness: upTo(10),
  treatments: some(["Heat", "Ice", "Rest", "Ibuprofen", "Stretching"]),
  triggers: some(["Stress", "Heat", "Poor sleep", "Weather", "Food"]),
  symptoms: some(["Nausea", "Dizziness", "Fatigue", "Headache", "Palpitations"]),
  painLocations: some(["Lower back", "Neck", "Hip", "Knee"]),
  jointAffected: some(["Knee (left)", "Shoulder (right)", "Wrist (left)"]),
  distribution: some(["Proximal", "Distal", "Stocking-glove"]),
  character: some(["Flaring", "Stable", "Progressive"]),
  affectedAreas: some(["Hands", "Face", "Feet"]),
  hrPeak: 60 + upTo(120),
  spo2Lowest: 80 + upTo(19),
  spo2: 85 + upTo(14),
  systolic: 90 + upTo(60),
  diastolic: 55 + upTo(40),
  heartRate: 55 + upTo(80),
  restingHeartRate: 55 + upTo(30),
  standingHeartRate: 70 + upTo(60),
  bloodPressureSitting: `${100 + upTo(40)}/${60 + upTo(30)}`,
  bloodPressureStanding: `${90 + upTo(40)}/${55 + upTo(30)}`,
  lowestSpO2: 85 + upTo(14),
  bristolScale: String(upTo(7)),
  repeatTimes: rand() < 0.2 ? ["10:00"] : [],
  anxietyLevel: upTo(10),
  depressionLevel: upTo(10),
  maniaLevel: upTo(10),
  allergenName: pick(["Gluten", "Peanut", "Dairy"]),
  substanceType: pick(["caffeine", "alcohol"]),
  substanceName: pick(["Coffee", "Wine"]),
  entryType: "overload",
  overloadLevel: upTo(10),
  crisisType: pick(["panic", "overwhelm"]),
  intensityLevel: upTo(10),
  currentSafety: upTo(10),
  type: pick(["walk", "yoga", "swim"]),
  energyBefore: upTo(10),
  energyAfter: upTo(10),
  weatherTypes: some(["Rainy", "Sunny", "Stormy"]),
  impact: upTo(10),
  tags: rand() < 0.05 ? ["cake"] : [],
});

// Trackers that keep one row per entry, by the subcategory prefix their rows carry.
const ROW_PER_ENTRY: Record<string, string> = { sleep: "sleep-", movement: "movement-movement-", sensory: "sensory-sensory-", "crisis-support": "crisis-crisis-" };

const trackers = [...ALL_TRACKER_IDS, "mind-mood"].slice(0, 40);
const rows: DailyDataRecord[] = [];
const at = (date: string) => ({ created_at: `${date}T09:00:00`, updated_at: `${date}T09:00:00`, user_id: "default-user", version: 1 });
for (const tracker of trackers)
  for (let d = 0; d < DAYS; d++) {
    if (rand() < 0.3) continue;
    const date = dateOf(d);
    const entries = Array.from({ length: upTo(3) }, (_, i) => entry(`${tracker}-${d}-${i}`, date));
    const row = (subcategory: string, content: unknown) => rows.push({ date, category: "tracker", subcategory, content, tags: [], metadata: at(date) });
    const prefix = ROW_PER_ENTRY[tracker];
    if (prefix) for (const one of entries) row(`${prefix}${one.id}`, JSON.stringify({ ...one, hoursSlept: 4 + upTo(6), quality: pick(["Good", "Restless", "Terrible"]) }));
    else if (tracker === "energy") row("energy", { date, morningSpoons: upTo(12), totalSpent: upTo(14), totalRestored: upTo(3), activities: [] });
    else if (tracker === "food-choice") row("food-choice", { date, simpleEntries: entries.map(() => ({ mealType: pick(["breakfast", "lunch"]), didEat: rand() < 0.8, mood: "calm" })) });
    else if (tracker === "weather") row("weather", entries);
    else row(aliasesOf(tracker)[0], { entries });
  }

const source: ReportSource = { trackerRows: rows, userRows: [], journalRows: [], allUserRows: [], medicationRows: [], customRows: [] };
const choices = { ...initialChoices(dateOf(0), dateOf(DAYS - 1)), selection: [...ALL_TRACKER_IDS], excludedTags: ["cake"] };

const gathering = medianMs(3, () => assembleReportOptions(source, choices));
const options = assembleReportOptions(source, choices);
const grouping = medianMs(5, () => createContext(options));
console.log(`report gathering alone: ${rows.length} rows — ${gathering.toFixed(1)} ms; context grouping ${grouping.toFixed(1)} ms`);

for (const style of ["doctor", "human"] as const) {
  const context = createContext({ ...options, reportStyle: style });
  let total = 0;
  for (const section of [...BODY_ASSESSMENTS, ...MIND_AND_LIFE_ASSESSMENTS, ...AUTONOMIC_AND_SLEEP_ASSESSMENTS]) {
    const blocks = section(context);
    if (!blocks) continue;
    const heading = blocks.find((block) => block.kind === "sectionHeader");
    const ms = medianMs(5, () => section(context) ?? []);
    total += ms;
    console.log(`${style} ${heading && "text" in heading ? heading.text : "?"}: ${ms.toFixed(2)} ms, ratio to gathering ${(ms / gathering).toFixed(3)}`);
  }
  console.log(`${style} assessments in all: ${total.toFixed(1)} ms, ratio to gathering ${(total / gathering).toFixed(2)}`);
}
