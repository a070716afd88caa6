// The runner that answers with the on-device model in the desktop host,
// loading the model on first use.
import { isDesktopApp } from "@/lib/host";
import { generateText, isModelLoaded, loadModel } from "./modelControl";
import { registerLlmRunner, type LlmRunner } from "./runner";

export function nativeLlmRunner(): LlmRunner {
  return {
    isReady: isModelLoaded,
    async run(systemPrompt, userPrompt, options) {
      if (!isModelLoaded()) {
        if (!isDesktopApp()) {
          console.info("🧠 not running in the desktop app — no model answer");
          return null;
        }
        console.info("🧠 model not resident — loading it now");
        try {
          await loadModel();
        } catch (error) {
          console.warn("🧠 model load failed:", error);
          return null;
        }
        if (!isModelLoaded()) {
          console.warn("🧠 model load reported success but the model is still not resident");
          return null;
        }
      }
      const started = performance.now();
      try {
        const text = await generateText(systemPrompt, userPrompt, options);
        const elapsed = Math.round(performance.now() - started);
        console.info("🧠 MedGemma generated " + text.length + " chars in " + elapsed + "ms");
        return text || null;
      } catch (error) {
        console.warn("🧠 MedGemma generate failed:", error);
        return null;
      }
    },
  };
}

let nativeRegistered = false;

export function registerNativeRunner(): void {
  if (nativeRegistered) return;
  nativeRegistered = true;
  registerLlmRunner(nativeLlmRunner());
  console.info("🧠 native MedGemma runner registered");
}
