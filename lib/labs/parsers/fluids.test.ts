import { describe, expect, it } from "vitest";
import { held, type ParsedLabResult } from "../labResult";
import { parseLabText } from "../parseLabReport";
import { testIn } from "./fluidTests";
import { bannerSection, heldBesideFluids, namedBySections, namedWithFluid, sectionAfter, sectionFluid, type PrintedSection } from "./fluids";

describe("a section's heading names the fluid of the rows under it", () => {
  it.each([
    ["URINE CHEMISTRY", "Urine"],
    ["Urinalysis", "Urine"],
    ["URINALYSIS", "Urine"],
    ["24-hour urine", "24-hour urine"],
    ["Spot urine", "Urine"],
    ["RANDOM URINE", "Urine"],
    ["24 Hour Urine", "24-hour urine"],
    ["24HR URINE COLLECTION", "24-hour urine"],
    ["  CSF  ", "CSF"],
    ["Cerebrospinal fluid", "Cerebrospinal fluid"],
    ["CSF Studies", "CSF"],
    ["Stool", "Stool"],
    ["Harn", "Harn"],
    ["Urin", "Urin"],
    ["Liquor", "Liquor"],
    ["URINE ROUTINE EXAMINATION", "Urine"],
    ["Complete Urine Examination", "Urine"],
    ["Urine Microscopy", "Urine"],
    ["CSF Analysis", "CSF"],
    ["Stool Routine", "Stool"],
    ["ORINA", "Orina"],
    ["Examen general de orina", "orina"],
    ["Badanie ogólne moczu", "Mocz"],
    ["Общий анализ мочи", "Моча"],
    ["Γενική εξέταση ούρων", "Ούρα"],
    ["Tam idrar tahlili", "idrar"],
    ["URINALYSIS, COMPLETE W/ MICROSCOPIC        Collected: 11/04/2024 10:20", "Urine"],
    ["Elmwood Outpatient Laboratory — Urinalysis                  Page 1 of 1", "Urine"],
  ])("%s gives %s", (heading, fluid) => expect(sectionFluid(heading)).toBe(fluid));

  it.each(["SERUM CHEMISTRY", "Hematology", "Serum", "Whole Blood", "Lipid Panel"])("%s ends the section of another fluid", (heading) =>
    expect(sectionFluid(heading)).toBeNull(),
  );

  it.each(["Creatinine", "Creatinine 0.9 mg/dL", "WBC Count 5.1 x10^9/L", "Urine protein 32 mg/dL 0-15", "", "Microscopic", "Chemical Examination", "Urine Culture", "Urine Creatinine", "Creatinine 88 mg/dL Collected: 11/04/2024", "Kwas moczowy", "Creatinina en orina"])("%s is no heading", (line) =>
    expect(sectionFluid(line)).toBeUndefined(),
  );

  it.each([
    ["Creatinine", "Urine", "Creatinine, Urine"],
    ["Urine Creatinine", "Urine", "Urine Creatinine"],
    ["Creatinine, Urine", "24-hour urine", "Creatinine, Urine"],
    ["Protein, CSF", "Cerebrospinal fluid", "Protein, CSF"],
    ["Creatinine", undefined, "Creatinine"],
  ])("%s under %s is %s", (name, fluid, named) => expect(namedWithFluid(name, fluid)).toBe(named));

});

// A report's rows as its readers give them: each a name, perhaps under the heading of a section.
const result = (testName: string, section?: PrintedSection): ParsedLabResult => ({
  testName,
  value: 1,
  valueText: "1",
  unit: "mg/dL",
  referenceLow: null,
  referenceHigh: null,
  referenceText: "",
  flag: "",
  isAbnormal: false,
  context: testName,
  confidence: 0.9,
  ...(section ? { section } : {}),
});
const urine = (id: number, heading = "URINE CHEMISTRY"): PrintedSection => ({ id, heading, fluid: "Urine" });
const csf: PrintedSection = { id: 9, heading: "CSF", fluid: "CSF" };
const stored = (results: ParsedLabResult[]) => namedBySections(results).map((each) => (each.heldReason ? `held: ${each.testName}` : each.testName));

