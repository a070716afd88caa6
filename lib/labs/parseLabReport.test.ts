import "@/tests/support/promiseResolvers";
import { describe, expect, it, vi } from "vitest";
import { extractDocumentText } from "@/lib/documents/extract";
import { MIXED_DIRECTIONS } from "@/lib/documents/pageLayout";
import { registerLlmRunner } from "@/lib/llm/runner";
import { quietModelTests } from "@/tests/support/quietModel";
import { producedPdf } from "@/tests/support/labCorpusSources";
import { minimalPdf, textWidth, type PdfText } from "@/tests/support/minimalPdf.mjs";
import { findCollectionDate } from "./collectionDate";
import { labDocument } from "./labDocument";
import type { ParsedLabResult } from "./labResult";
import { parseLabReport, parseLabText } from "./parseLabReport";
import { SENTENCE_REASON } from "./parsers/prose";

vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));

quietModelTests();

async function readPdf(lines: PdfText[]) {
  const base64 = Buffer.from(minimalPdf([lines])).toString("base64");
  return labDocument(await extractDocumentText(base64, "application/pdf", "labs.pdf"));
}

const brief = (results: ParsedLabResult[]) =>
  results.map((r) => [r.testName, r.valueText, r.unit, r.referenceText, r.flag]);

// One table row per entry: cells at the x positions of the header.
const row = (y: number, cells: Array<[number, string]>): PdfText[] => cells.map(([x, text]) => ({ x, y, text }));

