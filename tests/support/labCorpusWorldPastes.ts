// Lab reports as people paste them or save them as text, in the layouts of
// hospitals and labs around the world: UK, Australian, Indian, German,
// French, Spanish, Italian, Dutch and Portuguese reports, portal tables
// copied from a browser (tabs, no-break and zero-width spaces, CRLF, the
// minus sign, arrows for flags), cumulative tables in either date order,
// a doctor's e-mail, and a few PDFs of cumulative and continued tables.
import { heldRow, line, pasteLines, row, table, tableRows, type LabFixture, type TruthRow } from "./labTruth";

const drawnOn = (collected: string, truth: TruthRow): TruthRow => ({ ...truth, collected });
const NBSP = "\u00a0";
const ZWSP = "\u200b";

const ukFullBloodCount: LabFixture = {
  name: "UK hospital full blood count pasted with bracketed ranges after the unit and the flag last",
  collected: "2025-06-24",
  text: pasteLines([
    "ST ALDRIC'S HOSPITAL NHS FOUNDATION TRUST - BLOOD SCIENCES",
    "Patient: DOE, Jane    Hospital No: R4417788    NHS No: 485 777 3456",
    "DOB: 14/03/1961    Sex: F    Ward: Outpatients",
    "Specimen collected: 24/06/2025 09:12    Received: 24/06/2025 11:40",
    "",
    "FULL BLOOD COUNT",
    "Haemoglobin            118 g/L          (115-165)",
    "White cell count       11.6 x10^9/L     (4.0-11.0)     H",
    "Platelets              452 x10^9/L      (150-400)      H",
    "Red cell count         3.71 x10^12/L    (3.80-5.80)    L",
    "Haematocrit            0.352 L/L        (0.370-0.470)  L",
    "MCV                    94.9 fL          (80-100)",
    "Neutrophils            8.1 x10^9/L      (2.0-7.5)      H",
    "Lymphocytes            2.4 x10^9/L      (1.0-4.0)",
    "",
    "Reported by: Dr A Patel, Consultant Haematologist",
  ]),
  rows: [
    row("Haemoglobin", "118", "g/L", "115-165", 115, 165),
    row("White cell count", "11.6", "x10^9/L", "4.0-11.0", 4, 11, "H"),
    row("Platelets", "452", "x10^9/L", "150-400", 150, 400, "H"),
    row("Red cell count", "3.71", "x10^12/L", "3.80-5.80", 3.8, 5.8, "L"),
    row("Haematocrit", "0.352", "L/L", "0.370-0.470", 0.37, 0.47, "L"),
    row("MCV", "94.9", "fL", "80-100", 80, 100),
    row("Neutrophils", "8.1", "x10^9/L", "2.0-7.5", 2, 7.5, "H"),
    row("Lymphocytes", "2.4", "x10^9/L", "1.0-4.0", 1, 4),
  ],
};

const ukRangeBeforeUnit: LabFixture = {
  name: "UK renal and liver profile exported with the range before the unit and the flag after the value",
  collected: "2025-07-21",
  text: pasteLines([
    "CLINICAL BIOCHEMISTRY REPORT",
    "Sample taken: 21/07/2025 08:55",
    "Test                     Result    Range          Units",
    "Sodium                   133 L     133-146        mmol/L",
    "Potassium                5.4       3.5-5.3        mmol/L",
    "Urea                     9.8 H     2.5-7.8        mmol/L",
    "Creatinine               142 H     45-84          umol/L",
    "eGFR                     34        >90            mL/min/1.73m2",
    "Alkaline phosphatase     131 H     30-130         IU/L",
    "ALT                      19        0-33           IU/L",
    "Albumin                  33 L      35-50          g/L",
  ]),
  rows: [
    row("Sodium", "133", "mmol/L", "133-146", 133, 146, "L"),
    // No flag printed, but above its range: judged high.
    row("Potassium", "5.4", "mmol/L", "3.5-5.3", 3.5, 5.3, "H"),
    row("Urea", "9.8", "mmol/L", "2.5-7.8", 2.5, 7.8, "H"),
    row("Creatinine", "142", "umol/L", "45-84", 45, 84, "H"),
    row("eGFR", "34", "mL/min/1.73m2", ">90", 90, null, "L"),
    row("Alkaline phosphatase", "131", "IU/L", "30-130", 30, 130, "H"),
    row("ALT", "19", "IU/L", "0-33", 0, 33),
    row("Albumin", "33", "g/L", "35-50", 35, 50, "L"),
  ],
};

const australianPathology: LabFixture = {
  name: "Australian pathology report with a month-name collection date, flags before the unit and bracketed ranges",
  collected: "2025-08-11",
  text: pasteLines([
    "SOUTHERN CROSS PATHOLOGY",
    "Lab No: 25-4471223    Collected: 11-AUG-2025 08:30    Reported: 11-AUG-2025 16:02",
    "Referred by: Dr M Nguyen, Fitzroy Medical Centre    Ph: (03) 9411 2200",
    "",
    "HAEMATOLOGY",
    "  Hb              128       g/L        (115-165)",
    "  WCC             12.4  H   x10^9/L    (4.0-11.0)",
    "  Platelets       388       x10^9/L    (150-400)",
    "",
    "IRON STUDIES",
    "  Ferritin        12    L   ug/L       (30-500)",
    "  Transferrin Sat 9     L   %          (15-45)",
    "",
    "BIOCHEMISTRY",
    "  eGFR            >90       mL/min/1.73m2  (>59)",
    "  TSH             2.10      mIU/L      (0.50-4.00)",
  ]),
  rows: [
    row("Hb", "128", "g/L", "115-165", 115, 165),
    row("WCC", "12.4", "x10^9/L", "4.0-11.0", 4, 11, "H"),
    row("Platelets", "388", "x10^9/L", "150-400", 150, 400),
    row("Ferritin", "12", "ug/L", "30-500", 30, 500, "L"),
    row("Transferrin Sat", "9", "%", "15-45", 15, 45, "L"),
    row("eGFR", ">90", "mL/min/1.73m2", ">59", 59, null),
    row("TSH", "2.10", "mIU/L", "0.50-4.00", 0.5, 4),
  ],
};

const indianLab: LabFixture = {
  name: "Indian lab report with a method column, cells/cumm and lakhs/cumm, and a Bio. Ref. Interval title",
  collected: "2025-08-11",
  text: pasteLines([
    "SHREE DIAGNOSTICS & PATHOLOGY LAB",
    "Patient Name : Mrs. JANE DOE        Age/Gender : 64 Y/F",
    "Sample Collected On : 11/Aug/2025 08:15 AM    Reported On : 11/Aug/2025 05:40 PM",
    "",
    "COMPLETE BLOOD COUNT (CBC)",
    "Test Name                    Result      Unit           Bio. Ref. Interval    Method",
    "Haemoglobin                  10.2 L      g/dL           12.0 - 15.0           Photometry",
    "Total Leucocyte Count        8400        cells/cumm     4000 - 10000          Impedance",
    "Platelet Count               1.2 L       lakhs/cumm     1.5 - 4.1             Impedance",
    "Neutrophils                  72          %              40 - 80               Microscopy",
    "ESR                          38 H        mm/hr          0 - 20                Westergren",
    "",
    "Fasting Blood Sugar          126 H       mg/dL          70 - 100              GOD-POD",
    "",
    "*** End Of Report ***",
  ]),
  rows: [
    row("Haemoglobin", "10.2", "g/dL", "12.0 - 15.0", 12, 15, "L"),
    row("Total Leucocyte Count", "8400", "cells/cumm", "4000 - 10000", 4000, 10000),
    row("Platelet Count", "1.2", "lakhs/cumm", "1.5 - 4.1", 1.5, 4.1, "L"),
    row("Neutrophils", "72", "%", "40 - 80", 40, 80),
    row("ESR", "38", "mm/hr", "0 - 20", 0, 20, "H"),
    row("Fasting Blood Sugar", "126", "mg/dL", "70 - 100", 70, 100, "H"),
  ],
};

