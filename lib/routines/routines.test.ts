import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getAllCategoryData, getDateRange, saveData } from "@/lib/daily-data";
import { currentNamespace, unlockProfile } from "@/lib/session/crypto";
import type { DailyDataRecord } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { copyLastEntryToToday, recordZeroReport, removeZeroReport, restamped } from "./copyLast";
import { BUILTIN_TRACKERS, SECTION_ORDER, loadTrackerRegistry, registryById } from "./registry";
import { copyableTrackers, lastLoggedTimes, trackerLogStatus } from "./status";
import { currentTracker, nextTracker, routineDay, routineTrackers } from "./steps";
import { utcOffsetAt } from "@/lib/trackers/when";
import {
  addCleared,
  addSkipped,
  createRoutine,
  forgetMigrations,
  getCleared,
  getSkipped,
  loadRoutines,
  startRoutineRun,
  updateRoutine,
} from "./store";

const PIN = "8642";
const byId = registryById(BUILTIN_TRACKERS);
const tracker = (id: string) => byId.get(id)!;
const row = (subcategory: string, content: unknown, extra: Partial<DailyDataRecord> = {}): DailyDataRecord => ({
  date: "2024-06-10",
  category: "tracker",
  subcategory,
  content,
  tags: [],
  metadata: { created_at: "2024-06-10T06:00:00", updated_at: "2024-06-10T06:00:00", user_id: "default-user", version: 1 },
  ...extra,
});

beforeEach(async () => {
  resetBrowserStorage();
  forgetMigrations();
  await unlockProfile(PIN);
});
afterEach(() => vi.useRealTimers());

describe("tracker registry", () => {
  it("lists the forty built-in trackers in order, drawing routes and rows from the tracker registry", () => {
    expect(BUILTIN_TRACKERS).toHaveLength(40);
    expect(BUILTIN_TRACKERS.map((t) => t.id).slice(0, 3)).toEqual(["pain", "head-pain", "cardiac"]);
    expect(BUILTIN_TRACKERS.at(-1)).toMatchObject({ id: "quorvane-zone", href: "/", statusUnsupported: true, copyUnsupported: true });
    expect(tracker("weather")).toMatchObject({ href: "/weather-environment", subcategory: "weather", category: "body" });
    expect(tracker("anxiety")).toMatchObject({ href: "/anxiety-tracker", subcategory: "anxiety" });
    expect(tracker("missed-work")).toMatchObject({ href: "/work-disability", subcategoryPrefix: "missed-work-", copyUnsupported: true, category: "manage" });
    expect(tracker("journal")).toMatchObject({ href: "/journal", subcategory: "journal", statusUnsupported: true });
    expect(BUILTIN_TRACKERS.every((t) => SECTION_ORDER.includes(t.category))).toBe(true);
  });

  it("appends one row per custom tracker", async () => {
    await saveData("2024-01-01", "user", "custom-trackers", { trackers: [{ id: "custom-1-x", name: "Knees", fields: [] }] });
    const rows = await loadTrackerRegistry();
    expect(rows.at(-1)).toEqual({ id: "custom-1-x", label: "Knees", emoji: "🔧", href: "/custom-tracker?id=custom-1-x", subcategory: "custom-custom-1-x", category: "custom", isCustom: true });
  });
});

describe("routine store", () => {
  it("drops a malformed stored routine and keeps the valid ones", () => {
    const good = { id: "r1", name: "Morning", emoji: "🌅", trackers: [{ trackerId: "pain", autofill: false }], timeWindow: "morning" };
    localStorage.setItem(`quorv-routines-${currentNamespace()}`, JSON.stringify([good, { ...good, id: 3 }, { ...good, timeWindow: "noon" }]));
    expect(loadRoutines(PIN)).toEqual([good]);
    expect(loadRoutines(undefined)).toEqual([]);
  });

  it("creates with defaults, and a custom window keeps a centre hour the others lose", () => {
    const r = createRoutine(PIN, { name: "  ", emoji: "", timeWindow: "custom", customCenterHour: 7 })!;
    expect(r).toMatchObject({ name: "Untitled Routine", emoji: "📋", trackers: [], customCenterHour: 7 });
    expect(r.id).toMatch(/^r_[0-9a-z]+_[0-9a-z]{6}$/);
    updateRoutine(PIN, r.id, { timeWindow: "night" });
    expect(loadRoutines(PIN)[0]).not.toHaveProperty("customCenterHour");
    updateRoutine(PIN, "nope", { name: "x" });
    expect(loadRoutines(PIN)).toHaveLength(1);
  });

  it("moves raw-PIN keys to the namespace and deletes them even when the namespace already has a value", () => {
    const ns = currentNamespace();
    localStorage.setItem(`quorv-routines-${PIN}`, "[]");
    localStorage.setItem(`quorv-routines-${ns}`, "[]");
    localStorage.setItem(`quorv-routine-skipped-${PIN}-r1-2024-06-10`, '["pain"]');
    expect(getSkipped(PIN, "r1", "2024-06-10")).toEqual(["pain"]);
    expect(Object.keys(localStorage).filter((k) => k.includes(PIN))).toEqual([]);
  });

  it("starting a run clears today's skipped and cleared lists, not yesterday's", () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2024, 5, 10, 9));
    for (const day of ["2024-06-09", "2024-06-10"]) {
      addSkipped(PIN, "r1", day, "pain");
      addCleared(PIN, "r1", day, "sleep");
    }
    expect(startRoutineRun(PIN, "r1")).toBe(new Date(2024, 5, 10, 9).getTime());
    expect([getSkipped(PIN, "r1", "2024-06-10"), getCleared(PIN, "r1", "2024-06-10")]).toEqual([[], []]);
    expect([getSkipped(PIN, "r1", "2024-06-09"), getCleared(PIN, "r1", "2024-06-09")]).toEqual([["pain"], ["sleep"]]);
  });
});

