// Lab reports of the layouts labs print every day, written by our own code
// (PDFs through minimalPdf, and text pastes), each with the rows a careful
// reader takes from it. The lab parsing tests and the import benchmark read
// all of them.
import { minimalPdf } from "./minimalPdf.mjs";
import { heldRow, line, pasteLines, row, type LabFixture, type PdfText } from "./labTruth";
import { PDF_LAYOUTS } from "./labCorpusPdfs";
import { PASTED_LAYOUTS } from "./labCorpusPastes";
import { FURTHER_LAYOUTS } from "./labCorpusFurther";
import { CHECKED_LAYOUTS } from "./labCorpusChecked";
import { MORE_LAYOUTS } from "./labCorpusMoreLayouts";
import { WORLD_LAYOUTS } from "./labCorpusWorld";
import { WORLD_PASTED_LAYOUTS } from "./labCorpusWorldPastes";
import { KIND_LAYOUTS } from "./labCorpusKinds";
import { PRODUCED_LAYOUTS, producedPdf, SOURCE_LAYOUTS } from "./labCorpusSources";
import { PROBED_LAYOUTS } from "./labCorpusProbed";
import { LONG_LETTERS, SCANNED_LAYOUTS } from "./labCorpusScans";
import { CODE_PAGE_WEB_PAGES, FURTHER_OUTSIDE_LAYOUTS, OUTSIDE_LAYOUTS } from "./labCorpusOutside";
import { PROBED_FORMS, PROBED_LANGUAGES } from "./labCorpusProbedLanguages";
import { HOSPITAL_KINDS } from "./labCorpusHospitalKinds";
import { CODE_PAGE_LAYOUTS } from "./labCorpusCodePages";
import { LETTER_LAYOUTS } from "./labCorpusLetters";
import { MESSAGE_LAYOUTS } from "./labCorpusMessages";
import { LANGUAGE_PRINTS } from "./labCorpusLanguagePrints";
import { BROWSER_SAVED_PAGES, SPREADSHEET_EXPORTS, VIEWER_COPIES } from "./labCorpusRealProducers";
import { OTHER_PRODUCERS } from "./labCorpusOtherProducers";
import { textBytes } from "./textBytes";

export type { LabFixture, TruthRow } from "./labTruth";

// A table at the usual columns: test, result, flag, units, reference.
const COLUMNS = [72, 250, 320, 370, 450] as const;
const tableLine = (y: number, cells: ReadonlyArray<string>): PdfText[] =>
  line(
    y,
    cells.flatMap((text, index) => (text ? [[COLUMNS[index], text] as const] : [])),
  );
const tableHeader = (y: number) => tableLine(y, ["Test", "Result", "Flag", "Units", "Reference Interval"]);
const tableRows = (top: number, rows: ReadonlyArray<ReadonlyArray<string>>) =>
  rows.flatMap((cells, index) => tableLine(top - index * 18, cells));

