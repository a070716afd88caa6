// The judge of generated reports finds each kind of fault a reading can
// have, and takes no spacing or held row for one.
import { describe, expect, it } from "vitest";
import type { LabResult } from "@/lib/records/labs/labReport";
import { judgeReading } from "./labReadingJudge";
import type { TruthResult } from "./labReportGenerator";

const truth = (name: string, value: string, flags: TruthResult["flags"] = [""]): TruthResult => ({
  name,
  value,
  number: Number(value),
  unit: "mmol/L",
  reference: "3.5 - 5.1",
  low: 3.5,
  high: 5.1,
  flags,
  collected: "2025-03-14",
  mayHold: false,
});

const stored = (result: TruthResult, change: Partial<LabResult> = {}): LabResult => ({
  test_name: result.name,
  value: result.number,
  value_text: result.value,
  unit: result.unit,
  reference_low: result.low,
  reference_high: result.high,
  reference_text: result.reference,
  flag: result.flags[0],
  is_abnormal: result.flags[0] !== "",
  context: "",
  confidence: 0.9,
  collection_date: result.collected,
  ...change,
});

const potassium = truth("Potassium", "4.2");
const sodium = truth("Sodium", "131", ["L"]);
const chloride = truth("Chloride", "101");

describe("judging a reading of a generated report", () => {
  it("counts a row stored as printed right, however its blanks and minus signs were printed", () => {
    const spacedOut = stored(potassium, { reference_text: "3.5\u00a0-\u00a05.1\u200b" });
    expect(judgeReading([potassium], { labs: [spacedOut], held: [] })).toMatchObject({ right: 1, wrong: [], lost: [], invented: [] });
  });

  it.each([
    ["a flag of its own", { flag: "H" as const }, ["flag"]],
    ["another draw's date", { collection_date: "2024-11-02" }, ["collected"]],
    ["a cut unit", { unit: "mmol/" }, ["unit"]],
    ["limits it does not print", { reference_low: null }, ["low"]],
  ])("finds a row stored with %s wrong", (_, change, fields) => {
    const judgement = judgeReading([sodium], { labs: [stored(sodium, change)], held: [] });
    expect(judgement.wrong.map((row) => row.fields)).toEqual([fields]);
  });

  it("finds a result neither stored nor held lost, one stored that was never printed invented, and a held one held", () => {
    const reading = {
      labs: [stored(potassium), stored(truth("Potassium 2", "9"))],
      held: [{ lab: stored(chloride, { reference_low: null, reference_high: null }), reason: "its unit is not one the reader knows" }],
    };
    const judgement = judgeReading([potassium, sodium, chloride], reading);
    expect({ right: judgement.right, held: judgement.held, lost: judgement.lost.map((row) => row.name), invented: judgement.invented.map((row) => row.name) }).toEqual({
      right: 1,
      held: 1,
      lost: ["Sodium"],
      invented: ["Potassium 2"],
    });
  });

  it("takes results the reading counts as not read, or leaves undated with a word, for no silent loss", () => {
    expect(judgeReading([sodium, chloride], { labs: [], held: [], unread: { count: 1, flagged: 1 } }).lost).toHaveLength(1);
    const undated = { labs: [stored(sodium, { collection_date: undefined })], held: [], dateProblem: "No collection date was found" };
    expect(judgeReading([{ ...sodium, collected: "" }], undated)).toMatchObject({ held: 1, wrong: [], lost: [] });
  });
});
