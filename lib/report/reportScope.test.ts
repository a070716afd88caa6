// Whatever the wizard leaves out (a tracker, entries by tag, days outside the
// period, a record switch) reaches no part of the PDF: no section, count,
// summary line or pattern sentence. One profile holds every kind of data, in
// every shape trackers store it; each choice is left out in turn.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { deleteData, saveData } from "@/lib/daily-data";
import { AI_SOURCE } from "@/lib/mcp/aiAdded";
import { findPatterns, saveSnapshot, snapshotOf } from "@/lib/patterns/analysis";
import { adherenceDayOf, saveAdherenceDay, slotsOfDay } from "@/lib/records/adherence";
import { medicationSchema } from "@/lib/records/medications";
import { saveNewMedication } from "@/lib/records/medications/store";
import { unlockProfile } from "@/lib/session/crypto";
import { formatLocalDate } from "@/lib/store";
import { softDeleteRow } from "@/lib/store/rows";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { toTimestamp } from "@/lib/trackers/when";
import { buildReportPdf } from "./buildReportPdf";
import { assembleReportOptions, entryTagsOf } from "./gather/assemble";
import { loadReportSource, reportTrackerRows } from "./gather/load";
import { pdfText } from "./testPdf";
import { ALL_TRACKER_IDS } from "./wizard/catalog";
import { initialChoices, type WizardChoices } from "./wizard/choices";

const TOKYO = 540;
const day = (offset: number) => formatLocalDate(new Date(2026, 0, 1 + offset, 12));

// A vitals reading lived in Tokyo: its instant lies on another UTC day than its date.
const reading = (id: string, date: string, time: string, heartRate: number, extra: object = {}) => ({
  id,
  date,
  time,
  timestamp: toTimestamp(date, time, TOKYO),
  utcOffset: TOKYO,
  heartRate,
  ...extra,
});

async function profileWithEverything() {
  // Pain and low mood rising together over twelve days: trends, a correlation, patterns.
  for (let n = 0; n < 12; n++) {
    const date = day(40 + n);
    const level = 2 + Math.round((n * 7) / 11);
    await saveData(date, "tracker", "pain", { entries: [{ id: `p${n}`, date, episodeType: "migraine", painLevel: level }] });
    const ai = n === 0 ? { source: AI_SOURCE } : {};
    await saveData(date, "tracker", "mental-health", { entries: [{ id: `m${n}`, date, episodeType: "low-mood", intensity: level, depressionLevel: level, ...ai }] });
  }
  await saveData("2025-12-31", "tracker", "pain", { entries: [{ id: "p-1", date: "2025-12-31", episodeType: "migraine", painLevel: 9 }] });
  // Vitals (a day list): readings at the period's edges, one tagged, one filed under the day before its own.
  await saveData("2025-12-31", "tracker", "vitals", { entries: [reading("v0", "2025-12-31", "23:50", 181)] });
  await saveData("2026-01-01", "tracker", "vitals", { entries: [reading("v1", "2026-01-01", "00:10", 171)] });
  await saveData("2026-02-01", "tracker", "vitals", { entries: [reading("v2", "2026-02-01", "09:00", 64), reading("v3", "2026-02-01", "10:00", 177, { tags: ["cake"] })] });
  await saveData("2026-03-30", "tracker", "vitals", { entries: [reading("v4", "2026-03-30", "23:40", 172), reading("v5", "2026-03-31", "08:00", 183)] });
  await saveData("2026-03-31", "tracker", "vitals", { entries: [reading("v6", "2026-03-31", "00:05", 182)] });
  // One entry per row, as JSON text (sleep) and as an object (GU); a day record (energy); a bare list (weather).
  await saveData(day(45), "tracker", "sleep-s1", JSON.stringify({ id: "s1", date: day(45), hoursSlept: 6.5 }));
  await saveData(day(46), "tracker", "sleep-s2", JSON.stringify({ id: "s2", date: day(46), hoursSlept: 11.3, tags: ["cake"] }));
  await saveData(day(47), "tracker", "gu-g1", { id: "g1", date: day(47), symptoms: ["urgency"], tags: ["cake"] });
  await saveData(day(48), "tracker", "energy", { id: "e1", date: day(48), morningSpoons: 9, totalSpent: 12, tags: ["cake"] });
  await saveData(day(49), "tracker", "weather", [{ id: "w1", date: day(49), impact: "severe", tags: ["cake"] }]);
  // Glucose days where the diabetes page keeps them, and one kept with the other trackers.
  await saveData(day(53), "health", "diabetes", [{ id: "d1", entry_date: day(53), blood_glucose: 96 }, { id: "d2", entry_date: day(53), blood_glucose: 287, tags: ["cake"] }]);
  await saveData(day(54), "tracker", "diabetes", { entries: [{ id: "d3", date: day(54), blood_glucose: 104 }] });
  // A weakness event logged under both Joint and Neuro.
  const weakness = { id: "j1", date: day(51), episodeType: "weakness", severity: 8, crossListedIn: ["joint", "neuro"] };
  await saveData(day(51), "tracker", "joint", { entries: [weakness] });
  await saveData(day(51), "tracker", "neuro", { entries: [weakness] });
  // A medication with its ticked doses.
  const med = medicationSchema.parse({ id: "m1", brandName: "Keppra", dose: "500 mg", active: true, dailyMaintain: true, reminderTimes: ["08:00"] });
  await saveNewMedication(med);
  await saveAdherenceDay(adherenceDayOf(day(50), slotsOfDay([med], day(50)), { "m1@08:00": "x" }));
  // Records.
  const lab = { id: "l1", date: day(41), filename: "iron.pdf", results: [{ test_name: "Ferritin", value_text: "8", unit: "ng/mL", reference_text: "15-150", is_abnormal: true, flag: "L" }] };
  await saveData(day(41), "user", "lab-results-l1", JSON.stringify(lab));
  const event = (id: string, fields: object) => saveData(day(42), "user", `medical-events-${id}`, JSON.stringify({ id, date: day(42), ...fields }));
  await event("t1", { type: "diagnosis", title: "POTS" });
  await event("t2", { type: "test", title: "Abnormal labs: iron.pdf", description: "Ferritin: 8 ng/mL (L)", tags: ["lab-results", "auto-added"] });
  await event("t3", { type: "other", title: "Cake incident", tags: ["cake"] });
  await event("t4", { type: "lab", title: "Thyroid panel drawn" });
  await saveData(day(43), "journal", "main", "Wrote about the Xylophone recital.");
  await saveData(day(44), "user", "missed-work-missed-1", JSON.stringify({ id: "missed-1", date: day(44), reason: "Wombat flare" }));
  await saveData(day(44), "user", "appointment-review-1", JSON.stringify({ providerName: "Dr. Okapi", appointmentDate: day(44) }));
}

