import { describe, expect, it } from "vitest";
import { registerLlmRunner } from "@/lib/llm/runner";
import { quietModelTests } from "@/lib/testing/quietModel";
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
