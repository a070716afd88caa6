import { describe, expect, it } from "vitest";
import { labTypoCheck, labVerdict, type LabVerdictInput } from "./labVerdict";
import { parseLabLine } from "./parseLabLine";
import { judge, readNumber } from "./labResult";

describe("parseLabLine", () => {
  it.each([
    ["Potassium 2.1 mmol/L (Low)", { analyte: "Potassium", value: 2.1, unit: "mmol/L" }],
    ["CO2 24 mmol/L", { analyte: "CO2", value: 24, unit: "mmol/L" }],
    ["Vitamin B12 450 pg/mL", { analyte: "Vitamin B12", value: 450, unit: "pg/mL" }],
    ["HbA1c: 6.9 %", { analyte: "HbA1c", value: 6.9, unit: "%" }],
    ["Free T4 1.2 ng/dL", { analyte: "Free T4", value: 1.2, unit: "ng/dL" }],
    ["Critical high: 7.1 mmol/L potassium, repeat", { analyte: "potassium", value: 7.1, unit: "mmol/L" }],
    ["Base excess -3.5", { analyte: "Base excess", value: -3.5, unit: "" }],
    // A flag word inside a compound name stays; a unit after a flag is kept.
    ["Troponin I, High-Sensitivity 45 ng/L H", { analyte: "Troponin I High-Sensitivity", value: 45, unit: "ng/L" }],
    ["Low-density lipoprotein 130 mg/dL", { analyte: "Low-density lipoprotein", value: 130, unit: "mg/dL" }],
    ["Glucose 19 LL mg/dL", { analyte: "Glucose", value: 19, unit: "mg/dL" }],
    ["WBC 12.5 x10E3/uL H", { analyte: "WBC", value: 12.5, unit: "x10E3/uL" }],
    ["INR 5.8 HH", { analyte: "INR", value: 5.8, unit: "" }],
  ])("%s", (line, parsed) => {
    expect(parseLabLine(line)).toEqual(parsed);
  });

  it.each(["No numbers here", "High 5", "CO2 normal"])("gives nothing for %s", (line) => {
    expect(parseLabLine(line)).toBeNull();
  });
});

describe("labVerdict", () => {
  const cases: Array<[string, LabVerdictInput, string, string, string, string]> = [
    ["panic high", { name: "Potassium", value: 7.1, unit: "mmol/L" }, "high", "critical", "panic-rule", "CRITICAL High"],
    ["printed flag at its word", { name: "Glucose", value: 19, unit: "mg/dL", printedFlag: "High" }, "high", "abnormal", "printed-flag", "High"],
    ["panic low over the range", { name: "Glucose", value: 19, unit: "mg/dL", refLow: 70, refHigh: 99 }, "low", "critical", "panic-rule", "CRITICAL Low"],
    ["critical flag without direction", { name: "Troponin", value: 0.5, printedFlag: "Critical" }, "unknown", "critical", "printed-flag", "CRITICAL"],
    ["limit itself is kept", { name: "Sodium", value: 120, unit: "mmol/L" }, "unknown", "unknown", "none", "—"],
    ["platelets in a blood-count unit", { name: "Platelets", value: 15, unit: "x10^3/uL" }, "low", "critical", "panic-rule", "CRITICAL Low"],
    ["WBC", { name: "WBC", value: 0.5, unit: "10^9/L" }, "low", "critical", "panic-rule", "CRITICAL Low"],
    ["WBC without a blood-count unit", { name: "WBC", value: 0.5 }, "unknown", "unknown", "none", "—"],
    ["troponin in ng/L", { name: "hs Troponin T", value: 5200, unit: "ng/L" }, "high", "critical", "panic-rule", "CRITICAL High"],
    ["lone letter flag", { name: "Calcium", value: 9, unit: "mg/dL", printedFlag: "L" }, "low", "abnormal", "printed-flag", "Low"],
    ["critical flag with the range", { name: "Iron", value: 20, printedFlag: "panic", refLow: 50 }, "low", "critical", "reference-range", "CRITICAL Low"],
    ["in range", { name: "Ferritin", value: 80, unit: "ng/mL", refLow: 30, refHigh: 400 }, "normal", "normal", "in-range", "Normal"],
    ["no value", { name: "Glucose", value: null, printedFlag: "High" }, "unknown", "unknown", "none", "—"],
    ["hint met with blanks", { name: "Calcium", value: 15, unit: "mg / dl" }, "high", "critical", "panic-rule", "CRITICAL High"],
    // A limit applies only to its specimen and unit; the range then decides.
    ["other specimen", { name: "Urine sodium", value: 20, unit: "mmol/L", refLow: 40, refHigh: 220 }, "low", "abnormal", "reference-range", "Low"],
    ["other unit", { name: "Troponin I", value: 12, unit: "ng/L", refHigh: 34 }, "normal", "normal", "in-range", "Normal"],
    ["troponin in the limit's unit", { name: "Troponin I", value: 1.2, unit: "ng/mL" }, "high", "critical", "panic-rule", "CRITICAL High"],
    ["larger unit containing the hint", { name: "Plasma free hemoglobin", value: 30, unit: "mg/dL", refHigh: 50 }, "normal", "normal", "in-range", "Normal"],
    // A bound is judged by the side of its number it lies on, as the report readers judge it.
    ["bound under an upper limit", { name: "Troponin I", value: 20, valueText: "<20", unit: "ng/L", refHigh: 14 }, "normal", "normal", "in-range", "Normal"],
    ["bound below the range", { name: "Lipase", value: 10, valueText: "<10", unit: "U/L", refLow: 13, refHigh: 60 }, "low", "abnormal", "reference-range", "Low"],
    ["bound above the range", { name: "Troponin T", value: 2, valueText: ">2.00", unit: "ng/L", refHigh: 2 }, "high", "abnormal", "reference-range", "High"],
    ["bound on the safe side of a critical limit", { name: "Troponin I", value: 3, valueText: "<3", unit: "ng/mL" }, "unknown", "unknown", "none", "—"],
    ["bound beyond a critical limit", { name: "Potassium", value: 2, valueText: "<2.0", unit: "mmol/L" }, "low", "critical", "panic-rule", "CRITICAL Low"],
    // A range printed in another unit says nothing of the value.
    ["range in another unit", { name: "Troponin I", value: 12, unit: "ng/L", refHigh: 0.04, refUnit: "ng/mL" }, "unknown", "unknown", "none", "—"],
    ["range in the same unit spelled otherwise", { name: "WBC", value: 12, unit: "x10E3/uL", refLow: 4, refHigh: 10.5, refUnit: "K/uL" }, "high", "abnormal", "reference-range", "High"],
  ];
  it.each(cases)("%s", (_, input, direction, severity, basis, label) => {
    expect(labVerdict(input)).toEqual({ direction, severity, basis, label });
  });
});

