// Vital signs and body measures printed beside lab results are never read
// as results, held or counted as rows not read, in any language the reader
// knows; the lab results beside them are read as before.
import { describe, expect, it } from "vitest";
import { unreadRows } from "@/lib/import/unreadRows";
import { quietModelTests } from "@/tests/support/quietModel";
import { parseLabText } from "./parseLabReport";

quietModelTests();

describe("vital signs beside lab results", () => {
  it.each([
    ["English", "Weight 70 kg\nHeight 175 cm\nSpO2 97 %\nTemperature 37.2 °C\nHeart rate 72 bpm\nPulse 88\nBMI 24.1 kg/m2\nSodium 140 mmol/L 136-145", "Sodium"],
    ["German", "Gewicht 82 kg\nPuls 64 /min\nBlutdruck 135/85 mmHg\nKalium 4,2 mmol/l 3,5-5,1", "Kalium"],
    ["French", "Poids 61 kg\nPouls 72 bpm\nTempérature 36,8 °C\nGlycémie 0,95 g/l 0,70-1,10", "Glycémie"],
    ["Spanish", "Peso 77 kg\nTensión arterial 135/80 mmHg\nGlucosa 101 mg/dL 70-110", "Glucosa"],
  ])("%s: only the lab result is read, no vital sign is counted as not read", (_, text, lab) => {
    const results = parseLabText(text);
    expect(results.map((result) => result.testName)).toEqual([lab]);
    expect(unreadRows(text, results.map((result) => ({ test_name: result.testName, value_text: result.valueText, reference_text: result.referenceText }))).count).toBe(0);
  });

  it("keeps a blood gas's oxygen saturation, measured in the lab", () => {
    expect(parseLabText("sO2 97.5 % 95-99\npO2 92 mmHg 83-108").map((result) => result.testName).sort()).toEqual(["pO2", "sO2"]);
  });
});
