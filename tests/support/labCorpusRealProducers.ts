// Lab reports as the programs on people's computers write them, not as our
// own generators do: a spreadsheet program's CSV and text exports in each
// country's settings and code pages (producers/sheets, LibreOffice Calc),
// and portal pages the browser itself saved, as one MHTML file or as the
// page its scripts built, with their text copied from the page or from a
// PDF viewer (producers/browser, Chromium and pdftotext). Each with the
// rows a careful reader takes from it.
import type { LabFlag } from "@/lib/labs/labResult";
import type { LabFixture, TruthRow } from "./labTruth";
import { heldRow, row } from "./labTruth";
import { CELL_OUT_OF_ORDER, PROBED_LAYOUTS, TITLE_OUT_OF_PLACE } from "./labCorpusProbed";
import { PROBED_FORMS, PROBED_LANGUAGES } from "./labCorpusProbedLanguages";
import { HOSPITAL_KINDS } from "./labCorpusHospitalKinds";

// The type a browser gives a file by its name.
const TYPES: Readonly<Record<string, string>> = {
  csv: "text/csv",
  tsv: "text/tab-separated-values",
  txt: "text/plain",
  html: "text/html",
  mhtml: "multipart/related",
};
const produced = (folder: string, file: string): Pick<LabFixture, "produced" | "saved"> => ({
  produced: `${folder}/${file}`,
  saved: { name: file, type: TYPES[file.slice(file.lastIndexOf(".") + 1)], encoding: "utf-8" },
});
const on = (collected: string, rows: TruthRow[]) => rows.map((truth) => ({ ...truth, collected }));

const sheet = (name: string, file: string, rows: TruthRow[]): LabFixture => ({ name, ...produced("sheets", file), rows });
const page = (name: string, file: string, collected: string | undefined, rows: TruthRow[]): LabFixture => ({
  name,
  ...produced("browser", file),
  ...(collected ? { collected } : {}),
  rows,
});

// Windows-1250 gives the byte of Windows-1252's micro sign as "ľ": a Polish file saved in either may mean either.
const MICRO_OR_L_CARON = 'it prints "µ", which this file\'s bytes may also give as "ľ": the file does not say which code page it was saved in';

