// Reports as files from outside our own writer: text in the code pages and
// UTF-16 forms people's computers save, spreadsheet exports as European
// spreadsheets and portals write them, web pages saved from portals (spanned
// cells, layout tables, hidden rows, results in grids of blocks, a page saved
// as one MHTML file), and PDFs printed by a browser, a typesetter and
// Ghostscript from PostScript, rewritten by qpdf, turned, or made of pictures
// alone. Each file is written by producers/files/render.sh.
import type { LabFixture, TruthRow } from "./labTruth";
import { heldRow, row } from "./labTruth";

const on = (collected: string, truth: TruthRow): TruthRow => ({ ...truth, collected });

type Saved = NonNullable<LabFixture["saved"]>;
const TEXT: Saved = { name: "", type: "text/plain", encoding: "utf-8" };
const CSV: Saved = { name: "", type: "text/csv", encoding: "utf-8" };
const PAGE: Saved = { name: "", type: "text/html", encoding: "utf-8" };
const ARCHIVE: Saved = { name: "", type: "multipart/related", encoding: "utf-8" };

/** A file of producers/files, picked as a file of its kind is: its name, and the type the browser gives it. */
const file = (name: string, kind?: Saved): Pick<LabFixture, "produced" | "saved"> => ({
  produced: `files/${name}`,
  ...(kind ? { saved: { ...kind, name } } : {}),
});

// A code page its bytes leave open: a row printing a letter it reads otherwise is held, and shows it as the first code page reads it.
const unsureLetter = (truth: TruthRow, shown: string, printed: string, alternative: string): TruthRow => ({
  ...truth,
  name: shown,
  held: `it prints "${printed}", which this file's bytes may also give as "${alternative}": the file does not say which code page it was saved in`,
});