const germanLaborbefund: LabFixture = {
  name: "German Laborbefund with decimal commas, flags in words and the unit after the range",
  collected: "2025-11-03",
  text: pasteLines([
    "Labor Dr. Brandt & Kollegen  -  Laborbefund",
    "Patient: Doe, Jane    geb. 14.03.1961",
    "Entnahme: 03.11.2025 08:10    Eingang: 03.11.2025 10:02",
    "",
    "Untersuchung          Ergebnis   Bewertung    Referenzbereich   Einheit",
    "Hämoglobin            11,8       erniedrigt   12,0 - 16,0       g/dl",
    "Leukozyten            7,2                     3,9 - 10,2        /nl",
    "Kreatinin             1,32       erhöht       0,50 - 0,95       mg/dl",
    "GFR (CKD-EPI)         43         erniedrigt   > 60              ml/min/1,73m²",
    "Kalium                4,4                     3,5 - 5,1         mmol/l",
    "TSH basal             2,41                    0,27 - 4,20       µIU/ml",
    "CRP                   12,4       erhöht       < 5,0             mg/l",
  ]),
  rows: [
    row("Hämoglobin", "11,8", "g/dl", "12,0 - 16,0", 12, 16, "L"),
    row("Leukozyten", "7,2", "/nl", "3,9 - 10,2", 3.9, 10.2),
    row("Kreatinin", "1,32", "mg/dl", "0,50 - 0,95", 0.5, 0.95, "H"),
    row("GFR (CKD-EPI)", "43", "ml/min/1,73m²", "> 60", 60, null, "L"),
    row("Kalium", "4,4", "mmol/l", "3,5 - 5,1", 3.5, 5.1),
    row("TSH basal", "2,41", "µIU/ml", "0,27 - 4,20", 0.27, 4.2),
    row("CRP", "12,4", "mg/l", "< 5,0", null, 5, "H"),
  ],
};

const frenchBilan: LabFixture = {
  name: "French bilan with the unit after the value, a word flag and a column of earlier results",
  collected: "2025-09-12",
  text: pasteLines([
    "LABORATOIRE DE BIOLOGIE MÉDICALE DU PARC",
    "Mme DOE Jane    Née le 14/03/1961",
    "Prélevé le 12/09/2025 à 08h30    Édité le 12/09/2025",
    "",
    "                          Résultat                   Valeurs de référence     Antériorités",
    "TSH                       5,82 µUI/mL     élevé      0,27 - 4,20              3,10 (14/03/2025)",
    "T4 libre                  13,1 pmol/L                12,0 - 22,0              14,8 (14/03/2025)",
    "Hémoglobine               12,9 g/dL                  11,5 - 16,0              13,2 (14/03/2025)",
    "Ferritine                 18 µg/L                    20 - 200                 25 (14/03/2025)",
    "Glycémie à jeun           1,12 g/L        élevé      0,70 - 1,10",
  ]),
  rows: [
    row("TSH", "5,82", "µUI/mL", "0,27 - 4,20", 0.27, 4.2, "H"),
    row("T4 libre", "13,1", "pmol/L", "12,0 - 22,0", 12, 22),
    row("Hémoglobine", "12,9", "g/dL", "11,5 - 16,0", 11.5, 16),
    // No flag printed, but below its range: judged low.
    row("Ferritine", "18", "µg/L", "20 - 200", 20, 200, "L"),
    row("Glycémie à jeun", "1,12", "g/L", "0,70 - 1,10", 0.7, 1.1, "H"),
  ],
};

const spanishAnalitica: LabFixture = {
  name: "Spanish analítica with its extraction date, alto and bajo, and decimal commas",
  collected: "2025-10-05",
  text: pasteLines([
    "HOSPITAL UNIVERSITARIO SAN RAFAEL - Servicio de Análisis Clínicos",
    "Paciente: DOE, JANE    NHC: 3318872",
    "Fecha de extracción: 05/10/2025    Fecha de validación: 06/10/2025",
    "",
    "Prueba                     Resultado    Unidades     Valores de referencia",
    "Glucosa                    118 alto     mg/dL        74 - 106",
    "Colesterol total           231 alto     mg/dL        < 200",
    "Hemoglobina                11,4 bajo    g/dL         12,0 - 15,5",
    "Plaquetas                  245          x10^3/µL     150 - 400",
    "Creatinina                 0,82         mg/dL        0,51 - 0,95",
    "Hierro                     41 bajo      µg/dL        50 - 170",
  ]),
  rows: [
    row("Glucosa", "118", "mg/dL", "74 - 106", 74, 106, "H"),
    row("Colesterol total", "231", "mg/dL", "< 200", null, 200, "H"),
    row("Hemoglobina", "11,4", "g/dL", "12,0 - 15,5", 12, 15.5, "L"),
    row("Plaquetas", "245", "x10^3/µL", "150 - 400", 150, 400),
    row("Creatinina", "0,82", "mg/dL", "0,51 - 0,95", 0.51, 0.95),
    row("Hierro", "41", "µg/dL", "50 - 170", 50, 170, "L"),
  ],
};

const italianReferto: LabFixture = {
  name: "Italian referto with its sampling date, valori di riferimento and decimal commas",
  collected: "2025-07-15",
  text: pasteLines([
    "LABORATORIO ANALISI SANTA CHIARA",
    "Data prelievo: 15/07/2025    Data referto: 16/07/2025",
    "",
    "Esame                 Risultato    Unità di misura    Valori di riferimento",
    "Emoglobina            11,6 *       g/dL               12,0 - 16,0",
    "Globuli bianchi       6,40         10^3/µL            4,00 - 10,00",
    "Colesterolo HDL       38 *         mg/dL              > 45",
    "Trigliceridi          162 *        mg/dL              < 150",
    "Vitamina D (25-OH)    24,1         ng/mL              30,0 - 100,0",
  ]),
  rows: [
    row("Emoglobina", "11,6", "g/dL", "12,0 - 16,0", 12, 16, "ABNORMAL"),
    row("Globuli bianchi", "6,40", "10^3/µL", "4,00 - 10,00", 4, 10),
    row("Colesterolo HDL", "38", "mg/dL", "> 45", 45, null, "ABNORMAL"),
    row("Trigliceridi", "162", "mg/dL", "< 150", null, 150, "ABNORMAL"),
    row("Vitamina D (25-OH)", "24,1", "ng/mL", "30,0 - 100,0", 30, 100, "L"),
  ],
};

