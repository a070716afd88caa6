import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { saveData } from "@/lib/daily-data";
import { demographicsProblem, demographicsSchema, emptyDemographics, toForm, toRecord } from "./demographics";
import { loadDemographics, saveDemographics } from "./storage";

const oldMedical = { company: "Acme Health", memberNumber: "M1", groupNumber: "", phone: "" };
const legacy = demographicsSchema.parse({ id: "1", legalName: "Sam", insuranceInfo: { medical: oldMedical } });

describe("demographics insurance plans", () => {
  it("turns an old single medical entry into the primary plan and saves it back both ways", () => {
    const { form, legacyMedical } = toForm(legacy);
    expect(form.insuranceInfo.medicalPlans).toEqual([{ id: "primary", label: "Primary", ...oldMedical }]);
    const saved = toRecord(form, { legacyMedical, hadPlans: true });
    expect(saved.insuranceInfo.medical).toEqual(oldMedical);
    expect(saved.insuranceInfo.medicalPlans).toHaveLength(1);
  });

  it("lets the second plan follow into `medical` when the first is removed, and clears it with none left", () => {
    const plans = [
      { id: "a", label: "VA", ...oldMedical },
      { id: "b", label: "Private", company: "Beta", memberNumber: "B2", groupNumber: "G", phone: "555" },
    ];
    const form = { ...emptyDemographics(), insuranceInfo: { ...emptyDemographics().insuranceInfo, medicalPlans: plans.slice(1), medical: oldMedical } };
    expect(toRecord(form, { legacyMedical: false, hadPlans: true }).insuranceInfo.medical).toMatchObject({ company: "Beta" });
    const none = { ...form, insuranceInfo: { ...form.insuranceInfo, medicalPlans: [] } };
    expect(toRecord(none, { legacyMedical: false, hadPlans: true }).insuranceInfo.medical).toBeUndefined();
    expect(toRecord(none, { legacyMedical: true, hadPlans: false }).insuranceInfo.medical).toEqual(oldMedical);
  });
});

describe("demographics store", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  it("reads the newest row by date, so yesterday's save shows today", async () => {
    await saveData("2024-01-01", "user", "demographics", JSON.stringify({ legalName: "Older" }));
    await saveDemographics(toRecord(emptyDemographics(), { legacyMedical: false, hadPlans: false }), new Date(2024, 4, 2));
    await saveData("2024-03-01", "user", "demographics", JSON.stringify({ legalName: "Middle" }));
    expect((await loadDemographics())?.legalName).toBe("");
    expect((await loadDemographics())?.id).not.toBe("");
  });
});

describe("demographics checks", () => {
  const NOW = new Date(2026, 11, 16, 10);
  const form = emptyDemographics();
  const contact = { id: "c", name: "Alex", relationship: "", phone: "", email: "", isPrimary: true };

  it.each([
    ["a birth date of today", { dateOfBirth: "2026-12-16" }, undefined],
    ["a birth date tomorrow", { dateOfBirth: "2026-12-17" }, "Date of birth cannot be in the future."],
    ["a birth date of 31 February", { dateOfBirth: "1980-02-31" }, "Date of birth 1980-02-31 is not a day on the calendar."],
    ["a birth date before 1900", { dateOfBirth: "1899-12-31" }, "Date of birth cannot be before 1900."],
    ["an international number with an extension", { phone: "+44 20 7946 0958 ext. 1234" }, undefined],
    ["a 60-digit number", { phone: "1".repeat(60) }, "Phone number has 60 digits; a phone number has at most 15."],
    ["a contact's 16-digit number", { emergencyContacts: [contact, { ...contact, phone: "1234567890123456" }] }, "Phone number of contact 2 has 16 digits; a phone number has at most 15."],
  ])("%s", (_case, fields, sentence) => {
    expect(demographicsProblem({ ...form, ...fields }, NOW)).toBe(sentence);
  });

  it("refuses to store a record with a problem, and keeps the one stored before", async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
    await saveDemographics({ ...form, legalName: "Sam" }, NOW);
    await expect(saveDemographics({ ...form, legalName: "Sam", dateOfBirth: "2027-01-01" }, NOW)).rejects.toThrow("Date of birth cannot be in the future.");
    expect(await loadDemographics()).toMatchObject({ legalName: "Sam", dateOfBirth: "" });
  });
});
