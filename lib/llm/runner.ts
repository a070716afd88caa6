// The registry of the one object that can run a prompt. Every page that wants
// a model answer asks through `runImpressionLLMRaw`, which answers text or
// null and never fails; until a real runner is registered nothing answers.

export type LlmRunOptions = { maxTokens?: number };

export type LlmRunner = {
  run(systemPrompt: string, userPrompt: string, options?: LlmRunOptions): Promise<string | null>;
  isReady(): boolean;
};

export const nullLlmRunner: LlmRunner = {
  run: async () => null,
  isReady: () => false,
};

let current: LlmRunner = nullLlmRunner;

export function registerLlmRunner(runner: LlmRunner): void {
  current = runner;
}

/** Whether the registered runner can answer now, without loading anything. */
export function isLlmRunnerReady(): boolean {
  return current.isReady();
}

export async function runImpressionLLMRaw(
  systemPrompt: string,
  userPrompt: string,
  options?: LlmRunOptions,
): Promise<string | null> {
  try {
    return await current.run(systemPrompt, userPrompt, options);
  } catch (error) {
    console.warn("🧠 raw LLM run threw:", error);
    return null;
  }
}
