import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getPref } from "@/lib/prefs";
import { readIdList } from "@/lib/hubs/visibility";
import { sectionById, TRACKER_SECTIONS } from "@/lib/hubs/sections";
import { memoryStorage } from "@/tests/support/memoryStorage";
import { SUGGESTIONS, SYMPTOM_GROUPS } from "./symptoms";
import { hiddenListsFor, resultsFor } from "./results";
import { SYMPTOM_ANSWERS_KEY, finishOnboarding, forgetDeviceWideAnswers, skipOnboarding } from "./finish";

const NAMESPACE = "n".repeat(32);
const hidden = (section: string) => readIdList(sectionById(section)!.storageKey, "x");
const ids = (section: string) => sectionById(section)!.trackers.map((tracker) => tracker.id);

beforeEach(() => {
  vi.stubGlobal("localStorage", memoryStorage());
  localStorage.setItem("qv.ns", NAMESPACE);
});
afterEach(() => vi.unstubAllGlobals());

describe("questionnaire tables", () => {
  it("has 66 symptoms in 14 groups, and every suggested key has a label and a hub entry", () => {
    const symptoms = SYMPTOM_GROUPS.flatMap((group) => group.symptoms);
    expect(SYMPTOM_GROUPS).toHaveLength(14);
    expect(symptoms).toHaveLength(66);
    const hubIds = new Set(TRACKER_SECTIONS.flatMap((section) => section.trackers.map((tracker) => tracker.id)));
    for (const key of new Set(symptoms.flatMap((symptom) => symptom.suggestsTrackers))) {
      expect(SUGGESTIONS[key], key).toBeDefined();
      expect(hubIds.has(SUGGESTIONS[key].target), SUGGESTIONS[key].target).toBe(true);
    }
  });
});

describe("results", () => {
  it.each([
    [["hr-standing"], [["Dysautonomia Tracker", 1]], ["POTS screening (tilt table test or active stand)"]],
    // Highest count first; ties keep the order in which the keys were first counted.
    [
      ["dizzy-standing", "palpitations-rest", "chest-pain"],
      [["Dysautonomia Tracker", 3], ["Heart / Cardiac", 2], ["Pain Tracker", 1]],
      [
        "Orthostatic vitals check",
        "Holter monitor or event monitor if palpitations are frequent",
        "Cardiac workup — don't let anyone dismiss chest pain as anxiety without testing first",
      ],
    ],
    // The shared id ticks both entries, and both count.
    [["sound-sensitivity"], [["Sensory Tracker", 2], ["Head Pain Tracker", 1], ["Ear, Nose & Throat", 1]], []],
    // Keys of one hub entry stay separate rows.
    [
      ["blood-sugar-swings", "temp-intolerance"],
      [["Blood Sugar / Diabetes", 1], ["Energy & Pacing", 1], ["Thyroid", 1], ["Dysautonomia Tracker", 1]],
      ["Fasting glucose + HbA1c (and reactive-hypoglycemia eval if it's post-meal)", "Thyroid panel (TSH, free T4/T3)"],
    ],
  ])("%j", (ticked, trackers, flags) => {
    const results = resultsFor(new Set(ticked));
    expect(results.trackers.map(({ label, count }) => [label, count])).toEqual(trackers);
    expect(results.flags).toEqual(flags);
  });

  it("keeps a repeated flag once, at its first place", () => {
    const { flags } = resultsFor(new Set(["hair-weight-changes", "temp-intolerance", "tinnitus-vertigo"]));
    expect(flags).toEqual(["Thyroid panel (TSH, free T4/T3)", "Thyroid + metabolic panel", "ENT / vestibular evaluation"]);
  });
});

describe("setting up the trackers", () => {
  it("hides all of Body but the one recommended tracker and shows all of Mind and Choice", () => {
    finishOnboarding(new Set(["hr-standing"]));
    expect(hidden("body")).toEqual(ids("body").filter((id) => id !== "dysautonomia"));
    expect(hidden("mind")).toEqual([]);
    expect(hidden("choice")).toEqual([]);
    expect(getPref(sectionById("manage")!.storageKey)).toBeUndefined();
  });

  it("keeps endocrine visible for diabetes and thyroid keys", () => {
    const body = hiddenListsFor(new Set(["blood-sugar-swings", "temp-intolerance"])).find(
      (list) => list.storageKey === sectionById("body")!.storageKey,
    )!;
    expect(body.hidden).not.toContain("endocrine");
    expect(body.hidden).not.toContain("dysautonomia");
  });

  it("with nothing ticked empties every hidden list", () => {
    localStorage.setItem(`quorv-pref:${NAMESPACE}:quorv-mind-hidden-trackers`, JSON.stringify(["anxiety-tracker"]));
    finishOnboarding(new Set());
    expect([hidden("body"), hidden("mind"), hidden("choice")]).toEqual([[], [], []]);
  });

  it("marks onboarding done and keeps the answers with the profile only", () => {
    finishOnboarding(new Set(["crisis-thoughts"]));
    for (const key of ["quorv-onboarding-complete", `quorv-onboarding-complete-${NAMESPACE}`, `quorv-personalization-prompted-${NAMESPACE}`]) {
      expect(localStorage.getItem(key), key).toBe("true");
    }
    expect(localStorage.getItem(SYMPTOM_ANSWERS_KEY)).toBeNull();
    expect(getPref(SYMPTOM_ANSWERS_KEY)).toBe('["crisis-thoughts"]');
  });

  it("skip writes the done flags and nothing else", () => {
    skipOnboarding();
    expect(localStorage.getItem(`quorv-onboarding-complete-${NAMESPACE}`)).toBe("true");
    expect(getPref(sectionById("body")!.storageKey)).toBeUndefined();
    expect(getPref(SYMPTOM_ANSWERS_KEY)).toBeUndefined();
  });

  it("removes the device-wide answers an older version wrote", () => {
    localStorage.setItem(SYMPTOM_ANSWERS_KEY, '["crisis-thoughts"]');
    forgetDeviceWideAnswers();
    expect(localStorage.getItem(SYMPTOM_ANSWERS_KEY)).toBeNull();
  });
});