describe("lab reports from PDFs", { timeout: 60_000 }, () => {
  it("reads a table by its columns, the nearest column taking a value printed off its title", async () => {
    const document = await readPdf([
      { x: 72, y: 760, text: "Collected: 03/04/2024" },
      ...row(700, [[72, "Test"], [250, "Result"], [320, "Flag"], [380, "Units"], [450, "Reference Interval"]]),
      ...row(680, [[72, "Potassium"], [240, "6.9"], [320, "H"], [380, "mmol/L"], [450, "3.5-5.1"]]),
      ...row(660, [[72, "CO2"], [252, "24"], [380, "mmol/L"], [450, "22-29"]]),
      ...row(640, [[72, "Vitamin B12"], [250, "180"], [320, "L"], [380, "pg/mL"], [450, "200-900"]]),
      ...row(620, [[72, "HbA1c"], [250, "5.4"], [380, "%"], [450, "4.0-5.6"]]),
      ...row(600, [[72, "Free T4"], [250, "1.2"], [380, "ng/dL"], [450, "0.8-1.8"]]),
      ...row(580, [[72, "Jane Doe"], [250, "12"], [380, "mg/dL"], [450, "1-2"]]),
    ]);
    const results = await parseLabReport(document, { legalName: "Jane Doe" });
    expect(brief(results)).toEqual([
      ["Potassium", "6.9", "mmol/L", "3.5-5.1", "H"],
      ["Vitamin B12", "180", "pg/mL", "200-900", "L"],
      ["CO2", "24", "mmol/L", "22-29", ""],
      ["Free T4", "1.2", "ng/dL", "0.8-1.8", ""],
      ["HbA1c", "5.4", "%", "4.0-5.6", ""],
    ]);
    expect(results[0]).toMatchObject({ referenceLow: 3.5, referenceHigh: 5.1, isAbnormal: true, confidence: 0.94 });
    expect(findCollectionDate(document.text)).toBe("2024-03-04");
  });

  it("takes the date out of a name cell and lets the model only cut the name down", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Component"], [300, "Your Value"], [400, "Standard Range"]]),
      ...row(680, [[72, "GLUCOSE Ordered by Dr Smith Date/Time 03/04/24 9:15 AM"], [300, "612"], [400, "70-99 mg/dL"]]),
      ...row(660, [[72, "SODIUM per lab order 7"], [300, "140"], [400, "135-145 mmol/L"]]),
    ]);
    registerLlmRunner({ isReady: () => true, run: async () => "0: GLUCOSE\n1: Serum sodium level" });
    const results = await parseLabReport(document, null, { cleanNames: true });
    expect(results.map((r) => [r.testName, r.date, r.unit, r.flag])).toEqual([
      ["GLUCOSE", "2024-03-04", "mg/dL", "H"],
      ["SODIUM per lab order 7", undefined, "mmol/L", ""],
    ]);
    expect(results[0]).toMatchObject({ needs_typo_check: true, typo_check_severity: "critical" });
  });

  it("joins a name wrapped in its column without brackets, and no section title above a row", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Test"], [250, "Result"], [320, "Flag"], [380, "Units"], [450, "Reference Interval"]]),
      ...row(680, [[72, "LIVER FUNCTION"]]),
      ...row(662, [[72, "Alkaline"]]),
      ...row(652, [[72, "Phosphatase"], [250, "160"], [320, "H"], [380, "U/L"], [450, "44-121"]]),
      ...row(634, [[72, "Thyroid Stimulating"]]),
      ...row(624, [[72, "Hormone (TSH)"], [250, "2.1"], [380, "mIU/L"], [450, "0.4-4.0"]]),
      ...row(606, [[72, "Hemoglobin"]]),
      ...row(596, [[72, "Hgb"], [250, "13.2"], [380, "g/dL"], [450, "12.0-15.5"]]),
      ...row(578, [[72, "Blood Urea"], [250, "31"], [320, "H"], [380, "mg/dL"], [450, "7-20"]]),
      ...row(568, [[72, "Nitrogen (BUN)"]]),
      ...row(550, [[72, "Sodium"], [250, "140"], [380, "mmol/L"], [450, "135-145"]]),
    ]);
    const results = await parseLabReport(document, null);
    expect(brief(results)).toEqual([
      ["Alkaline Phosphatase", "160", "U/L", "44-121", "H"],
      ["Blood Urea Nitrogen (BUN)", "31", "mg/dL", "7-20", "H"],
      ["Hgb", "13.2", "g/dL", "12.0-15.5", ""],
      ["Sodium", "140", "mmol/L", "135-145", ""],
      ["Thyroid Stimulating Hormone (TSH)", "2.1", "mIU/L", "0.4-4.0", ""],
    ]);
  });

  it("joins a name wrapped in its cell to the row its lines are set closest to, as a browser prints a narrow column", async () => {
    // Rows 19 apart, a cell's lines 8 apart (or 6), the values on the name's first line or its middle one.
    const document = await readPdf([
      ...row(700, [[72, "Test"], [160, "Result"], [230, "Units"], [300, "Reference Range"]]),
      ...row(681, [[72, "Cholesterol,"], [160, "314"], [230, "mg/dL"], [300, "<200"]]),
      ...row(673, [[72, "Total"]]),
      ...row(654, [[72, "MCHC"], [160, "33.2"], [230, "g/dL"], [300, "31.5-35.7"]]),
      ...row(635, [[72, "Hemoglobin"]]),
      ...row(629, [[160, "7.4"], [230, "%"], [300, "4.0-6.0"]]),
      ...row(623, [[72, "glycated"]]),
      ...row(604, [[72, "Sodium"], [160, "140"], [230, "mmol/L"], [300, "135-145"]]),
      ...row(585, [[72, "Vitamin D, 25-"], [160, "32.8"], [230, "ng/mL"], [300, "30-100"]]),
      ...row(577, [[72, "Hydroxy"]]),
      // Words that go on a name by their place alone may be a note: the row is held.
      ...row(558, [[72, "HDL"], [160, "63"], [230, "mg/dL"], [300, ">40"]]),
      ...row(550, [[72, "Cholesterol"]]),
      ...row(531, [[72, "Potassium"], [160, "4.1"], [230, "mmol/L"], [300, "3.5-5.1"]]),
      // A name over three lines, each as far from the next.
      ...row(512, [[72, "White"], [160, "6.1"], [230, "K/uL"], [300, "4.0-11.0"]]),
      ...row(504, [[72, "Blood Cell"]]),
      ...row(496, [[72, "Count"]]),
      ...row(477, [[72, "Urea"], [160, "31"], [230, "mg/dL"], [300, "7-20"]]),
    ]);
    const results = await parseLabReport(document, null);
    const read = results.map((result) => [...brief([result])[0], result.heldReason ?? ""]);
    expect(read.sort(([a], [b]) => String(a).localeCompare(String(b)))).toEqual([
      ["Cholesterol, Total", "314", "mg/dL", "<200", "H", ""],
      ["HDL Cholesterol", "63", "mg/dL", ">40", "", "the words printed close under its name may be the rest of it or a note of its own"],
      ["Hemoglobin glycated", "7.4", "%", "4.0-6.0", "H", ""],
      ["MCHC", "33.2", "g/dL", "31.5-35.7", "", ""],
      ["Potassium", "4.1", "mmol/L", "3.5-5.1", "", ""],
      ["Sodium", "140", "mmol/L", "135-145", "", ""],
      ["Urea", "31", "mg/dL", "7-20", "H", ""],
      ["Vitamin D, 25-Hydroxy", "32.8", "ng/mL", "30-100", "", ""],
      ["White Blood Cell Count", "6.1", "K/uL", "4.0-11.0", "", ""],
    ]);
  });

  it("holds a number whose cell of the unit column is empty where its test is printed with a unit, as an OCR that dropped a word leaves it", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Untersuchung"], [200, "Ergebnis"], [280, "Einheit"], [360, "Referenzbereich"]]),
      ...row(681, [[72, "GOT (AST)"], [200, "24"], [280, "U/l"], [360, "< 35"]]),
      ...row(662, [[72, "GPT (ALT)"], [200, "4"], [360, "< 35"]]),
      ...row(643, [[72, "pH"], [200, "6,0"], [360, "5,0 - 8,0"]]),
      ...row(624, [[72, "Albumin/Kreatinin-Quotient"], [200, "12"], [360, "< 30"]]),
    ]);
    const read = (await parseLabReport(document, null)).map((result) => [result.testName, result.valueText, result.heldReason ?? ""]);
    expect(read.sort(([a], [b]) => a.localeCompare(b))).toEqual([
      ["Albumin/Kreatinin-Quotient", "12", ""],
      ["GOT (AST)", "24", ""],
      ["GPT (ALT)", "4", "its unit column is empty, though its test is printed with a unit"],
      ["pH", "6,0", ""],
    ]);
  });

  it("reads a number set flush right a narrow gap from its unit, as a spreadsheet prints them in one text, under the title it starts beneath", async () => {
    // LibreOffice Calc's print of a sheet: "412 G/l" starts under "Résultat" and runs on past "Unité".
    const sheet = Buffer.from(producedPdf("others/calc-bilan.calc.pdf")).toString("base64");
    const results = await parseLabReport(labDocument(await extractDocumentText(sheet, "application/pdf", "bilan.pdf")), null);
    const read = results.map((result) => [result.testName, result.valueText, result.unit, result.heldReason ?? ""]);
    expect(read).toEqual(
      expect.arrayContaining([
        ["Plaquettes", "412", "G/l", ""],
        ["Créatinine", "71", "µmol/l", ""],
        ["Ferritine", "38", "µg/l", ""],
      ]),
    );
  });

  it("reads a plus sign after a number's reference as the mark of a result out of range, and holds it beside one in range", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Untersuchung"], [200, "Ergebnis"], [270, "Einheit"], [340, "Referenzbereich"]]),
      ...row(681, [[72, "Kalium"], [200, "5,4"], [270, "mmol/l"], [340, "3,5 - 5,1"], [420, "+"]]),
      ...row(662, [[72, "Natrium"], [200, "141"], [270, "mmol/l"], [340, "135 - 145"], [420, "+"]]),
      ...row(643, [[72, "Harnstoff"], [200, "38"], [270, "mg/dl"], [340, "17 - 43"]]),
      ...row(624, [[72, "Eiweiß"], [200, "+"], [340, "negativ"]]),
    ]);
    const read = (await parseLabReport(document, null)).map((result) => [result.testName, result.valueText, result.flag, result.heldReason !== undefined]);
    expect(read.sort(([a], [b]) => String(a).localeCompare(String(b)))).toEqual([
      ["Eiweiß", "+", "", true],
      ["Harnstoff", "38", "", false],
      ["Kalium", "5,4", "ABNORMAL", false],
      ["Natrium", "141", "ABNORMAL", true],
    ]);
  });

  it("holds the rows of a table that titles a reference column no row prints in, as where an OCR dropped the column's words", async () => {
    const table = (titles: Array<[number, string]>) => [
      ...row(700, titles),
      ...row(681, [[72, "Creatinine"], [200, "2.4"], [270, "mg/dL"]]),
      ...row(662, [[72, "eGFR"], [200, "28"], [270, "mL/min/1.73m2"]]),
    ];
    const reasons = async (lines: PdfText[]) => (await parseLabReport(await readPdf(lines), null)).map((result) => result.heldReason ?? "");
    const lost = expect.stringMatching(/no row prints a reference there/);
    expect(await reasons(table([[72, "Test"], [200, "Result"], [270, "Units"], [380, "Reference"]]))).toEqual([lost, lost]);
    expect(await reasons(table([[72, "Test"], [200, "Result"], [270, "Units"]]))).toEqual(["", ""]);
  });

  it("heads the rows after it with a fluid's heading set close under a table's last row, as a word processor prints a heading between two tables", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Prueba"], [200, "Resultado"], [280, "Unidades"], [360, "Valores de referencia"]]),
      ...row(681, [[72, "Glucosa"], [200, "112"], [280, "mg/dL"], [360, "74 - 106"]]),
      ...row(662, [[72, "Ferritina"], [200, "11"], [280, "ng/mL"], [360, "15 - 150"]]),
      ...row(652, [[72, "ORINA"]]),
      ...row(628, [[72, "pH"], [200, "6,0"], [360, "5,0 - 8,0"]]),
      ...row(609, [[72, "Glucosa"], [200, "Negativo"], [360, "Negativo"]]),
    ]);
    const read = (await parseLabReport(document, null)).map((result) => [result.testName, result.valueText, result.heldReason ?? ""]);
    expect(read).toEqual(
      expect.arrayContaining([
        ["Ferritina", "11", ""],
        ["pH, Orina", "6,0", ""],
        ["Glucosa, Orina", "Negativo", ""],
      ]),
    );
  });

  it("reads a reference cell of several lines set about the middle of its row, its first lines above the values, or wrapped in a narrow column", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Test"], [160, "Result"], [230, "Units"], [300, "Reference Range"]]),
      ...row(684, [[300, "Male: 13.5-17.5"]]),
      ...row(679, [[72, "Hemoglobin"], [160, "12.9"], [230, "g/dL"]]),
      ...row(674, [[300, "Female: 12.0-15.5"]]),
      ...row(658, [[300, "0.8-1.2"]]),
      ...row(653, [[72, "INR"], [160, "1.0"]]),
      ...row(648, [[300, "Target on anticoagulation: 2.0-3.0"]]),
      ...row(632, [[72, "Sodium"], [160, "140"], [230, "mmol/L"], [300, "136-145"]]),
      // A narrow cell wraps a reference over lines as close as a cell's, further from the next row.
      ...row(613, [[72, "PT/INR"], [160, "1.1"], [300, "0.8-1.2"]]),
      ...row(605, [[300, "Target on"]]),
      ...row(597, [[300, "anticoagulation 2.0–"]]),
      ...row(589, [[300, "3.0"]]),
      ...row(570, [[72, "Iron"], [160, "106"], [230, "mcg/dL"], [300, "27-159"]]),
    ]);
    const results = await parseLabReport(document, null);
    expect(results.map((result) => [...brief([result])[0], result.heldReason ?? ""])).toEqual([
      ["Hemoglobin", "12.9", "g/dL", "Male: 13.5-17.5 Female: 12.0-15.5", "", ""],
      ["INR", "1.0", "", "0.8-1.2 Target on anticoagulation: 2.0-3.0", "", ""],
      ["Iron", "106", "mcg/dL", "27-159", "", ""],
      ["PT/INR", "1.1", "", "0.8-1.2 Target on anticoagulation 2.0–3.0", "", "its reference column holds more than a range"],
      ["Sodium", "140", "mmol/L", "136-145", "", ""],
    ]);
  });

  it("reads a result's words cut over lines of a narrow cell as one, never the last word alone", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Test"], [180, "Result"], [260, "Reference Range"]]),
      ...row(682, [[72, "Glucose"], [180, "95"], [260, "70-99"]]),
      ...row(667, [[180, "Non-"]]),
      ...row(657, [[72, "HIV-1/2 Antibody"], [180, "Reactive"], [260, "Non-Reactive"]]),
      ...row(639, [[72, "Occult Blood"], [180, "Not"], [260, "Not"]]),
      ...row(629, [[180, "Detected"], [260, "Detected"]]),
      ...row(611, [[72, "Sodium"], [180, "140"], [260, "136-145"]]),
    ]);
    const results = await parseLabReport(document, null);
    expect(brief(results)).toEqual([
      ["Glucose", "95", "", "70-99", ""],
      ["HIV-1/2 Antibody", "Non-Reactive", "", "Non-Reactive", ""],
      ["Occult Blood", "Not Detected", "", "Not Detected", ""],
      ["Sodium", "140", "", "136-145", ""],
    ]);
  });

  // Cells set in the middle of their row, as typesetters print them: the cell's first line above the row's, its last below.
  it("holds a row whose results or unit a narrow cell cut over the lines around it, never its last line alone", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Test"], [180, "Result"], [230, "Unit"], [300, "Reference Range"]]),
      ...row(682, [[72, "Glucose"], [180, "95"], [230, "mg/dL"], [300, "70-99"]]),
      ...row(667, [[180, "Not"], [300, "Not"]]),
      ...row(657, [[72, "Occult Blood"]]),
      ...row(647, [[180, "Detected"], [300, "Detected"]]),
      ...row(629, [[230, "mmol/"]]),
      ...row(619, [[72, "Potassium"], [180, "3.9"], [300, "3.5-5.1"]]),
      ...row(609, [[230, "L"]]),
      ...row(591, [[230, "mcg/"]]),
      ...row(581, [[72, "Iron"], [180, "18"], [230, "dL"], [300, "27-159"]]),
      // Among the first lines of its other cells.
      ...row(568, [[230, "g/"], [300, "3.5–"]]),
      ...row(558, [[72, "Albumin"], [180, "5.1"], [230, "dL"], [300, "5.5"]]),
      // Its words of negation set little nearer its row than the row above, in a column of another title.
      ...row(546, [[180, "Not"], [230, "Not"]]),
      ...row(536, [[72, "HCV RNA"], [180, "Detected"], [230, "Detected"]]),
      // Over a cell of its row that its own line does not print.
      ...row(506, [[300, "Not"]]),
      ...row(500, [[72, "HBsAg"], [180, "Reactive"]]),
      ...row(494, [[300, "Detected"]]),
      ...row(476, [[72, "Sodium"], [180, "140"], [230, "mmol/L"], [300, "136-145"]]),
    ]);
    const results = await parseLabReport(document, null);
    expect(results.filter((result) => !result.heldReason).map((result) => result.testName)).toEqual(["Glucose", "Sodium"]);
    expect(results.filter((result) => result.heldReason).map((result) => result.testName).sort()).toEqual(["Albumin", "HBsAg", "HCV RNA", "Iron", "Occult Blood", "Potassium"]);
  });

  // Hebrew drawn as it is seen, each word from its end ("הצמוח" for "חומצה").
  it("holds a row beside a line of right-to-left words alone that may be part of its name, never storing a part of a name", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Test"], [180, "Result"], [230, "Unit"], [300, "Reference Range"]]),
      ...row(682, [[72, "Glucose"], [180, "95"], [230, "mg/dL"], [300, "70-99"]]),
      ...row(664, [[72, "הצמוח"], [180, "3.5"], [230, "mg/dL"], [300, "3.4-7.0"]]),
      ...row(654, [[72, "תירוא"]]),
      ...row(644, [[72, "לורטסלוכ"]]),
      ...row(634, [[72, "יללכ"], [180, "210"], [230, "mg/dL"], [300, "<200"]]),
      ...row(616, [[72, "Sodium"], [180, "140"], [230, "mmol/L"], [300, "136-145"]]),
    ]);
    const results = await parseLabReport(document, null);
    expect(results.filter((result) => !result.heldReason).map((result) => result.testName)).toEqual(["Glucose", "Sodium"]);
  });

  // As a typesetter sets cells in the middle of their rows under titles over three lines.
  it("holds a row whose unit or result a narrow cell cut onto the lines of other cells", async () => {
    const document = await readPdf([
      ...row(505, [[162, "Your"], [207, "Reference"]]),
      ...row(499, [[41, "Component"], [293, "Flag"], [342, "Unit"]]),
      ...row(493, [[157, "Value"], [207, "Range"]]),
      ...row(477, [[41, "CRP"], [170, "6.0"], [207, "< 5.0"], [293, "HIGH"], [342, "mg/L"]]),
      ...row(412, [[342, "lakhs/"]]),
      ...row(406, [[41, "Platelet Count"], [165, "3.60"], [207, "1.50 - 4.50"]]),
      ...row(401, [[342, "cumm"]]),
      ...row(297, [[41, "HIV-1/2"], [163, "Non-"], [207, "Non-"]]),
      ...row(285, [[41, "Antibody"], [144, "Reactive"], [207, "Reactive"]]),
      ...row(269, [[41, "Nitrite"], [148, "Positive"], [207, "Negative"]]),
    ]);
    const results = await parseLabReport(document, null);
    expect(results.filter((result) => !result.heldReason).map((result) => result.testName).sort()).toEqual(["CRP", "Nitrite"]);
  });

  it("holds a row whose reference cell takes the number of a column printed without a title after it", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Test"], [180, "Result"], [230, "Unit"], [300, "Reference Range"]]),
      ...row(682, [[72, "Sodium"], [180, "141"], [230, "mmol/L"], [300, "Premenopausal 136-145"], [440, "5.1"]]),
      ...row(664, [[72, "Glucose"], [180, "95"], [230, "mg/dL"], [300, "70-99"]]),
    ]);
    const results = await parseLabReport(document, null);
    expect(results.map((result) => [result.testName, result.referenceText, Boolean(result.heldReason)])).toEqual(
      expect.arrayContaining([
        ["Sodium", "Premenopausal 136-145 5.1", true],
        ["Glucose", "70-99", false],
      ]),
    );
  });

  it("reads a column title set over two lines about the middle of the header's", async () => {
    const document = await readPdf([
      ...row(705, [[300, "Reference"]]),
      ...row(700, [[72, "Test"], [160, "12/15/2025"], [230, "09/27/2025"], [380, "Unit"]]),
      ...row(695, [[300, "Interval"]]),
      ...row(680, [[72, "CRP"], [160, "4.1"], [230, "6.8 H"], [300, "<5.0"], [380, "mg/L"]]),
    ]);
    const results = await parseLabReport(document, null);
    expect(results.map((result) => [...brief([result])[0], result.date]).sort((a, b) => String(a[5]).localeCompare(String(b[5])))).toEqual([
      ["CRP", "6.8", "mg/L", "<5.0", "H", "2025-09-27"],
      ["CRP", "4.1", "mg/L", "<5.0", "", "2025-12-15"],
    ]);
  });

  it("reads units in Unicode and locale spellings and flags in their other forms from a table, and holds a row with a mark of no role", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Test"], [250, "Result"], [320, "Flag"], [380, "Units"], [450, "Reference Interval"]]),
      ...row(680, [[72, "WBC"], [250, "14.2"], [320, "++"], [380, "×10⁹/L"], [450, "4.0-11.0"]]),
      ...row(660, [[72, "Platelets"], [250, "250"], [380, "10³/µL"], [450, "150-400"]]),
      ...row(640, [[72, "Creatinine"], [250, "130"], [320, "H↑"], [380, "μmol/L"], [450, "62-106"]]),
      ...row(620, [[72, "Glucose"], [250, "180"], [320, "erhöht"], [380, "mg/dL"], [450, "70-99"]]),
      ...row(600, [[72, "Sodium"], [250, "130"], [320, "bajo"], [380, "mmol/L"], [450, "135-145"]]),
      ...row(580, [[72, "eGFR"], [250, "75"], [380, "ml/min/1,73m²"], [450, ">60"]]),
      ...row(560, [[72, "Potassium"], [250, "5.9"], [320, "??"], [380, "mmol/L"], [450, "3.5-5.1"]]),
      ...row(540, [[72, "Calcium"], [250, "11.2"], [380, "mg/dL"], [450, "8.5-10.5 H"]]),
    ]);
    const results = await parseLabReport(document, null);
    expect(results.map((r) => [r.testName, r.valueText, r.referenceLow, r.referenceHigh, r.flag, r.heldReason ?? ""])).toEqual([
      ["Calcium", "11.2", 8.5, 10.5, "H", ""],
      ["Creatinine", "130", 62, 106, "H", ""],
      ["Glucose", "180", 70, 99, "H", ""],
      ["Sodium", "130", 135, 145, "L", ""],
      ["WBC", "14.2", 4, 11, "ABNORMAL", ""],
      ["eGFR", "75", 60, null, "", ""],
      ["Platelets", "250", 150, 400, "", ""],
      ["Potassium", "5.9", null, null, "", 'it prints "??" where no value, unit, flag or reference stands'],
    ]);
    expect(results.map((r) => r.unit.replace("µ", "μ")).slice(0, 7)).toEqual(["mg/dL", "μmol/L", "mg/dL", "mmol/L", "×10⁹/L", "ml/min/1,73m²", "10³/μL"]);
  });

  it("keeps the references of further groups printed a line each, their labels in the name column or beside the range", async () => {
    const document = await readPdf([
      ...row(700, [[72, "Test"], [250, "Result"], [300, "Flag"], [340, "Units"], [400, "Reference Interval"]]),
      ...row(680, [[72, "Estradiol"], [250, "120"], [340, "pg/mL"]]),
      ...row(666, [[72, "Follicular phase"], [400, "12.5-166"]]),
      ...row(652, [[72, "Luteal phase"], [400, "43.8-211"]]),
      ...row(634, [[72, "INR"], [250, "2.6"], [300, "H"], [400, "0.8-1.2"]]),
      ...row(620, [[400, "Target on anticoagulation 2.0-3.0"]]),
      ...row(602, [[72, "Sodium"], [250, "140"], [340, "mmol/L"], [400, "135-145"]]),
    ]);
    const results = await parseLabReport(document, null);
    expect(results.map((r) => [r.testName, r.valueText, r.referenceText, r.referenceLow, r.referenceHigh, r.flag, r.heldReason ?? ""])).toEqual([
      ["INR", "2.6", "0.8-1.2 Target on anticoagulation 2.0-3.0", null, null, "H", ""],
      ["Estradiol", "120", "Follicular phase 12.5-166 Luteal phase 43.8-211", null, null, "", ""],
      ["Sodium", "140", "135-145", 135, 145, "", ""],
    ]);
  });

  it("never asks a model that is not resident, and reads a horizontal layout from the text", async () => {
    const run = vi.fn(async () => null);
    registerLlmRunner({ isReady: () => false, run });
    const document = await readPdf([
      { x: 72, y: 700, text: "Potassium 4.1 mmol/L 3.5-5.1" },
      { x: 72, y: 680, text: "Glucose, fasting 105 mg/dL (70-99) H" },
      { x: 72, y: 660, text: "Hemoglobin" },
      { x: 72, y: 640, text: "Hgb 13.2 g/dL" },
    ]);
    const results = await parseLabReport(document, null, { cleanNames: true });
    expect(run).not.toHaveBeenCalled();
    expect(brief(results)).toEqual([
      ["Glucose, fasting", "105", "mg/dL", "70-99", "H"],
      ["Hgb", "13.2", "g/dL", "", ""],
      ["Potassium", "4.1", "mmol/L", "3.5-5.1", ""],
    ]);
  });
});

