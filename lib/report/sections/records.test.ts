import { afterEach, describe, expect, it } from "vitest";
import type { Block } from "../blocks";
import { createContext } from "../context";
import type { ReportOptions } from "../options";
import { reportOptions } from "../testOptions";
import { appointments } from "./appointments";
import { customTrackers } from "./customTrackers";
import { medications } from "./medications";
import { trackedTrackers } from "./tracked";
import { journal, labResults, medicalTimeline } from "./records";
import { workForAttorney } from "./work";

const texts = (blocks: Block[] | undefined) =>
  (blocks ?? []).flatMap((block) =>
    "text" in block ? [block.kind === "bulletBody" ? `${block.label}: ${block.text}` : block.text] : block.kind === "table" ? block.rows.map((row) => row.join("|")) : [],
  );
const run = (section: (c: ReturnType<typeof createContext>) => Block[] | undefined, overrides: Partial<ReportOptions>) =>
  texts(section(createContext(reportOptions(overrides))));

describe("work section", () => {
  const missed = (impactLevel: string, extra = {}) => ({ date: "2026-01-02", impactLevel, duration: "full", ...extra });

  it("counts missed days with the severe share, and prints a repeated reason once", () => {
    const text = run(workForAttorney, {
      audience: "attorney",
      workData: { missedWork: [missed("severe", { reason: "migraine", notes: "migraine" }), missed("mild"), missed("mild"), missed("moderate")], employment: [], applications: [] },
    });
    expect(text).toContain("Total documented missed work days: 4. Full days missed: 4. Days with severe functional limitation: 1 (25% of missed days).");
    expect(text).toContain("2026-01-02|severe|||full|migraine".replace("|||", "||"));
  });

  it("notes accommodations that were asked for and never given", () => {
    const job = { employer: "Acme", jobTitle: "Clerk", dateStarted: "2020-01-01", active: true, accommodationsRequested: { date: "2021-03-01", details: "a stool" } };
    const text = run(workForAttorney, { audience: "attorney", workData: { missedWork: [], employment: [job], applications: [] } });
    expect(text).toEqual(expect.arrayContaining(["Acme — Clerk (2020-01-01 to Present)", "  Accommodations requested (2021-03-01): a stool", "  Accommodations received: None documented"]));
  });

  it("prints no heading when nothing about work was recorded", () => {
    expect(workForAttorney(createContext(reportOptions({ audience: "attorney", workData: { missedWork: [], employment: [], applications: [] } })))).toBeUndefined();
  });
});

describe("tracked symptoms", () => {
  it("counts the entries of day rows and of rows of one entry each, and the days", () => {
    const painDay = (date: string, levels: number[]) => ({ date, subcategory: "pain", content: { entries: levels.map((painLevel, id) => ({ id, painLevel })) } });
    const drink = (date: string, at: number) => ({ date, subcategory: `hydration-hydration-${at}`, content: JSON.stringify({ amount: 8 }) });
    const trackerData = [painDay("2026-01-01", [3, 5, 6]), painDay("2026-01-02", [4]), painDay("2026-01-03", []), drink("2026-01-01", 1), drink("2026-01-01", 2)];
    expect(run(trackedTrackers, { trackerData })).toEqual(expect.arrayContaining(["Pain|2|4", "Hydration|1|2"]));
    expect(run(trackedTrackers, { trackerData, reportStyle: "human", audience: "personal" })).toEqual(expect.arrayContaining(["Pain: 4 entries", "Hydration: 2 entries"]));
  });
});

describe("medications section", () => {
  const meds = [
    { genericName: "metoprolol", dose: "25 mg", time: "bid", active: true },
    { brandName: "Keppra", genericName: "levetiracetam", dose: "500 mg", active: true },
    { brandName: "Topamax", active: false, dateStopped: "2025-12-01", discontinuedReason: "word finding" },
  ];

  it("names medications and lists the stopped ones for a doctor only", () => {
    const doctor = run(medications, { medications: meds });
    expect(doctor).toContain("metoprolol|25 mg|BID|");
    expect(doctor).toContain("Keppra (levetiracetam)|500 mg||");
    expect(doctor).toContain("Topamax (2025-12-01) — stopped: word finding");
    const human = run(medications, { medications: meds, reportStyle: "human", audience: "personal" });
    expect(human.some((line) => line.includes("Topamax"))).toBe(false);
  });

  it("leaves the section out of a personal report whose medications were all stopped", () => {
    const stopped = [{ brandName: "Topamax", active: false, dateStopped: "2026-02-01" }];
    expect(run(medications, { medications: stopped, reportStyle: "human", audience: "personal" })).toEqual([]);
    expect(run(medications, { medications: stopped })).toContain("Topamax (2026-02-01)");
  });
});

