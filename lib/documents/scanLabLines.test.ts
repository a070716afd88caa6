import { describe, expect, it } from "vitest";
import { registerLlmRunner } from "@/lib/llm/runner";
import { quietModelTests } from "@/tests/support/quietModel";
import { scanDocumentWithLlm } from "./scan";

// The model answers with one list line; the scan must neither invent a
// critical value from a correct one nor hide a critical one.
function answerWith(line: string) {
  registerLlmRunner({ isReady: () => true, run: async () => "FIRST - ABNORMAL FINDINGS\n- " + line });
}

quietModelTests();

const DROPPED = "dropped";

describe("lab lines through the scan", () => {
  it.each([
    // source line, model line, the verdict it must get, one it must not get
    ["4.1 mmol/L potassium", "4.1 mmol/L potassium", "—", "CRITICAL Low"],
    ["Potassium 6.9 mmol/L (H)", "Potassium 2.9 mmol/L", DROPPED, "CRITICAL Low"],
    ["Potassium 6.9 mmol/L (H)", "Potassium 6.9 mmol/L (H)", "CRITICAL High", DROPPED],
    ["Low-density lipoprotein 130 mg/dL", "Low-density lipoprotein 130 mg/dL", "—", "Low"],
    ["High-sensitivity troponin I 5 ng/L", "High-sensitivity troponin I 5 ng/L", "—", "High"],
    ["Sodium 128 mmol/L L", "Sodium 128 mmol/L L", "Low", "—"],
    ["Glucose 95 mg/dL", "Glucose 95 mg/dL High", "—", "High"],
    ["Glucose 19 mg/dL High", "Glucose 19 mg/dL High", "CRITICAL Low", "High"],
    ["Glucose 19mg/dL", "Glucose 19mg/dL", "CRITICAL Low", "—"],
    ["MCHC 33.8 g/dL", "MCHC 33.8 g/dL", "—", "CRITICAL High"],
    ["Mean corpuscular hemoglobin concentration 36.1 g/dL H", "Mean corpuscular hemoglobin concentration 36.1 g/dL H", "High", "CRITICAL High"],
    ["Hgb 4.5 g/dL LL", "Hgb 4.5 g/dL LL", "CRITICAL Low", "Low"],
    ["Urinalysis: WBC 60 /hpf High", "WBC 60 /hpf High", "High", "CRITICAL High"],
    ["WBC 0.4 K/uL LL", "WBC 0.4 K/uL LL", "CRITICAL Low", "—"],
    ["Platelets 1,200 K/uL H", "Platelets 1,200 K/uL H", "CRITICAL High", "CRITICAL Low"],
    ["Troponin T 2,400 ng/L", "Troponin T 2,400 ng/L", "CRITICAL High", "—"],
    // Units with digits and slashes, printed whole or apart.
    ["eGFR 31 mL/min/1.73m2 L", "eGFR 31 mL/min/1.73m2 L", "Low", DROPPED],
    ["eGFR 31 mL/min/1.73 m2 L", "eGFR 31 mL/min/1.73 m2 L", "Low", DROPPED],
    ["eGFR 31 L mL/min/1.73m2", "eGFR 31 mL/min/1.73m2 High", "Low", "High"],
    ["Platelet Count 96 Thousand/uL L", "Platelet Count 96 Thousand/uL L", "Low", DROPPED],
    ["eGFR 31 mL/min/1.73m2 L", "eGFR 31 mL/min/1.88m2 L", DROPPED, "Low"],
    // A size beside a flag word is read like a value, in its own unit.
    ["Low attenuation lesion in the liver, 2 cm", "Low attenuation lesion in the liver, 2 cm", "—", DROPPED],
  ])("%s read as %s", async (sourceLine, modelLine, must, mustNot) => {
    answerWith(modelLine);
    const source = "LAB REPORT\nCollected 03/04/2024\n" + sourceLine + "\nEnd of report";
    const result = await scanDocumentWithLlm(source);
    const finding = result?.findings[0];
    const got = finding ? (finding.lab?.verdict.label ?? "no lab") : DROPPED;
    expect(got).toBe(must);
    expect(got).not.toBe(mustNot);
    if (got === DROPPED) expect(result?.droppedUngrounded).toEqual([modelLine]);
  });
});

