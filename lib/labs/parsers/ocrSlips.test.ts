import { describe, expect, it } from "vitest";
import { misreadName, misreadValue, strayMark } from "./ocrSlips";
import { isPlacedUnit, lacksVolume } from "./units";

describe("an OCR's misreadings a careful reader can tell", () => {
  it.each([
    ["E5R", "ESR"],
    ["Magnesiurn", "Magnesium"],
    ["Vitamin 812", "B12"],
    ["Microalburnin", "Microalbumin"],
    ["Prothrombin Tirne", "Time"],
    ["A5T", "AST"],
    ["Hemo globin", "Hemo globin"],
    ["AL T", "AL T"],
    ["Hemoglobin Alc", "A1c"],
    // Greek names read by an OCR set for Latin letters.
    ["Kpeatwvivn Ai21et", "Ai21et"],
    ["Oupiko 0&0", "0&"],
  ])("holds the name %s, a misreading of %s", (name, meant) => {
    expect(misreadName(name)).toContain(`"${meant}"`);
  });

  it.each(["Vitamin B12", "HbA1c", "Free T4", "Vitamin D, 25-OH", "CA 19-9", "CD4 count", "Harnstoff", "Harnsäure", "Internal standard", "C3", "IL-6", "eGFR", "T3 Uptake", "Iron Binding", "Vitamin B-12", "SGPT (ALT)", "T-3", "HbA1c", "G6PD", "糖化血红蛋白A1c", "Influenza A H1N1"])(
    "reads the name %s as printed",
    (name) => expect(misreadName(name)).toBeUndefined(),
  );

  it.each([
    ["53", "3.5-5.1", true],
    ["43", "3.5-5.0", true],
    ["139", "13.5-17.5", true],
    ["5.3", "3.5-5.1", false],
    ["12", "3.5-5.1", false],
    ["45", "0.45-4.50", true],
    ["120", "0.0-5.0", false],
    ["980", "70-99", false],
    ["1250", "15-150", false],
    ["200", "150-12", false],
  ])("a whole %s beside %s lost its decimal point: %s", (value, reference, lost) => {
    expect(misreadValue(value, reference) !== undefined).toBe(lost);
  });

  it.each([
    ["pg/dL", false],
    ["pIU/mL", false],
    ["pg/mL", true],
    ["pmol/L", true],
    ["µg/dL", true],
  ])("the unit %s is one a report prints: %s", (unit, placed) => {
    expect(isPlacedUnit(unit)).toBe(placed);
  });
});

describe("what an OCR reads from the specks and cuts of a page", () => {
  it.each(["«LIPID. PANEL", "TRIGLYCERIDES”.", "“COMMENT: FASTING", "| Iron", "Glucose ~"])("holds the name %s for its mark", (name) => {
    expect(strayMark(name)).toMatch(/a mark no test's name prints/);
  });

  it.each(["Vitamin D, 25-OH", "Anti-HBs (IU/L)", "Calcium, ionized", "pO2 (37°C)", "T3 uptake %", "Kappa/Lambda Ratio"])("reads the name %s as printed", (name) => {
    expect(strayMark(name)).toBeUndefined();
  });

  it.each([
    ["U", true],
    ["IU", true],
    ["mIU", true],
    ["UI", true],
    ["U/l", false],
    ["IU/mL", false],
    ["µU/ml", false],
    ["kU/L", false],
  ])("the unit %s names no volume: %s", (unit, alone) => expect(lacksVolume(unit)).toBe(alone));
});
