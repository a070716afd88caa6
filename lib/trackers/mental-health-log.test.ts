import { describe, expect, it } from "vitest";
import { getRedFlags } from "./definitions/mental-health";
import { entryOfForm, newEditorForm } from "./forms/editorForm";
import { MENTAL_HEALTH_FORM, sectionShows } from "./forms/mental-health";
import { checkInMarks, historySummary, patternInput, stampCheckIn, withCheckInType } from "./mental-health-log";
import type { TrackerEntry } from "./storage";
import { utcOffsetAt } from "./when";

const entry = (n: number, fields: Record<string, unknown> = {}): TrackerEntry => ({ id: `mind-mood-${n}`, date: "2024-05-01", ...fields });

describe("mind and mood rules", () => {
  it.each([
    ["depression 8 with mania 6: mixed state", { depressionLevel: 8, maniaLevel: 6 }, ["Mixed state pattern (high depression + high mania) — highest suicide risk window. Please reach out: 988."]],
    ["depression 8 with mania 5: nothing", { depressionLevel: 8, maniaLevel: 5 }, []],
    ["mania 8 alone: severe mania", { maniaLevel: 8 }, ["Severe mania symptoms — risky decisions, no sleep, grandiosity. Call your prescriber. 988 if unsafe."]],
    ["depression 9, mania 9: mixed state and severe mania", { depressionLevel: 9, maniaLevel: 9 }, ["Mixed state pattern", "Severe mania"]],
    ["levels not given, rapid cycling", { moodSwingDirection: "rapid-cycling" }, ["Rapid cycling — clinically significant pattern."]],
  ])("pattern %s", (_case, values, expected) => {
    const flags = getRedFlags(patternInput({ episodeType: "general", moodSwingDirection: "stable", ...values }));
    expect(flags).toHaveLength(expected.length);
    expected.forEach((start, i) => expect(flags[i].startsWith(start)).toBe(true));
  });

  it.each([
    ["mood", ["mood", "scales", "therapy"], ["cognitive", "energy", "connection", "regulation"]],
    ["motivation", ["energy", "scales"], ["mood", "cognitive", "connection", "regulation"]],
    ["general", ["mood", "cognitive", "energy", "connection", "regulation"], []],
    ["no-such-type", ["mood", "regulation"], []],
  ])("a %s check-in shows its sections only", (type, shown, hidden) => {
    for (const section of shown) expect(sectionShows(section, { episodeType: type })).toBe(true);
    for (const section of hidden) expect(sectionShows(section, { episodeType: type })).toBe(false);
  });

  it("stores a connection check-in with the start mood and every always-stored field, notes as typed", () => {
    const now = new Date(2024, 4, 1, 21, 15);
    const form = newEditorForm(MENTAL_HEALTH_FORM, { episodeType: "connection" }, undefined, "2024-05-01", now);
    form.values = { ...form.values, socialEngagementLevel: 2, notes: "  lonely day ", therapyNotes: "" };
    const stored = stampCheckIn(entryOfForm(MENTAL_HEALTH_FORM, form, null, (d) => `mind-mood-${d.getTime()}`, now), null, now);
    expect(stored).toEqual({
      id: `mind-mood-${now.getTime()}`,
      date: "2024-05-01",
      time: "21:15",
      timestamp: now.toISOString(),
      utcOffset: utcOffsetAt(now.toISOString()),
      episodeType: "connection",
      mood: "okay",
      moodSwingDirection: "stable",
      socialEngagementLevel: 2,
      emotionalState: [],
      triggers: [],
      copingStrategies: [],
      cognitiveSymptoms: [],
      medicationTaken: false,
      therapyNotes: "",
      medicationNotes: "",
      notes: "  lonely day ",
      tags: [],
      createdAt: now.toISOString(),
      updatedAt: now.toISOString(),
    });
  });

  it("keeps the creation time and the cognitive symptoms of an edited check-in", () => {
    const old = entry(1, { createdAt: "2024-05-01T08:00:00.000Z", cognitiveSymptoms: ["fog"], timestamp: new Date(2024, 4, 1, 8, 0).toISOString() });
    const later = new Date(2024, 4, 3, 9, 0);
    expect(stampCheckIn({ ...old, notes: "x" }, old, later)).toMatchObject({ createdAt: "2024-05-01T08:00:00.000Z", updatedAt: later.toISOString(), cognitiveSymptoms: ["fog"], time: "08:00" });
  });

  it("reads an untyped older check-in as general, and sums the history with missing levels as 0", () => {
    expect(withCheckInType(entry(1)).episodeType).toBe("general");
    const entries = [
      entry(1, { depressionLevel: 7, maniaLevel: 2, energyLevel: 3, meltdownOccurred: true }),
      entry(2, { depressionLevel: 4 }),
      entry(3, { maniaLevel: 9, moodSwingDirection: "rapid-cycling" }),
    ];
    expect(historySummary(entries)).toEqual({ checkIns: 3, avgDepression: "3.7", avgMania: "3.7", avgEnergy: "1.0", meltdowns: 1 });
    expect(entries.map(checkInMarks)).toEqual([["Dep 7", "Meltdown"], [], ["Mania 9", "Rapid cycling"]]);
  });
});
