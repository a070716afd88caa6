import { describe, expect, it } from "vitest";
import { editorFormOf, entryOfForm, newEditorForm } from "./forms/editorForm";
import type { FormState } from "./forms/schema";
import { SENSORY_FORM } from "./forms/sensory";
import { normalizeSensory, sensoryPatterns, sensoryWhen, stampSensory } from "./sensory-log";
import type { TrackerEntry } from "./storage";

const NOW = new Date(2026, 4, 20, 9, 30);
const newId = (now: Date) => `sensory-${now.getTime()}`;

/** The stored entry of a new form with these values, as the page saves it. */
function save(values: FormState, previous: TrackerEntry | null = null): TrackerEntry {
  const form = previous ? editorFormOf(SENSORY_FORM, normalizeSensory(previous)) : newEditorForm(SENSORY_FORM, {}, undefined, "2026-05-20", NOW);
  const formed = entryOfForm(SENSORY_FORM, { ...form, values: { ...form.values, ...values } }, previous && normalizeSensory(previous), newId, NOW);
  return stampSensory(formed, previous, NOW);
}

describe("the stored sensory entry", () => {
  it("stores an overload with its level, lists, the typed Other texts last, and the copied lists", () => {
    const stored = save({ overloadLevel: 8, overloadType: ["Auditory (sound)"], overloadTriggers: ["Crowds"], otherTrigger: " Sirens ", recoveryStrategies: ["Find quiet space"], otherTool: "Hoodie" });
    expect(stored).toMatchObject({
      id: `sensory-${NOW.getTime()}`,
      date: "2026-05-20",
      time: "09:30",
      entryType: "overload",
      overloadLevel: 8,
      overloadTriggers: ["Crowds", "Sirens"],
      sensoryTriggers: ["Crowds", "Sirens"],
      copingStrategies: ["Find quiet space"],
      sensoryTools: ["Hoodie"],
      environmentPrefs: [],
      overloadSymptoms: [],
      location: "",
      socialContext: "",
      notes: "",
      tags: [],
      energyLevel: 5,
      shutdownAfter: false,
      copingEffectiveness: {},
      createdAt: NOW.toISOString(),
    });
    expect(stored).not.toHaveProperty("timestamp");
    expect(stored).not.toHaveProperty("otherTrigger");
  });

  it("stores a toolkit's tools and preferences, leaving the overload fields empty", () => {
    const stored = save({ entryType: "toolkit", overloadLevel: 6, overloadTriggers: ["Crowds"], otherTrigger: "typed before", sensoryTools: ["earplugs"], environmentPrefs: ["Quiet spaces"] });
    expect(stored).toMatchObject({ entryType: "toolkit", sensoryTools: ["earplugs"], environmentPrefs: ["Quiet spaces"], overloadTriggers: [], sensoryTriggers: [], overloadType: [] });
    expect(stored).not.toHaveProperty("overloadLevel");
  });

  it("an edit shows the saved values with the own text back in its Other box, and keeps id and createdAt", () => {
    const first = save({ overloadLevel: 4, overloadSymptoms: ["Headache"], otherSymptom: "Ears ringing", notes: "loud shop", tags: ["work"] });
    const { values } = editorFormOf(SENSORY_FORM, normalizeSensory(first));
    expect(values).toMatchObject({ overloadLevel: 4, overloadSymptoms: ["Headache"], otherSymptom: "Ears ringing", notes: "loud shop", tags: ["work"] });
    const later = new Date(2026, 4, 21, 8);
    const edited = stampSensory(entryOfForm(SENSORY_FORM, { when: { date: "2026-05-19", time: "10:00" }, values: { ...values, otherSymptom: "" } }, normalizeSensory(first), newId, later), first, later);
    expect(edited).toMatchObject({ id: first.id, date: "2026-05-19", time: "10:00", overloadSymptoms: ["Headache"], createdAt: first.createdAt, updatedAt: later.toISOString() });
  });
});

describe("sensory figures", () => {
  const entry = (id: string, patch: Partial<TrackerEntry>): TrackerEntry => ({ id, date: "2026-05-01", time: "10:00", ...patch });

  it("averages overload levels over overloads only (a missing level counts 0), ranks over overloads, tools over all, and leaves out entries tagged nope", () => {
    const p = sensoryPatterns([
      entry("a", { entryType: "overload", overloadLevel: 7, overloadTriggers: ["Crowds", "Wind"], sensoryTools: ["earplugs"] }),
      entry("b", { entryType: "overload", overloadTriggers: ["Crowds"] }),
      entry("c", { entryType: "toolkit", overloadTriggers: ["Wind"], sensoryTools: ["earplugs", "Hoodie"] }),
      entry("d", { entryType: "overload", overloadLevel: 10, tags: ["nope"] }),
    ]);
    expect(p).toMatchObject({ total: 3, overloads: 2, toolkits: 1, meanOverload: "3.5" });
    expect(p.triggers).toEqual([{ label: "Crowds", count: 2 }, { label: "Wind", count: 1 }]);
    expect(p.tools).toEqual([{ label: "earplugs", count: 2 }, { label: "Hoodie", count: 1 }]);
  });

  it.each([
    ["2026-05-01", "14:05", "May 1, 2026 at 2:05 PM"],
    ["2026-05-01", "", "2026-05-01 at "],
    ["someday", "noon", "someday at noon"],
  ])("shows %s %s as %s", (date, time, shown) => {
    expect(sensoryWhen(date, time)).toBe(shown);
  });
});
