// Reports of layouts the reader was never shown before they were written
// here, as labs print them: written as web pages (producers/kinds), printed
// by a browser and by a typesetter, saved as the page itself and copied as
// the printed PDF's text, each with the rows a careful reader takes from it.
// Rows that cannot be read for sure are held with their reasons. Some are
// also copied one cell a line, as some PDF viewers copy the printed PDF's
// text, columns at times out of their order.
import type { LabFixture, TruthRow } from "./labTruth";
import { heldRow, pasteLines, row } from "./labTruth";

// The pages and their texts, bundled with the corpus wherever it is read (the tests and the import benchmark alike).
const PRINTED = import.meta.glob<string>("./producers/kinds/*.{html,txt}", { query: "?raw", import: "default", eager: true });
export const printedText = (name: string) => PRINTED[`./producers/${name}`];
export const on = (collected: string, truth: TruthRow): TruthRow => ({ ...truth, collected });

const FORMS = {
  chromium: "printed to PDF by chromium",
  weasyprint: "printed to PDF by weasyprint",
  page: "saved as a web page",
  text: "copied as the printed PDF's text",
  cells: "copied one cell a line as some PDF viewers copy it",
} as const;
type Form = keyof typeof FORMS;
/** What one form of a report reads otherwise than its truth: the rows it holds in place of those unread (all where not said), or nothing (null) where it is not kept. */
type FormReading = { unread?: number[]; held: TruthRow[] } | null;

function formFile(file: string, form: Form): Pick<LabFixture, "produced" | "text" | "saved"> {
  if (form === "chromium" || form === "weasyprint") return { produced: `kinds/${file}.${form}.pdf` };
  if (form === "cells") return { text: printedText(`kinds/${file}.cells.txt`) };
  if (form === "page") return { text: printedText(`kinds/${file}.html`), saved: { name: `${file}.html`, type: "text/html", encoding: "utf-8" } };
  return { text: printedText(`kinds/${file}.txt`) };
}

/** A report in each of its forms, each with the rows a careful reader takes from it (and the tests it prints with no result); copied one cell a line only where its reading is given. */
export function kind(
  title: string,
  file: string,
  collected: string | undefined,
  truth: TruthRow[],
  readings: Partial<Record<Form, FormReading>> = {},
  notes?: LabFixture["notes"],
): LabFixture[] {
  return (Object.keys(FORMS) as Form[]).flatMap((form) => {
    const reading = readings[form];
    if (reading === null || (form === "cells" && reading === undefined)) return [];
    const unread = new Set(reading ? (reading.unread ?? truth.map((_, index) => index)) : []);
    const rows = [...truth.filter((_, index) => !unread.has(index)), ...(reading?.held ?? [])];
    return [{ name: `${title}, ${FORMS[form]}`, ...formFile(file, form), ...(collected ? { collected } : {}), rows, ...(notes ? { notes } : {}) }];
  });
}