describe("a letter's sentences beside its table", { timeout: 60_000 }, () => {
  const table = [
    ...row(700, [[72, "Test"], [250, "Result"], [330, "Units"], [420, "Reference range"]]),
    ...row(680, [[72, "Creatinine"], [250, "2.1"], [330, "mg/dL"], [420, "0.7-1.3"]]),
    ...row(660, [[72, "Cortisol"], [250, "30"], [330, "µg/dL"]]),
  ];
  const sentence = (text: string): PdfText => ({ x: 72, y: 600, text });

  it.each([
    ["a value the table lacks is held", "His kidney function worsened: the creatinine rose to 2.4 mg/dL on day 3.", [["Creatinine", "2.4", "mg/dL", "", ""]]],
    ["a value the table gives already is not held twice", "His creatinine was 2.1 mg/dL on admission.", []],
    ["a limit a comment names is no value", "Results are valid for triglycerides up to 800 mg/dL.", []],
    ["a line without a sentence's words is the table's", "Potassium 5.1", []],
  ])("%s", async (_, text, sentences) => {
    const results = await parseLabReport(await readPdf([...table, sentence(text)]), null);
    const held = results.filter((result) => result.heldReason === SENTENCE_REASON);
    expect(brief(held)).toEqual(sentences);
    expect(results.filter((result) => !result.heldReason).map((result) => result.testName)).toEqual(["Creatinine", "Cortisol"]);
  });
});

