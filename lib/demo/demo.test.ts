import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { inZone, localMoment } from "@/tests/support/zones";
import { unlockProfile } from "@/lib/session/crypto";
import { db, formatLocalDate, initDatabase } from "@/lib/store";
import { saveData } from "@/lib/daily-data";
import { DEMO_PIN, getDemoStatus, isDemoPin, moveDemoDataToPin, resetDemoProfile, seedDemoProfile } from "@/lib/demo";
import { FIXTURE_EDITION, FIXTURE_ROWS } from "./fixture";
import { datedFixture, shiftText } from "./datedFixture";
import { DEMO_STAMP_KEY } from "./demoProfile";

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
});

describe("fixture", () => {
  it("has the kinds and counts of the demo", () => {
    const count = (test: (row: (typeof FIXTURE_ROWS)[number]) => boolean) => FIXTURE_ROWS.filter(test).length;
    expect(FIXTURE_ROWS).toHaveLength(130);
    const days = [...new Set(FIXTURE_ROWS.map((row) => row.date))].sort();
    const span = (Date.parse(days.at(-1)!) - Date.parse(days[0])) / 86_400_000 + 1;
    expect(span).toBe(57);
    const lists = FIXTURE_ROWS.filter((row) => Array.isArray((row.content as { entries?: unknown })?.entries));
    expect(lists).toHaveLength(53);
    expect(lists.reduce((sum, row) => sum + (row.content as { entries: unknown[] }).entries.length, 0)).toBe(61);
    expect(lists.filter((row) => (row.content as { entries: unknown[] }).entries.length === 0)).toHaveLength(2);
    expect(count((row) => row.subcategory === "self-care")).toBe(19);
    expect(count((row) => row.subcategory === "reproductive-health")).toBe(17);
    expect(count((row) => row.subcategory.startsWith("hydration-hydration-"))).toBe(17);
    expect(count((row) => row.category === "health")).toBe(7);
  });

  it("dates the newest row today", () => {
    const now = new Date();
    const rows = datedFixture(FIXTURE_ROWS, now);
    const newest = rows.map((row) => row.date).sort().at(-1);
    expect(newest).toBe(formatLocalDate(now));
    expect(rows.map((row) => row.subcategory)).toEqual(FIXTURE_ROWS.map((row) => row.subcategory));
  });

  // Evenings west of UTC and mornings east of it, where the UTC date is not today's.
  it.each([
    ["America/New_York", "2026-12-16", "20:00"],
    ["America/New_York", "2026-11-01", "23:59"],
    ["Pacific/Chatham", "2026-12-17", "08:00"],
    ["Australia/Sydney", "2026-10-04", "00:01"],
    ["Asia/Kolkata", "2026-12-17", "00:01"],
    ["Europe/Berlin", "2026-03-29", "23:59"],
  ])("in %s on %s at %s the newest row is dated that day", (zone, today, clock) =>
    inZone(zone, () => {
      const newest = datedFixture(FIXTURE_ROWS, localMoment(today, clock))
        .map((row) => row.date)
        .sort()
        .at(-1);
      expect(newest).toBe(today);
    }),
  );

  it.each([
    ["a date", "2026-03-31", 30, "2026-04-30"],
    ["not a date", "2026-13-45x", 30, "2026-13-45x"],
    ["an id", "bathroom-1774958400000", 30, "bathroom-1774958400000"],
  ])("shifts %s", (_name, text, days, expected) => {
    expect(shiftText(text, days)).toBe(expected);
  });

  it("keeps the local clock time of a moved time", () => {
    const moved = new Date(shiftText("2026-03-31T14:00:00.000Z", 30));
    const original = new Date("2026-03-31T14:00:00.000Z");
    expect([moved.getHours(), moved.getMinutes()]).toEqual([original.getHours(), original.getMinutes()]);
    const expectedDay = new Date(original);
    expectedDay.setDate(expectedDay.getDate() + 30);
    expect(formatLocalDate(moved)).toBe(formatLocalDate(expectedDay));
  });
});

// Each unlock runs two slow key derivations, and these tests unlock often.
describe("demo profile", { timeout: 30_000 }, () => {
  it("recognises the demo PIN with blanks around it", () => {
    expect(isDemoPin(` ${DEMO_PIN} `)).toBe(true);
    expect(isDemoPin(DEMO_PIN + "1")).toBe(false);
  });

  it("seeds once, keeps changes on a typed login, resets on request and follows a new edition", async () => {
    expect(await seedDemoProfile()).toBe(130);
    expect(storage.getItem(DEMO_STAMP_KEY)).toBe(FIXTURE_EDITION);
    await saveData("2020-01-01", "tracker", "pain", { entries: ["mine"] });
    expect(await seedDemoProfile()).toBe(131);
    expect(await resetDemoProfile()).toBe(130);
    expect(await db.daily_data.where("date").equals("2020-01-01").count()).toBe(0);
    storage.setItem(DEMO_STAMP_KEY, "2025-01-01T00:00:00.000Z");
    await saveData("2020-01-01", "tracker", "pain", { entries: ["mine"] });
    expect(await getDemoStatus()).toBe("ours-stale");
    expect(await seedDemoProfile()).toBe(130);
    expect(await db.user_tags.count()).toBe(2);
  });

  it("moves someone's own records off the demo PIN and gives the demo back", async () => {
    await unlockProfile(DEMO_PIN);
    await initDatabase();
    await saveData("2024-01-01", "journal", "main", { text: "my own diary" });
    await db.user_tags.add({ tag_name: "flare", color: "#000000", category_restrictions: [], is_hidden: false, is_system: false, behavior: "none", created_at: "t", updated_at: "t" });
    expect(await getDemoStatus()).toBe("foreign");

    await expect(moveDemoDataToPin("12")).rejects.toThrow("PIN must be at least 4 characters.");
    await expect(moveDemoDataToPin(DEMO_PIN)).rejects.toThrow(`Choose a PIN other than ${DEMO_PIN}`);
    await unlockProfile("7777");
    await saveData("2024-01-01", "tracker", "pain", {});
    await expect(moveDemoDataToPin("7777")).rejects.toThrow(
      "PIN 7777 is already in use. Pick a PIN that hasn't been set up yet.",
    );
    expect(await getDemoStatus()).toBe("foreign");

    expect(await moveDemoDataToPin(" 5555 ")).toBe(1);
    expect((await db.daily_data.toArray()).map((row) => row.content)).toEqual([{ text: "my own diary" }]);
    expect((await db.user_tags.toArray()).map((tag) => tag.tag_name).sort()).toEqual(["I KNOW", "NOPE", "flare"]);
    expect(await getDemoStatus()).toBe("current");
    expect(await db.daily_data.count()).toBe(130);
  });
});