const russianWindows: TruthRow[] = [
  row("Гемоглобин", "118", "г/л", "120–150", 120, 150, "L"),
  row("Эритроциты", "4,12", "10^12/л", "3,80–5,10", 3.8, 5.1),
  row("Лейкоциты", "9,8", "10^9/л", "4,0–9,0", 4, 9, "H"),
  row("Глюкоза", "5,2", "ммоль/л", "3,9–6,1", 3.9, 6.1),
  row("Креатинин", "84", "мкмоль/л", "53–97", 53, 97),
];
const russianKoi8: TruthRow[] = [
  row("АЛТ", "52", "Ед/л", "0 - 41", 0, 41, "H"),
  row("АСТ", "30", "Ед/л", "0 - 40", 0, 40),
  row("Билирубин общий", "14,2", "мкмоль/л", "3,4 - 20,5", 3.4, 20.5),
  row("Холестерин общий", "6,3", "ммоль/л", "3,0 - 5,2", 3, 5.2, "H"),
];
const polish: TruthRow[] = [
  row("Hemoglobina", "13,9", "g/dl", "12,0-16,0", 12, 16),
  row("Żelazo", "48", "ug/dl", "60-180", 60, 180, "L"),
  row("Cholesterol całkowity", "214", "mg/dl", "<190", null, 190, "H"),
  row("Glukoza na czczo", "94", "mg/dl", "70-99", 70, 99),
  row("Kwas moczowy", "5,1", "mg/dl", "2,4-5,7", 2.4, 5.7),
];
const czech: TruthRow[] = [
  row("Sodík", "138", "mmol/l", "136–146", 136, 146),
  row("Draslík", "5,4", "mmol/l", "3,8–5,0", 3.8, 5, "H"),
  row("Kreatinin", "97", "µmol/l", "44–104", 44, 104),
  row("Glukóza", "5,1", "mmol/l", "3,3–5,6", 3.3, 5.6),
  row("Kyselina močová", "412", "µmol/l", "202–417", 202, 417),
];
const hungarian: TruthRow[] = [
  row("Vörösvérsejtszám", "4,31", "T/l", "4,20-5,40", 4.2, 5.4),
  row("Fehérvérsejtszám", "11,6", "G/l", "4,0-10,0", 4, 10, "H"),
  row("Kálium", "4,3", "mmol/l", "3,5-5,1", 3.5, 5.1),
  row("Húgysav", "412", "umol/l", "150-420", 150, 420),
  row("Összfehérje", "61", "g/l", "64-83", 64, 83, "L"),
  unsureLetter(row("Protrombin idő", "12,8", "s", "9,8-12,1", 9.8, 12.1, "H"), "Protrombin idõ", "õ", "ő"),
];
const greek: TruthRow[] = [
  row("Αιμοσφαιρίνη", "11,6", "g/dL", "12,0 - 16,0", 12, 16, "L"),
  row("Σάκχαρο", "112", "mg/dL", "70 - 100", 70, 100, "H"),
  row("Χοληστερίνη ολική", "176", "mg/dL", "< 200", null, 200),
  row("Τριγλυκερίδια", "98", "mg/dL", "< 150", null, 150),
];
const turkish: TruthRow[] = [
  row("Hemoglobin", "14,1", "g/dL", "12-16", 12, 16),
  row("Açlık kan şekeri", "126", "mg/dL", "70-100", 70, 100, "H"),
  row("Kreatinin", "0,9", "mg/dL", "0,6-1,2", 0.6, 1.2),
  row("Demir", "41", "µg/dL", "50-170", 50, 170, "L"),
  row("Ürik asit", "6,2", "mg/dL", "3,5-7,2", 3.5, 7.2),
];
const frenchMac: TruthRow[] = [
  row("Hémoglobine", "13,4", "g/dl", "11,5 – 15,0", 11.5, 15),
  row("Créatinine", "71", "µmol/l", "45 – 84", 45, 84),
  row("Vitamine B12", "182", "pmol/l", "145 – 569", 145, 569),
  row("Ferritine", "11", "µg/l", "15 – 150", 15, 150, "L"),
  row("Protéine C réactive", "2,8", "mg/l", "< 5,0", null, 5),
];
const japanese: TruthRow[] = [
  row("AST", "28", "U/L", "13-30", 13, 30),
  row("ALT", "45", "U/L", "7-23", 7, 23, "H"),
  row("γ-GTP", "62", "U/L", "9-32", 9, 32, "H"),
  row("HbA1c", "6.1", "%", "4.6-6.2", 4.6, 6.2),
  row("中性脂肪", "188", "mg/dL", "30-149", 30, 149, "H"),
];
const notepad: TruthRow[] = [
  row("Sodium", "134", "mmol/L", "136-145", 136, 145, "L"),
  row("Potassium", "4.6", "mmol/L", "3.5-5.1", 3.5, 5.1),
  row("BUN", "22", "mg/dL", "7-20", 7, 20, "H"),
  row("Calcium", "9.4", "mg/dL", "8.6-10.3", 8.6, 10.3),
];
const bigEndianExport: TruthRow[] = [
  on("2025-07-09", row("Vitamin D 25-OH", "21", "ng/mL", "30-100", 30, 100, "L")),
  on("2025-07-09", row("Magnesium", "1.9", "mg/dL", "1.6-2.6", 1.6, 2.6)),
  on("2025-07-09", row("Phosphorus", "4.8", "mg/dL", "2.5-4.5", 2.5, 4.5, "H")),
];
const dutchExcel: TruthRow[] = [
  on("2025-05-23", row("Hemoglobine", "8,1", "mmol/L", "7,5 - 10,0", 7.5, 10)),
  on("2025-05-23", row("Kalium", "5,6", "mmol/L", "3,5 - 5,0", 3.5, 5, "H")),
  on("2025-05-23", row("Kreatinine", "131", "µmol/L", "60 - 110", 60, 110, "H")),
  on("2025-06-02", row("Hemoglobine", "7,2", "mmol/L", "7,5 - 10,0", 7.5, 10, "L")),
  on("2025-06-02", row("Kalium", "4,8", "mmol/L", "3,5 - 5,0", 3.5, 5)),
];
const commentLines: TruthRow[] = [
  on("2025-02-11", row("Hemoglobin A1c", "7.2", "%", "4.0-5.6", 4, 5.6, "H")),
  on("2025-02-11", row("LDL Cholesterol", "148", "mg/dL", "<100", null, 100, "H")),
  on("2025-02-11", row("Microalbumin, Urine", "41", "mg/L", "<30", null, 30, "H")),
  on("2025-02-11", row("Creatinine", "0.92", "mg/dL", "0.57-1.00", 0.57, 1)),
];
const reordered: TruthRow[] = [
  on("2025-08-01", row("TSH", "6.8", "mIU/L", "0.40-4.00", 0.4, 4, "H")),
  on("2025-08-01", row("Free T4", "0.7", "ng/dL", "0.8-1.8", 0.8, 1.8, "L")),
  on("2025-08-01", row("Ferritin", "45", "ng/mL", "30-400", 30, 400)),
  on("2025-07-15", row("TSH", "8.9", "mIU/L", "0.40-4.00", 0.4, 4, "H")),
];
const history: TruthRow[] =
  (
    [
      ["2024-11-02", "7.9", "1.02", ""],
      ["2025-02-14", "7.1", "1.10", "H"],
      ["2025-05-20", "6.6", "0.98", ""],
    ] as const
  ).flatMap(([date, a1c, creatinine, flag]) => [
    on(date, row("HbA1c", a1c, "%", "<5.7", null, 5.7, "H")),
    on(date, row("Creatinine", creatinine, "mg/dL", "0.59-1.04", 0.59, 1.04, flag)),
  ]);