describe("tables dated by their captions", { timeout: 60_000 }, () => {
  const table = (caption: string | null, rows: Array<[string, string]>, top = 700): PdfText[] => [
    ...(caption ? [{ x: 72, y: top + 24, text: caption }] : []),
    ...row(top, [[72, "Test"], [250, "Result"], [330, "Units"]]),
    ...rows.flatMap(([name, value], index) => row(top - 20 - index * 18, [[72, name], [250, value], [330, "mmol/L"]])),
  ];
  const readPages = async (pages: PdfText[][]) =>
    labDocument(await extractDocumentText(Buffer.from(minimalPdf(pages)).toString("base64"), "application/pdf", "letter.pdf"));
  const dated = (results: ParsedLabResult[]) => results.map((r) => [r.testName, r.valueText, r.date ?? null]).sort((a, b) => String(a[0]).localeCompare(String(b[0])));

  it.each([
    [
      "each table by its own caption, the same titles over both",
      [[...table("Blood tests on admission, 03/03/2025 10:20", [["Sodium", "133"]])], [...table("Blood tests before discharge, 03/13/2025 07:50", [["Sodium", "138"]])]],
      [["Sodium", "133", "2025-03-03"], ["Sodium", "138", "2025-03-13"]],
    ],
    [
      "no table under no caption of its own",
      [[...table("Blood tests on admission, 03/03/2025", [["Sodium", "133"]]), ...table(null, [["Potassium", "4.1"]], 500)]],
      [["Potassium", "4.1", null], ["Sodium", "133", "2025-03-03"]],
    ],
    [
      "no rows carried over to the next page under no titles",
      [[...table("Blood tests on admission, 03/03/2025", [["Sodium", "133"]])], [...row(700, [[72, "Potassium"], [250, "4.1"], [330, "mmol/L"]])]],
      [["Potassium", "4.1", null], ["Sodium", "133", "2025-03-03"]],
    ],
    [
      "no table of a report that prints its collection date",
      [[{ x: 72, y: 780, text: "Collected: 03/05/2025" }, ...table("Blood tests on admission, 03/03/2025", [["Sodium", "133"]])]],
      [["Sodium", "133", "2025-03-05"]],
    ],
  ])("%s", async (_, pages, expected) => {
    const document = await readPages(pages);
    expect(dated(await parseLabReport(document, null))).toEqual(expected);
  });
});

describe("a results column set flush right or centred under its title", { timeout: 60_000 }, () => {
  // Where a cell of the column stands: its right end or its middle at `at`.
  const placed = (alignment: "right" | "centre", at: number, text: string) => (alignment === "right" ? at - textWidth(text) : at - textWidth(text) / 2);
  const rows = [
    ["Glucose", "88", "", "mg/dL", "70-99"],
    ["Sodium", "5", "L", "mmol/L", "135-145"],
    ["Platelets", "1,250", "H", "x10E3/uL", "150-400"],
  ];

  it.each(["right", "centre"] as const)("reads each value in its own column, not the flag column it starts nearer to: %s", async (alignment) => {
    const at = 258;
    const line = (y: number, [name, value, flag, unit, range]: string[]) =>
      [
        { x: 72, y, text: name },
        { x: placed(alignment, at, value), y, text: value },
        { x: 266, y, text: flag },
        { x: 300, y, text: unit },
        { x: 380, y, text: range },
      ].filter((cell) => cell.text);
    const document = await readPdf([...line(700, ["Test", "Result", "Flag", "Units", "Reference Range"]), ...rows.flatMap((row, index) => line(680 - index * 20, row))]);
    const results = await parseLabReport(document, null);
    expect(brief(results).sort()).toEqual([
      ["Glucose", "88", "mg/dL", "70-99", ""],
      ["Platelets", "1,250", "x10E3/uL", "150-400", "H"],
      ["Sodium", "5", "mmol/L", "135-145", "L"],
    ]);
    expect(results.every((result) => !result.heldReason)).toBe(true);
  });

  it("reads each value set flush right in a column wider than its title, its title left where the column starts", async () => {
    const line = (y: number, [name, value, flag, unit, range]: string[], title = false) =>
      [
        { x: 72, y, text: name },
        { x: title ? 200 : 258 - textWidth(value), y, text: value },
        { x: 266, y, text: flag },
        { x: 300, y, text: unit },
        { x: 380, y, text: range },
      ].filter((cell) => cell.text);
    const document = await readPdf([...line(700, ["Test", "Result", "Flag", "Units", "Reference Range"], true), ...rows.flatMap((row, index) => line(680 - index * 20, row))]);
    const results = await parseLabReport(document, null);
    expect(brief(results).sort()).toEqual([
      ["Glucose", "88", "mg/dL", "70-99", ""],
      ["Platelets", "1,250", "x10E3/uL", "150-400", "H"],
      ["Sodium", "5", "mmol/L", "135-145", "L"],
    ]);
    expect(results.every((result) => !result.heldReason)).toBe(true);
  });
});

