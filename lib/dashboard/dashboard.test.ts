import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { unlockProfile } from "@/lib/session/crypto";
import { db, DEFAULT_USER_ID, formatLocalDate, nowIso } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { migrateLegacySurvival, readSurvivalState, recordSurvival, undoSurvival } from "./survival";
import { affirmationAfterClicks, dailyPromptFor, GENTLE_AFFIRMATIONS, SURVIVAL_AFFIRMATIONS } from "./survivalTexts";
import { clampScale, loadTouchBase, saveTouchBase, touchBaseWording } from "./touchBase";
import { autoUpdateCheck, isNewerVersion, versionLabel } from "./updateCheck";

let namespace: string;

beforeEach(async () => {
  resetBrowserStorage();
  namespace = await unlockProfile("24680");
});

const addCheck = (date: string) =>
  db.daily_data.add({
    date,
    category: "survival",
    subcategory: "check",
    content: { checked: true, checkedAt: nowIso() },
    tags: [],
    metadata: { created_at: nowIso(), updated_at: nowIso(), user_id: DEFAULT_USER_ID, version: 1 },
  });

describe("survival count", () => {
  it("starts at 0 with nothing stored", async () => {
    await expect(readSurvivalState(namespace)).resolves.toEqual({ count: 0, checkedToday: false, lastCheckedDate: null });
  });

  it("tick, untick, tick leaves one row for today and counts the day once", async () => {
    await recordSurvival(namespace);
    await undoSurvival(namespace);
    const state = await recordSurvival(namespace);
    expect(state).toMatchObject({ count: 1, checkedToday: true, lastCheckedDate: formatLocalDate() });
    expect(await db.daily_data.where("category").equals("survival").count()).toBe(1);
    expect(localStorage.getItem(`survivalCount_${namespace}`)).toBe("1");
  });

  it("a legacy count of 40 through the 1st plus checks on the 1st and 2nd is 41", async () => {
    localStorage.setItem(`survivalCount_${namespace}`, "40");
    localStorage.setItem(`lastCheckedDate_${namespace}`, "2026-03-01");
    await migrateLegacySurvival(namespace);
    await migrateLegacySurvival(namespace);
    await addCheck("2026-03-01");
    await addCheck("2026-03-02");
    const state = await readSurvivalState(namespace);
    expect(state).toMatchObject({ count: 41, lastCheckedDate: "2026-03-02" });
    expect(await db.daily_data.where("subcategory").equals("legacy-count").count()).toBe(1);
    expect(localStorage.getItem(`quorv-survival-migrated_${namespace}`)).toBe("1");
  });

  it("the stored content is encrypted at rest", async () => {
    await recordSurvival(namespace);
    const raw = await new Promise<unknown>((resolve) => {
      const request = indexedDB.open(`Quorvane_${namespace}`);
      request.onsuccess = () => {
        const store = request.result.transaction("daily_data").objectStore("daily_data");
        store.getAll().onsuccess = (event) => resolve((event.target as IDBRequest).result[0].content);
      };
    });
    expect(String(raw)).toMatch(/^enc:v1:/);
  });
});

describe("touch-base", () => {
  it.each([
    [12, 10],
    [-12.4, -10],
    [3.6, 4],
    ["x", 0],
  ])("stores %j as %i", (typed, stored) => {
    expect(clampScale(typed)).toBe(stored);
  });

  it("saves once per day: a second save replaces the content", async () => {
    await saveTouchBase("2026-03-04", { physical: 12, mental: -3, confounders: ["stress", ""], notes: "  " });
    await saveTouchBase("2026-03-04", { physical: 2, mental: 1, confounders: [], notes: " slept " });
    expect(await loadTouchBase("2026-03-04")).toMatchObject({ physical: 2, mental: 1, confounders: [], notes: "slept" });
    expect(await db.daily_data.where("category").equals("touch-base").count()).toBe(1);
  });

  it.each([
    [0, "my usual"],
    [3, "a bit better than usual"],
    [4, "better than usual"],
    [7, "much better than usual"],
    [-6, "worse than usual"],
    [-10, "much worse than usual"],
  ])("%i reads %s", (value, text) => {
    expect(touchBaseWording(value)).toBe(text);
  });
});

describe("texts", () => {
  it("the first of January shows the second prompt", () => {
    expect(dailyPromptFor(new Date(2026, 0, 1, 9)).id).toBe("energy-check");
    expect(dailyPromptFor(new Date(2026, 0, 8, 23)).id).toBe("self-care-small");
  });

  it("clicks alternate bold and gentle affirmations", () => {
    expect([0, 1, 2, 3].map(affirmationAfterClicks)).toEqual([
      SURVIVAL_AFFIRMATIONS[0],
      GENTLE_AFFIRMATIONS[0],
      SURVIVAL_AFFIRMATIONS[1],
      GENTLE_AFFIRMATIONS[1],
    ]);
    expect(SURVIVAL_AFFIRMATIONS).toHaveLength(41);
  });
});

describe("update check", () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each([
    ["1.0.10", true],
    ["v1.0.8", false],
    ["1.1", true],
    ["1.0.8.1", true],
    ["1.0", false],
    [" V2 ", true],
    ["1.x.9", true],
  ])("1.0.8 against %j is newer: %s", (candidate, newer) => {
    expect(isNewerVersion("1.0.8", candidate)).toBe(newer);
  });

  it.each([
    ["1.0.10", "v1.0.10"],
    ["v1.0.10", "v1.0.10"],
    [" V2 ", "v2"],
  ])("shows the version %j as %j", (version, label) => {
    expect(versionLabel(version)).toBe(label);
  });

  const answer = (status: number, body: unknown) =>
    vi.fn(async () => new Response(JSON.stringify(body), { status, headers: { "content-type": "application/json" } }));

  it("stays quiet unless switched on", async () => {
    const fetch = answer(200, { version: "9.9.9" });
    vi.stubGlobal("fetch", fetch);
    await expect(autoUpdateCheck()).resolves.toBeUndefined();
    expect(fetch).not.toHaveBeenCalled();
  });

  it("reports a newer version once, then waits twelve hours", async () => {
    localStorage.setItem("quorv-auto-update-check", "true");
    const fetch = answer(200, { version: "1.1.0", url: "https://quorvane.app/download", notes: 5 });
    vi.stubGlobal("fetch", fetch);
    await expect(autoUpdateCheck()).resolves.toEqual({ version: "1.1.0", url: "https://quorvane.app/download" });
    await expect(autoUpdateCheck()).resolves.toBeUndefined();
    expect(fetch).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["a failed answer", answer(503, {})],
    ["a body without a version", answer(200, { latest: "2.0" })],
    ["a network failure", vi.fn(async () => Promise.reject(new TypeError("offline")))],
  ])("%s shows nothing and is tried again next time", async (_, fetch) => {
    localStorage.setItem("quorv-auto-update-check", "true");
    vi.stubGlobal("fetch", fetch);
    await expect(autoUpdateCheck()).resolves.toBeUndefined();
    expect(localStorage.getItem("quorv-auto-update-last-check")).toBeNull();
  });
});