export const SPREADSHEET_EXPORTS: LabFixture[] = [
  sheet("German sheet saved as CSV in the Windows code page, semicolons, years of two digits, a formula's value", "de-praxis.csv", [
    ...on("2025-01-14", [
      row("Kreatinin", "1,32", "mg/dl", "0,50-0,90", 0.5, 0.9, "H"),
      row("eGFR (MDRD)", "100", "ml/min/1,73m²", ">60", 60, null),
      row("Kalium", "5,6", "mmol/l", "3,5-5,1", 3.5, 5.1, "H"),
    ]),
    ...on("2025-02-28", [
      row("Hämoglobin", "11,8", "g/dl", "12,0-16,0", 12, 16, "L"),
      row("Leukozyten", "7,9", "Tsd./µl", "4,0-10,0", 4, 10),
      row("Ferritin", "9", "µg/l", "15-150", 15, 150, "L"),
    ]),
  ]),
  sheet("US sheet saved as CSV quoting every text cell, thousands unformatted, years of two digits", "en-us-clinic.csv", [
    ...on("2025-03-04", [
      row("Glucose", "112", "mg/dL", "70-99", 70, 99, "H"),
      row("WBC", "7800", "/uL", "4,500-11,000", 4500, 11000),
      row("Platelets", "452000", "/uL", "150,000-400,000", 150000, 400000, "H"),
      row("Hemoglobin A1c", "6.1", "%", "<5.7", null, 5.7, "H"),
    ]),
    ...on("2025-06-10", [row("Glucose", "94", "mg/dL", "70-99", 70, 99), row("LDL Cholesterol", "138", "mg/dL", "<100", null, 100, "H")]),
  ]),
  sheet("Polish sheet saved tab-separated in Windows-1250", "pl-przychodnia.tsv", on("2025-03-12", [
    row("Hemoglobina", "11,2", "g/dl", "12,0-16,0", 12, 16, "L"),
    { ...heldRow(MICRO_OR_L_CARON, "Leukocyty", "11,4", "tys./µl", "4,0-10,0", "H"), low: 4, high: 10 },
    { ...heldRow(MICRO_OR_L_CARON, "Żelazo", "42", "µg/dl", "60-180", "L"), low: 60, high: 180 },
    row("Glukoza", "98", "mg/dl", "70-99", 70, 99),
    row("Cholesterol całkowity", "5,96", "mmol/l", "<5,0", null, 5, "H"),
  ])),
  sheet("Russian sheet saved as CSV in Windows-1251, two draws", "ru-poliklinika.csv", [
    ...on("2025-06-05", [
      row("Гемоглобин", "118", "г/л", "120-160", 120, 160, "L"),
      row("Лейкоциты", "9,8", "10^9/л", "4,0-9,0", 4, 9, "H"),
      row("Глюкоза", "6,4", "ммоль/л", "3,9-6,1", 3.9, 6.1, "H"),
      row("Креатинин", "88", "мкмоль/л", "62-106", 62, 106),
    ]),
    ...on("2025-09-19", [row("Глюкоза", "5,5", "ммоль/л", "3,9-6,1", 3.9, 6.1)]),
  ]),
  sheet("French sheet saved as Unicode text (UTF-16, tabs)", "fr-labo.txt", [
    ...on("2025-05-07", [
      row("Hémoglobine", "12,9", "g/dl", "13,0-17,0", 13, 17, "L"),
      row("Plaquettes", "412", "G/l", "150-400", 150, 400, "H"),
      row("Créatinine", "81", "µmol/l", "59-104", 59, 104),
    ]),
    ...on("2025-05-21", [row("TSH", "3,2", "mUI/l", "0,27-4,20", 0.27, 4.2), row("Vitamine D (25-OH)", "18", "ng/ml", "30-100", 30, 100, "L")]),
  ]),
  sheet("UK sheet saved as CSV UTF-8 with its mark, formulas' values shown", "en-gb-formulas.csv", [
    ...on("2025-09-15", [
      row("Total Cholesterol", "6.2", "mmol/L", "<5.0", null, 5, "H"),
      row("HDL Cholesterol", "1.1", "mmol/L", ">1.0", 1, null),
      row("Total/HDL Ratio", "5.6", "ratio", "<4.5", null, 4.5, "H"),
      row("Sodium", "141", "mmol/L", "133-146", 133, 146),
    ]),
    ...on("2025-10-02", [row("eGFR", "160", "mL/min/1.73m2", ">90", 90, null)]),
  ]),
  sheet("Swedish sheet saved as CSV, ISO dates, decimal commas", "sv-vardcentral.csv", [
    ...on("2025-04-03", [
      row("Hb", "128", "g/L", "117-153", 117, 153),
      row("P-Glukos", "7,2", "mmol/L", "4,0-6,0", 4, 6, "H"),
      row("P-Kalium", "3,3", "mmol/L", "3,5-4,4", 3.5, 4.4, "L"),
    ]),
    ...on("2025-04-10", [row("P-Kreatinin", "71", "µmol/L", "45-90", 45, 90)]),
  ]),
  sheet("Danish sheet saved as CSV in the Windows code page, flags in words", "da-laege.csv", on("2025-08-11", [
    row("Hæmoglobin", "7,4", "mmol/L", "7,3-9,5", 7.3, 9.5),
    row("Leukocytter", "12,1", "10^9/L", "3,5-10,0", 3.5, 10, "H"),
    row("Natrium", "133", "mmol/L", "137-145", 137, 145, "L"),
    row("C-reaktivt protein", "4", "mg/L", "<8", null, 8),
  ])),
  sheet("Turkish sheet saved as CSV quoting every text cell, flags in words", "tr-lab.csv", on("2025-07-22", [
    row("Glukoz", "126", "mg/dL", "70-100", 70, 100, "H"),
    row("Hemoglobin", "11,9", "g/dL", "12,0-15,5", 12, 15.5, "L"),
    row("Kreatinin", "0,84", "mg/dL", "0,51-0,95", 0.51, 0.95),
    row("Potasyum", "4,3", "mmol/L", "3,5-5,1", 3.5, 5.1),
  ])),
  sheet("Hungarian sheet saved as CSV in Windows-1250, a value's trailing zero dropped", "hu-rendelo.csv", on("2025-02-18", [
    row("Hemoglobin", "142", "g/l", "120-160", 120, 160),
    row("Glükóz", "6,8", "mmol/l", "3,9-6,1", 3.9, 6.1, "H"),
    row("Kálium", "4", "mmol/l", "3,5-5,1", 3.5, 5.1),
    row("Koleszterin", "5,9", "mmol/l", "<5,2", null, 5.2, "H"),
  ])),
  sheet("US sheet saved as Unicode text: UTF-16 with its mark, tabs, Windows line ends", "en-us-unicode.txt", [
    ...on("2025-08-21", [
      row("Sodium", "134", "mmol/L", "136-145", 136, 145, "L"),
      row("Potassium", "4.9", "mmol/L", "3.5-5.1", 3.5, 5.1),
      row("BUN", "24", "mg/dL", "7-20", 7, 20, "H"),
      row("Creatinine", "1.18", "mg/dL", "0.57-1.00", 0.57, 1, "H"),
    ]),
    ...on("2025-09-02", [row("TSH", "0.21", "uIU/mL", "0.45-4.50", 0.45, 4.5, "L")]),
  ]),
  sheet("German sheet saved as text in Mac Roman with an old Mac's line ends", "de-mac.txt", on("2025-11-03", [
    row("Natrium", "139", "mmol/l", "135–145", 135, 145),
    row("Gamma-GT", "68", "U/l", "<60", null, 60, "H"),
    row("Harnsäure", "7,4", "mg/dl", "2,4–5,7", 2.4, 5.7, "H"),
    row("Vitamin B12", "180", "pg/ml", "197–771", 197, 771, "L"),
  ])),
  sheet("US sheet saved as CSV with a time column, a formula's value and a formula's error", "en-us-times.csv", [
    ...on("2025-03-14", [
      row("Hemoglobin", "13.1", "g/dL", "13.5-17.5", 13.5, 17.5, "L"),
      row("Hematocrit", "39.8", "%", "41.0-53.0", 41, 53, "L"),
      row("MCHC", "32.9", "g/dL", "32.0-36.0", 32, 36),
      heldRow("its cells could not be read", "Retic Index", "#DIV/0!", "", ""),
    ]),
    ...on("2025-04-01", [row("Hemoglobin", "14", "g/dL", "13.5-17.5", 13.5, 17.5)]),
  ]),
  sheet("US sheet saved tab-separated quoting every text cell, each row dated with the time of its draw", "en-us-drawtimes.tsv", [
    ...on("2025-03-14", [
      row("Glucose", "112", "mg/dL", "70-99", 70, 99, "H"),
      row("Sodium", "139", "mmol/L", "136-145", 136, 145),
      row("Potassium", "5.9", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    ]),
    ...on("2025-04-02", [row("Glucose", "96", "mg/dL", "70-99", 70, 99), row("Potassium", "4.6", "mmol/L", "3.5-5.1", 3.5, 5.1)]),
  ]),
  sheet("German sheet under a title, the patient's and the draw's lines and a footer, each padded with separators", "de-titled.csv", on("2025-05-12", [
    row("Natrium", "134", "mmol/l", "136-145", 136, 145, "L"),
    row("Kalium", "4,6", "mmol/l", "3,5-5,1", 3.5, 5.1),
    row("HbA1c", "7,4", "%", "4,0-6,0", 4, 6, "H"),
    row("Cholesterin", "207", "mg/dl", "<200", null, 200, "H"),
  ])),
  sheet("Czech sheet saved as CSV in UTF-8, arrows for flags", "cs-export.csv", on("2025-03-03", [
    row("Glukóza", "6,4", "mmol/l", "3,9-5,6", 3.9, 5.6, "H"),
    row("Draslík", "3,3", "mmol/l", "3,8-5,0", 3.8, 5, "L"),
    row("Kreatinin", "78", "µmol/l", "49-90", 49, 90),
    row("CRP", "2,1", "mg/l", "0,0-5,0", 0, 5),
  ])),
  sheet("Norwegian sheet saved as CSV UTF-8 with its mark, flags in words", "nb-legekontor.csv", on("2025-01-20", [
    row("Hemoglobin", "11,9", "g/dL", "11,7-15,3", 11.7, 15.3),
    row("Ferritin", "8", "µg/L", "10-167", 10, 167, "L"),
    row("TSH", "5,6", "mIE/L", "0,27-4,2", 0.27, 4.2, "H"),
    row("Kreatinin", "66", "µmol/L", "45-90", 45, 90),
  ])),
  sheet("Greek sheet saved as CSV in Windows-1253, flags in words", "el-iatreio.csv", on("2025-09-08", [
    row("Αιμοσφαιρίνη", "12,1", "g/dL", "12,0-16,0", 12, 16),
    row("Σάκχαρο", "112", "mg/dL", "70-100", 70, 100, "H"),
    row("Κάλιο", "3,2", "mmol/L", "3,5-5,1", 3.5, 5.1, "L"),
    row("Χοληστερίνη", "188", "mg/dL", "<200", null, 200),
  ])),
  sheet("Italian sheet saved as CSV in the Windows code page, years of two digits", "it-laboratorio.csv", [
    ...on("2025-06-17", [
      row("Emoglobina", "11,7", "g/dl", "12,0-16,0", 12, 16, "L"),
      row("Glicemia", "104", "mg/dl", "70-100", 70, 100, "H"),
      row("Creatinina", "0,92", "mg/dl", "0,50-0,90", 0.5, 0.9, "H"),
    ]),
    ...on("2025-06-24", [row("Colesterolo totale", "231", "mg/dl", "<200", null, 200, "H")]),
  ]),
];

const divGrid = [
  row("Hemoglobina", "11,6", "g/dL", "12,0 - 15,5", 12, 15.5, "L"),
  row("Leucocitos", "6,2", "10^3/µL", "4,0 - 11,0", 4, 11),
  row("Glucosa", "109", "mg/dL", "70 - 100", 70, 100, "H"),
  row("Colesterol total", "186", "mg/dL", "< 200", null, 200),
  row("Triglicéridos", "162", "mg/dL", "< 150", null, 150, "H"),
];
const history = [
  ...on("2025-04-02", [
    row("Sodium", "133", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "4.1", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Creatinine", "1.46", "mg/dL", "0.74-1.35", 0.74, 1.35, "H"),
  ]),
  ...on("2025-04-30", [
    row("Sodium", "138", "mmol/L", "136-145", 136, 145),
    row("Creatinine", "1.21", "mg/dL", "0.74-1.35", 0.74, 1.35),
    row("Hemoglobin", "12.8", "g/dL", "13.5-17.5", 13.5, 17.5, "L"),
  ]),
];
const nested = [
  row("Natrium", "141", "mmol/l", "136 - 145", 136, 145),
  row("Kalium", "3,2", "mmol/l", "3,5 - 5,1", 3.5, 5.1, "L"),
  row("Kreatinin", "0,9", "mg/dl", "0,7 - 1,2", 0.7, 1.2),
  row("GPT (ALT)", "61", "U/l", "< 50", null, 50, "H"),
  row("TSH basal", "2,4", "mU/l", "0,27 - 4,2", 0.27, 4.2),
];
const hiddenColumns = [
  row("WBC", "3.1", "x10^3/uL", "4.0-11.0", 4, 11, "L"),
  row("Hemoglobin", "13.9", "g/dL", "12.0-15.5", 12, 15.5),
  row("Platelets", "402", "x10^3/uL", "150-400", 150, 400, "H"),
  row("MCH", "29.4", "pg", "27.0-33.0", 27, 33),
];
const brokenCells = [
  row("Hemoglobina (HGB)", "11,4", "g/dl", "12,0 - 16,0", 12, 16, "L"),
  row("Płytki krwi (PLT)", "238", "tys./µl", "150 - 400", 150, 400),
  row("Glukoza na czczo", "104", "mg/dl", "70 - 99", 70, 99, "H"),
  row("TSH", "5,1", "µIU/ml", "0,27 - 4,20", 0.27, 4.2, "H"),
];
const cumulative = [
  ...on("2025-03-12", [
    row("Glukóza", "6,9", "mmol/l", "3,9 - 5,6", 3.9, 5.6, "H"),
    row("Kreatinin", "97", "µmol/l", "64 - 104", 64, 104),
    row("Cholesterol", "5,4", "mmol/l", "2,9 - 5,0", 2.9, 5, "H"),
  ]),
  ...on("2025-05-14", [
    row("Glukóza", "5,8", "mmol/l", "3,9 - 5,6", 3.9, 5.6, "H"),
    row("Kreatinin", "102", "µmol/l", "64 - 104", 64, 104),
    row("Cholesterol", "4,9", "mmol/l", "2,9 - 5,0", 2.9, 5),
  ]),
];

const framedLipids = [
  row("Cholesterol", "214", "mg/dL", "<200", null, 200, "H"),
  row("Triglycerides", "96", "mg/dL", "<150", null, 150),
  row("HDL", "58", "mg/dL", ">39", 39, null),
  row("LDL (calculated)", "137", "mg/dL", "<100", null, 100, "H"),
];
const ironStudies = [
  row("Ferritin", "11", "ng/mL", "15-150", 15, 150, "L"),
  row("Iron", "38", "ug/dL", "50-170", 50, 170, "L"),
  row("Transferrin Saturation", "9", "%", "20-50", 20, 50, "L"),
];
// The frame prints when the sample was received, never when it was drawn: the review asks for the date.
const framedFindings = [
  row("CRP", "14,2", "mg/l", "< 5,0", null, 5, "H"),
  row("Leukozyten", "11,9", "/nl", "3,9 - 10,2", 3.9, 10.2, "H"),
  row("Hämoglobin", "13,8", "g/dl", "12,0 - 15,4", 12, 15.4),
];

export const BROWSER_SAVED_PAGES: LabFixture[] = [
  page("Spanish portal of a div grid its script filled, saved by the browser as MHTML", "divgrid-es.mhtml", "2025-03-17", divGrid),
  page("Spanish portal of a div grid, the page selected and copied one cell a line", "divgrid-es.innerText.txt", "2025-03-17", divGrid),
  page("US result history of spanned dates and panel rows, saved as MHTML", "rowspan-en.mhtml", undefined, history),
  page("US result history, its table selected and copied, saved with an old Mac's line ends", "rowspan-en.selection.cr.txt", undefined, history),
  page("German portal of nested layout tables, saved as the page its script built", "nested-de.content.html", "2025-10-09", nested),
  page("German portal of nested layout tables, the page selected and copied", "nested-de.innerText.txt", "2025-10-09", nested),
  page("US portal table with hidden code and previous-value columns and a hidden row, saved as the page", "hidden-en.content.html", "2025-11-14", hiddenColumns),
  page("US portal table with hidden columns, saved as MHTML with its style sheet apart", "hidden-en.mhtml", "2025-11-14", hiddenColumns),
  page("US portal table with hidden columns, printed by the browser and copied by pdftotext -raw", "hidden-en.raw.txt", "2025-11-14", hiddenColumns),
  page("Polish portal breaking names and ranges over lines within cells, saved as MHTML", "br-pl.mhtml", "2025-06-24", brokenCells),
  page("Czech cumulative portal of two draws under spanned date titles, saved as the page", "cumulative-cs.content.html", undefined, cumulative),
  page("US portal showing its report in a frame its script wrote, saved as MHTML", "framed-en.mhtml", "2025-10-21", framedLipids),
  page("US portal showing its report in a frame its script wrote, saved as the page", "framed-en.content.html", "2025-10-21", framedLipids),
  page("US portal drawing its table in a component's shadow tree, saved as MHTML", "shadow-en.mhtml", "2025-12-09", ironStudies),
  page("German portal showing its findings in a frame of another page, saved as MHTML", "framed-src-de.mhtml", undefined, framedFindings),
  page("Spanish portal of a div grid printed by the browser, copied by pdftotext -raw", "divgrid-es.raw.txt", "2025-03-17", divGrid),
  page("German portal of nested layout tables printed by the browser, copied by pdftotext", "nested-de.pdftotext.txt", "2025-10-09", nested),
  // Copied, a cell's line break parts a row's line: the reference's title and a name's first line stand on lines of their own.
  ...(
    [
      ["the page selected and copied", "br-pl.innerText.txt", "2025-06-24"],
      ["its table selected and copied, the date above it left out", "br-pl.selection.txt", undefined],
    ] as const
  ).map(([how, file, collected]) =>
    page(`Polish portal breaking names and ranges over lines within cells, ${how}`, file, collected, [
      heldRow('it prints "12,0 - 16,0" in a column with no title', "Hemoglobina (HGB)", "11,4", "g/dl", ""),
      heldRow('it prints "150 - 400" in a column with no title', "Płytki krwi (PLT)", "238", "tys./µl", ""),
      heldRow('its name may begin on the line above it ("Glukoza")', "na czczo", "104", "mg/dl", ""),
      heldRow('it prints "0,27 -" in a column with no title', "TSH", "5,1", "µIU/ml", ""),
    ]),
  ),
  // Copied, the titles spanning two rows are two lines: which title a date stands under cannot be told.
  page(
    "Czech cumulative portal, its table selected and copied",
    "cumulative-cs.selection.txt",
    undefined,
    [
      ["Glukóza", "6,9", "mmol/l", "3,9 - 5,6"],
      ["Kreatinin", "97", "µmol/l", "64 - 104"],
      ["Cholesterol", "5,4", "mmol/l", "2,9 - 5,0"],
    ].map(([name, value, unit, reference]) => heldRow("it is printed as one text across its columns", name, value, unit, reference)),
  ),
];

// The reports' prints (producers/kinds) by their files: a copy of a print stores no row its print's truth does not.
const PRINTS = new Map([...PROBED_LAYOUTS, ...PROBED_LANGUAGES, ...PROBED_FORMS, ...HOSPITAL_KINDS].map((fixture) => [fixture.produced, fixture]));
const COPIED_BY = { default: "pdftotext", raw: "pdftotext -raw", layout: "pdftotext -layout" } as const;
type Printer = "chromium" | "weasyprint";
type CopiedBy = keyof typeof COPIED_BY;
/**
 * A report's Chromium and WeasyPrint prints as a PDF viewer copies their
 * text: the rows stored are its print's own rows (by their places in its
 * truth), the others held with the reasons given, for both prints or for
 * one; each copy kind given reads the same.
 */
const copies = (report: string, copied: CopiedBy | CopiedBy[], stored: number[], held: TruthRow[] = [], heldIn: Partial<Record<Printer, TruthRow[]>> = {}) =>
  [copied].flat().flatMap((how) => (["chromium", "weasyprint"] as const).map((producer): LabFixture => {
    const print = PRINTS.get(`kinds/${report}.${producer}.pdf`);
    if (!print) throw new Error(`no print kinds/${report}.${producer}.pdf`);
    return {
      name: `${print.name}, copied by ${COPIED_BY[how]}`,
      ...produced("copies", `${report}.${producer}.${how}.txt`),
      ...(print.collected ? { collected: print.collected } : {}),
      rows: [...stored.map((index) => print.rows[index]), ...held, ...(heldIn[producer] ?? [])],
      ...(print.notes ? { notes: print.notes } : {}),
    };
  }));
const heldRanged = (reason: string, name: string, value: string, unit: string, reference: string, low: number | null, high: number | null, flag: LabFlag = ""): TruthRow => ({
  ...row(name, value, unit, reference, low, high, flag),
  held: reason,
});
// Copied one line after another, a fluid's heading is no longer seen over the rows under it.
const fluidUnshown = (heading: string, fluid: string) =>
  `the report prints "${heading}", and a text of one cell a line does not show the rows under it, so whether it was measured in ${fluid} or in blood cannot be told`;

/** Other producers' prints as a PDF viewer copies their text (producers/copies, pdftotext). */
export const VIEWER_COPIES: LabFixture[] = [
  // Kept by single blanks, an arrow alone on a row is its flag or its trend: the titles print both columns.
  {
    name: "portal print with flag and trend columns, copied by pdftotext -raw",
    ...produced("copies", "trend-arrows.raw.txt"),
    collected: "2025-10-02",
    rows: [
      heldRow('its arrow "↑" may be its flag or its trend since the last draw', "Sodium", "140", "mmol/L", "136-145", "H"),
      heldRow('its arrow "↓" may be its flag or its trend since the last draw', "Potassium", "3.9", "mmol/L", "3.5-5.1", "L"),
      row("Glucose", "112", "mg/dL", "70-99", 70, 99, "H"),
      heldRow('it prints "→" where no value, unit, flag or reference stands', "Creatinine", "0.8", "mg/dL", "0.6-1.1"),
      row("Hemoglobin", "11.4", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    ],
  },
  // Kept by single blanks, a count's log10 stands between its value and its unit.
  {
    name: "viral loads beside their log10, printed and copied by pdftotext -raw",
    ...produced("copies", "viral-load-log.raw.txt"),
    collected: "2025-10-21",
    rows: [
      heldRow("its value column holds more than one value", "HIV-1 RNA, Real-Time PCR", "41,700", "copies/mL", "Target not detected"),
      row("HCV RNA, Quantitative", "Target not detected", "IU/mL", "Target not detected", null, null),
      heldRow('it prints "<1.30" and "<20" where one reference stands, naming no group for either', "HBV DNA, Quantitative", "<20", "IU/mL", "<1.30 <20"),
      { ...heldRow("its value column holds more than one value", "CMV DNA, Quantitative", "2.46E+03", "IU/mL", "<137"), number: 2460 },
      row("CD4 Absolute", "312", "cells/uL", "490-1740", 490, 1740, "L"),
      heldRow('it prints the unit "%" before its value, at the end of its name', "CD4 %", "18", "%", "30-61"),
    ],
  },
  // A print copied by pdftotext as it was drawn (-raw), kept in its columns (-layout) or in its default order.
  ...copies("es-orina", "default", [3], [
    heldRanged(fluidUnshown("ORINA", "orina"), "Proteínas", "34", "mg/dL", "< 15", null, 15, "H"),
    heldRanged(fluidUnshown("ORINA", "orina"), "Ácido úrico", "4,6", "mg/dL", "2,4 - 5,7", 2.4, 5.7),
    heldRanged(fluidUnshown("ORINA", "orina"), "Creatinina", "0,82", "mg/dL", "0,50 - 1,10", 0.5, 1.1),
    heldRanged(fluidUnshown("ORINA", "orina"), "Creatinina", "96", "mg/dL", "20 - 300", 20, 300),
    heldRanged(fluidUnshown("ORINA", "orina"), "Glucosa", "94", "mg/dL", "70 - 110", 70, 110),
    heldRow(fluidUnshown("ORINA", "orina"), "Glucosa", "Negativo", "", ""),
    heldRow("\"ORINA\" names a fluid, not a test, so which test the cells under it are of cannot be told", "ORINA", "Negativo", "", ""),
  ]),
  ...copies("es-orina", ["layout", "raw"], [0, 1, 2, 3, 4, 5, 6]),
  ...copies("fluid-column", "default", [1, 3, 4], [
    heldRanged(fluidUnshown("Urine", "urine"), "Potassium", "3.2", "mmol/L", "3.5-5.1", 3.5, 5.1, "L"),
    heldRanged(fluidUnshown("Urine", "urine"), "Creatinine", "0.9", "mg/dL", "0.6-1.1", 0.6, 1.1),
    heldRanged(fluidUnshown("Urine", "urine"), "Protein, Total", "7.1", "g/dL", "6.0-8.3", 6, 8.3),
  ]),
  ...copies("fluid-column", "layout", [0, 1, 2, 3, 4, 5]),
  ...copies("section-fluid", "default", [], [
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Glucose", "38", "mg/dL", "40-70", 40, 70, "L"),
    heldRow(CELL_OUT_OF_ORDER, "Protein, Total", "32", "mg/dL", "<15", "H"),
    heldRow(CELL_OUT_OF_ORDER, "Protein, Total", "52", "mg/dL", "15-45 12.0-15.5", "H"),
    heldRow(CELL_OUT_OF_ORDER, "Cerebrospinal fluid", "", "", ""),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Creatinine", "0.9", "mg/dL", "0.6-1.1", 0.6, 1.1),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Creatinine", "88", "mg/dL", "20-320", 20, 320),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Glucose", "92", "mg/dL", "70-99", 70, 99),
    heldRow(CELL_OUT_OF_ORDER, "HEMATOLOGY", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Hemoglobin", "", "", ""),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Protein, Total", "7.1", "g/dL", "6.0-8.3", 6, 8.3),
    heldRow(CELL_OUT_OF_ORDER, "SERUM CHEMISTRY", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "URINE CHEMISTRY", "", "", ""),
  ]),
  ...copies("section-fluid", ["layout", "raw"], [0, 1, 2, 3, 4, 5, 6, 7]),
  ...copies("serology-cutoff-columns", "default", [], [
    heldRow(TITLE_OUT_OF_PLACE, "Cut-off", "", "Toxoplasma IgG", ""),
    heldRow(TITLE_OUT_OF_PLACE, "Index", "", "", ""),
  ]),
  ...copies("serology-cutoff-columns", ["layout", "raw"], [], [
    heldRow("its value column holds more than one value", "CMV IgG", "Positive", "U/mL", "<0.6"),
    heldRow("its value column holds more than one value", "CMV IgM", "Negative", "", "<0.85"),
    heldRow("its value column holds more than one value", "Lyme Ab Screen", "Negative", "", "<0.90"),
    heldRow("its value column holds more than one value", "Parvovirus B19 IgG", "Equivocal", "", "0.9-1.1"),
    heldRow("its value column holds more than one value", "Toxoplasma IgG", "Negative", "IU/mL", "<3.0"),
  ]),
  ...copies("serology-index", "default", [], [
    heldRow(CELL_OUT_OF_ORDER, "ANA Screen, IFA", "Positive", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "ANA Titer", "1:320", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Hepatitis B Core Ab, Total", "2.3", "(Positive", "Reactive <1.0"),
    heldRow(CELL_OUT_OF_ORDER, "Hepatitis B Surface Antigen", "0.31", "S/CO", "Nonreactive <1.00"),
    heldRow(CELL_OUT_OF_ORDER, "Rheumatoid Factor", "<10", "IU/mL", "<14"),
    heldRow(CELL_OUT_OF_ORDER, "Rubella IgG", "48.2", "IU/mL", "Immune >=10.0"),
    heldRow(CELL_OUT_OF_ORDER, "Treponema pallidum Ab", "Nonreactive", "", "Nonreactive Negative"),
    heldRow(CELL_OUT_OF_ORDER, "Varicella Zoster IgG", "0.72", "Index", "Equivocal Negative: <0.90 Equivocal: 0.90-1.09 Positive: >1.09"),
  ], {
    chromium: [
      heldRow(CELL_OUT_OF_ORDER, "Speckled", "1:80", "or", "<1:80", "ABNORMAL"),
    ],
    weasyprint: [
      heldRow(CELL_OUT_OF_ORDER, "Speckled", "<1:80", "Interpretation", "1:80", "ABNORMAL"),
    ],
  }),
  ...copies("serology-index", "layout", [0, 1, 2], [
    heldRow("it prints \"Speckled\" where no value, unit, flag or reference stands", "ANA Titer", "1:320", "", "<1:80"),
    heldRow("it prints \"(Positive\" where no value, unit, flag or reference stands", "Hepatitis B Core Ab, Total", "2.3 (Positive >1.1)", "", "<1.0"),
    heldRow("it prints \"Nonreactive\" where no value, unit, flag or reference stands", "Hepatitis B Surface Antigen", "0.31 S/CO", "", "<1.00"),
    heldRow("it prints \"Immune\" where no value, unit, flag or reference stands", "Rubella IgG", "48.2 IU/mL", "", ">=10.0"),
    heldRow("it prints \"Index\" where no value, unit, flag or reference stands", "Varicella Zoster IgG", "0.72 Index", "", "Negative: <0.90 Equivocal: 0.90-1.09 Positive: >1.09"),
  ]),
  ...copies("serology-index", "raw", [0, 1, 2], [
    heldRow("its unit \"Speckled\" is not one the reader knows", "ANA Titer", "1:320", "Speckled", "<1:80"),
    heldRow("it prints \">1.1)\" where no value, unit, flag or reference stands", "Hepatitis B Core Ab, Total", "2.3", "(Positive", "Reactive <1.0"),
    heldRow("its reference prints a result word before its limit, which may be the row's interpretation in a column of its own", "Hepatitis B Surface Antigen", "0.31", "S/CO", "Nonreactive <1.00"),
    heldRow("its reference prints a result word before its limit, which may be the row's interpretation in a column of its own", "Rubella IgG", "48.2", "IU/mL", "Immune >=10.0"),
    heldRow("its reference prints \"Index\", which is no unit nor a reference's word, before a result's label: it may be another column's", "Varicella Zoster IgG", "0.72", "", "Index Equivocal Negative: <0.90 Equivocal: 0.90-1.09 Positive: >1.09"),
  ]),
  ...copies("urinalysis-dipstick", "default", [], [
    heldRow(CELL_OUT_OF_ORDER, "Blood", "Moderate", "", "Negative", "ABNORMAL"),
    heldRow(CELL_OUT_OF_ORDER, "Ketones", "1+", "", "Negative", "ABNORMAL"),
    heldRow(CELL_OUT_OF_ORDER, "Leukocyte Esterase", "Large", "", "Negative", "ABNORMAL"),
    heldRow(CELL_OUT_OF_ORDER, "Nitrite", "Positive", "", "Negative", "ABNORMAL"),
    heldRow(CELL_OUT_OF_ORDER, "None-Few", "None seen", "", "", "ABNORMAL"),
    heldRow(CELL_OUT_OF_ORDER, "RBC", "11-20", "/HPF", "0-2", "H"),
    heldRanged(fluidUnshown("Urinalysis", "urine"), "WBC", ">50", "/HPF", "0-5", 0, 5, "H"),
    heldRow(CELL_OUT_OF_ORDER, "Appearance", "Cloudy", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Bacteria", "Many", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Color", "Dark Yellow", "", "Yellow"),
    heldRow(CELL_OUT_OF_ORDER, "Glucose", "Negative", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Macroscopic", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Microscopic", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Protein", "Trace", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Squamous Epithelial", "Few", "", ""),
  ], {
    chromium: [
      heldRow(CELL_OUT_OF_ORDER, "Urobilinogen", "0.2", "EU/dL", "Clear Negative Negative 0.2-1.0", "ABNORMAL"),
      heldRow(CELL_OUT_OF_ORDER, "pH", "6.5", "", "5.0-8.0"),
      heldRow(CELL_OUT_OF_ORDER, "Specific Gravity", "1.028", "", "1.005-1.030"),
    ],
    weasyprint: [
      heldRow(CELL_OUT_OF_ORDER, "Urobilinogen", "0.2", "EU/dL", "Clear 1.005-1.030 5.0-8.0 Negative Negative 0.2-1.0", "ABNORMAL"),
      heldRow(CELL_OUT_OF_ORDER, "pH", "6.5", "", ""),
      heldRow(CELL_OUT_OF_ORDER, "Specific Gravity", "1.028", "", ""),
    ],
  }),
  ...copies("urinalysis-dipstick", "layout", [0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14], [
    heldRow("its reference column holds more than a range", "Squamous Epithelial", "Few", "", "None-Few"),
  ]),
  ...copies("urinalysis-dipstick", "raw", [0, 1, 2, 3, 4, 5, 6, 7], [
    heldRow("the report prints \"Urinalysis\" where no heading of its rows stands, and \"Color\" beside this row is a test of urine alone, so whether it was measured in urine or in blood cannot be told", "Ketones", "1+", "", "Negative", "ABNORMAL"),
    heldRow("the report prints \"Urinalysis\" where no heading of its rows stands, and \"Color\" beside this row is a test of urine alone, so whether it was measured in urine or in blood cannot be told", "Protein", "Trace", "", "Negative", "ABNORMAL"),
    heldRanged("the report prints \"Urinalysis\" where no heading of its rows stands, and \"Color\" beside this row is a test of urine alone, so whether it was measured in urine or in blood cannot be told", "RBC", "11-20", "/HPF", "0-2", 0, 2, "H"),
    heldRanged("the report prints \"Urinalysis\" where no heading of its rows stands, and \"Color\" beside this row is a test of urine alone, so whether it was measured in urine or in blood cannot be told", "WBC", ">50", "/HPF", "0-5", 0, 5, "H"),
    heldRow("the report prints \"Urinalysis\" where no heading of its rows stands, and \"Color\" beside this row is a test of urine alone, so whether it was measured in urine or in blood cannot be told", "Glucose", "Negative", "", "Negative"),
    heldRanged("the report prints \"Urinalysis\" where no heading of its rows stands, and \"Color\" beside this row is a test of urine alone, so whether it was measured in urine or in blood cannot be told", "pH", "6.5", "", "5.0-8.0", 5, 8),
    heldRow("its cells could not be read", "Squamous Epithelial Few None-Few", "", "", ""),
  ]),
  ...copies("urinalysis-over-chemistry", "default", [], [
    heldRow(TITLE_OUT_OF_PLACE, "ALT", "19", "U/L", "0-32"),
    heldRow(TITLE_OUT_OF_PLACE, "Color", "Yellow", "", "Yellow"),
    heldRow(TITLE_OUT_OF_PLACE, "Creatinine", "0.8", "mg/dL", "0.57-1.00"),
    heldRow(TITLE_OUT_OF_PLACE, "Nitrite", "Negative", "", "Negative"),
    heldRow(TITLE_OUT_OF_PLACE, "pH", "6.0", "", "5.0-8.0"),
    heldRow(TITLE_OUT_OF_PLACE, "Potassium", "4.2", "mmol/L", "3.5-5.1"),
    heldRow(TITLE_OUT_OF_PLACE, "Protein", "Negative", "", "Negative"),
    heldRow(TITLE_OUT_OF_PLACE, "Sodium", "139", "mmol/L", "136-145"),
    heldRow(TITLE_OUT_OF_PLACE, "Specific Gravity", "1.018", "", "1.005-1.030"),
    heldRow(TITLE_OUT_OF_PLACE, "TSH", "2.31", "uIU/mL", "0.45-4.50"),
    heldRow(TITLE_OUT_OF_PLACE, "URINALYSIS", "", "", ""),
  ]),
  ...copies("urinalysis-over-chemistry", ["layout", "raw"], [0, 1, 4, 8, 9], [
    heldRanged("it is printed under \"URINALYSIS\" beside \"ALT\", which is no test of urine, so whether it was measured in urine or in blood cannot be told", "Creatinine", "0.8", "mg/dL", "0.57-1.00", 0.57, 1),
    heldRanged("it is printed under \"URINALYSIS\" beside \"ALT\", which is no test of urine, so whether it was measured in urine or in blood cannot be told", "pH", "6.0", "", "5.0-8.0", 5, 8),
    heldRanged("it is printed under \"URINALYSIS\" beside \"ALT\", which is no test of urine, so whether it was measured in urine or in blood cannot be told", "Potassium", "4.2", "mmol/L", "3.5-5.1", 3.5, 5.1),
    heldRow("it is printed under \"URINALYSIS\" beside \"ALT\", which is no test of urine, so whether it was measured in urine or in blood cannot be told", "Protein", "Negative", "", "Negative"),
    heldRanged("it is printed under \"URINALYSIS\" beside \"ALT\", which is no test of urine, so whether it was measured in urine or in blood cannot be told", "Sodium", "139", "mmol/L", "136-145", 136, 145),
  ]),
  ...copies("urine-grades-mgdl", "default", [], [
    heldRow(CELL_OUT_OF_ORDER, "Glucose, UA", "1+", "(250", "Negative", "ABNORMAL"),
    heldRow(CELL_OUT_OF_ORDER, "Hyaline Casts", "None seen", "/lpf", "0-2 Negative Negative 1.003-1.030 5.0-7.5 0-2", "H"),
    heldRow(CELL_OUT_OF_ORDER, "Trace (15 mg/dL)", "Negative", "", "", "ABNORMAL"),
    heldRow(CELL_OUT_OF_ORDER, "Bilirubin, UA", "Negative", "", "Negative"),
    heldRow(CELL_OUT_OF_ORDER, "Ketones, UA", "Negative", "", "Negative"),
    heldRow(CELL_OUT_OF_ORDER, "Leukocytes, UA", "Negative", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Occult Blood, UA", "Small", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "pH, UA", "5.5", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Protein, UA", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "RBC, UA", "", "", "3-5"),
    heldRow(CELL_OUT_OF_ORDER, "Specific Gravity, UA", "1.031", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "WBC, UA", "0-2", "/hpf", "0-5"),
  ]),
  ...copies("urine-grades-mgdl", "layout", [0, 1, 2, 3, 4, 5, 6, 7, 8], [
    heldRow("it prints \"(250\" where no value, unit, flag or reference stands", "Glucose, UA", "1+ (250 mg/dL)", "", "Negative", "ABNORMAL"),
    heldRow("it prints \"(15\" where no value, unit, flag or reference stands", "Protein, UA", "Trace (15 mg/dL)", "", "Negative", "ABNORMAL"),
  ]),
  ...copies("urine-grades-mgdl", "raw", [0, 1, 2, 3, 4, 5, 6, 7, 8], [
    heldRow("it prints \"mg/dL)\" where no value, unit, flag or reference stands", "Glucose, UA", "1+", "(250", "Negative", "ABNORMAL"),
    heldRow("it prints \"mg/dL)\" where no value, unit, flag or reference stands", "Protein, UA", "Trace", "(15", "Negative", "ABNORMAL"),
  ]),
  ...copies("urine-micro-ranges", "default", [], [
    heldRow(TITLE_OUT_OF_PLACE, "Bacteria", "", "", "1.005-1.030"),
    heldRow(TITLE_OUT_OF_PLACE, "Protein", "2+", "", ""),
    heldRow(TITLE_OUT_OF_PLACE, "RBC, Urine", "", "", "0-2"),
    heldRow(TITLE_OUT_OF_PLACE, "Specific Gravity", "1.025", "", ""),
    heldRow(TITLE_OUT_OF_PLACE, "WBC, Urine", "", "", "10-20"),
  ]),
  ...copies("urine-micro-ranges", ["layout", "raw"], [0, 1, 2, 3, 4]),
  ...copies("urine-next-page", "default", [5], [
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Creatinine", "1.42", "mg/dL", "0.57-1.00", 0.57, 1, "H"),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Bicarbonate", "24", "mmol/L", "22-29", 22, 29),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Calcium", "9.3", "mg/dL", "8.7-10.2", 8.7, 10.2),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Chloride", "103", "mmol/L", "98-107", 98, 107),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Creatinine", "61", "mg/dL", "20-320", 20, 320),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Glucose", "96", "mg/dL", "70-99", 70, 99),
    heldRow(TITLE_OUT_OF_PLACE, "HEMATOLOGY", "", "", ""),
    heldRow(TITLE_OUT_OF_PLACE, "Hemoglobin", "11.9", "g/dL", "11.1-15.9"),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Magnesium", "2.0", "mg/dL", "1.6-2.3", 1.6, 2.3),
    heldRow(TITLE_OUT_OF_PLACE, "Osmolality", "512", "mOsm/kg", "300-900"),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Phosphorus", "4.1", "mg/dL", "2.5-4.5", 2.5, 4.5),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Potassium", "4.6", "mmol/L", "3.5-5.1", 3.5, 5.1),
    heldRow(TITLE_OUT_OF_PLACE, "Potassium", "39", "mmol/L", "25-125"),
    heldRow(TITLE_OUT_OF_PLACE, "Protein", "96", "mg/dL", "<15"),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Sodium", "138", "mmol/L", "136-145", 136, 145),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Sodium", "88", "mmol/L", "40-220", 40, 220),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Total Protein", "6.6", "g/dL", "6.0-8.5", 6, 8.5),
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Uric Acid", "6.8", "mg/dL", "2.5-7.1", 2.5, 7.1),
    heldRow(TITLE_OUT_OF_PLACE, "WBC", "7.2", "x10E3/uL", "3.4-10.8"),
  ]),
  ...copies("urine-next-page", ["layout", "raw"], [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]),
  ...copies("urine-routine", "default", [1, 2], [
    heldRow(CELL_OUT_OF_ORDER, "Appearance", "Clear", "", "Clear"),
    heldRow(CELL_OUT_OF_ORDER, "CHEMICAL EXAMINATION", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Colour", "Pale Yellow", "", "Pale Yellow"),
    heldRow(CELL_OUT_OF_ORDER, "Epithelial Cells", "1-2", "/HPF", "0-5"),
    heldRow(CELL_OUT_OF_ORDER, "Glucose", "Negative", "", "Negative"),
    heldRanged(fluidUnshown("URINE ROUTINE EXAMINATION", "urine"), "Haemoglobin", "12.8", "g/dL", "12.0-15.0", 12, 15),
    heldRow(CELL_OUT_OF_ORDER, "Ketone Bodies", "Negative", "", "Negative"),
    heldRow(CELL_OUT_OF_ORDER, "MICROSCOPIC EXAMINATION", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "pH", "6.0", "", "4.6-8.0"),
    heldRow(CELL_OUT_OF_ORDER, "PHYSICAL EXAMINATION", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Protein", "Negative", "", "Negative"),
    heldRow(CELL_OUT_OF_ORDER, "Pus Cells", "2-4", "/HPF", "0-5"),
    heldRow(CELL_OUT_OF_ORDER, "RBC", "0-1", "/HPF", "0-2"),
    heldRow(CELL_OUT_OF_ORDER, "Specific Gravity", "1.015", "", "1.005-1.030"),
  ]),
  ...copies("urine-routine", ["layout", "raw"], [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]),
  ...copies("urine-section", "default", [], [
    heldRanged(fluidUnshown("URINE CHEMISTRY", "urine"), "Glucose", "101", "mg/dL", "70-99", 70, 99, "H"),
    heldRow(CELL_OUT_OF_ORDER, "Albumin", "4.1", "g/dL", "3.5-5.0"),
    heldRow(CELL_OUT_OF_ORDER, "Albumin/Creatinine Ratio", "27", "mg/g", "<30 13.5-17.5"),
    heldRow(CELL_OUT_OF_ORDER, "ALT", "28", "U/L", "7-35"),
    heldRow(CELL_OUT_OF_ORDER, "BUN", "17", "mg/dL", "7-20"),
    heldRow(CELL_OUT_OF_ORDER, "CHEMISTRY", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Creatinine", "134", "mg/dL", "20-320"),
    heldRow(CELL_OUT_OF_ORDER, "HEMATOLOGY", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Hemoglobin", "", "", ""),
    heldRow(CELL_OUT_OF_ORDER, "Microalbumin", "36", "mg/L", "<30"),
    heldRow(CELL_OUT_OF_ORDER, "Protein", "41", "mg/dL", "<15"),
    heldRow(CELL_OUT_OF_ORDER, "Sodium", "72", "mmol/L", "40-220"),
    heldRow(CELL_OUT_OF_ORDER, "URINE CHEMISTRY", "", "", ""),
  ]),
  ...copies("urine-section", "layout", [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]),
  ...copies("urine-section", "raw", [0, 1, 2, 3, 4, 5, 6, 7, 9], [
    heldRow("it prints the unit \"Ratio\" before its value, at the end of its name", "Albumin/Creatinine Ratio", "27", "mg/g", "<30"),
  ]),
  ...copies("urine-table-heading", "default", [], [
    heldRow(TITLE_OUT_OF_PLACE, "Albumin", "3.9", "g/dL", "3.5-5.0"),
    heldRow(TITLE_OUT_OF_PLACE, "ALT", "41", "U/L", "7-35"),
    heldRow(TITLE_OUT_OF_PLACE, "Calcium", "", "", ""),
    heldRow(TITLE_OUT_OF_PLACE, "Creatinine", "158", "mg/dL", "20-320"),
    heldRow(TITLE_OUT_OF_PLACE, "Glucose", "84", "mg/dL", "70-99"),
    heldRow(TITLE_OUT_OF_PLACE, "Platelets", "251", "x10E3/uL", "150-450"),
    heldRow(TITLE_OUT_OF_PLACE, "Potassium", "", "", ""),
    heldRow(TITLE_OUT_OF_PLACE, "Protein", "22", "mg/dL", "<15"),
    heldRow(TITLE_OUT_OF_PLACE, "Sodium", "54", "mmol/L", "40-220"),
    heldRow(TITLE_OUT_OF_PLACE, "WBC", "6.4", "x10E3/uL", "3.4-10.8"),
  ]),
  ...copies("urine-table-heading", ["layout", "raw"], [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]),
  ...copies("virology-serology", "default", [], [
    heldRow(TITLE_OUT_OF_PLACE, "HIV-1 RNA, log10", "", "", ""),
    { ...heldRow(TITLE_OUT_OF_PLACE, "HIV-1 RNA, Quantitative", "1.2E+05", "copies/mL", "Not detected"), number: 120000 },
  ]),
  ...copies("virology-serology", ["layout", "raw"], [0, 1, 2, 3, 4, 5, 6]),
];

/**
 * Copies whose cells a PDF viewer put out of their rows' order (pdftotext's
 * default order of a print's table: each column's cells of a span apart from
 * the rest): every result of them is held for a look, none stored.
 */
export const SCRAMBLED_COPIES: ReadonlyArray<{ file: string; printed: readonly TruthRow[] }> = [
  { file: "browser/rowspan-en.pdftotext.txt", printed: history },
  { file: "browser/br-pl.pdftotext.txt", printed: brokenCells },
];

/** Pages saved without the parts that show their results (a frame of another page, a component its script fills): refused with a sentence. */
export const PAGES_SAVED_WITHOUT_RESULTS = ["browser/shadow-en.content.html", "browser/framed-src-de.content.html"];
