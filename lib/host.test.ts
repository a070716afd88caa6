import { afterEach, describe, expect, it } from "vitest";
import { invoke, isDesktopApp, listen, NOT_DESKTOP } from "./host";

type Global = { __QUORV__?: unknown };

afterEach(() => {
  delete (globalThis as Global).__QUORV__;
});

describe("host door", () => {
  it("switches off cleanly outside the desktop app", async () => {
    expect(isDesktopApp()).toBe(false);
    await expect(invoke("sync_stop")).rejects.toBe(NOT_DESKTOP);
    const stop = await listen("quorv:sync-data-received", () => {});
    expect(stop()).toBeUndefined();
  });

  it("passes calls and events through the bridge", async () => {
    const handlers = new Map<string, (payload: unknown) => void>();
    (globalThis as Global).__QUORV__ = {
      invoke: async (command: string, args: Record<string, unknown>) => ({ command, args }),
      listen: (event: string, handler: (payload: unknown) => void) => {
        handlers.set(event, handler);
        return () => handlers.delete(event);
      },
    };
    expect(isDesktopApp()).toBe(true);
    await expect(invoke("llm_model_status")).resolves.toEqual({ command: "llm_model_status", args: {} });
    const seen: unknown[] = [];
    const stop = await listen<{ pct: number }>("llm-download-progress", (p) => seen.push(p.pct));
    handlers.get("llm-download-progress")!({ pct: 42 });
    stop();
    expect(seen).toEqual([42]);
    expect(handlers.size).toBe(0);
  });
});
