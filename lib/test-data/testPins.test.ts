import { beforeEach, describe, expect, it, vi } from "vitest";
import { getAllCategoryData, saveData } from "@/lib/daily-data";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { createTestPin, EXISTING_PROFILE, getTestPins, removeTestPin, TEST_PINS_KEY } from "./testPins";

const options = { daysOfData: 2, includeReproductiveHealth: true, includeSurvivalData: false };

describe("test PINs", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("8642");
    await saveData("2026-01-01", "tracker", "pain", { entries: [{ id: "mine" }] });
  });

  it("fills the test profile's own database and leaves the open one as it was", async () => {
    const logged = vi.spyOn(console, "log");
    await createTestPin({ testPin: "test-one", ...options });
    expect(getTestPins()).toEqual(["test-one"]);
    expect((await getAllCategoryData("tracker")).map((row) => row.subcategory)).toEqual(["pain"]);
    expect(logged.mock.calls.flat().join(" ")).not.toContain("test-one");

    await unlockProfile("test-one");
    const rows = await getAllCategoryData("tracker");
    expect(rows).toHaveLength(3 * 19 + 3);
    expect(rows.find((row) => row.subcategory === "hydration")?.content).toMatchObject({ dailyGoal: 2000 });
  });

  it("refills a listed test profile, and protects its data once it left the list", async () => {
    await createTestPin({ testPin: "test-two", ...options });
    removeTestPin("test-two");
    await expect(createTestPin({ testPin: "test-two", ...options })).rejects.toThrow(EXISTING_PROFILE);
    localStorage.setItem(TEST_PINS_KEY, JSON.stringify(["test-two"]));
    await createTestPin({ testPin: "test-two", ...options, includeReproductiveHealth: false });
    await unlockProfile("test-two");
    expect(await getAllCategoryData("tracker")).toHaveLength(3 * 19);
  });

  it("refuses the PIN of a real profile and reads a broken list as empty", async () => {
    await expect(createTestPin({ testPin: "8642", ...options })).rejects.toThrow(EXISTING_PROFILE);
    localStorage.setItem(TEST_PINS_KEY, "{not json");
    expect(getTestPins()).toEqual([]);
  });
});
