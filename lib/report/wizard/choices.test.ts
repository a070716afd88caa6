import { describe, expect, it } from "vitest";
import { ALL_TRACKER_IDS, DEFAULT_SELECTION, specialtyFromProvider } from "./catalog";
import { canGenerate, includedParts, initialChoices, periodProblem, reportFileName, withAudience, withSpecialty } from "./choices";

const start = initialChoices("2026-01-01", "2026-03-31");

describe("wizard choices", () => {
  it("gives the attorney every tracker and work, and a doctor the default set back", () => {
    expect(ALL_TRACKER_IDS).toHaveLength(39);
    expect(DEFAULT_SELECTION).toHaveLength(35);
    const attorney = withAudience(start, "attorney");
    expect(attorney.selection).toHaveLength(39);
    expect(attorney).toMatchObject({ includeWork: true, includeJournal: false });
    const doctor = withAudience(attorney, "doctor");
    expect(doctor.selection).toEqual(DEFAULT_SELECTION);
    expect(doctor.includeWork).toBe(false);
  });

  it("clears the name the report is prepared for when the audience changes", () => {
    const attorney = { ...withAudience(start, "attorney"), providerName: "Case 12/34" };
    expect(withAudience(attorney, "attorney").providerName).toBe("Case 12/34");
    expect(withAudience(attorney, "personal").providerName).toBe("");
    expect(withAudience({ ...start, providerName: "Dr. Lee" }, "attorney").providerName).toBe("");
  });

  it.each([
    ["therapist", true],
    ["psychiatrist", true],
    ["neurologist", false],
  ] as const)("the specialty %s sets the journal switch to %s", (specialty, journal) => {
    const chosen = withSpecialty({ ...start, includeJournal: !journal }, specialty);
    expect(chosen.includeJournal).toBe(journal);
  });

  it("gives a cardiologist's report the specialty's trackers only", () => {
    expect(withSpecialty(start, "cardiologist").selection).toEqual(["cardiac", "dysautonomia", "energy", "movement", "sleep"]);
    expect(withSpecialty(withAudience(start, "personal"), "cardiologist").selection).toHaveLength(39);
  });

  it.each([
    ["", "doctor", "medical-report-export-2026-03-31.pdf"],
    ["Dr. Lee", "attorney", "legal-report-Dr. Lee-2026-03-31.pdf"],
    ["../../etc/x:y", "personal", "personal-report-..-..-etc-x-y-2026-03-31.pdf"],
    ["a\u0007b", "doctor", "medical-report-a-b-2026-03-31.pdf"],
    ["x".repeat(200), "doctor", `medical-report-${"x".repeat(80)}-2026-03-31.pdf`],
  ] as const)("the file name for %j (%s)", (providerName, audience, name) => {
    expect(reportFileName({ ...start, providerName, audience })).toBe(name);
  });

  it("keeps Generate off while protection has no password but blanks", () => {
    expect(canGenerate({ ...start, protect: true, password: "   " }, false)).toBe(false);
    expect(canGenerate({ ...start, protect: true, password: " x " }, false)).toBe(true);
    expect(canGenerate(start, true)).toBe(false);
  });

  it.each([
    ["2026-01-01", "2026-03-31", undefined],
    ["2026-03-31", "2026-03-31", undefined],
    ["", "2026-03-31", "Start date is required."],
    ["2026-01-01", "", "End date is required."],
    ["2026-04-01", "2026-03-31", "End date cannot be before the start date."],
    ["2026-02-30", "2026-03-31", "Start date 2026-02-30 is not a day on the calendar."],
  ])("a period of %j to %j: %s", (from, to, problem) => {
    const choices = { ...start, start: from, end: to };
    expect(periodProblem(choices)).toBe(problem);
    expect(canGenerate(choices, false)).toBe(!problem);
  });

  it("lists what the report includes", () => {
    expect(includedParts(start)).toBe("Patterns, Labs, Timeline");
    expect(includedParts({ ...start, includePatterns: false, includeLabs: false, includeTimeline: false })).toBe("Tracker data only");
  });

  it.each([
    ["Neurology", undefined],
    ["neurologist", "neurologist"],
    ["Cardiologist (EP)", "cardiologist"],
    ["OB/GYN", "obgyn"],
    ["", undefined],
  ])("a provider specialty %j selects %s", (text, specialty) => {
    expect(specialtyFromProvider(text)).toBe(specialty);
  });
});
