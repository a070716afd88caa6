// Lab reports made by programs whose PDFs the other producer folders do not
// have (producers/others, render.sh): a report typed as a Writer table and
// one kept as a Calc sheet, exported to PDF by LibreOffice; line-printer
// reports printed by enscript and a2ps through ps2pdf; text laid out by
// pango into a cairo PDF; such PDFs rewritten by pdftocairo, distilled again
// by Ghostscript, locked by qpdf; and scans of them: pictures of their pages,
// some turned a little and speckled, under tesseract's OCR text. What the OCR
// misread is held with the reason, never stored as a result.
import type { LabFixture, TruthRow } from "./labTruth";
import { heldRow, row } from "./labTruth";
import { on } from "./labCorpusProbed";

const producedBy = (name: string, produced: string, collected: string | undefined, rows: TruthRow[]): LabFixture => ({
  name,
  produced: `others/${produced}`,
  collected,
  rows,
});

// A French sheet of one draw, its flags in a column without a title.
const FRENCH_SHEET = [
  row("CRP", "9,6", "mg/l", "< 5,0", null, 5, "H"),
  row("Plaquettes", "412", "G/l", "150 - 400", 150, 400, "H"),
  row("Créatinine", "71", "µmol/l", "45 - 84", 45, 84),
  row("Ferritine", "38", "µg/l", "15 - 150", 15, 150),
  row("Hémoglobine", "12,8", "g/dl", "11,5 - 15,0", 11.5, 15),
  row("Leucocytes", "6,4", "G/l", "4,0 - 10,0", 4, 10),
];

// A cumulative sheet whose third draw Calc printed on a page of its own: the
// values there, under a date alone, are counted as rows not read.
const CUMULATIVE_SHEET = [
  ...[
  row("Glucose", "96", "mg/dL", "70-99", 70, 99),
  row("Creatinine", "0.82", "mg/dL", "0.57-1.00", 0.57, 1),
  row("Potassium", "4.3", "mmol/L", "3.5-5.2", 3.5, 5.2),
  row("ALT", "22", "U/L", "0-32", 0, 32),
  row("Hemoglobin A1c", "5.5", "%", "4.8-5.6", 4.8, 5.6),
  ].map((truth) => on("2025-01-14", truth)),
  ...[
  row("Glucose", "104", "mg/dL", "70-99", 70, 99, "H"),
  row("Creatinine", "0.91", "mg/dL", "0.57-1.00", 0.57, 1),
  row("Potassium", "4.8", "mmol/L", "3.5-5.2", 3.5, 5.2),
  row("ALT", "35", "U/L", "0-32", 0, 32, "H"),
  row("Hemoglobin A1c", "5.9", "%", "4.8-5.6", 4.8, 5.6, "H"),
  ].map((truth) => on("2025-05-06", truth)),
];

// An Italian line printer's report, its unit column titled "UNITA'" as typewriters print "Unità".
const ITALIAN_PRINT = [
  row("Colesterolo totale", "214", "mg/dL", "< 200", null, 200, "H"),
  row("Piastrine", "139", "10^3/uL", "150 - 400", 150, 400, "L"),
  row("Creatinina", "0,78", "mg/dL", "0,50 - 0,95", 0.5, 0.95),
  row("Emoglobina", "13,6", "g/dL", "12,0 - 16,0", 12, 16),
  row("Glicemia", "92", "mg/dL", "70 - 100", 70, 100),
  row("Globuli bianchi", "5,30", "10^3/uL", "4,00 - 10,00", 4, 10),
  row("Globuli rossi", "4,71", "10^6/uL", "4,00 - 5,20", 4, 5.2),
  row("Trigliceridi", "88", "mg/dL", "< 150", null, 150),
  ];

