import { describe, expect, it } from "vitest";
import type { DailyDataRecord } from "@/lib/store/types";
import { ALL_CRISES, crisisInsights, filterCrises, readCrisisRows, type CrisisEntry } from "./crisis-log";

const entry = (id: string, patch: Partial<CrisisEntry> = {}): CrisisEntry => ({ id, date: "2026-03-01", time: "10:00", crisisType: "panic", ...patch });
const row = (e: CrisisEntry, subcategory = `crisis-${e.id}`): DailyDataRecord =>
  ({ date: e.date, category: "tracker", subcategory, content: JSON.stringify(e), metadata: {} }) as DailyDataRecord;

describe("reading the crisis rows", () => {
  it("keeps one entry per id, the one updated last, and counts the copies dropped", () => {
    const rows = [
      row(entry("crisis-1", { date: "2026-03-01", updatedAt: "2026-03-01T10:00:00Z", notes: "old" })),
      row(entry("crisis-1", { date: "2026-03-05", updatedAt: "2026-03-06T10:00:00Z", notes: "new" })),
      row(entry("crisis-2", { date: "2026-03-03" })),
    ];
    const { entries, collapsed } = readCrisisRows(rows);
    expect(entries.map((e) => [e.id, e.notes])).toEqual([
      ["crisis-1", "new"],
      ["crisis-2", undefined],
    ]);
    expect(collapsed).toBe(1);
  });

  it("orders by date and time, newest first, and drops unreadable and foreign rows", () => {
    const rows = [
      row(entry("crisis-a", { time: "08:00" })),
      row(entry("crisis-b", { time: "21:30" })),
      { ...row(entry("crisis-c")), content: "{broken" },
      row(entry("safety"), "safety-plan"),
    ];
    const read = readCrisisRows(rows);
    expect(read.entries.map((e) => e.id)).toEqual(["crisis-b", "crisis-a"]);
    expect(read.unreadable).toBe(1);
  });
});

describe("filtering the crisis list", () => {
  const list = [
    entry("i8", { intensityLevel: 8, triggerEvent: "Argument at work" }),
    entry("none", { crisisType: "trauma", copingStrategiesUsed: ["Cold water"] }),
    entry("i3", { intensityLevel: 3, warningSignsNoticed: ["Not sleeping"] }),
  ];
  it.each([
    [{ intensity: "7-8" }, ["i8"]],
    [{ intensity: "1-3" }, ["i3"]],
    [{ type: "trauma" }, ["none"]],
    [{ search: "COLD" }, ["none"]],
    [{ search: "sleeping" }, ["i3"]],
    [{ search: "argument", intensity: "9-10" }, []],
  ])("%j keeps %j", (patch, ids) => {
    expect(filterCrises(list, { ...ALL_CRISES, ...patch }).map((e) => e.id)).toEqual(ids);
  });
});

describe("crisis insights", () => {
  const NOW = new Date("2026-06-30T12:00:00");

  it("averages over the entries that have a value, and leaves out entries tagged nope", () => {
    const out = crisisInsights(
      [
        entry("1", { intensityLevel: 4, copingEffectiveness: 8, safetyPlanUsed: true, copingStrategiesUsed: ["walk", "music"] }),
        entry("2", { intensityLevel: 5, copingEffectiveness: 7, safetyPlanUsed: true, copingStrategiesUsed: ["walk"] }),
        entry("3", { intensityLevel: 10, tags: ["NOPE"] }),
        entry("4", { currentSafety: 6 }),
      ],
      NOW,
    );
    expect(out).toMatchObject({ total: 3, avgIntensity: 4.5, avgCoping: 7.5, avgSafety: 6, percentages: { safetyPlan: 67, professional: 0, emergency: 0 } });
    expect(out.topCoping).toEqual([
      { label: "walk", count: 2 },
      { label: "music", count: 1 },
    ]);
    expect(out.messages.map((m) => m.title)).toEqual(["Strong Coping Skills", "Managing Crisis Intensity Well", "You Are Incredibly Brave"]);
    expect(out.messages[0].text).toBe("Your coping strategies are highly effective (avg 7.5/10). You're building great resilience! 💜");
  });

  it("sees fewer recent crises once there are more than four, and names the usage shares", () => {
    const old = Array.from({ length: 4 }, (_, i) => entry(`old${i}`, { date: "2026-01-10", intensityLevel: 9, safetyPlanUsed: true, professionalHelpSought: true }));
    const out = crisisInsights([...old, entry("new", { date: "2026-06-20", intensityLevel: 9, safetyPlanUsed: true })], NOW);
    expect(out.recent).toBe(1);
    expect(out.messages.map((m) => m.title)).toEqual([
      "Excellent Safety Plan Usage",
      "Crisis Frequency Improving",
      "Great Professional Support Usage",
      "You Are Incredibly Brave",
    ]);
    expect(out.messages[0].text).toBe("You use your safety plan in 100% of crises. This shows great self-care awareness!");
    expect(out.messages[2].text).toBe("You seek professional help in 80% of crises. This shows excellent self-advocacy! 💜");
    expect(out.messages[3].text).toContain("Tracking 5 crisis experiences takes immense courage.");
  });
});