const spanned: TruthRow[] = [
  row("Cholesterol, Total", "231", "mg/dL", "100 - 199", 100, 199, "H"),
  row("HDL Cholesterol", "44", "mg/dL", "40 - 60", 40, 60),
  row("Triglycerides", "178", "mg/dL", "0 - 149", 0, 149, "H"),
  row("ALT", "19", "U/L", "0 - 32", 0, 32),
  row("Albumin", "3.3", "g/dL", "3.5 - 5.2", 3.5, 5.2, "L"),
];
const layoutHidden: TruthRow[] = [
  row("WBC", "4.9", "K/uL", "4.0-10.5", 4, 10.5),
  row("Hemoglobin", "10.9", "g/dL", "13.0-17.0", 13, 17, "L"),
  row("Platelets", "512", "K/uL", "150-400", 150, 400, "H"),
  row("MCV", "84", "fL", "80-100", 80, 100),
];
// The page keeps a flag's words for screen readers ("(below the low end of the range)"), clipped from sight;
// WeasyPrint clips nothing: the words run down the flag column over the rows below, and the page's menu stands beside the table.
const layoutHiddenWeasyprint: TruthRow[] = [
  heldRow(`its name column prints "Results" set apart from the rest of its name`, "Results WBC", "4.9 K/uL 4.0-10.5", "", ""),
  heldRow("nothing stands in its value column", "Hemoglobin 10.9", "L(below g/dL 13.0-17.0", "", ""),
  heldRow(`it prints "the" where no value, unit, flag or reference stands`, "Platelets", "512 H the K/uL 150-400", "", "", "H"),
  layoutHidden[3],
];
const divGrid: TruthRow[] = [
  row("Glucose", "141", "mg/dL", "70 - 99", 70, 99, "H"),
  row("Sodium", "137", "mmol/L", "135 - 145", 135, 145),
  row("Chloride", "96", "mmol/L", "98 - 107", 98, 107, "L"),
  row("CO2", "25", "mmol/L", "22 - 29", 22, 29),
];
const typeset: TruthRow[] = [
  row("TSH", "0.21", "uIU/mL", "0.45-4.50", 0.45, 4.5, "L"),
  row("Free T4", "1.9", "ng/dL", "0.8-1.7", 0.8, 1.7, "H"),
  row("Cortisol, AM", "14.2", "ug/dL", "6.2-19.4", 6.2, 19.4),
  row("Prolactin", "31.6", "ng/mL", "4.8-23.3", 4.8, 23.3, "H"),
];
const landscape: TruthRow[] = [
  row("HEMOGLOBIN", "9.6", "g/dL", "13.5-17.5", 13.5, 17.5, "L"),
  row("HEMATOCRIT", "29.4", "%", "41.0-53.0", 41, 53, "L"),
  row("WBC", "14.2", "x10E3/uL", "4.5-11.0", 4.5, 11, "H"),
  row("PLATELETS", "236", "x10E3/uL", "150-400", 150, 400),
  row("INR", "2.7", "", "0.9-1.1", 0.9, 1.1, "H"),
];