const dutchUitslag: LabFixture = {
  name: "Dutch lab results with an afnamedatum, mmol/L haemoglobin and referentiewaarden",
  collected: "2025-09-02",
  text: pasteLines([
    "Klinisch Chemisch Laboratorium - Uitslagen",
    "Afnamedatum: 02-09-2025 08:20",
    "",
    "Bepaling             Uitslag    Eenheid       Referentiewaarden",
    "Hemoglobine          7,1 L      mmol/L        7,5 - 10,0",
    "Leukocyten           5,8        10^9/L        4,0 - 10,0",
    "Kreatinine           98 H       µmol/L        45 - 90",
    "Glucose (nuchter)    5,4        mmol/L        4,0 - 6,0",
  ]),
  rows: [
    row("Hemoglobine", "7,1", "mmol/L", "7,5 - 10,0", 7.5, 10, "L"),
    row("Leukocyten", "5,8", "10^9/L", "4,0 - 10,0", 4, 10),
    row("Kreatinine", "98", "µmol/L", "45 - 90", 45, 90, "H"),
    row("Glucose (nuchter)", "5,4", "mmol/L", "4,0 - 6,0", 4, 6),
  ],
};

const portugueseAnalises: LabFixture = {
  name: "Portuguese análises with a data da colheita and references written with a",
  collected: "2025-04-18",
  text: pasteLines([
    "LABORATÓRIO DE ANÁLISES CLÍNICAS DO PORTO",
    "Data da colheita: 18/04/2025",
    "",
    "Análise              Resultado       Valores de referência",
    "Hemoglobina          13,2 g/dL       12,0 a 15,5",
    "Glicose              104 mg/dL       70 a 100",
    "Colesterol LDL       142 mg/dL       < 130",
    "Ácido úrico          5,1 mg/dL       2,4 a 5,7",
  ]),
  rows: [
    row("Hemoglobina", "13,2", "g/dL", "12,0 a 15,5", 12, 15.5),
    row("Glicose", "104", "mg/dL", "70 a 100", 70, 100, "H"),
    row("Colesterol LDL", "142", "mg/dL", "< 130", null, 130, "H"),
    row("Ácido úrico", "5,1", "mg/dL", "2,4 a 5,7", 2.4, 5.7),
  ],
};

const portalCopiedTable: LabFixture = {
  name: "portal table copied from a browser with tabs, no-break and zero-width spaces, CRLF, arrows and a minus sign",
  collected: "2025-03-14",
  text: [
    "Comprehensive Metabolic Panel",
    "Collected on Mar 14, 2025 7:52 AM",
    "",
    "Component\tValue\tFlag\tStandard Range\tUnits",
    "",
    `Glucose\t142\t↑\t70${NBSP}-${NBSP}99\tmg/dL`,
    "",
    `Sodium\t${ZWSP}134\t↓\t136${NBSP}-${NBSP}145\tmmol/L`,
    "",
    `Potassium\t4.2\t\t3.5${NBSP}-${NBSP}5.1\tmmol/L`,
    "",
    `Base Excess\t\u22122.1\t\t\u22122.0${NBSP}-${NBSP}2.0\tmmol/L`,
    "",
    `Calcium\t9.4\t\t8.6${NBSP}-${ZWSP}10.3\tmg/dL`,
    "",
    `ALT\t61\tH\t0${NBSP}-${NBSP}44\tIU/L`,
    "",
    `Albumin\t3.3\tL\t3.5${NBSP}-${NBSP}5.2\tg/dL`,
  ].join("\r\n"),
  rows: [
    row("Glucose", "142", "mg/dL", "70 - 99", 70, 99, "H"),
    row("Sodium", "134", "mmol/L", "136 - 145", 136, 145, "L"),
    row("Potassium", "4.2", "mmol/L", "3.5 - 5.1", 3.5, 5.1),
    row("Base Excess", "-2.1", "mmol/L", "-2.0 - 2.0", -2, 2, "L"),
    // The zero-width space after the dash shows no blank there.
    row("Calcium", "9.4", "mg/dL", "8.6 -10.3", 8.6, 10.3),
    row("ALT", "61", "IU/L", "0 - 44", 0, 44, "H"),
    row("Albumin", "3.3", "g/dL", "3.5 - 5.2", 3.5, 5.2, "L"),
  ],
};

const portalFieldsUnderHeadings: LabFixture = {
  name: "portal page pasted one field a line, each result under a heading line naming the test",
  collected: "2025-05-20",
  text: [
    "Results",
    "Collected: 05/20/2025 8:14 AM",
    "",
    "LIPID PANEL",
    "Component",
    "LDL Cholesterol",
    "Your Value",
    `162${NBSP}mg/dL`,
    "Standard Range",
    `0${NBSP}-${NBSP}99${NBSP}mg/dL`,
    "Flag",
    "High",
    "",
    "HEMOGLOBIN A1C",
    "Component",
    "Hemoglobin A1c",
    "Your Value",
    "6.8 %",
    "Standard Range",
    "4.8 - 5.6 %",
    "Flag",
    "High",
    "",
    "TSH",
    "Component",
    "TSH",
    "Your Value",
    "2.31 uIU/mL",
    "Standard Range",
    "0.45 - 4.50 uIU/mL",
  ].join("\r\n"),
  rows: [
    row("LDL Cholesterol", "162", "mg/dL", "0 - 99", 0, 99, "H"),
    row("Hemoglobin A1c", "6.8", "%", "4.8 - 5.6", 4.8, 5.6, "H"),
    row("TSH", "2.31", "uIU/mL", "0.45 - 4.50", 0.45, 4.5),
  ],
};

const cumulativeNewestFirst: LabFixture = {
  name: "cumulative table pasted with three dated columns, the newest first",
  text: pasteLines([
    "CUMULATIVE RESULTS - RENAL",
    "Test            12/01/25    09/14/25    06/02/25    Units     Range",
    "Creatinine      1.62 H      1.38 H      1.05        mg/dL     0.57-1.00",
    "Potassium       5.6 H       4.9         4.4         mmol/L    3.5-5.1",
    "Hemoglobin      9.8 L       11.1 L      12.9        g/dL      11.6-15.0",
  ]),
  rows: [
    drawnOn("2025-12-01", row("Creatinine", "1.62", "mg/dL", "0.57-1.00", 0.57, 1, "H")),
    drawnOn("2025-09-14", row("Creatinine", "1.38", "mg/dL", "0.57-1.00", 0.57, 1, "H")),
    drawnOn("2025-06-02", row("Creatinine", "1.05", "mg/dL", "0.57-1.00", 0.57, 1, "H")),
    drawnOn("2025-12-01", row("Potassium", "5.6", "mmol/L", "3.5-5.1", 3.5, 5.1, "H")),
    drawnOn("2025-09-14", row("Potassium", "4.9", "mmol/L", "3.5-5.1", 3.5, 5.1)),
    drawnOn("2025-06-02", row("Potassium", "4.4", "mmol/L", "3.5-5.1", 3.5, 5.1)),
    drawnOn("2025-12-01", row("Hemoglobin", "9.8", "g/dL", "11.6-15.0", 11.6, 15, "L")),
    drawnOn("2025-09-14", row("Hemoglobin", "11.1", "g/dL", "11.6-15.0", 11.6, 15, "L")),
    drawnOn("2025-06-02", row("Hemoglobin", "12.9", "g/dL", "11.6-15.0", 11.6, 15)),
  ],
};