const oneGrid: LabFixture = {
  name: "one grid with a flag column, repeats, thousands and comparators",
  collected: "2024-03-04",
  pages: [
    [
      ...line(760, [[72, "Collected: 03/04/2024"]]),
      ...tableHeader(720),
      ...tableRows(700, [
        ["Glucose", "105", "H", "mg/dL", "70-99"],
        ["Sodium", "139", "", "mmol/L", "136-145"],
        ["Potassium", "4.1", "", "mmol/L", "3.5-5.1"],
        ["Creatinine", "0.84", "", "mg/dL", "0.57-1.00"],
        ["eGFR", ">60", "", "mL/min/1.73", ">59"],
        ["WBC", "12,400", "H", "/uL", "4,500-11,000"],
        ["Ferritin", "1,250", "H", "ng/mL", "15-150"],
        ["Troponin I", "<0.01", "", "ng/mL", "<0.04"],
        ["TSH", "0.01", "LL", "uIU/mL", "0.45-4.50"],
        ["MCHC", "33.0", "", "g/dL", "31.5-35.7"],
        ["Hemoglobin A1c", "5.4", "", "%", "4.8-5.6"],
        ["Potassium", "6.9", "HH", "mmol/L", "3.5-5.1"],
      ]),
    ],
  ],
  rows: [
    row("Glucose", "105", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
    row("Potassium", "4.1", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Creatinine", "0.84", "mg/dL", "0.57-1.00", 0.57, 1),
    row("eGFR", ">60", "mL/min/1.73", ">59", 59, null),
    row("WBC", "12,400", "/uL", "4,500-11,000", 4500, 11000, "H"),
    row("Ferritin", "1,250", "ng/mL", "15-150", 15, 150, "H"),
    row("Troponin I", "<0.01", "ng/mL", "<0.04", null, 0.04),
    row("TSH", "0.01", "uIU/mL", "0.45-4.50", 0.45, 4.5, "LL"),
    row("MCHC", "33.0", "g/dL", "31.5-35.7", 31.5, 35.7),
    row("Hemoglobin A1c", "5.4", "%", "4.8-5.6", 4.8, 5.6),
    row("Potassium", "6.9", "mmol/L", "3.5-5.1", 3.5, 5.1, "HH"),
  ],
};

// Urinalysis (no flag column) beside a lipid panel, each with its own header
// on one line, columns far enough apart that no two texts run together.
const LEFT = [30, 126, 184, 234] as const;
const RIGHT = [310, 416, 462, 497, 545] as const;
const sideBySide = (y: number, left: ReadonlyArray<string>, right: ReadonlyArray<string>): PdfText[] =>
  line(y, [
    ...left.flatMap((text, index) => (text ? [[LEFT[index], text] as const] : [])),
    ...right.flatMap((text, index) => (text ? [[RIGHT[index], text] as const] : [])),
  ]);

const twoPanelsSideBySide: LabFixture = {
  name: "two panels side by side",
  pages: [
    [
      ...line(740, [[30, "URINALYSIS"], [310, "LIPID PANEL"]]),
      ...sideBySide(720, ["Test", "Result", "Units", "Reference"], ["Test", "Result", "Flag", "Units", "Reference"]),
      ...sideBySide(700, ["Sodium, Urine", "40", "mmol/L", "Not Estab."], ["Cholesterol, Total", "245", "H", "mg/dL", "<200"]),
      ...sideBySide(682, ["Protein, Urine", "Negative", "", "Negative"], ["Triglycerides", "180", "H", "mg/dL", "0-149"]),
      ...sideBySide(664, ["Specific Gravity", "1.020", "", "1.005-1.030"], ["HDL Cholesterol", "38", "L", "mg/dL", ">39"]),
      ...sideBySide(646, ["pH", "6.0", "", "5.0-8.0"], ["Ferritin", "8", "L", "ng/mL", "15-150"]),
    ],
  ],
  rows: [
    row("Sodium, Urine", "40", "mmol/L", "Not Estab.", null, null),
    row("Protein, Urine", "Negative", "", "Negative", null, null),
    row("Specific Gravity", "1.020", "", "1.005-1.030", 1.005, 1.03),
    row("pH, Urine", "6.0", "", "5.0-8.0", 5, 8),
    row("Cholesterol, Total", "245", "mg/dL", "<200", null, 200, "H"),
    row("Triglycerides", "180", "mg/dL", "0-149", 0, 149, "H"),
    row("HDL Cholesterol", "38", "mg/dL", ">39", 39, null, "L"),
    row("Ferritin", "8", "ng/mL", "15-150", 15, 150, "L"),
  ],
};

// Columns so close that the PDF reader runs neighbouring texts together:
// a unit with its range, and a reference with the next panel's test name.
const tightColumns: LabFixture = {
  name: "columns printed so close that their texts run together",
  pages: [
    [
      ...line(720, [[30, "Test"], [126, "Result"], [184, "Reference"], [252, "Test"], [376, "Result"], [424, "Flag"], [456, "Units"], [520, "Reference"]]),
      ...line(700, [[30, "Specific Gravity"], [126, "1.020"], [184, "1.005-1.030"], [252, "HDL Cholesterol"], [376, "38"], [424, "L"], [456, "mg/dL"], [493, ">39"]]),
      ...line(682, [[30, "pH"], [126, "6.0"], [184, "5.0-8.0"], [252, "Triglycerides"], [376, "180"], [424, "H"], [456, "mg/dL"], [493, "0-149"]]),
    ],
  ],
  rows: [
    heldRow("its reference column holds more than a range", "Specific Gravity", "1.020", "", "1.005-1.030 HDL Cholesterol"),
    heldRow("its name column is empty", "38 L mg/dL >39", "38", "mg/dL >39", "", "L"),
    row("pH", "6.0", "", "5.0-8.0", 5, 8),
    row("Triglycerides", "180", "mg/dL", "0-149", 0, 149, "H"),
  ],
};

const twoPanelsStacked: LabFixture = {
  name: "two panels stacked, each with its own header",
  pages: [
    [
      ...line(740, [[72, "COMPLETE BLOOD COUNT"]]),
      ...line(720, [[72, "Test"], [250, "Result"], [330, "Units"], [420, "Reference Range"]]),
      ...line(700, [[72, "WBC"], [250, "5.2"], [330, "x10E3/uL"], [420, "3.4-10.8"]]),
      ...line(682, [[72, "Hemoglobin"], [250, "11.1"], [330, "g/dL"], [420, "11.1-15.9"]]),
      ...line(664, [[72, "Hematocrit"], [250, "31.0"], [330, "%"], [420, "34.0-46.6"]]),
      ...line(620, [[72, "COMPREHENSIVE METABOLIC PANEL"]]),
      ...line(600, [[72, "Component"], [200, "Your Value"], [280, "Flag"], [340, "Standard Range"], [470, "Units"]]),
      ...line(580, [[72, "BUN"], [200, "22"], [280, "H"], [340, "6-20"], [470, "mg/dL"]]),
      ...line(562, [[72, "Calcium"], [200, "9.4"], [340, "8.7-10.2"], [470, "mg/dL"]]),
      ...line(544, [[72, "Albumin"], [200, "3.2"], [280, "L"], [340, "3.5-5.5"], [470, "g/dL"]]),
      ...line(526, [[72, "Bilirubin, Total"], [200, "0.4"], [340, "0.0-1.2"], [470, "mg/dL"]]),
    ],
  ],
  rows: [
    row("WBC", "5.2", "x10E3/uL", "3.4-10.8", 3.4, 10.8),
    row("Hemoglobin", "11.1", "g/dL", "11.1-15.9", 11.1, 15.9),
    row("Hematocrit", "31.0", "%", "34.0-46.6", 34, 46.6, "L"),
    row("BUN", "22", "mg/dL", "6-20", 6, 20, "H"),
    row("Calcium", "9.4", "mg/dL", "8.7-10.2", 8.7, 10.2),
    row("Albumin", "3.2", "g/dL", "3.5-5.5", 3.5, 5.5, "L"),
    row("Bilirubin, Total", "0.4", "mg/dL", "0.0-1.2", 0, 1.2),
  ],
};

// The banner and footer every page of a long report carries.
const banner = (page: number, of: number): PdfText[] => [
  ...line(770, [[72, "Northfield Clinical Laboratory"]]),
  ...line(752, [[72, "Patient: Jane Doe"], [300, "DOB: 01/02/1980"], [450, "Collected: 05/06/2024"]]),
  ...line(60, [[72, "For in vitro diagnostic use. Results relate only to the sample tested."]]),
  ...line(40, [[280, `Page ${page} of ${of}`]]),
];

const secondPage: LabFixture = {
  name: "two pages, each with banner, header and footer",
  collected: "2024-05-06",
  pages: [
    [
      ...banner(1, 2),
      ...tableHeader(710),
      ...tableRows(690, [
        ["Sodium", "141", "", "mmol/L", "136-145"],
        ["Chloride", "110", "H", "mmol/L", "98-107"],
      ]),
    ],
    [
      ...banner(2, 2),
      ...tableHeader(710),
      ...tableRows(690, [
        ["Magnesium", "1.2", "L", "mg/dL", "1.6-2.3"],
        ["Phosphorus", "3.5", "", "mg/dL", "2.8-4.1"],
      ]),
    ],
  ],
  rows: [
    row("Sodium", "141", "mmol/L", "136-145", 136, 145),
    row("Chloride", "110", "mmol/L", "98-107", 98, 107, "H"),
    row("Magnesium", "1.2", "mg/dL", "1.6-2.3", 1.6, 2.3, "L"),
    row("Phosphorus", "3.5", "mg/dL", "2.8-4.1", 2.8, 4.1),
  ],
};

const invertedOrMissingReference: LabFixture = {
  name: "a reference printed high to low, and rows without one",
  pages: [
    [
      ...tableHeader(720),
      ...tableRows(700, [
        ["Ferritin", "200", "", "ng/mL", "150-12"],
        ["Vitamin D, 25-Hydroxy", "18", "L", "ng/mL", ""],
        ["Vitamin B12", "350", "", "pg/mL", ""],
      ]),
    ],
  ],
  rows: [
    heldRow("its reference range reads high to low (150-12)", "Ferritin", "200", "ng/mL", "150-12"),
    row("Vitamin D, 25-Hydroxy", "18", "ng/mL", "", null, null, "L"),
    row("Vitamin B12", "350", "pg/mL", "", null, null),
  ],
};

const unclearColumns: LabFixture = {
  name: "rows whose columns cannot be told apart",
  pages: [
    [
      ...tableHeader(720),
      ...tableRows(700, [["Glucose", "92", "", "mg/dL", "70-99"]]),
      // Name and value printed as one text: the value column stays empty.
      ...line(682, [[72, "Sodium 139 mmol/L"], [450, "136-145"]]),
      // Unit and range as one text, midway between their columns.
      ...line(664, [[72, "Chloride"], [250, "101"], [410, "mmol/L 98-107"]]),
      // A value printed midway between Result and Flag: only a value fits.
      ...line(646, [[72, "Bicarbonate"], [285, "24"], [370, "mmol/L"], [450, "22-29"]]),
    ],
  ],
  rows: [
    row("Glucose", "92", "mg/dL", "70-99", 70, 99),
    heldRow("nothing stands in its value column", "Sodium 139 mmol/L", "", "", "136-145"),
    heldRow("a cell stands between two columns", "Chloride", "101", "", ""),
    row("Bicarbonate", "24", "mmol/L", "22-29", 22, 29),
  ],
};

const radiology: LabFixture = {
  name: "a narrative radiology report",
  pages: [
    [
      "RADIOLOGY REPORT",
      "Exam: CT Abdomen and Pelvis with contrast",
      "Date: 03/04/2024",
      "Clinical history: Right lower quadrant pain for 2 days.",
      "Technique: Axial images were obtained after 100 mL of intravenous contrast.",
      "Findings: The liver measures 15.2 cm and is normal in attenuation. No focal lesion.",
      "A 4 mm nonobstructing stone is seen in the left kidney.",
      "The appendix is dilated to 11 mm with surrounding fat stranding.",
      "Impression: Acute appendicitis. No abscess.",
    ].map((text, index) => ({ x: 72, y: 740 - index * 18, text })),
  ],
  rows: [],
};

const flagsBetweenValueAndUnit: LabFixture = {
  name: "pasted page with flags between value and unit",
  text: pasteLines([
    "Patient: Jane Doe   DOB: 01/02/1980",
    "Collected: 03/04/2024 08:15",
    "Test Result Flag Units Reference",
    "Glucose 19 LL mg/dL 70-99",
    "Sodium 128 L mmol/L 136-145",
    "Potassium 6.1 H mmol/L 3.5-5.1",
    "Chloride 101 mmol/L 98-107",
    "Bicarbonate 24 mmol/L 22-29",
    "BUN 32 H mg/dL 6-20",
    "Creatinine 2.4 H mg/dL 0.57-1.00",
    "Calcium 9.1 mg/dL 8.7-10.2",
    "Albumin 2.9 L g/dL 3.5-5.5",
    "ALT 88 High U/L 0-32",
    "AST 25 U/L 0-40",
    "Alkaline Phosphatase 160 H U/L 44-121",
    "Hemoglobin 7.2 LL g/dL 11.1-15.9",
    "WBC 5.2 x10E3/uL 3.4-10.8",
    "Platelets 45 L x10E3/uL 150-450",
    "INR 3.2 H 0.8-1.2",
    "Magnesium 2.0 mg/dL 1.6-2.3",
    "Lactate 4.8 * mmol/L 0.5-2.2",
    "Page 1 of 1",
  ]),
  collected: "2024-03-04",
  rows: [
    row("Glucose", "19", "mg/dL", "70-99", 70, 99, "LL"),
    row("Sodium", "128", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "6.1", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Chloride", "101", "mmol/L", "98-107", 98, 107),
    row("Bicarbonate", "24", "mmol/L", "22-29", 22, 29),
    row("BUN", "32", "mg/dL", "6-20", 6, 20, "H"),
    row("Creatinine", "2.4", "mg/dL", "0.57-1.00", 0.57, 1, "H"),
    row("Calcium", "9.1", "mg/dL", "8.7-10.2", 8.7, 10.2),
    row("Albumin", "2.9", "g/dL", "3.5-5.5", 3.5, 5.5, "L"),
    row("ALT", "88", "U/L", "0-32", 0, 32, "H"),
    row("AST", "25", "U/L", "0-40", 0, 40),
    row("Alkaline Phosphatase", "160", "U/L", "44-121", 44, 121, "H"),
    row("Hemoglobin", "7.2", "g/dL", "11.1-15.9", 11.1, 15.9, "LL"),
    row("WBC", "5.2", "x10E3/uL", "3.4-10.8", 3.4, 10.8),
    row("Platelets", "45", "x10E3/uL", "150-450", 150, 450, "L"),
    row("INR", "3.2", "", "0.8-1.2", 0.8, 1.2, "H"),
    row("Magnesium", "2.0", "mg/dL", "1.6-2.3", 1.6, 2.3),
    row("Lactate", "4.8", "mmol/L", "0.5-2.2", 0.5, 2.2, "ABNORMAL"),
  ],
};

const unitBeforeFlag: LabFixture = {
  name: "pasted lines with the unit before the flag, and repeats",
  text: pasteLines([
    "Potassium 4.1 mmol/L 3.5-5.1",
    "Potassium, Repeat 6.9 mmol/L HH 3.5-5.1",
    "TSH 0.01 uIU/mL LL 0.45-4.50",
    "MCHC 33.0 g/dL 31.5-35.7",
    "LDL 190 mg/dL H 0-99",
    "Free T4 0.6 ng/dL Low 0.8-1.8",
    "Troponin I 0.52 ng/mL Critical <0.04",
    "Glucose, fasting 105 mg/dL (70-99) H",
    "Sodium 139 mmol/L 136-145",
    "Sodium 128 mmol/L L 136-145",
  ]),
  rows: [
    row("Potassium", "4.1", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Potassium, Repeat", "6.9", "mmol/L", "3.5-5.1", 3.5, 5.1, "HH"),
    row("TSH", "0.01", "uIU/mL", "0.45-4.50", 0.45, 4.5, "LL"),
    row("MCHC", "33.0", "g/dL", "31.5-35.7", 31.5, 35.7),
    row("LDL", "190", "mg/dL", "0-99", 0, 99, "H"),
    row("Free T4", "0.6", "ng/dL", "0.8-1.8", 0.8, 1.8, "L"),
    row("Troponin I", "0.52", "ng/mL", "<0.04", null, 0.04, "CRITICAL"),
    row("Glucose, fasting", "105", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
    row("Sodium", "128", "mmol/L", "136-145", 136, 145, "L"),
  ],
};

const qualitativeAndComparators: LabFixture = {
  name: "pasted qualitative results, comparators and references as printed",
  text: pasteLines([
    "URINALYSIS",
    "Nitrite Positive A Negative",
    "Leukocyte Esterase Trace A Negative",
    "Urine Glucose Negative Negative",
    "HCV Antibody Non-Reactive Non-Reactive",
    "Occult Blood Detected Abnormal Not Detected",
    "Troponin I <0.01 ng/mL <0.04",
    "Ferritin >1000 ng/mL H 15-150",
    "HDL Cholesterol 38 L mg/dL >=40",
    "Sodium, Urine 40 mmol/L Not Estab.",
    "Platelets 1,250 x10E3/uL H 150-450",
    "Comments: The specimen was received at room temperature.",
  ]),
  rows: [
    row("Nitrite", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("Leukocyte Esterase", "Trace", "", "Negative", null, null, "ABNORMAL"),
    row("Urine Glucose", "Negative", "", "Negative", null, null),
    row("HCV Antibody", "Non-Reactive", "", "Non-Reactive", null, null),
    row("Occult Blood", "Detected", "", "Not Detected", null, null, "ABNORMAL"),
    row("Troponin I", "<0.01", "ng/mL", "<0.04", null, 0.04),
    row("Ferritin", ">1000", "ng/mL", "15-150", 15, 150, "H"),
    row("HDL Cholesterol", "38", "mg/dL", ">=40", 40, null, "L"),
    row("Sodium, Urine", "40", "mmol/L", "Not Estab.", null, null),
    row("Platelets", "1,250", "x10E3/uL", "150-450", 150, 450, "H"),
  ],
};

const pastedSideBySide: LabFixture = {
  name: "pasted text of two panels side by side, two tests a line",
  text: pasteLines([
    "URINALYSIS LIPID PANEL",
    "Sodium, Urine 40 mmol/L Not Estab. Cholesterol, Total 245 H mg/dL <200",
    "Specific Gravity 1.020 1.005-1.030 Triglycerides 180 H mg/dL 0-149",
  ]),
  rows: [
    row("Sodium, Urine", "40", "mmol/L", "Not Estab.", null, null),
    row("Cholesterol, Total", "245", "mg/dL", "<200", null, 200, "H"),
    row("Specific Gravity", "1.020", "", "1.005-1.030", 1.005, 1.03),
    row("Triglycerides", "180", "mg/dL", "0-149", 0, 149, "H"),
  ],
};

const pastedInvertedRange: LabFixture = {
  name: "pasted line with a reference printed high to low",
  text: pasteLines(["Northfield Clinical Laboratory — iron studies", "Ferritin 200 ng/mL 150-12", "Iron 80 ug/dL 50-170"]),
  rows: [
    heldRow("its reference range reads high to low (150-12)", "Ferritin", "200", "ng/mL", "150-12"),
    row("Iron", "80", "ug/dL", "50-170", 50, 170),
  ],
};

export const LAB_CORPUS: readonly LabFixture[] = [
  oneGrid,
  twoPanelsSideBySide,
  tightColumns,
  twoPanelsStacked,
  secondPage,
  invertedOrMissingReference,
  unclearColumns,
  radiology,
  flagsBetweenValueAndUnit,
  unitBeforeFlag,
  qualitativeAndComparators,
  pastedSideBySide,
  pastedInvertedRange,
  ...PDF_LAYOUTS,
  ...PASTED_LAYOUTS,
  ...FURTHER_LAYOUTS,
  ...CHECKED_LAYOUTS,
  ...MORE_LAYOUTS,
  ...WORLD_LAYOUTS,
  ...WORLD_PASTED_LAYOUTS,
  ...KIND_LAYOUTS,
  ...SOURCE_LAYOUTS,
  ...PRODUCED_LAYOUTS,
  ...PROBED_LAYOUTS,
  ...SCANNED_LAYOUTS,
  ...LONG_LETTERS,
  ...OUTSIDE_LAYOUTS,
  ...FURTHER_OUTSIDE_LAYOUTS,
  ...CODE_PAGE_WEB_PAGES,
  ...PROBED_LANGUAGES,
  ...PROBED_FORMS,
  ...HOSPITAL_KINDS,
  ...CODE_PAGE_LAYOUTS,
  ...LETTER_LAYOUTS,
  ...MESSAGE_LAYOUTS,
  ...LANGUAGE_PRINTS,
  ...SPREADSHEET_EXPORTS,
  ...BROWSER_SAVED_PAGES,
  ...VIEWER_COPIES,
  ...OTHER_PRODUCERS,
];

/** The fixture as the file a user would pick. */
export function fixtureFile(fixture: LabFixture): { bytes: Uint8Array; type: string; name: string } {
  if (fixture.pages) return { bytes: minimalPdf(fixture.pages), type: "application/pdf", name: "labs.pdf" };
  if (fixture.produced) {
    const { name, type } = fixture.saved ?? { name: fixture.produced, type: "application/pdf" };
    return { bytes: producedPdf(fixture.produced), type, name };
  }
  const { name, type, encoding } = fixture.saved ?? { name: "labs.txt", type: "text/plain", encoding: "utf-8" };
  return { bytes: textBytes(fixture.text ?? "", encoding), type, name };
}