describe("appointments section", () => {
  const review = { _kind: "review", appointmentDate: "2026-01-05", providerName: "Dr. A" };
  const zone = process.env.TZ;
  afterEach(() => {
    process.env.TZ = zone;
  });

  it("counts a plan of today as past by the local date, not the UTC one", () => {
    // 20:30 in Los Angeles on 11/09 is already 11/10 in UTC.
    process.env.TZ = "America/Los_Angeles";
    const now = new Date(2026, 10, 9, 20, 30);
    const plans = [
      { _kind: "plan", appointmentDate: "2026-11-09", providerName: "Dr. Today" },
      { _kind: "plan", appointmentDate: "2026-11-10", providerName: "Dr. Tomorrow" },
    ];
    const text = texts(appointments(createContext(reportOptions({ appointments: plans, dateRange: { start: "2026-08-12", end: "2026-11-09" } }), now)));
    expect(text[1]).toContain("0 appointments attended and reviewed; 1 additional past appointment on record; 1 upcoming.");
    expect(text).toContain("2026-11-10 — Dr. Tomorrow");
  });

  it.each([
    [2, "Appointment records in this period are incomplete"],
    [3, "Documents consistent engagement with medical care."],
  ])("%s reviews", (count, phrase) => {
    const [, summary] = run(appointments, { appointments: Array.from({ length: count }, () => review) });
    expect(summary).toContain(`${count} appointments attended and reviewed; 0 additional past appointments on record; 0 upcoming.`);
    expect(summary).toContain(phrase);
  });
});

describe("appointments of the report's period", () => {
  const now = new Date(2026, 2, 20, 12);
  const visits = [
    { _kind: "review", appointmentDate: "2025-06-06", providerName: "Dr. LastYear" },
    { _kind: "review", appointmentDate: "2026-03-06", providerName: "Dr. Inside" },
    { _kind: "plan", appointmentDate: "2026-02-27", providerName: "Dr. Before" },
    { _kind: "plan", appointmentDate: "2026-03-10", providerName: "Dr. Planned" },
    { _kind: "plan", appointmentDate: "2026-04-02", providerName: "Dr. Next" },
  ];
  // Period → the providers shown and the summary's counts.
  const CASES: [start: string, end: string, shown: string[], summary: string | null][] = [
    ["2026-03-01", "2026-03-20", ["Dr. Inside", "Dr. Next"], "1 appointment attended and reviewed; 1 additional past appointment on record; 1 upcoming."],
    ["2026-03-01", "2026-03-15", ["Dr. Inside"], "1 appointment attended and reviewed; 1 additional past appointment on record; 0 upcoming."],
    ["2025-01-01", "2025-12-31", ["Dr. LastYear"], "1 appointment attended and reviewed; 0 additional past appointments on record; 0 upcoming."],
    ["2024-01-01", "2024-12-31", [], null],
  ];

  it.each(CASES)("%s to %s shows only its own visits, and what is to come only when it reaches today", (start, end, shown, summary) => {
    const text = texts(appointments(createContext(reportOptions({ appointments: visits, dateRange: { start, end } }), now))).join("\n");
    for (const { providerName } of visits) expect(text.includes(providerName)).toBe(shown.includes(providerName));
    if (summary) expect(text).toContain(summary);
    else expect(text).toBe("");
  });
});

