import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createAutoSave, type SaveStatus } from "./journal-autosave";
import type { PageKey } from "./journal-store";

const MAIN: PageKey = { date: "2026-03-05", kind: "main" };
const THERAPY: PageKey = { date: "2026-03-05", kind: "therapy" };
const YESTERDAY: PageKey = { date: "2026-03-04", kind: "main" };

function setUp(fails = () => false) {
  const writes: [string, string][] = [];
  const statuses: SaveStatus[] = [];
  const autoSave = createAutoSave({
    save: async (page, text) => {
      if (fails()) throw new Error("disk full");
      writes.push([`${page.date}/${page.kind}`, text]);
    },
    onStatus: (status) => statuses.push(status),
  });
  return { autoSave, writes, statuses };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("auto-save", () => {
  it("writes a burst of typing once, 1000 ms after the last change", async () => {
    const { autoSave, writes } = setUp();
    autoSave.change(MAIN, "H");
    await vi.advanceTimersByTimeAsync(600);
    autoSave.change(MAIN, "Hi");
    await vi.advanceTimersByTimeAsync(999);
    expect(writes).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(writes).toEqual([["2026-03-05/main", "Hi"]]);
  });

  it.each([
    ["another kind", THERAPY],
    ["another day", YESTERDAY],
  ])("writes the waiting text under its own page at once when %s is typed on", async (_, other) => {
    const { autoSave, writes } = setUp();
    autoSave.change(MAIN, "typed on main");
    autoSave.change(other, "x");
    await vi.advanceTimersByTimeAsync(0);
    expect(writes).toEqual([["2026-03-05/main", "typed on main"]]);
    await vi.advanceTimersByTimeAsync(1000);
    expect(writes[1]).toEqual([`${other.date}/${other.kind}`, "x"]);
  });

  it("flush writes the waiting text now, and nothing twice", async () => {
    const { autoSave, writes } = setUp();
    autoSave.change(MAIN, "");
    await autoSave.flush();
    await vi.advanceTimersByTimeAsync(2000);
    await autoSave.flush();
    expect(writes).toEqual([["2026-03-05/main", ""]]);
  });

  it("is pending while a text waits or is being written, and after a failed write no more", async () => {
    let endWrite!: (failed?: Error) => void;
    const autoSave = createAutoSave({ save: () => new Promise<void>((resolve, reject) => (endWrite = (failed) => (failed ? reject(failed) : resolve()))) });
    expect(autoSave.pending()).toBe(false);
    for (const outcome of [undefined, new Error("disk full")]) {
      autoSave.change(MAIN, "typed");
      expect(autoSave.pending()).toBe(true);
      const flushed = autoSave.flush();
      await vi.advanceTimersByTimeAsync(0);
      expect(autoSave.pending()).toBe(true);
      endWrite(outcome);
      await flushed;
      expect(autoSave.pending()).toBe(false);
    }
  });

  it("reports a failed write, and the next change saves the text", async () => {
    let failing = true;
    const { autoSave, writes, statuses } = setUp(() => failing);
    autoSave.change(MAIN, "kept");
    await vi.advanceTimersByTimeAsync(1000);
    expect(statuses).toEqual(["saving", "failed"]);
    failing = false;
    autoSave.change(MAIN, "kept!");
    await vi.advanceTimersByTimeAsync(1000);
    expect(writes).toEqual([["2026-03-05/main", "kept!"]]);
    expect(statuses.at(-1)).toBe("idle");
  });
});
