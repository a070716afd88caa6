// Lab reports as the files people have beside our own PDFs: spreadsheet
// exports (comma-, semicolon- and tab-separated, a row per draw with its
// date), text files in the encodings their computers write, web pages saved
// from a portal, and PDFs a browser and a typesetter printed (right-to-left
// reports among them), each with the rows a careful reader takes from it.
import { readFileSync } from "node:fs";
import { heldRow, pasteLines, row, type LabFixture, type TruthRow } from "./labTruth";

const on = (collected: string, truth: TruthRow): TruthRow => ({ ...truth, collected });

const csvTwoDraws: LabFixture = {
  name: "spreadsheet export of two draws on two dates, a row each, thousands in quotes",
  saved: { name: "results-export.csv", type: "text/csv", encoding: "utf-8" },
  text: pasteLines([
    "Test,Result,Units,Reference Range,Flag,Collected",
    "Glucose,105,mg/dL,70-99,H,2025-03-04",
    'WBC,"7,800",/uL,"4,500-11,000",,2025-03-04',
    "Hemoglobin,11.2,g/dL,12.0-15.5,L,2025-03-04",
    "Glucose,92,mg/dL,70-99,,2025-06-10",
    'WBC,"12,400",/uL,"4,500-11,000",H,2025-06-10',
    'Sodium,139,mmol/L,136-145,,"Jun 10, 2025"',
    "",
  ]),
  rows: [
    on("2025-03-04", row("Glucose", "105", "mg/dL", "70-99", 70, 99, "H")),
    on("2025-03-04", row("WBC", "7,800", "/uL", "4,500-11,000", 4500, 11000)),
    on("2025-03-04", row("Hemoglobin", "11.2", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    on("2025-06-10", row("Glucose", "92", "mg/dL", "70-99", 70, 99)),
    on("2025-06-10", row("WBC", "12,400", "/uL", "4,500-11,000", 4500, 11000, "H")),
    on("2025-06-10", row("Sodium", "139", "mmol/L", "136-145", 136, 145)),
  ],
};

const germanSemicolonsWindows: LabFixture = {
  name: "German semicolon export in the Windows code page, decimal commas and a date per row",
  saved: { name: "Befunde.csv", type: "application/vnd.ms-excel", encoding: "windows-1252" },
  text: pasteLines([
    "Praxis Dr. Weber – Laborwerte",
    "",
    "Parameter;Ergebnis;Einheit;Referenzbereich;Datum",
    "Kreatinin;88;µmol/l;59–104;14.01.2025",
    "Kalium;5,6;mmol/l;3,5–5,1;14.01.2025",
    "Hämoglobin;13,1;g/dl;12,0–16,0;28.02.2025",
  ]).replace(/\n/g, "\r\n"),
  rows: [
    on("2025-01-14", row("Kreatinin", "88", "µmol/l", "59–104", 59, 104)),
    on("2025-01-14", row("Kalium", "5,6", "mmol/l", "3,5–5,1", 3.5, 5.1, "H")),
    on("2025-02-28", row("Hämoglobin", "13,1", "g/dl", "12,0–16,0", 12, 16)),
  ],
};

const tsvDayFirst: LabFixture = {
  name: "tab-separated export of two draws whose dates print the day first, one of them settling which",
  saved: { name: "labs.tsv", type: "text/tab-separated-values", encoding: "utf-8" },
  text: pasteLines([
    "Test\tResult\tUnits\tReference Range\tCollected",
    "Ferritin\t22\tng/mL\t15-150\t13/06/2025",
    "TSH\t2.1\tmIU/L\t0.4-4.0\t02/07/2025",
    "Ferritin\t9\tng/mL\t15-150\t02/07/2025",
  ]),
  rows: [
    on("2025-06-13", row("Ferritin", "22", "ng/mL", "15-150", 15, 150)),
    on("2025-07-02", row("TSH", "2.1", "mIU/L", "0.4-4.0", 0.4, 4)),
    on("2025-07-02", row("Ferritin", "9", "ng/mL", "15-150", 15, 150, "L")),
  ],
};

// Rows from two systems: one prints the day first, the other the month; a date of neither settles nothing.
const csvOrdersDisagree: LabFixture = {
  name: "spreadsheet export whose row dates disagree on day or month first",
  saved: { name: "merged.csv", type: "text/csv", encoding: "utf-8" },
  text: pasteLines([
    "Test,Result,Units,Reference Range,Date Collected",
    "Ferritin,22,ng/mL,15-150,13/06/2025",
    "Ferritin,30,ng/mL,15-150,06/14/2025",
    "TSH,2.1,mIU/L,0.4-4.0,02/07/2025",
  ]),
  rows: [
    on("2025-06-13", row("Ferritin", "22", "ng/mL", "15-150", 15, 150)),
    on("2025-06-14", row("Ferritin", "30", "ng/mL", "15-150", 15, 150)),
    heldRow('its collection date "02/07/2025" may be read with the day or the month first', "TSH", "2.1", "mIU/L", "0.4-4.0"),
  ],
};

const untitledSemicolons: LabFixture = {
  name: "semicolon export without column titles, titles of no language the reader knows above it",
  collected: "2025-05-06",
  saved: { name: "werte.csv", type: "text/csv", encoding: "utf-8" },
  text: pasteLines(["Abnahme: 06.05.2025", "Analyse;Wert;Einh.;Norm", "Hämoglobin;13,2;g/dl;12-16", "Kalium;4,1;mmol/l;3,5-5,1"]),
  rows: [row("Hämoglobin", "13,2", "g/dl", "12-16", 12, 16), row("Kalium", "4,1", "mmol/l", "3,5-5,1", 3.5, 5.1)],
};

const notepadUnicode: LabFixture = {
  name: "portal text saved by Notepad as Unicode (UTF-16 with its mark), Windows line ends",
  collected: "2025-04-22",
  saved: { name: "labs.txt", type: "text/plain", encoding: "utf-16le" },
  text: pasteLines([
    "Collected: 04/22/2025 08:05",
    "Test\tResult\tUnits\tReference Range",
    "Vitamin B12\t300\tpmol/L\t133–537",
    "CRP\t3.1\tmg/L\t0–5",
    "Folate\t18\tnmol/L\t>7",
  ]).replace(/\n/g, "\r\n"),
  rows: [
    row("Vitamin B12", "300", "pmol/L", "133–537", 133, 537),
    row("CRP", "3.1", "mg/L", "0–5", 0, 5),
    row("Folate", "18", "nmol/L", ">7", 7, null),
  ],
};

const bigEndianOldMac: LabFixture = {
  name: "text in UTF-16 big-endian with its mark and old Mac line ends",
  collected: "2025-05-02",
  saved: { name: "RESULTS.TXT", type: "", encoding: "utf-16be" },
  text: pasteLines(["Date collected: May 2, 2025", "Test\tResult\tUnits\tReference Range", "ALT\t41\tU/L\t7-35", "AST\t30\tU/L\t8-33"]).replace(/\n/g, "\r"),
  rows: [row("ALT", "41", "U/L", "7-35", 7, 35, "H"), row("AST", "30", "U/L", "8-33", 8, 33)],
};

const windowsCodePageText: LabFixture = {
  name: "text file in the Windows code page: micro sign 0xB5 and en dash 0x96",
  collected: "2025-03-04",
  saved: { name: "labs.txt", type: "text/plain", encoding: "windows-1252" },
  text: pasteLines(["Collected: 03/04/2025", "Test\tResult\tUnits\tReference Range", "Vitamin B12\t300\tpmol/L\t133–537", "Zinc\t11\tµmol/L\t9–18"]),
  rows: [row("Vitamin B12", "300", "pmol/L", "133–537", 133, 537), row("Zinc", "11", "µmol/L", "9–18", 9, 18)],
};

// Converted once by a program that read the Windows code page as UTF-8: the
// replacement characters are in the file itself, and no decoding brings the letters back.
const replacedCharacters: LabFixture = {
  name: "text whose letters were replaced before it was saved, held where a row prints one",
  collected: "2025-03-04",
  text: pasteLines(["Collected: 03/04/2025", "Test\tResult\tUnits\tReference Range", "H\ufffdmoglobin\t13.2\tg/dL\t12.0-16.0", "Zinc\t11\t\ufffdmol/L\t9-18", "Sodium\t139\tmmol/L\t136-145"]),
  rows: [
    { ...heldRow(`it prints a character that was lost before the file was saved ("\ufffd")`, "H\ufffdmoglobin", "13.2", "g/dL", "12.0-16.0"), low: 12, high: 16 },
    heldRow('its unit "\ufffdmol/L" is not one the reader knows', "Zinc", "11", "\ufffdmol/L", "9-18"),
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
  ],
};

const savedPortalPage: LabFixture = {
  name: "web page saved from a portal: its table read from the document, script and styles never",
  collected: "2025-09-18",
  saved: { name: "Test Results - MyChart.html", type: "text/html", encoding: "utf-8" },
  text: `<!DOCTYPE html><html><head><title>Test Results</title><style>td { padding: 4px }</style>
<script>window.results = "Glucose 999 mg/dL";</script></head>
<body><nav><a href="#">Home</a> | <a href="#">Messages</a></nav>
<h1>Comprehensive Metabolic Panel</h1>
<p>Collected on <b>Sep 18, 2025</b> 7:30 AM</p>
<table class="results"><thead><tr><th>Component</th><th>Your Value</th><th>Standard Range</th><th>Units</th><th>Flag</th></tr></thead>
<tbody>
<tr><td><a href="#glucose">Glucose</a></td><td><span class="value">  118 </span></td><td>70 - 99</td><td>mg/dL</td><td>High</td></tr>
<tr><td>Sodium</td><td>139</td><td>136 - 145</td><td>mmol/L</td><td></td></tr>
<tr><td>Potassium</td><td>3.3</td><td>3.5 - 5.1</td><td>mmol/L</td><td>Low</td></tr>
<tr><td>Alkaline
  Phosphatase</td><td>88</td><td>44 - 147</td><td>IU/L</td><td></td></tr>
</tbody></table>
<p>Your provider has reviewed these results.</p></body></html>`,
  rows: [
    row("Glucose", "118", "mg/dL", "70 - 99", 70, 99, "H"),
    row("Sodium", "139", "mmol/L", "136 - 145", 136, 145),
    row("Potassium", "3.3", "mmol/L", "3.5 - 5.1", 3.5, 5.1, "L"),
    row("Alkaline Phosphatase", "88", "IU/L", "44 - 147", 44, 147),
  ],
};

const savedHistoryPage: LabFixture = {
  name: "web page of a result history, a date per row, in the Windows code page",
  saved: { name: "history.htm", type: "", encoding: "windows-1252" },
  text: `<html><body><div class="hdr">Lab history – Jane Doe</div>
<table><tr><td><b>Test</b></td><td><b>Result</b></td><td><b>Units</b></td><td><b>Reference</b></td><td><b>Date</b></td></tr>
<tr><td>Ferritin</td><td>12</td><td>µg/L</td><td>15–150</td><td>01/15/2025</td></tr>
<tr><td>Ferritin</td><td>31</td><td>µg/L</td><td>15–150</td><td>04/20/2025</td></tr>
</table></body></html>`,
  rows: [
    on("2025-01-15", row("Ferritin", "12", "µg/L", "15–150", 15, 150, "L")),
    on("2025-04-20", row("Ferritin", "31", "µg/L", "15–150", 15, 150)),
  ],
};

// A sheet's cells copied and pasted into a text file: every row keeps its empty cells, the date is the line's above.
const copiedSheetUndated: LabFixture = {
  name: "spreadsheet cells pasted into a text file under English titles, thousands apart by commas, flags, dated by the line above",
  collected: "2025-05-12",
  text: pasteLines([
    "Collected: 05/12/2025",
    "",
    "Test\tResult\tFlag\tUnits\tReference Range",
    "Leukocytes\t12,400\tH\t/uL\t4,500-11,000",
    "Thrombocytes\t95,000\tL\t/uL\t150,000-400,000",
    "Absolute Neutrophil Count\t3,150\t\tcells/uL\t1,500-8,000",
    "Hemoglobin\t11.2\tL\tg/dL\t12.0-15.5",
  ]),
  rows: [
    row("Leukocytes", "12,400", "/uL", "4,500-11,000", 4500, 11000, "H"),
    row("Thrombocytes", "95,000", "/uL", "150,000-400,000", 150000, 400000, "L"),
    row("Absolute Neutrophil Count", "3,150", "cells/uL", "1,500-8,000", 1500, 8000),
    row("Hemoglobin", "11.2", "g/dL", "12.0-15.5", 12, 15.5, "L"),
  ],
};

const copiedSheetDated: LabFixture = {
  name: "spreadsheet cells pasted as text under French titles with a date column, two draws and decimal commas",
  text: pasteLines([
    "Analyse\tRésultat\tUnité\tValeurs de référence\tDate de prélèvement",
    "Potassium\t5,6\tmmol/l\t3,5 - 5,1\t14/01/2025",
    "Créatinine\t88\tµmol/l\t59 - 104\t14/01/2025",
    "Potassium\t4,4\tmmol/l\t3,5 - 5,1\t28/02/2025",
    "Hémoglobine\t10,9\tg/dl\t12,0 - 16,0\t28/02/2025",
  ]),
  rows: [
    on("2025-01-14", row("Potassium", "5,6", "mmol/l", "3,5 - 5,1", 3.5, 5.1, "H")),
    on("2025-01-14", row("Créatinine", "88", "µmol/l", "59 - 104", 59, 104)),
    on("2025-02-28", row("Potassium", "4,4", "mmol/l", "3,5 - 5,1", 3.5, 5.1)),
    on("2025-02-28", row("Hémoglobine", "10,9", "g/dl", "12,0 - 16,0", 12, 16, "L")),
  ],
};

export const SOURCE_LAYOUTS: LabFixture[] = [
  csvTwoDraws,
  germanSemicolonsWindows,
  tsvDayFirst,
  csvOrdersDisagree,
  untitledSemicolons,
  notepadUnicode,
  bigEndianOldMac,
  windowsCodePageText,
  replacedCharacters,
  savedPortalPage,
  savedHistoryPage,
  copiedSheetUndated,
  copiedSheetDated,
];

/** The bytes of a PDF printed by another program (see producers/render.sh). */
export const producedPdf = (name: string) => new Uint8Array(readFileSync(new URL(`./producers/${name}`, import.meta.url)));

const portalPrint = [
  row("Cholesterol, Total", "242", "mg/dL", "<200", null, 200, "H"),
  row("HDL Cholesterol", "52", "mg/dL", ">39", 39, null),
  row("Triglycerides", "131", "mg/dL", "0 - 149", 0, 149),
  row("WBC", "6.8", "x10E3/uL", "3.4 - 10.8", 3.4, 10.8),
  row("Platelets", "452", "x10E3/uL", "150 - 450", 150, 450, "H"),
];
const rtlNamesInEnglish = [
  row("TSH", "5.9", "mIU/L", "0.4-4.0", 0.4, 4, "H"),
  row("Free T4", "0.9", "ng/dL", "0.8-1.8", 0.8, 1.8),
  row("Vitamin D, 25-Hydroxy", "18", "ng/mL", "30-100", 30, 100, "L"),
  row("Ferritin", "42", "ng/mL", "15-150", 15, 150),
];

export const PRODUCED_LAYOUTS: LabFixture[] = [
  ...(["chromium", "weasyprint"] as const).flatMap((producer) => [
    { name: `portal page printed to PDF by ${producer}`, produced: `portal-print.${producer}.pdf`, collected: "2025-11-04", rows: portalPrint },
    { name: `English report with Hebrew and Arabic names printed by ${producer}`, produced: `rtl-names-in-english.${producer}.pdf`, collected: "2025-03-14", rows: rtlNamesInEnglish },
  ]),
  {
    name: "Hebrew report laid out right to left, printed by chromium",
    produced: "hebrew-rtl.chromium.pdf",
    collected: "2025-03-12",
    rows: [
      row("המוגלובין", "11.2", "g/dL", "12.0-16.0", 12, 16, "L"),
      row("גלוקוז", "105", "mg/dL", "70-99", 70, 99, "H"),
      row("נתרן", "139", "mmol/L", "136-145", 136, 145),
    ],
  },
  {
    name: "Arabic report laid out right to left in shaped letters, printed by chromium",
    produced: "arabic-rtl.chromium.pdf",
    collected: "2025-11-05",
    rows: [
      row("الهيموغلوبين", "13.4", "g/dL", "12.0-16.0", 12, 16),
      row("الكرياتينين", "1.4", "mg/dL", "0.6-1.2", 0.6, 1.2, "H"),
      row("البوتاسيوم", "4.2", "mmol/L", "3.5-5.1", 3.5, 5.1),
    ],
  },
];

/** PDFs whose text layer gives no letters for their glyphs: never read, only refused or held with the page's reason. */
export const UNREADABLE_PRODUCED = { refused: "hebrew-rtl.weasyprint.pdf", held: "arabic-rtl.weasyprint.pdf" };
