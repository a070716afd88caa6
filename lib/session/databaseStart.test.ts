import { afterEach, describe, expect, it, vi } from "vitest";

const opening = vi.hoisted(() => ({ finish: undefined as undefined | ((ok: boolean) => void) }));
vi.mock("@/lib/store", () => ({
  initDatabase: () => new Promise<void>((resolve, reject) => (opening.finish = (ok) => (ok ? resolve() : reject(new Error("no"))))),
}));
import { START_TIMEOUT_TEXT, startDatabase } from "./databaseStart";

afterEach(() => vi.useRealTimers());

describe("a database start that outlasts its time-out", () => {
  it.each([
    ["opens later", true],
    ["fails later", false],
  ])("reports the time-out, and says when the start that went on %s", async (_, ok) => {
    vi.useFakeTimers();
    const started = startDatabase(10);
    await vi.advanceTimersByTimeAsync(10);
    const outcome = await started;
    expect(outcome.error).toBe(START_TIMEOUT_TEXT);
    opening.finish!(ok);
    expect(await outcome.opened).toBe(ok);
  });

  it("reports a start that opens in time as opened, with nothing to wait for", async () => {
    const started = startDatabase(10_000);
    opening.finish!(true);
    expect(await started).toEqual({ error: null });
  });
});