describe("a PDF page whose text cannot be joined with confidence", { timeout: 60_000 }, () => {
  const header = (y: number) => row(y, [[72, "Test"], [250, "Result"], [320, "Units"], [400, "Reference Range"]]);
  const upright = [...header(700), ...row(680, [[72, "Potassium"], [250, "4.1"], [320, "mmol/L"], [400, "3.5-5.1"]])];
  // A second table turned a quarter: its lines run upward from the left margin.
  const turned: PdfText[] = ["Calcium 8.1 L mg/dL 8.7-10.2", "Sodium 139 mmol/L 136-145", "Chloride 101 mmol/L 98-107"].map((text, line) => ({
    x: 60 + line * 16,
    y: 100,
    text,
    matrix: [0, 1, -1, 0],
  }));

  it.each([
    ["after a page read with confidence", [upright, [...header(700), ...row(680, [[72, "Glucose"], [250, "88"], [320, "mg/dL"], [400, "70-99"]]), ...turned]]],
    ["alone", [[...row(700, [[72, "Glucose 88 mg/dL 70-99"]]), ...turned]]],
  ])("holds every row read from it, naming the page: %s", async (_, pages) => {
    const document = labDocument(await extractDocumentText(Buffer.from(minimalPdf(pages)).toString("base64"), "application/pdf", "labs.pdf"));
    const page = pages.length;
    expect(document.doubtful).toEqual([{ page, reason: MIXED_DIRECTIONS }]);
    const results = await parseLabReport(document, null);
    const sure = results.filter((result) => !result.heldReason).map((result) => result.testName);
    const heldBack = results.filter((result) => result.heldReason);
    expect(sure).toEqual(page === 2 ? ["Potassium"] : []);
    expect(heldBack.map((result) => result.testName).sort()).toEqual(["Calcium", "Chloride", "Glucose", "Sodium"]);
    expect(new Set(heldBack.map((result) => result.heldReason))).toEqual(new Set([`on page ${page}, ${MIXED_DIRECTIONS}`]));
  });
});

describe("a name alone at the foot of a page", { timeout: 60_000 }, () => {
  const header = (y: number) => row(y, [[72, "Test"], [250, "Result"], [320, "Units"], [400, "Reference Range"]]);
  const page = (lines: Array<Array<[number, string]>>) => [...header(700), ...lines.flatMap((cells, line) => row(680 - 20 * line, cells))];
  const occultBlood: Array<[number, string]> = [[72, "Occult Blood"], [250, "Not Detected"], [400, "Not Detected"]];
  const sodium: Array<[number, string]> = [[72, "Sodium"], [250, "140"], [320, "mmol/L"], [400, "135-145"]];
  const read = (result: ParsedLabResult) => [result.testName, result.valueText, result.heldReason ? "held" : "stored"];

  it.each<[string, PdfText[][], string[][]]>([
    [
      "names a series going on over the page",
      [page([sodium, occultBlood, [[72, "Insulin"]]]), page([[[72, "Fasting"], [250, "14.0"], [320, "uIU/mL"], [400, "2.6-24.9"]], [[72, "1 Hour"], [250, "119.0"], [320, "uIU/mL"], [400, "<150"]]])],
      [["Insulin, 1 Hour", "119.0", "stored"], ["Insulin, Fasting", "14.0", "stored"], ["Occult Blood", "Not Detected", "stored"], ["Sodium", "140", "stored"]],
    ],
    [
      "starts the name of the next page's first row",
      [page([sodium, occultBlood, [[72, "Alkaline"]]]), page([[[72, "Phosphatase"], [250, "88"], [320, "U/L"], [400, "40-129"]]])],
      [["Alkaline Phosphatase", "88", "stored"], ["Occult Blood", "Not Detected", "stored"], ["Sodium", "140", "stored"]],
    ],
    [
      "ends the name above it when it names no test alone",
      [page([[[72, "Alkaline"], [250, "88"], [320, "U/L"], [400, "40-129"]], [[72, "Phosphatase"]]]), page([sodium])],
      [["Alkaline Phosphatase", "88", "stored"], ["Sodium", "140", "stored"]],
    ],
    [
      "under a series begun above it names none going on over the page",
      [
        page([[[72, "Glucose"]], [[72, "Fasting"], [250, "92"], [320, "mg/dL"], [400, "70-99"]], [[72, "Specimen hemolyzed"]]]),
        page([[[72, "1 Hour"], [250, "160"], [320, "mg/dL"], [400, "<180"]]]),
      ],
      [["1 Hour", "160", "held"], ["Glucose, Fasting", "92", "stored"]],
    ],
    [
      "set apart below the table names no series on the next page",
      [
        [...page([[[72, "Glucose"]], [[72, "Fasting"], [250, "92"], [320, "mg/dL"], [400, "70-99"]], [[72, "1 Hour"], [250, "160"], [320, "mg/dL"], [400, "<180"]]]), ...row(120, [[72, "Northfield Laboratory"]])],
        page([[[72, "Fasting"], [250, "14.0"], [320, "uIU/mL"], [400, "2.6-24.9"]]]),
      ],
      [["Fasting", "14.0", "held"], ["Glucose, 1 Hour", "160", "stored"], ["Glucose, Fasting", "92", "stored"]],
    ],
    [
      "may be a test of its own at the report's end",
      [page([sodium, occultBlood, [[72, "Insulin"]]])],
      [["Occult Blood Insulin", "Not Detected", "held"], ["Sodium", "140", "stored"]],
    ],
  ])("%s", async (_, pages, results) => {
    const document = labDocument(await extractDocumentText(Buffer.from(minimalPdf(pages)).toString("base64"), "application/pdf", "labs.pdf"));
    const sorted = (rows: string[][]) => [...rows].sort((a, b) => a[0].localeCompare(b[0]));
    expect(sorted((await parseLabReport(document, null)).map(read))).toEqual(results);
  });
});

describe("a reference printed as its two limits under its title", { timeout: 60_000 }, () => {
  const rows = [
    ...row(660, [[72, "Albumin"], [250, "3.3"], [320, "g/dL"], [400, "3.5"], [460, "5.2"]]),
    ...row(640, [[72, "ALT"], [250, "19"], [320, "U/L"], [400, "0"], [460, "32"]]),
    ...row(620, [[72, "Ferritin"], [250, "410"], [320, "ng/mL"], [460, "150"]]),
  ];
  const titles = [[72, "Test"], [250, "Result"], [320, "Units"]] as Array<[number, string]>;
  const limits = row(680, [[400, "Low"], [460, "High"]]);
  // A row printing one limit alone is held: its bound may be a cell of another row.
  const LIMITS_READ = [["Albumin", "3.5 - 5.2", 3.5, 5.2, "L", "stored"], ["ALT", "0 - 32", 0, 32, "", "stored"], ["Ferritin", "- 150", null, null, "", "held"]];
  const read = (result: ParsedLabResult) => [result.testName, result.referenceText, result.referenceLow, result.referenceHigh, result.flag, result.heldReason ? "held" : "stored"];

  it.each<[string, PdfText[], Array<Array<string | number | null>>]>([
    ["in the header's line", [...row(700, [...titles, [410, "Reference Range"]]), ...limits], LIMITS_READ],
    ["on the line above the header", [...row(712, [[410, "Reference Range"]]), ...row(700, titles), ...limits], LIMITS_READ],
  ])("reads each row's limits as one reference: %s", async (_, header, results) => {
    const found = (await parseLabReport(await readPdf([...header, ...rows]), null)).map(read);
    expect(found.sort((a, b) => String(a[0]).localeCompare(String(b[0])))).toEqual(results);
  });

  it("holds the limits where no reference title stands over them", async () => {
    const results = await parseLabReport(await readPdf([...row(700, titles), ...limits, ...rows]), null);
    expect(results.filter((result) => !result.heldReason)).toEqual([]);
  });
});

