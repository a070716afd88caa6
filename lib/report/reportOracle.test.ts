// A report of a choice reads exactly as the report of a profile that never
// held what the choice leaves out. One profile holds entries of every tracker
// the wizard offers, inside the period and just outside it (minutes from its
// edges, in a zone whose clocks change within the period), and every kind of
// record; the same profile is then written again without what a choice
// leaves out, and the two PDFs must say the same, word for word: no section,
// count, average, day count, chart row or finding may tell them apart.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { saveData } from "@/lib/daily-data";
import { saveCustomEntry } from "@/lib/customTrackers/entries";
import { deployTracker } from "@/lib/customTrackers/store";
import { adherenceDayOf, saveAdherenceDay, slotsOfDay } from "@/lib/records/adherence";
import { medicationSchema } from "@/lib/records/medications";
import { saveNewMedication } from "@/lib/records/medications/store";
import { changeEnergyDay } from "@/lib/trackers/energy-store";
import { withActivity, withBudget } from "@/lib/trackers/energy-log";
import { addFoodEntry } from "@/lib/trackers/food-choice-store";
import { storedDrink } from "@/lib/trackers/hydration-log";
import { stampCheckIn } from "@/lib/trackers/mental-health-log";
import { movementStore } from "@/lib/trackers/movement-store";
import { entryFormsOf, TRACKERS, type TrackerId } from "@/lib/trackers/registry";
import { stampSleep } from "@/lib/trackers/sleep-log";
import { trackerStore } from "@/lib/trackers/storage";
import { addEntry } from "@/lib/trackers/weather-log";
import { buildReportPdf } from "./buildReportPdf";
import { assembleReportOptions } from "./gather/assemble";
import { loadReportSource } from "./gather/load";
import { freshProfile, savePageEntry } from "./sections/assessments/testProfile";
import { pdfText } from "./testPdf";
import { ALL_TRACKER_IDS, REPORT_TRACKERS } from "./wizard/catalog";
import { initialChoices, withAudience, type WizardChoices } from "./wizard/choices";

const START = "2026-03-01";
const END = "2026-03-31";
// Each tracker's entries: on the period's first and last days at their very
// edges, across the clock change of 03-08, and minutes outside either end.
const INSIDE: [date: string, time: string][] = [
  [START, "00:05"],
  ["2026-03-08", "03:10"],
  ["2026-03-09", "09:00"],
  ["2026-03-15", "12:00"],
  [END, "23:55"],
];
const OUTSIDE: [date: string, time: string][] = [
  ["2026-02-28", "23:50"],
  ["2026-04-01", "00:10"],
];

// Whether a save of this tracker carries the tag a choice may exclude.
type Save = ((date: string, time: string, n: number) => Promise<unknown>) & { tags?: boolean };

// The one entry of each tracker that carries the tag "cake", where its form takes tags.
const TAGGED = 3;

const at = (date: string, time: string) => new Date(`${date}T${time}:00`);
function page(id: TrackerId, values: (n: number) => Record<string, unknown>, extra: Parameters<typeof savePageEntry>[3] = {}): Save {
  const tags = entryFormsOf(TRACKERS[id])[extra.form ?? 0].fields.some((field) => field.name === "tags");
  const save: Save = (date, time, n) => savePageEntry(id, date, { ...values(n), ...(tags && n === TAGGED ? { tags: ["cake"] } : {}) } as never, { time, ...extra });
  save.tags = tags;
  return save;
}
const stamped = (prefix: string) => ({ newId: (now: Date) => `${prefix}-${now.getTime()}` });