const NOW = () => new Date(2026, 2, 31, 18);

async function reportText(choices: WizardChoices) {
  const options = assembleReportOptions(await loadReportSource(choices), choices);
  return pdfText(await buildReportPdf(options, NOW(), { aboutYouName: "Sam" })).replace(/\s+/g, " ");
}

// The Patterns page's run on the last day reads the period of the base report exactly.
const everything: WizardChoices = {
  ...initialChoices("2025-12-31", "2026-03-31"),
  selection: [...ALL_TRACKER_IDS],
  includeJournal: true,
  includeWork: true,
};
const without = (tracker: string) => ({ selection: ALL_TRACKER_IDS.filter((id) => id !== tracker) });

type Case = [choice: string, change: Partial<WizardChoices>, gone: (string | RegExp)[], kept: string[]];

// Readings lived in Tokyo just inside and just outside the period, and one
// filed under the period's last day that names the day after.
const EDGES: Case = [
  "days outside 2026-01-01 to 2026-03-30",
  { start: "2026-01-01", end: "2026-03-30" },
  ["181", "182", "183", "2025-12-31", "2026-03-31", "12/31"],
  ["2026-01-01 00:10", "2026-03-30 23:40", "Patterns computed at export time"],
];

const CASES: Case[] = [
  ["Mind & Mood", without("mental-health"), [/\b(mental|mood|mind)\b/i, "AI-added", "AI assistant"], ["Pain", "Patterns computed at export time"]],
  ["Sleep (one JSON row per entry)", without("sleep"), [/sleep/i, "11.3"], ["Pain"]],
  ["Vitals", without("vitals"), ["Vitals", "177", "bpm"], ["Pain"]],
  ["Neuro, whose event is also logged under Joint", without("neuro"), [/\bNeuro\b/, "also logged"], ["Joint / MSK Assessment"]],
  ["Medication Adherence", without("medication-adherence"), ["Adherence", "marked taken"], ["Keppra"]],
  ["Diabetes, kept under its own category", without("diabetes"), [/diabet/i], ["Pain", "Patterns computed at export time"]],
  ["GU, Energy and Weather", { selection: ALL_TRACKER_IDS.filter((id) => !["gu", "energy", "weather"].includes(id)) }, [/\bGU\b/, /spoon/i, /weather/i], ["Pain"]],
  ["entries tagged cake", { excludedTags: ["cake"] }, ["177", "11.3", /\bGU\b/, /spoon/i, /weather/i, "Cake incident"], ["64", "6.5", "Diabetes 2 2", "POTS", "Patterns computed at export time"]],
  EDGES,
  ["the day before 2026-01-01, which the Patterns run read", { start: "2026-01-01" }, ["181", "2025-12-31", "12/31"], ["182", "Patterns computed at export time"]],
  ["the journal", { includeJournal: false }, ["Xylophone", "Self-Report"], ["POTS"]],
  ["lab results, also as timeline events", { includeLabs: false }, ["Ferritin", "iron.pdf", /laborator/i, "Thyroid panel"], ["POTS"]],
  ["the timeline", { includeTimeline: false }, ["POTS", "Cake incident", "Medical Timeline"], ["Ferritin"]],
  ["work", { includeWork: false }, ["Wombat", "missed work"], ["Pain"]],
  ["patterns", { includePatterns: false }, ["Symptom Correlations", "Detected Medical Patterns", "Patterns as analyzed"], ["Direction of Change"]],
];