// One page of a chemistry report as its text comes out of the PDF: a flag
// column before the units, a repeat draw, short names, and a second panel
// printed beside the first on the last row.
const REPORT = [
  "CHEMISTRY",
  "Test Result Flag Units Reference Interval",
  "Potassium 4.1 mmol/L 3.5-5.1",
  "Glucose 19 LL mg/dL 70-99",
  "TSH 0.01 LL uIU/mL 0.45-4.50",
  "MCHC 33.0 g/dL 32.0-36.0",
  "LDL 190 H mg/dL <100",
  "pH 7.12 L 7.35-7.45",
  "INR 5.8 HH 0.9-1.1",
  "Chloride 95L mmol/L 98-107",
  "Potassium, Repeat 6.9 HH mmol/L 3.5-5.1",
  "Sodium, Urine 45 mmol/L Not Estab. Triglycerides 180 H mg/dL 0-149",
  "For in vitro diagnostic use.",
].join("\n");

describe("lab lines grounded on their own row", () => {
  it.each([
    // model line, the verdict it gets, the row it grounds on
    ["Potassium, Repeat 6.9 mmol/L HH", "CRITICAL High", "Potassium, Repeat 6.9 HH mmol/L 3.5-5.1"],
    ["Potassium 6.9 mmol/L HH", "CRITICAL High", "Potassium, Repeat 6.9 HH mmol/L 3.5-5.1"],
    ["Potassium 4.1 mmol/L", "—", "Potassium 4.1 mmol/L 3.5-5.1"],
    ["TSH 0.01 uIU/mL LL", "CRITICAL Low", "TSH 0.01 LL uIU/mL 0.45-4.50"],
    ["Glucose 19 mg/dL LL", "CRITICAL Low", "Glucose 19 LL mg/dL 70-99"],
    ["Glucose 19 LL mg/dL", "CRITICAL Low", "Glucose 19 LL mg/dL 70-99"],
    ["MCHC 33.0 g/dL", "—", "MCHC 33.0 g/dL 32.0-36.0"],
    ["LDL 190 mg/dL H", "High", "LDL 190 H mg/dL <100"],
    ["pH 7.12 L", "Low", "pH 7.12 L 7.35-7.45"],
    ["INR 5.8 HH", "CRITICAL High", "INR 5.8 HH 0.9-1.1"],
    ["Chloride 95 mmol/L L", "Low", "Chloride 95L mmol/L 98-107"],
    ["Triglycerides 180 mg/dL H", "High", "Triglycerides 180 H mg/dL 0-149"],
    ["Urine sodium 45 mmol/L", "—", "Sodium, Urine 45 mmol/L Not Estab."],
    // Invented values, values of another row or unit, and range limits are refused.
    ["Potassium 5.9 mmol/L HH", DROPPED, ""],
    ["Sodium 6.9 mmol/L", DROPPED, ""],
    ["Glucose 4.1 mg/dL", DROPPED, ""],
    ["Sodium 45 mg/dL", DROPPED, ""],
    ["Triglycerides 45 mmol/L", DROPPED, ""],
    ["TSH 0.45 uIU/mL", DROPPED, ""],
  ])("%s → %s", async (modelLine, verdict, row) => {
    answerWith(modelLine);
    const result = await scanDocumentWithLlm(REPORT);
    const finding = result?.findings[0];
    expect(finding ? (finding.lab?.verdict.label ?? "no lab") : DROPPED).toBe(verdict);
    if (finding) expect(REPORT.slice(finding.start, finding.end)).toBe(row);
  });

  it("gives one finding for one value told twice in other words", async () => {
    registerLlmRunner({
      isReady: () => true,
      run: async () => "FIRST - ABNORMAL FINDINGS\n- Elevated glucose of 212 mg/dL\n- Glucose 212 mg/dL H\n- LDL 190 mg/dL H",
    });
    const source = "Glucose 212 H mg/dL 70-99\nLDL 190 H mg/dL <100";
    const result = await scanDocumentWithLlm(source);
    expect(result?.findings.map((finding) => source.slice(finding.start, finding.end))).toEqual([
      "Glucose 212 H mg/dL 70-99",
      "LDL 190 H mg/dL <100",
    ]);
    expect(result?.droppedUngrounded).toEqual([]);
  });

  it("keeps the unit printed after the flag", async () => {
    answerWith("Glucose 19 LL mg/dL");
    const result = await scanDocumentWithLlm(REPORT);
    expect(result?.findings[0].lab).toMatchObject({ analyte: "Glucose", value: 19, unit: "mg/dL" });
  });
});
