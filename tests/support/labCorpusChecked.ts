// Lab reports written to check the readers from outside, before their own
// cases were read: a reference-lab export over two pages with a unit run into
// its range, portal cards with labelled fields in any order, pages pasted one
// field per line with the range first, a urinalysis with counts printed as
// ranges, a serology page of words and titers, a report printed with decimal
// commas, a hospital page flagging in every printed form, an "In Range /
// Out Of Range" panel whose ranges carry their units, a text export broken
// into pages, a tab-separated portal copy, result cards in text and on a PDF
// page, critical values with call-back comments, a PDF table with decimal
// commas and a lipid and immune-status paste.
import { line, noteRow, pasteLines, row, table, tableRows, type LabFixture } from "./labTruth";

const LABCORP_COLUMNS = [40, 230, 300, 350, 450];

const referenceLabTwoPages: LabFixture = {
  name: "reference lab export over two pages, the second without its titles",
  collected: "2025-03-14",
  pages: [
    [
      ...line(760, [[40, "Northfield Reference Laboratory"]]),
      ...line(742, [
        [40, "Patient: DOE, JANE"],
        [300, "DOB: 04/12/1978"],
        [480, "Page 1 of 2"],
      ]),
      ...line(724, [[40, "Date Collected: 03/14/2025 08:10"]]),
      ...table(690, LABCORP_COLUMNS, ["TESTS", "RESULT", "FLAG", "UNITS", "REFERENCE INTERVAL"], [
        ["Comp. Metabolic Panel (14)", "", "", "", ""],
        ["Glucose", "104", "High", "mg/dL", "70-99"],
        ["BUN", "18", "", "mg/dL", "6-24"],
        ["Creatinine", "1.31", "High", "mg/dL", "0.57-1.00"],
        ["eGFR", "54", "Low", "mL/min/1.73m2 >59", ""],
        ["Sodium", "139", "", "mmol/L", "134-144"],
        ["Potassium", "5.4", "High", "mmol/L", "3.5-5.2"],
        ["Bilirubin, Total", "<0.2", "", "mg/dL", "0.0-1.2"],
      ]),
    ],
    [
      ...line(742, [
        [40, "Patient: DOE, JANE"],
        [300, "DOB: 04/12/1978"],
        [480, "Page 2 of 2"],
      ]),
      ...tableRows(700, LABCORP_COLUMNS, [
        ["CBC With Differential/Platelet", "", "", "", ""],
        ["WBC", "11.8", "High", "x10E3/uL", "3.4-10.8"],
        ["Hemoglobin", "10.7", "Low", "g/dL", "11.1-15.9"],
        ["Platelets", "452", "High", "x10E3/uL", "150-450"],
        ["Neutrophils (Absolute)", "8.9", "High", "x10E3/uL", "1.4-7.0"],
        ["Hemoglobin A1c", "6.1", "High", "%", "4.8-5.6"],
      ]),
    ],
  ],
  rows: [
    row("Glucose", "104", "mg/dL", "70-99", 70, 99, "H"),
    row("BUN", "18", "mg/dL", "6-24", 6, 24),
    row("Creatinine", "1.31", "mg/dL", "0.57-1.00", 0.57, 1, "H"),
    row("eGFR", "54", "mL/min/1.73m2", ">59", 59, null, "L"),
    row("Sodium", "139", "mmol/L", "134-144", 134, 144),
    row("Potassium", "5.4", "mmol/L", "3.5-5.2", 3.5, 5.2, "H"),
    row("Bilirubin, Total", "<0.2", "mg/dL", "0.0-1.2", 0, 1.2),
    row("WBC", "11.8", "x10E3/uL", "3.4-10.8", 3.4, 10.8, "H"),
    row("Hemoglobin", "10.7", "g/dL", "11.1-15.9", 11.1, 15.9, "L"),
    row("Platelets", "452", "x10E3/uL", "150-450", 150, 450, "H"),
    row("Neutrophils (Absolute)", "8.9", "x10E3/uL", "1.4-7.0", 1.4, 7, "H"),
    row("Hemoglobin A1c", "6.1", "%", "4.8-5.6", 4.8, 5.6, "H"),
  ],
};