describe("logged-today test", () => {
  const at = (h: number, m = 0) => new Date(2024, 5, 10, h, m).getTime();
  it.each([
    ["a day list with an entry time", row("cardiac", { entries: [{ timestamp: new Date(at(9, 30)).toISOString() }] }), "cardiac", "9:30"],
    ["a values object with savedAt", row("custom-custom-1", { values: { a: 1 }, savedAt: new Date(at(10, 5)).toISOString() }), "custom", "10:05"],
    ["a prefixed row as text", row("hydration-1718000000", "{\"ml\":250}", { metadata: { created_at: "", updated_at: new Date(at(11)).toISOString(), user_id: "u", version: 1 } }), "hydration", "11:00"],
    ["a sleep row by prefix", row("sleep-abc", { hours: 7 }, { metadata: { created_at: new Date(at(7)).toISOString(), updated_at: "", user_id: "u", version: 1 } }), "sleep", "7:00"],
  ])("%s counts as logged", (_, r, id, label) => {
    const custom = { id: "custom", label: "C", emoji: "🔧", href: "/c", subcategory: "custom-custom-1", category: "custom" as const };
    const status = trackerLogStatus([r], [...BUILTIN_TRACKERS, custom]);
    expect(status.get(id)).toEqual({ logged: true, label });
  });

  it.each([
    ["an empty list", row("cardiac", { entries: [] })],
    ["blank text", row("cardiac", "  ")],
    ["an empty values object", row("cardiac", { values: {} })],
    ["a nothing-to-report row", row("cardiac", { trackerId: "cardiac", routineId: "r" }, { category: "zero-report" })],
    ["a soft-deleted row", row("cardiac", { entries: [{ id: 1 }] }, { metadata: { created_at: "", updated_at: "", user_id: "u", version: 1, deleted_at: "x" } })],
  ])("%s does not", (_, r) => {
    expect(trackerLogStatus([r], [tracker("cardiac")]).get("cardiac")).toEqual({ logged: false });
  });

  it("during a run counts only rows saved since it started", () => {
    const saved = (h: number) => row("pain", { entries: [{ time: new Date(at(h)).toISOString() }] });
    expect(trackerLogStatus([saved(8)], [tracker("pain")], at(9)).get("pain")).toEqual({ logged: false });
    expect(trackerLogStatus([saved(8), row("pain", { entries: [{ createdAt: at(9, 30) }] })], [tracker("pain")], at(9)).get("pain")).toEqual({ logged: true, label: "9:30" });
    expect(lastLoggedTimes([saved(8)], [tracker("pain"), tracker("seizure")])).toEqual(new Map([["pain", at(8)], ["seizure", undefined]]));
  });

  it("finds copyable trackers by exact subcategory", () => {
    const rows = [row("cardiac", { entries: [{ id: 1 }] }), row("hydration-1", { values: {} }), row("pain", { entries: [] })];
    expect(copyableTrackers(rows, BUILTIN_TRACKERS)).toEqual(new Set(["cardiac"]));
  });
});

