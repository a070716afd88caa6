import { describe, expect, it } from "vitest";
import { selfCareRules } from "./forms/self-care";
import {
  energyChange,
  filterSelfCare,
  NO_SELF_CARE_FILTER,
  normalizeSelfCare,
  selfCareInsights,
  selfCareNewestFirst,
  stampSelfCare,
  stressRelief,
} from "./self-care-log";
import type { TrackerEntry } from "./storage";

const NOW = new Date("2026-05-20T12:00:00");
const entry = (id: string, patch: Partial<TrackerEntry> = {}): TrackerEntry => ({ id, date: "2026-05-18", time: "09:00", category: "physical", ...patch });

describe("the stored self-care shape", () => {
  it("stores the time instead of the timestamp, the fixed fields and empty texts, and keeps createdAt on edit", () => {
    const formed = { id: "selfcare-1", date: "2026-05-18", timestamp: new Date(2026, 4, 18, 7, 45).toISOString(), category: "mental", effectiveness: 8 };
    const stored = stampSelfCare(formed, null, NOW);
    expect(stored).toMatchObject({ time: "07:45", activity: "", customActivity: "", duration: "", notes: "", tags: [], enjoyment: 5, alone: true, plannedVsSpontaneous: "spontaneous", photos: [] });
    expect(stored.timestamp).toBeUndefined();
    expect(stored.createdAt).toBe(NOW.toISOString());
    const edited = stampSelfCare(normalizeSelfCare(stored), { ...stored, createdAt: "2026-01-01T00:00:00.000Z" }, new Date("2026-06-01T00:00:00Z"));
    expect(edited).toMatchObject({ time: "07:45", createdAt: "2026-01-01T00:00:00.000Z", updatedAt: "2026-06-01T00:00:00.000Z" });
  });

  it("a new category clears the chosen activity", () => {
    expect(selfCareRules({ category: "physical", activity: "nap-rest" }, { category: "mental", activity: "nap-rest" }).activity).toBe("");
    expect(selfCareRules({ category: "physical" }, { category: "physical", activity: "nap-rest" }).activity).toBe("nap-rest");
  });

  it("sorts newest first; an entry without a time sorts last", () => {
    const list = [entry("a", { time: "08:00" }), entry("b", { time: undefined }), entry("c", { date: "2026-05-19" })];
    expect(selfCareNewestFirst(list).map((e) => e.id)).toEqual(["c", "a", "b"]);
  });
});

describe("self-care figures", () => {
  it("counts missing energy and stress as 5", () => {
    expect(energyChange(entry("x"))).toBe(0);
    expect(stressRelief(entry("x", { stressLevelBefore: 8 }))).toBe(3);
  });

  it.each([
    [{ effectiveness: "high" }, ["hi"]],
    [{ effectiveness: "medium" }, ["mid"]],
    [{ effectiveness: "low" }, []],
    [{ search: "BATH" }, ["mid"]],
    [{ search: "sunday" }, ["hi"]],
    [{ category: "creative" }, ["none"]],
    [{ date: "2026-05-01" }, ["none"]],
  ])("the history filter %j keeps %j", (patch, ids) => {
    const list = [
      entry("hi", { effectiveness: 9, tags: ["Sunday"] }),
      entry("mid", { effectiveness: 5, activity: "bath-shower" }),
      entry("none", { category: "creative", date: "2026-05-01" }),
    ];
    expect(filterSelfCare(list, { ...NO_SELF_CARE_FILTER, ...patch }).map((e) => e.id)).toEqual(ids);
  });

  it("lists only activities done twice, leaves out nope-tagged entries, and keeps to the period", () => {
    const list = [
      entry("1", { activity: "reading", category: "mental", effectiveness: 9, feltGuilty: true }),
      entry("2", { activity: "reading", category: "mental", effectiveness: 7 }),
      entry("3", { activity: "nap-rest", effectiveness: 10 }),
      entry("4", { activity: "nap-rest", effectiveness: 10, tags: ["nope"] }),
      entry("5", { activity: "nap-rest", date: "2026-01-01", effectiveness: 10 }),
    ];
    const month = selfCareInsights(list, 30, NOW);
    expect(month.total).toBe(3);
    expect(month.bestActivities).toEqual([{ key: "reading", label: "Reading for pleasure", category: "Mental Self-Care", count: 2, effectiveness: 8 }]);
    expect(month.guilt).toBe(33);
    expect(month.byCategory.map((r) => [r.category.value, r.count])).toEqual([
      ["mental", 2],
      ["physical", 1],
    ]);
    expect(selfCareInsights(list, null, NOW).bestActivities.map((a) => a.key)).toEqual(["nap-rest", "reading"]);
  });
});
