// A save made on this device while a merge is under way (the merge has read
// the rows and is still working through them) is not written over by the merge.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { on, pass, real, snapshotOf, sync, type Device } from "@/tests/support/syncDevices";
import { loadPage, pageTextStore } from "@/lib/trackers/journal-store";
import { mergeTexts } from "@/lib/store/crdt";
import { importData } from "./exportImport";

const hook = vi.hoisted(() => ({ afterRead: undefined as (() => Promise<void>) | undefined }));
vi.mock("@/lib/store/storedRows", async (original) => {
  const real = await original<typeof import("@/lib/store/storedRows")>();
  return {
    ...real,
    readStoredRows: async (...args: Parameters<typeof real.readStoredRows>) => {
      const rows = await real.readStoredRows(...args);
      const run = hook.afterRead;
      hook.afterRead = undefined;
      await run?.();
      return rows;
    },
  };
});

beforeEach(() => {
  resetBrowserStorage();
  vi.useFakeTimers({ toFake: ["Date"] });
  real.now = Date.parse("2024-03-01T08:00:00Z");
});
afterEach(() => vi.useRealTimers());

const PAGE = { date: "2024-03-01", kind: "main" };
const type = (before: string, after: string) => pageTextStore(PAGE).write((stored) => mergeTexts(before, after, stored));

describe("a merge under way while this device saves", () => {
  it.each([
    ["a page both devices held", "Morning."],
    ["a page new to both, the merge's and this device's", ""],
  ])("keeps the words saved meanwhile beside the ones the merge brought: %s", async (_, start) => {
    const a: Device = { pin: "1111", skew: 0 };
    const b: Device = { pin: "2222", skew: 0 };
    await on(a);
    if (start) await type("", start);
    await sync(a, b);
    pass();
    await on(a);
    await type(start, [start, "From A."].filter(Boolean).join("\n"));
    const fromA = await snapshotOf(a);

    await on(b);
    hook.afterRead = () => type(start, [start, "Typed on B."].filter(Boolean).join("\n")).then(() => undefined);
    await importData(fromA, { from: "A" });
    expect((await loadPage(PAGE)).split("\n").sort()).toEqual(["From A.", start, "Typed on B."].filter(Boolean).sort());
    await sync(a, b);
    await on(a);
    expect((await loadPage(PAGE)).split("\n").sort()).toEqual(["From A.", start, "Typed on B."].filter(Boolean).sort());
  });
});
