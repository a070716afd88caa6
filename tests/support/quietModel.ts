// Test set-up for code that logs and asks the model: console lines are kept
// quiet and the null runner is registered again after each test.
import { afterEach, beforeEach, vi } from "vitest";
import { nullLlmRunner, registerLlmRunner } from "@/lib/llm/runner";

export function quietModelTests(): void {
  beforeEach(() => {
    vi.spyOn(console, "info").mockImplementation(() => {});
    vi.spyOn(console, "warn").mockImplementation(() => {});
  });
  afterEach(() => {
    registerLlmRunner(nullLlmRunner);
    vi.restoreAllMocks();
  });
}