describe("a legend of the report's codes under its table", { timeout: 60_000 }, () => {
  const table = [
    ...row(700, [[72, "Test"], [250, "Result"], [320, "Flag"], [370, "Units"], [450, "Reference"]]),
    ...row(680, [[72, "Glucose"], [250, "105"], [320, "H"], [370, "mg/dL"], [450, "70-99"]]),
  ];
  it.each<[string, Array<[number, string]>, string[][]]>([
    ["prints no result", [[72, "TNP = test not performed;"], [250, "QNS = quantity not sufficient."]], []],
    ["prints no result in any language", [[72, "H: Cao hơn bình thường"], [250, "L: Thấp hơn bình thường"]], []],
  ])("%s", async (_, legend, rows) => {
    const results = await parseLabReport(await readPdf([...table, ...row(640, legend)]), null);
    expect(results.map((result) => [result.testName, result.valueText])).toEqual([["Glucose", "105"], ...rows]);
  });
});

describe("a column of comments on each row", { timeout: 60_000 }, () => {
  it.each([
    ["Исследование", "Результат", "Ед. изм.", "Референсные значения", "Комментарий"],
    ["Untersuchung", "Ergebnis", "Einheit", "Referenzbereich", "Kommentar"],
    ["Badanie", "Wynik", "Jednostka", "Zakres referencyjny", "Komentarz"],
  ])("is no part of a result under titles such as %s", async (...titles) => {
    const at = [72, 200, 270, 340, 460];
    const lines = [
      ...row(700, titles.map((title, index) => [at[index], title] as [number, string])),
      ...row(680, [[72, "Kalium"], [200, "5.9"], [270, "mmol/L"], [340, "3.5-5.1"], [460, "hemolysis"]]),
      ...row(660, [[72, "Natrium"], [200, "139"], [270, "mmol/L"], [340, "136-145"]]),
    ];
    const results = await parseLabReport(await readPdf(lines), null);
    expect(results.map((result) => [result.testName, result.valueText, result.flag, result.heldReason])).toEqual([
      ["Kalium", "5.9", "H", undefined],
      ["Natrium", "139", "", undefined],
    ]);
  });
});

describe("thousands grouped by blanks", { timeout: 60_000 }, () => {
  const table = (hemoglobin: string) =>
    minimalPdf([
      [
        ...row(700, [[72, "Test"], [250, "Result"], [320, "Units"], [400, "Reference"]]),
        ...row(680, [[72, "WBC"], [250, "7 800"], [320, "/µL"], [400, "4 000 - 10 000"]]),
        ...row(660, [[72, "Platelets"], [250, "250 000"], [320, "/µL"], [400, "150 000 - 400 000"]]),
        ...row(640, [[72, "Hemoglobin"], [250, hemoglobin], [320, "g/dL"], [400, "12,0 - 16,0"]]),
      ],
    ]);
  const read = (result: ParsedLabResult) => [result.testName, result.value, result.referenceLow, result.referenceHigh, result.heldReason ? "held" : "stored"];

  it.each<[string, string, Array<Array<string | number | null>>]>([
    [
      "are read as one number in a cell of a report that writes decimals with a comma",
      "13,5",
      [["Hemoglobin", 13.5, 12, 16, "stored"], ["Platelets", 250000, 150000, 400000, "stored"], ["WBC", 7800, 4000, 10000, "stored"]],
    ],
    [
      "are held in a report that writes decimal points, where a blank may part two cells",
      "13.5",
      [["Hemoglobin", 13.5, 12, 16, "stored"], ["Platelets", 250000, null, null, "held"], ["WBC", 7800, null, null, "held"]],
    ],
  ])("%s", async (_, hemoglobin, results) => {
    const document = labDocument(await extractDocumentText(Buffer.from(table(hemoglobin)).toString("base64"), "application/pdf", "labs.pdf"));
    const sorted = (rows: unknown[][]) => [...rows].sort((a, b) => String(a[0]).localeCompare(String(b[0])));
    expect(sorted((await parseLabReport(document, null)).map(read))).toEqual(results);
  });
});

