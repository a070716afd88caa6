import { describe, expect, it } from "vitest";
import * as def from "./definitions/dysautonomia";
import { dysautonomiaFigures, liveReadings } from "./dysautonomia-log";
import { GI_FORM, POTS_FORM, TEMPERATURE_FORM } from "./forms/dysautonomia";
import { changeValues, editorFormOf, entryOfForm, newEditorForm } from "./forms/editorForm";
import type { EntryFormSchema, FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

const NOW = new Date("2024-05-10T12:00:00");
/** A new entry of `schema` with the values typed, saved without a When field on 2024-05-10. */
function saved(schema: EntryFormSchema, type: string, values: FormState, previous: TrackerEntry | null = null) {
  const open = previous ? editorFormOf(schema, previous) : newEditorForm(schema, { episodeType: type }, undefined, "2024-05-10");
  return entryOfForm(schema, { ...open, values: changeValues(schema, undefined, open.values, values) }, previous, () => "1", NOW, false);
}

describe("the live readings", () => {
  it.each<[string, FormState, string[]]>([
    ["pots", { restingHeartRate: "70", standingHeartRate: "102" }, ["Standing increase: +32 bpm (meets POTS criteria ≥30)"]],
    ["pots", { restingHeartRate: "70", standingHeartRate: "99", sittingHeartRate: "104" }, ["Standing increase: +29 bpm", "Sitting HR 104 bpm — elevated at rest (IST pattern)"]],
    ["general", { restingHeartRate: "80", standingHeartRate: "90" }, ["Heart Rate Increase: +10 bpm"]],
    ["general", { restingHeartRate: "80", standingHeartRate: "77" }, ["Heart Rate Increase: −3 bpm"]],
    ["spo2", { lowestSpO2: "82" }, ["Critical SpO2: 82% (Normal: ≥95%)", "SEVERE SpO2: 82% - Seek immediate medical attention!"]],
    ["spo2", { restingSpO2: "98", standingSpO2: "93" }, ["SpO2 Drop: 5%"]],
  ])("%s %o", (type, form, lines) => {
    expect(liveReadings(type, form).map((l) => l.text)).toEqual(lines);
  });

  it("marks a drop above 4 as significant", () => {
    expect(liveReadings("spo2", { restingSpO2: "98", standingSpO2: "93" })[0].badge).toBe("Significant");
  });
});

describe("the dysautonomia dialogs", () => {
  it("store the rise on standing with a POTS episode, dated on the day shown at the moment of saving", () => {
    const entry = saved(POTS_FORM, "pots", { restingHeartRate: "70", standingHeartRate: "102" });
    expect(entry).toMatchObject({ episodeType: "pots", date: "2024-05-10", timestamp: NOW.toISOString(), heartRateIncrease: 32, symptoms: [], interventions: [] });
  });

  it("keep exactly one meal-timing line however often a GI entry is edited", () => {
    const first = saved(GI_FORM, "gi-symptoms", { mealTiming: "after lunch", notes: "rough day" });
    expect(first.notes).toBe("Meal timing: after lunch\nrough day");
    const again = saved(GI_FORM, "gi-symptoms", {}, saved(GI_FORM, "gi-symptoms", {}, first));
    expect(again.notes).toBe("Meal timing: after lunch\nrough day");
    expect(editorFormOf(GI_FORM, again).values).toMatchObject({ mealTiming: "after lunch", notes: "rough day" });
  });

  it("write the body temperature and then the type at the head of the notes", () => {
    expect(saved(TEMPERATURE_FORM, "temperature", { bodyTemperature: "99.5°F", temperatureType: "overheating" }).notes).toBe(
      "Body temperature: 99.5°F\nTemperature type: overheating",
    );
  });

  it("store no effectiveness once every intervention is unticked", () => {
    expect(saved(POTS_FORM, "pots", { interventions: ["Sitting Down"], interventionEffectiveness: 4 })).toMatchObject({ interventionEffectiveness: 4 });
    expect(saved(POTS_FORM, "pots", { interventions: [], interventionEffectiveness: 4 })).not.toHaveProperty("interventionEffectiveness");
  });

  it("list an unknown type as the general episode and open the pain map from its related trackers", () => {
    expect(def.getEpisodeType("mystery").name).toBe("General Episode");
    expect(def.RELATED_TRACKERS.find((t) => t.name === "Pain Location Mapping")?.path).toBe("/pain");
  });
});

describe("the dysautonomia analytics", () => {
  const e = (n: number, date: string, extra: Record<string, unknown>): TrackerEntry => ({ id: String(n), date, ...extra });
  const entries = [
    e(1, "2024-05-09", { episodeType: "pots", restingHeartRate: 70, standingHeartRate: 105, triggers: ["Hot Weather"] }),
    e(2, "2024-05-08", { episodeType: "pots", restingHeartRate: 70, standingHeartRate: 90 }),
    e(3, "2024-05-01", { episodeType: "spo2", lowestSpO2: 86, restingSpO2: 97 }),
    e(4, "2024-04-11", { restingSpO2: 93 }),
  ];

  it("names the window's days in its first insight and counts POTS readings, desaturations and types", () => {
    const f = dysautonomiaFigures(entries.slice(0, 2), 7, NOW);
    expect(f.insights[0]).toBe("You logged 2 dysautonomia episodes in the last 7 days.");
    expect(f.heart).toMatchObject({ avgRise: 27.5, pots: 1, potsPercent: 50, maxRise: 35 });
    expect(f.insights[1]).toBe("⚠️ 50% of readings show POTS criteria (HR increase ≥30 bpm).");
  });

  it("spans all time from the first to the last date", () => {
    const f = dysautonomiaFigures(entries, null, NOW);
    expect(f.insights[0]).toBe("You logged 4 dysautonomia episodes (all time).");
    expect(f.oxygen).toMatchObject({ min: 86, mild: 1, moderate: 1, severe: 0 });
    expect(f.types).toEqual([
      { label: "pots", count: 2 },
      { label: "spo2", count: 1 },
      { label: "general", count: 1 },
    ]);
    expect(f.daily).toBe(0.1);
    expect(f.insights).toContain("⚠️ Lowest SpO2 was 86% - discuss with your doctor.");
  });
});
