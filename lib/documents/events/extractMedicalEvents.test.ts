import { describe, expect, it, vi } from "vitest";
import { registerLlmRunner } from "@/lib/llm/runner";
import { quietModelTests } from "@/tests/support/quietModel";
import { formatLocalDate } from "@/lib/store/constants";
import { classifyAssertion } from "./assertion";
import { findExamDate } from "./dates";
import { extractMedicalEvents } from "./extractMedicalEvents";

function modelSays(findings: string[], impression: string[] = []) {
  const answer = ["FIRST - ABNORMAL FINDINGS", ...findings.map((f) => "- " + f), "SECOND - IMPRESSION", ...impression.map((i, n) => `${n + 1}. ${i}`)];
  registerLlmRunner({ isReady: () => true, run: async () => answer.join("\n") });
}

quietModelTests();

const report = [
  "CT CHEST WITH CONTRAST",
  "Exam Date: 03/14/2024",
  "TECHNIQUE: Axial images with contrast enhancement artifact noted.",
  "FINDINGS:",
  "No pneumothorax. No evidence of pleural effusion.",
  "There is no significant change in the 4 mm nodule in the right upper lobe.",
  "Small nodule in the lingula, cannot exclude malignancy.",
  "Mother had breast cancer diagnosed at age 50.",
  "History of appendectomy in childhood.",
  "Mild hepatic steatosis.",
  "IMPRESSION:",
  "1. Possible early pneumonia in the left lower lobe.",
  "2. No acute pulmonary embolism.",
].join("\n");

describe("extractMedicalEvents", () => {
  it("skips what the source negates, marks suspicion and dismissal, and dates from the exam", async () => {
    modelSays(
      [
        "Pneumothorax",
        "pleural effusion",
        "no significant change in the 4 mm nodule",
        "Small nodule in the lingula, cannot exclude malignancy",
        "Mother had breast cancer",
        "History of appendectomy",
        "Mild hepatic steatosis",
        "contrast enhancement artifact",
      ],
      ["Possible early pneumonia in the left lower lobe", "No acute pulmonary embolism"],
    );
    const events = await extractMedicalEvents(report, "ct.pdf", null, undefined, { validateWithLLM: true });
    const byTitle = Object.fromEntries(events.map((e) => [e.title, e]));
    expect(Object.keys(byTitle).sort()).toEqual([
      "History of appendectomy",
      "Mild hepatic steatosis",
      "Mother had breast cancer",
      "no significant change in the 4 mm nodule",
      "⚠️ Possible early pneumonia",
      "⚠️ Small nodule in the lingula, cannot exclude malignancy",
    ]);
    expect(byTitle["no significant change in the 4 mm nodule"].tags).toContain("dismissed:stability");
    expect(byTitle["⚠️ Small nodule in the lingula, cannot exclude malignancy"]).toMatchObject({ confidence: 72, needs_review: true });
    expect(byTitle["History of appendectomy"].type).toBe("surgery");
    expect(byTitle["Mild hepatic steatosis"].tags).toEqual(
      expect.arrayContaining(["section:findings", "potentially-dismissed"]),
    );
    expect(events.every((e) => e.date === "2024-03-14")).toBe(true);
    expect(events[0].confidence).toBeGreaterThanOrEqual(events[events.length - 1].confidence);
  });

  it("fails when validation was asked and the model gave nothing", async () => {
    await expect(extractMedicalEvents(report, "ct.pdf", null, undefined, { validateWithLLM: true })).rejects.toThrow(
      "AI_VALIDATION_UNAVAILABLE",
    );
  });

  it("flags a critical lab, skips the user's name and boilerplate, and dates by today past a birth date", async () => {
    const text = [
      "Patient: Jane Doe  DOB: 05/06/1980",
      "Potassium 7.1 mmol/L",
      "Renal cyst incidentally noted.",
      "x".repeat(600),
      "For in vitro diagnostic use only. Performance characteristics determined by the laboratory.",
    ].join("\n");
    modelSays(["Potassium 7.1 mmol/L", "Jane Doe", "Renal cyst incidentally noted", "Performance characteristics determined by the laboratory"]);
    const events = await extractMedicalEvents(text, "ed.pdf", { legalName: "Jane Doe", dateOfBirth: "1980-05-06" });
    expect(events.map((e) => e.title)).toEqual(["🚨 Potassium 7.1 mmol/L — CRITICAL High", "Renal cyst incidentally noted"]);
    expect(events[0]).toMatchObject({ type: "lab", date: formatLocalDate(), needs_review: true });
    expect(events[0].tags).toEqual(expect.arrayContaining(["critical-value", "lab-direction:high"]));
    expect(events[0].suggestions).toContain(VERIFY);
    expect(events[1].tags).toContain("dismissed:incidental");
  });

  it("reads a finding's own date in the document's order of day and month, and none where the document leaves it open", async () => {
    const finding = "Small nodule seen 03/04/2024 in the right lower lobe";
    const read = async (...lines: string[]) => {
      modelSays([finding]);
      // Far enough from the lines above that no date of theirs stands beside it.
      const [event] = await extractMedicalEvents([...lines, "x".repeat(300), finding + "."].join("\n"), "ct.pdf");
      return event;
    };
    expect(await read("Printed 25/12/2023")).toMatchObject({ date: "2024-04-03", suggestions: expect.not.arrayContaining([VERIFY]) });
    // Its own dates disagree (the day first, then the month first): "03/04/2024" may be either, and the date is asked for.
    const open = await read("Printed 25/12/2023", "Follow-up of 12/30/2023");
    expect(open.date).not.toBe("2024-03-04");
    expect(open.suggestions).toContain(VERIFY);
  });
});

const VERIFY = "Verify date";