/** Text files in the code pages and UTF-16 forms people's computers save, spreadsheet exports, saved web pages and PDFs of other producers. */
export const OUTSIDE_LAYOUTS: LabFixture[] = [
  { name: "Russian report in Windows-1251", ...file("ru-medlab.txt", TEXT), collected: "2025-02-17", rows: russianWindows },
  { name: "Russian report in KOI8-R, columns kept by blanks", ...file("ru-oka.txt", TEXT), collected: "2025-06-05", rows: russianKoi8 },
  { name: "Polish semicolon export in ISO-8859-2", ...file("pl-wisla.csv", CSV), collected: "2025-04-22", rows: polish },
  { name: "Czech report in Windows-1250", ...file("cz-trebic.txt", TEXT), collected: "2025-05-09", rows: czech },
  { name: "Hungarian report in ISO-8859-2", ...file("hu-erzsebet.txt", TEXT), collected: "2025-03-28", rows: hungarian },
  { name: "Greek report in Windows-1253 with its flag words", ...file("gr-akropolis.txt", TEXT), collected: "2025-03-12", rows: greek },
  { name: "Turkish report in Windows-1254", ...file("tr-bogazici.txt", TEXT), collected: "2025-04-07", rows: turkish },
  { name: "French report in Mac Roman with old Mac line ends", ...file("fr-lemanique.txt", TEXT), collected: "2025-02-03", rows: frenchMac },
  { name: "Japanese report in Shift-JIS", ...file("ja-sakurayama.txt", TEXT), collected: "2025-06-18", rows: japanese },
  { name: "text in UTF-16 little-endian with no byte-order mark", ...file("en-notepad.txt", TEXT), collected: "2025-10-14", rows: notepad },
  { name: "spreadsheet export in UTF-16 big-endian with no byte-order mark", ...file("en-export.csv", CSV), rows: bigEndianExport },
  { name: "Dutch Excel export: byte-order mark, sep=; line, decimal commas, two draws", ...file("nl-excel-sep.csv", CSV), rows: dutchExcel },
  { name: "spreadsheet export whose quoted comments break over lines", ...file("en-comments.csv", CSV), rows: commentLines },
  { name: "export under a title and blank lines, its columns in another order", ...file("en-titled-reordered.csv", CSV), rows: reordered },
  { name: "export of two tests under three dates, a row each", ...file("en-long-history.csv", CSV), rows: history },
  { name: "export of two tests under three dates, a column each", ...file("en-wide-history.csv", CSV), rows: history },
  ...(
    [
      ["saved as its page", file("spans.html", PAGE), spanned],
      ["saved as one MHTML file", file("spans.mhtml", ARCHIVE), spanned],
      ["printed by chromium", file("spans.chromium.pdf"), spanned],
      ["printed by weasyprint", file("spans.weasyprint.pdf"), spanned],
      ["printed by weasyprint and turned a quarter", file("spans.turned.pdf"), spanned],
    ] as const
  ).map(([form, source, rows]) => ({ name: `portal table of spanned cells, ${form}`, ...source, collected: "2025-09-16", rows })),
  ...(
    [
      ["saved as its page", file("layout-hidden.html", PAGE), layoutHidden],
      ["printed by chromium", file("layout-hidden.chromium.pdf"), layoutHidden],
      ["printed by weasyprint", file("layout-hidden.weasyprint.pdf"), layoutHiddenWeasyprint],
      ["printed by chromium, linearised with object streams by qpdf", file("layout-hidden.qpdf.pdf"), layoutHidden],
    ] as const
  ).map(([form, source, rows]) => ({ name: `portal page in layout tables with hidden rows, ${form}`, ...source, collected: "2025-03-20", rows })),
  ...(
    [
      ["saved as its page", file("div-grid.html", PAGE)],
      ["printed by chromium", file("div-grid.chromium.pdf")],
      ["printed by weasyprint", file("div-grid.weasyprint.pdf")],
    ] as const
  ).map(([form, source]) => ({ name: `results in a grid of blocks, ${form}`, ...source, collected: "2025-10-02", rows: divGrid })),
  { name: "report typeset by groff as PostScript, made a PDF by ps2pdf", ...file("groff-report.ps2pdf.pdf"), collected: "2025-12-01", rows: typeset },
  { name: "landscape PostScript from a lab system, turned on its page by ps2pdf", ...file("lis-landscape.ps2pdf.pdf"), collected: "2025-10-28", rows: landscape },
];

