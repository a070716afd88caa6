import { describe, expect, it, vi } from "vitest";
import { quietModelTests } from "@/tests/support/quietModel";
import { CLEANUP_PROMPT, runRoute, type StepResult } from "./promptRoutes";

quietModelTests();

describe("prompt comparison routes", () => {
  it("runs the deterministic parser without the model, and says when it found nothing", async () => {
    const generate = vi.fn(async () => "never");
    const steps: StepResult[] = [];
    await runRoute(3, "Dear patient, all is well.", generate, (step) => steps.push(step));
    await runRoute(3, "Potassium 6.9 mmol/L 3.5-5.1", generate, (step) => steps.push(step));
    expect(generate).not.toHaveBeenCalled();
    expect(steps.map((step) => [step.label, step.text])).toEqual([
      ["3 · deterministic lab parser", "(no lab results parsed)"],
      ["3 · deterministic lab parser", "Potassium — 6.9 mmol/L — H  (ref 3.5-5.1)"],
    ]);
  });

  it("feeds the first step's answer to the second and keeps finished steps when one fails", async () => {
    const generate = vi.fn(async (prompt: string, _maxTokens: number) => {
      if (prompt.startsWith(CLEANUP_PROMPT)) throw new Error("llm_generate: busy");
      return "FIRST\nnodule";
    });
    const steps: StepResult[] = [];
    await expect(runRoute(1, "Triage note", generate, (step) => steps.push(step))).rejects.toThrow("busy");
    expect(steps.map((step) => step.label)).toEqual(["1a · findings scan (ed route)"]);
    expect(generate.mock.calls[1][0]).toBe(CLEANUP_PROMPT + "\n\nLIST:\nFIRST\nnodule");
    expect(generate.mock.calls.map((call) => call[1])).toEqual([2_048, 1_500]);
  });
});