const portalCardsLabelled: LabFixture = {
  name: "portal cards with labelled fields, in either order",
  collected: "2025-03-03",
  text: pasteLines([
    "Lab Results - Basic Metabolic Panel",
    "Collected on Mar 3, 2025 7:45 AM",
    "",
    "Sodium",
    "Your value: 131 mmol/L",
    "Standard range: 135 - 145 mmol/L",
    "Flag: Low",
    "",
    "Potassium",
    "Your value: 4.2 mmol/L",
    "Standard range: 3.5 - 5.1 mmol/L",
    "",
    "Glucose",
    "Your value: 212 mg/dL",
    "Standard range: 70 - 99 mg/dL",
    "Flag: High",
    "",
    "Creatinine",
    "Standard range: 0.60 - 1.10 mg/dL",
    "Your value: 0.84 mg/dL",
    "",
    "eGFR",
    "Your value: >60 mL/min/1.73m2",
    "Standard range: >=60 mL/min/1.73m2",
  ]),
  rows: [
    row("Sodium", "131", "mmol/L", "135 - 145", 135, 145, "L"),
    row("Potassium", "4.2", "mmol/L", "3.5 - 5.1", 3.5, 5.1),
    row("Glucose", "212", "mg/dL", "70 - 99", 70, 99, "H"),
    row("Creatinine", "0.84", "mg/dL", "0.60 - 1.10", 0.6, 1.1),
    row("eGFR", ">60", "mL/min/1.73m2", ">=60", 60, null),
  ],
};

const portalRangeFirst: LabFixture = {
  name: "portal page one field per line, the normal range before the value",
  collected: "2025-02-10",
  text: pasteLines([
    "Complete Blood Count",
    "Collected: 02/10/2025 06:55",
    "Resulted: 02/10/2025 09:12",
    "",
    "WBC",
    "Normal range: 4.0 - 10.5 K/uL",
    "Value",
    "11.2",
    "High",
    "",
    "Hemoglobin",
    "Normal range: 12.0 - 15.5 g/dL",
    "Value",
    "13.1",
    "",
    "Platelets",
    "Normal range: 150 - 400 K/uL",
    "Value",
    "96",
    "Low",
    "",
    "MCV",
    "Normal range: 80 - 100 fL",
    "Value",
    "102",
    "High",
  ]),
  rows: [
    row("WBC", "11.2", "K/uL", "4.0 - 10.5", 4, 10.5, "H"),
    row("Hemoglobin", "13.1", "g/dL", "12.0 - 15.5", 12, 15.5),
    row("Platelets", "96", "K/uL", "150 - 400", 150, 400, "L"),
    row("MCV", "102", "fL", "80 - 100", 80, 100, "H"),
  ],
};

const portalTitledFields: LabFixture = {
  name: "portal page one field per line under titles of test, result, flag, units and range",
  collected: "2025-01-22",
  text: pasteLines([
    "Specimen Collected: 01/22/2025",
    "Test",
    "Sodium",
    "Result",
    "128",
    "Flag",
    "L",
    "Units",
    "mmol/L",
    "Reference Range",
    "136-145",
    "Test",
    "TSH",
    "Result",
    "0.02",
    "Flag",
    "LL",
    "Units",
    "uIU/mL",
    "Reference Range",
    "0.45-4.50",
    "Test",
    "Troponin I, High Sensitivity",
    "Result",
    "<3",
    "Units",
    "ng/L",
    "Reference Range",
    "<=14",
  ]),
  rows: [
    row("Sodium", "128", "mmol/L", "136-145", 136, 145, "L"),
    row("TSH", "0.02", "uIU/mL", "0.45-4.50", 0.45, 4.5, "LL"),
    row("Troponin I, High Sensitivity", "<3", "ng/L", "<=14", null, 14),
  ],
};

