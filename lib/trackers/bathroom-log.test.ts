import { describe, expect, it } from "vitest";
import { bathroomAnalytics, countOf, OUTCOME_PATTERNS, plusOne, saveMessage, storedBathroomEntry, typeOfStatus, withBathroomAliases } from "./bathroom-log";
import { SAVE_MESSAGES } from "./definitions/bathroom";
import { triggerPatterns } from "./entry-log";
import { BATHROOM_FORM } from "./forms/bathroom";
import { entryOfForm, newEditorForm } from "./forms/editorForm";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

const NOW = new Date(2024, 4, 6, 14, 5);
const entry = (fields: Record<string, unknown>): TrackerEntry => ({ id: "bathroom-1", date: "2024-05-06", ...fields });

describe("older bathroom entries", () => {
  it.each([
    ["Normal day", "normal-bm"],
    ["NORMAL", "normal-bm"],
    ["Didn't go", "constipation"],
    ["Strained, then normal", "constipation"],
    ["painful", "constipation"],
    ["Too much", "diarrhea"],
    ["something else", "general"],
    [undefined, "general"],
  ])("status %j reads as type %s", (status, type) => {
    expect(typeOfStatus(status)).toBe(type);
    expect(withBathroomAliases(entry({ status })).episodeType).toBe(type);
  });

  it("reads the older count and attachment names and dates an entry by its time, keeping its own type", () => {
    const read = withBathroomAliases(entry({ episodeType: "diarrhea", status: "Normal", count: 3, attachmentImages: ["k1"], time: "08:30" }));
    expect(read).toMatchObject({ episodeType: "diarrhea", bowelCount: 3, photos: ["k1"], timestamp: new Date(2024, 4, 6, 8, 30).toISOString() });
  });
});

describe("a saved bathroom entry", () => {
  const saved = (values: FormState, previous: TrackerEntry | null = null) => {
    const form = newEditorForm(BATHROOM_FORM, { episodeType: "normal-bm" }, undefined, "2024-05-06", NOW);
    const formed = entryOfForm(BATHROOM_FORM, { ...form, values: { ...form.values, ...values } }, previous, (now) => `bathroom-${now.getTime()}`, NOW);
    return storedBathroomEntry(formed, previous, NOW);
  };

  it("always carries its type, count, pain level and hydration, and leaves out what was not given", () => {
    const stored = saved({});
    expect(stored).toMatchObject({ id: `bathroom-${NOW.getTime()}`, episodeType: "normal-bm", bowelCount: 1, painLevel: "None", hydrationLevel: "good", time: "14:05" });
    expect(stored.createdAt).toBe(NOW.toISOString());
    for (const absent of ["urinaryType", "bristolScale", "painScore", "bloodInStool", "triggers", "notes"]) expect(stored, absent).not.toHaveProperty(absent);
  });

  it.each([
    ["", 1],
    ["0", 1],
    ["-2", 1],
    ["3", 3],
  ])("stores the BM count %j as %i", (typed, count) => {
    expect(saved({ bowelCount: typed }).bowelCount).toBe(count);
  });

  it("keeps the creation time and the repeats through an edit", () => {
    const previous = entry({ episodeType: "urinary", createdAt: "2024-05-01T08:00:00.000Z", repeatTimes: ["09:00"], timestamp: NOW.toISOString() });
    expect(saved({ urinaryType: "painful" }, previous)).toMatchObject({ createdAt: "2024-05-01T08:00:00.000Z", repeatTimes: ["09:00"], updatedAt: NOW.toISOString(), urinaryType: "painful" });
  });
});

describe("+1", () => {
  it.each([
    ["a urinary entry without visits", { episodeType: "urinary" }, "urineCount", 2],
    ["an older entry with count 3", { episodeType: "normal-bm", count: 3 }, "bowelCount", 4],
    ["an entry of 2 BMs", { episodeType: "diarrhea", bowelCount: 2 }, "bowelCount", 3],
    ["an entry without any count", { episodeType: "general" }, "bowelCount", 2],
  ])("on %s stores %s %i", (_, fields, field, count) => {
    const next = plusOne(entry(fields), NOW);
    expect(next[field]).toBe(count);
    expect(countOf(next)).toBe(count);
    expect(next.updatedAt).toBe(NOW.toISOString());
  });

  it("notes the time of each tap", () => {
    const twice = plusOne(plusOne(entry({ episodeType: "urinary" }), new Date(2024, 4, 6, 9, 0)), NOW);
    expect(twice).toMatchObject({ urineCount: 3, repeatTimes: ["09:00", "14:05"] });
  });
});

it("picks the saved toast by whole seconds modulo five", () => {
  expect(saveMessage(new Date(7_999))).toBe(SAVE_MESSAGES[2]);
  expect(saveMessage(new Date(10_000))).toBe(SAVE_MESSAGES[0]);
});

describe("bathroom analytics", () => {
  const entries = [
    entry({ episodeType: "constipation", bristolScale: "1", triggers: ["Dairy", "Stress"], bloodInStool: true }),
    entry({ episodeType: "diarrhea", bristolScale: "7", triggers: ["Caffeine", "Dairy"], erVisitRequired: true }),
    entry({ episodeType: "diarrhea", bristolScale: "7", triggers: ["Caffeine"] }),
    entry({ episodeType: "urinary", bloodInUrine: true, triggers: ["Travel"] }),
    entry({ episodeType: "blood-or-red-flag", bloodInStool: true, bloodInUrine: true }),
  ];

  it("counts types, ER visits, blood events and the Bristol values that occur", () => {
    const a = bathroomAnalytics(entries);
    expect(a.counts).toEqual({ total: 5, constipation: 1, diarrhea: 2, urinary: 1, redFlag: 1, erVisits: 1, bloodEvents: 3 });
    expect(a.bristol).toEqual([
      { value: "1", count: 1 },
      { value: "7", count: 2 },
    ]);
  });

  it("lists every trigger on top but only those seen twice as outcome patterns, with the types' shares", () => {
    expect(bathroomAnalytics(entries).triggers.map((t) => t.label)).toEqual(["Dairy", "Caffeine", "Stress", "Travel"]);
    const patterns = triggerPatterns(entries, OUTCOME_PATTERNS);
    expect(patterns.map((p) => [p.trigger, p.alongside.map((s) => `${s.label} ${s.share}%`)])).toEqual([
      ["Dairy", ["constipation 50%", "diarrhea 50%"]],
      ["Caffeine", ["diarrhea 100%"]],
    ]);
  });
});
