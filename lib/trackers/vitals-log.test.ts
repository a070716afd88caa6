import { describe, expect, it } from "vitest";
import { emptyForm, entryFieldsFromForm, type FormState } from "./forms/schema";
import { VITALS_FORM } from "./forms/vitals";
import type { TrackerEntry } from "./storage";
import { chartPoints, refusal, summary, vitalsFigures } from "./vitals-log";
import { todayDate } from "./when";

let clock = Date.parse("2026-12-01T08:00:00Z");
const reading = (typed: FormState): TrackerEntry => {
  clock += 3_600_000;
  const at = new Date(clock);
  return { id: String(clock), timestamp: at.toISOString(), date: todayDate(at), ...entryFieldsFromForm(VITALS_FORM, { ...emptyForm(VITALS_FORM), ...typed }) };
};

describe("saving", () => {
  it.each([
    ["nothing typed (the units alone)", {}, "Enter at least one reading."],
    ["a number field holding letters", { heartRate: "abc" }, "Enter at least one reading."],
    ["notes only", { notes: " after walking " }, null],
    ["a weight only", { weight: "150" }, null],
    ["a diastolic alone", { diastolic: "80" }, null],
  ])("%s is refused with %j", (_, typed, why) => expect(refusal(reading(typed))).toBe(why));

  it("stores the readings under their own names, with both units always", () => {
    const { id, timestamp, date, ...fields } = reading({ systolic: "120", diastolic: "80", temperature: "37.5", tempUnit: "C", notes: " seated " });
    expect([id, timestamp, date].every((v) => typeof v === "string")).toBe(true);
    expect(fields).toEqual({ systolic: 120, diastolic: 80, temperature: 37.5, tempUnit: "C", weightUnit: "lb", notes: "seated" });
  });
});

describe("summaries", () => {
  it.each([
    [{ systolic: "120", diastolic: "80", heartRate: "72", spo2: "97", temperature: "98.6", respRate: "16", weight: "150" }, "BP 120/80 · HR 72 · SpO₂ 97% · 98.6°F · RR 16 · 150 lb"],
    [{ systolic: "120", temperature: "37", tempUnit: "C", weight: "70", weightUnit: "kg" }, "37°C · 70 kg"],
    [{ notes: "dizzy" }, "Note only"],
  ])("%j reads %j", (typed, line) => expect(summary(reading(typed))).toBe(line));
});

describe("tiles and readings worth a glance", () => {
  it("counts each range at its edge and averages only what was measured", () => {
    const f = vitalsFigures([
      reading({ systolic: "130", diastolic: "70", spo2: "95", heartRate: "100" }),
      reading({ systolic: "129", diastolic: "80", spo2: "94", heartRate: "99" }),
      reading({ systolic: "129", diastolic: "79" }),
      reading({ notes: "no numbers" }),
    ]);
    expect(f).toEqual({ count: 4, avgBp: "129.3/76.3", avgHr: 99.5, avgSpo2: 94.5, bpHigh: 2, spo2Low: 1, hrHigh: 1 });
  });

  it("shows no mean blood pressure without both values", () => {
    expect(vitalsFigures([reading({ systolic: "120" })]).avgBp).toBeNull();
  });
});

describe("chart units", () => {
  it.each([
    ["°F last", [{ temperature: "37.5", tempUnit: "C" }, { temperature: "99.5" }], "°F", [99.5, 99.5], [{ temperature: "37.5 °C" }, undefined]],
    ["°C last", [{ temperature: "99.5" }, { temperature: "37.5", tempUnit: "C" }, { heartRate: "70" }], "°C", [37.5, 37.5, undefined], [{ temperature: "99.5 °F" }, undefined, undefined]],
  ])("temperatures follow the latest reading's unit (%s)", (_, typed, unit, values, from) => {
    const entries = typed.map(reading);
    const { points, units } = chartPoints(entries);
    expect(units.temperature).toBe(unit);
    expect(points.map((p) => p.temperature)).toEqual(values);
    expect(points.map((p) => p.from)).toEqual(from);
    expect(entries[0].temperature).toBe(Number(typed[0].temperature));
  });

  it("draws weights in one unit, marking the converted ones", () => {
    const { points, units } = chartPoints([reading({ weight: "150" }), reading({ weight: "70", weightUnit: "kg" })]);
    expect(units).toEqual({ temperature: null, weight: "kg" });
    expect(points.map((p) => [p.weight, p.from?.weight])).toEqual([[68, "150 lb"], [70, undefined]]);
  });
});
