// The day's reflection on one device while a sync merges the other device's
// answer into it, over the real store and merge.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { on, pass, real, send, sync, type Device } from "@/tests/support/syncDevices";
import { openEditedText } from "@/lib/daily-data/editedText";
import { changeReflection, loadReflection, reflectionTextStore } from "./reflection";

const DAY = "2024-03-01";
const PROMPT = "goals-1";
const a: Device = { name: "Kitchen Laptop", pin: "1111", skew: 0 };
const b: Device = { name: "Bedroom PC", pin: "2222", skew: 3 * 60_000 };
const answer = (response: string) => changeReflection(DAY, PROMPT, (stored) => ({ ...stored, response }));
const noView = { selection: () => null, show: () => {} };

beforeEach(() => {
  resetBrowserStorage();
  vi.useFakeTimers({ toFake: ["Date"] });
  real.now = Date.parse("2024-03-01T08:00:00Z");
});
afterEach(() => vi.useRealTimers());

describe("a reflection being written while a merge lands", () => {
  it("saves the answer typed into the older copy beside the merged one, on both devices", async () => {
    await on(a);
    await answer("Rest first.");
    await sync(a, b);
    await on(b);
    const edited = await openEditedText(reflectionTextStore(DAY, PROMPT), noView);
    pass();
    await on(a);
    await answer("Rest first. Then a walk.");
    pass();
    await send(a, b);
    edited.edit("Rest first. Call Sam.");
    await edited.save();
    await sync(b, a);
    for (const dev of [a, b]) {
      await on(dev);
      expect(await loadReflection(DAY, PROMPT)).toMatchObject({ response: "Rest first. Call Sam. Then a walk.", isDismissed: false });
    }
  });

  it("keeps a merged answer when the prompt is dismissed from a card that showed an older one", async () => {
    await on(a);
    await answer("Kept.");
    await send(a, b);
    await changeReflection(DAY, PROMPT, (stored) => ({ ...stored, isDismissed: true }));
    expect(await loadReflection(DAY, PROMPT)).toMatchObject({ response: "Kept.", isDismissed: true });
  });
});
