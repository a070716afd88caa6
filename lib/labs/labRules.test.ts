import { describe, expect, it } from "vitest";
import { labTypoCheck, labVerdict, type LabVerdictInput } from "./labVerdict";
import { parseLabLine } from "./parseLabLine";
import { judge, readingReport, readNumber } from "./labResult";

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
    ["WBC 6.2 ×10⁹/L", { analyte: "WBC", value: 6.2, unit: "×10⁹/L" }],
    ["Platelets 250 10³/µL", { analyte: "Platelets", value: 250, unit: "10³/µL" }],
    ["Creatinine 88 μmol/L", { analyte: "Creatinine", value: 88, unit: "μmol/L" }],
  ])("%s", (line, parsed) => {
    expect(parseLabLine(line)).toEqual(parsed);
  });

  it.each(["No numbers here", "High 5", "CO2 normal"])("gives nothing for %s", (line) => {
    expect(parseLabLine(line)).toBeNull();
  });
});

describe("critical blood counts", () => {
  // Every spelling of a count in thousands per microlitre or 10^9 per litre,
  // and none at all: a platelet count of 15 or a white count of 0.5 can only
  // be in thousands.
  const countUnits = [
    "", "K/uL", "K/µL", "K/mcL", "K/mm3", "x10^3/uL", "x10E3/uL", "10*3/uL", "10³/µL", "10³/μL", "10^3/mm3",
    "Thou/mcL", "Thousand/uL", "10^9/L", "x10*9/L", "×10⁹/L", "10⁹/L", "G/L", "Gpt/L", "/nL",
  ];
  const counts: Array<[string, number, number, "low" | "high"]> = [
    ["Platelets", 15, 20, "low"],
    ["PLT", 1200, 1000, "high"],
    ["Platelet Count", 8, 20, "low"],
    ["Thrombozyten", 9, 20, "low"],
    ["WBC", 0.5, 1, "low"],
    ["White Blood Cell Count", 0.4, 1, "low"],
    ["Leukocytes", 62, 50, "high"],
    ["Leucocytes", 0.6, 1, "low"],
  ];
  const cases = counts.flatMap(([name, value, limit, direction]) =>
    countUnits.filter((unit) => unit !== "" || value < 100).map((unit) => [name, value, unit, limit, direction] as const),
  );

  it.each(cases)("%s %s %s breaks the limit of %s", (name, value, unit, _, direction) => {
    expect(labVerdict({ name, value, unit })).toMatchObject({ direction, severity: "critical", basis: "panic-rule" });
  });

  it.each([
    ["counted one by one", { name: "Platelets", value: 15000, unit: "/uL" }, "critical"],
    ["cells per cubic millimetre", { name: "WBC", value: 600, unit: "cells/cumm" }, "critical"],
    ["in lakhs", { name: "Platelet count", value: 0.12, unit: "lakhs/cumm" }, "critical"],
    ["a normal count in lakhs", { name: "Platelet count", value: 1.5, unit: "lakhs/cumm" }, "unknown"],
    ["a normal count one by one", { name: "Platelets", value: 250000, unit: "/mm3" }, "unknown"],
    ["a normal count in thousands", { name: "Platelets", value: 250, unit: "x10E3/uL" }, "unknown"],
    // Tests named after the cells that are no count of them.
    ["platelet volume", { name: "Mean Platelet Volume", value: 9.5, unit: "fL" }, "unknown"],
    ["platelet volume without a unit", { name: "MPV", value: 9.5 }, "unknown"],
    ["platelet distribution", { name: "Platelet Distribution Width", value: 12 }, "unknown"],
    ["a share", { name: "Immature Platelet Fraction", value: 3, unit: "%" }, "unknown"],
    ["a urine count", { name: "WBC, urine", value: 0.5 }, "unknown"],
    ["per microscope field", { name: "WBC", value: 0.5, unit: "/HPF" }, "unknown"],
  ] as const)("%s", (_, input, severity) => {
    expect(labVerdict(input).severity).toBe(severity);
  });
});

describe("a critical TSH", () => {
  it.each(["mIU/L", "mU/L", "µIU/mL", "uIU/mL", "μIU/mL", "µUI/mL"])("in %s", (unit) => {
    expect(labVerdict({ name: "TSH", value: 0.005, unit })).toMatchObject({ direction: "low", severity: "critical" });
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
    ["WBC without a unit", { name: "WBC", value: 0.5 }, "low", "critical", "panic-rule", "CRITICAL Low"],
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
    ["1,50,000", 150000],
    ["12,34,567", 1234567],
    ["1:160", null],
    ["11-20", null],
    ["> 60", 60],
    ["1 200", 1200],
    // A value and a reference read as one text are no number.
    ["58 > 60", null],
    ["12,4 < 5,0", null],
    ["4 5", null],
  ])("reads %s as %s", (printed, number) => {
    expect(readNumber(printed)).toBe(number);
  });

  it.each([
    // Decimal commas: points between groups of three may group thousands, or not.
    ["Hemoglobina 13,1 g/dL\nLeucocitos 7.800 /mm3", "7.800", null],
    ["Hemoglobina 13,1 g/dL\nPlaquetas 150.000 - 400.000", "150.000", null],
    ["Hemoglobina 13,1 g/dL\nDensidad 1,025", "1,025", 1.025],
    // Decimal points: they are decimals.
    ["Hemoglobin 13.1 g/dL\nSpecific Gravity 1.015", "1.015", 1.015],
    ["Hemoglobin 13.1 g/dL\nWBC 7,800 /uL", "7,800", 7800],
  ])("in a report reading %j, %s reads as %s", (report, printed, number) => {
    expect(readingReport(report, () => readNumber(printed))).toBe(number);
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