const refLimits: TruthRow[] = [
  on("2025-03-18", row("Hemoglobin", "11.1", "g/dL", "12.0 - 15.5", 12, 15.5, "L")),
  on("2025-03-18", row("Platelet Count", "452", "K/uL", "150 - 400", 150, 400, "H")),
  on("2025-03-18", row("Sodium", "140", "mmol/L", "136 - 145", 136, 145)),
  on("2025-03-18", heldRow("its reference column holds more than a range", "HDL Cholesterol", "38", "mg/dL", "40 -", "L")),
];
// A number of three digits after its point may group thousands or mark decimals: held, never read as either.
const groupedOrDecimal = (name: string, value: string, unit: string, reference: string): TruthRow => ({
  ...heldRow(`its number "${value}" may group thousands with points or mark decimals`, name, value, unit, reference),
  number: null,
});
const germanThousands: TruthRow[] = [
  on("2025-03-12", row("Leukozyten", "7,8", "/nl", "3,9 - 10,2", 3.9, 10.2)),
  // A count per volume groups its thousands by points for sure; its micro sign is what the code page leaves unsure.
  on("2025-03-12", {
    ...row("Thrombozyten", "412.000", "/µl", "150.000 - 400.000", 150000, 400000, "H"),
    number: 412000,
    held: `it prints "µ", which this file's bytes may also give as "ľ": the file does not say which code page it was saved in`,
  }),
  on("2025-03-12", row("Kalium", "5,6", "mmol/l", "3,5 - 5,1", 3.5, 5.1, "H")),
  on("2025-03-12", groupedOrDecimal("Ferritin", "1.250", "ng/ml", "15 - 150")),
];
const excelText: TruthRow[] = [
  on("2025-01-09", row("HbA1c", "6.9", "%", "4.0-5.6", 4, 5.6, "H")),
  on("2025-01-09", row("Glucose", "131", "mg/dL", "70-99", 70, 99, "H")),
  on("2025-01-09", row("TSH", "02.10", "mIU/L", "0.40-4.00", 0.4, 4)),
];
const linePrinter: TruthRow[] = [
  row("SODIUM", "133", "mmol/L", "135-145", 135, 145, "L"),
  row("POTASSIUM", "4.4", "mmol/L", "3.5-5.1", 3.5, 5.1),
  row("CHLORIDE", "101", "mmol/L", "98-107", 98, 107),
  row("CREATININE", "1.31", "mg/dL", "0.60-1.20", 0.6, 1.2, "H"),
  row("CALCIUM", "8.9", "mg/dL", "8.6-10.2", 8.6, 10.2),
];
const definitions: TruthRow[] = [
  row("TSH", "7.9", "mIU/L", "0.4 - 4.0", 0.4, 4, "H"),
  row("Free T4", "0.8", "ng/dL", "0.8 - 1.8", 0.8, 1.8),
  row("Thyroid Peroxidase Ab", "212", "IU/mL", "<35", null, 35, "H"),
];
const CUMULATIVE_DATES = ["2025-04-02", "2025-04-09", "2025-04-16"];
const cumulative: TruthRow[] = (
  [
    ["Sodium", "mmol/L", "136-145", ["139", "137", "134"]],
    ["Potassium", "mmol/L", "3.5-5.1", ["4.2", "5.4", "4.9"]],
    ["Chloride", "mmol/L", "98-107", ["101", "99", "97"]],
    ["CO2", "mmol/L", "22-29", ["25", "23", "21"]],
    ["BUN", "mg/dL", "7-20", ["18", "24", "31"]],
    ["Creatinine", "mg/dL", "0.60-1.20", ["1.02", "1.35", "1.61"]],
    ["Glucose", "mg/dL", "70-99", ["92", "141", "118"]],
    ["Calcium", "mg/dL", "8.6-10.2", ["9.4", "9.0", "8.4"]],
    ["Magnesium", "mg/dL", "1.6-2.6", ["2.0", "1.8", "1.5"]],
    ["Phosphorus", "mg/dL", "2.5-4.5", ["3.6", "4.1", "4.9"]],
    ["Albumin", "g/dL", "3.5-5.2", ["3.9", "3.6", "3.3"]],
    ["Total Protein", "g/dL", "6.0-8.3", ["7.0", "6.8", "6.4"]],
    ["ALT", "U/L", "7-56", ["22", "61", "88"]],
    ["AST", "U/L", "10-40", ["19", "44", "57"]],
    ["Alkaline Phosphatase", "U/L", "44-147", ["96", "101", "133"]],
    ["Bilirubin, Total", "mg/dL", "0.1-1.2", ["0.6", "0.9", "1.4"]],
    ["Uric Acid", "mg/dL", "3.4-7.0", ["6.1", "7.4", "7.9"]],
    ["LDH", "U/L", "140-280", ["190", "232", "301"]],
    ["Creatine Kinase", "U/L", "30-200", ["120", "96", "88"]],
    ["Iron", "ug/dL", "60-170", ["71", "58", "49"]],
    ["Ferritin", "ng/mL", "24-336", ["88", "79", "61"]],
    ["TSH", "uIU/mL", "0.45-4.50", ["2.1", "2.4", "3.0"]],
  ] as const
).flatMap(([name, unit, reference, values]) =>
  values.map((value, draw) => {
    const [low, high] = reference.split("-").map(Number);
    const flag = Number(value) > high ? "H" : Number(value) < low ? "L" : "";
    return on(CUMULATIVE_DATES[draw], row(name, value, unit, reference, low, high, flag));
  }),
);
const driverPrint: TruthRow[] = [
  row("Hemoglobin A1c", "8.4", "%", "4.0-5.6", 4, 5.6, "H"),
  row("Glucose, Fasting", "162", "mg/dL", "70-99", 70, 99, "H"),
  row("Microalbumin/Creat", "48", "mg/g", "<30", null, 30, "H"),
  row("eGFR", "58", "mL/min/1.73m2", ">59", 59, null, "L"),
];