describe("copy last entry", () => {
  const now = new Date(2024, 5, 12, 8, 5, 0);

  it("appends a restamped copy of the newest day's last entry to today's list", async () => {
    await saveData("2024-06-01", "tracker", "cardiac", { entries: [{ id: 1, date: "2024-06-01", time: "21:40", hr: 150, timestamp: "2024-06-01T21:40:00Z" }] }, ["heart"]);
    await saveData("2024-06-12", "tracker", "cardiac", { entries: [{ id: 5 }, { id: "6" }], note: "kept" }, ["today"]);
    const saved = vi.fn(async (...args: Parameters<typeof saveData>) => saveData(...args));
    const result = await copyLastEntryToToday(tracker("cardiac"), "2024-06-12", getDateRange, saved, now);
    expect(result).toEqual({ result: "copied", sourceDate: "2024-06-12" });
    const [today] = (await getAllCategoryData("tracker")).filter((r) => r.date === "2024-06-12");
    expect(today.content).toEqual({ note: "kept", entries: [{ id: 5 }, { id: "6" }, { id: String(now.getTime()), date: "2024-06-12" }] });
    expect(today.tags).toEqual(["today"]);
    // The copy is lived now: it takes this computer's clock, not the one the original kept.
    expect(restamped({ id: 1, time: "21:40", timestamp: "x", utcOffset: 600, hr: 150 }, "2024-06-12", now)).toEqual({
      id: now.getTime(),
      date: "2024-06-12",
      time: "08:05",
      timestamp: now.toISOString(),
      utcOffset: utcOffsetAt(now.toISOString()),
      hr: 150,
    });
  });

  it("copies the values of a custom tracker's newest day, and reports no prior entry", async () => {
    await saveData("2024-06-03", "mind", "custom-custom-1", { trackerId: "custom-1", trackerName: "Mood", values: { f: 3 }, savedAt: "old" }, ["custom-tracker"]);
    const custom = { subcategory: "custom-custom-1" };
    expect(await copyLastEntryToToday(custom, "2024-06-12", getDateRange, saveData, now)).toEqual({ result: "copied", sourceDate: "2024-06-03" });
    const copied = (await getAllCategoryData("mind")).find((r) => r.date === "2024-06-12")!;
    expect(copied).toMatchObject({ tags: ["custom-tracker"], content: { trackerId: "custom-1", trackerName: "Mood", values: { f: 3 }, savedAt: now.toISOString() } });
    expect(await copyLastEntryToToday(tracker("seizure"), "2024-06-12", getDateRange, saveData, now)).toEqual({ result: "no-prior" });
  });

  it("records one nothing-to-report row per tracker and day, and removes it", async () => {
    await recordZeroReport("2024-06-12", "pain", "r1");
    await recordZeroReport("2024-06-12", "pain", "r1");
    const rows = await getAllCategoryData("zero-report");
    expect(rows).toHaveLength(1);
    expect(rows[0]).toMatchObject({ subcategory: "pain", tags: [], content: { trackerId: "pain", routineId: "r1", source: "routine-run" } });
    await removeZeroReport("2024-06-12", "pain");
    expect(await getAllCategoryData("zero-report")).toEqual([]);
  });
});

describe("routine steps", () => {
  const rows = ["pain", "sleep", "cardiac", "seizure"].map(tracker);
  it.each([
    [new Set<string>(), "sleep", "cardiac"],
    [new Set(["cardiac", "seizure"]), "sleep", "pain"],
    [new Set(["pain", "cardiac", "seizure"]), "sleep", undefined],
    [new Set<string>(), undefined, "pain"],
  ])("with %j done and the current %s, the next is %s", (done, current, next) => {
    expect(nextTracker(rows, done, current)?.id).toBe(next);
  });

  it("matches the current tracker by path and, for custom trackers, the id query", () => {
    const custom = [
      { id: "a", label: "A", emoji: "🔧", href: "/custom-tracker?id=custom-1", subcategory: "custom-custom-1", category: "custom" as const },
      { id: "b", label: "B", emoji: "🔧", href: "/custom-tracker?id=custom-2", subcategory: "custom-custom-2", category: "custom" as const },
    ];
    expect(currentTracker([...rows, ...custom], "/custom-tracker/", "?id=custom-2&routine=r")?.id).toBe("b");
    expect(currentTracker(custom, "/custom-tracker", "?id=custom-3")).toBeUndefined();
    expect(currentTracker(rows, "/sleep/", "?routine=r")?.id).toBe("sleep");
  });

  it("counts only the trackers the registry knows, and log-only ones as done only when cleared or skipped", () => {
    const routine = { id: "r", name: "M", emoji: "🌅", timeWindow: "morning" as const, trackers: ["pain", "custom-gone", "diabetes"].map((trackerId) => ({ trackerId, autofill: false })) };
    const known = routineTrackers(routine, byId);
    expect(known.map((t) => t.id)).toEqual(["pain", "diabetes"]);
    const logged = [row("pain", { entries: [{ id: 1 }] }), row("diabetes", { readings: [1] })];
    expect(routineDay(known, logged, "2024-06-10", undefined, [], []).done).toEqual(new Set(["pain"]));
    expect(routineDay(known, logged, "2024-06-10", undefined, ["diabetes"], []).done).toEqual(new Set(["pain", "diabetes"]));
  });
});