describe("lab and timeline sections", () => {
  it("prints abnormal results with one unit", () => {
    const content = {
      date: "2026-02-01",
      results: [
        { test_name: "Potassium", value_text: "5.2", unit: "mmol/L", reference_text: "3.5-5.1 m mol/L", is_abnormal: true, flag: "H" },
        { test_name: "Glucose", value_text: "250 mg/dL", unit: "mg/dL", is_abnormal: true },
        { test_name: "Sodium", value_text: "140", unit: "mmol/L", is_abnormal: false },
      ],
    };
    expect(run(labResults, { labResults: [{ date: "2026-02-02", content: JSON.stringify(content) }] })).toEqual([
      "Laboratory Results",
      "Abnormal findings (2026-02-01)",
      "Potassium: 5.2 mmol/L (ref: 3.5-5.1 mmol/L) [H]",
      "Glucose: 250 mg/dL (ref: —)",
    ]);
  });

  it.each([
    ["lab reports whose results are all normal", labResults, { labResults: [1, 2].map((n) => ({ date: "2026-02-02", content: { results: [{ test_name: `Sodium ${n}`, is_abnormal: false }] } })) }, ["Laboratory Results", "No result is flagged abnormal in the 2 lab reports of this period."]],
    ["a lab row that cannot be read", labResults, { labResults: [{ date: "2026-02-02", content: "{broken" }] }, []],
    ["only dismissed findings", medicalTimeline, { timelineEvents: [{ date: "2026-01-02", type: "dismissed_findings", title: "x" }] }, []],
  ] as const)("says what %s hold, never a heading alone", (_what, section, options, expected) => {
    expect(run(section, options as Partial<ReportOptions>)).toEqual(expected);
  });

  it("prints each event once, grouped, and never dismissed findings", () => {
    const event = { date: "2026-01-01", type: "diagnosis", title: "POTS", description: "Tilt table positive" };
    const text = run(medicalTimeline, {
      timelineEvents: [event, { ...event, title: " pots " }, { date: "2026-01-02", type: "dismissed_findings", title: "x" }, { date: "2026-01-03", type: "vaccine", title: "Flu", status: "follow_up" }],
    });
    expect(text).toEqual(["Medical Timeline", "Diagnoses", "2026-01-01: POTS", "    Tilt table positive", "Vaccine", "2026-01-03: Flu [follow up]"]);
  });
});

describe("custom trackers and journal", () => {
  it("summarises a duration field in hours and minutes", () => {
    const definitions = [{ id: "t1", name: "Naps", fields: [{ id: "f1", name: "Nap length", type: "duration" }, { id: "f2", name: "Unused", type: "text" }] }];
    const entries = [
      { date: "2026-01-02", content: { trackerId: "t1", values: { f1: 65 } } },
      { date: "2026-01-01", content: { trackerId: "t1", values: { f1: 30 } } },
    ];
    expect(run(customTrackers, { customTrackers: { definitions, entries } })).toEqual([
      "Custom Trackers",
      "Trackers the patient built themselves (Forge). Included for completeness; not part of the standard symptom set.",
      "Naps",
      "2 entries, 2026-01-01 to 2026-01-02.",
      "Nap length: mean 48m (range 30m-1h 5m, n=2)",
    ]);
  });

  it("prints journal text with image markers as [Image]", () => {
    const text = run(journal, { journalEntries: [{ date: "2026-01-02", content: { text: "Rough day [IMAGE:abc] then better" } }, { date: "2026-01-01", content: { text: " " } }] });
    expect(text).toEqual(["Patient Self-Report", "2026-01-02: Rough day [Image] then better"]);
  });

  it("prints the last ten pages with words, whatever empty rows came after them", () => {
    const page = (day: number, content: unknown) => ({ date: `2026-01-${String(day).padStart(2, "0")}`, content });
    const pages = Array.from({ length: 12 }, (_, n) => page(n + 1, { text: `Page ${n + 1}` }));
    const blank = [page(20, { text: "" }), page(21, { promptId: "p1", response: "", isDismissed: true }), page(22, "  ")];
    const text = run(journal, { journalEntries: [...blank, ...pages] });
    expect(text).toEqual(["Patient Self-Report", ...pages.slice(2).map((entry) => `${entry.date}: ${(entry.content as { text: string }).text}`)]);
    expect(run(journal, { journalEntries: blank })).toEqual([]);
  });
});
