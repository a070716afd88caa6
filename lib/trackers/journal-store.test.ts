// A journal page left open on one device while a sync merges the other
// device's writing into it, over the real store and merge.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { on, pass, real, send, sync, type Device } from "@/tests/support/syncDevices";
import { openEditedText, type EditedText, type Selection } from "@/lib/daily-data/editedText";
import { loadPage, pageTextStore, savePage } from "./journal-store";

const page = { date: "2024-03-01", kind: "main" };
const a: Device = { name: "Kitchen Laptop", pin: "1111", skew: 0 };
const b: Device = { name: "Bedroom PC", pin: "2222", skew: -2 * 60_000 };

beforeEach(() => {
  resetBrowserStorage();
  vi.useFakeTimers({ toFake: ["Date"] });
  real.now = Date.parse("2024-03-01T08:00:00Z");
});
afterEach(() => vi.useRealTimers());

const typeAtEnd = (edited: EditedText, typed: string) => edited.edit(edited.text() + typed, (edited.text() + typed).length);

describe("a journal page open while a merge lands", () => {
  it.each([
    ["saved without looking again", false],
    ["shown again when the merge lands", true],
  ])("keeps both devices' lines once on both, %s", async (_, refreshed) => {
    await on(a);
    await savePage(page, "Morning.");
    await sync(a, b);
    await on(b);
    const shown: { text?: string; selection?: Selection | null } = {};
    const edited = await openEditedText(pageTextStore(page), { selection: () => [8, 8], show: (text, selection) => Object.assign(shown, { text, selection }) });
    pass();
    await on(a);
    await savePage(page, "Morning.\nA's line.");
    pass();
    await send(a, b);
    if (refreshed) {
      await edited.refresh();
      expect(shown).toEqual({ text: "Morning.\nA's line.", selection: [8, 8] });
    }
    typeAtEnd(edited, "\nB's line.");
    await edited.save();
    const both = refreshed ? "Morning.\nA's line.\nB's line." : "Morning.\nB's line.\nA's line.";
    expect(await loadPage(page)).toBe(both);
    await sync(b, a);
    for (const dev of [a, b]) {
      await on(dev);
      expect(await loadPage(page)).toBe(both);
    }
  });
});