const cumulativeMonthNamesNewestLast: LabFixture = {
  name: "portal trend table copied with tabs, month-name dates and the newest last",
  text: [
    "Past Results",
    "Component\tMar 3, 2025\tJun 10, 2025\tSep 2, 2025\tStandard Range",
    "Hemoglobin A1c (%)\t7.9\t7.2\t6.6\t4.8 - 5.6",
    "LDL Cholesterol (mg/dL)\t148\t121\t96\t0 - 99",
    "eGFR (mL/min/1.73m2)\t58\t55\t51\t>59",
    "TSH (uIU/mL)\t3.10\t2.80\t2.95\t0.45 - 4.50",
  ].join("\n"),
  rows: [
    drawnOn("2025-03-03", row("Hemoglobin A1c", "7.9", "%", "4.8 - 5.6", 4.8, 5.6, "H")),
    drawnOn("2025-06-10", row("Hemoglobin A1c", "7.2", "%", "4.8 - 5.6", 4.8, 5.6, "H")),
    drawnOn("2025-09-02", row("Hemoglobin A1c", "6.6", "%", "4.8 - 5.6", 4.8, 5.6, "H")),
    drawnOn("2025-03-03", row("LDL Cholesterol", "148", "mg/dL", "0 - 99", 0, 99, "H")),
    drawnOn("2025-06-10", row("LDL Cholesterol", "121", "mg/dL", "0 - 99", 0, 99, "H")),
    drawnOn("2025-09-02", row("LDL Cholesterol", "96", "mg/dL", "0 - 99", 0, 99)),
    drawnOn("2025-03-03", row("eGFR", "58", "mL/min/1.73m2", ">59", 59, null, "L")),
    drawnOn("2025-06-10", row("eGFR", "55", "mL/min/1.73m2", ">59", 59, null, "L")),
    drawnOn("2025-09-02", row("eGFR", "51", "mL/min/1.73m2", ">59", 59, null, "L")),
    drawnOn("2025-03-03", row("TSH", "3.10", "uIU/mL", "0.45 - 4.50", 0.45, 4.5)),
    drawnOn("2025-06-10", row("TSH", "2.80", "uIU/mL", "0.45 - 4.50", 0.45, 4.5)),
    drawnOn("2025-09-02", row("TSH", "2.95", "uIU/mL", "0.45 - 4.50", 0.45, 4.5)),
  ],
};

const doctorEmail: LabFixture = {
  name: "e-mail from a doctor's office with results in sentences and a signature with phone and fax",
  collected: "2025-04-08",
  text: pasteLines([
    "From: Lakeside Family Medicine <noreply@lakesidefm.example>",
    "Sent: Thursday, April 10, 2025 3:12 PM",
    "To: Jane Doe",
    "Subject: Your recent lab results",
    "",
    "Hi Jane,",
    "",
    "Dr. Morales has reviewed the blood work you had drawn on April 8, 2025.",
    "Your LDL was 162 mg/dL, up from 140 in March; we would like it under 100.",
    "Your A1c is 6.8 %, which is in the diabetic range.",
    "Kidney function and thyroid were normal.",
    "",
    "Please call to schedule a follow-up visit.",
    "",
    "Thank you,",
    "Maria Lopez, RN",
    "Lakeside Family Medicine",
    "Phone: (555) 201-4400  Fax: (555) 201-4401",
    "1200 Harbor View Drive, Suite 3, Lakeside, OR 97035",
    "This message may contain confidential health information.",
  ]),
  rows: [
    heldRow("it is written in a sentence, not printed as a result", "LDL", "162", "mg/dL", ""),
    heldRow("it is written in a sentence, not printed as a result", "A1c", "6.8", "%", ""),
  ],
};