describe("text layouts", () => {
  it("reads record-per-test exports", () => {
    const text = [
      "Potassium",
      "Test Date",
      "03/04/2024",
      "Test Location",
      "Main Lab",
      "Range (Normal)",
      "3.5 mmol/L - 5.1",
      "Value",
      "2.9 mmol/L",
      "Interpretation",
      "LOW",
      "Notes",
      "TSH",
      "Test Date",
      "03/04/2024",
      "Test Location",
      "Range (Normal)",
      "0.4 mIU/L - 4.0",
      "Value",
      "2.1 mIU/L",
      "Interpretation",
      "",
      "Glucose",
      "Test Date",
      "03/04/2024",
      "Test Location",
      "Range (Normal)",
      "70 mg/dL - 99",
      "Value",
      "512 mg/dL",
      "Interpretation",
      "HH",
    ].join("\n");
    expect(brief(parseLabText(text))).toEqual([
      ["Glucose", "512", "mg/dL", "70 mg/dL - 99", "HH"],
      ["Potassium", "2.9", "mmol/L", "3.5 mmol/L - 5.1", "L"],
      ["TSH", "2.1", "mIU/L", "0.4 mIU/L - 4.0", ""],
    ]);
  });

  it("prefers the normal-range layout and splits a line of two tests", () => {
    const text = [
      "Results",
      "Sodium Potassium",
      "Normal range: 135 - 145 mmol/L Normal range: 3.5 - 5.1 mmol/L",
      "131 Low 4.0",
      "Vitamin B12",
      "Normal range: 200 - 900 pg/mL",
      "950",
    ].join("\n");
    expect(brief(parseLabText(text))).toEqual([
      ["Sodium", "131", "mmol/L", "135 - 145", "L"],
      ["Vitamin B12", "950", "pg/mL", "200 - 900", "H"],
      ["Potassium", "4.0", "mmol/L", "3.5 - 5.1", ""],
    ]);
  });

  it("reads result cards, taking the flag from an interpretation line", () => {
    const text = [
      "Ferritin",
      "Result: 410 ng/mL",
      "Abnormal Flag: High",
      "Status: Final",
      "Reference range: 30-400",
      "",
      "Cholesterol, total",
      "",
      "Result: 180 mg/dL",
      "Reference range: <200",
    ].join("\n");
    expect(brief(parseLabText(text))).toEqual([
      ["Ferritin", "410", "ng/mL", "30-400", "H"],
      ["Cholesterol, total", "180", "mg/dL", "<200", ""],
    ]);
  });

  it("finds nothing in a letter and keeps a repeat of a test as a second result", () => {
    expect(parseLabText("Dear patient, your results were discussed.")).toEqual([]);
    expect(brief(parseLabText("Calcium 9.1 mg/dL\n\n--- Page Break ---\n\nCalcium 8.0 mg/dL"))).toEqual([
      ["Calcium", "9.1", "mg/dL", "", ""],
      ["Calcium", "8.0", "mg/dL", "", ""],
    ]);
  });

  // [report, the value read of its first row, that row's limits]
  it.each([
    // Decimal commas elsewhere in the report: the comma before three digits is one too.
    ["Spezifisches Gewicht 1,025 1,005 - 1,030\nKalium 4,5 mmol/l 3,5 - 5,1", 1.025, [1.005, 1.03]],
    ["Kreatinin 1,100 mg/dl 0,50 - 1,20\nDatum 12.03.2026", 1.1, [0.5, 1.2]],
    // A report writing decimal points, or no decimals at all, groups its thousands.
    ["Platelets 1,025 K/uL 150 - 400\nPotassium 4.5 mmol/L 3.5 - 5.1", 1025, [150, 400]],
    ["Triglycerides 1,200 mg/dL 0 - 150", 1200, [0, 150]],
  ])("reads the numbers of %j as the report writes them", (text, value, [low, high]) => {
    const first = parseLabText(text).find((row) => text.startsWith(row.testName));
    expect([first?.value, first?.referenceLow, first?.referenceHigh]).toEqual([value, low, high]);
  });

  // A line giving a date, another draw or a range between the name and the value: the name read takes them in, and is held.
  it.each([
    "Kalium 2025-03-12 4,4 mmol/l",
    "Potassium 5.9 14.03. 5.1 mmol/L",
    "Potassium reference 3.5 - 4.5 - 5.1 mmol/L",
  ])("holds the row of %j", (line) => {
    const rows = parseLabText(`Sodium 140 mmol/L 135-145\n${line}`).filter((row) => row.testName !== "Sodium");
    expect(rows.map((row) => [row.testName.split(" ")[0], row.heldReason !== undefined])).toEqual([[line.split(" ")[0], true]]);
  });

  // Counts as Russian reports print them: the power of ten with a Cyrillic sign, a star or none, per litre in Cyrillic.
  it.each([
    ["Лейкоциты 7,2 х10*9/л 4,0-9,0", "х10*9/л"],
    ["Тромбоциты 250 10*9/л 150-400", "10*9/л"],
    ["Лейкоциты 7.2 10⁹/л 4.0-9.0", "10⁹/л"],
    ["Эритроциты 4.5 Т/л 3.9-5.0", "Т/л"],
    ["Лейкоциты 7.2 Х10^9/л 4.0-9.0", "Х10^9/л"],
  ])("reads the count unit of %j", (line, unit) => {
    const [first] = parseLabText(`Гемоглобин 135 г/л 120-160\n${line}`).filter((row) => line.startsWith(row.testName));
    expect([first.unit, first.heldReason]).toEqual([unit, undefined]);
  });

  // A flag printed against a mark the report explains is the flag; against one it does not, the row is held.
  it.each([
    ["Creatinine 2.8 HΔ mg/dL 0.6-1.2", "H", undefined],
    ["Creatinine 2.8 LD mg/dL 0.6-1.2\nD = delta check failed", "L", undefined],
    ["Creatinine 2.8 LD mg/dL 0.6-1.2", "", 'it prints "LD" where no value, unit, flag or reference stands'],
    // A Greek keyboard's capital eta is the flag H; the first letters of Greek words are none.
    ["Γλυκόζη 105 Η mg/dL 70-99", "H", undefined],
    ["Γλυκόζη 105 Υ mg/dL 70-99", "", 'it prints "Υ" where no value, unit, flag or reference stands'],
  ])("reads the flag of %j", (text, flag, held) => {
    const [first] = parseLabText(text);
    expect([first.flag, first.heldReason]).toEqual([flag, held]);
  });

  // [report, its first row's value and limits, or the reason it is held]: a count per volume is a whole number of cells.
  it.each<[string, Array<number | null> | string]>([
    ["WBC 7.800 /mm3 4.500 - 11.000\nHemoglobin 13.8 g/dL 12.0 - 16.0", [7800, 4500, 11000]],
    ["Leukozyten 12.400 /µl 4.000-10.000\nKreatinin 0.82 mg/dl 0.50-1.10", [12400, 4000, 10000]],
    ["Platelets 250.000 cells/uL 150.000-450.000\nPotassium 4.5 mmol/L 3.5-5.1", [250000, 150000, 450000]],
    // Beside a reference of decimals, or in a unit that is no count, the points may be either.
    ["WBC 7.800 /mm3 4.5-11.0\nHemoglobin 13.8 g/dL 12.0-16.0", 'its number "7.800" may group thousands with points or mark decimals'],
    ["Ferritin 1.250 ng/ml 15-150\nKalium 4,5 mmol/l 3,5-5,1", 'its number "1.250" may group thousands with points or mark decimals'],
  ])("reads the points of the count in %j as the count prints them", (text, reading) => {
    const first = parseLabText(text).find((row) => text.startsWith(row.testName));
    expect(first?.heldReason ?? [first?.value, first?.referenceLow, first?.referenceHigh]).toEqual(reading);
  });

  it.each([
    ["Specimen Collected: 3/4/24 10:02", "2024-03-04"],
    ["Received 12/31/1999\nReported 01/02/2000", "1999-12-31"],
    ["Report Date: 1/2/98", "1998-01-02"],
    ["Printed 01/02/2024", null],
    ["Collected: 12/01/2025 07:40", "2025-12-01"],
    ["Date Collected: 01/22/2025", "2025-01-22"],
    ["Collected on Mar 14, 2025", "2025-03-14"],
    ["Specimen: Blood   Collected 14-Mar-2025 08:15", "2025-03-14"],
    ["Collection Date: 2025-03-14T08:15", "2025-03-14"],
    ["Collected: 2026-12-14", "2026-12-14"],
    ["Collection Date/Time: 03-14-2025 8:15 AM", "2025-03-14"],
    ["Date of Collection: 14 March 2025", "2025-03-14"],
    ["Drawn: September 3, 2025", "2025-09-03"],
    // A date that cannot be (month 13) gives way to the next label's.
    ["Collected: 13/45/2025\nReceived: 2025/03/15", "2025-03-15"],
    ["Reported: Mar 16, 2025\nCollected Mar 14, 2025", "2025-03-14"],
    ["Collected by: nurse on ward 2", null],
    ["PATIENT: DOE, JANE   COLL: 06/30/2025 07:10", "2025-06-30"],
    ["Coll.: 14.03.2025", "2025-03-14"],
    ["Collagen: 03/14/2025", null],
  ])("collection date of %j", (text, date) => {
    expect(findCollectionDate(text)).toBe(date);
  });
});

describe("result words wrapped upward over their row", () => {
  it("hold the row under a range cut at its dash alone, its upper limit under the row", () => {
    const text = "Reference\nComponent 18/06/2025 20/02/2025 01.11.2024 Units\nInterval\nSodium 140 139 138 mmol/L 136-145\n5.0–\nCaffeine 9.8 5.2 9.7 mg/L\n20.0";
    const results = parseLabText(text);
    expect(results.filter((result) => result.testName === "Sodium" && !result.heldReason)).toHaveLength(3);
    expect(results.filter((result) => result.testName !== "Sodium" && !result.heldReason)).toEqual([]);
  });

  it.each([
    "Test Result Reference\nSodium 140 136-145\nNot Not\nOccult Blood Detected Detected",
    "Test  Result  Reference\nSodium  140  136-145\nNon-  Non-\nHIV-1/2 Antibody  Reactive  Reactive",
  ])("hold the row under a line of negations alone: %j", (text) => {
    const results = parseLabText(text);
    expect(results.find((result) => result.testName === "Sodium")?.heldReason).toBeUndefined();
    expect(results.filter((result) => result.testName !== "Sodium" && !result.heldReason)).toEqual([]);
  });
});