describe("a report's rows are named by the fluid of their section", () => {
  it.each([
    ["one name under serum and urine sections", [result("Creatinine"), result("Creatinine", urine(1)), result("CREATININE", csf)], ["Creatinine", "Creatinine, Urine", "CREATININE, CSF"]],
    ["names printed in one section only", [result("Ferritin", urine(1)), result("Nitrite", urine(1))], ["Ferritin", "Nitrite"]],
    ["one name in two draws of one section", [result("Protein", urine(1)), result("Protein", urine(1)), result("Albumin")], ["Protein, Urine", "Protein, Urine", "Albumin"]],
    ["a name that says its fluid", [result("Urine Creatinine", urine(1)), result("Urine Creatinine")], ["Urine Creatinine", "Urine Creatinine"]],
    [
      "a urine section of urine's tests alone",
      [result("Specific Gravity", urine(1)), result("Protein, Total", urine(1)), result("Glucose (dipstick)", urine(1)), result("WBC, UA", urine(1)), result("Sodium", urine(1))],
      ["Specific Gravity", "Protein, Total, Urine", "Glucose (dipstick), Urine", "WBC, UA", "Sodium, Urine"],
    ],
    ["a spinal fluid section", [result("Glucose", csf), result("Protein", csf), result("Cell Count", csf)], ["Glucose, CSF", "Protein, CSF", "Cell Count"]],
    [
      "a urinalysis heading over tests of blood",
      [result("Nitrite", urine(1, "URINALYSIS")), result("Ferritin", urine(1, "URINALYSIS")), result("Sodium", urine(1, "URINALYSIS")), result("Platelets", urine(1, "URINALYSIS"))],
      ["Nitrite", "Ferritin", "held: Sodium", "Platelets"],
    ],
    [
      "two urine sections, one of them vouched for",
      [result("Creatinine", urine(1)), result("Protein", urine(1)), result("Glucose", urine(2)), result("Glucose, Serum", urine(2))],
      ["Creatinine, Urine", "Protein, Urine", "held: Glucose", "Glucose, Serum"],
    ],
    ["rows of no section", [result("Creatinine"), result("Protein")], ["Creatinine", "Protein"]],
  ])("%s", (_, rows, names) => expect(stored(rows)).toEqual(names));

  const inUnit = (row: ParsedLabResult, unit: string): ParsedLabResult => ({ ...row, unit });
  it.each([
    ["a count of blood under a urinalysis", [inUnit(result("WBC", urine(1, "URINALYSIS")), "x10E3/uL"), result("Protein", urine(1, "URINALYSIS")), result("Nitrite", urine(1, "URINALYSIS"))], ["held: WBC", "held: Protein", "Nitrite"]],
    ["a haemoglobin in grams per decilitre beside a blood section's", [inUnit(result("Hemoglobin", urine(1)), "g/dL"), inUnit(result("Hemoglobin"), "g/dL")], ["held: Hemoglobin", "Hemoglobin"]],
    ["cells counted per field", [inUnit(result("WBC", urine(1, "URINALYSIS")), "/HPF"), inUnit(result("RBC", urine(1, "URINALYSIS")), "/hpf"), result("Protein", urine(1, "URINALYSIS"))], ["WBC, Urine", "RBC, Urine", "Protein, Urine"]],
    ["cells in millions a litre", [inUnit(result("WBC", urine(1)), "x10^6/L"), result("Protein", urine(1))], ["WBC, Urine", "Protein, Urine"]],
    ["a name of no list counted per field", [inUnit(result("Renal Tubular Cells", urine(1)), "/HPF"), result("Protein", urine(1))], ["Renal Tubular Cells", "Protein, Urine"]],
    ["a name of no list in a unit of blood too", [inUnit(result("Renal Tubular Cells", urine(1)), "/uL"), result("Protein", urine(1))], ["Renal Tubular Cells", "held: Protein"]],
    ["a day's collection", [inUnit(result("Protein", urine(1, "24-hour urine")), "mg/24h"), inUnit(result("Oxalate Excretion", urine(1, "24-hour urine")), "mg/24h")], ["Protein, Urine", "Oxalate Excretion"]],
  ])("by its units: %s", (_, rows, names) => expect(stored(rows)).toEqual(names));

  it("says which unit it holds a row for", () => {
    const section = urine(1, "URINALYSIS");
    const [count, protein] = namedBySections([inUnit(result("WBC", section), "x10^9/L"), result("Protein", section)]);
    expect(count.heldReason).toBe('it is printed under "URINALYSIS" in x10^9/L, a unit no test of urine is printed in, so whether it was measured in urine or in blood cannot be told');
    expect(protein.heldReason).toBe('it is printed under "URINALYSIS" beside "WBC" in x10^9/L, a unit no test of urine is printed in, so whether it was measured in urine or in blood cannot be told');
  });

  it("says why it holds a row and keeps a reason it was held for already", () => {
    const section = urine(1, "URINALYSIS");
    const [first, second] = namedBySections([result("Creatinine", section), held(result("Potassium", section), "its cells could not be read"), result("Ferritin", section)]);
    expect(first.heldReason).toBe('it is printed under "URINALYSIS" beside "Ferritin", which is no test of urine, so whether it was measured in urine or in blood cannot be told');
    expect(second.heldReason).toBe("its cells could not be read");
  });

  it("leaves no section on the results it gives", () => {
    expect(namedBySections([result("Creatinine", urine(1))]).every((each) => !("section" in each))).toBe(true);
  });

  it("opens a section at a heading, ends it at a heading of blood or of no fluid, and keeps it over the rows", () => {
    const lines = ["URINE CHEMISTRY", "Creatinine 88 mg/dL", "Protein 32 mg/dL", "SERUM", "Creatinine 0.9 mg/dL", "CSF", "Glucose 38 mg/dL", "HEMATOLOGY", "WBC 5.1"];
    const sections: Array<PrintedSection | undefined> = [];
    lines.forEach((line, index) => (sections[index] = sectionAfter(line, index, sections[index - 1])));
    expect(sections.map((section) => section && `${section.id}:${section.fluid}`)).toEqual(["0:Urine", "0:Urine", "0:Urine", undefined, undefined, "5:CSF", "5:CSF", undefined, undefined]);
  });
});

