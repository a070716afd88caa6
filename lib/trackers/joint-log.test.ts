import { describe, expect, it } from "vitest";
import { entryFieldsFromForm, emptyForm, formFromEntry } from "./forms/schema";
import { JOINT_FORM } from "./forms/joint";
import { jointCanSave, jointMeasures, jointRules } from "./joint-log";
import type { TrackerEntry } from "./storage";

const event = (n: number, fields: Partial<TrackerEntry>): TrackerEntry => ({ id: String(n), date: "2024-05-01", ...fields });

describe("joint measures", () => {
  it.each([
    ["two subluxations, one self-reduced", [event(1, { episodeType: "subluxation", selfReducedFlag: true }), event(2, { episodeType: "subluxation" })], { percent: 50, count: 1, of: 2 }],
    [
      "a flagged joint-pain event does not count",
      [event(1, { episodeType: "dislocation" }), event(2, { episodeType: "joint-pain", selfReducedFlag: true }), event(3, { episodeType: "subluxation", selfReducedFlag: true })],
      { percent: 50, count: 1, of: 2 },
    ],
    ["no subluxation or dislocation", [event(1, { episodeType: "joint-pain", selfReducedFlag: true })], null],
  ])("self-reduced: %s", (_case, entries, expected) => {
    expect(jointMeasures(entries).selfReduced).toEqual(expected);
  });

  it("takes the range of motion of events that stored one, 0 as the worst, and leaves NOPE-tagged events out", () => {
    const m = jointMeasures([event(1, { romImpactedPercent: 0 }), event(2, { romImpactedPercent: 55 }), event(3, {}), event(4, { romImpactedPercent: 5, tags: ["nope"] })]);
    expect(m.rom).toEqual({ mean: 28, worst: 0, count: 2 });
  });
});

describe("the joint form", () => {
  it.each([
    ["left at 100", "100", undefined],
    ["moved to 0", "0", 0],
    ["moved to 45", "45", 45],
  ])("a range of motion %s stores %s", (_case, rom, stored) => {
    expect(entryFieldsFromForm(JOINT_FORM, { ...emptyForm(JOINT_FORM), romImpactedPercent: rom }).romImpactedPercent).toBe(stored);
  });

  it("starts a new event at full range of motion and reads a stored one back", () => {
    expect(emptyForm(JOINT_FORM)).toMatchObject({ episodeType: "subluxation", romImpactedPercent: "100", crossListedIn: [] });
    expect(formFromEntry(JOINT_FORM, { romImpactedPercent: 0 }).romImpactedPercent).toBe("0");
  });

  it("clears the neuro cross-listing when the type can no longer carry it", () => {
    const weakness = { episodeType: "weakness", crossListedIn: ["joint", "neuro"] };
    expect(jointRules(weakness, { ...weakness, episodeType: "joint-pain" }).crossListedIn).toEqual([]);
    expect(jointRules(weakness, { ...weakness, episodeType: "cramping" }).crossListedIn).toEqual(["joint", "neuro"]);
  });

  it.each([
    ["a subluxation without a joint", { episodeType: "subluxation", jointAffected: [] }, false],
    ["a subluxation with a joint", { episodeType: "subluxation", jointAffected: ["Knee (left)"] }, true],
    ["weakness with only a joint", { episodeType: "weakness", jointAffected: ["Knee (left)"] }, false],
    ["weakness with a muscle group", { episodeType: "weakness", musclesAffected: ["Biceps (left)"] }, true],
  ])("%s can be saved: %s", (_case, values, expected) => {
    expect(jointCanSave(values)).toBe(expected);
  });
});
