import { beforeEach, describe, expect, it } from "vitest";
import { customField } from "@/lib/customTrackers/definitions";
import { deployTracker, loadCustomTrackers } from "@/lib/customTrackers/store";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { closeProfileDb } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { exportAllData, importData } from "./exportImport";

async function openDevice(pin: string): Promise<void> {
  closeProfileDb();
  clearSessionKey();
  await unlockProfile(pin);
}

const names = async () => (await loadCustomTrackers()).map((t) => t.name).sort();

beforeEach(resetBrowserStorage);

describe("custom tracker lists of two devices", () => {
  it("join by id when both deployed on the same day, and settle after syncing back and forth", async () => {
    const day = (hour: number) => new Date(2024, 4, 2, hour);
    await openDevice("1111");
    await deployTracker({ name: "Knees", fields: [customField("Ache", "severity")] }, day(9));
    await openDevice("2222");
    await deployTracker({ name: "Spoons", fields: [customField("Count", "number")] }, day(10));

    for (let round = 0; round < 2; round++) {
      await openDevice("1111");
      const fromA = await exportAllData();
      await openDevice("2222");
      await importData(fromA, { mode: "sync" });
      expect(await names()).toEqual(["Knees", "Spoons"]);
      const fromB = await exportAllData();
      await openDevice("1111");
      const result = await importData(fromB, { mode: "sync" });
      expect(await names()).toEqual(["Knees", "Spoons"]);
      if (round === 1) expect(result.daily_data?.updated).toBe(0);
    }
  });
});
