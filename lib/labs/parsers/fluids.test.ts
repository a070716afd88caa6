import { describe, expect, it } from "vitest";
import { namedWithFluid, namesInSections, sectionFluid } from "./fluids";

describe("a section's heading names the fluid of the rows under it", () => {
  it.each([
    ["URINE CHEMISTRY", "Urine"],
    ["Urinalysis", "Urine"],
    ["URINALYSIS", "Urine"],
    ["24-hour urine", "24-hour urine"],
    ["Spot urine", "Spot urine"],
    ["  CSF  ", "CSF"],
    ["Cerebrospinal fluid", "Cerebrospinal fluid"],
    ["CSF Studies", "CSF"],
    ["Stool", "Stool"],
    ["Harn", "Harn"],
    ["Urin", "Urin"],
    ["Liquor", "Liquor"],
  ])("%s gives %s", (heading, fluid) => expect(sectionFluid(heading)).toBe(fluid));

  it.each(["SERUM CHEMISTRY", "Hematology", "Serum", "Whole Blood", "Lipid Panel"])("%s ends the section of another fluid", (heading) =>
    expect(sectionFluid(heading)).toBeNull(),
  );

  it.each(["Creatinine", "Creatinine 0.9 mg/dL", "WBC Count 5.1 x10^9/L", "Urine protein 32 mg/dL 0-15", ""])("%s is no heading", (line) =>
    expect(sectionFluid(line)).toBeUndefined(),
  );

  it.each([
    ["Creatinine", "Urine", "Creatinine, Urine"],
    ["Urine Creatinine", "Urine", "Urine Creatinine"],
    ["Creatinine, Urine", "24-hour urine", "Creatinine, Urine"],
    ["Protein, CSF", "Cerebrospinal fluid", "Protein, CSF"],
    ["Creatinine", undefined, "Creatinine"],
  ])("%s under %s is %s", (name, fluid, named) => expect(namedWithFluid(name, fluid)).toBe(named));

  it.each([
    ["one name under serum and urine sections", [["Creatinine"], ["Creatinine", "Urine"], ["CREATININE", "CSF"]], ["Creatinine", "Creatinine, Urine", "CREATININE, CSF"]],
    ["names printed in one section only", [["Ferritin", "Urine"], ["Nitrite", "Urine"]], ["Ferritin", "Nitrite"]],
    ["one name in two draws of one section", [["Protein", "Urine"], ["Protein", "Urine"], ["Albumin"]], ["Protein", "Protein", "Albumin"]],
    ["a name that says its fluid", [["Urine Creatinine", "Urine"], ["Urine Creatinine"]], ["Urine Creatinine", "Urine Creatinine"]],
  ])("%s", (_, rows, names) => expect(namesInSections(rows.map(([name, fluid]) => ({ name, fluid })))).toEqual(names));
});
