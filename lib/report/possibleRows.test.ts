import { beforeEach, describe, expect, it } from "vitest";
import { leftOutReadings } from "./possibleRows";
import { vitals } from "./sections/assessments/vitals";
import { respiratory } from "./sections/assessments/heartLungs";
import { freshProfile, savePageEntry, sectionText } from "./sections/assessments/testProfile";

beforeEach(freshProfile);

describe("stored readings no body can have, in the report", () => {
  it("are left out of the ranges and findings, and the report says how many, by tracker", async () => {
    // Rows saved before the forms checked their values.
    await savePageEntry("vitals", "2026-01-02", { spo2: "250", heartRate: "0", weight: "99999" });
    await savePageEntry("vitals", "2026-01-03", { spo2: "93", heartRate: "72", weight: "150" });
    await savePageEntry("respiratory", "2026-01-03", { episodeType: "sob", spo2Lowest: "150" });
    await savePageEntry("respiratory", "2026-01-04", { episodeType: "sob", spo2Lowest: "55" });

    expect(await sectionText(vitals)).toContain("2 readings recorded. HR 72–72 bpm. SpO2 93–93%. Weight 150–150 lb.");
    // An alarming low stays in, and its finding fires.
    expect(await sectionText(respiratory)).toContain("SpO2 below 92% on 1/1 recorded episode; nadir 55% is below the 88% red-flag threshold.");
    expect(await sectionText(leftOutReadings)).toBe(
      "Readings left out\n4 readings outside what a body can have are left out of these figures. They are kept in the stored entries: Vitals (3), Respiratory (1).",
    );
  });

  it("add no note when every reading is possible", async () => {
    await savePageEntry("vitals", "2026-01-02", { spo2: "50", heartRate: "35" });
    expect(await sectionText(leftOutReadings)).toBe("");
  });
});