describe("lab results on a report page", () => {
  // Results, a remark on the line above them, and the footer right after them.
  const page = [
    "Collected 03/04/2024",
    "Potassium 4.1 mmol/L 3.5-5.1",
    "Renal function stable.",
    "Potassium 7.1 mmol/L",
    "TSH 0.01 LL uIU/mL 0.45-4.50",
    "Potassium, Repeat 6.9 HH mmol/L 3.5-5.1",
    "MCHC 33.0 g/dL",
    "LDL 190 mg/dL H",
    "Creatinine 1.0 mg/dL, unchanged from prior.",
    "For in vitro diagnostic use. This test was developed by the laboratory.",
  ].join("\n");

  it("become events: names without a vowel, just above the footer, without a neighbour's wording", async () => {
    modelSays([
      "Potassium 7.1 mmol/L",
      "TSH 0.01 uIU/mL LL",
      "Potassium, Repeat 6.9 mmol/L HH",
      "MCHC 33.0 g/dL",
      "LDL 190 mg/dL H",
      "This test was developed by the laboratory",
    ]);
    const events = await extractMedicalEvents(page, "labs.pdf");
    expect(events.map((e) => [e.title, e.date])).toEqual([
      ["🚨 Potassium 7.1 mmol/L — CRITICAL High", "2024-03-04"],
      ["🚨 TSH 0.01 uIU/mL — CRITICAL Low", "2024-03-04"],
      ["🚨 Potassium Repeat 6.9 mmol/L — CRITICAL High", "2024-03-04"],
      ["MCHC 33 g/dL", "2024-03-04"],
      ["LDL 190 mg/dL — High", "2024-03-04"],
    ]);
    for (const event of events) expect(event.tags.filter((tag) => tag.startsWith("dismissed"))).toEqual([]);
  });

  it("log why a finding was left out, never the document's words", async () => {
    const text = "FINDINGS:\nNo pneumothorax.\n" + page;
    modelSays(["Pneumothorax", "This test was developed by the laboratory", "Renal function stable"]);
    await extractMedicalEvents(text, "labs.pdf");
    const logged = [console.info, console.warn]
      .flatMap((log) => vi.mocked(log).mock.calls)
      .map((parts) => parts.join(" "))
      .join("\n");
    expect(logged).toContain("🚫 NEGATED");
    expect(logged).toContain("🧾 BOILERPLATE");
    for (const words of ["neumothorax", "developed", "laboratory", "Renal"]) expect(logged).not.toContain(words);
  });
});

describe("a finding's wording", () => {
  // Each finding stands beside a sentence that waves something else off; only
  // its own sentence may say how it was described.
  const neighbours = [
    "There is no significant change in the 4 mm nodule.",
    "Congenital fusion of C2-C3",
    "Benign-appearing renal cyst",
    "Stable appearance of the thyroid",
  ];
  const findings: [string, string | null][] = [
    ["Small nodule in the left upper lobe, cannot exclude malignancy", null],
    ["Incidental hepatic cyst", "incidental"],
    ["Enlarged lymph node in the right axilla", null],
    ["Stable 6 mm nodule in the right lower lobe", "stability"],
    ["Congenital narrowing of the left ureter", "congenital"],
  ];
  const cases = neighbours.flatMap((neighbour) =>
    findings.flatMap(([finding, kind]) =>
      (["before", "after"] as const).map((side) => [side, neighbour, finding, kind] as const),
    ),
  );

  it.each(cases)("a neighbour %s: %s / %s", async (side, neighbour, finding, kind) => {
    const lines = side === "before" ? [neighbour, finding + "."] : [finding + ".", neighbour];
    modelSays([finding]);
    const events = await extractMedicalEvents(["FINDINGS:", ...lines].join("\n"), "ct.pdf");
    const event = events.find((e) => e.description === finding)!;
    expect(event.tags.filter((tag) => tag.startsWith("dismissed:"))).toEqual(kind ? ["dismissed:" + kind] : []);
  });
});

describe("classifyAssertion", () => {
  it.each([
    ["No evidence of pneumothorax", "negated"],
    ["pneumothorax is ruled out", "negated"],
    ["no significant change in the nodule", "affirmed"],
    ["Small nodule, cannot exclude malignancy", "speculative"],
    ["possible pneumonia", "speculative"],
    ["status post cholecystectomy", "historical"],
    ["Mother with diabetes", "family"],
    ["No fracture but a small effusion", "affirmed"],
    ["A small effusion but no fracture here", "negated"],
    ["Potassium 4.1 mmol/L", "affirmed"],
  ])("%s is %s", (phrase, assertion) => {
    expect(classifyAssertion(phrase).assertion).toBe(assertion);
  });
});

describe("the exam date of a document", () => {
  it.each([
    ["Exam Date: 03/14/2024", "2024-03-14"],
    ["Collected on Mar 14, 2025 07:40", "2025-03-14"],
    ["Specimen collected: 14-Mar-2025", "2025-03-14"],
    ["Date collected 2025-03-14", "2025-03-14"],
    ["Date of Service: 14 March 2025 @ 0815", "2025-03-14"],
    ["DOB: 01/02/1980\nReported 14-Foo-2025", null],
    // Day first where the document says so, in any of the forms.
    ["Exam Date: 24/06/2025", "2025-06-24"],
    ["Study Date: 03.11.2025\nPrinted 24.11.2025", "2025-11-03"],
    ["Date of Service: 11-AUG-2025", "2025-08-11"],
    // Its own dates disagree about the order: a date that reads either way is none.
    ["Exam Date: 03/04/2025\nPrinted 13/04/2025, 04/14/2025", null],
  ])("%j gives %s", (text, date) => {
    expect(findExamDate(text, new Set(["1980-01-02"]))).toBe(date);
  });
});
