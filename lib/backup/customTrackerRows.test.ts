import { beforeEach, describe, expect, it } from "vitest";
import { customField } from "@/lib/customTrackers/definitions";
import { deployTracker, loadCustomTrackers } from "@/lib/customTrackers/store";
import { loadDayValues, saveCustomEntry } from "@/lib/customTrackers/entries";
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
const fieldsOf = async (name: string) => (await loadCustomTrackers()).find((t) => t.name === name)?.fields.map((f) => f.name);

async function syncBothWays(): Promise<void> {
  await openDevice("1111");
  const fromA = await exportAllData();
  await openDevice("2222");
  await importData(fromA, { mode: "sync" });
  const fromB = await exportAllData();
  await openDevice("1111");
  await importData(fromB, { mode: "sync" });
}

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

  // Trackers are never taken off the list; what a device removes is a field of one, by deploying it again.
  it.each([
    ["the same day", 10],
    ["the next day", 24 + 10],
  ])("keep a field removed on one device removed, when the other, not having seen it, deployed %s", async (_, otherHour) => {
    const day = (h: number) => new Date(2024, 4, 2, h);
    await openDevice("1111");
    const knees = await deployTracker({ name: "Knees", fields: [customField("Ache", "severity"), customField("Swelling", "checkbox")] }, day(8));
    await syncBothWays();
    await openDevice("1111");
    await deployTracker({ ...knees, fields: knees.fields.filter((f) => f.name === "Ache") }, day(9));
    await openDevice("2222");
    await deployTracker({ name: "Spoons", fields: [customField("Count", "number")] }, day(otherHour));
    await syncBothWays();
    for (const pin of ["1111", "2222"]) {
      await openDevice(pin);
      expect(await names()).toEqual(["Knees", "Spoons"]);
      expect(await fieldsOf("Knees")).toEqual(["Ache"]);
    }
  });

  it("keep the text typed into one field on both devices the same day, before either had synced", async () => {
    const notes = { ...customField("Notes", "text"), id: "field-notes" };
    const knees = { id: "custom-knees", name: "Knees", category: "custom", fields: [notes] };
    for (const [pin, line] of [["1111", "Ached on waking."], ["2222", "Stiff at night."]]) {
      await openDevice(pin);
      await saveCustomEntry(knees, "2024-05-02", { "field-notes": line });
    }
    await syncBothWays();
    for (const pin of ["1111", "2222"]) {
      await openDevice(pin);
      const text = String((await loadDayValues(knees, "2024-05-02"))?.["field-notes"]);
      expect(text.split("\n").sort()).toEqual(["Ached on waking.", "Stiff at night."]);
    }
  });
});

describe("a custom tracker's day saved from a page that read it before a merge changed it", () => {
  it("keeps what the merge brought: the other device's text beside the typing, and the fields the page left alone", async () => {
    const fields = [
      { ...customField("Notes", "text"), id: "field-notes" },
      { ...customField("Pain", "number"), id: "field-pain" },
      { ...customField("Mood", "dropdown"), id: "field-mood" },
    ];
    const knees = { id: "custom-knees", name: "Knees", category: "custom", fields };
    const DAY = "2024-05-02";
    await openDevice("1111");
    await saveCustomEntry(knees, DAY, { "field-notes": "Ached on waking.", "field-pain": 3 });
    await syncBothWays();
    await openDevice("2222");
    const shown = (await loadDayValues(knees, DAY))!;

    await openDevice("1111");
    const before = (await loadDayValues(knees, DAY))!;
    await saveCustomEntry(knees, DAY, { ...before, "field-notes": "Ached on waking.\nBetter by noon.", "field-pain": 5 }, before);
    await syncBothWays();
    await openDevice("2222");
    await saveCustomEntry(knees, DAY, { ...shown, "field-notes": "Ached on waking.\nStiff at night.", "field-mood": "Option 2" }, shown);
    await syncBothWays();

    for (const pin of ["1111", "2222"]) {
      await openDevice(pin);
      const held = (await loadDayValues(knees, DAY))!;
      expect(held).toMatchObject({ "field-pain": 5, "field-mood": "Option 2" });
      expect(String(held["field-notes"]).split("\n").sort()).toEqual(["Ached on waking.", "Better by noon.", "Stiff at night."]);
    }
  });
});