describe("a table a browser printed in narrow columns, its cells wrapped in them", { timeout: 60_000 }, () => {
  const read = (result: ParsedLabResult) => [result.testName, result.valueText, result.unit, result.referenceText, result.heldReason ?? ""];
  const sorted = (rows: unknown[][]) => [...rows].sort((a, b) => String(a[0]).localeCompare(String(b[0])));

  it.each<[string, PdfText[], unknown[][]]>([
    [
      "titles whose first words stand a line above the rest",
      [
        ...row(712, [[72, "Denumire"], [330, "Valori de"]]),
        ...row(703, [[72, "analiză"], [170, "Rezultat"], [230, "UM"], [330, "referință"]]),
        ...row(680, [[72, "Creatinina"], [170, "42"], [230, "umol/L"], [330, "M: 50-101"]]),
        ...row(670, [[330, "F: 45-90"]]),
        ...row(650, [[72, "Sodiu"], [170, "143"], [230, "mmol/L"], [330, "136 - 145"]]),
      ],
      [["Creatinina", "42", "umol/L", "M: 50-101 F: 45-90", ""], ["Sodiu", "143", "mmol/L", "136 - 145", ""]],
    ],
    [
      "a name's first line set over its values, which does not read as the start of a name",
      [
        ...row(700, [[72, "Test"], [170, "Result"], [230, "Units"], [330, "Reference"]]),
        ...row(680, [[72, "Sodium"], [170, "140"], [230, "mmol/L"], [330, "136-145"]]),
        ...row(656, [[72, "HDL"]]),
        ...row(646, [[72, "Cholesterol"], [170, "66"], [230, "mg/dL"], [330, ">40"]]),
        ...row(622, [[72, "Fasting sample."]]),
        ...row(612, [[72, "Glucose"], [170, "92"], [230, "mg/dL"], [330, "70-99"]]),
      ],
      [
        ["Cholesterol", "66", "mg/dL", ">40", "the words printed close above its name may be the start of it or a heading of its own"],
        ["Glucose", "92", "mg/dL", "70-99", ""],
        ["Sodium", "140", "mmol/L", "136-145", ""],
      ],
    ],
    [
      "a reference set at the foot of its cell, its first lines over the row's values",
      [
        ...row(700, [[72, "Test"], [170, "Result"], [230, "Units"], [330, "Reference"]]),
        ...row(680, [[72, "Sodium"], [170, "140"], [230, "mmol/L"], [330, "136-145"]]),
        ...row(667, [[330, "0.8-1.2"]]),
        ...row(658, [[330, "Target on"]]),
        ...row(649, [[72, "INR"], [170, "1.1"], [330, "anticoagulation 2.0-3.0"]]),
        ...row(636, [[72, "WBC"], [170, "12.9"], [230, "x10E3/uL"], [330, "3.4-10.8"]]),
        ...row(625, [[330, "Follicular phase 12.5-166"]]),
        ...row(617, [[330, "Luteal phase 43.8-211"]]),
        ...row(609, [[72, "Estradiol"], [170, "576"], [230, "pg/mL"], [330, "Postmenopausal <54.7"]]),
      ],
      [
        ["Estradiol", "576", "pg/mL", "Follicular phase 12.5-166 Luteal phase 43.8-211 Postmenopausal <54.7", ""],
        ["INR", "1.1", "", "0.8-1.2 Target on anticoagulation 2.0-3.0", ""],
        ["Sodium", "140", "mmol/L", "136-145", ""],
        ["WBC", "12.9", "x10E3/uL", "3.4-10.8", ""],
      ],
    ],
    [
      "lines of a name in brackets set as far from its values as the rows from each other",
      [
        ...row(700, [[72, "Test"], [170, "Result"], [230, "Units"], [330, "Reference"]]),
        ...row(688, [[72, "CRP"], [170, "3.4"], [230, "mg/L"], [330, "< 5.0"]]),
        ...row(676, [[72, "LDL"], [170, "10"], [230, "mg/dL"], [330, "0-130"]]),
        ...row(664, [[72, "Cholesterol"]]),
        ...row(652, [[72, "(Calc)"]]),
        ...row(640, [[72, "Free T4"], [170, "1.30"], [230, "ng/dL"], [330, "0.82-1.77"]]),
        ...row(628, [[72, "Glucose"], [170, "88"], [230, "mg/dL"], [330, "70-99"]]),
      ],
      [
        ["CRP", "3.4", "mg/L", "< 5.0", ""],
        ["Free T4", "1.30", "ng/dL", "0.82-1.77", ""],
        ["Glucose", "88", "mg/dL", "70-99", ""],
        ["LDL", "10", "mg/dL", "0-130", "a line of words printed beside it may be a part of its name, or a heading or note of its own"],
      ],
    ],
    [
      "a row's number of a column with no title set beside a group's reference",
      [
        ...row(700, [[72, "Test"], [170, "Result"], [230, "Units"], [330, "Reference"]]),
        ...row(680, [[72, "Vitamin B12"], [170, "787"], [230, "pg/mL"], [300, "6"], [330, "Male: 255-1394 Female: 232-1245"]]),
        ...row(660, [[72, "Sodium"], [170, "140"], [230, "mmol/L"], [330, "136-145"]]),
      ],
      [
        ["Sodium", "140", "mmol/L", "136-145", ""],
        ["Vitamin B12", "787", "pg/mL", "6 Male: 255-1394 Female: 232-1245", "its reference column holds more than one reference"],
      ],
    ],
    [
      "titles set so close that the text runs them together, a reference going on under its row",
      [
        ...row(700, [[72, "Analyte"], [170, "Result Normal Range"], [300, "Units"]]),
        ...row(680, [[72, "Estradiol"], [170, "679.0"], [210, "Follicular phase 12.5-166"], [300, "pg/mL"]]),
        ...row(670, [[210, "Luteal phase 43.8-211"]]),
        ...row(650, [[72, "Sodium"], [170, "140"], [210, "136-145"], [300, "mmol/L"]]),
      ],
      [
        ["Estradiol", "679.0", "pg/mL", "Follicular phase 12.5-166 Luteal phase 43.8-211", ""],
        ["Sodium", "140", "mmol/L", "136-145", ""],
      ],
    ],
    [
      "a dated column printing two numbers of a row, one of them the reference's",
      [
        ...row(700, [[72, "Test"], [160, "12/15/2025"], [230, "09/27/2025"], [300, "Reference"], [360, "Units"]]),
        ...row(680, [[72, "Caffeine"], [160, "14.0"], [230, "4.1"], [270, "5.0"], [360, "mg/L"]]),
        ...row(660, [[72, "Sodium"], [160, "140"], [230, "141"], [300, "136-145"], [360, "mmol/L"]]),
      ],
      [
        ["Caffeine", "14.0", "mg/L", "", "one of its dated columns prints two numbers, one of which may be a cell of another column its draws share"],
        ["Caffeine", "4.1 5.0", "mg/L", "", "one of its dated columns prints two numbers, one of which may be a cell of another column its draws share"],
        ["Sodium", "140", "mmol/L", "136-145", ""],
        ["Sodium", "141", "mmol/L", "136-145", ""],
      ],
    ],
    [
      "a reference's line between two rows, as near to one as to the other",
      [
        ...row(700, [[72, "Test"], [170, "Result"], [230, "Units"], [330, "Reference"]]),
        ...row(688, [[72, "Bicarbonate"], [170, "16"], [230, "mmol/L"], [330, "22-29"]]),
        ...row(678, [[330, "0.8-1.2"]]),
        ...row(670, [[72, "INR"], [170, "1.3"], [330, "Target on anticoagulation 2.0-3.0"]]),
        ...row(660, [[72, "Phosphorus"], [170, "4.7"], [230, "mg/dL"], [330, "2.8-4.1"]]),
      ],
      [
        ["Bicarbonate", "16", "mmol/L", "22-29 0.8-1.2", "its reference runs over lines above and below it, which cannot be told apart from the next row's"],
        ["INR", "1.3", "", "Target on anticoagulation 2.0-3.0", "its reference runs over lines above and below it, which cannot be told apart from the next row's"],
        ["Phosphorus", "4.7", "mg/dL", "2.8-4.1", ""],
      ],
    ],
    [
      "a result on a line of its own under a date, beside a row printing another draw's set apart from it (that date's title wrapped)",
      [
        ...row(706, [[230, "September"]]),
        ...row(700, [[72, "Test"], [160, "12/15/2025"], [360, "Units"]]),
        ...row(694, [[230, "27, 2025"]]),
        ...row(688, [[72, "Sodium"], [160, "140"], [230, "141"], [360, "mmol/L"]]),
        ...row(678, [[160, "HIGH"]]),
        ...row(672, [[72, "Free T4"], [230, "High 2.19"], [360, "ng/dL"]]),
        ...row(666, [[160, "2.02"]]),
        ...row(654, [[72, "Potassium"], [160, "4.1"], [230, "4.3"], [360, "mmol/L"]]),
      ],
      [
        ["Free T4", "High 2.19", "ng/dL", "", "a line beside it prints a cell of one of its draws, and which row that line belongs to cannot be told"],
        ["Potassium", "4.1 4.3", "mmol/L", "", "one of its dated columns prints two numbers, one of which may be a cell of another column its draws share"],
        ["Sodium", "140 141", "mmol/L", "", "one of its dated columns prints two numbers, one of which may be a cell of another column its draws share"],
      ],
    ],
  ])("%s", async (_, lines, results) => {
    expect(sorted((await parseLabReport(await readPdf(lines), null)).map(read))).toEqual(results);
  });
});

describe("a serology print copied with its interpretation run into the reference", () => {
  // pdftotext -raw of a print under "Test Name Result Interpretation Reference": one blank between every cell.
  const titles = "Test Name Result Interpretation Reference";
  it.each([
    ["an interpretation word before an upper limit", "Hepatitis B Surface Antigen 0.31 S/CO Nonreactive <1.00", true],
    ["an interpretation word before a lower limit", "Rubella IgG 48.2 IU/mL Immune >=10.0", true],
    ["a range of its own", "Rheumatoid Factor 9 IU/mL <14", false],
    ["a reference of result words alone", "Treponema pallidum Ab Nonreactive Nonreactive", false],
    ["a unit the reader does not know before labelled ranges", "Varicella Zoster IgG 0.72 Index Equivocal Negative: <0.90\nEquivocal: 0.90-1.09\nPositive: >1.09", true],
    ["labelled ranges of its own", "Varicella Zoster IgG 0.72 Negative: <0.90 Equivocal: 0.90-1.09 Positive: >1.09", false],
  ])("holds a row printing %s only where a word stands before the limit", (_, line, holds) => {
    const [result] = parseLabText([titles, line].join("\n"));
    expect(result.heldReason !== undefined).toBe(holds);
  });
});
