import { afterEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { db } from "@/lib/store";
import { logIn, logOut, UNLOCK_STEPS, UPKEEP_WAIT_MS } from "./login";

// A tag sealing held up for as long as the test says, as when other pages of
// the profile hold its store.
const sealing = vi.hoisted(() => ({ release: undefined as (() => void) | undefined }));
vi.mock("@/lib/store/tagMigration", async (original) => {
  const actual = await original<typeof import("@/lib/store/tagMigration")>();
  return {
    ...actual,
    sealPlainTags: async (...args: Parameters<typeof actual.sealPlainTags>) => {
      await new Promise<void>((resolve) => (sealing.release = resolve));
      return actual.sealPlainTags(...args);
    },
  };
});

afterEach(() => {
  vi.useRealTimers();
  logOut(() => undefined);
});

describe("the unlock", () => {
  it("says each step it takes, and opens the profile when an upkeep step is held up past its wait", async () => {
    resetBrowserStorage();
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const steps: string[] = [];
    let reachedTags!: () => void;
    const atTags = new Promise<void>((resolve) => (reachedTags = resolve));
    let loggedIn = false;
    const unlocking = logIn(
      "4321",
      () => (loggedIn = true),
      (text) => {
        steps.push(text);
        if (text === UNLOCK_STEPS.tags) reachedTags();
      },
    );
    await atTags;
    await vi.advanceTimersByTimeAsync(UPKEEP_WAIT_MS - 1);
    expect(loggedIn).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    vi.useRealTimers();
    await unlocking;
    expect(loggedIn).toBe(true);
    expect(steps).toEqual([UNLOCK_STEPS.key, UNLOCK_STEPS.legacy, UNLOCK_STEPS.tags, UNLOCK_STEPS.pictures, UNLOCK_STEPS.settings]);
    // The profile is usable meanwhile.
    await db.daily_data.count();
    sealing.release?.();
  });
});