const alignedExportWithRepeat: LabFixture = {
  name: "plain-text lab export with flags after the reference and a repeat draw heading",
  collected: "2025-06-14",
  text: pasteLines([
    "NORTHFIELD REGIONAL LAB - FINAL REPORT",
    "Collected: 06/14/2025 06:10",
    "",
    "TEST                  RESULT     UNITS       REFERENCE       FLAG",
    "Potassium             6.1        mmol/L      3.5-5.1         H",
    "Sodium                138        mmol/L      136-145",
    "Magnesium             1.5        mg/dL       1.6-2.6         L",
    "",
    "REPEAT DRAW 06/14/2025 14:30",
    "TEST                  RESULT     UNITS       REFERENCE       FLAG",
    "Potassium             5.0        mmol/L      3.5-5.1",
  ]),
  rows: [
    row("Potassium", "6.1", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Sodium", "138", "mmol/L", "136-145", 136, 145),
    row("Magnesium", "1.5", "mg/dL", "1.6-2.6", 1.6, 2.6, "L"),
    row("Potassium", "5.0", "mmol/L", "3.5-5.1", 3.5, 5.1),
  ],
};

const previousResultColumn: LabFixture = {
  name: "pasted report with a previous result column and its date",
  collected: "2025-10-20",
  text: pasteLines([
    "Date of collection: 20/10/2025",
    "Test               Result    Previous (02/06/2025)   Units     Reference",
    "Ferritin           9 L       22                      ug/L      15-200",
    "Vitamin B12        310       280                     ng/L      180-900",
    "Folate             2.1 L     4.5                     ug/L      3.0-20.0",
  ]),
  rows: [
    row("Ferritin", "9", "ug/L", "15-200", 15, 200, "L"),
    row("Vitamin B12", "310", "ng/L", "180-900", 180, 900),
    row("Folate", "2.1", "ug/L", "3.0-20.0", 3, 20, "L"),
  ],
};

const commentsAndRatios: LabFixture = {
  name: "pasted serology and chemistry with comments under results repeating the test's name with numbers",
  collected: "2025-02-11",
  text: pasteLines([
    "Collected: 02/11/2025",
    "Test                        Result          Flag   Units     Reference",
    "Hepatitis C Antibody        Non-Reactive                     Non-Reactive",
    "  Hepatitis C Antibody S/CO ratio 0.08 (cutoff 1.00)",
    "Vitamin D, 25-Hydroxy       18              L      ng/mL     30-100",
    "  Comment: Vitamin D levels of 20-29 ng/mL are considered insufficient.",
    "Creatinine                  0.91                   mg/dL     0.57-1.00",
  ]),
  rows: [
    row("Hepatitis C Antibody", "Non-Reactive", "", "Non-Reactive", null, null),
    row("Vitamin D, 25-Hydroxy", "18", "ng/mL", "30-100", 30, 100, "L"),
    row("Creatinine", "0.91", "mg/dL", "0.57-1.00", 0.57, 1),
  ],
};

const multiLineReferences: LabFixture = {
  name: "pasted hormone and lipid results whose references run over labelled lines",
  collected: "2025-03-21",
  text: pasteLines([
    "Collected: 03/21/2025",
    "Test                 Result    Flag   Units     Reference",
    "Estradiol            412              pg/mL     Follicular phase 19-144",
    "                                                Mid-cycle peak 64-357",
    "                                                Luteal phase 56-214",
    "                                                Postmenopausal <32",
    "FSH                  4.1              mIU/mL    Follicular phase 2.5-10.2",
    "                                                Luteal phase 1.5-9.1",
    "INR                  2.6       H      ratio     0.9-1.1",
    "                                                Target on anticoagulation 2.0-3.0",
    "Sodium               140              mmol/L    136-145",
  ]),
  rows: [
    row("Estradiol", "412", "pg/mL", "Follicular phase 19-144 Mid-cycle peak 64-357 Luteal phase 56-214 Postmenopausal <32", null, null),
    row("FSH", "4.1", "mIU/mL", "Follicular phase 2.5-10.2 Luteal phase 1.5-9.1", null, null),
    row("INR", "2.6", "ratio", "0.9-1.1 Target on anticoagulation 2.0-3.0", null, null, "H"),
    row("Sodium", "140", "mmol/L", "136-145", 136, 145),
  ],
};

// A cumulative PDF of four dated columns, newest first.
const cumulativePdf: LabFixture = {
  name: "pdf of a cumulative report with four dated result columns, the newest first",
  pages: [
    [
      ...line(760, [[40, "CUMULATIVE REPORT - HAEMATOLOGY"]]),
      ...table(720, [40, 200, 260, 320, 380, 440, 500], ["Test", "03/11/25", "02/09/25", "01/07/25", "28/05/25", "Units", "Range"], [
        ["Haemoglobin", "98 L", "104 L", "117", "121", "g/L", "115-165"],
        ["Platelets", "92 L", "131 L", "210", "245", "x10^9/L", "150-400"],
      ]),
    ],
  ],
  rows: [
    drawnOn("2025-11-03", row("Haemoglobin", "98", "g/L", "115-165", 115, 165, "L")),
    drawnOn("2025-09-02", row("Haemoglobin", "104", "g/L", "115-165", 115, 165, "L")),
    drawnOn("2025-07-01", row("Haemoglobin", "117", "g/L", "115-165", 115, 165)),
    drawnOn("2025-05-28", row("Haemoglobin", "121", "g/L", "115-165", 115, 165)),
    drawnOn("2025-11-03", row("Platelets", "92", "x10^9/L", "150-400", 150, 400, "L")),
    drawnOn("2025-09-02", row("Platelets", "131", "x10^9/L", "150-400", 150, 400, "L")),
    drawnOn("2025-07-01", row("Platelets", "210", "x10^9/L", "150-400", 150, 400)),
    drawnOn("2025-05-28", row("Platelets", "245", "x10^9/L", "150-400", 150, 400)),
  ],
};

const COLUMNS = [40, 220, 290, 360, 450] as const;
const TITLES = ["Test", "Result", "Flag", "Units", "Reference Range"] as const;

const continuedPdf: LabFixture = {
  name: "pdf of two pages whose second page continues the table without its titles",
  collected: "2025-05-06",
  pages: [
    [
      ...line(760, [[40, "Date Collected: 05/06/2025 07:45"]]),
      ...table(720, COLUMNS, TITLES, [
        ["Glucose", "188", "H", "mg/dL", "70-99"],
        ["Sodium", "137", "", "mmol/L", "136-145"],
      ]),
      ...line(60, [[40, "Page 1 of 2"]]),
    ],
    [
      ...line(760, [[40, "DOE, JANE    Page 2 of 2"]]),
      ...tableRows(720, COLUMNS, [
        ["Potassium", "3.2", "L", "mmol/L", "3.5-5.1"],
        ["Calcium", "9.1", "", "mg/dL", "8.6-10.3"],
      ]),
    ],
  ],
  rows: [
    row("Glucose", "188", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "137", "mmol/L", "136-145", 136, 145),
    row("Potassium", "3.2", "mmol/L", "3.5-5.1", 3.5, 5.1, "L"),
    row("Calcium", "9.1", "mg/dL", "8.6-10.3", 8.6, 10.3),
  ],
};

const gpLetter: LabFixture = {
  // The day of the visit need not be the day of the draw: the reading asks for the date.
  name: "GP letter giving results in sentences with changes, an abbreviation in brackets and a signature",
  text: pasteLines([
    "Riverside Surgery, 12 Mill Lane, Oxford OX1 2AB",
    "Dear Ms Doe,",
    "Thank you for coming in on 14 March 2025. Your HbA1c has improved to 6.4%, from 7.1% in December.",
    "Your LDL cholesterol has come down to 98 mg/dL. Your thyroid (TSH) was 6.2, which is a little high.",
    "Your vitamin D level is low at 18 ng/mL, so please start 2000 units daily.",
    "Kind regards,",
    "Dr R. Okafor",
    "Tel: 020 7946 0123  Fax: 020 7946 0124",
  ]),
  rows: [
    heldRow("it is written in a sentence, not printed as a result", "HbA1c", "6.4", "%", ""),
    heldRow("it is written in a sentence, not printed as a result", "LDL cholesterol", "98", "mg/dL", ""),
    heldRow("it is written in a sentence, not printed as a result", "TSH", "6.2", "", ""),
    heldRow("it is written in a sentence, not printed as a result", "Vitamin D", "18", "ng/mL", ""),
  ],
};

const brazilianFields: LabFixture = {
  name: "Brazilian report printing each test as a heading with its result and reference on labelled lines",
  collected: "2025-04-18",
  text: pasteLines([
    "LABORATÓRIO SÃO LUCAS - Laudo de exames",
    "Data da coleta: 18/04/2025",
    "",
    "GLICOSE",
    "Resultado: 104 mg/dL",
    "Valor de referência: 70 a 99 mg/dL",
    "",
    "CREATININA",
    "Resultado: 0,84 mg/dL",
    "Valor de referência: 0,50 a 1,10 mg/dL",
    "",
    "TSH",
    "Resultado: 3,2 µUI/mL",
    "Valor de referência: 0,4 a 4,5 µUI/mL",
  ]),
  rows: [
    row("GLICOSE", "104", "mg/dL", "70 a 99", 70, 99, "H"),
    row("CREATININA", "0,84", "mg/dL", "0,50 a 1,10", 0.5, 1.1),
    row("TSH", "3,2", "µUI/mL", "0,4 a 4,5", 0.4, 4.5),
  ],
};

const germanPlusFlags: LabFixture = {
  name: "German paste with plus signs for flags, a previous value column and units after the range",
  collected: "2025-05-12",
  text: pasteLines([
    "Befund vom 12.05.2025    Probenentnahme: 12.05.2025 07:50",
    "Parameter          Ergebnis    Vorwert    Referenzbereich    Einheit",
    "Leukozyten         13,9 +      9,8        3,9 - 10,2         /nl",
    "Thrombozyten       612 ++      401        146 - 328          /nl",
    "Natrium            138         139        136 - 145          mmol/l",
    "Gamma-GT           88 +        61         < 40               U/l",
  ]),
  rows: [
    row("Leukozyten", "13,9", "/nl", "3,9 - 10,2", 3.9, 10.2, "ABNORMAL"),
    row("Thrombozyten", "612", "/nl", "146 - 328", 146, 328, "ABNORMAL"),
    row("Natrium", "138", "mmol/l", "136 - 145", 136, 145),
    row("Gamma-GT", "88", "U/l", "< 40", null, 40, "ABNORMAL"),
  ],
};

const cumulativeDayFirst: LabFixture = {
  name: "cumulative table of four draws, newest last, with dates written day first",
  text: pasteLines([
    "Cumulative report - Biochemistry",
    "Test          05/02/25   19/03/25   02/05/25   13/06/25   Units     Ref range",
    "Sodium        139        136        133 L      131 L      mmol/L    133-146",
    "Creatinine    88         97         121 H      140 H      umol/L    45-84",
    "CRP           <4         12 H       48 H       9 H        mg/L      <5",
  ]),
  rows: [
    drawnOn("2025-02-05", row("Sodium", "139", "mmol/L", "133-146", 133, 146)),
    drawnOn("2025-03-19", row("Sodium", "136", "mmol/L", "133-146", 133, 146)),
    drawnOn("2025-05-02", row("Sodium", "133", "mmol/L", "133-146", 133, 146, "L")),
    drawnOn("2025-06-13", row("Sodium", "131", "mmol/L", "133-146", 133, 146, "L")),
    drawnOn("2025-02-05", row("Creatinine", "88", "umol/L", "45-84", 45, 84, "H")),
    drawnOn("2025-03-19", row("Creatinine", "97", "umol/L", "45-84", 45, 84, "H")),
    drawnOn("2025-05-02", row("Creatinine", "121", "umol/L", "45-84", 45, 84, "H")),
    drawnOn("2025-06-13", row("Creatinine", "140", "umol/L", "45-84", 45, 84, "H")),
    drawnOn("2025-02-05", row("CRP", "<4", "mg/L", "<5", null, 5)),
    drawnOn("2025-03-19", row("CRP", "12", "mg/L", "<5", null, 5, "H")),
    drawnOn("2025-05-02", row("CRP", "48", "mg/L", "<5", null, 5, "H")),
    drawnOn("2025-06-13", row("CRP", "9", "mg/L", "<5", null, 5, "H")),
  ],
};

const portalArrowsAndWords: LabFixture = {
  name: "portal lines pasted with arrows, plus signs and flags in words",
  collected: "2025-01-09",
  text: [
    "Test Results - Collected 01/09/2025",
    `Ferritin\t8 ng/mL\t▼\t15${NBSP}-${NBSP}150 ng/mL`,
    `Vitamin B12\t1,450 pg/mL\tH↑\t232${NBSP}-${NBSP}1,245 pg/mL`,
    `Urine Glucose\t++\t\tNegative`,
    `Triglycerides\t212 mg/dL\tslightly high\t0${NBSP}-${NBSP}149 mg/dL`,
    `Magnesium\t2.0 mg/dL\t\t1.6${NBSP}-${NBSP}2.3 mg/dL`,
  ].join("\r\n"),
  rows: [
    row("Ferritin", "8", "ng/mL", "15 - 150", 15, 150, "L"),
    row("Vitamin B12", "1,450", "pg/mL", "232 - 1,245", 232, 1245, "H"),
    // A plus sign before a result word may be a flag or the result: held, naming the sign.
    heldRow('it prints "++" where no value, unit, flag or reference stands', "Urine Glucose", "Negative", "", ""),
    row("Triglycerides", "212", "mg/dL", "0 - 149", 0, 149, "H"),
    row("Magnesium", "2.0", "mg/dL", "1.6 - 2.3", 1.6, 2.3),
  ],
};

const indianMethodLines: LabFixture = {
  name: "Indian report with a method line under each result and a lakhs platelet count",
  collected: "2025-09-03",
  text: pasteLines([
    "Sample Collected On: 03-Sep-2025 09:40",
    "Investigation                 Observed Value    Unit            Biological Reference Interval",
    "HAEMOGLOBIN                   9.6 L             gm/dL           12.0 - 15.0",
    "Method: Cyanmethemoglobin",
    "PLATELET COUNT                0.92 L            lakhs/cumm      1.50 - 4.10",
    "Method: Electrical Impedance",
    "TOTAL WBC COUNT               11200 H           cells/cumm      4000 - 10000",
    "Method: Flow Cytometry",
  ]),
  rows: [
    row("HAEMOGLOBIN", "9.6", "gm/dL", "12.0 - 15.0", 12, 15, "L"),
    row("PLATELET COUNT", "0.92", "lakhs/cumm", "1.50 - 4.10", 1.5, 4.1, "L"),
    row("TOTAL WBC COUNT", "11200", "cells/cumm", "4000 - 10000", 4000, 10000, "H"),
  ],
};

const ageBandReferences: LabFixture = {
  name: "pasted PSA and testosterone with age-band references on their own lines",
  collected: "2025-08-19",
  text: pasteLines([
    "Collected: 08/19/2025",
    "Test                Result   Units     Reference Range",
    "PSA, Total          3.9      ng/mL     Age 40-49: 0.0-2.5",
    "                                       Age 50-59: 0.0-3.5",
    "                                       Age 60-69: 0.0-4.5",
    "Testosterone        512      ng/dL     Adult male: 264-916",
    "Glucose             91       mg/dL     65-99",
  ]),
  rows: [
    row("PSA, Total", "3.9", "ng/mL", "Age 40-49: 0.0-2.5 Age 50-59: 0.0-3.5 Age 60-69: 0.0-4.5", null, null),
    row("Testosterone", "512", "ng/dL", "Adult male: 264-916", null, null),
    row("Glucose", "91", "mg/dL", "65-99", 65, 99),
  ],
};

const spanishAlignedWithComments: LabFixture = {
  name: "Spanish report with H and L after the range, a comment line and a valores de referencia line under a result",
  collected: "2025-11-20",
  text: pasteLines([
    "Fecha de extracción: 20/11/2025",
    "HEMOGRAMA",
    "Hematíes              3,92      x10^6/µL     4,00 - 5,20     L",
    "Hemoglobina           11,2      g/dL         12,0 - 16,0     L",
    "Leucocitos            6,8       x10^3/µL     4,0 - 11,0",
    "BIOQUÍMICA",
    "Ferritina             10        ng/mL        15 - 150        L",
    "  Comentario: se recomienda repetir la determinación en 3 meses.",
    "Glucosa               99        mg/dL        74 - 106",
  ]),
  rows: [
    row("Hematíes", "3,92", "x10^6/µL", "4,00 - 5,20", 4, 5.2, "L"),
    row("Hemoglobina", "11,2", "g/dL", "12,0 - 16,0", 12, 16, "L"),
    row("Leucocitos", "6,8", "x10^3/µL", "4,0 - 11,0", 4, 11),
    row("Ferritina", "10", "ng/mL", "15 - 150", 15, 150, "L"),
    row("Glucosa", "99", "mg/dL", "74 - 106", 74, 106),
  ],
};

const cumulativeTwoLineTitles: LabFixture = {
  name: "cumulative table pasted with each draw's date over its time and the other titles on the second line",
  text: pasteLines([
    "CUMULATIVE RESULTS",
    "                 12/01/25   09/14/25   06/02/25",
    "Test             08:15      07:40      09:02      Units    Range",
    "Creatinine       1.62 H     1.38 H     1.05       mg/dL    0.57-1.00",
    "Potassium        5.6 H      4.9        4.4        mmol/L   3.5-5.1",
  ]),
  rows: [
    drawnOn("2025-12-01", row("Creatinine", "1.62", "mg/dL", "0.57-1.00", 0.57, 1, "H")),
    drawnOn("2025-09-14", row("Creatinine", "1.38", "mg/dL", "0.57-1.00", 0.57, 1, "H")),
    drawnOn("2025-06-02", row("Creatinine", "1.05", "mg/dL", "0.57-1.00", 0.57, 1, "H")),
    drawnOn("2025-12-01", row("Potassium", "5.6", "mmol/L", "3.5-5.1", 3.5, 5.1, "H")),
    drawnOn("2025-09-14", row("Potassium", "4.9", "mmol/L", "3.5-5.1", 3.5, 5.1)),
    drawnOn("2025-06-02", row("Potassium", "4.4", "mmol/L", "3.5-5.1", 3.5, 5.1)),
  ],
};

const nurseReplyWithList: LabFixture = {
  name: "reply from a nurse listing results with labelled references in brackets and flags in words after a dash",
  collected: "2025-03-03",
  text: pasteLines([
    "From: Lakeside Family Medicine",
    "Sent: Wednesday, March 5, 2025 10:02 AM",
    "Subject: RE: blood test",
    "Hi Jane, here are your results from your draw on 03/03/2025:",
    "- Hemoglobin: 10.9 g/dL (normal 12.0-15.5) - low",
    "- Ferritin: 6 ng/mL (normal 15-150) - low",
    "- TSH: 2.1 (normal 0.45-4.5)",
    "- Vitamin D 25-OH: 31 ng/mL (30-100)",
    "Call us at 555-201-4400 if you have questions. Office hours 8-5.",
    "Nurse Pat, RN | Tel (555) 201-4400 | Fax (555) 201-4401",
  ]),
  rows: [
    row("Hemoglobin", "10.9", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    row("Ferritin", "6", "ng/mL", "15-150", 15, 150, "L"),
    row("TSH", "2.1", "", "0.45-4.5", 0.45, 4.5),
    row("Vitamin D 25-OH", "31", "ng/mL", "30-100", 30, 100),
  ],
};

const australianCumulative: LabFixture = {
  name: "Australian cumulative report with the unit and range before the dated columns and date, time and lab number lines over them",
  text: pasteLines([
    "HAEMATOLOGY",
    "                                  Date   11/08/25   20/05/25   03/02/25",
    "                                  Time      08:30      09:10      10:02",
    "                                Lab No    4471223    3319876    2210034",
    "Hb                g/L    (115-165)            128        121       109L",
    "WCC          x10^9/L    (4.0-11.0)          12.4H        9.1        8.8",
    "Platelets    x10^9/L     (150-400)            388        402        455H",
  ]),
  rows: [
    drawnOn("2025-08-11", row("Hb", "128", "g/L", "115-165", 115, 165)),
    drawnOn("2025-05-20", row("Hb", "121", "g/L", "115-165", 115, 165)),
    drawnOn("2025-02-03", row("Hb", "109", "g/L", "115-165", 115, 165, "L")),
    drawnOn("2025-08-11", row("WCC", "12.4", "x10^9/L", "4.0-11.0", 4, 11, "H")),
    drawnOn("2025-05-20", row("WCC", "9.1", "x10^9/L", "4.0-11.0", 4, 11)),
    drawnOn("2025-02-03", row("WCC", "8.8", "x10^9/L", "4.0-11.0", 4, 11)),
    drawnOn("2025-08-11", row("Platelets", "388", "x10^9/L", "150-400", 150, 400)),
    // No flag printed, but above its range: judged high.
    drawnOn("2025-05-20", row("Platelets", "402", "x10^9/L", "150-400", 150, 400, "H")),
    drawnOn("2025-02-03", row("Platelets", "455", "x10^9/L", "150-400", 150, 400, "H")),
  ],
};

const cumulativeMonthNamesPdf: LabFixture = {
  name: "pdf of a trend table with month-name dates, the newest last, units in brackets after the names",
  pages: [
    [
      ...line(760, [[40, "Lab Trends"]]),
      ...table(720, [40, 230, 310, 390, 470], ["Component", "Mar 3, 2025", "Jun 10, 2025", "Sep 2, 2025", "Standard Range"], [
        ["Hemoglobin (g/dL)", "10.1", "10.9", "12.2", "11.6 - 15.0"],
        ["Ferritin (ng/mL)", "6", "11", "38", "15 - 150"],
        ["TSH (uIU/mL)", "5.9", "4.1", "2.2", "0.45 - 4.50"],
      ]),
    ],
  ],
  rows: [
    drawnOn("2025-03-03", row("Hemoglobin", "10.1", "g/dL", "11.6 - 15.0", 11.6, 15, "L")),
    drawnOn("2025-06-10", row("Hemoglobin", "10.9", "g/dL", "11.6 - 15.0", 11.6, 15, "L")),
    drawnOn("2025-09-02", row("Hemoglobin", "12.2", "g/dL", "11.6 - 15.0", 11.6, 15)),
    drawnOn("2025-03-03", row("Ferritin", "6", "ng/mL", "15 - 150", 15, 150, "L")),
    drawnOn("2025-06-10", row("Ferritin", "11", "ng/mL", "15 - 150", 15, 150, "L")),
    drawnOn("2025-09-02", row("Ferritin", "38", "ng/mL", "15 - 150", 15, 150)),
    drawnOn("2025-03-03", row("TSH", "5.9", "uIU/mL", "0.45 - 4.50", 0.45, 4.5, "H")),
    drawnOn("2025-06-10", row("TSH", "4.1", "uIU/mL", "0.45 - 4.50", 0.45, 4.5)),
    drawnOn("2025-09-02", row("TSH", "2.2", "uIU/mL", "0.45 - 4.50", 0.45, 4.5)),
  ],
};

const rotatedCumulativePdf: LabFixture = {
  name: "pdf of a cumulative table on a page turned a quarter, its dates written day first",
  pages: [
    {
      rotate: 90,
      mediaBox: [612, 792],
      texts: [
        ...line(760, [[40, "CUMULATIVE - BIOCHEMISTRY"]]),
        ...table(720, [40, 200, 270, 340, 410, 480], ["Test", "24/06/25", "13/03/25", "02/12/24", "Units", "Range"], [
          ["Sodium", "131 L", "135", "138", "mmol/L", "133-146"],
          ["Potassium", "5.9 H", "5.2", "4.6", "mmol/L", "3.5-5.3"],
        ]),
      ],
    },
  ],
  rows: [
    drawnOn("2025-06-24", row("Sodium", "131", "mmol/L", "133-146", 133, 146, "L")),
    drawnOn("2025-03-13", row("Sodium", "135", "mmol/L", "133-146", 133, 146)),
    drawnOn("2024-12-02", row("Sodium", "138", "mmol/L", "133-146", 133, 146)),
    drawnOn("2025-06-24", row("Potassium", "5.9", "mmol/L", "3.5-5.3", 3.5, 5.3, "H")),
    drawnOn("2025-03-13", row("Potassium", "5.2", "mmol/L", "3.5-5.3", 3.5, 5.3)),
    drawnOn("2024-12-02", row("Potassium", "4.6", "mmol/L", "3.5-5.3", 3.5, 5.3)),
  ],
};

const indianLakhGrouping: LabFixture = {
  name: "Indian report grouping counts in lakhs with commas",
  collected: "2025-08-11",
  text: pasteLines([
    "Sample Collected On : 11/Aug/2025 08:15 AM",
    "Test Name                    Result      Unit           Bio. Ref. Interval",
    "Platelet Count               1,20,000 L  /cumm          1,50,000 - 4,10,000",
    "Total Leucocyte Count        8,400       cells/cumm     4,000 - 10,000",
    "Absolute Neutrophil Count    6,048       cells/cumm     2,000 - 7,000",
  ]),
  rows: [
    row("Platelet Count", "1,20,000", "/cumm", "1,50,000 - 4,10,000", 150000, 410000, "L"),
    row("Total Leucocyte Count", "8,400", "cells/cumm", "4,000 - 10,000", 4000, 10000),
    row("Absolute Neutrophil Count", "6,048", "cells/cumm", "2,000 - 7,000", 2000, 7000),
  ],
};

const quotedClinicNotes: LabFixture = {
  name: "quoted clinic reply with results as short notes, an earlier value in brackets and a phone signature",
  text: pasteLines([
    "On Mar 5, 2025, at 9:14 AM, Lakeside Clinic <nurse@lakeside.example> wrote:",
    "Your LDL is 162 (goal <100).",
    "A1c 6.8% (was 6.1% in March)",
    "Potassium 5.4 - slightly high, we will recheck in 2 weeks.",
    "Sent from my iPhone",
  ]),
  rows: [
    heldRow("it is written in a sentence, not printed as a result", "LDL", "162", "", ""),
    // The earlier value in brackets is no result of this draw: the row is held, not stored with it or beside it.
    heldRow("its value column holds more than one value", "A1c", "6.8", "%", ""),
    heldRow("it is written in a sentence, not printed as a result", "Potassium", "5.4", "", ""),
  ],
};

const starredAndSetInRows: LabFixture = {
  name: "Spanish report starring abnormal rows, setting the others in, and bracketed references",
  collected: "2025-10-05",
  text: pasteLines([
    "Fecha de extracción: 05/10/2025",
    "* Glucosa                  118 mg/dL        [74 - 106]",
    "  Urea                     32 mg/dL         [17 - 43]",
    "* Colesterol LDL           162 mg/dL        [< 130]",
    "  Sodio                    139 mmol/L       [136 - 145]",
    "    Muestra ligeramente hemolizada.",
  ]),
  rows: [
    row("Glucosa", "118", "mg/dL", "74 - 106", 74, 106, "H"),
    row("Urea", "32", "mg/dL", "17 - 43", 17, 43),
    row("Colesterol LDL", "162", "mg/dL", "< 130", null, 130, "H"),
    row("Sodio", "139", "mmol/L", "136 - 145", 136, 145),
  ],
};

const differentialSetIn: LabFixture = {
  name: "pasted blood count with the differential set in under the white count and a comment set in further",
  collected: "2025-02-18",
  text: pasteLines([
    "Collected: 02/18/2025 07:15",
    "WBC ↑ 12.8 x10^3/uL 4.0-10.5",
    "   Neutrophils 9.9 x10^3/uL 1.8-7.7 H",
    "   Lymphocytes 1.9 x10^3/uL 1.0-4.8",
    "      Values above 7.7 x10^3/uL may reflect infection or stress.",
    "Hemoglobin ↓ 10.4 g/dL 12.0-15.5",
    "Platelets 245 x10^3/uL 150-400",
  ]),
  rows: [
    row("WBC", "12.8", "x10^3/uL", "4.0-10.5", 4, 10.5, "H"),
    row("Neutrophils", "9.9", "x10^3/uL", "1.8-7.7", 1.8, 7.7, "H"),
    row("Lymphocytes", "1.9", "x10^3/uL", "1.0-4.8", 1, 4.8),
    row("Hemoglobin", "10.4", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    row("Platelets", "245", "x10^3/uL", "150-400", 150, 400),
  ],
};

const italianReferenceLines: LabFixture = {
  name: "Italian report printing each reference on a labelled line under its result",
  collected: "2025-07-15",
  text: pasteLines([
    "Data prelievo: 15/07/2025",
    "EMOGLOBINA               11,6   g/dL",
    "Valori di riferimento: 12,0 - 16,0",
    "FERRITINA                9      ng/mL",
    "Valori di riferimento: 15 - 150",
    "GLUCOSIO                 92     mg/dL",
    "Valori di riferimento: 70 - 100",
  ]),
  rows: [
    row("EMOGLOBINA", "11,6", "g/dL", "12,0 - 16,0", 12, 16, "L"),
    row("FERRITINA", "9", "ng/mL", "15 - 150", 15, 150, "L"),
    row("GLUCOSIO", "92", "mg/dL", "70 - 100", 70, 100),
  ],
};

const ukRangeFirstPaste: LabFixture = {
  name: "UK results pasted one to a line with the range and unit before the value and the flag last",
  collected: "2025-06-24",
  text: pasteLines([
    "Specimen date: 24/06/2025",
    "Platelets 150-400 x10^9/L 452 H",
    "Haemoglobin 130-170 g/L 118 L",
    "Ferritin 15-300 ug/L 41",
  ]),
  rows: [
    row("Platelets", "452", "x10^9/L", "150-400", 150, 400, "H"),
    row("Haemoglobin", "118", "g/L", "130-170", 130, 170, "L"),
    row("Ferritin", "41", "ug/L", "15-300", 15, 300),
  ],
};

const textExportOverPages: LabFixture = {
  name: "plain-text export over two pages, a form feed and a banner ending in its page number between them",
  collected: "2025-06-14",
  text: [
    "NORTHFIELD LAB          Page 1",
    "Collected: 06/14/2025",
    "TEST          RESULT   UNITS    REFERENCE   FLAG",
    "Sodium        131      mmol/L   136-145     L",
    "\fNORTHFIELD LAB          Page 2",
    "Potassium     5.9      mmol/L   3.5-5.1     H",
    "Chloride      101      mmol/L   98-107",
  ].join("\n"),
  rows: [
    row("Sodium", "131", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "5.9", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Chloride", "101", "mmol/L", "98-107", 98, 107),
  ],
};

export const WORLD_PASTED_LAYOUTS: readonly LabFixture[] = [
  ukFullBloodCount,
  ukRangeBeforeUnit,
  australianPathology,
  indianLab,
  germanLaborbefund,
  frenchBilan,
  spanishAnalitica,
  italianReferto,
  dutchUitslag,
  portugueseAnalises,
  portalCopiedTable,
  portalFieldsUnderHeadings,
  cumulativeNewestFirst,
  cumulativeMonthNamesNewestLast,
  doctorEmail,
  alignedExportWithRepeat,
  previousResultColumn,
  commentsAndRatios,
  multiLineReferences,
  cumulativePdf,
  continuedPdf,
  gpLetter,
  brazilianFields,
  germanPlusFlags,
  cumulativeDayFirst,
  portalArrowsAndWords,
  indianMethodLines,
  ageBandReferences,
  spanishAlignedWithComments,
  cumulativeTwoLineTitles,
  nurseReplyWithList,
  australianCumulative,
  cumulativeMonthNamesPdf,
  rotatedCumulativePdf,
  indianLakhGrouping,
  quotedClinicNotes,
  starredAndSetInRows,
  differentialSetIn,
  italianReferenceLines,
  ukRangeFirstPaste,
  textExportOverPages,
];
