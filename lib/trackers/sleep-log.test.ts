import { describe, expect, it } from "vitest";
import { changeValues, newEditorForm } from "./forms/editorForm";
import { SLEEP_FORM } from "./forms/sleep";
import { chosenCount, noneExclusive, normalizeSleep, sleepFigures, sleepInsights, sleepRules, stampSleep } from "./sleep-log";
import type { TrackerEntry } from "./storage";

let n = 0;
const night = (fields: Partial<TrackerEntry> = {}): TrackerEntry => ({ id: `sleep-${++n}`, date: "2024-05-01", hoursSlept: 7, quality: "Okay", disruptions: ["none"], ...fields });
const nights = (count: number, fields: Partial<TrackerEntry>) => Array.from({ length: count }, () => night(fields));

describe("the none-exclusive chips", () => {
  it.each([
    ["none then Bathroom drops none", ["none"], ["none", "bathroom"], ["bathroom"]],
    ["un-choosing the last value leaves none", ["bathroom"], [], ["none"]],
    ["choosing none clears the rest", ["bathroom", "pain"], ["bathroom", "pain", "none"], ["none"]],
    ["another value is added beside the others", ["bathroom"], ["bathroom", "pain"], ["bathroom", "pain"]],
  ])("%s", (_case, before, after, expected) => {
    expect(noneExclusive(before, after)).toEqual(expected);
  });

  it("work through the form for every none-exclusive list, and count exactly [none] as nothing chosen", () => {
    let form = newEditorForm(SLEEP_FORM, {}, sleepRules, "2024-05-01").values;
    expect(form.disruptions).toEqual(["none"]);
    form = changeValues(SLEEP_FORM, sleepRules, form, { disruptions: ["none", "bathroom"], sleepAids: ["none", "melatonin"] });
    expect(form).toMatchObject({ disruptions: ["bathroom"], sleepAids: ["melatonin"], environmentIssues: ["none"] });
    form = changeValues(SLEEP_FORM, sleepRules, form, { disruptions: [] });
    expect(form.disruptions).toEqual(["none"]);
    expect([chosenCount(form.disruptions), chosenCount(form.sleepAids)]).toEqual([0, 1]);
  });

  it("bring the count back to its default as its switch turns on, and leave it out while off", () => {
    let form = newEditorForm(SLEEP_FORM, {}, sleepRules, "2024-05-01").values;
    form = changeValues(SLEEP_FORM, sleepRules, form, { wokeUpMultipleTimes: true, hadNap: true });
    expect(form).toMatchObject({ timesWoken: "1", napDuration: "30" });
    form = changeValues(SLEEP_FORM, sleepRules, form, { hadNap: false });
    expect(form.napDuration).toBe("");
  });
});

describe("older nights", () => {
  it.each([
    [true, ["unknown"]],
    [false, ["none"]],
  ])("without disruptions and woke-up %s read as %j with the other defaults", (woke, disruptions) => {
    const old = { id: "sleep-1", date: "2024-01-01", hoursSlept: 6, quality: "Restless", wokeUpMultipleTimes: woke };
    expect(normalizeSleep(old)).toEqual({ ...old, disruptions, wakeFeeling: "okay", dreamType: "none", preSleepFactors: [], sleepAids: [], environmentIssues: [], hadNap: false });
  });

  it("count an old woken night as disrupted, for the unknown reason", () => {
    const f = sleepFigures([normalizeSleep({ id: "sleep-1", date: "2024-01-01", hoursSlept: 6, wokeUpMultipleTimes: true })]);
    expect(f.disruptedNights).toBe(1);
    expect(f.disruptions).toEqual([{ label: "unknown", count: 1 }]);
  });
});

describe("sleep insights", () => {
  const caffeine = (hours: number) => night({ hoursSlept: hours, preSleepFactors: ["caffeine"] });
  it.each([
    ["3 and 3 nights, 1 hour apart", [6, 6, 6], [7, 7, 7], "You sleep ~1.0h more without caffeine"],
    ["a difference just over 0.5 h", [6, 6, 6], [6.6, 6.5, 6.5], "You sleep ~0.5h more without caffeine"],
    ["exactly 0.5 h", [6, 6, 6], [6.5, 6.5, 6.5], undefined],
    ["only 2 caffeine nights", [6, 6], [8, 8, 8], undefined],
  ])("caffeine with %s", (_case, withHours, withoutHours, expected) => {
    const entries = [...withHours.map(caffeine), ...withoutHours.map((h) => night({ hoursSlept: h }))];
    expect(sleepInsights(entries)[0]).toBe(expected);
  });

  it("read screens as a share of good nights and relaxation above 70%", () => {
    const screens = [...nights(3, { preSleepFactors: ["screen-time"], quality: "Restless" }), ...nights(3, { quality: "Great" })];
    expect(sleepInsights(screens)).toEqual(["100% better sleep without pre-bed screens"]);
    const relaxed = [...nights(3, { preSleepFactors: ["relaxation"], quality: "Great" }), night({ preSleepFactors: ["relaxation"], quality: "Terrible" })];
    expect(sleepInsights(relaxed)).toEqual(["Relaxation before bed leads to good sleep 75% of the time"]);
  });
});

describe("sleep figures", () => {
  it("count a nap without a duration as a nap day adding 0 minutes, and give the first-met quality on a tie", () => {
    const f = sleepFigures([night({ quality: "Great", hadNap: true, napDuration: 40 }), night({ quality: "Restless", hadNap: true }), night({ quality: "Restless" }), night({ quality: "Great" })]);
    expect(f).toMatchObject({ napDays: 2, averageNap: 20, averageHours: 7 });
    expect(f.mostCommon?.quality.value).toBe("Great");
  });
});

it("keeps createdAt on edit, stamps updatedAt and keeps no time of day", () => {
  const now = new Date("2024-05-02T08:00:00.000Z");
  const edited = stampSleep({ id: "sleep-1", date: "2024-05-01", timestamp: "x" }, { id: "sleep-1", date: "2024-05-01", createdAt: "2024-05-01T07:00:00.000Z" }, now);
  expect(edited).toEqual({ id: "sleep-1", date: "2024-05-01", createdAt: "2024-05-01T07:00:00.000Z", updatedAt: now.toISOString() });
});
