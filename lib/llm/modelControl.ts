// Status, download, load, unload and generation over the host's model
// commands. One copy of this state per page load: the host keeps the model
// itself, so the status is asked again whenever a page needs it.
import { invoke, isDesktopApp, listen } from "@/lib/host";
import type { LlmRunOptions } from "./runner";

export const EXPECTED_MODEL_BYTES = 2_098_460_480;

export type ModelStatus = {
  downloaded: boolean;
  loaded: boolean;
  partial_bytes: number;
  total_bytes: number;
  path: string;
};

export type DownloadProgress = { downloaded: number; total: number; pct: number };

// A load that collided with one already running in the host is waited for by
// asking the status this often, this many times.
const COLLIDED_LOAD_CHECKS = 120;
const COLLIDED_LOAD_INTERVAL_MS = 1_000;

let loaded = false;
let runningDownload: Promise<unknown> | null = null;
let runningLoad: Promise<void> | null = null;

export function isModelLoaded(): boolean {
  return loaded;
}

export async function getModelStatus(): Promise<ModelStatus | null> {
  if (!isDesktopApp()) return null;
  try {
    const status = await invoke<ModelStatus>("llm_model_status");
    loaded = Boolean(status.loaded);
    return status;
  } catch (error) {
    console.warn("🧠 llm_model_status failed:", error);
    return null;
  }
}

export async function downloadModel(onProgress?: (progress: DownloadProgress) => void): Promise<void> {
  if (!isDesktopApp()) throw new Error("model download requires the desktop app");
  let stopListening: (() => void) | undefined;
  try {
    if (onProgress) stopListening = await listen<DownloadProgress>("llm-download-progress", onProgress);
    if (!runningDownload) {
      runningDownload = invoke("llm_download_model").finally(() => {
        runningDownload = null;
      });
    }
    await runningDownload;
  } finally {
    stopListening?.();
  }
}

export function loadModel(): Promise<void> {
  if (!isDesktopApp()) return Promise.reject(new Error("model load requires the desktop app"));
  if (loaded) return Promise.resolve();
  if (!runningLoad) {
    runningLoad = startLoad().finally(() => {
      runningLoad = null;
    });
  }
  return runningLoad;
}

function failureText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

async function startLoad(): Promise<void> {
  try {
    await invoke("llm_load_model");
    loaded = true;
    return;
  } catch (error) {
    if (/already in progress/i.test(failureText(error))) {
      console.info("🧠 load collided with one already running — waiting for it");
      for (let check = 0; check < COLLIDED_LOAD_CHECKS; check++) {
        await pause(COLLIDED_LOAD_INTERVAL_MS);
        if ((await getModelStatus())?.loaded) {
          loaded = true;
          return;
        }
      }
    }
    throw error;
  }
}

export async function unloadModel(): Promise<void> {
  if (!isDesktopApp()) return;
  try {
    await invoke("llm_unload_model");
  } finally {
    loaded = false;
  }
}

export function generateText(systemPrompt: string, userPrompt: string, options?: LlmRunOptions): Promise<string> {
  const args: Record<string, unknown> = { systemPrompt, userPrompt };
  if (options?.maxTokens !== undefined) args.maxTokens = options.maxTokens;
  return invoke<string>("llm_generate", args);
}