describe("a table of a text goes on in its section", () => {
  const urineTable = ["URINE CHEMISTRY", "Test          Result   Units    Reference", "Creatinine    88       mg/dL    20-320", "Sodium        60       mmol/L   40-220"];
  const nextTable = (before: string) => [before, "Test          Result   Units    Reference", "Potassium     4.1      mmol/L   3.5-5.1", "Chloride      101      mmol/L   98-107"];
  const names = (lines: string[]) => parseLabText(lines.join("\n")).map((each) => (each.heldReason ? `held: ${each.testName}` : each.testName)).sort();

  it.each([
    ["another table under the same titles", "", ["Chloride", "Creatinine, Urine", "Potassium", "Sodium, Urine"]],
    ["its titles printed again over a new page", "\f", ["Chloride, Urine", "Creatinine, Urine", "Potassium, Urine", "Sodium, Urine"]],
    ["its titles printed again under the page's number", "Page 2 of 2", ["Chloride, Urine", "Creatinine, Urine", "Potassium, Urine", "Sodium, Urine"]],
    ["a table under a heading of blood", "SERUM", ["Chloride", "Creatinine, Urine", "Potassium", "Sodium, Urine"]],
  ])("%s", (_, before, expected) => expect(names([...urineTable, ...nextTable(before)])).toEqual(expected));
});

