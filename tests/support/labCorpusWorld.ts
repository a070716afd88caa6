// Lab reports as laboratories around the world print them, written by hand
// rather than generated: British and Australian hospital layouts, Indian,
// German, French and Spanish reports in their own words, units and date
// forms, portal copies full of invisible spaces, cumulative tables, a
// doctor's e-mail, turned and letter-spaced PDF pages, tables running on to
// a second page, previous-result columns, comments under results and
// references of several lines.
import { heldRow, line, pasteLines, row, table, tableRows, type LabFixture, type PdfText, type TruthRow } from "./labTruth";

const drawnOn = (collected: string, truth: TruthRow): TruthRow => ({ ...truth, collected });

const britishBloodCount: LabFixture = {
  name: "British full blood count pasted with the range in brackets before the flag",
  collected: "2025-03-14",
  text: pasteLines([
    "COUNTY GENERAL HOSPITAL NHS TRUST - HAEMATOLOGY",
    "Hospital No: K4471203   NHS No: 943 476 5919",
    "Sample taken: 14/03/2025 09:12   Received: 14/03/2025 10:40",
    "FULL BLOOD COUNT",
    "Haemoglobin 118 g/L (130-170) L",
    "White cell count 7.2 x10^9/L (4.0-11.0)",
    "Platelets 412 x10^9/L (150-400) H",
    "Red cell count 4.01 x10^12/L (4.50-5.90) L",
    "Haematocrit 0.356 L/L (0.400-0.520) L",
    "MCV 88.8 fL (80.0-100.0)",
    "MCH 29.4 pg (27.0-32.0)",
    "Neutrophils 4.9 x10^9/L (2.0-7.5)",
    "Lymphocytes 0.8 x10^9/L (1.0-4.0) L",
  ]),
  rows: [
    row("Haemoglobin", "118", "g/L", "130-170", 130, 170, "L"),
    row("White cell count", "7.2", "x10^9/L", "4.0-11.0", 4, 11),
    row("Platelets", "412", "x10^9/L", "150-400", 150, 400, "H"),
    row("Red cell count", "4.01", "x10^12/L", "4.50-5.90", 4.5, 5.9, "L"),
    row("Haematocrit", "0.356", "L/L", "0.400-0.520", 0.4, 0.52, "L"),
    row("MCV", "88.8", "fL", "80.0-100.0", 80, 100),
    row("MCH", "29.4", "pg", "27.0-32.0", 27, 32),
    row("Neutrophils", "4.9", "x10^9/L", "2.0-7.5", 2, 7.5),
    row("Lymphocytes", "0.8", "x10^9/L", "1.0-4.0", 1, 4, "L"),
  ],
};

const britishRangeBeforeUnit: LabFixture = {
  name: "British PDF whose range column stands before the units, with Unicode powers of ten",
  collected: "2025-10-02",
  pages: [
    [
      ...line(770, [[40, "ST. ALBANS ROAD HOSPITAL - BLOOD SCIENCES"]]),
      ...line(752, [[40, "Specimen Date: 02-Oct-2025 08:55"], [330, "Reported: 02-Oct-2025 14:02"]]),
      ...table(710, [40, 210, 270, 340, 440], ["Test", "Result", "Flag", "Range", "Units"], [
        ["Haemoglobin", "131", "", "130-170", "g/L"],
        ["Platelets", "98", "L", "150-400", "×10⁹/L"],
        ["White cell count", "13.8", "H", "4.0-11.0", "×10⁹/L"],
        ["Serum sodium", "133", "L", "133-146", "mmol/L"],
        ["Serum potassium", "5.6", "H", "3.5-5.3", "mmol/L"],
        ["Urea", "7.9", "H", "2.5-7.8", "mmol/L"],
        ["Creatinine", "104", "", "59-104", "μmol/L"],
        ["eGFR", ">90", "", ">60", "mL/min/1.73m²"],
        ["HbA1c", "48", "H", "20-41", "mmol/mol"],
      ]),
    ],
  ],
  rows: [
    row("Haemoglobin", "131", "g/L", "130-170", 130, 170),
    row("Platelets", "98", "×10⁹/L", "150-400", 150, 400, "L"),
    row("White cell count", "13.8", "×10⁹/L", "4.0-11.0", 4, 11, "H"),
    // The lab flags it at its lower limit: the printed flag holds.
    row("Serum sodium", "133", "mmol/L", "133-146", 133, 146, "L"),
    row("Serum potassium", "5.6", "mmol/L", "3.5-5.3", 3.5, 5.3, "H"),
    row("Urea", "7.9", "mmol/L", "2.5-7.8", 2.5, 7.8, "H"),
    row("Creatinine", "104", "μmol/L", "59-104", 59, 104),
    row("eGFR", ">90", "mL/min/1.73m²", ">60", 60, null),
    row("HbA1c", "48", "mmol/mol", "20-41", 20, 41, "H"),
  ],
};

const australianLiverPanel: LabFixture = {
  name: "Australian pathology paste with bracketed ranges and a flag column between result and units",
  collected: "2025-08-19",
  text: pasteLines([
    "Coastal Pathology  ABN 12 345 678 901",
    "Patient: DOE, JANE   DOB: 02/01/1980   Sex: F",
    "Collected: 19/08/2025 08:30   Lab No: 25-7781034",
    "LIVER FUNCTION TESTS",
    "                   Result  Flag  Units     Ref. Range",
    "Bilirubin          9             umol/L    ( <21 )",
    "ALP                142     H     U/L       ( 30-110 )",
    "GGT                88      H     U/L       ( <50 )",
    "ALT                35            U/L       ( <40 )",
    "AST                29            U/L       ( <35 )",
    "Total Protein      72            g/L       ( 60-80 )",
    "Albumin            33      L     g/L       ( 35-50 )",
    "Globulin           39            g/L       ( 20-40 )",
  ]),
  rows: [
    row("Bilirubin", "9", "umol/L", "<21", null, 21),
    row("ALP", "142", "U/L", "30-110", 30, 110, "H"),
    row("GGT", "88", "U/L", "<50", null, 50, "H"),
    row("ALT", "35", "U/L", "<40", null, 40),
    row("AST", "29", "U/L", "<35", null, 35),
    row("Total Protein", "72", "g/L", "60-80", 60, 80),
    row("Albumin", "33", "g/L", "35-50", 35, 50, "L"),
    row("Globulin", "39", "g/L", "20-40", 20, 40),
  ],
};

