import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { addFoodEntry, readFoodDays } from "./food-choice-store";
import { changeEnergyDay, readEnergyDays } from "./energy-store";
import { movementStore, readMovement } from "./movement-store";
import { readAllDays, saveDay } from "./reproductive-log";
import { NEW_DAY } from "./definitions/reproductive-health";
import { readCrisisRows } from "./crisis-log";
import { readWork, saveWork } from "./work-log";
import { addEntry, readWindow } from "./weather-log";
import { getAllCategoryData, saveData } from "@/lib/daily-data";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.spyOn(console, "warn").mockImplementation(() => {});
});

const DATES = ["2024-05-01", "2024-05-02"];

// The trackers whose History reads rows of their own: two days saved as the
// page saves them, where a damaged row goes, and what the History reads.
const HISTORIES: { name: string; saveTwo: () => Promise<unknown>; badRow: { category: string; subcategory: string }; read: () => Promise<{ records: unknown[]; unreadable: number }> }[] = [
  {
    name: "food choice",
    saveTwo: async () => {
      for (const date of DATES) await addFoodEntry(date, "simple", { didEat: true, tags: [] });
    },
    badRow: { category: "tracker", subcategory: "food-choice" },
    read: readFoodDays,
  },
  {
    name: "energy",
    saveTwo: async () => {
      for (const date of DATES) await changeEnergyDay(date, (day) => ({ ...day, morningSpoons: 12 }));
    },
    badRow: { category: "tracker", subcategory: "energy" },
    read: () => readEnergyDays("2024-01-01", "2024-12-31"),
  },
  {
    name: "movement",
    saveTwo: async () => {
      for (const [i, date] of DATES.entries()) await movementStore.create({ id: `movement-${i}`, date, type: "walking" });
    },
    badRow: { category: "tracker", subcategory: "movement-9" },
    read: () => readMovement("2024-01-01", "2024-12-31"),
  },
  {
    name: "reproductive health",
    saveTwo: async () => {
      for (const date of DATES) await saveDay(date, { ...NEW_DAY, flow: "light" });
    },
    badRow: { category: "tracker", subcategory: "reproductive-health" },
    read: () => readAllDays("2024-12-31"),
  },
  {
    name: "crisis log",
    saveTwo: async () => {
      for (const [i, date] of DATES.entries()) await saveData(date, "tracker", `crisis-c${i}`, JSON.stringify({ id: `c${i}`, date, time: "10:00" }));
    },
    badRow: { category: "tracker", subcategory: "crisis-c9" },
    read: async () => {
      const { entries, unreadable } = readCrisisRows(await getAllCategoryData("tracker"));
      return { records: entries, unreadable };
    },
  },
  {
    name: "work and disability",
    saveTwo: async () => {
      for (const [i, date] of DATES.entries()) await saveWork("missed", { id: `w${i}`, date }, null);
    },
    badRow: { category: "user", subcategory: "missed-work-w9" },
    read: readWork,
  },
  {
    name: "weather",
    saveTwo: async () => {
      for (const date of DATES) await addEntry("weather", date, { weatherType: "rain", impact: 5, tags: [] });
    },
    badRow: { category: "tracker", subcategory: "weather" },
    read: () => readWindow("weather", 30, new Date(2024, 4, 20)),
  },
];

const DAMAGE: [string, unknown][] = [
  ["text that is not JSON", '{"id": "cut off'],
  ["a word", '"walked"'],
];

describe("a tracker's own History with a row it cannot read", () => {
  const cases = HISTORIES.flatMap((history) => DAMAGE.map(([damage, content]) => ({ ...history, damage, content })));

  it.each(cases)("$name, $damage: the other days are listed and the row is counted", async ({ saveTwo, badRow, read, content }) => {
    await saveTwo();
    await db.daily_data.add({ date: "2024-05-03", ...badRow, content, tags: [], metadata: { created_at: "", updated_at: "", user_id: "", version: 1 } });
    const { records, unreadable } = await read();
    expect([records.length, unreadable]).toEqual([2, 1]);
  });
});
