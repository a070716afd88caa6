import { describe, expect, it } from "vitest";
import { getWarnings, triageUrinaryInfection } from "./definitions/gu";
import { entryFieldsFromForm, emptyForm } from "./forms/schema";
import { GU_FORM } from "./forms/gu";
import { GU_RULES } from "./gu-log";

describe("the urinary-infection triage", () => {
  it.each([
    ["no infection and no blood", { dischargeCharacter: "cottage-cheese" }, null],
    ["infection suspected alone", { infectionSuspected: true }, "uncomplicated"],
    ["the infection type alone", { episodeType: "infection" }, "uncomplicated"],
    ["infection with fever", { infectionSuspected: true, feverPresent: true }, "complicated"],
    ["blood with flank pain", { bloodVisible: true, flankPain: true }, "complicated"],
    ["infection with a recent catheter", { infectionSuspected: true, recentCatheterUse: true }, "catheter"],
    ["blood without infection", { bloodVisible: true }, "hematuria_no_infection"],
    ["blood and a catheter but no infection", { bloodVisible: true, recentCatheterUse: true }, "hematuria_no_infection"],
    ["infection with cottage-cheese discharge", { infectionSuspected: true, dischargeCharacter: "cottage-cheese" }, "yeast"],
    ["infection with gray discharge", { infectionSuspected: true, dischargeCharacter: "gray" }, "bv"],
    ["infection with yellow-green discharge", { infectionSuspected: true, dischargeCharacter: "yellow-green" }, "sti_possible"],
  ])("%s", (_case, values, route) => {
    expect(triageUrinaryInfection(values)).toBe(route);
  });
});

describe("the live warnings", () => {
  const titles = (values: Record<string, unknown>) => getWarnings(values).map((w) => w.title ?? `${w.level}: ${w.lines[0].slice(0, 20)}`);
  it.each([
    ["300 mL retained", { retentionSuspected: true, estimatedRetentionMl: "300" }, []],
    ["301 mL retained", { retentionSuspected: true, estimatedRetentionMl: "301" }, ["Retention over 300mL — seek care"]],
    ["a volume without the retention box", { estimatedRetentionMl: "900" }, []],
    ["flank pain with fever", { flankPain: true, feverPresent: true }, ["Flank pain + fever — urgent evaluation needed"]],
    ["visible blood alone", { bloodVisible: true }, ["Visible blood in urine", "destructive: Blood in urine witho"]],
    ["infection suspected", { infectionSuspected: true }, ["warning: Symptoms suggest a s"]],
  ])("%s", (_case, values, expected) => {
    expect(titles(values)).toEqual(expected);
  });
});

describe("the stored entry and its badges", () => {
  it("keeps the pain severity only while a pain location is ticked", () => {
    const form = { ...emptyForm(GU_FORM), episodeType: "pain", painSeverity: 6 };
    expect(entryFieldsFromForm(GU_FORM, form)).not.toHaveProperty("painSeverity");
    expect(entryFieldsFromForm(GU_FORM, { ...form, painLocations: ["flank"] })).toMatchObject({ painLocations: ["flank"], painSeverity: 6 });
  });

  it("keeps values of groups the chosen type hides", () => {
    const form = { ...emptyForm(GU_FORM), episodeType: "output", voidingSymptoms: ["urgency"], tags: [] };
    expect(entryFieldsFromForm(GU_FORM, form)).toEqual({ episodeType: "output", voidingSymptoms: ["urgency"], tags: [] });
  });

  it.each([
    [{ retentionSuspected: true }, "destructive", ["⚠ Retention"]],
    [{ bloodVisible: true, erVisit: true }, "destructive", ["🩸 Hematuria", "ER"]],
    [{ infectionSuspected: true, feverPresent: true }, "warning", ["🦠 Infection", "Fever"]],
    [{ episodeType: "infection" }, "primary", ["🦠 Infection"]],
  ])("%o has a %s border and its badges", (entry, border, badges) => {
    expect(GU_RULES.border(entry)).toBe(border);
    expect(GU_RULES.historyFlags.filter((f) => f.when(entry)).map((f) => f.label)).toEqual(badges);
  });

  it("writes the detail lines from the stored values", () => {
    const lines = GU_RULES.details({ retentionSuspected: true, estimatedRetentionMl: 450, cathedRequired: true, cathedVolumeOut: 600, painLocations: ["flank", "pelvic"], painSeverity: 7, antibioticStarted: true });
    expect(lines.filter((l) => l.value).map((l) => `${l.label} ${l.value}`)).toEqual([
      "Pain locations: flank, pelvic (7/10)",
      "Antibiotic: started",
      "Estimated retention: 450 mL — cath required (drained 600 mL)",
    ]);
  });
});