describe("a banner at the top of a page titling the report", () => {
  const table = ["Test                 Result    Units     Reference", "Protein              32        mg/dL     0-15", "Creatinine           88        mg/dL     20-320", "Nitrite              Negative            Negative"];
  const names = (lines: string[]) => parseLabText(lines.join("\n")).map((each) => (each.heldReason ? `held: ${each.testName}` : each.testName)).sort();
  const urineNames = ["Creatinine, Urine", "Nitrite", "Protein, Urine"];
  const bareNames = ["Creatinine", "Nitrite", "Protein"];
  const lab = "Elm Street Family Practice · Point-of-care and Reference Lab";

  it.each([
    ["with the lab's name", [`${lab}                    Urinalysis`], urineNames],
    ["before the lab's name", ["URINE CHEMISTRY                    Northgate Pathology Services"], urineNames],
    ["with the page's number", ["Urinalysis                                        Page 1 of 2"], urineNames],
    ["with the patient's name and a line between", ["Patient: Whitcombe, Harriet    DOB 10/02/1944         Urinalysis", "Collected: 01/13/2025 10:20"], urineNames],
    ["of no fluid", [`${lab}                    Chemistry`], bareNames],
    ["above a heading of its own", [`${lab}                    Urinalysis`, "SERUM"], bareNames],
    ["above a row before the table", [`${lab}                    Urinalysis`, "Glucose              95        mg/dL     70-99"], ["Creatinine", "Glucose", "Nitrite", "Protein"]],
  ])("%s", (_, banner, expected) => expect(names([...banner, ...table])).toEqual(expected));

  it.each([
    ["a row whose last cell is a fluid, in a table of no titles", ["Glucose     95     mg/dL     Serum", "Protein     Trace           Urine", "Creatinine     1.1     mg/dL     Serum"]],
    ["the banner of a later page over rows going on with no titles", ["Test         Result    Units", "Glucose      95        mg/dL", "\f", `${lab}            Urinalysis`, "Creatinine   1.1       mg/dL"]],
  ])("is none for %s", (_, lines) => expect(names(lines).filter((name) => name.endsWith(", Urine"))).toEqual([]));

  it.each([[["HEMATOLOGY", "URINALYSIS"]], [["Urinalysis"]], [["Urinalysis", "Page 1 of 2", "Urine"]], [[lab, "Total Protein 7.1 g/dL"]]])("%j titles no table", (cells) =>
    expect(bannerSection(cells, 0)).toBeUndefined(),
  );
});

describe("a result printing its fluid in a field of its own", () => {
  it("goes on with the name, where blood's specimen leaves it as printed", () => {
    const card = (name: string, value: string, range: string, specimen: string) => [name, `Your Value: ${value}`, `Standard Range: ${range}`, `Specimen: ${specimen}`, ""];
    const text = [...card("Creatinine", "88 mg/dL", "20 - 320 mg/dL", "Urine"), ...card("Sodium", "140 mmol/L", "136 - 145 mmol/L", "Serum")].join("\n");
    expect(parseLabText(text).map((each) => each.testName).sort()).toEqual(["Creatinine, Urine", "Sodium"]);
  });

  it("copied one cell a line under a Specimen column, is that cell of the name above, no test's name", () => {
    const text = ["Test", "Specimen", "Result", "Units", "Reference", "Creatinine", "Urine", "88", "mg/dL", "20-320", "Protein, Total", "Urine", "32", "mg/dL", "<15", "Glucose", "CSF", "38", "mg/dL", "40-70"].join("\n");
    expect(parseLabText(text).map((each) => [each.testName, each.valueText, each.unit, each.referenceText, each.heldReason]).sort()).toEqual([
      ["Creatinine, Urine", "88", "mg/dL", "20-320", undefined],
      ["Glucose, CSF", "38", "mg/dL", "40-70", undefined],
      ["Protein, Total, Urine", "32", "mg/dL", "<15", undefined],
    ]);
  });
});

describe("a text of one cell a line printing a fluid", () => {
  const heldIn = (lines: string[], names: string[]) => heldBesideFluids(names.map((name) => result(name)), lines).map((each) => (each.heldReason ? `held: ${each.testName}` : each.testName));

  it.each([
    ["a heading copied after its rows", ["Creatinine", "88", "Nitrite", "Negative", "Ferritin", "40", "URINE CHEMISTRY"], ["held: Creatinine", "Nitrite", "Ferritin"]],
    ["a fluid alone that may be a cell of the row above", ["Sodium", "140", "Urine", "Potassium", "4.1"], ["held: Sodium", "held: Potassium"]],
    ["a name that says its fluid", ["Urine Creatinine", "88", "Urinalysis"], ["Urine Creatinine"]],
    ["no fluid but blood", ["SERUM CHEMISTRY", "Sodium", "140"], ["Sodium"]],
  ])("%s holds the names blood has too", (_, lines, expected) =>
    expect(heldIn(lines, expected.map((name) => name.replace("held: ", "")))).toEqual(expected),
  );

  it("stores no fluid's heading copied among the cells as a test", () => {
    const text = ["Prueba", "Resultado", "Unidades", "Valores de referencia", "Glucosa", "94", "mg/dL", "70 - 110", "Glucosa", "Negativo", "BIOQUÍMICA", "ORINA", "Negativo"].join("\n");
    const read = parseLabText(text).map((each) => [each.testName, each.valueText, each.heldReason !== undefined]);
    expect(read.filter(([name]) => name === "ORINA")).toEqual([["ORINA", "Negativo", true]]);
  });
});