const WRITER_BLOOD_COUNT = [
  row("Absolute Neutrophils", "8.35", "10^3/uL", "1.80-7.70", 1.8, 7.7, "H"),
  row("Hematocrit", "35.1", "%", "36.0-46.0", 36, 46, "L"),
  row("Hemoglobin", "11.4", "g/dL", "12.0-15.5", 12, 15.5, "L"),
  row("Lymphocytes", "19", "%", "20-45", 20, 45, "L"),
  row("RDW", "15.2", "%", "11.5-14.5", 11.5, 14.5, "H"),
  row("WBC", "11.6", "10^3/uL", "4.0-11.0", 4, 11, "H"),
  row("MCH", "28.4", "pg", "27.0-33.0", 27, 33),
  row("MCV", "87.3", "fL", "80.0-100.0", 80, 100),
  row("Neutrophils", "72", "%", "40-75", 40, 75),
  row("Platelets", "388", "10^3/uL", "150-400", 150, 400),
  row("RBC", "4.02", "10^6/uL", "3.80-5.10", 3.8, 5.1),
];

const SPANISH_WITH_URINE = [
  row("Ferritina", "11", "ng/mL", "15 - 150", 15, 150, "L"),
  row("Glucosa", "112", "mg/dL", "74 - 106", 74, 106, "H"),
  row("Hierro", "48", "µg/dL", "50 - 170", 50, 170, "L"),
  row("Ácido úrico", "4,9", "mg/dL", "2,6 - 6,0", 2.6, 6),
  { ...row("Densidad", "1,015", "", "1,005 - 1,030", 1.005, 1.03), number: 1.015 },
  row("Glucosa, Orina", "Negativo", "", "Negativo", null, null),
  row("pH, Orina", "6,0", "", "5,0 - 8,0", 5, 8),
  row("Proteínas, Orina", "Negativo", "", "Negativo", null, null),
  row("Urea", "31", "mg/dL", "17 - 43", 17, 43),
];