describe("judging a printed value by its range", () => {
  // A bound says only on which side of its number the value lies.
  it.each([
    ["5.2", 3.5, 5.1, "H"],
    ["4.2", 3.5, 5.1, ""],
    ["3.4", 3.5, 5.1, "L"],
    ["<1.0", 0, 0.9, ""],
    ["<0.5", 1, 10, "L"],
    ["<1", 1, 10, "L"],
    ["<=1", 1, 10, ""],
    [">60", null, 59, "H"],
    [">59", null, 59, "H"],
    [">=59", null, 59, ""],
    [">20.0", 3, null, ""],
    ["Positive", 0, 1, ""],
  ] as const)("%s against %s-%s gives %j", (printed, low, high, flag) => {
    expect(judge(printed, { low, high }, "")).toEqual({ flag, isAbnormal: flag !== "" });
  });

  it.each([
    ["11,4", 11.4],
    ["0,125", 0.125],
    ["<0,5", 0.5],
    ["1,450", 1450],
    ["12,345.6", 12345.6],
    ["1:160", null],
    ["11-20", null],
  ])("reads %s as %s", (printed, number) => {
    expect(readNumber(printed)).toBe(number);
  });

  it("keeps the printed flag over the range", () => {
    expect(judge("4.0", { low: 3.5, high: 5.1 }, "H")).toEqual({ flag: "H", isAbnormal: true });
  });
});

describe("labTypoCheck", () => {
  it.each([
    [
      { value: 19, testName: "Glucose", unit: "mg/dL", valueText: "19" },
      { ok: false, severity: "critical", reason: "Glucose of 19 mg/dL would be a medical emergency — please double-check the value came through correctly" },
    ],
    [
      { value: 600, testName: "Amylase", unit: "mg/dL", valueText: "600", referenceHigh: 100 },
      { ok: false, severity: "extreme", reason: "600 mg/dL is more than 5× the upper reference limit (100) — possible typo or extraction error" },
    ],
    [
      { value: 1, testName: "Ferritin", referenceLow: 30 },
      { ok: false, severity: "extreme", reason: "1 is less than 1/5 the lower reference limit (30) — possible typo or extraction error" },
    ],
    [{ value: 45, testName: "Urine glucose", unit: "mg/dL", referenceHigh: 15 }, { ok: true }],
    // A bound on the safe side of a critical limit is no emergency.
    [{ value: 3, testName: "Troponin I", unit: "ng/mL", valueText: "<3" }, { ok: true }],
    [{ value: 140, testName: "Sodium", unit: "mmol/L", referenceLow: 135, referenceHigh: 145 }, { ok: true }],
    [{ value: Number.NaN, testName: "Glucose" }, { ok: true }],
  ])("%o", (input, result) => {
    expect(labTypoCheck(input)).toEqual(result);
  });
});
