import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

type Global = { __QUORV__?: unknown };
type Handler = (args: Record<string, unknown>) => Promise<unknown>;

// A fake desktop bridge: each command answers through its handler; every call
// and every event subscription is recorded.
function fakeHost(handlers: Record<string, Handler>) {
  const calls: Array<[string, Record<string, unknown>]> = [];
  const listeners = new Map<string, (payload: unknown) => void>();
  (globalThis as Global).__QUORV__ = {
    invoke: (command: string, args: Record<string, unknown>) => {
      calls.push([command, args]);
      const handler = handlers[command];
      return handler ? handler(args) : Promise.reject("unknown command " + command);
    },
    listen: (event: string, handler: (payload: unknown) => void) => {
      listeners.set(event, handler);
      return () => listeners.delete(event);
    },
  };
  return { calls, listeners, commands: () => calls.map(([command]) => command) };
}

// Each test gets the module state of a fresh page load.
const freshModules = async () => {
  vi.resetModules();
  return {
    control: await import("./modelControl"),
    native: await import("./nativeRunner"),
    runner: await import("./runner"),
  };
};

const status = (loaded: boolean) => ({ downloaded: true, loaded, partial_bytes: 0, total_bytes: 2_098_460_480, path: "/m" });

beforeEach(() => {
  for (const level of ["info", "warn"] as const) vi.spyOn(console, level).mockImplementation(() => {});
});
afterEach(() => {
  delete (globalThis as Global).__QUORV__;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("outside the desktop host", () => {
  it("answers nothing and refuses downloads and loads", async () => {
    const { control, runner, native } = await freshModules();
    expect(await runner.runImpressionLLMRaw("", "hello")).toBeNull();
    expect(await control.getModelStatus()).toBeNull();
    await expect(control.loadModel()).rejects.toThrow("model load requires the desktop app");
    await expect(control.downloadModel()).rejects.toThrow("model download requires the desktop app");
    await expect(control.unloadModel()).resolves.toBeUndefined();
    expect(await native.nativeLlmRunner().run("", "hello")).toBeNull();
  });
});

describe("runner registry", () => {
  it("turns a throwing runner into null with a warning", async () => {
    const { runner } = await freshModules();
    runner.registerLlmRunner({ isReady: () => true, run: async () => Promise.reject(new Error("boom")) });
    expect(await runner.runImpressionLLMRaw("s", "u", { maxTokens: 5 })).toBeNull();
    expect(console.warn).toHaveBeenCalledWith("🧠 raw LLM run threw:", new Error("boom"));
  });
});

describe("model control", () => {
  it("sends one load for two simultaneous callers and then knows the model is resident", async () => {
    const { control } = await freshModules();
    const host = fakeHost({ llm_load_model: async () => null });
    await Promise.all([control.loadModel(), control.loadModel()]);
    await control.loadModel();
    expect(host.commands()).toEqual(["llm_load_model"]);
    expect(control.isModelLoaded()).toBe(true);
  });

  it("waits for a load already running in the host, polling once a second", async () => {
    vi.useFakeTimers();
    const { control } = await freshModules();
    let polls = 0;
    const host = fakeHost({
      llm_load_model: () => Promise.reject("model load already in progress"),
      llm_model_status: async () => status(++polls === 3),
    });
    const load = control.loadModel();
    await vi.advanceTimersByTimeAsync(2_999);
    expect(polls).toBe(2);
    await vi.advanceTimersByTimeAsync(1);
    await expect(load).resolves.toBeUndefined();
    expect(control.isModelLoaded()).toBe(true);
    expect(host.commands()).toEqual(["llm_load_model", "llm_model_status", "llm_model_status", "llm_model_status"]);
  });

  it("fails with the host's text after 120 polls without the model", async () => {
    vi.useFakeTimers();
    const { control } = await freshModules();
    const host = fakeHost({
      llm_load_model: () => Promise.reject("Model load Already In Progress"),
      llm_model_status: async () => status(false),
    });
    const load = control.loadModel();
    const outcome = expect(load).rejects.toBe("Model load Already In Progress");
    await vi.advanceTimersByTimeAsync(120_000);
    await outcome;
    expect(host.commands().filter((command) => command === "llm_model_status")).toHaveLength(120);
  });

  it("passes other load failures on at once, and a later call tries again", async () => {
    const { control } = await freshModules();
    let attempts = 0;
    fakeHost({ llm_load_model: () => (++attempts === 1 ? Promise.reject("model load: bad file") : Promise.resolve(null)) });
    await expect(control.loadModel()).rejects.toBe("model load: bad file");
    await expect(control.loadModel()).resolves.toBeUndefined();
  });

  it("treats the model as gone after an unload, even a failed one", async () => {
    const { control } = await freshModules();
    fakeHost({ llm_model_status: async () => status(true), llm_unload_model: () => Promise.reject("busy") });
    await control.getModelStatus();
    expect(control.isModelLoaded()).toBe(true);
    await expect(control.unloadModel()).rejects.toBe("busy");
    expect(control.isModelLoaded()).toBe(false);
  });

  it("shares one download, reports its progress and always stops listening", async () => {
    const { control } = await freshModules();
    let finish!: () => void;
    const host = fakeHost({ llm_download_model: () => new Promise((resolve) => (finish = () => resolve(null))) });
    const seen: number[] = [];
    const first = control.downloadModel((progress) => seen.push(progress.pct));
    const second = control.downloadModel();
    await vi.waitFor(() => expect(host.listeners.size).toBe(1));
    host.listeners.get("llm-download-progress")!({ downloaded: 1, total: 2, pct: 50 });
    finish();
    await Promise.all([first, second]);
    expect(seen).toEqual([50]);
    expect(host.commands()).toEqual(["llm_download_model"]);
    expect(host.listeners.size).toBe(0);

    fakeHost({ llm_download_model: () => Promise.reject("download stream: reset") });
    await expect(control.downloadModel(() => {})).rejects.toBe("download stream: reset");
  });

  it("tells a status it cannot get by null", async () => {
    const { control } = await freshModules();
    fakeHost({ llm_model_status: () => Promise.reject("poisoned lock: another task failed inside") });
    expect(await control.getModelStatus()).toBeNull();
  });
});

describe("native runner", () => {
  it("loads on demand, then generates with the prompts and token limit", async () => {
    const { native, runner } = await freshModules();
    const host = fakeHost({ llm_load_model: async () => null, llm_generate: async () => "FIRST\nanswer" });
    native.registerNativeRunner();
    native.registerNativeRunner();
    expect(console.info).toHaveBeenCalledTimes(1);
    expect(await runner.runImpressionLLMRaw("sys", "user", { maxTokens: 2_048 })).toBe("FIRST\nanswer");
    expect(await runner.runImpressionLLMRaw("", "again")).toBe("FIRST\nanswer");
    expect(host.calls).toEqual([
      ["llm_load_model", {}],
      ["llm_generate", { systemPrompt: "sys", userPrompt: "user", maxTokens: 2_048 }],
      ["llm_generate", { systemPrompt: "", userPrompt: "again" }],
    ]);
  });

  it.each([
    ["an empty answer", { llm_load_model: async () => null, llm_generate: async () => "" }],
    ["a failed generation", { llm_load_model: async () => null, llm_generate: () => Promise.reject("model not loaded — call llm_load_model first") }],
    ["a failed load", { llm_load_model: () => Promise.reject("model load: missing") }],
  ])("answers null for %s", async (_, handlers: Record<string, Handler>) => {
    const { native } = await freshModules();
    fakeHost(handlers);
    expect(await native.nativeLlmRunner().run("", "u")).toBeNull();
  });
});