describe("a report leaves out what the wizard left out", () => {
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = "Pacific/Auckland";
  });
  afterAll(() => {
    process.env.TZ = zone;
  });

  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("8642");
    await profileWithEverything();
    await saveSnapshot(snapshotOf(await findPatterns(NOW()), NOW()));
  });

  it("shows every kind of data when everything is chosen, the Patterns run included", async () => {
    const text = await reportText(everything);
    for (const shown of ["Diabetes 2 3", "Mind & Mood", "AI-added", "11.3", "177", "181", "182", "183", "GU", "Energy & Pacing", "Weather", "Adherence", "Keppra", "also logged under Neuro"])
      expect(text).toContain(shown);
    for (const shown of ["Thyroid panel drawn", "Ferritin", "POTS", "Cake incident", "Xylophone", "Wombat", "Dr. Okapi", "Symptom Correlations", "Patterns as analyzed in-app"])
      expect(text).toContain(shown);
  });

  const expectLeftOut = async ([, change, gone, kept]: Case) => {
    const text = await reportText({ ...everything, ...change });
    for (const absent of gone) expect(text).not.toMatch(absent);
    for (const present of kept) expect(text).toContain(present);
  };

  it.each(CASES)("leaving out %s", (...leftOut) => expectLeftOut(leftOut));

  it.each(["America/Los_Angeles", "UTC"])("holds the period's edges on a computer in %s", async (here) => {
    process.env.TZ = here;
    await expectLeftOut(EDGES);
  });

  it("uses no Patterns run made before entries it read were deleted or changed", async () => {
    expect(await reportText(everything)).toContain("Patterns as analyzed in-app");
    for (let n = 0; n < 12; n++) await deleteData(day(40 + n), "tracker", "mental-health");
    const deleted = await reportText(everything);
    expect(deleted).toContain("Patterns computed at export time");
    expect(deleted).not.toMatch(/\b(mental|mood|mind)\b/i);
    await saveSnapshot(snapshotOf(await findPatterns(NOW()), NOW()));
    await saveData(day(40), "tracker", "pain", { entries: [{ id: "p0", date: day(40), episodeType: "migraine", painLevel: 1 }] });
    expect(await reportText(everything)).toContain("Patterns computed at export time");
  });

  it("offers the tags of entries in every shape trackers store them, deleted ones aside", async () => {
    await saveData(day(52), "tracker", "gu-g2", { id: "g2", date: day(52), tags: ["gone"] });
    await softDeleteRow({ date: day(52), category: "tracker", subcategory: "gu-g2" });
    await saveData(day(55), "health", "diabetes", [{ id: "d4", entry_date: day(55), blood_glucose: 99, tags: ["bedtime"] }]);
    expect(entryTagsOf(await reportTrackerRows("2025-12-31", "2026-03-31"))).toEqual(["bedtime", "cake"]);
  });
});

describe("a report's medications are those taken in its period", () => {
  // Period 2025-12-31 to 2026-03-31; how each medication appears, or null for not at all.
  const MEDS: [name: string, dates: object, shownAs: string | null][] = [
    ["Aspirin", {}, "Aspirin"],
    ["Propranolol", { dateStarted: "2026-03-31" }, "Propranolol"],
    ["Lamotrigine", { dateStarted: "2026-04-01" }, null],
    ["Topiramate", { dateStarted: "2025-06-01", dateStopped: "2025-12-30", active: false }, null],
    ["Verapamil", { dateStopped: "2025-12-31", active: false }, "Verapamil (2025-12-31)"],
    ["Sumatriptan", { dateStopped: "2026-02-15", active: false, discontinuedReason: "rebound" }, "Sumatriptan (2026-02-15) — stopped: rebound"],
  ];

  it("leaves out one started after the period or stopped before it, and lists one stopped within it as discontinued", async () => {
    resetBrowserStorage();
    await unlockProfile("8642");
    for (const [name, dates] of MEDS) await saveNewMedication(medicationSchema.parse({ id: name, brandName: name, active: true, ...dates }));
    const text = await reportText(everything);
    expect(text).toMatch(/Current medications \(2\)/i);
    expect(text).toMatch(/Discontinued \(2\)/i);
    for (const [name, , shownAs] of MEDS) {
      if (shownAs) expect(text).toContain(shownAs);
      else expect(text).not.toContain(name);
    }
  });
});
