import { describe, expect, it } from "vitest";
import { type FormState, emptyForm, entryFieldsFromForm } from "./forms/schema";
import { SUBSTANCE_FORM } from "./forms/substance";
import { hourLabel, substanceAnalytics } from "./substance-log";
import type { TrackerEntry } from "./storage";

const at = (day: string, time: string, extra: Record<string, unknown> = {}): TrackerEntry =>
  ({ id: `${day}${time}`, date: day, timestamp: new Date(`${day}T${time}:00`).toISOString(), ...extra }) as TrackerEntry;

describe("substance analytics", () => {
  const now = new Date("2024-05-20T12:00:00");

  it.each([
    [0, "12am"], [8, "8am"], [11, "11am"], [12, "12pm"], [21, "9pm"],
  ])("hour %i reads %s", (hour, label) => expect(hourLabel(hour)).toBe(label));

  it("takes the earliest of tied hours as the peak", () => {
    const entries = ["2024-05-01", "2024-05-02", "2024-05-03"].flatMap((d) => [at(d, "21:00"), at(d, "08:00")]);
    expect(hourLabel(substanceAnalytics(entries, now).peakHour!)).toBe("8am");
  });

  it("counts types, unknown ids as other, with the mean intensity of those that have one", () => {
    const a = substanceAnalytics(
      [
        at("2024-05-19", "20:00", { substanceType: "alcohol", effectIntensity: 4 }),
        at("2024-05-18", "20:00", { substanceType: "alcohol", effectIntensity: 7 }),
        at("2024-05-18", "21:00", { substanceType: "alcohol" }),
        at("2024-05-01", "09:00", { substanceType: "kava", timeToOnsetMin: 10, durationOfEffectMin: 61 }),
      ],
      now,
    );
    expect(a.byType.map((t) => [t.type.name, t.count, t.percent, t.avgIntensity])).toEqual([
      ["Alcohol", 3, 75, 5.5],
      ["Other", 1, 25, null],
    ]);
    expect([a.total, a.last7, a.typeCount]).toEqual([4, 3, 2]);
    expect(a.timing).toEqual({ onset: 10, lasted: 61 });
  });

  it("keeps the order of first appearance for tied contexts", () => {
    const a = substanceAnalytics([at("2024-05-19", "20:00", { contextWhy: ["Stress", "Social"] }), at("2024-05-18", "20:00", { contextWhy: ["Social", "Stress", "Habit"] })], now);
    expect(a.contexts.map((c) => [c.label, c.count, c.percent])).toEqual([["Stress", 2, 100], ["Social", 2, 100], ["Habit", 1, 50]]);
    expect(a.timing).toBeNull();
  });
});

describe("substance entry", () => {
  const stored = (values: FormState) => entryFieldsFromForm(SUBSTANCE_FORM, { ...emptyForm(SUBSTANCE_FORM), ...values });

  it.each<[string, FormState, Record<string, unknown>]>([
    ["a blank name stores the type's name", { substanceType: "cannabis", substanceName: "  " }, { substanceName: "Cannabis" }],
    ["an unknown type stores the name of other", { substanceType: "kava" }, { substanceName: "Other" }],
    ["a given name is trimmed", { substanceName: " Pinot Noir " }, { substanceName: "Pinot Noir", substanceType: "alcohol" }],
    ["no effects store no intensity", { effectsExperienced: [], effectIntensity: 6 }, { effectIntensity: undefined, effectsExperienced: [], contextWhy: [] }],
    ["an effect keeps the intensity", { effectsExperienced: ["Nausea"], effectIntensity: 6 }, { effectIntensity: 6 }],
    ["minutes are whole, amounts decimal", { timeToOnsetMin: "30.7", amount: "1.5" }, { timeToOnsetMin: 30, amount: 1.5 }],
    ["empty values are left out", { amount: "", unit: "", methodOfUse: "", notes: " " }, { amount: undefined, unit: undefined, methodOfUse: undefined, notes: undefined }],
  ])("%s", (_case, values, expected) => {
    const entry = stored(values);
    expect(Object.fromEntries(Object.keys(expected).map((k) => [k, entry[k]]))).toEqual(expected);
  });
});