const indianHaemogram: LabFixture = {
  name: "Indian lab paste with cells/cumm, lakhs/cumm, a Method column and a Bio. Ref. Interval",
  collected: "2025-08-11",
  text: pasteLines([
    "SUNRISE DIAGNOSTICS PVT. LTD.",
    "Patient Name : Mrs. JANE DOE        Age/Gender : 45 Y/F",
    "Collected On : 11/Aug/2025 09:30AM  Reported On : 11/Aug/2025 05:10PM",
    "HAEMATOLOGY",
    "Test Name                  Result     Unit          Bio. Ref. Interval    Method",
    "HAEMOGLOBIN                11.2       g/dL          12.0 - 15.0           Cyanide free SLS",
    "TOTAL LEUCOCYTE COUNT      7,800      cells/cumm    4,000 - 10,000        Impedance",
    "PLATELET COUNT             1.2        lakhs/cumm    1.5 - 4.1             Impedance",
    "PCV                        34.9       %             36 - 46               Calculated",
    "ESR                        32         mm/hr         0 - 20                Westergren",
  ]),
  rows: [
    row("HAEMOGLOBIN", "11.2", "g/dL", "12.0 - 15.0", 12, 15, "L"),
    row("TOTAL LEUCOCYTE COUNT", "7,800", "cells/cumm", "4,000 - 10,000", 4000, 10000),
    row("PLATELET COUNT", "1.2", "lakhs/cumm", "1.5 - 4.1", 1.5, 4.1, "L"),
    row("PCV", "34.9", "%", "36 - 46", 36, 46, "L"),
    row("ESR", "32", "mm/hr", "0 - 20", 0, 20, "H"),
  ],
};

const indianThyroidWithMethodLines: LabFixture = {
  name: "Indian thyroid profile whose method stands on its own line under each result",
  collected: "2025-06-24",
  text: pasteLines([
    "Sample Collected on : 24-06-2025 08:05",
    "Investigation           Observed Value    Unit       Biological Reference Interval",
    "T3, Total               1.10              ng/mL      0.60 - 1.81",
    "Method: CLIA",
    "T4, Total               6.9               µg/dL      5.01 - 12.45",
    "Method: CLIA",
    "TSH - Ultrasensitive    7.82     H        µIU/mL     0.35 - 5.50",
    "Method: CLIA",
  ]),
  rows: [
    row("T3, Total", "1.10", "ng/mL", "0.60 - 1.81", 0.6, 1.81),
    row("T4, Total", "6.9", "µg/dL", "5.01 - 12.45", 5.01, 12.45),
    row("TSH - Ultrasensitive", "7.82", "µIU/mL", "0.35 - 5.50", 0.35, 5.5, "H"),
  ],
};

const germanLaborbefund: LabFixture = {
  name: "German Laborbefund PDF with decimal commas, flags in words and units after the reference",
  collected: "2025-11-03",
  pages: [
    [
      ...line(770, [[40, "Labor Dr. Weber & Kollegen"]]),
      ...line(752, [[40, "Entnahme: 03.11.2025 08:10"], [300, "Eingang: 03.11.2025 11:45"]]),
      ...table(710, [40, 190, 250, 370, 470], ["Untersuchung", "Ergebnis", "Referenzbereich", "Einheit", "Bewertung"], [
        ["Hämoglobin", "12,1", "13,5 - 17,5", "g/dl", "erniedrigt"],
        ["Leukozyten", "6,4", "4,0 - 10,0", "/nl", ""],
        ["Thrombozyten", "245", "150 - 400", "/nl", ""],
        ["Kreatinin", "1,31", "0,70 - 1,20", "mg/dl", "erhöht"],
        ["GFR (CKD-EPI)", "58", "> 60", "ml/min/1,73m²", "erniedrigt"],
        ["CRP", "12,4", "< 5,0", "mg/l", "erhöht"],
        ["TSH basal", "2,1", "0,27 - 4,20", "µIU/ml", ""],
      ]),
    ],
  ],
  rows: [
    row("Hämoglobin", "12,1", "g/dl", "13,5 - 17,5", 13.5, 17.5, "L"),
    row("Leukozyten", "6,4", "/nl", "4,0 - 10,0", 4, 10),
    row("Thrombozyten", "245", "/nl", "150 - 400", 150, 400),
    row("Kreatinin", "1,31", "mg/dl", "0,70 - 1,20", 0.7, 1.2, "H"),
    row("GFR (CKD-EPI)", "58", "ml/min/1,73m²", "> 60", 60, null, "L"),
    row("CRP", "12,4", "mg/l", "< 5,0", null, 5, "H"),
    row("TSH basal", "2,1", "µIU/ml", "0,27 - 4,20", 0.27, 4.2),
  ],
};

const frenchBilanWithPreviousResults: LabFixture = {
  name: "French bilan pasted with a column of earlier results (antériorités) beside the references",
  collected: "2025-06-24",
  text: pasteLines([
    "LABORATOIRE DE BIOLOGIE MÉDICALE DU PARC",
    "Prélevé le 24/06/2025 à 08h15",
    "                     Résultat        Valeurs de référence    Antériorités",
    "Hémoglobine          13,2 g/dL       12,0 - 16,0             12,8 (12/01/2025)",
    "Plaquettes           320 G/L         150 - 400               298 (12/01/2025)",
    "TSH ultrasensible    5,84 µUI/mL     0,27 - 4,20             3,10 (12/01/2025)",
    "Ferritine            18 µg/L         20 - 200                25 (12/01/2025)",
  ]),
  rows: [
    row("Hémoglobine", "13,2", "g/dL", "12,0 - 16,0", 12, 16),
    row("Plaquettes", "320", "G/L", "150 - 400", 150, 400),
    row("TSH ultrasensible", "5,84", "µUI/mL", "0,27 - 4,20", 0.27, 4.2, "H"),
    row("Ferritine", "18", "µg/L", "20 - 200", 20, 200, "L"),
  ],
};

const frenchBilanPdf: LabFixture = {
  name: "French bilan PDF with flags in words and µUI/mL",
  collected: "2025-02-17",
  pages: [
    [
      ...line(770, [[40, "Date de prélèvement : 17/02/2025"]]),
      ...table(730, [40, 210, 280, 350, 440], ["Analyse", "Résultat", "Unité", "Valeurs de référence", ""], [
        ["Glycémie à jeun", "1,26", "g/L", "0,70 - 1,10", "élevé"],
        ["Cholestérol total", "2,45", "g/L", "< 2,00", "élevé"],
        ["TSH", "2,05", "µUI/mL", "0,40 - 4,00", ""],
        ["Vitamine D", "14", "ng/mL", "30 - 100", "bas"],
      ]),
    ],
  ],
  rows: [
    row("Glycémie à jeun", "1,26", "g/L", "0,70 - 1,10", 0.7, 1.1, "H"),
    row("Cholestérol total", "2,45", "g/L", "< 2,00", null, 2, "H"),
    row("TSH", "2,05", "µUI/mL", "0,40 - 4,00", 0.4, 4),
    row("Vitamine D", "14", "ng/mL", "30 - 100", 30, 100, "L"),
  ],
};