export const OTHER_PRODUCERS: LabFixture[] = [
  producedBy("a French bilan kept as a Calc sheet, exported to PDF by LibreOffice", "calc-bilan.calc.pdf", "2025-09-08", FRENCH_SHEET),
  producedBy("the French Calc sheet's PDF locked by qpdf with an owner password only, opening freely", "calc-bilan.owner.pdf", "2025-09-08", FRENCH_SHEET),
  producedBy("a scan of the French Calc sheet at 150 dpi, turned a little, with tesseract's OCR text", "calc-bilan.ocr.pdf", "2025-09-08", [
    row("CRP", "9,6", "mg/l", "<5,0", null, 5, "H"),
    row("Ferritine", "38", "ug/l", "15-150", 15, 150),
    heldRow("nothing stands in its value column", "Créatinine", "", "71umol{", "45-84"),
    heldRow("its reference column holds more than a range", "Hémoglobine", "12,8", "g/dl", "11,5 - 15,0"),
    heldRow("its reference column holds more than a range", "Leucocytes", "6,4", "Gil", "4,0 - 10,0"),
    heldRow("its reference column holds more than a range", "Plaquettes", "412", "Gil", "150 - 400"),
  ]),
  producedBy("a cumulative Calc sheet of three draws, its third column printed on a second page", "calc-cumulative.calc.pdf", undefined, CUMULATIVE_SHEET),
  producedBy("the cumulative Calc sheet's PDF rewritten by pdftocairo", "calc-cumulative.cairo.pdf", undefined, CUMULATIVE_SHEET),
  producedBy("an Italian report printed two pages a sheet by a2ps, its header and footer dated the day it was printed", "lineprinter-it.a2ps.pdf", "2025-06-17", ITALIAN_PRINT),
  producedBy("the a2ps print of the Italian report distilled again by Ghostscript's pdfwrite", "lineprinter-it.distilled.pdf", "2025-06-17", ITALIAN_PRINT),
  producedBy("an American hospital's line-printer report in capitals printed by enscript, panels under headings", "lineprinter-lipids.enscript.pdf", "2025-11-03", [
    row("CHOLESTEROL, TOTAL", "241", "mg/dL", "<200", null, 200, "H"),
    row("FERRITIN", "9", "ng/mL", "15-150", 15, 150, "L"),
    row("LDL CHOLESTEROL CALC", "161", "mg/dL", "<100", null, 100, "H"),
    row("TRIGLYCERIDES", "178", "mg/dL", "<150", null, 150, "H"),
    row("TSH", "6.12", "uIU/mL", "0.45-4.50", 0.45, 4.5, "H"),
    row("FREE T4", "0.94", "ng/dL", "0.82-1.77", 0.82, 1.77),
    row("HDL CHOLESTEROL", "44", "mg/dL", ">39", 39, null),
    row("IRON", "51", "ug/dL", "27-159", 27, 159),
  ]),
  producedBy("a speckled scan of the enscript print at 200 dpi with tesseract's OCR text", "lineprinter-lipids.ocr.pdf", "2025-03-14", [
    // The OCR misread the collection date's day ("14/03/2025" for 11/03/2025), which then reads the day first: every row it read is held,
    // the others it could not tell from specks are counted as rows not read.
    heldRow("it prints \"Sng\" where no value, unit, flag or reference stands", "“TRIGLYCERIDES", "178", "Ho /dbe", "<150"),
    heldRow("it prints \"04544.50..\" where no value, unit, flag or reference stands", "TSH yoke", "6.42", "Hoes urU/mL", ""),
  ]),
  producedBy("a Dutch report printed by enscript without its header", "lineprinter-nl.enscript.pdf", "2025-12-02", [
    row("eGFR (CKD-EPI)", "59", "ml/min", "> 60", 60, null, "L"),
    row("Hemoglobine", "7,1", "mmol/l", "7,5 - 10,0", 7.5, 10, "L"),
    row("Kreatinine", "96", "umol/l", "49 - 90", 49, 90, "H"),
    row("Kalium", "4,6", "mmol/l", "3,5 - 5,0", 3.5, 5),
    row("Leukocyten", "8,9", "10^9/l", "4,0 - 10,0", 4, 10),
    row("MCV", "81", "fl", "80 - 100", 80, 100),
    row("Natrium", "138", "mmol/l", "135 - 145", 135, 145),
    row("Trombocyten", "301", "10^9/l", "150 - 400", 150, 400),
  ]),
  producedBy("a Portuguese report laid out by pango-view in a monospaced font, each value beside its unit", "pango-pt.pango.pdf", "2025-07-03", [
    row("Leucócitos", "3,1", "x10^9/L", "4,0 - 10,0", 4, 10, "L"),
    row("Vitamina B12", "162", "pg/mL", "197 - 771", 197, 771, "L"),
    row("Colesterol total", "187", "mg/dL", "< 190", null, 190),
    row("Eritrócitos", "4,35", "x10^12/L", "3,80 - 4,80", 3.8, 4.8),
    row("Glicose", "101", "mg/dL", "70 - 110", 70, 110),
    row("Hemoglobina", "12,9", "g/dL", "12,0 - 15,0", 12, 15),
    row("Plaquetas", "245", "x10^9/L", "150 - 400", 150, 400),
  ]),
  producedBy("a Swedish report of tab-separated columns laid out by pango-view, short names' values at an earlier tab stop", "pango-sv.pango.pdf", "2025-11-18", [
    row("Kalium", "3,4", "mmol/L", "3,5 - 4,4", 3.5, 4.4, "L"),
    row("Leukocyter", "12,3", "10^9/L", "3,5 - 8,8", 3.5, 8.8, "H"),
    row("Hemoglobin", "118", "g/L", "117 - 153", 117, 153),
    row("Natrium", "139", "mmol/L", "137 - 145", 137, 145),
    row("Trombocyter", "265", "10^9/L", "165 - 387", 165, 387),
    heldRow("nothing stands in its value column", "CRP 41", "mg/L", "< 5", ""),
    heldRow("nothing stands in its value column", "Kreatinin 64", "", "µmol/L", "45 - 90"),
  ]),
  producedBy("a blood count typed as a Writer table, exported to PDF by LibreOffice", "writer-cbc.writer.pdf", "2025-09-23", WRITER_BLOOD_COUNT),
  producedBy("a clean scan of the Writer blood count at 300 dpi with tesseract's OCR text", "writer-cbc.ocr.pdf", "2025-09-23", [
    // The OCR reads each power of ten ("10^3/uL") as another number: those rows are held, the others read as printed.
    ...WRITER_BLOOD_COUNT.filter((truth) => !truth.unit.startsWith("10^")),
    heldRow("it prints \"10\" where no value, unit, flag or reference stands", "Absolute Neutrophils", "8.35", "10*%3/uL", "1.80-7.70", "H"),
    heldRow("it prints \"103\" where no value, unit, flag or reference stands", "WBC", "11.6", "103/uL", "4.0-11.0", "H"),
    heldRow("it prints \"103\" where no value, unit, flag or reference stands", "Platelets", "388", "103/uL", "150-400"),
    heldRow("it prints \"106\" where no value, unit, flag or reference stands", "RBC", "4.02", "106/uL", "3.80-5.10"),
  ]),
  producedBy("a German report typed as a Writer table, a plus sign marking results above range", "writer-chemie.writer.pdf", "2025-10-14", [
    row("Cholesterin gesamt", "232", "mg/dl", "< 200", null, 200, "ABNORMAL"),
    row("GPT (ALT)", "41", "U/l", "< 35", null, 35, "ABNORMAL"),
    row("Kalium", "5,4", "mmol/l", "3,5 - 5,1", 3.5, 5.1, "ABNORMAL"),
    row("Kreatinin", "1,12", "mg/dl", "0,50 - 0,90", 0.5, 0.9, "ABNORMAL"),
    row("Gamma-GT", "18", "U/l", "< 40", null, 40),
    row("GOT (AST)", "24", "U/l", "< 35", null, 35),
    row("Harnstoff", "38", "mg/dl", "17 - 43", 17, 43),
    row("Natrium", "141", "mmol/l", "135 - 145", 135, 145),
    row("TSH basal", "1,84", "µU/ml", "0,27 - 4,20", 0.27, 4.2),
  ]),
  producedBy("a noisy grey scan of the German Writer report at 200 dpi, turned a little, with tesseract's OCR text, compressed by Ghostscript", "writer-chemie.ocr.pdf", "2025-10-14", [
    row("Kalium", "5,4", "mmol/l", "3,5-5,1", 3.5, 5.1, "H"),
    row("Harnstoff", "38", "mg/dl", "17-43", 17, 43),
    heldRow("nothing stands in its value column", "+ = oberhalb des Referenzbereichs.", "Befund elektronisch", "freigegeben.", ""),
    heldRow("its reference column holds more than a range", "Cholesterin gesamt", "232", "", "< 200"),
    heldRow("its unit column is empty, though its test is printed with a unit", "Gamma-GT", "18", "", "<40"),
    heldRow("its unit \"U\" names no volume, as a unit cut short at its slash does", "GOT (AST)", "24", "U", "<35"),
    heldRow("its unit column is empty, though its test is printed with a unit", "GPT (ALT)", "4", "", "<35"),
    heldRow("its reference column holds more than a range", "Kreatinin", "1,12", "mg/dl", "0,50 - 0,90"),
    heldRow("its reference column holds more than a range", "Natrium", "141", "mmol/l", "135 - 145"),
    heldRow("its unit \"HU/ml\" is not one the reader knows", "TSH basal", "1,84", "HU/ml", "0,27 - 4,20"),
  ]),
  producedBy("the noisy scan of the German Writer report made black and white, with tesseract's OCR text", "writer-chemie.bilevel.ocr.pdf", "2025-10-14", [
    row("Kalium", "5,4", "mmol/l", "3,5-5,1", 3.5, 5.1, "H"),
    row("Harnstoff", "38", "mg/dl", "17-43", 17, 43),
    heldRow("nothing stands in its value column", "+ = oberhalb des Referenzbereichs.", "Befund elektronisch", "freigegeben.", ""),
    heldRow("its reference column holds more than a range", "Cholesterin gesamt", "232", "me/dl", "< 200"),
    heldRow("its unit \"Un\" is not one the reader knows", "Gamma-GT", "18", "Un", "<40"),
    heldRow("its unit \"un\" is not one the reader knows", "GOT (AST)", "24", "un", "<35"),
    heldRow("its unit \"un\" is not one the reader knows", "GPT (ALT)", "4", "un", "<35"),
    heldRow("its reference column holds more than a range", "Kreatinin", "1,12", "mg/dl", "0,50 - 0,90"),
    heldRow("its reference column holds more than a range", "Natrium", "141", "mmol/l", "135 - 145"),
    heldRow("its reference column holds more than a range", "TSH basal", "1,84", "HU/ml", "0,27 - 4,20"),
  ]),
  producedBy("a Spanish Writer report whose urine section is headed by a line set close under the chemistry", "writer-orina.writer.pdf", "2025-10-21", SPANISH_WITH_URINE),
  producedBy("the Spanish Writer report rewritten by pdftocairo", "writer-orina.cairo.pdf", "2025-10-21", SPANISH_WITH_URINE),
  producedBy("a German report in Latin-1 printed by enscript, its flags in words after the reference", "lineprinter-de.enscript.pdf", "2025-11-27", [
    row("Ferritin", "14", "µg/l", "15 - 150", 15, 150, "L"),
    row("Hämoglobin", "11,9", "g/dl", "12,0 - 16,0", 12, 16, "L"),
    row("Leukozyten", "10,8", "G/l", "3,6 - 10,5", 3.6, 10.5, "H"),
    row("Erythrozyten", "4,2", "T/l", "3,9 - 5,2", 3.9, 5.2),
    row("Folsäure", "5,6", "ng/ml", "3,9 - 26,8", 3.9, 26.8),
    row("Thrombozyten", "289", "G/l", "150 - 370", 150, 370),
    row("Vitamin B12", "412", "pg/ml", "197 - 771", 197, 771),
  ]),
  producedBy("a Russian report of tab-separated columns laid out by pango-view, its flags in words", "pango-ru.pango.pdf", "2025-10-14", [
    row("Глюкоза", "6,4", "ммоль/л", "3,9 - 6,1", 3.9, 6.1, "H"),
    row("Холестерин общий", "5,9", "ммоль/л", "3,0 - 5,2", 3, 5.2, "H"),
    row("Гемоглобин", "128", "г/л", "120 - 150", 120, 150),
    row("Креатинин", "71", "мкмоль/л", "44 - 80", 44, 80),
    heldRow("its reference column holds more than a range", "Ферритин", "9 нг/мл", "10 - 120", "понижен"),
  ]),
  producedBy("a Greek report typed as a bordered Writer table with a flag column in words", "writer-el.writer.pdf", "2025-11-05", [
    row("Λευκά αιμοσφαίρια", "11,9", "K/μL", "4,0 - 10,5", 4, 10.5, "H"),
    row("Σάκχαρο", "104", "mg/dL", "70 - 100", 70, 100, "H"),
    row("Σίδηρος", "41", "μg/dL", "50 - 170", 50, 170, "L"),
    row("Αιμοσφαιρίνη", "12,1", "g/dL", "12,0 - 16,0", 12, 16),
    row("Θυρεοειδοτρόπος ορμόνη (TSH)", "2,31", "μIU/mL", "0,40 - 4,00", 0.4, 4),
    row("Ουρία", "29", "mg/dL", "15 - 45", 15, 45),
  ]),
  producedBy("a scan of the Spanish Writer report at 150 dpi read by an OCR set for English", "writer-orina.ocr.pdf", undefined, [
    // The OCR misread the collection label ("Fecha de extracci6n"): the date is asked for, never taken from the report's date.
    row("Glucosa, Orina", "Negativo", "", "Negativo", null, null),
    row("Urea", "31", "mg/dl", "17-43", 17, 43),
    heldRow("its value \"49\" stands far above its range 2,6 - 6,0, as a number that lost its decimal point does", "Acido trico", "49", "mg/dL", "2,6 - 6,0"),
    { ...heldRow("its reference column holds more than a range", "Densidad", "1,015", "", "1,005 - 1,030"), number: 1.015 },
    heldRow("its unit \"ng/mL.\" is not one the reader knows", "Ferritina", "11", "ng/mL.", "15-150"),
    heldRow("its unit \"mg/dL.\" is not one the reader knows", "Glucosa", "112", "mg/dL.", "74-106"),
    heldRow("its unit \"Hg/dL\" is not one the reader knows", "Hierro", "48", "Hg/dL", "50-170"),
    heldRow("a cell stands between two columns", "Observaciones: muestra", "recibida en", "adecuadas.", ""),
    heldRow("its reference column holds more than a range", "pH", "6,0", "", "5,0- 8,0"),
    heldRow("it is printed under \"ORINA\" beside \"Observaciones: muestra\", which is no test of orina, so whether it was measured in orina or in blood cannot be told", "Proteinas", "Negativo", "", "Negativo"),
  ]),
  // A sheet of a row per day and a column per test, its units in the titles; its last column Calc printed
  // on a page of its own, under its title alone, whose values are counted as rows not read.
  producedBy("a Calc sheet of dated rows under titles naming each test with its unit", "calc-trend.calc.pdf", undefined, [
    ...(["2025-02-11", "2025-05-20", "2025-09-02"] as const).flatMap((day, draw) => [
      on(day, row("Glucose", ["131", "118", "109"][draw], "mg/dL", "", null, null)),
      on(day, row("Hemoglobin A1c", ["7.2", "6.8", "6.4"][draw], "%", "", null, null)),
      on(day, row("Creatinine", ["0.91", "0.94", "0.89"][draw], "mg/dL", "", null, null)),
    ]),
  ]),
  producedBy("a black and white scan of a Greek report at 150 dpi read by an OCR set for English", "el-exetaseis.ocr.pdf", undefined, [
    heldRow("its value column holds more than one value", "Kpeativivn", "1221", "mg/di", "0,50 - 1,10"),
    heldRow("its value column holds more than one value", "LiSnpoc", "482", "po/dl", "60 - 170"),
    heldRow("its value column holds more than one value", "Oupia", "34", "mg/dl", "15-45"),
    heldRow("its unit \"mo/di\" is not one the reader knows", "OupKé 0&0", "5,1", "mo/di", "2,4 -6,0"),
    heldRow("its value column holds more than one value", "SGPT", "411", "U/L", "5-40"),
    heldRow("its value column holds more than one value", "ZaKxapo", "1181", "mg/dl", "70 - 110"),
  ]),
  producedBy("a black and white scan at 150 dpi of a table with a column of the change since the last result", "delta-column.ocr.pdf", "2025-05-21", [
    heldRow("its unit \"mg/dL.\" is not one the reader knows", "Creatinine", "24", "mg/dL.", ""),
    heldRow("its unit \"mLimin/1.73m2\" is not one the reader knows", "eGFR", "28", "mLimin/1.73m2", ""),
    heldRow("its unit \"mmolA.\" is not one the reader knows", "Potassium", "5.8", "mmolA.", ""),
  ]),
];

/** The German Writer report locked by qpdf with a password that opening asks for. */
export const LOCKED_BY_USER_PASSWORD = "others/writer-chemie.locked.pdf";