/** Reports of other kinds again: limits in columns, thousands by points, Excel's text fields, form feeds, lists of terms, turned dates, a driver's PostScript. */
export const FURTHER_OUTSIDE_LAYOUTS: LabFixture[] = [
  { name: "EHR export with the reference's limits in columns of their own", ...file("en-ref-limits.csv", CSV), rows: refLimits },
  { name: "German export grouping thousands by points beside decimal commas", ...file("de-tausender.csv", CSV), rows: germanThousands },
  { name: "export whose every field Excel keeps as text (=\"6.9\")", ...file("en-excel-text.csv", CSV), rows: excelText },
  // "COLL: 06/30/2025" names no collection the reader knows: the review asks for the date.
  { name: "line printer text, its pages parted by form feeds under a repeated header", ...file("en-line-printer.txt", TEXT), collected: "2025-06-30", rows: linePrinter },
  { name: "results as a list of terms and descriptions, saved as its page", ...file("definitions.html", PAGE), collected: "2025-05-27", rows: definitions },
  ...(
    [
      ["saved as its page", file("cumulative-turned.html", PAGE)],
      ["printed by chromium, its titles repeated on the second page", file("cumulative-turned.chromium.pdf")],
      ["printed by weasyprint", file("cumulative-turned.weasyprint.pdf")],
    ] as const
  ).map(([form, source]) => ({ name: `cumulative table of two printed pages, its dates turned upright, ${form}`, ...source, rows: cumulative })),
  { name: "a printer driver's PostScript placing each glyph by its width, made a PDF by ps2pdf", ...file("driver-xshow.ps2pdf.pdf"), collected: "2025-08-14", rows: driverPrint },
];

const russianPage: TruthRow[] = [
  row("Ферритин", "8,2", "нг/мл", "10 - 120", 10, 120, "L"),
  row("Витамин B12", "312", "пг/мл", "187 - 883", 187, 883),
  row("ТТГ", "2,9", "мкМЕ/мл", "0,4 - 4,0", 0.4, 4),
];
const greekPage: TruthRow[] = [
  row("Ουρία", "48", "mg/dL", "15 - 45", 15, 45, "H"),
  row("Κρεατινίνη", "1,1", "mg/dL", "0,6 - 1,2", 0.6, 1.2),
  row("Κάλιο", "4,7", "mmol/L", "3,5 - 5,1", 3.5, 5.1),
];

/** Web pages saved in a code page: one naming it, one not. */
export const CODE_PAGE_WEB_PAGES: LabFixture[] = [
  { name: "Russian portal page in Windows-1251, naming its code page", ...file("ru-portal.html", PAGE), collected: "2025-08-21", rows: russianPage },
  { name: "Russian portal page in Windows-1251, printed by chromium", ...file("ru-portal.chromium.pdf"), collected: "2025-08-21", rows: russianPage },
  { name: "Greek portal page in Windows-1253, naming no code page", ...file("gr-portal.html", PAGE), collected: "2025-09-02", rows: greekPage },
  { name: "Greek portal page in Windows-1253, printed by chromium", ...file("gr-portal.chromium.pdf"), collected: "2025-09-02", rows: greekPage },
];

/** A PDF of pictures of its pages only, with no text: refused with a sentence, never read as a report of no results. */
export const PICTURES_ONLY = "files/scan.pdfimage.pdf";