const spanishAnalitica: LabFixture = {
  name: "Spanish analítica paste with alto and bajo after the value and a day-first date told by its language",
  collected: "2025-05-07",
  text: pasteLines([
    "HOSPITAL UNIVERSITARIO - ANÁLISIS CLÍNICOS",
    "Fecha de extracción: 07/05/2025",
    "Prueba                  Resultado      Unidades    Valores de referencia",
    "Glucosa                 112 alto       mg/dL       74 - 106",
    "Colesterol total        232 alto       mg/dL       < 200",
    "Hierro                  45 bajo        µg/dL       59 - 158",
    "Hemoglobina             14,1           g/dL        12,0 - 15,5",
    "Leucocitos              6,80           x10^3/µL    4,00 - 11,00",
  ]),
  rows: [
    row("Glucosa", "112", "mg/dL", "74 - 106", 74, 106, "H"),
    row("Colesterol total", "232", "mg/dL", "< 200", null, 200, "H"),
    row("Hierro", "45", "µg/dL", "59 - 158", 59, 158, "L"),
    row("Hemoglobina", "14,1", "g/dL", "12,0 - 15,5", 12, 15.5),
    row("Leucocitos", "6,80", "x10^3/µL", "4,00 - 11,00", 4, 11),
  ],
};

const NBSP = "\u00a0";
const ZWSP = "\u200b";

const portalCopyWithInvisibleSpaces: LabFixture = {
  name: "US portal table copied with no-break and zero-width spaces, CRLF line ends, blank lines and a minus sign",
  collected: "2025-12-03",
  text: [
    "Basic Metabolic Panel and A1c",
    `Collected on Dec 3, 2025${NBSP}7:42 AM`,
    "",
    "Component\tYour Value\tStandard Range\tFlag",
    "",
    `Hemoglobin A1c\t6.1${ZWSP} %\t4.0${NBSP}-${NBSP}5.6 %\tHigh`,
    "",
    `Glucose\t${ZWSP}126 mg/dL\t70${NBSP}-${NBSP}99 mg/dL\tHigh`,
    "",
    `Base Excess\t\u22122.1 mmol/L\t\u22122.0${NBSP}-${NBSP}2.0 mmol/L\tLow`,
    "",
    `Sodium\t140 mmol/L\t136${NBSP}-${NBSP}145 mmol/L\t`,
    "",
  ].join("\r\n"),
  rows: [
    row("Hemoglobin A1c", "6.1", "%", "4.0 - 5.6", 4, 5.6, "H"),
    row("Glucose", "126", "mg/dL", "70 - 99", 70, 99, "H"),
    row("Base Excess", "-2.1", "mmol/L", "-2.0 - 2.0", -2, 2, "L"),
    row("Sodium", "140", "mmol/L", "136 - 145", 136, 145),
  ],
};

