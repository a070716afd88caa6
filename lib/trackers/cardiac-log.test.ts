import { describe, expect, it } from "vitest";
import * as def from "./definitions/cardiac";
import { redFlagPanel } from "./definitions";
import { cardiacFigures, cardiacRedFlagInput, hourLabel, keepsDuration } from "./cardiac-log";
import { ARRHYTHMIA_FORM, CARDIAC_FORM } from "./forms/cardiac";
import { editorFormOf, entryOfForm, newEditorForm } from "./forms/editorForm";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

const PAGE = { pastText: "" };
/** The panel's flags and actions for a dialog's form values (numbers as typed text). */
const panel = (form: FormState) => redFlagPanel(def, cardiacRedFlagInput(form), PAGE);

describe("the cardiac red-flag panel at its edges", () => {
  it.each<[string, FormState, string[]]>([
    ["peak 185", { episodeType: "general", hrPeak: "185" }, ["Sustained HR ≥180 bpm — call 911"]],
    ["peak 165", { episodeType: "general", hrPeak: "165" }, []],
    ["severity 8", { episodeType: "palpitations", symptomSeverity: 8 }, ["Severity 8/10 — call 911 for severe symptoms"]],
    ["severity 7", { episodeType: "palpitations", symptomSeverity: 7 }, []],
    [
      "chest pain with sweating and nausea",
      { episodeType: "chest-pain", symptoms: ["Sweating", "Nausea"] },
      ["Chest pain with multiple sympathetic symptoms (sweating/nausea/SOB/doom) — call 911"],
    ],
    ["rhythm VT", { episodeType: "arrhythmia", rhythmType: "VT" }, ["Ventricular Tachycardia — call 911 NOW"]],
    ["an untouched syncope dialog", { episodeType: "syncope" }, ["Loss of consciousness — see emergency care, especially if no prodrome or occurred lying/sitting"]],
    ["SpO2 87", { episodeType: "general", spo2AtEvent: "87" }, ["SpO2 <88% — call 911"]],
  ])("%s", (_, form, flags) => {
    expect(panel(form)?.flags ?? []).toEqual(flags);
  });

  it("shows no panel, and so no vagal step, for a peak of 165", () => {
    expect(def.getImmediateActions(cardiacRedFlagInput({ hrPeak: "165" }))).toHaveLength(1);
    expect(panel({ hrPeak: "165" })).toBeNull();
  });

  it("reads the rhythm only from the arrhythmia dialog", () => {
    expect(cardiacRedFlagInput({ episodeType: "general", rhythmType: "VT" })).not.toHaveProperty("rhythmType");
  });
});

describe("the cardiac dialogs", () => {
  it("store a typed type, a duration with its unit and the arrhythmia's fixed fields", () => {
    const general = newEditorForm(CARDIAC_FORM, { episodeType: "chest-pain" }, undefined, "2024-05-01");
    const entry = entryOfForm(CARDIAC_FORM, { ...general, values: { ...general.values, duration: "1.5 hours" } }, null, () => "1");
    expect(entry).toMatchObject({ episodeType: "chest-pain", duration: "1.5 hours", erVisitRequired: false, symptoms: [], triggers: [] });
    expect(entry).not.toHaveProperty("ecgStripImages");

    const rhythm = newEditorForm(ARRHYTHMIA_FORM, { episodeType: "arrhythmia" }, undefined, "2024-05-01");
    expect(entryOfForm(ARRHYTHMIA_FORM, rhythm, null, () => "2")).toMatchObject({
      episodeType: "arrhythmia",
      rhythmType: "unknown",
      uWavesNoted: false,
      caffeineOnBoard: false,
    });
  });

  it.each([
    ["20 minutes", "20 minutes"],
    ["0.5 seconds", "0.5 seconds"],
    ["ongoing", " minutes"],
  ])("reads the stored duration %s back as %s", (stored, shown) => {
    const entry: TrackerEntry = { id: "1", date: "2024-05-01", timestamp: "2024-05-01T10:00:00.000Z", duration: stored };
    expect(editorFormOf(CARDIAC_FORM, entry).values.duration).toBe(shown);
  });

  it("leaves out a duration without a number", () => {
    const form = newEditorForm(CARDIAC_FORM, {}, undefined, "2024-05-01");
    expect(entryOfForm(CARDIAC_FORM, { ...form, values: { ...form.values, duration: " hours" } }, null, () => "1")).not.toHaveProperty("duration");
  });
});

describe("the cardiac history and analytics", () => {
  it.each([
    ["all", undefined, true],
    ["seconds", "30 seconds", true],
    ["minutes", "2 hours", false],
    ["hours", "2 hours", true],
    ["none", undefined, true],
    ["none", "5 minutes", false],
  ])("the duration filter %s keeps %s: %s", (filter, duration, kept) => {
    expect(keepsDuration({ id: "1", date: "2024-05-01", duration }, filter)).toBe(kept);
  });

  it("counts heart rates, severity bands, context and fainting", () => {
    const now = new Date("2024-05-10T12:00:00Z");
    const e = (n: number, extra: Record<string, unknown>): TrackerEntry => ({ id: String(n), date: "2024-05-09", timestamp: "2024-05-09T08:00:00.000Z", ...extra });
    const f = cardiacFigures(
      [
        e(1, { hrPeak: 150, symptomSeverity: 2, resolutionMethod: "valsalva", valsalvaSuccessSeconds: 10, hoursOfSleepLastNight: 5, caffeineOnBoard: true }),
        e(2, { hrPeak: 55, symptomSeverity: 9, resolutionMethod: "valsalva", valsalvaSuccessSeconds: 21, locOccurred: true, locDurationMin: 2 }),
        e(3, { rhythmType: "unknown", timestamp: "2024-04-01T08:00:00.000Z" }),
      ],
      now,
    );
    expect(f).toMatchObject({ total: 3, lastWeek: 2, heartRate: { avg: 103, max: 150, tachy: 1, brady: 1 }, valsalva: { count: 2, avgSeconds: 16 } });
    expect(f.severityBands.map((b) => b.count)).toEqual([1, 0, 1]);
    expect(f.rhythms).toEqual([]);
    expect(f.context).toMatchObject({ sleepMean: 5, shortSleep: 1, caffeine: { count: 1, percent: 33 } });
    expect(f.loc).toMatchObject({ count: 1, avgMinutes: 2 });
  });

  it.each([
    [0, "12am"],
    [6, "6am"],
    [12, "12pm"],
    [18, "6pm"],
  ])("labels hour %i as %s", (hour, label) => {
    expect(hourLabel(hour)).toBe(label);
  });
});