// One way to save an entry for each tracker of the wizard, as its page saves it.
const SAVES: Record<string, Save> = {
  pain: page("pain", (n) => ({ episodeType: "chronic-flare", painLevel: 2 + n })),
  sleep: page("sleep", (n) => ({ hoursSlept: 5 + n, quality: n % 2 ? "restless" : "good" }), { ...stamped("sleep"), finish: stampSleep }),
  energy: (date, time, n) => changeEnergyDay(date, (day) => withActivity(withBudget(day, 8 + n), { activityId: "shower", activityName: "Shower", spoonCost: n + 1 }, at(date, time))),
  dysautonomia: page("dysautonomia", (n) => ({ severity: 3 + n })),
  "head-pain": page("head-pain", (n) => ({ episodeType: "migraine", painIntensity: 3 + n })),
  seizure: page("seizure", (n) => ({ episodeType: "tonic-clonic", statusEpilepticus: n === 0 })),
  neuro: page("neuro", () => ({ episodeType: "weakness", distribution: ["Proximal (shoulders / hips)"] })),
  cardiac: page("cardiac", (n) => ({ episodeType: "arrhythmia", rhythmType: "VT", hrPeak: 150 + n }), { form: 1 }),
  respiratory: page("respiratory", (n) => ({ episodeType: "sob", spo2Lowest: 88 + n })),
  skin: page("skin", () => ({ episodeType: "hives" })),
  joint: page("joint", (n) => ({ episodeType: "weakness", severity: 3 + n })),
  "upper-digestive": page("upper-digestive", (n) => ({ symptoms: ["nausea"], severity: n % 2 ? "severe" : "mild" })),
  bathroom: page("bathroom", (n) => ({ episodeType: "diarrhea", bristolScale: String(5 + (n % 3)) })),
  "food-allergens": page("food-allergens", () => ({ allergen: "Peanut" }), stamped("food-allergen")),
  "reproductive-health": (date, _time, n) => saveData(date, "tracker", "reproductive-health", { flow: n % 2 ? "heavy" : "light", crampSeverity: 2 + n }),
  postpartum: page("postpartum", () => ({})),
  gu: page("gu", () => ({})),
  ent: page("ent", () => ({})),
  diabetes: page("diabetes", (n) => ({ blood_glucose: 90 + 10 * n })),
  thyroid: page("thyroid", () => ({})),
  adrenal: page("adrenal", () => ({})),
  autoimmune: page("autoimmune", (n) => ({ episodeType: "sicca-eyes", severity: 2 + n })),
  "brain-fog": page("brain-fog", (n) => ({ severity: 2 + n })),
  "mental-health": page("mental-health", (n) => ({ episodeType: "mood", depressionLevel: 2 + n }), { ...stamped("mind-mood"), finish: stampCheckIn }),
  anxiety: page("anxiety-tracker", (n) => ({ episodeType: "panic-attack", anxietyLevel: 3 + n }), stamped("anxiety")),
  sensory: page("sensory-tracker", (n) => ({ entryType: "overload", overloadLevel: 3 + n }), stamped("sensory")),
  "crisis-support": page("crisis-support", () => ({}), stamped("crisis")),
  "food-choice": (date, time, n) => addFoodEntry(date, "simple", { mealType: "lunch", foods: `Soup ${n}` }, at(date, time)),
  hydration: page("hydration", (n) => ({ drinkType: "water", amount: 8 + 4 * n }), { ...stamped("hydration"), finish: storedDrink }),
  movement: (date, time, n) => movementStore.create({ id: `movement-${date}-${n}`, date, time, type: "walk", energyBefore: 6, energyAfter: 4 + n }),
  "self-care": page("self-care-tracker", () => ({}), stamped("selfcare")),
  substance: page("substance", () => ({ substanceType: "alcohol", substanceName: "Wine" })),
  vitals: page("vitals", (n) => ({ heartRate: 60 + n, temperature: 98 + n / 10, tempUnit: "F" })),
  "pulse-oximetry": page("pulse-oximetry", (n) => ({ spo2: 94 + n, heartRate: 70 + n })),
  "environmental-allergens": (date, time) => addEntry("environmental-allergens", date, { allergenTypes: ["Pollen"], severity: "Moderate" }, at(date, time)),
  "lines-tubes": page("lines-tubes", () => ({})),
  weather: (date, time, n) => addEntry("weather", date, { weatherTypes: ["Rainy"], impact: 3 + n }, at(date, time)),
};

const MED = medicationSchema.parse({ id: "m1", brandName: "Keppra", dose: "500 mg", active: true, dailyMaintain: true, reminderTimes: ["08:00", "20:00"], dateStarted: "2025-12-01" });
const record = (date: string, n: number, kind: string, content: object) => saveData(date, "user", `${kind}-${n}`, JSON.stringify({ id: `${kind}-${n}`, date, ...content }));

// Records of the period, or not, in each place the report reads them.
const RECORD_SAVES: Save[] = [
  (date, _time, n) => saveAdherenceDay(adherenceDayOf(date, slotsOfDay([MED], date), n % 2 ? { "m1@08:00": "x" } : { "m1@08:00": "x", "m1@20:00": "y" })),
  (date, _time, n) => record(date, n, "lab-results", { filename: `panel-${date}.pdf`, results: [{ test_name: `Ferritin ${date}`, value_text: "8", unit: "ng/mL", reference_text: "15-150", is_abnormal: true, flag: "L" }] }),
  (date, _time, n) => record(date, n, "medical-events", { type: "diagnosis", title: `Event of ${date}` }),
  (date, _time, n) => saveData(date, "journal", "main", `Journal page ${date} ${n}`),
  (date, _time, n) => saveData(date, "user", `appointment-review-${date}-${n}`, JSON.stringify({ providerName: `Dr. ${date}`, appointmentDate: date })),
];