describe("a fluid's title a copy ran into the letterhead", () => {
  // pdftotext -raw of a urinalysis printed by the browser: its title joined to the lab's name by one blank.
  const letterhead = "Elm Street Family Practice · Point-of-care and Reference Lab Urinalysis";
  const raw = (letterhead: string) =>
    [letterhead, "Test Result Flag Reference", "Color Dark Yellow Yellow", "Protein Trace A Negative", "Glucose Negative Negative", "Nitrite Positive A Negative", "Creatinine 88 mg/dL 20-320", "WBC >50 H 0-5 /HPF"];
  const read = (lines: string[]) => parseLabText(lines.join("\n")).map((each) => (each.heldReason ? `held: ${each.testName}` : each.testName)).sort();

  it.each([
    ["holds a result in words of a test blood has too", letterhead, ["Color", "Creatinine", "Nitrite", "held: Glucose", "held: Protein", "held: WBC"]],
    ["leaves a report printing no fluid as it reads", letterhead.replace(" Urinalysis", ""), ["Color", "Creatinine", "Glucose", "Nitrite", "Protein", "WBC"]],
  ])("%s", (_, banner, expected) => expect(read(raw(banner))).toEqual(expected));

  it.each([
    ["holds a pH with no blood gas's test beside it", [], true],
    ["leaves a pH beside a pCO2 as it reads", ["pCO2 41 mmHg 35-45", "pO2 92 mmHg 80-100"], false],
  ])("%s", (_, gas, holds) => {
    const [pH] = parseLabText([...raw(letterhead), "pH 6.5 5.0-8.0", ...gas].join("\n")).filter((each) => each.testName === "pH");
    expect(pH.heldReason !== undefined).toBe(holds);
  });

  it("names the fluid the report prints in the reason", () => {
    const [glucose] = parseLabText(raw(letterhead).join("\n")).filter((each) => each.testName === "Glucose");
    expect(glucose.heldReason).toContain('prints "Urinalysis" where no heading of its rows stands, and "Color" beside this row is a test of urine alone');
  });
});

describe("the tests measured in each fluid", () => {
  it.each([
    ["Urine", "Specific Gravity", "only"],
    ["24-hour urine", "Protein, Total", "shared"],
    ["Urine", "Total Protein", "shared"],
    ["Harn", "Kreatinin", "shared"],
    ["Urine", "Ferritin", undefined],
    ["Urine", "C-Reactive Protein", undefined],
    ["Urine", "Hemoglobin A1c", undefined],
    ["Cerebrospinal fluid", "Glucose", "shared"],
    ["Pleural fluid", "LDH", "shared"],
    ["Stool", "Calprotectin", "only"],
    ["Stool", "Creatinine", undefined],
    ["Urine", "Epithelial Cells, Squamous", "only"],
    ["Urine", "Calcium Oxalate Crystals", "only"],
    ["Urine", "Casts, Waxy", "only"],
    ["Urine", "Calcium", "shared"],
    ["Mocz", "Białko", "shared"],
    ["Моча", "Креатинин", "shared"],
    ["Orina", "Ferritina", undefined],
    ["Orina", "Densidad", "only"],
    ["Urina", "Densità", "only"],
    ["Harn", "Dichte", "only"],
  ])("under %s, %s is %s", (fluid, name, kind) => expect(testIn(fluid, name)).toBe(kind));
});