// Rows held in place of those a form of a report cannot read for sure.
// A table copied one cell a line whose titles or cells stand out of their order.
export const TITLE_OUT_OF_PLACE = "its table prints a column title before its names or after its results, so which row a cell belongs to cannot be told";
export const CELL_OUT_OF_ORDER = "its table prints a cell out of the order of its column titles, which may be this row's or another's";
// "Flag" and Potassium's "H" printed after the comment under Albumin: no row shows the "H", which stands beside no value.
const NHS_PRINT_CELLS: TruthRow[] = [
  heldRow(TITLE_OUT_OF_PLACE, "Sodium", "139", "mmol/L", "133 - 146"),
  heldRow(TITLE_OUT_OF_PLACE, "Potassium", "5.9", "mmol/L", "3.5 - 5.3"),
  heldRow(TITLE_OUT_OF_PLACE, "Urea", "6.1", "mmol/L", "2.5 - 7.8"),
  heldRow(TITLE_OUT_OF_PLACE, "Creatinine", "104", "umol/L", "45 - 84", "H"),
  heldRow(TITLE_OUT_OF_PLACE, "eGFR", "49", "mL/min/1.73m2", ">90", "L"),
  heldRow(TITLE_OUT_OF_PLACE, "Albumin", "", "", ""),
];
// Page 1 prints Calcium's flag after its reference; page 2 its titles after its names and values.
const TWO_PAGE_HEADER_CELLS: TruthRow[] = [
  heldRow(CELL_OUT_OF_ORDER, "BUN", "18", "mg/dL", "7-20"),
  heldRow(CELL_OUT_OF_ORDER, "Calcium", "8.1", "mg/dL", "8.5-10.5", "L"),
  heldRow(TITLE_OUT_OF_PLACE, "WBC", "5.6", "", ""),
  heldRow(TITLE_OUT_OF_PLACE, "Hemoglobin", "10.2", "", ""),
  heldRow(TITLE_OUT_OF_PLACE, "Platelets", "", "Reference", ""),
];
// pH's reference printed after Lactate's.
const NEGATIVE_VALUES_CELLS: TruthRow[] = [
  heldRow(CELL_OUT_OF_ORDER, "pH", "7.31", "", ""),
  heldRow(CELL_OUT_OF_ORDER, "Base Excess", "-4.2", "mmol/L", ""),
  heldRow(CELL_OUT_OF_ORDER, "Lactate", "2.9", "mmol/L", "0.5-2.2 7.35-7.45"),
];
const URINE_MICRO_RANGES_CELLS: TruthRow[] = [
  heldRow(TITLE_OUT_OF_PLACE, "Specific Gravity", "1.025", "", ""),
  heldRow(TITLE_OUT_OF_PLACE, "WBC, Urine", "", "", "10-20"),
  heldRow(TITLE_OUT_OF_PLACE, "RBC, Urine", "", "", "0-2"),
  heldRow(TITLE_OUT_OF_PLACE, "Protein", "2+", "", ""),
  heldRow(TITLE_OUT_OF_PLACE, "Bacteria", "", "", "1.005-1.030"),
];
// The "+" of its untitled flag column printed after the last row.
const DE_BEFUND_CELLS: TruthRow[] = [
  heldRow(CELL_OUT_OF_ORDER, "Hämoglobin", "11,8", "g/dl", "12,0 - 16,0"),
  heldRow(CELL_OUT_OF_ORDER, "Leukozyten", "9,4", "/nl", "3,9 - 10,2"),
  heldRow(CELL_OUT_OF_ORDER, "Kalium", "5,4", "mmol/l", "3,5 - 5,1"),
  heldRow(CELL_OUT_OF_ORDER, "GPT (ALT)", "31", "U/l", "< 35"),
  heldRow(CELL_OUT_OF_ORDER, "TSH basal", "2,15", "mU/l", "0,27 - 4,20"),
  heldRow(CELL_OUT_OF_ORDER, "CRP", "12,3", "mg/l", "< 5,0", "ABNORMAL"),
];
const AU_CUMULATIVE_CHROMIUM: TruthRow[] = [
  heldRow("it prints the unit \"mg/L\" before its value, at the end of its name", "CRP mg/L", "<5", "", "<1", "H"),
  heldRow("its value column holds more than one value", "Ferritin", "18", "ug/L", "30-500", "L"),
  heldRow("its value column holds more than one value", "Haemoglobin", "141", "g/L", "130-180", "L"),
  heldRow("its value column holds more than one value", "WCC", "6.2", "x10^9/L", "4.0-11.0", "H"),
  heldRow("its value column holds more than one value", "Platelets", "233", "x10^9/L", "150-400"),
];
const DE_BEFUND_CHROMIUM: TruthRow[] = [
  heldRow("it prints \"+\" where no value, unit, flag or reference stands", "CRP", "12,3", "+ mg/l", "< 5,0"),
  heldRow("it prints \"-\" where no value, unit, flag or reference stands", "Hämoglobin", "11,8", "- g/dl", "12,0 - 16,0"),
  heldRow("it prints \"+\" where no value, unit, flag or reference stands", "Kalium", "5,4", "+ mmol/l", "3,5 - 5,1"),
];
// The page's table names the column it leaves untitled: the rows printing in it are held for it.
const DE_BEFUND_PAGE: TruthRow[] = [
  heldRow("it prints \"+\" in a column with no title", "CRP", "12,3", "mg/l", "< 5,0"),
  heldRow("it prints \"-\" in a column with no title", "Hämoglobin", "11,8", "g/dl", "12,0 - 16,0"),
  heldRow("it prints \"+\" in a column with no title", "Kalium", "5,4", "mmol/l", "3,5 - 5,1"),
];
const ES_ANTERIOR_TEXT: TruthRow[] = [
  heldRow("its value column holds more than one value", "Colesterol HDL", "38", "mg/dL", "> 40"),
  heldRow("its value column holds more than one value", "Creatinina", "1,32", "mg/dL", "0,50 - 1,10"),
  heldRow("its value column holds more than one value", "Hemoglobina glicosilada", "7,4", "%", "4,0 - 6,0"),
  heldRow("its value column holds more than one value", "Potasio", "4,6", "mmol/L", "3,5 - 5,1"),
];
const TWO_UNITS_CHROMIUM: TruthRow[] = [
  heldRow("its reference column holds more than one reference", "Cholesterol", "5.9", "", "mmol/L <5.2 228 mg/dL <200"),
  heldRow("its reference column holds more than one reference", "Creatinine", "88", "", "umol/L 53-97 1.00 mg/dL 0.60-1.10"),
  heldRow("its reference column holds more than one reference", "Glucose", "6.4", "", "mmol/L 3.9-5.5 115 mg/dL 70-99"),
];
const TWO_UNITS_TEXT: TruthRow[] = [
  heldRow("its value column holds more than one value", "Cholesterol", "5.9", "mmol/L", "<5.2 <200"),
  heldRow("its value column holds more than one value", "Creatinine", "88", "umol/L", "53-97 0.60-1.10"),
  heldRow("its value column holds more than one value", "Glucose", "6.4", "mmol/L", "3.9-5.5 70-99"),
];
const RANGE_FORMS_CHROMIUM: TruthRow[] = [
  heldRow("its reference column holds more than a range", "Vitamin D, 25-OH", "34", "ng/mL", "30.0 -"),
];
const VALUE_FORMS_CHROMIUM: TruthRow[] = [
  heldRow("it prints \"a\" where no value, unit, flag or reference stands", "Ferritin", ">1000 a", "ng/mL", "15-150"),
  { name: "Sodium", value: "141 1", unit: "mmol/L", reference: "136-145", low: null, high: null, flag: "", held: "its value column holds more than one value", number: null },
];
const US_CUMULATIVE_TIMES_CHROMIUM: TruthRow[] = [
  heldRow("a cell stands between two columns", "06:15 05:40 05:40 22:10", "", "22:10", ""),
  heldRow("a cell stands between two columns", "Creatinine 1.9 H", "", "1.1 mg/dL", "0.6-1.2"),
  heldRow("a cell stands between two columns", "Magnesium", "", "mg/dL", "1.7-2.4"),
  heldRow("a cell stands between two columns", "Potassium 3.2 L", "", "4.1 mmol/L", "3.5-5.1"),
  heldRow("a cell stands between two columns", "Sodium 131 L", "", "138 mmol/L", "136-145"),
];
const TWO_DRAWS_ONE_PAGE_CHROMIUM: TruthRow[] = [
  { name: "Accession A25-12004", value: "Collected: 05/09/2025 06:55", unit: "", reference: "", low: null, high: null, flag: "", held: "its cells could not be read", collected: "2025-05-09" },
];
const TWO_DRAWS_ONE_PAGE_TEXT: TruthRow[] = [
  { name: "Accession A25-12004 Collected", value: "", unit: "", reference: "", low: null, high: null, flag: "", held: "its cells could not be read", collected: "2025-05-09" },
];
const SEX_RANGES_LINES_TEXT: TruthRow[] = [
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "Ferritin", "410", "ng/mL", "Female: 11-307", "H"),
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "Hemoglobin", "12.9", "g/dL", "Female: 12.0-15.5 Male: 24-336", "L"),
  heldRow("its cells could not be read", "Male", "", "", "13.5-17.5"),
];
const VALUE_FLAG_LINES_CHROMIUM: TruthRow[] = [
  heldRow("nothing stands in its value column", "ALT", "", "U/L", "7-35"),
  heldRow("nothing stands in its value column", "Platelets", "", "K/uL", "150-400"),
];
const DELTA_COLUMN_CHROMIUM: TruthRow[] = [
  heldRow("its reference column holds more than a range", "Creatinine", "2.4", "mg/dL", "0.7-1.3 +0.6"),
  heldRow("its reference column holds more than one reference", "eGFR", "28", "mL/min/1.73m2", ">60 -9"),
  heldRow("its reference column holds more than a range", "Potassium", "5.8", "mmol/L", "3.5-5.1 +1.1"),
];
const DELTA_COLUMN_TEXT: TruthRow[] = [
  heldRow("it prints \"+0.6\" where no value, unit, flag or reference stands", "Creatinine", "2.4", "mg/dL", "0.7-1.3"),
  heldRow("its value column holds more than one value", "eGFR", "28", "mL/min/1.73m2", ">60"),
  heldRow("it prints \"+1.1\" where no value, unit, flag or reference stands", "Potassium", "5.8", "mmol/L", "3.5-5.1"),
];
const NEGATIVE_VALUES_CHROMIUM: TruthRow[] = [
  heldRow("its reference column holds more than a range", "Base Excess", "-4.2", "mmol/L", "-2.0 to +2.0"),
];
const FR_SPACE_THOUSANDS_CHROMIUM: TruthRow[] = [
  heldRow("its value column holds more than one value", "Leucocytes", "12 400", "/mm3", "4 000 - 10 000"),
  heldRow("its value column holds more than one value", "Plaquettes", "265 000", "/mm3", "150 000 - 400 000"),
];
const CUMULATIVE_FLAG_COLUMNS_CHROMIUM: TruthRow[] = [
  { name: "Hemoglobin", value: "L 10.4", unit: "L g/dL", reference: "12.0-15.5", low: null, high: null, flag: "L", held: "a flag stands between two of its dated results, and which of them it flags cannot be told", collected: "2025-10-09" },
  { name: "WBC", value: "H 8.1", unit: "K/uL", reference: "4.0-10.5", low: null, high: null, flag: "H", held: "a flag stands between two of its dated results, and which of them it flags cannot be told", collected: "2025-10-09" },
  { name: "Hemoglobin", value: "9.1", unit: "L g/dL", reference: "12.0-15.5", low: null, high: null, flag: "", held: "a flag stands between two of its dated results, and which of them it flags cannot be told", collected: "2025-10-02" },
  { name: "WBC", value: "14.2", unit: "K/uL", reference: "4.0-10.5", low: null, high: null, flag: "", held: "a flag stands between two of its dated results, and which of them it flags cannot be told", collected: "2025-10-02" },
];
const CUMULATIVE_FLAG_COLUMNS_PAGE: TruthRow[] = [
  { name: "Hemoglobin", value: "9.1", unit: "g/dL", reference: "12.0-15.5", low: null, high: null, flag: "L", held: "its flag column does not say which of its results it flags", collected: "2025-10-02" },
  { name: "Hemoglobin", value: "10.4", unit: "g/dL", reference: "12.0-15.5", low: null, high: null, flag: "L", held: "its flag column does not say which of its results it flags", collected: "2025-10-09" },
  { name: "WBC", value: "14.2", unit: "K/uL", reference: "4.0-10.5", low: null, high: null, flag: "H", held: "its flag column does not say which of its results it flags", collected: "2025-10-02" },
  { name: "WBC", value: "8.1", unit: "K/uL", reference: "4.0-10.5", low: null, high: null, flag: "H", held: "its flag column does not say which of its results it flags", collected: "2025-10-09" },
];
const DATES_EVERYWHERE_TEXT: TruthRow[] = [
  heldRow("it is written in a sentence, not printed as a result", "TSH", "3.2", "", ""),
];

