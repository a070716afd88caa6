// Names of goals and of comparisons with earlier values name no test: the
// value beside them is held, never stored; tests' own names are kept.
import { describe, expect, it } from "vitest";
import { quietModelTests } from "@/tests/support/quietModel";
import { COMPARISON_REASON, GOAL_REASON, nameOfNoTest } from "./namesNoTest";
import { parseLabText } from "./parseLabReport";

quietModelTests();

describe("names that name no test", () => {
  it.each([
    ["Streefwaarde LDL", GOAL_REASON],
    ["Goal: LDL", GOAL_REASON],
    ["Zielwert HbA1c", GOAL_REASON],
    ["Objectif LDL", GOAL_REASON],
    ["previously", COMPARISON_REASON],
    ["last time", COMPARISON_REASON],
    ["vorher", COMPARISON_REASON],
    ["Target cells", undefined],
    ["Previous MCV", undefined],
    ["Glucose", undefined],
    ["Metanephrines", undefined],
  ])("%s", (name, reason) => {
    expect(nameOfNoTest(name)).toBe(reason);
  });

  it.each([
    ["a comparison after a comma", "Creatinine 1.3 mg/dL, previously 1.1 mg/dL", "previously"],
    ["a target value on a line of its own", "Hb 8,1 mmol/l ↓\nStreefwaarde LDL < 2,6 mmol/l", "Streefwaarde LDL"],
  ])("%s is held, never stored", (_, text, name) => {
    const row = parseLabText(text).find((result) => result.testName === name);
    expect(row?.heldReason).toBeDefined();
  });
});
