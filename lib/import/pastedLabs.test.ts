// Pasted lab text read as the importer reads it without the model: the
// results (stored or held), and the lines left over to be read as notes.
import { describe, expect, it } from "vitest";
import { parseLabText } from "@/lib/labs/parseLabReport";
import { quietModelTests } from "@/lib/testing/quietModel";
import { splitLabTables } from "./labTableLines";
import { sortHeld } from "./readDocument";

quietModelTests();

function pasted(text: string) {
  const { labs, held } = sortHeld(parseLabText(text), null);
  const notes = splitLabTables(text, [...labs, ...held.map(({ lab }) => lab)])
    .notes.split("\n")
    .map((line) => line.trim())
    .filter(Boolean);
  return {
    stored: labs.map((lab) => [lab.test_name, lab.value_text, lab.unit, lab.reference_text, lab.reference_low, lab.reference_high, lab.flag]),
    held: held.map(({ lab, reason }) => [lab.test_name, lab.value_text, reason]),
    notes,
  };
}

describe("references printed for several groups, a line each", () => {
  it.each([
    [
      "hormone phases without a colon",
      "Estradiol 120 pg/mL\nFollicular phase 12.5-166\nOvulation phase 85.8-498\nLuteal phase 43.8-211\nPostmenopausal <54.7",
      ["Estradiol", "120", "pg/mL", "Follicular phase 12.5-166 Ovulation phase 85.8-498 Luteal phase 43.8-211 Postmenopausal <54.7", null, null, ""],
    ],
    [
      "age bands, the printed flag kept",
      "Cholesterol 230 mg/dL H\nAge 40-44: 130-230\nAge 45-49: 140-250",
      ["Cholesterol", "230", "mg/dL", "Age 40-44: 130-230 Age 45-49: 140-250", null, null, "H"],
    ],
    [
      "a treatment target under the range",
      "INR 2.5 H 0.8-1.2\nTarget on anticoagulation 2.0–3.0",
      ["INR", "2.5", "", "0.8-1.2 Target on anticoagulation 2.0–3.0", null, null, "H"],
    ],
    [
      "a treatment target and no flag: no range of ours judges the value",
      "INR 2.5 0.8-1.2\nTarget on anticoagulation 2.0–3.0",
      ["INR", "2.5", "", "0.8-1.2 Target on anticoagulation 2.0–3.0", null, null, ""],
    ],
    [
      "age bands in years",
      "PSA 1.2 ng/mL\n40-49 years: <2.5\n50-59 years: <3.5",
      ["PSA", "1.2", "ng/mL", "40-49 years: <2.5 50-59 years: <3.5", null, null, ""],
    ],
    [
      "groups of adults",
      "Testosterone 550 ng/dL\nAdult males 264-916\nAdult females 8-48",
      ["Testosterone", "550", "ng/dL", "Adult males 264-916 Adult females 8-48", null, null, ""],
    ],
  ])("%s", (_, text, row) => {
    expect(pasted(text)).toEqual({ stored: [row], held: [], notes: [] });
  });
});

describe("a long name wrapped over two lines", () => {
  it.each([
    ["an adjective over the head word", "Alkaline\nPhosphatase 88 U/L 40-129", [["Alkaline Phosphatase", "88", "U/L", "40-129", 40, 129, ""]]],
    [
      "two words over the rest and its short form",
      "Thyroid Stimulating\nHormone (TSH) 2.1 mIU/L 0.4-4.0",
      [["Thyroid Stimulating Hormone (TSH)", "2.1", "mIU/L", "0.4-4.0", 0.4, 4, ""]],
    ],
    ["words that read as a result alone", "Red Blood Cell\nCount 3.9 M/uL 4.2-5.4", [["Red Blood Cell Count", "3.9", "M/uL", "4.2-5.4", 4.2, 5.4, "L"]]],
    [
      "under column titles kept by blanks",
      "Test                 Result   Units          Reference\nGamma Glutamyl\nTransferase          45       U/L            0-55\nEstimated Glomerular\nFiltration Rate      75       mL/min/1.73m2  >60",
      [
        ["Estimated Glomerular Filtration Rate", "75", "mL/min/1.73m2", ">60", 60, null, ""],
        ["Gamma Glutamyl Transferase", "45", "U/L", "0-55", 0, 55, ""],
      ],
    ],
    ["under column titles kept by tabs", "Test\tResult\tUnits\tReference\nAlkaline\nPhosphatase\t130\tU/L\t40-129", [["Alkaline Phosphatase", "130", "U/L", "40-129", 40, 129, "H"]]],
  ])("%s is one name", (_, text, rows) => {
    expect(pasted(text)).toEqual({ stored: rows, held: [], notes: [] });
  });

  it.each([
    ["a section's title", "Liver Function\nALT 32 U/L 0-40", ["ALT", "32", "U/L", "0-40", 0, 40, ""]],
    ["a title in capitals", "THYROID\nTSH 2.1 mIU/L 0.4-4.0", ["TSH", "2.1", "mIU/L", "0.4-4.0", 0.4, 4, ""]],
    ["the test's name over its short form", "Hemoglobin\nHgb 13.2 g/dL 12.0-15.5", ["Hgb", "13.2", "g/dL", "12.0-15.5", 12, 15.5, ""]],
    ["a note", "Asthma\nGlucose 212 mg/dL 70-99 H", ["Glucose", "212", "mg/dL", "70-99", 70, 99, "H"]],
  ])("%s above a row is no part of its name", (_, text, row) => {
    expect(pasted(text).stored).toEqual([row]);
  });
});