export const PROBED_LAYOUTS: LabFixture[] = [
  ...kind("Indian diagnostic lab with a Method column, a Bio. Ref. Interval and an \"up to\" range", "in-diagnostic", "2024-03-18", [
    row("Fasting Blood Sugar", "126", "mg/dL", "70 - 100", 70, 100, "H"),
    row("Serum Creatinine", "0.9", "mg/dL", "0.6 - 1.1", 0.6, 1.1),
    row("Blood Urea", "28", "mg/dL", "15 - 40", 15, 40),
    row("Serum Uric Acid", "7.8", "mg/dL", "2.6 - 6.0", 2.6, 6.0, "H"),
    row("SGPT (ALT)", "22", "U/L", "up to 35", null, 35),
    row("Total Cholesterol", "212", "mg/dL", "< 200", null, 200, "H"),
  ]),
  ...kind("NHS biochemistry print with the bracketed normal range before its unit", "nhs-print", "2025-09-11", [
    row("Sodium", "139", "mmol/L", "133 - 146", 133, 146),
    row("Potassium", "5.9", "mmol/L", "3.5 - 5.3", 3.5, 5.3, "H"),
    row("Urea", "6.1", "mmol/L", "2.5 - 7.8", 2.5, 7.8),
    row("Creatinine", "104", "umol/L", "45 - 84", 45, 84, "H"),
    row("eGFR", "49", "mL/min/1.73m2", ">90", 90, null, "L"),
    row("Albumin", "38", "g/L", "35 - 50", 35, 50),
  ], { cells: { held: NHS_PRINT_CELLS } }),
  ...kind("Australian cumulative report, three draws side by side with no title over the names", "au-cumulative", undefined, [
    on("2025-02-03", row("Haemoglobin", "141", "g/L", "130-180", 130, 180)),
    on("2025-04-17", row("Haemoglobin", "128", "g/L", "130-180", 130, 180, "L")),
    on("2025-06-29", row("Haemoglobin", "133", "g/L", "130-180", 130, 180)),
    on("2025-02-03", row("WCC", "6.2", "x10^9/L", "4.0-11.0", 4, 11)),
    on("2025-04-17", row("WCC", "12.4", "x10^9/L", "4.0-11.0", 4, 11, "H")),
    on("2025-06-29", row("WCC", "7.1", "x10^9/L", "4.0-11.0", 4, 11)),
    on("2025-02-03", row("Platelets", "233", "x10^9/L", "150-400", 150, 400)),
    on("2025-06-29", row("Platelets", "251", "x10^9/L", "150-400", 150, 400)),
    on("2025-04-17", row("Ferritin", "18", "ug/L", "30-500", 30, 500, "L")),
    on("2025-06-29", row("Ferritin", "45", "ug/L", "30-500", 30, 500)),
    on("2025-02-03", row("CRP", "3", "mg/L", "<5", null, 5)),
    on("2025-04-17", row("CRP", "41", "mg/L", "<5", null, 5, "H")),
    on("2025-06-29", row("CRP", "<1", "mg/L", "<5", null, 5)),
  ], {
    chromium: { held: AU_CUMULATIVE_CHROMIUM },
    weasyprint: { held: AU_CUMULATIVE_CHROMIUM },
    page: { held: AU_CUMULATIVE_CHROMIUM },
  }),
  ...kind("German Befund flagging with + and - in a column of no title, decimal commas", "de-befund", "2025-10-22", [
    row("Hämoglobin", "11,8", "g/dl", "12,0 - 16,0", 12, 16, "L"),
    row("Leukozyten", "9,4", "/nl", "3,9 - 10,2", 3.9, 10.2),
    row("Kalium", "5,4", "mmol/l", "3,5 - 5,1", 3.5, 5.1, "ABNORMAL"),
    row("GPT (ALT)", "31", "U/l", "< 35", null, 35),
    row("TSH basal", "2,15", "mU/l", "0,27 - 4,20", 0.27, 4.2),
    row("CRP", "12,3", "mg/l", "< 5,0", null, 5, "ABNORMAL"),
  ], {
    chromium: { unread: [0, 2, 5], held: DE_BEFUND_CHROMIUM },
    weasyprint: { unread: [0, 2, 5], held: DE_BEFUND_CHROMIUM },
    page: { unread: [0, 2, 5], held: DE_BEFUND_PAGE },
    cells: { held: DE_BEFUND_CELLS },
  }),
  ...kind("Italian referto with a starred result and a column of the previous draw's results", "it-referto", "2025-05-07", [
    row("Glucosio", "112", "mg/dL", "70 - 100", 70, 100, "ABNORMAL"),
    row("Colesterolo totale", "186", "mg/dL", "< 200", null, 200),
    row("Trigliceridi", "96", "mg/dL", "< 150", null, 150),
    row("Emoglobina", "13,1", "g/dL", "12,0 - 15,5", 12, 15.5),
    row("Ferritina", "9", "ng/mL", "15 - 150", 15, 150, "L"),
  ]),
  ...kind("Spanish report with the previous result and its date after the reference, age and weight above", "es-anterior", "2025-11-14", [
    row("Creatinina", "1,32", "mg/dL", "0,50 - 1,10", 0.5, 1.1, "H"),
    row("Potasio", "4,6", "mmol/L", "3,5 - 5,1", 3.5, 5.1),
    row("Hemoglobina glicosilada", "7,4", "%", "4,0 - 6,0", 4, 6, "H"),
    row("Colesterol HDL", "38", "mg/dL", "> 40", 40, null, "L"),
  ], {
    text: { held: ES_ANTERIOR_TEXT },
  }),
  ...kind("Portuguese análises with ranges written \"a\" and \"até\"", "pt-analises", "2025-09-03", [
    row("Glicose", "131", "mg/dL", "70 a 110", 70, 110, "H"),
    row("Ureia", "38", "mg/dL", "10 a 50", 10, 50),
    row("Creatinina", "1,0", "mg/dL", "0,7 a 1,2", 0.7, 1.2),
    row("Ácido úrico", "8,1", "mg/dL", "3,4 a 7,0", 3.4, 7, "H"),
    row("TGO (AST)", "24", "U/L", "até 40", null, 40),
  ]),
  ...kind("Dutch uitslagen with the flag after the value", "nl-uitslagen", "2025-10-06", [
    row("Hemoglobine", "7,1", "mmol/L", "7,5 - 10,0", 7.5, 10, "L"),
    row("Ferritine", "11", "ug/L", "15 - 150", 15, 150, "L"),
    row("Glucose nuchter", "5,8", "mmol/L", "4,0 - 6,1", 4, 6.1),
    row("Kreatinine", "71", "umol/L", "49 - 90", 49, 90),
    row("ALAT", "48", "U/L", "< 34", null, 34, "H"),
  ]),
  ...kind("results in SI and conventional units side by side", "two-units", "2025-08-19", [
    row("Glucose", "6.4", "mmol/L", "3.9-5.5", 3.9, 5.5, "H"),
    row("Glucose", "115", "mg/dL", "70-99", 70, 99, "H"),
    row("Creatinine", "88", "umol/L", "53-97", 53, 97),
    row("Creatinine", "1.00", "mg/dL", "0.60-1.10", 0.6, 1.1),
    row("Cholesterol", "5.9", "mmol/L", "<5.2", null, 5.2, "H"),
    row("Cholesterol", "228", "mg/dL", "<200", null, 200, "H"),
  ], {
    chromium: { held: TWO_UNITS_CHROMIUM },
    weasyprint: { held: TWO_UNITS_CHROMIUM },
    page: { held: TWO_UNITS_CHROMIUM },
    text: { held: TWO_UNITS_TEXT },
  }),
  ...kind("US report of ranges written \"up to\", \"30.0 -\", \"3.5 to 5.0\", \"less than\" and by sex", "range-forms", "2025-01-14", [
    row("Hemoglobin", "12.6", "g/dL", "M: 13.5-17.5 F: 12.0-15.5", null, null, "L"),
    row("ALT", "52", "U/L", "up to 40", null, 40, "H"),
    row("Vitamin D, 25-OH", "34", "ng/mL", "30.0 -", 30, null),
    row("CRP", "0.4", "mg/dL", "< 0.5", null, 0.5),
    row("Potassium", "4.4", "mmol/L", "3.5 to 5.0", 3.5, 5),
    row("Triglycerides", "162", "mg/dL", "less than 150", null, 150, "H"),
  ], {
    chromium: { unread: [2], held: RANGE_FORMS_CHROMIUM },
    weasyprint: { unread: [2], held: RANGE_FORMS_CHROMIUM },
    page: { unread: [2], held: RANGE_FORMS_CHROMIUM },
    text: { unread: [2], held: RANGE_FORMS_CHROMIUM },
  }),
  ...kind("results of >1000, <0.01, 1+ and Negative with footnote marks explained below", "value-forms", "2025-06-02", [
    row("Ferritin", ">1000", "ng/mL", "15-150", 15, 150, "H"),
    row("Troponin T", "<0.01", "ng/mL", "<0.01", null, 0.01),
    row("Urine Protein", "1+", "", "Negative", null, null, "ABNORMAL"),
    row("Urine Glucose", "Negative", "", "Negative", null, null),
    row("Sodium", "141", "mmol/L", "136-145", 136, 145),
  ], {
    chromium: { unread: [0, 4], held: VALUE_FORMS_CHROMIUM },
    weasyprint: { unread: [0, 4], held: VALUE_FORMS_CHROMIUM },
    page: { unread: [0, 4], held: VALUE_FORMS_CHROMIUM },
    text: { unread: [0, 4], held: VALUE_FORMS_CHROMIUM },
  }),
  ...kind("two pages, each under the same header naming the patient and the page", "two-page-header", "2025-09-23", [
    row("Glucose", "141", "mg/dL", "70-99", 70, 99, "H"),
    row("BUN", "18", "mg/dL", "7-20", 7, 20),
    row("Calcium", "8.1", "mg/dL", "8.5-10.5", 8.5, 10.5, "L"),
    row("WBC", "5.6", "K/uL", "4.0-10.5", 4, 10.5),
    row("Hemoglobin", "10.2", "g/dL", "12.0-16.0", 12, 16, "L"),
    row("Platelets", "188", "K/uL", "150-400", 150, 400),
  ], { cells: { unread: [1, 2, 3, 4, 5], held: TWO_PAGE_HEADER_CELLS } }),
  ...kind("previous result column printed before the current one", "previous-first", "2025-10-08", [
    row("Hemoglobin A1c", "7.2", "%", "4.0-5.6", 4, 5.6, "H"),
    row("LDL Cholesterol", "98", "mg/dL", "<100", null, 100),
    row("Creatinine", "1.3", "mg/dL", "0.7-1.3", 0.7, 1.3),
    row("TSH", "6.1", "uIU/mL", "0.4-4.5", 0.4, 4.5, "H"),
  ]),
  ...kind("Swiss French report flagging with arrows under Valeurs usuelles", "fr-valeurs-usuelles", "2025-05-15", [
    row("Hémoglobine", "118", "g/l", "120 - 160", 120, 160, "L"),
    row("Ferritine", "8", "µg/l", "15 - 150", 15, 150, "L"),
    row("Sodium", "140", "mmol/l", "135 - 145", 135, 145),
    row("ASAT", "61", "U/l", "< 35", null, 35, "H"),
  ]),
  ...kind("US report with In Range and Out Of Range columns, units inside the reference", "in-out-range", "2025-03-27", [
    row("GLUCOSE", "88", "mg/dL", "65-99", 65, 99),
    row("SODIUM", "133", "mmol/L", "135-146", 135, 146, "L"),
    row("CALCIUM", "9.6", "mg/dL", "8.6-10.2", 8.6, 10.2),
    row("ALT", "61", "U/L", "6-29", 6, 29, "H"),
  ]),
  ...kind("Indian blood count with counts per cumm, lakhs and a Method column", "in-cbc", "2025-07-05", [
    row("Haemoglobin", "14.2", "g/dL", "13.0 - 17.0", 13, 17),
    row("Total Leucocyte Count", "11800", "cells/cumm", "4000 - 11000", 4000, 11000, "H"),
    row("Platelet Count", "1.8", "lakhs/cumm", "1.5 - 4.1", 1.5, 4.1),
    row("ESR", "28", "mm/hr", "0 - 15", 0, 15, "H"),
  ], {
    weasyprint: null,
  }),
  ...kind("US cumulative results, newest first, each date over its time", "us-cumulative-times", undefined, [
    on("2025-11-20", row("Sodium", "131", "mmol/L", "136-145", 136, 145, "L")),
    on("2025-11-18", row("Sodium", "134", "mmol/L", "136-145", 136, 145, "L")),
    on("2025-11-15", row("Sodium", "138", "mmol/L", "136-145", 136, 145)),
    on("2025-11-20", row("Potassium", "3.2", "mmol/L", "3.5-5.1", 3.5, 5.1, "L")),
    on("2025-11-18", row("Potassium", "3.6", "mmol/L", "3.5-5.1", 3.5, 5.1)),
    on("2025-11-15", row("Potassium", "4.1", "mmol/L", "3.5-5.1", 3.5, 5.1)),
    on("2025-11-20", row("Creatinine", "1.9", "mg/dL", "0.6-1.2", 0.6, 1.2, "H")),
    on("2025-11-18", row("Creatinine", "1.6", "mg/dL", "0.6-1.2", 0.6, 1.2, "H")),
    on("2025-11-15", row("Creatinine", "1.1", "mg/dL", "0.6-1.2", 0.6, 1.2)),
    on("2025-11-18", row("Magnesium", "1.6", "mg/dL", "1.7-2.4", 1.7, 2.4, "L")),
  ], {
    chromium: { held: US_CUMULATIVE_TIMES_CHROMIUM },
    weasyprint: { held: US_CUMULATIVE_TIMES_CHROMIUM },
  }),
  ...kind("NHS cumulative biochemistry whose draws leave most cells empty", "uk-cumulative-gaps", undefined, [
    on("2025-01-16", row("Sodium", "137", "mmol/L", "133-146", 133, 146)),
    on("2025-02-13", row("Sodium", "140", "mmol/L", "133-146", 133, 146)),
    on("2025-01-02", row("Potassium", "5.6", "mmol/L", "3.5-5.3", 3.5, 5.3, "H")),
    on("2025-01-30", row("Potassium", "4.8", "mmol/L", "3.5-5.3", 3.5, 5.3)),
    on("2025-01-30", row("HbA1c", "58", "mmol/mol", "20-41", 20, 41, "H")),
    on("2025-02-13", row("Ferritin", "410", "ug/L", "15-300", 15, 300, "H")),
  ]),
  ...kind("German Kumulativbefund, dated columns after the reference, newest first", "de-kumulativ", undefined, [
    on("2025-09-12", row("Kreatinin", "1,6", "mg/dl", "0,7 - 1,2", 0.7, 1.2, "H")),
    on("2025-06-03", row("Kreatinin", "1,4", "mg/dl", "0,7 - 1,2", 0.7, 1.2, "H")),
    on("2025-01-14", row("Kreatinin", "1,1", "mg/dl", "0,7 - 1,2", 0.7, 1.2)),
    on("2025-09-12", row("eGFR (CKD-EPI)", "42", "ml/min", "> 60", 60, null, "L")),
    on("2025-06-03", row("eGFR (CKD-EPI)", "49", "ml/min", "> 60", 60, null, "L")),
    on("2025-01-14", row("eGFR (CKD-EPI)", "68", "ml/min", "> 60", 60, null)),
    on("2025-09-12", row("Kalium", "5,3", "mmol/l", "3,5 - 5,1", 3.5, 5.1, "H")),
    on("2025-06-03", row("Kalium", "4,9", "mmol/l", "3,5 - 5,1", 3.5, 5.1)),
    on("2025-06-03", row("HbA1c", "7,1", "%", "4,0 - 6,0", 4, 6, "H")),
    on("2025-01-14", row("HbA1c", "6,8", "%", "4,0 - 6,0", 4, 6, "H")),
  ]),
  ...kind("report with the last result and its own date after the reference", "last-result-dated", "2025-09-12", [
    row("TSH", "5.8", "mIU/L", "0.4-4.0", 0.4, 4, "H"),
    row("Free T4", "0.7", "ng/dL", "0.8-1.8", 0.8, 1.8, "L"),
    row("Vitamin B12", "190", "pg/mL", "200-900", 200, 900, "L"),
  ]),
  ...kind("result history dating each row in its first column", "history-date-first", undefined, [
    on("2025-01-09", row("Hemoglobin A1c", "7.9", "%", "4.0-5.6", 4, 5.6, "H")),
    on("2025-01-09", row("Glucose", "162", "mg/dL", "70-99", 70, 99, "H")),
    on("2025-04-15", row("Hemoglobin A1c", "7.1", "%", "4.0-5.6", 4, 5.6, "H")),
    on("2025-07-21", row("Hemoglobin A1c", "6.4", "%", "4.0-5.6", 4, 5.6, "H")),
    on("2025-07-21", row("Glucose", "118", "mg/dL", "70-99", 70, 99, "H")),
  ]),
  ...kind("two draws on one page, each under its own accession and collection line", "two-draws-one-page", undefined, [
    on("2025-05-02", row("Hemoglobin", "9.8", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    on("2025-05-02", row("Platelets", "142", "K/uL", "150-400", 150, 400, "L")),
    on("2025-05-09", row("Hemoglobin", "10.6", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    on("2025-05-09", row("Platelets", "171", "K/uL", "150-400", 150, 400)),
  ], {
    chromium: { unread: [], held: TWO_DRAWS_ONE_PAGE_CHROMIUM },
    weasyprint: { unread: [], held: TWO_DRAWS_ONE_PAGE_CHROMIUM },
    text: { unread: [], held: TWO_DRAWS_ONE_PAGE_TEXT },
  }),

  ...kind("urinalysis whose microscopy results are printed as ranges (\"10-20 /HPF\") and grades", "urine-micro-ranges", "2025-02-19", [
    row("Specific Gravity", "1.025", "", "1.005-1.030", 1.005, 1.03),
    row("WBC, Urine", "10-20", "/HPF", "0-5", 0, 5, "H"),
    row("RBC, Urine", "0-2", "/HPF", "0-2", 0, 2),
    // Its title "Urinalysis" after the lab's name names the protein with its fluid.
    row("Protein, Urine", "2+", "", "Negative", null, null, "ABNORMAL"),
    row("Bacteria", "Few", "", "None seen", null, null),
  ], { cells: { held: URINE_MICRO_RANGES_CELLS } }),
  ...kind("visit summary whose height, weight, age and blood pressure stand in a table above the results", "patient-table", "2025-08-05", [
    row("Hemoglobin A1c", "6.9", "%", "4.0-5.6", 4, 5.6, "H"),
    row("Glucose, Fasting", "131", "mg/dL", "70-99", 70, 99, "H"),
    row("LDL Cholesterol", "104", "mg/dL", "0-99", 0, 99, "H"),
  ]),
  ...kind("trend table of three dated columns under a collection line naming the newest", "collected-and-cumulative", undefined, [
    on("2025-11-28", row("Hemoglobin A1c", "7.4", "%", "4.0-5.6", 4, 5.6, "H")),
    on("2025-08-14", row("Hemoglobin A1c", "7.9", "%", "4.0-5.6", 4, 5.6, "H")),
    on("2025-05-02", row("Hemoglobin A1c", "8.6", "%", "4.0-5.6", 4, 5.6, "H")),
    on("2025-11-28", row("Creatinine", "1.2", "mg/dL", "0.7-1.3", 0.7, 1.3)),
    on("2025-05-02", row("Creatinine", "1.0", "mg/dL", "0.7-1.3", 0.7, 1.3)),
  ]),
  ...kind("cumulative table whose newest column is titled Current under a collection line", "current-and-dated", undefined, [
    on("2025-10-30", row("TSH", "3.1", "mIU/L", "0.4-4.0", 0.4, 4)),
    on("2025-09-02", row("TSH", "5.2", "mIU/L", "0.4-4.0", 0.4, 4, "H")),
    on("2025-06-11", row("TSH", "7.8", "mIU/L", "0.4-4.0", 0.4, 4, "H")),
    on("2025-10-30", row("Free T4", "1.2", "ng/dL", "0.8-1.8", 0.8, 1.8)),
    on("2025-09-02", row("Free T4", "0.9", "ng/dL", "0.8-1.8", 0.8, 1.8)),
    on("2025-06-11", row("Free T4", "0.7", "ng/dL", "0.8-1.8", 0.8, 1.8, "L")),
  ]),
  ...kind("table printing the reference and units before the result and its flag", "reference-before-result", "2025-04-09", [
    row("Sodium", "133", "mmol/L", "136-145", 136, 145, "L"),
    row("Chloride", "101", "mmol/L", "98-107", 98, 107),
    row("Calcium", "10.9", "mg/dL", "8.5-10.5", 8.5, 10.5, "H"),
  ]),
  ...kind("references by sex on two lines of one cell, set about the middle of their row", "sex-ranges-lines", "2025-07-07", [
    row("Hemoglobin", "12.9", "g/dL", "Male: 13.5-17.5 Female: 12.0-15.5", null, null, "L"),
    row("Ferritin", "410", "ng/mL", "Male: 24-336 Female: 11-307", null, null, "H"),
    row("Sodium", "140", "mmol/L", "136-145", 136, 145),
  ], {
    text: { unread: [0, 1], held: SEX_RANGES_LINES_TEXT },
  }),
  ...kind("flags in words under the value in one cell", "value-flag-lines", "2025-03-12", [
    row("Platelets", "98", "K/uL", "150-400", 150, 400, "L"),
    row("WBC", "7.2", "K/uL", "4.0-10.5", 4, 10.5),
    row("ALT", "88", "U/L", "7-35", 7, 35, "H"),
  ], {
    chromium: { unread: [0, 2], held: VALUE_FLAG_LINES_CHROMIUM },
    weasyprint: { unread: [0, 2], held: VALUE_FLAG_LINES_CHROMIUM },
    text: { unread: [0, 2], held: VALUE_FLAG_LINES_CHROMIUM },
  }),
  ...kind("a column of the change since the last result after the reference", "delta-column", "2025-05-21", [
    row("Creatinine", "2.4", "mg/dL", "0.7-1.3", 0.7, 1.3, "H"),
    row("Potassium", "5.8", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("eGFR", "28", "mL/min/1.73m2", ">60", 60, null, "L"),
  ], {
    chromium: { held: DELTA_COLUMN_CHROMIUM },
    weasyprint: { held: DELTA_COLUMN_CHROMIUM },
    page: { held: DELTA_COLUMN_CHROMIUM },
    text: { held: DELTA_COLUMN_TEXT },
  }),
  ...kind("two panels side by side, hematology beside chemistry, each with its own titles", "side-by-side-html", "2025-06-18", [
    row("WBC", "11.9", "K/uL", "4.0-10.5", 4, 10.5, "H"),
    row("Hemoglobin", "13.1", "g/dL", "12.0-15.5", 12, 15.5),
    row("Platelets", "420", "K/uL", "150-400", 150, 400, "H"),
    row("Sodium", "136", "mmol/L", "136-145", 136, 145),
    row("Potassium", "3.3", "mmol/L", "3.5-5.1", 3.5, 5.1, "L"),
    row("Glucose", "99", "mg/dL", "70-99", 70, 99),
  ]),
  ...kind("names that print numbers of their own (CA 19-9, Vitamin B12, 25-OH Vitamin D, C3)", "names-with-numbers", "2025-09-09", [
    row("CA 19-9", "41", "U/mL", "<37", null, 37, "H"),
    row("CA 125", "12", "U/mL", "<35", null, 35),
    row("Vitamin B12", "512", "pg/mL", "200-900", 200, 900),
    row("25-OH Vitamin D", "22", "ng/mL", "30-100", 30, 100, "L"),
    row("Apolipoprotein B-100", "118", "mg/dL", "<90", null, 90, "H"),
    row("C3 Complement", "141", "mg/dL", "90-180", 90, 180),
  ], { cells: { unread: [], held: [] } }),
  ...kind("blood gas with a negative base excess and a range from a negative bound", "negative-values", "2025-01-30", [
    row("pH", "7.31", "", "7.35-7.45", 7.35, 7.45, "L"),
    row("pCO2", "52", "mmHg", "35-45", 35, 45, "H"),
    row("Base Excess", "-4.2", "mmol/L", "-2.0 to +2.0", -2, 2, "L"),
    row("Lactate", "2.9", "mmol/L", "0.5-2.2", 0.5, 2.2, "H"),
  ], {
    chromium: { unread: [2], held: NEGATIVE_VALUES_CHROMIUM },
    weasyprint: { unread: [2], held: NEGATIVE_VALUES_CHROMIUM },
    page: { unread: [2], held: NEGATIVE_VALUES_CHROMIUM },
    text: { unread: [2], held: NEGATIVE_VALUES_CHROMIUM },
    cells: { unread: [0, 2, 3], held: NEGATIVE_VALUES_CELLS },
  }),
  ...kind("French counts grouping thousands with spaces", "fr-space-thousands", "2025-03-04", [
    { ...row("Leucocytes", "12 400", "/mm3", "4 000 - 10 000", 4000, 10000, "H"), number: 12400 },
    { ...row("Plaquettes", "265 000", "/mm3", "150 000 - 400 000", 150000, 400000), number: 265000 },
    row("Hémoglobine", "14,1", "g/dl", "13,0 - 17,0", 13, 17),
  ], {
    text: { unread: [0, 1], held: FR_SPACE_THOUSANDS_CHROMIUM },
  }),
  ...kind("HbA1c in IFCC units with its DCCT value beside it in brackets", "hba1c-two-values", "2025-10-14", [
    row("HbA1c (IFCC)", "58", "mmol/mol", "20-41", 20, 41, "H"),
    row("Glucose (fasting)", "8.2", "mmol/L", "3.0-6.0", 3, 6, "H"),
  ]),
  ...kind("cumulative table of two draws whose dates nothing tells day or month first", "cumulative-ambiguous", undefined, [
    on("2025-03-02", row("Sodium", "139", "mmol/L", "135-145", 135, 145)),
    on("2025-04-03", row("Sodium", "141", "mmol/L", "135-145", 135, 145)),
    on("2025-03-02", row("Potassium", "4.0", "mmol/L", "3.5-5.2", 3.5, 5.2)),
    on("2025-04-03", row("Potassium", "5.6", "mmol/L", "3.5-5.2", 3.5, 5.2, "H")),
  ]),
  ...kind("trend table printing each draw's flags in an untitled column after its value", "cumulative-flag-columns", undefined, [
    on("2025-10-02", row("Hemoglobin", "9.1", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    on("2025-10-09", row("Hemoglobin", "10.4", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    on("2025-10-02", row("WBC", "14.2", "K/uL", "4.0-10.5", 4, 10.5, "H")),
    on("2025-10-09", row("WBC", "8.1", "K/uL", "4.0-10.5", 4, 10.5)),
  ], {
    chromium: { held: CUMULATIVE_FLAG_COLUMNS_CHROMIUM },
    weasyprint: { held: CUMULATIVE_FLAG_COLUMNS_CHROMIUM },
    page: { held: CUMULATIVE_FLAG_COLUMNS_PAGE },
  }),
  ...kind("flowsheet of three dated columns after the reference, units in the names, cells left empty", "cumulative-month-names", undefined, [
    on("2025-01-14", row("Creatinine", "1.1", "mg/dL", "0.7-1.3", 0.7, 1.3)),
    on("2025-07-30", row("Creatinine", "1.5", "mg/dL", "0.7-1.3", 0.7, 1.3, "H")),
    on("2025-04-02", row("Potassium", "4.9", "mmol/L", "3.5-5.1", 3.5, 5.1)),
    on("2025-07-30", row("Potassium", "5.4", "mmol/L", "3.5-5.1", 3.5, 5.1, "H")),
  ]),
  ...kind("report printing its print, receipt, report and collection dates and an earlier result in a sentence", "dates-everywhere", "2025-12-10", [
    row("TSH", "4.9", "mIU/L", "0.4-4.0", 0.4, 4, "H"),
    row("Free T4", "1.1", "ng/dL", "0.8-1.8", 0.8, 1.8),
  ], {
    text: { unread: [], held: DATES_EVERYWHERE_TEXT },
  }),
  {
    name: "two draws copied from a PDF viewer one cell a line, each under its own accession and collection line",
    text: pasteLines(
      ["Riverbend Hospital Laboratory", "Patient: Grace Kim MRN 1002938 Age 29", "Accession A25-11872 Collected: 05/02/2025 07:10"]
        .concat(["Test", "Result", "Flag", "Units", "Reference", "Hemoglobin", "9.8", "L", "g/dL", "12.0-15.5", "Platelets", "142", "L", "K/uL", "150-400"])
        .concat(["Accession A25-12004 Collected: 05/09/2025 06:55"])
        .concat(["Test", "Result", "Flag", "Units", "Reference", "Hemoglobin", "10.6", "L", "g/dL", "12.0-15.5", "Platelets", "171", "K/uL", "150-400"])
        .join("\n\n")
        .split("\n"),
    ),
    rows: [
      on("2025-05-02", row("Hemoglobin", "9.8", "g/dL", "12.0-15.5", 12, 15.5, "L")),
      on("2025-05-02", row("Platelets", "142", "K/uL", "150-400", 150, 400, "L")),
      on("2025-05-09", row("Hemoglobin", "10.6", "g/dL", "12.0-15.5", 12, 15.5, "L")),
      on("2025-05-09", row("Platelets", "171", "K/uL", "150-400", 150, 400)),
    ],
  },
  {
    name: "two draws one cell a line whose collection dates read either way, a date of neither order settling nothing",
    text: pasteLines([
      "Collected: 05/02/2025",
      "Test", "Result", "Units", "Reference",
      "Ferritin", "12", "ng/mL", "15-150",
      "Collected: 06/03/2025",
      "Test", "Result", "Units", "Reference",
      "Ferritin", "31", "ng/mL", "15-150",
    ]),
    rows: [
      on("2025-05-02", row("Ferritin", "12", "ng/mL", "15-150", 15, 150, "L")),
      on("2025-06-03", row("Ferritin", "31", "ng/mL", "15-150", 15, 150)),
    ],
  },
  {
    name: "result history space-aligned, dating each row in its first column, from two systems that disagree on day or month first",
    text: pasteLines([
      "Result history",
      "Date          Test              Result   Units   Reference",
      "13/06/2025    Ferritin          12       ng/mL   15-150",
      "06/14/2025    Ferritin          31       ng/mL   15-150",
      "02/07/2025    Ferritin          44       ng/mL   15-150",
      "2025-07-21    Ferritin          52       ng/mL   15-150",
    ]),
    rows: [
      on("2025-06-13", row("Ferritin", "12", "ng/mL", "15-150", 15, 150, "L")),
      on("2025-06-14", row("Ferritin", "31", "ng/mL", "15-150", 15, 150)),
      heldRow('its collection date "02/07/2025" may be read with the day or the month first', "Ferritin", "44", "ng/mL", "15-150"),
      on("2025-07-21", row("Ferritin", "52", "ng/mL", "15-150", 15, 150)),
    ],
  },
];