const DEFINITION = { name: "Knee log", fields: [{ id: "f1", name: "Level", type: "severity" }, { id: "f2", name: "Minutes", type: "duration" }] };

type Keep = (tracker: string, date: string, tagged: boolean) => boolean;

async function seed(keep: Keep = () => true) {
  await freshProfile();
  await saveNewMedication(MED);
  const custom = await deployTracker(DEFINITION, new Date(2025, 11, 1));
  const days = [...INSIDE, ...OUTSIDE];
  for (const [tracker, save] of Object.entries(SAVES))
    for (const [n, [date, time]] of days.entries()) if (keep(tracker, date, !!save.tags && n === TAGGED)) await save(date, time, n);
  for (const [n, [date, time]] of days.entries()) {
    if (!keep("records", date, false)) continue;
    for (const save of RECORD_SAVES) await save(date, time, n);
    await saveCustomEntry(custom, date, { f1: 1 + n, f2: 25 * (n + 1) });
  }
}

const NOW = () => new Date(2026, 2, 31, 23, 58);

async function reportText(choices: WizardChoices) {
  const options = assembleReportOptions(await loadReportSource(choices), choices);
  return pdfText(await buildReportPdf(options, NOW(), { aboutYouName: "Sam" }));
}

const everything: WizardChoices = { ...initialChoices(START, END), selection: [...ALL_TRACKER_IDS], includeJournal: true, includePatterns: true };
const inPeriod = (date: string) => date >= START && date <= END;
const groupOf = (group: string) => REPORT_TRACKERS.filter((tracker) => tracker.group === group).map((tracker) => tracker.id);

const LEFT_OUT: [name: string, trackers: string[]][] = [
  ["the body trackers but pain", groupOf("body").filter((id) => id !== "pain")],
  ["the mind trackers", groupOf("mind")],
  ["the choice trackers", groupOf("choice")],
  ["the maintain and other trackers", [...groupOf("maintain"), ...groupOf("other")]],
  ["pain, sleep and vitals", ["pain", "sleep", "vitals"]],
];

describe("a report equals the report of a profile without what it leaves out", () => {
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = "America/New_York";
  });
  afterAll(() => {
    process.env.TZ = zone;
  });

  it("days outside the period, records included, in every audience's report", async () => {
    const audiences = [everything, withAudience(everything, "attorney"), { ...withAudience(everything, "personal"), includeWork: true }];
    await seed();
    const full = await Promise.all(audiences.map(reportText));
    await seed((_tracker, date) => inPeriod(date));
    expect(full).toEqual(await Promise.all(audiences.map(reportText)));
    for (const outside of ["2026-02-28", "2026-04-01"]) for (const text of full) expect(text).not.toContain(outside);
  }, 120_000);

  it("entries tagged with an excluded tag, in every tracker whose form takes tags", async () => {
    await seed((_tracker, date) => inPeriod(date));
    const full = await reportText({ ...everything, excludedTags: ["cake"] });
    await seed((_tracker, date, tagged) => inPeriod(date) && !tagged);
    expect(full).toEqual(await reportText(everything));
    expect(Object.values(SAVES).filter((save) => save.tags).length).toBeGreaterThan(15);
  }, 120_000);

  it("entries deleted from their page, in every way trackers store them", async () => {
    await seed((_tracker, date) => inPeriod(date));
    const kept = await reportText(everything);
    // One more entry each on 03-20, then deleted as its page deletes it.
    for (const id of ["pain", "hydration", "sleep", "gu", "diabetes", "vitals"] as const) {
      const save = SAVES[id];
      await save("2026-03-20", "10:00", 1);
      const store = trackerStore(TRACKERS[id]);
      for (const entry of await store.loadDay("2026-03-20")) await store.remove(entry);
    }
    expect(await reportText(everything)).toEqual(kept);
  }, 120_000);

  it.each(LEFT_OUT)("%s, with patterns and without, for a doctor and for the user", async (_name, trackers) => {
    const selection = ALL_TRACKER_IDS.filter((id) => !trackers.includes(id));
    const choices = [
      { ...everything, selection },
      { ...everything, selection, includePatterns: false },
      { ...withAudience(everything, "personal"), selection },
    ];
    await seed((_tracker, date) => inPeriod(date));
    const full = await Promise.all(choices.map(reportText));
    await seed((tracker, date) => inPeriod(date) && !trackers.includes(tracker));
    expect(full).toEqual(await Promise.all(choices.map(reportText)));
  }, 120_000);
});
