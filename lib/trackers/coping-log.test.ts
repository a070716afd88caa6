import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { getSpecificData, saveData } from "@/lib/daily-data";
import { BUILT_IN_TECHNIQUES } from "./coping-techniques";
import { customTechnique, finishedSession, readSessions, readTechniques, recommended, usageOf } from "./coping-log";
import { addToCopingList, loadCopingList } from "./coping-store";
import { clockText, jumpTo, pause, positionOf, resume, startedClock, type SessionClock } from "./coping-timer";

const technique = (id: string) => BUILT_IN_TECHNIQUES.find((t) => t.id === id)!;
const T0 = 1_700_000_000_000;
const at = (seconds: number) => T0 + seconds * 1000;

describe("the session timer", () => {
  it.each([
    // technique, seconds per step, seconds elapsed, step shown (from 0), countdown
    ["box-breathing", 4, 0, 0, 4],
    ["box-breathing", 4, 5, 1, 3],
    ["box-breathing", 4, 15, 3, 1],
    ["box-breathing", 4, 16, 0, 4],
    ["progressive-muscle", 8, 9, 1, 7],
    ["progressive-muscle", 8, 50, 6, 6],
    ["progressive-muscle", 8, 56, 6, 0],
    ["progressive-muscle", 8, 500, 6, 0],
  ] as const)("%s at %ss per step after %ss shows step %s with %ss left", (id, sps, seconds, step, countdown) => {
    expect(positionOf(technique(id), startedClock(T0), sps, at(seconds))).toMatchObject({ elapsed: seconds, step, countdown });
  });

  it("banks seconds while paused, counts whole seconds while running, and caps the progress", () => {
    let clock: SessionClock = startedClock(T0);
    clock = pause(clock, at(10.9));
    expect(positionOf(technique("progressive-muscle"), clock, 8, at(100)).elapsed).toBe(10);
    clock = resume(clock, at(100));
    const muscle = positionOf(technique("progressive-muscle"), clock, 8, at(114.5));
    expect(muscle).toMatchObject({ elapsed: 24, step: 3 });
    expect(muscle.progress).toBeCloseTo(24 / 56);
    expect(positionOf(technique("progressive-muscle"), clock, 8, at(1000)).progress).toBe(1);
    expect(positionOf(technique("box-breathing"), clock, 4, at(110)).progress).toBeNull();
  });

  it("holds a step jumped to, its countdown repeating, paused or running", () => {
    const grounding = technique("5-4-3-2-1-grounding");
    const held = jumpTo(startedClock(T0), 2, 15, at(4));
    expect([5, 14, 15, 16, 40].map((s) => positionOf(grounding, held, 15, at(4 + s))).map((p) => [p.step, p.countdown])).toEqual([
      [2, 10], [2, 1], [2, 15], [2, 14], [2, 5],
    ]);
    const paused = jumpTo(pause(startedClock(T0), at(3)), 4, 15, at(60));
    expect(positionOf(grounding, paused, 15, at(600))).toMatchObject({ elapsed: 60, step: 4, countdown: 15 });
  });

  it.each([[0, "0:00"], [9, "0:09"], [75, "1:15"], [600, "10:00"]])("writes %s seconds as %s", (s, text) => expect(clockText(s)).toBe(text));
});

describe("sessions, recommendations and custom techniques", () => {
  const session = (techniqueId: string, helpful: boolean | undefined, n: number) => finishedSession(techniqueId, new Date(T0), helpful, new Date(at(n)));

  it("counts a skipped session as used but not helpful, and ranks the most helped first among the techniques still there", () => {
    const sessions = [session("cold-water", true, 1), session("box-breathing", true, 2), session("cold-water", true, 3), session("gone", true, 4), session("gone", true, 5), session("gone", true, 6), session("box-breathing", undefined, 7)];
    expect(sessions[6]).toEqual({ id: String(at(7)), techniqueId: "box-breathing", startTime: new Date(T0).toISOString(), endTime: new Date(at(7)).toISOString(), completed: true });
    expect(usageOf(sessions, "box-breathing")).toEqual({ used: 2, helped: 1 });
    expect(recommended(sessions, BUILT_IN_TECHNIQUES).map((t) => t.id)).toEqual(["cold-water", "box-breathing"]);
    expect(readSessions([...sessions, { id: 3 }, "x"])).toHaveLength(7);
  });

  it("makes a custom technique only with a name and a description, keeping the non-blank steps", () => {
    const now = new Date(T0);
    expect(customTechnique({ name: "  ", description: "d", steps: [] }, now)).toBeNull();
    expect(customTechnique({ name: "Mine", description: " ", steps: [] }, now)).toBeNull();
    expect(customTechnique({ name: " Hum ", description: " Low hum ", steps: ["Breathe", " ", "Hum"] }, now)).toEqual({
      id: `custom-${T0}`, name: "Hum", description: "Low hum", iconName: "heart", color: "bg-purple-500", type: "cognitive", defaultSecondsPerStep: 15, steps: ["Breathe", "Hum"],
    });
  });
});

describe("the coping records", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });
  const mine = { id: "custom-1", name: "Hum", description: "Low hum", iconName: "heart", color: "bg-purple-500", type: "cognitive", defaultSecondsPerStep: 15, steps: ["Hum"] };

  it("moves an older local-storage list into the record once, and the key is gone", async () => {
    localStorage.setItem("custom-techniques", JSON.stringify([mine]));
    expect(readTechniques(await loadCopingList("techniques"))).toEqual([mine]);
    expect(localStorage.getItem("custom-techniques")).toBeNull();
    expect(readTechniques(await loadCopingList("techniques"))).toEqual([mine]);
    expect(JSON.parse(String((await getSpecificData("2000-01-01", "user", "coping-custom-techniques"))?.content))).toEqual([mine]);
  });

  it("keeps the older key while the record cannot take the list, and leaves an existing record alone", async () => {
    localStorage.setItem("coping-sessions", JSON.stringify([{ id: "1" }]));
    await saveData("2000-01-01", "user", "coping-sessions", "[{not json");
    await expect(loadCopingList("sessions")).rejects.toThrow();
    expect(localStorage.getItem("coping-sessions")).not.toBeNull();
    await saveData("2000-01-01", "user", "coping-sessions", "[]");
    await addToCopingList("sessions", { id: "2" });
    expect(await loadCopingList("sessions")).toEqual([{ id: "2" }]);
  });
});