const cumulativeNewestFirst: LabFixture = {
  name: "cumulative PDF with three dated result columns, newest first, two-digit years",
  pages: [
    [
      ...line(770, [[40, "CUMULATIVE RESULTS - CHEMISTRY"]]),
      ...table(730, [40, 190, 250, 310, 380, 460], ["Test", "12/01/25", "09/14/25", "06/02/25", "Units", "Range"], [
        ["Hemoglobin", "10.1 L", "11.4 L", "12.6", "g/dL", "12.0-15.5"],
        ["Creatinine", "1.9 H", "1.4 H", "1.1", "mg/dL", "0.6-1.2"],
        ["Potassium", "5.4 H", "4.9", "4.4", "mmol/L", "3.5-5.1"],
      ]),
    ],
  ],
  rows: [
    drawnOn("2025-12-01", row("Hemoglobin", "10.1", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    drawnOn("2025-09-14", row("Hemoglobin", "11.4", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    drawnOn("2025-06-02", row("Hemoglobin", "12.6", "g/dL", "12.0-15.5", 12, 15.5)),
    drawnOn("2025-12-01", row("Creatinine", "1.9", "mg/dL", "0.6-1.2", 0.6, 1.2, "H")),
    drawnOn("2025-09-14", row("Creatinine", "1.4", "mg/dL", "0.6-1.2", 0.6, 1.2, "H")),
    drawnOn("2025-06-02", row("Creatinine", "1.1", "mg/dL", "0.6-1.2", 0.6, 1.2)),
    drawnOn("2025-12-01", row("Potassium", "5.4", "mmol/L", "3.5-5.1", 3.5, 5.1, "H")),
    drawnOn("2025-09-14", row("Potassium", "4.9", "mmol/L", "3.5-5.1", 3.5, 5.1)),
    drawnOn("2025-06-02", row("Potassium", "4.4", "mmol/L", "3.5-5.1", 3.5, 5.1)),
  ],
};

const cumulativeNewestLastMonthNames: LabFixture = {
  name: "portal trend table copied with tabs, month-name dates, newest last",
  text: [
    "Lipid Panel - Past Results",
    "Name\tStandard Range\tMar 4, 2025\tJul 22, 2025\tNov 18, 2025",
    "Cholesterol, Total\t<200 mg/dL\t241 (H)\t226 (H)\t198",
    "LDL Cholesterol\t<100 mg/dL\t162 (H)\t148 (H)\t121 (H)",
    "HDL Cholesterol\t>39 mg/dL\t41\t44\t47",
  ].join("\n"),
  rows: [
    drawnOn("2025-03-04", row("Cholesterol, Total", "241", "mg/dL", "<200", null, 200, "H")),
    drawnOn("2025-07-22", row("Cholesterol, Total", "226", "mg/dL", "<200", null, 200, "H")),
    drawnOn("2025-11-18", row("Cholesterol, Total", "198", "mg/dL", "<200", null, 200)),
    drawnOn("2025-03-04", row("LDL Cholesterol", "162", "mg/dL", "<100", null, 100, "H")),
    drawnOn("2025-07-22", row("LDL Cholesterol", "148", "mg/dL", "<100", null, 100, "H")),
    drawnOn("2025-11-18", row("LDL Cholesterol", "121", "mg/dL", "<100", null, 100, "H")),
    drawnOn("2025-03-04", row("HDL Cholesterol", "41", "mg/dL", ">39", 39, null)),
    drawnOn("2025-07-22", row("HDL Cholesterol", "44", "mg/dL", ">39", 39, null)),
    drawnOn("2025-11-18", row("HDL Cholesterol", "47", "mg/dL", ">39", 39, null)),
  ],
};

const doctorsEmail: LabFixture = {
  name: "a doctor's e-mail giving results in sentences above a signature with phone numbers",
  collected: "2025-09-02",
  text: pasteLines([
    "From: Riverside Family Practice <results@riverside-practice.example>",
    "Sent: Tuesday, September 9, 2025 4:02 PM",
    "To: Jane Doe",
    "Subject: Your blood test results",
    "",
    "Dear Jane,",
    "",
    "Your blood was drawn on September 2, 2025 and the results are back.",
    "Your cholesterol came back at 245 mg/dL, which is higher than we would like.",
    "Your TSH was 2.3, which is normal.",
    "",
    "Please book a follow-up appointment in 3 months.",
    "",
    "Kind regards,",
    "Dr. Amelia Hart",
    "Riverside Family Practice",
    "Tel: 555-0142 | Fax: 555-0143",
    "Suite 200, 14 Mill Road",
  ]),
  rows: [
    heldRow("it is written in a sentence, not printed as a result", "Cholesterol", "245", "mg/dL", ""),
    heldRow("it is written in a sentence, not printed as a result", "TSH", "2.3", "", ""),
  ],
};

// A landscape report drawn on a portrait page turned by its /Rotate: each
// text runs up the page as stored, and shows upright once turned.
const turnedQuarter = (texts: readonly PdfText[]): PdfText[] =>
  texts.map((text) => ({ ...text, x: 612 - text.y, y: text.x, matrix: [0, 1, -1, 0] }));

const rotatedPage: LabFixture = {
  name: "a landscape report on a page turned by a quarter, after an upright first page",
  collected: "2025-04-22",
  pages: [
    [
      ...line(760, [[40, "Collected: 04/22/2025 07:50"]]),
      ...table(720, [40, 220, 290, 360, 450], ["Test", "Result", "Flag", "Units", "Reference"], [
        ["Sodium", "138", "", "mmol/L", "136-145"],
        ["Potassium", "4.0", "", "mmol/L", "3.5-5.1"],
      ]),
    ],
    {
      rotate: 90,
      texts: turnedQuarter(
        table(560, [40, 260, 340, 420, 540], ["Test", "Result", "Flag", "Units", "Reference Range"], [
          ["Troponin I", "0.31", "H", "ng/mL", "<0.04"],
          ["Hemoglobin", "7.9", "L", "g/dL", "12.0-15.5"],
          ["Platelets", "42", "LL", "x10E3/uL", "150-400"],
        ]),
      ),
    },
  ],
  rows: [
    row("Sodium", "138", "mmol/L", "136-145", 136, 145),
    row("Potassium", "4.0", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Troponin I", "0.31", "ng/mL", "<0.04", null, 0.04, "H"),
    row("Hemoglobin", "7.9", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    row("Platelets", "42", "x10E3/uL", "150-400", 150, 400, "LL"),
  ],
};

const spaced = (texts: readonly PdfText[], charSpacing: number): PdfText[] => texts.map((text) => ({ ...text, charSpacing }));

const letterSpacedPage: LabFixture = {
  name: "a PDF whose every text is letter-spaced and whose values are drawn glyph by glyph",
  collected: "2025-07-09",
  pages: [
    [
      ...spaced(line(760, [[40, "Date Collected: 07/09/2025"]]), 2),
      ...spaced(line(720, [[40, "Test"], [220, "Result"], [290, "Flag"], [360, "Units"], [450, "Reference"]]), 2),
      ...[
        ["Glucose", "88", "", "mg/dL", "70-99"],
        ["Calcium", "10.9", "H", "mg/dL", "8.7-10.2"],
        ["Albumin", "3.1", "L", "g/dL", "3.5-5.5"],
      ].flatMap(([name, value, flag, unit, range], index) => {
        const y = 700 - index * 18;
        return [
          { x: 40, y, text: name, charSpacing: 2 },
          { x: 220, y, text: value, charSpacing: 2, pieces: "glyphs" as const },
          ...(flag ? [{ x: 290, y, text: flag, charSpacing: 2 }] : []),
          { x: 360, y, text: unit, charSpacing: 2 },
          { x: 450, y, text: range, charSpacing: 2, pieces: "glyphs" as const },
        ];
      }),
    ],
  ],
  rows: [
    row("Glucose", "88", "mg/dL", "70-99", 70, 99),
    row("Calcium", "10.9", "mg/dL", "8.7-10.2", 8.7, 10.2, "H"),
    row("Albumin", "3.1", "g/dL", "3.5-5.5", 3.5, 5.5, "L"),
  ],
};

const COLUMNS = [40, 220, 290, 360, 450] as const;

const tableOverTwoPages: LabFixture = {
  name: "a two-page report whose second page continues the table without its titles",
  collected: "2025-01-28",
  pages: [
    [
      ...line(770, [[40, "Westside Medical Laboratory"]]),
      ...line(752, [[40, "Collection Date: 01/28/2025"]]),
      ...table(710, COLUMNS, ["Test", "Result", "Flag", "Units", "Reference Interval"], [
        ["Iron", "38", "L", "ug/dL", "50-170"],
        ["TIBC", "455", "H", "ug/dL", "250-450"],
      ]),
      ...line(40, [[270, "Page 1 of 2"]]),
    ],
    [
      ...line(770, [[40, "Westside Medical Laboratory"]]),
      ...tableRows(730, COLUMNS, [
        ["Ferritin", "6", "L", "ng/mL", "15-150"],
        ["Vitamin B12", "412", "", "pg/mL", "232-1245"],
        ["Folate", "3.1", "L", "ng/mL", ">3.8"],
      ]),
      ...line(40, [[270, "Page 2 of 2"]]),
    ],
  ],
  rows: [
    row("Iron", "38", "ug/dL", "50-170", 50, 170, "L"),
    row("TIBC", "455", "ug/dL", "250-450", 250, 450, "H"),
    row("Ferritin", "6", "ng/mL", "15-150", 15, 150, "L"),
    row("Vitamin B12", "412", "pg/mL", "232-1245", 232, 1245),
    row("Folate", "3.1", "ng/mL", ">3.8", 3.8, null, "L"),
  ],
};

const previousResultColumns: LabFixture = {
  name: "a PDF with previous result and previous date columns after the reference",
  collected: "2025-10-14",
  pages: [
    [
      ...line(760, [[40, "Collected: 10/14/2025 06:20"]]),
      ...table(720, [40, 180, 230, 280, 350, 430, 500], ["Test", "Result", "Flag", "Units", "Reference", "Previous", "Prev. Date"], [
        ["Sodium", "129", "L", "mmol/L", "136-145", "134", "08/02/2025"],
        ["Potassium", "4.6", "", "mmol/L", "3.5-5.1", "5.3", "08/02/2025"],
        ["Glucose", "141", "H", "mg/dL", "70-99", "118", "08/02/2025"],
        ["Magnesium", "1.9", "", "mg/dL", "1.6-2.3", "", ""],
      ]),
    ],
  ],
  rows: [
    row("Sodium", "129", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "4.6", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Glucose", "141", "mg/dL", "70-99", 70, 99, "H"),
    row("Magnesium", "1.9", "mg/dL", "1.6-2.3", 1.6, 2.3),
  ],
};

const commentsUnderResults: LabFixture = {
  name: "a paste with comments under results, one naming the test with a number of its own",
  collected: "2025-03-18",
  text: pasteLines([
    "Specimen collected: 03/18/2025 09:40",
    "Test Result Flag Units Reference",
    "Potassium 6.3 H mmol/L 3.5-5.1",
    "  Comment: Sample haemolysed; potassium may be falsely raised. Please repeat.",
    "Hepatitis C Antibody Reactive A Non-Reactive",
    "  Hepatitis C Antibody signal to cut-off ratio 8.42",
    "  Confirmation by HCV RNA PCR is recommended.",
    "Vitamin D, 25-OH 22 L ng/mL 30-100",
    "  Note: levels of 20-29 ng/mL are regarded as insufficiency.",
  ]),
  rows: [
    row("Potassium", "6.3", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Hepatitis C Antibody", "Reactive", "", "Non-Reactive", null, null, "ABNORMAL"),
    row("Vitamin D, 25-OH", "22", "ng/mL", "30-100", 30, 100, "L"),
  ],
};

const referencesOfSeveralLines: LabFixture = {
  name: "a paste whose references run over several labelled lines set in under the first: cycle phases and age bands",
  collected: "2025-05-30",
  text: pasteLines([
    "Collected: 05/30/2025",
    "Test Result Flag Units Reference",
    "Estradiol 212 pg/mL Follicular phase 12.5-166",
    "                    Ovulation phase 85.8-498",
    "                    Luteal phase 43.8-211",
    "                    Postmenopause <54.7",
    "PSA, Total 3.9 H ng/mL Age 40-49: 0.0-2.5",
    "                       Age 50-59: 0.0-3.5",
  ]),
  rows: [
    row("Estradiol", "212", "pg/mL", "Follicular phase 12.5-166 Ovulation phase 85.8-498 Luteal phase 43.8-211 Postmenopause <54.7", null, null),
    row("PSA, Total", "3.9", "ng/mL", "Age 40-49: 0.0-2.5 Age 50-59: 0.0-3.5", null, null, "H"),
  ],
};

const alignedPasteWithRepeat: LabFixture = {
  name: "a space-aligned paste with flags after the reference and a heading naming a repeat draw",
  collected: "2025-03-14",
  text: pasteLines([
    "Specimen Date: 14/03/2025 06:10",
    "Test                 Result   Units     Reference Range",
    "Sodium               131      mmol/L    133 - 146        L",
    "Potassium            6.1      mmol/L    3.5 - 5.3        H",
    "Creatinine           142      umol/L    45 - 84          H",
    "",
    "REPEAT SAMPLE 14/03/2025 15:30",
    "Potassium            5.2      mmol/L    3.5 - 5.3",
  ]),
  rows: [
    row("Sodium", "131", "mmol/L", "133 - 146", 133, 146, "L"),
    row("Potassium", "6.1", "mmol/L", "3.5 - 5.3", 3.5, 5.3, "H"),
    row("Creatinine", "142", "umol/L", "45 - 84", 45, 84, "H"),
    row("Potassium", "5.2", "mmol/L", "3.5 - 5.3", 3.5, 5.3),
  ],
};

const wrappedNamesPdf: LabFixture = {
  name: "a PDF whose long names wrap over two lines with the values on the second",
  collected: "2025-09-30",
  pages: [
    [
      ...line(760, [[40, "Drawn: 09/30/2025 08:00"]]),
      ...line(720, [[40, "Test"], [200, "Result"], [260, "Flag"], [320, "Units"], [420, "Reference"]]),
      ...line(700, [[40, "Thyroid Stimulating"]]),
      ...line(688, [[40, "Hormone (TSH)"], [200, "0.12"], [260, "L"], [320, "uIU/mL"], [420, "0.45-4.50"]]),
      ...line(668, [[40, "Alkaline"]]),
      ...line(656, [[40, "Phosphatase"], [200, "188"], [260, "H"], [320, "U/L"], [420, "44-121"]]),
      ...line(636, [[40, "Albumin"], [200, "4.1"], [320, "g/dL"], [420, "3.5-5.5"]]),
    ],
  ],
  rows: [
    row("Thyroid Stimulating Hormone (TSH)", "0.12", "uIU/mL", "0.45-4.50", 0.45, 4.5, "L"),
    row("Alkaline Phosphatase", "188", "U/L", "44-121", 44, 121, "H"),
    row("Albumin", "4.1", "g/dL", "3.5-5.5", 3.5, 5.5),
  ],
};

const italianReferto: LabFixture = {
  name: "Italian referto pasted with a sampling date in words and flags as stars",
  collected: "2025-10-08",
  text: pasteLines([
    "LABORATORIO ANALISI CLINICHE",
    "Data prelievo: 8 ottobre 2025",
    "Esame                    Risultato     Unità di misura    Valori di riferimento",
    "Glicemia                 104 *         mg/dL              60 - 100",
    "Colesterolo totale       187           mg/dL              < 200",
    "Creatinina               0,82          mg/dL              0,50 - 1,10",
    "Emoglobina               11,4 *        g/dL               12,0 - 16,0",
  ]),
  rows: [
    row("Glicemia", "104", "mg/dL", "60 - 100", 60, 100, "ABNORMAL"),
    row("Colesterolo totale", "187", "mg/dL", "< 200", null, 200),
    row("Creatinina", "0,82", "mg/dL", "0,50 - 1,10", 0.5, 1.1),
    row("Emoglobina", "11,4", "g/dL", "12,0 - 16,0", 12, 16, "ABNORMAL"),
  ],
};

const arrowsAndPlusFlags: LabFixture = {
  name: "a paste flagging with arrows, plus signs and H↑ beside the value",
  collected: "2025-11-20",
  text: pasteLines([
    "Date of collection: 2025-11-20",
    "Test Result Units Reference",
    "CRP 86 ++ mg/L <5",
    "Glucose 61 ↓ mg/dL 70-99",
    "ALT 97 H↑ U/L 7-56",
    "Sodium 140 mmol/L 136-145",
    "Troponin T 52 ▲ ng/L <14",
  ]),
  rows: [
    // "++" says how far out, not on which side: the range tells.
    row("CRP", "86", "mg/L", "<5", null, 5, "ABNORMAL"),
    row("Glucose", "61", "mg/dL", "70-99", 70, 99, "L"),
    row("ALT", "97", "U/L", "7-56", 7, 56, "H"),
    row("Sodium", "140", "mmol/L", "136-145", 136, 145),
    row("Troponin T", "52", "ng/L", "<14", null, 14, "H"),
  ],
};

const undatedReport: LabFixture = {
  name: "a report that prints no collection date, only a date of birth and a print time",
  pages: [
    [
      ...line(770, [[40, "Patient: Jane Doe"], [300, "DOB: 01/02/1980"]]),
      ...table(720, COLUMNS, ["Test", "Result", "Flag", "Units", "Reference"], [
        ["Ferritin", "9", "L", "ng/mL", "15-150"],
        ["Iron", "60", "", "ug/dL", "50-170"],
      ]),
    ],
  ],
  rows: [row("Ferritin", "9", "ng/mL", "15-150", 15, 150, "L"), row("Iron", "60", "ug/dL", "50-170", 50, 170)],
};

const frenchCumulativePdf: LabFixture = {
  name: "French PDF whose earlier results stand in a dated column of their own after the references",
  collected: "2025-09-15",
  pages: [
    [
      ...line(770, [[40, "Prélèvement : 15/09/2025 07:45"]]),
      ...table(730, [40, 200, 300, 420, 500], ["Examen", "Résultat", "Valeurs de référence", "Antériorité", "Date"], [
        ["Créatinine", "96 µmol/L", "45 - 84", "78", "03/03/2025"],
        ["Potassium", "3,2 mmol/L", "3,5 - 5,1", "4,1", "03/03/2025"],
        ["CRP", "< 1 mg/L", "< 5", "", ""],
      ]),
    ],
  ],
  rows: [
    row("Créatinine", "96", "µmol/L", "45 - 84", 45, 84, "H"),
    row("Potassium", "3,2", "mmol/L", "3,5 - 5,1", 3.5, 5.1, "L"),
    row("CRP", "< 1", "mg/L", "< 5", null, 5),
  ],
};

const dutchUitslag: LabFixture = {
  name: "Dutch report pasted with its own column titles, dashes between day, month and year, and flags in words",
  collected: "2025-11-03",
  text: pasteLines([
    "Klinisch Chemisch Laboratorium",
    "Afnamedatum: 03-11-2025 08:20",
    "Bepaling              Uitslag    Eenheid     Referentiewaarde",
    "Hemoglobine           7,1 laag   mmol/L      7,5 - 10,0",
    "Leukocyten            6,2        10^9/L      4,0 - 10,0",
    "Kreatinine            131 hoog   µmol/L      60 - 110",
    "Glucose (nuchter)     5,4        mmol/L      4,0 - 6,0",
  ]),
  rows: [
    row("Hemoglobine", "7,1", "mmol/L", "7,5 - 10,0", 7.5, 10, "L"),
    row("Leukocyten", "6,2", "10^9/L", "4,0 - 10,0", 4, 10),
    row("Kreatinine", "131", "µmol/L", "60 - 110", 60, 110, "H"),
    row("Glucose (nuchter)", "5,4", "mmol/L", "4,0 - 6,0", 4, 6),
  ],
};

const portugueseAnalises: LabFixture = {
  name: "Portuguese report with a sampling date, a Resultado column and units after the references",
  collected: "2025-06-24",
  text: [
    "Data da colheita: 24/06/2025",
    "Análise\tResultado\tValores de referência\tUnidades",
    "Hemoglobina\t11,9\t12,0 - 15,5\tg/dL",
    "Plaquetas\t452\t150 - 400\t10^3/µL",
    "Ferritina\t35\t15 - 150\tng/mL",
  ].join("\n"),
  rows: [
    row("Hemoglobina", "11,9", "g/dL", "12,0 - 15,5", 12, 15.5, "L"),
    row("Plaquetas", "452", "10^3/µL", "150 - 400", 150, 400, "H"),
    row("Ferritina", "35", "ng/mL", "15 - 150", 15, 150),
  ],
};

const germanCumulative: LabFixture = {
  name: "German cumulative paste with three dated columns, day first with dots, newest first",
  text: [
    "Kumulativbefund",
    "Parameter\t01.12.2025\t14.09.2025\t02.06.2025\tEinheit\tReferenzbereich",
    "Hämoglobin\t10,1\t11,4\t12,6\tg/dl\t12,0 - 15,5",
    "Kreatinin\t1,9\t1,4\t1,1\tmg/dl\t0,5 - 1,0",
  ].join("\n"),
  rows: [
    drawnOn("2025-12-01", row("Hämoglobin", "10,1", "g/dl", "12,0 - 15,5", 12, 15.5, "L")),
    drawnOn("2025-09-14", row("Hämoglobin", "11,4", "g/dl", "12,0 - 15,5", 12, 15.5, "L")),
    drawnOn("2025-06-02", row("Hämoglobin", "12,6", "g/dl", "12,0 - 15,5", 12, 15.5)),
    drawnOn("2025-12-01", row("Kreatinin", "1,9", "mg/dl", "0,5 - 1,0", 0.5, 1, "H")),
    drawnOn("2025-09-14", row("Kreatinin", "1,4", "mg/dl", "0,5 - 1,0", 0.5, 1, "H")),
    drawnOn("2025-06-02", row("Kreatinin", "1,1", "mg/dl", "0,5 - 1,0", 0.5, 1, "H")),
  ],
};

const alignedCumulativeNewestLast: LabFixture = {
  name: "space-aligned cumulative paste, newest last, dates with month names and times",
  text: pasteLines([
    "RESULTS HISTORY",
    "Test            02-Jun-2025 08:10   14-Sep-2025 07:55   01-Dec-2025 08:30   Units     Ref Range",
    "Sodium          138                 135                 129 L               mmol/L    136-145",
    "TSH             2.10                3.40                6.80 H              mIU/L     0.40-4.50",
  ]),
  rows: [
    drawnOn("2025-06-02", row("Sodium", "138", "mmol/L", "136-145", 136, 145)),
    drawnOn("2025-09-14", row("Sodium", "135", "mmol/L", "136-145", 136, 145, "L")),
    drawnOn("2025-12-01", row("Sodium", "129", "mmol/L", "136-145", 136, 145, "L")),
    drawnOn("2025-06-02", row("TSH", "2.10", "mIU/L", "0.40-4.50", 0.4, 4.5)),
    drawnOn("2025-09-14", row("TSH", "3.40", "mIU/L", "0.40-4.50", 0.4, 4.5)),
    drawnOn("2025-12-01", row("TSH", "6.80", "mIU/L", "0.40-4.50", 0.4, 4.5, "H")),
  ],
};

const emailWithEarlierValue: LabFixture = {
  name: "a practice nurse's e-mail with a value that rose from an earlier one and a potassium slightly low",
  collected: "2025-10-06",
  text: pasteLines([
    "Hi Jane,",
    "",
    "Dr. Hart has looked at the bloods you had taken on 06/10/2025.",
    "Your HbA1c is 53 mmol/mol, up from 48 mmol/mol in April, so we would like to see you.",
    "Your potassium was slightly low at 3.3 mmol/L; please eat more fruit and we will repeat it.",
    "",
    "Best wishes,",
    "Sarah Collins, Practice Nurse",
    "The Elms Surgery | 01632 960 431",
  ]),
  rows: [
    heldRow("it is written in a sentence, not printed as a result", "HbA1c", "53", "mmol/mol", ""),
    heldRow("it is written in a sentence, not printed as a result", "Potassium", "3.3", "mmol/L", ""),
  ],
};

const portalFieldLines: LabFixture = {
  name: "portal page copied one field a line, each result under a heading naming the test",
  collected: "2025-08-04",
  text: pasteLines([
    "Test Results",
    "Collected: Aug 4, 2025",
    "",
    "Vitamin D, 25-Hydroxy",
    "Component",
    "Vitamin D, 25-Hydroxy",
    "Your Value",
    "17 ng/mL",
    "Standard Range",
    "30 - 100 ng/mL",
    "Flag",
    "Low",
    "",
    "Vitamin B12",
    "Component",
    "Vitamin B12",
    "Your Value",
    "512 pg/mL",
    "Standard Range",
    "232 - 1245 pg/mL",
  ]),
  rows: [
    row("Vitamin D, 25-Hydroxy", "17", "ng/mL", "30 - 100", 30, 100, "L"),
    row("Vitamin B12", "512", "pg/mL", "232 - 1245", 232, 1245),
  ],
};

const turnedAnticlockwise: LabFixture = {
  name: "a single landscape page turned the other way, by three quarters",
  collected: "2025-04-22",
  pages: [
    {
      rotate: 270,
      texts: [
        ...line(580, [[40, "Date of collection: 22/04/2025"], [400, "Reported: 23/04/2025"]]),
        ...table(540, [40, 260, 340, 420, 540], ["Test", "Result", "Flag", "Units", "Reference Range"], [
          ["Free T4", "8.1", "L", "pmol/L", "12.0-22.0"],
          ["TSH", "11.2", "H", "mU/L", "0.27-4.20"],
        ]),
      ].map((text) => ({ ...text, x: text.y, y: 792 - text.x, matrix: [0, -1, 1, 0] as [number, number, number, number] })),
    },
  ],
  rows: [
    row("Free T4", "8.1", "pmol/L", "12.0-22.0", 12, 22, "L"),
    row("TSH", "11.2", "mU/L", "0.27-4.20", 0.27, 4.2, "H"),
  ],
};

const wideLetterSpacing: LabFixture = {
  name: "a PDF letter-spaced widely, names of two words and ranges drawn in three pieces",
  collected: "2025-07-09",
  pages: [
    [
      ...spaced(line(760, [[40, "Collected: 07/09/2025"]]), 3.5),
      ...spaced(line(720, [[40, "Test"], [240, "Result"], [320, "Units"], [420, "Reference"]]), 3.5),
      ...[
        ["Vitamin D", "19", "ng/mL", "30-100"],
        ["Total Protein", "6.3", "g/dL", "6.0-8.5"],
        ["Free T4", "1.9", "ng/dL", "0.8-1.8"],
      ].flatMap(([name, value, unit, range], index) => {
        const y = 700 - index * 20;
        const dash = range.indexOf("-");
        return [
          { x: 40, y, text: name, charSpacing: 3.5 },
          { x: 240, y, text: value, charSpacing: 3.5 },
          { x: 320, y, text: unit, charSpacing: 3.5 },
          { x: 420, y, text: range, charSpacing: 3.5, pieces: [dash, dash + 1] },
        ];
      }),
    ],
  ],
  rows: [
    row("Vitamin D", "19", "ng/mL", "30-100", 30, 100, "L"),
    row("Total Protein", "6.3", "g/dL", "6.0-8.5", 6, 8.5),
    row("Free T4", "1.9", "ng/dL", "0.8-1.8", 0.8, 1.8, "H"),
  ],
};

const britishClinicalDetails: LabFixture = {
  name: "British chemistry paste with clinical details, a comment line, values below detection and an eGFR",
  collected: "2025-02-11",
  text: pasteLines([
    "Clinical details: tired all the time, ?hypothyroid",
    "Specimen received: 11.02.2025 10:02",
    "Test                 Result      Units          Ref. range",
    "Serum CRP            <4          mg/L           0 - 5",
    "Serum TSH            6.9         mU/L           0.27 - 4.20      H",
    "Serum free T4        11.2        pmol/L         12 - 22          L",
    "eGFR                 >90         mL/min/1.73m2",
    "Comment: Suggest repeat thyroid function in 6 weeks.",
    "Serum ferritin       8           ug/L           13 - 150         L",
  ]),
  rows: [
    row("Serum CRP", "<4", "mg/L", "0 - 5", 0, 5),
    row("Serum TSH", "6.9", "mU/L", "0.27 - 4.20", 0.27, 4.2, "H"),
    row("Serum free T4", "11.2", "pmol/L", "12 - 22", 12, 22, "L"),
    row("eGFR", ">90", "mL/min/1.73m2", "", null, null),
    row("Serum ferritin", "8", "ug/L", "13 - 150", 13, 150, "L"),
  ],
};

const indianLipidWithRiskBands: LabFixture = {
  name: "Indian lipid profile with risk bands under each reference and values glued to their flags",
  collected: "2025-08-11",
  text: pasteLines([
    "Sample Collected On: 11-Aug-2025 08:45",
    "Test Name              Result        Unit     Bio. Ref. Interval",
    "Cholesterol, Total     236 H         mg/dL    Desirable: <200",
    "                                              Borderline High: 200-239",
    "                                              High: >=240",
    "HDL Cholesterol        38 L          mg/dL    >40",
    "Triglycerides          142           mg/dL    <150",
  ]),
  rows: [
    row("Cholesterol, Total", "236", "mg/dL", "Desirable: <200 Borderline High: 200-239 High: >=240", null, null, "H"),
    row("HDL Cholesterol", "38", "mg/dL", ">40", 40, null, "L"),
    row("Triglycerides", "142", "mg/dL", "<150", null, 150),
  ],
};

const spanishTabbedAbbreviations: LabFixture = {
  name: "Spanish report copied with tabs, abbreviated titles and a flag column of asterisks",
  collected: "2025-03-21",
  text: [
    "Fecha de obtención: 21/03/2025",
    "Determinación\tResultado\t\tUnidades\tIntervalo de referencia",
    "Sodio\t131\t*\tmmol/L\t135 - 145",
    "Potasio\t4,2\t\tmmol/L\t3,5 - 5,1",
    "Urea\t58\t*\tmg/dL\t10 - 50",
  ].join("\n"),
  rows: [
    row("Sodio", "131", "mmol/L", "135 - 145", 135, 145, "ABNORMAL"),
    row("Potasio", "4,2", "mmol/L", "3,5 - 5,1", 3.5, 5.1),
    row("Urea", "58", "mg/dL", "10 - 50", 10, 50, "ABNORMAL"),
  ],
};

// Points grouping thousands beside decimal commas: sure for counts per volume, else the number cannot be told.
const spanishCountsWithPoints: LabFixture = {
  name: "Spanish blood count whose counts group thousands with points beside decimal commas",
  collected: "2025-03-21",
  text: pasteLines([
    "Fecha de extracción: 21/03/2025",
    "HEMOGRAMA",
    "Hemoglobina 13,1 g/dL 12,0 - 15,5",
    "Leucocitos 7.800 /mm3 4.000 - 10.000",
    "Plaquetas 95.000 /mm3 150.000 - 400.000",
    "VCM 88,2 fL 80,0 - 100,0",
  ]),
  rows: [
    row("Hemoglobina", "13,1", "g/dL", "12,0 - 15,5", 12, 15.5),
    // Counts per volume are whole numbers: beside decimal commas, their points group thousands.
    { ...row("Leucocitos", "7.800", "/mm3", "4.000 - 10.000", 4000, 10000), number: 7800 },
    { ...row("Plaquetas", "95.000", "/mm3", "150.000 - 400.000", 150000, 400000, "L"), number: 95000 },
    row("VCM", "88,2", "fL", "80,0 - 100,0", 80, 100),
  ],
};

const wordResultsInOtherLanguages: LabFixture = {
  name: "urine tests whose results are words in Italian, French, German and Dutch",
  collected: "2025-10-08",
  text: pasteLines([
    "Data prelievo: 8 ottobre 2025",
    "Esame Risultato Unità Valori di riferimento",
    "Nitriti Negativo Negativo",
    "Proteine urine Presente Assente",
    "Leucocytes Positif Négatif",
    "Nitrit negativ negativ",
    "Eiweiß positiv negativ",
    "Glucose urine negatief negatief",
    "Emoglobina 12,1 g/dL 12,0 - 16,0",
  ]),
  rows: [
    row("Nitriti", "Negativo", "", "Negativo", null, null),
    row("Proteine urine", "Presente", "", "Assente", null, null, "ABNORMAL"),
    row("Leucocytes", "Positif", "", "Négatif", null, null, "ABNORMAL"),
    row("Nitrit", "negativ", "", "negativ", null, null),
    row("Eiweiß", "positiv", "", "negativ", null, null, "ABNORMAL"),
    row("Glucose urine", "negatief", "", "negatief", null, null),
    row("Emoglobina", "12,1", "g/dL", "12,0 - 16,0", 12, 16),
  ],
};

const portalCsvExport: LabFixture = {
  name: "a portal's export of comma-separated values, thousands in quotes",
  collected: "2025-03-21",
  text: pasteLines([
    "Collected: 03/21/2025",
    "Test,Result,Units,Reference Range,Flag",
    "Glucose,105,mg/dL,70-99,H",
    "Sodium,139,mmol/L,136-145,",
    "Potassium,3.2,mmol/L,3.5-5.1,L",
    'WBC,"12,400",/uL,"4,500-11,000",H',
  ]),
  rows: [
    row("Glucose", "105", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
    row("Potassium", "3.2", "mmol/L", "3.5-5.1", 3.5, 5.1, "L"),
    row("WBC", "12,400", "/uL", "4,500-11,000", 4500, 11000, "H"),
  ],
};

const germanSemicolonExport: LabFixture = {
  name: "a German export of semicolon-separated values with decimal commas",
  collected: "2025-11-03",
  text: pasteLines([
    "Entnahme: 03.11.2025",
    "Parameter;Ergebnis;Einheit;Referenzbereich",
    "Natrium;139;mmol/l;135 - 145",
    "Kalium;5,6;mmol/l;3,5 - 5,1",
    "Ferritin;12;ng/ml;15 - 150",
  ]),
  rows: [
    row("Natrium", "139", "mmol/l", "135 - 145", 135, 145),
    row("Kalium", "5,6", "mmol/l", "3,5 - 5,1", 3.5, 5.1, "H"),
    row("Ferritin", "12", "ng/ml", "15 - 150", 15, 150, "L"),
  ],
};

const germanPanelsSideBySide: LabFixture = {
  name: "German PDF of two panels side by side, chemistry beside urine results in words",
  collected: "2025-11-03",
  pages: [
    [
      ...line(760, [[40, "Entnahme: 03.11.2025"]]),
      ...table(720, [40, 150, 210, 270, 360, 470, 530], ["Untersuchung", "Ergebnis", "Einheit", "Referenz", "Untersuchung", "Ergebnis", "Referenz"], [
        ["Natrium", "139", "mmol/l", "135-145", "Nitrit", "negativ", "negativ"],
        ["Kalium", "5,6", "mmol/l", "3,5-5,1", "Eiweiß", "positiv", "negativ"],
      ]),
    ],
  ],
  rows: [
    row("Natrium", "139", "mmol/l", "135-145", 135, 145),
    row("Kalium", "5,6", "mmol/l", "3,5-5,1", 3.5, 5.1, "H"),
    row("Nitrit", "negativ", "", "negativ", null, null),
    row("Eiweiß", "positiv", "", "negativ", null, null, "ABNORMAL"),
  ],
};

const wordFindingsWithoutReferences: LabFixture = {
  name: "results in several words without references: a blood group, qualified findings and microbiology's negatives",
  collected: "2025-03-21",
  text: pasteLines([
    "Collected: 03/21/2025",
    "Test Result Units Reference",
    "Glucose 92 mg/dL 70-99",
    "Blood Group O Rh Positive",
    "Appearance Slightly cloudy",
    "Urine Culture No growth",
    "Gram Stain No organisms seen",
    "Malaria Parasite Not seen",
  ]),
  rows: [
    row("Glucose", "92", "mg/dL", "70-99", 70, 99),
    row("Blood Group", "O Rh Positive", "", "", null, null),
    row("Appearance", "Slightly cloudy", "", "", null, null),
    row("Urine Culture", "No growth", "", "", null, null),
    row("Gram Stain", "No organisms seen", "", "", null, null),
    row("Malaria Parasite", "Not seen", "", "", null, null),
  ],
};

export const WORLD_LAYOUTS: readonly LabFixture[] = [
  britishBloodCount,
  britishRangeBeforeUnit,
  australianLiverPanel,
  indianHaemogram,
  indianThyroidWithMethodLines,
  germanLaborbefund,
  frenchBilanWithPreviousResults,
  frenchBilanPdf,
  spanishAnalitica,
  portalCopyWithInvisibleSpaces,
  cumulativeNewestFirst,
  cumulativeNewestLastMonthNames,
  doctorsEmail,
  rotatedPage,
  letterSpacedPage,
  tableOverTwoPages,
  previousResultColumns,
  commentsUnderResults,
  referencesOfSeveralLines,
  alignedPasteWithRepeat,
  wrappedNamesPdf,
  italianReferto,
  arrowsAndPlusFlags,
  undatedReport,
  frenchCumulativePdf,
  dutchUitslag,
  portugueseAnalises,
  germanCumulative,
  alignedCumulativeNewestLast,
  emailWithEarlierValue,
  portalFieldLines,
  turnedAnticlockwise,
  wideLetterSpacing,
  britishClinicalDetails,
  indianLipidWithRiskBands,
  spanishTabbedAbbreviations,
  spanishCountsWithPoints,
  wordResultsInOtherLanguages,
  portalCsvExport,
  germanSemicolonExport,
  germanPanelsSideBySide,
  wordFindingsWithoutReferences,
];