const urinalysisAligned: LabFixture = {
  name: "urinalysis kept in columns by blanks, counts printed as ranges",
  collected: "2024-11-04",
  text: pasteLines([
    "URINALYSIS, COMPLETE W/ MICROSCOPIC        Collected: 11/04/2024 10:20",
    "Test                      Result        Flag   Units     Reference Range",
    "Color                     Dark Yellow                    Yellow",
    "Appearance                Cloudy        A                Clear",
    "Specific Gravity          1.032         H                1.005 - 1.030",
    "pH                        6.0                            5.0 - 8.0",
    "Protein                   1+            A                Negative",
    "Glucose                   Negative                       Negative",
    "Ketones                   Trace         A                Negative",
    "Occult Blood              Small         A                Negative",
    "Leukocyte Esterase        Moderate      A                Negative",
    "Nitrite                   Positive      A                Negative",
    "WBC                       11-20         H      /HPF      0-5",
    "RBC                       0-2                  /HPF      0-2",
    "Bacteria                  Many          A      /HPF      None Seen",
    "Squamous Epithelial       Few                  /LPF",
  ]),
  rows: [
    row("Color", "Dark Yellow", "", "Yellow", null, null),
    row("Appearance", "Cloudy", "", "Clear", null, null, "ABNORMAL"),
    row("Specific Gravity", "1.032", "", "1.005 - 1.030", 1.005, 1.03, "H"),
    // The urinalysis heading before the collection date names the tests blood has too with their fluid.
    row("pH, Urine", "6.0", "", "5.0 - 8.0", 5, 8),
    row("Protein, Urine", "1+", "", "Negative", null, null, "ABNORMAL"),
    row("Glucose, Urine", "Negative", "", "Negative", null, null),
    row("Ketones, Urine", "Trace", "", "Negative", null, null, "ABNORMAL"),
    row("Occult Blood", "Small", "", "Negative", null, null, "ABNORMAL"),
    row("Leukocyte Esterase", "Moderate", "", "Negative", null, null, "ABNORMAL"),
    row("Nitrite", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("WBC, Urine", "11-20", "/HPF", "0-5", 0, 5, "H"),
    row("RBC, Urine", "0-2", "/HPF", "0-2", 0, 2),
    row("Bacteria", "Many", "/HPF", "None Seen", null, null, "ABNORMAL"),
    row("Squamous Epithelial", "Few", "/LPF", "", null, null),
  ],
};

const serologyWordsAndTiters: LabFixture = {
  name: "serology page of result words and titers, single-spaced",
  collected: "2025-04-02",
  text: pasteLines([
    "IMMUNOLOGY",
    "Collected: 2025-04-02",
    "Test Result Flag Reference",
    "ANA Screen, IFA Positive Abnormal Negative",
    "ANA Titer 1:320 High <1:80",
    "Rheumatoid Factor <10 IU/mL <14",
    "C-Reactive Protein 12.3 High mg/L 0.0-4.9",
    "Hepatitis B Surface Antigen Non Reactive Non Reactive",
    "HIV 1/2 Antigen/Antibody Nonreactive Nonreactive",
    "SARS-CoV-2 RNA, PCR Not Detected Not Detected",
    "Hepatitis C Antibody See Note Non-Reactive",
  ]),
  rows: [
    row("ANA Screen, IFA", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("ANA Titer", "1:320", "", "<1:80", null, null, "H"),
    row("Rheumatoid Factor", "<10", "IU/mL", "<14", null, 14),
    row("C-Reactive Protein", "12.3", "mg/L", "0.0-4.9", 0, 4.9, "H"),
    row("Hepatitis B Surface Antigen", "Non Reactive", "", "Non Reactive", null, null),
    row("HIV 1/2 Antigen/Antibody", "Nonreactive", "", "Nonreactive", null, null),
    row("SARS-CoV-2 RNA, PCR", "Not Detected", "", "Not Detected", null, null),
    noteRow("Hepatitis C Antibody", "See Note", "", "Non-Reactive"),
  ],
};

const decimalCommas: LabFixture = {
  name: "report printed with decimal commas",
  collected: "2025-03-15",
  text: pasteLines([
    "Collected: 03/15/2025",
    "Test Result Flag Unit Reference",
    "Hemoglobin 11,4 L g/dL 12,0 - 16,0",
    "Leukocytes 7,2 10^3/µL 4,0 - 10,0",
    "Potassium 5,6 H mmol/L 3,5 - 5,1",
    "CRP 0,3 mg/dL < 0,5",
    "Ferritin 15 ng/mL 15 - 150",
  ]),
  rows: [
    row("Hemoglobin", "11,4", "g/dL", "12,0 - 16,0", 12, 16, "L"),
    row("Leukocytes", "7,2", "10^3/µL", "4,0 - 10,0", 4, 10),
    row("Potassium", "5,6", "mmol/L", "3,5 - 5,1", 3.5, 5.1, "H"),
    row("CRP", "0,3", "mg/dL", "< 0,5", null, 0.5),
    row("Ferritin", "15", "ng/mL", "15 - 150", 15, 150),
  ],
};

const HOSPITAL_COLUMNS = [40, 220, 330, 420, 500];

const hospitalEveryFlag: LabFixture = {
  name: "hospital page flagging in every printed form, with bounds and notes",
  collected: "2025-05-09",
  pages: [
    [
      ...line(760, [[40, "Mercy Valley Medical Center - Laboratory Services"]]),
      ...line(742, [
        [40, "Name: DOE, JANE"],
        [300, "MRN: 55120934"],
      ]),
      ...line(724, [[40, "Collected: 05/09/2025 14:02"]]),
      ...table(690, HOSPITAL_COLUMNS, ["Component", "Result", "Ref Range", "Units", "Status"], [
        ["Sodium", "121 LL", "135-145", "mmol/L", "Final"],
        ["Potassium", "6.8 *H*", "3.5-5.1", "mmol/L", "Final"],
        ["Glucose", "45 L*", "70-99", "mg/dL", "Final"],
        ["Calcium", "13.9 !", "8.5-10.5", "mg/dL", "Corrected"],
        ["Troponin T", ">2.00 Critical High", "<0.01", "ng/mL", "Final"],
        ["Lactate", "4.8 (HH)", "0.5-2.2", "mmol/L", "Final"],
        ["Lipase", "<10", "13-60", "U/L", "Final"],
        ["Ammonia", "TNP", "11-32", "umol/L", "Final"],
        ["Hemoglobin", "7.1 [L]", "12.0-15.5", "g/dL", "Final"],
        ["Magnesium", "2.0", "1.6-2.6", "mg/dL", "Final"],
        ["Procalcitonin", "0.08", "<0.10", "ng/mL", "Final"],
      ]),
    ],
  ],
  rows: [
    row("Sodium", "121", "mmol/L", "135-145", 135, 145, "LL"),
    row("Potassium", "6.8", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Glucose", "45", "mg/dL", "70-99", 70, 99, "L"),
    row("Calcium", "13.9", "mg/dL", "8.5-10.5", 8.5, 10.5, "ABNORMAL"),
    row("Troponin T", ">2.00", "ng/mL", "<0.01", null, 0.01, "HH"),
    row("Lactate", "4.8", "mmol/L", "0.5-2.2", 0.5, 2.2, "HH"),
    row("Lipase", "<10", "U/L", "13-60", 13, 60, "L"),
    row("Hemoglobin", "7.1", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    row("Magnesium", "2.0", "mg/dL", "1.6-2.6", 1.6, 2.6),
    row("Procalcitonin", "0.08", "ng/mL", "<0.10", null, 0.1),
  ],
  notes: [["Ammonia", "TNP"]],
};

const QUEST_COLUMNS = [40, 250, 330, 440, 550];

const inOutOfRangeUnits: LabFixture = {
  name: "in range and out of range columns, units printed in the range",
  collected: "2025-06-17",
  pages: [
    [
      ...line(760, [[40, "Collected: 06/17/2025"]]),
      ...table(730, QUEST_COLUMNS, ["Test Name", "In Range", "Out Of Range", "Reference Range", "Lab"], [
        ["LIPID PANEL", "", "", "", ""],
        ["CHOLESTEROL, TOTAL", "", "212 H", "<200 mg/dL", "EN"],
        ["HDL CHOLESTEROL", "", "38 L", "> OR = 50 mg/dL", "EN"],
        ["TRIGLYCERIDES", "148", "", "<150 mg/dL", "EN"],
        ["NON HDL CHOLESTEROL", "", "174 H", "<130 mg/dL", "EN"],
        ["VITAMIN D,25-OH,TOTAL,IA", "", "18 L", "30-100 ng/mL", "EN"],
        ["TSH", "1.42", "", "0.40-4.50 mIU/L", "EN"],
        ["FERRITIN", "", "9", "16-232 ng/mL", "EN"],
      ]),
    ],
  ],
  rows: [
    row("CHOLESTEROL, TOTAL", "212", "mg/dL", "<200", null, 200, "H"),
    row("HDL CHOLESTEROL", "38", "mg/dL", "> OR = 50", 50, null, "L"),
    row("TRIGLYCERIDES", "148", "mg/dL", "<150", null, 150),
    row("NON HDL CHOLESTEROL", "174", "mg/dL", "<130", null, 130, "H"),
    row("VITAMIN D,25-OH,TOTAL,IA", "18", "ng/mL", "30-100", 30, 100, "L"),
    row("TSH", "1.42", "mIU/L", "0.40-4.50", 0.4, 4.5),
    row("FERRITIN", "9", "ng/mL", "16-232", 16, 232, "L"),
  ],
};

const textExportPages: LabFixture = {
  name: "text export broken into pages, banners repeated, page two without titles",
  collected: "2025-12-01",
  text: pasteLines([
    "Riverside General Hospital Laboratory",
    "1200 Harbor Blvd, Springfield, IL 62701",
    "Patient: DOE, JANE MRN: 00482913 DOB: 04/12/1978",
    "Collected: 12/01/2025 07:40",
    "CHEMISTRY",
    "Test Result Flag Units Reference Range",
    "Sodium 133 L mmol/L 136-145",
    "Chloride 99 mmol/L 98-107",
    "CO2 19 L mmol/L 22-29",
    "eGFR 52 L mL/min/1.73m2 >59",
    "Albumin 3.1 L g/dL 3.5-5.0",
    "ALT (SGPT) 88 H U/L 7-56",
    "Page 1 of 2",
    "\f",
    "Patient: DOE, JANE MRN: 00482913 DOB: 04/12/1978",
    "AST (SGOT) 102 H U/L 10-40",
    "Alkaline Phosphatase 162 H U/L 44-147",
    "Total Protein 6.0 L g/dL 6.4-8.3",
    "Bilirubin, Total 0.4 mg/dL 0.1-1.2",
    "Magnesium 1.4 L mg/dL 1.7-2.2",
    "Page 2 of 2",
  ]),
  rows: [
    row("Sodium", "133", "mmol/L", "136-145", 136, 145, "L"),
    row("Chloride", "99", "mmol/L", "98-107", 98, 107),
    row("CO2", "19", "mmol/L", "22-29", 22, 29, "L"),
    row("eGFR", "52", "mL/min/1.73m2", ">59", 59, null, "L"),
    row("Albumin", "3.1", "g/dL", "3.5-5.0", 3.5, 5, "L"),
    row("ALT (SGPT)", "88", "U/L", "7-56", 7, 56, "H"),
    row("AST (SGOT)", "102", "U/L", "10-40", 10, 40, "H"),
    row("Alkaline Phosphatase", "162", "U/L", "44-147", 44, 147, "H"),
    row("Total Protein", "6.0", "g/dL", "6.4-8.3", 6.4, 8.3, "L"),
    row("Bilirubin, Total", "0.4", "mg/dL", "0.1-1.2", 0.1, 1.2),
    row("Magnesium", "1.4", "mg/dL", "1.7-2.2", 1.7, 2.2, "L"),
  ],
};

const portalTabbed: LabFixture = {
  name: "portal table copied with tabs, value and unit in one cell",
  collected: "2025-01-22",
  text: pasteLines([
    "Collected on Jan 22, 2025",
    "Component\tYour Value\tStandard Range\tFlag",
    "WBC\t4.1 x10E3/uL\t3.4 - 10.8 x10E3/uL\t",
    "eGFR\t54 mL/min/1.73m2\t>59 mL/min/1.73m2\tLow",
    "Hemoglobin A1c\t6.9 %\t4.0 - 5.6 %\tHigh",
    "Vitamin B12\t1,450 pg/mL\t232 - 1,245 pg/mL\tHigh",
    "Free T4\t0.7 ng/dL\t0.8 - 1.7 ng/dL\tLow",
  ]),
  rows: [
    row("WBC", "4.1", "x10E3/uL", "3.4 - 10.8", 3.4, 10.8),
    row("eGFR", "54", "mL/min/1.73m2", ">59", 59, null, "L"),
    row("Hemoglobin A1c", "6.9", "%", "4.0 - 5.6", 4, 5.6, "H"),
    row("Vitamin B12", "1,450", "pg/mL", "232 - 1,245", 232, 1245, "H"),
    row("Free T4", "0.7", "ng/dL", "0.8 - 1.7", 0.8, 1.7, "L"),
  ],
};

const resultCardsAnyOrder: LabFixture = {
  name: "result cards with labelled lines in any order, flags glued and references per group",
  collected: "2025-08-05",
  text: pasteLines([
    "Date of Collection: 08/05/2025",
    "",
    "Ferritin",
    "Result: 8 ng/mL (L)",
    "Reference range: 15-150 ng/mL",
    "",
    "Hemoglobin",
    "Reference range:",
    "Male: 13.2-16.6 g/dL",
    "Female: 11.6-15.0 g/dL",
    "Result: 12.8 g/dL",
    "",
    "Iron Saturation",
    "Reference range: 15-55 %",
    "Result: 9 %",
    "Flag: Low",
    "",
    "Lead, Blood",
    "Result: Pending",
    "Reference range: <3.5 ug/dL",
  ]),
  rows: [
    row("Ferritin", "8", "ng/mL", "15-150", 15, 150, "L"),
    row("Hemoglobin", "12.8", "g/dL", "Male: 13.2-16.6 Female: 11.6-15.0", null, null),
    row("Iron Saturation", "9", "%", "15-55", 15, 55, "L"),
    noteRow("Lead, Blood", "Pending", "", "<3.5 ug/dL"),
  ],
};


const cardsOnPdf: LabFixture = {
  name: "portal result cards printed to PDF, titles above their fields",
  collected: "2025-09-12",
  pages: [
    [
      ...line(770, [[50, "Test Results - Collected: 09/12/2025"]]),
      ...line(740, [[50, "Hemoglobin A1c"]]),
      ...line(722, [
        [50, "Your Value"],
        [250, "Standard Range"],
        [420, "Flag"],
      ]),
      ...line(704, [
        [50, "7.4 %"],
        [250, "4.0 - 5.6 %"],
        [420, "High"],
      ]),
      ...line(670, [[50, "Creatinine"]]),
      ...line(652, [
        [50, "Your Value"],
        [250, "Standard Range"],
      ]),
      ...line(634, [
        [50, "0.92 mg/dL"],
        [250, "0.57 - 1.00 mg/dL"],
      ]),
      ...line(600, [[50, "Microalbumin/Creatinine Ratio"]]),
      ...line(582, [
        [50, "Your Value"],
        [250, "Standard Range"],
        [420, "Flag"],
      ]),
      ...line(564, [
        [50, "42 mg/g creat"],
        [250, "0 - 29 mg/g creat"],
        [420, "High"],
      ]),
    ],
  ],
  rows: [
    row("Hemoglobin A1c", "7.4", "%", "4.0 - 5.6", 4, 5.6, "H"),
    row("Creatinine", "0.92", "mg/dL", "0.57 - 1.00", 0.57, 1),
    row("Microalbumin/Creatinine Ratio", "42", "mg/g creat", "0 - 29", 0, 29, "H"),
  ],
};

const criticalCallback: LabFixture = {
  name: "critical values with call-back comments and prediabetes ranges under a row",
  collected: "2025-10-02",
  text: pasteLines([
    "Collected: 10/02/2025 05:12",
    "Test Result Flag Units Reference Range",
    "Potassium 2.4 LL mmol/L 3.5-5.1",
    "Critical result called to and read back by J. Smith RN at 06:02.",
    "Glucose 38 Critical Low mg/dL 70-99",
    "Hemoglobin A1c 6.1 H % 4.8-5.6",
    "Prediabetes: 5.7-6.4",
    "Diabetes: >6.4",
    "INR 6.2 HH 0.8-1.2",
    "Comment: Patient on warfarin therapy.",
  ]),
  rows: [
    row("Potassium", "2.4", "mmol/L", "3.5-5.1", 3.5, 5.1, "LL"),
    row("Glucose", "38", "mg/dL", "70-99", 70, 99, "LL"),
    row("Hemoglobin A1c", "6.1", "%", "4.8-5.6 Prediabetes: 5.7-6.4 Diabetes: >6.4", null, null, "H"),
    row("INR", "6.2", "", "0.8-1.2", 0.8, 1.2, "HH"),
  ],
};

const GRID_COMMA_COLUMNS = [40, 230, 300, 380, 470];

const commaDecimalsPdf: LabFixture = {
  name: "PDF table printed with decimal commas",
  collected: "2025-11-20",
  pages: [
    [
      ...line(760, [[40, "Collection date: 2025-11-20"]]),
      ...table(730, GRID_COMMA_COLUMNS, ["Test", "Result", "Flag", "Unit", "Reference range"], [
        ["Creatinine", "98", "", "umol/L", "45 - 90"],
        ["Potassium", "3,2", "L", "mmol/L", "3,5 - 5,1"],
        ["Hemoglobin", "13,8", "", "g/dL", "12,0 - 15,5"],
        ["TSH", "0,125", "L", "mIU/L", "0,4 - 4,0"],
      ]),
    ],
  ],
  rows: [
    row("Creatinine", "98", "umol/L", "45 - 90", 45, 90, "H"),
    row("Potassium", "3,2", "mmol/L", "3,5 - 5,1", 3.5, 5.1, "L"),
    row("Hemoglobin", "13,8", "g/dL", "12,0 - 15,5", 12, 15.5),
    row("TSH", "0,125", "mIU/L", "0,4 - 4,0", 0.4, 4, "L"),
  ],
};

const lipidAndSerologyPaste: LabFixture = {
  name: "lipid panel and immune status pasted with single blanks, names holding words of results",
  collected: "2025-07-08",
  text: pasteLines([
    "Date Collected: 07/08/2025",
    "LIPID PANEL",
    "Test Result Flag Units Reference Interval",
    "Cholesterol, Total 245 High mg/dL 100-199",
    "Triglycerides 96 mg/dL 0-149",
    "HDL Cholesterol 39 Low mg/dL >39",
    "LDL Chol Calc (NIH) 165 High mg/dL 0-99",
    "Red Blood Cell Count 3.80 Low x10E6/uL 3.77-5.28",
    "Measles Antibodies (IgG) Immune Immune",
    "Varicella-Zoster IgG Non-Immune Immune",
  ]),
  rows: [
    row("Cholesterol, Total", "245", "mg/dL", "100-199", 100, 199, "H"),
    row("Triglycerides", "96", "mg/dL", "0-149", 0, 149),
    row("HDL Cholesterol", "39", "mg/dL", ">39", 39, null, "L"),
    row("LDL Chol Calc (NIH)", "165", "mg/dL", "0-99", 0, 99, "H"),
    row("Red Blood Cell Count", "3.80", "x10E6/uL", "3.77-5.28", 3.77, 5.28, "L"),
    row("Measles Antibodies (IgG)", "Immune", "", "Immune", null, null),
    row("Varicella-Zoster IgG", "Non-Immune", "", "Immune", null, null),
  ],
};

export const CHECKED_LAYOUTS: readonly LabFixture[] = [
  referenceLabTwoPages,
  portalCardsLabelled,
  portalRangeFirst,
  portalTitledFields,
  urinalysisAligned,
  serologyWordsAndTiters,
  decimalCommas,
  hospitalEveryFlag,
  inOutOfRangeUnits,
  textExportPages,
  portalTabbed,
  resultCardsAnyOrder,
  cardsOnPdf,
  criticalCallback,
  commaDecimalsPdf,
  lipidAndSerologyPaste,
];
