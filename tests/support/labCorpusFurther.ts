// Lab reports of further everyday layouts, written from scratch: a CBC
// printed two results to a line, a lipid panel with labelled references over
// two lines, a urinalysis of words, a serology page, a thyroid export with
// bracketed flags, a report running onto a page without its titles, a portal
// page printed one field per line, a tab-separated export and a table with
// status and site columns, and a reference lab export with earlier results
// under long column titles.
import { line, noteRow, pasteLines, row, table, tableRows, type LabFixture } from "./labTruth";

const cbcSideBySide: LabFixture = {
  name: "blood count printed two results to a line",
  collected: "2025-12-01",
  pages: [
    [
      ...line(770, [[30, "Riverside Medical Center Laboratory"]]),
      ...line(752, [[30, "Collected: 12/01/2025 07:40"], [320, "Received: 12/01/2025 09:02"]]),
      ...line(730, [[30, "CBC WITH DIFFERENTIAL"]]),
      ...table(
        710,
        [30, 128, 172, 200, 245, 320, 418, 462, 490, 535],
        ["Test", "Result", "Flag", "Units", "Ref Range", "Test", "Result", "Flag", "Units", "Ref Range"],
        [
          ["WBC", "11.8", "H", "K/uL", "4.0-10.5", "Neutrophils %", "78.2", "H", "%", "40-74"],
          ["RBC", "3.91", "L", "M/uL", "4.14-5.80", "Lymphocytes %", "12.1", "L", "%", "14-46"],
          ["Hemoglobin", "11.2", "L", "g/dL", "12.6-17.7", "Monocytes %", "7.0", "", "%", "4-12"],
          ["Hematocrit", "34.5", "L", "%", "37.5-51.0", "Eosinophils %", "2.1", "", "%", "0-5"],
          ["MCV", "88", "", "fL", "79-97", "Basophils %", "0.6", "", "%", "0-3"],
          ["Platelets", "452", "H", "K/uL", "150-450", "Neutrophils Abs", "9.2", "H", "K/uL", "1.4-7.0"],
        ],
      ),
    ],
  ],
  rows: [
    row("WBC", "11.8", "K/uL", "4.0-10.5", 4, 10.5, "H"),
    row("RBC", "3.91", "M/uL", "4.14-5.80", 4.14, 5.8, "L"),
    row("Hemoglobin", "11.2", "g/dL", "12.6-17.7", 12.6, 17.7, "L"),
    row("Hematocrit", "34.5", "%", "37.5-51.0", 37.5, 51, "L"),
    row("MCV", "88", "fL", "79-97", 79, 97),
    row("Platelets", "452", "K/uL", "150-450", 150, 450, "H"),
    row("Neutrophils %", "78.2", "%", "40-74", 40, 74, "H"),
    row("Lymphocytes %", "12.1", "%", "14-46", 14, 46, "L"),
    row("Monocytes %", "7.0", "%", "4-12", 4, 12),
    row("Eosinophils %", "2.1", "%", "0-5", 0, 5),
    row("Basophils %", "0.6", "%", "0-3", 0, 3),
    row("Neutrophils Abs", "9.2", "K/uL", "1.4-7.0", 1.4, 7, "H"),
  ],
};

const lipidTwoLineReferences: LabFixture = {
  name: "lipid panel with labelled references over two lines",
  collected: "2025-01-22",
  pages: [
    [
      ...line(760, [[72, "Date Collected: 01/22/2025"]]),
      ...line(740, [[72, "LIPID PANEL, FASTING"]]),
      ...line(720, [[72, "Test"], [240, "Result"], [300, "Flag"], [350, "Units"], [420, "Reference Range"]]),
      ...line(700, [[72, "Cholesterol, Total"], [240, "212"], [300, "H"], [350, "mg/dL"], [420, "Desirable: <200"]]),
      ...line(688, [[420, "Borderline: 200-239"]]),
      ...line(670, [[72, "Triglycerides"], [240, "96"], [350, "mg/dL"], [420, "Normal: <150"]]),
      ...line(652, [[72, "HDL Cholesterol"], [240, "38"], [300, "L"], [350, "mg/dL"], [420, ">39"]]),
      ...line(634, [[72, "LDL Chol Calc (NIH)"], [240, "155"], [300, "H"], [350, "mg/dL"], [420, "Optimal: <100"]]),
      ...line(622, [[420, "Near optimal: 100-129"]]),
      ...line(604, [[72, "Non-HDL Cholesterol"], [240, "174"], [300, "H"], [350, "mg/dL"], [420, "<130"]]),
    ],
  ],
  rows: [
    row("Cholesterol, Total", "212", "mg/dL", "Desirable: <200 Borderline: 200-239", null, null, "H"),
    row("Triglycerides", "96", "mg/dL", "Normal: <150", null, 150),
    row("HDL Cholesterol", "38", "mg/dL", ">39", 39, null, "L"),
    row("LDL Chol Calc (NIH)", "155", "mg/dL", "Optimal: <100 Near optimal: 100-129", null, null, "H"),
    row("Non-HDL Cholesterol", "174", "mg/dL", "<130", null, 130, "H"),
  ],
};

const urinalysisWords: LabFixture = {
  name: "urinalysis of words, grades and counts per field",
  collected: "2025-11-03",
  text: pasteLines([
    "URINALYSIS WITH MICROSCOPIC",
    "Collected: 11/03/2025 09:15",
    "Test                     Result        Flag    Units     Reference",
    "Color                    Yellow                          Yellow",
    "Appearance               Cloudy        A                 Clear",
    "Specific Gravity         1.030                           1.005-1.030",
    "pH                       6.0                             5.0-8.0",
    "Protein                  1+            A                 Negative",
    "Ketones                  Trace         A                 Negative",
    "Leukocyte Esterase       Small         A                 Negative",
    "Nitrite                  Positive      A                 Negative",
    "WBC, UA                  25            H       /HPF      0-5",
    "RBC, UA                  1                     /HPF      0-2",
    "Bacteria                 Many          A       /HPF      None Seen",
    "Hyaline Casts            3             H       /LPF      0-2",
  ]),
  rows: [
    row("Color", "Yellow", "", "Yellow", null, null),
    row("Appearance", "Cloudy", "", "Clear", null, null, "ABNORMAL"),
    row("Specific Gravity", "1.030", "", "1.005-1.030", 1.005, 1.03),
    // Under a urinalysis heading, the tests blood has too are named with their fluid.
    row("pH, Urine", "6.0", "", "5.0-8.0", 5, 8),
    row("Protein, Urine", "1+", "", "Negative", null, null, "ABNORMAL"),
    row("Ketones, Urine", "Trace", "", "Negative", null, null, "ABNORMAL"),
    row("Leukocyte Esterase", "Small", "", "Negative", null, null, "ABNORMAL"),
    row("Nitrite", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("WBC, UA", "25", "/HPF", "0-5", 0, 5, "H"),
    row("RBC, UA", "1", "/HPF", "0-2", 0, 2),
    row("Bacteria", "Many", "/HPF", "None Seen", null, null, "ABNORMAL"),
    row("Hyaline Casts", "3", "/LPF", "0-2", 0, 2, "H"),
  ],
};

const serologyPage: LabFixture = {
  name: "serology page of reactivity words, notes and titers",
  collected: "2025-03-14",
  pages: [
    [
      ...line(760, [[72, "INFECTIOUS DISEASE SEROLOGY"]]),
      ...line(742, [[72, "Specimen Collected: 14-Mar-2025"]]),
      ...table(
        720,
        [72, 260, 360, 420],
        ["Test Name", "Result", "Units", "Reference Range"],
        [
          ["HIV-1/2 Ag/Ab Screen", "Non-Reactive", "", "Non-Reactive"],
          ["Hepatitis C Antibody", "See Note", "", "Non-Reactive"],
          ["Hep B Surface Antigen", "Non-Reactive", "", "Non-Reactive"],
          ["ANA Screen, IFA", "Positive (A)", "", "Negative"],
          ["ANA Titer", "1:320 (H)", "", "<1:80"],
          ["Rubella IgG", "45.2", "IU/mL", ">9.9"],
          ["Lyme Ab Screen", "Pending", "", "Negative"],
        ],
      ),
      ...line(580, [[72, "Note: Hepatitis C antibody reactive at low level; HCV RNA to follow."]]),
    ],
  ],
  rows: [
    row("HIV-1/2 Ag/Ab Screen", "Non-Reactive", "", "Non-Reactive", null, null),
    noteRow("Hepatitis C Antibody", "See Note", "", "Non-Reactive"),
    row("Hep B Surface Antigen", "Non-Reactive", "", "Non-Reactive", null, null),
    row("ANA Screen, IFA", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("ANA Titer", "1:320", "", "<1:80", null, null, "H"),
    row("Rubella IgG", "45.2", "IU/mL", ">9.9", 9.9, null),
    noteRow("Lyme Ab Screen", "Pending", "", "Negative"),
  ],
};

const thyroidExport: LabFixture = {
  name: "thyroid export with bracketed flags and the unit after the reference",
  collected: "2025-06-09",
  text: pasteLines([
    "THYROID PANEL WITH TPO",
    "Collected on Jun 9, 2025",
    "Component            Result       Reference Interval   Units",
    "TSH                  6.82 (H)     0.45-4.50            uIU/mL",
    "Free T4              0.71 (L)     0.82-1.77            ng/dL",
    "Free T3              3.1          2.0-4.4              pg/mL",
    "TPO Antibodies       112 [H]      0-34                 IU/mL",
    "Thyroglobulin Ab     <1.0         0.0-0.9              IU/mL",
  ]),
  rows: [
    row("TSH", "6.82", "uIU/mL", "0.45-4.50", 0.45, 4.5, "H"),
    row("Free T4", "0.71", "ng/dL", "0.82-1.77", 0.82, 1.77, "L"),
    row("Free T3", "3.1", "pg/mL", "2.0-4.4", 2, 4.4),
    row("TPO Antibodies", "112", "IU/mL", "0-34", 0, 34, "H"),
    row("Thyroglobulin Ab", "<1.0", "IU/mL", "0.0-0.9", 0, 0.9),
  ],
};

const CMP_COLUMNS = [60, 230, 290, 340, 420] as const;
const metabolicOverTwoPages: LabFixture = {
  name: "metabolic panel going on under a page banner without its titles",
  collected: "2025-08-19",
  pages: [
    [
      ...line(770, [[60, "DOE, JANE   MRN: 00482913   DOB: 04/02/1971"]]),
      ...line(752, [[60, "Collected: 08/19/2025 06:55"]]),
      ...line(734, [[60, "COMPREHENSIVE METABOLIC PANEL"]]),
      ...table(714, CMP_COLUMNS, ["Test", "Result", "Flag", "Units", "Reference Range"], [
        ["Glucose", "212", "H", "mg/dL", "70-99"],
        ["BUN", "31", "H", "mg/dL", "6-24"],
        ["Creatinine", "1.92", "H", "mg/dL", "0.57-1.00"],
        ["eGFR", "31", "L", "mL/min/1.73m2", ">59"],
        ["Sodium", "137", "", "mmol/L", "134-144"],
      ]),
      ...line(60, [[60, "Page 1 of 2"], [420, "Printed: 08/20/2025 14:03"]]),
    ],
    [
      ...line(770, [[60, "DOE, JANE   MRN: 00482913   DOB: 04/02/1971"]]),
      ...tableRows(730, CMP_COLUMNS, [
        ["Potassium", "5.6", "H", "mmol/L", "3.5-5.2"],
        ["Chloride", "101", "", "mmol/L", "96-106"],
        ["Calcium", "8.1", "L", "mg/dL", "8.7-10.2"],
        ["Albumin", "3.2", "L", "g/dL", "3.8-4.9"],
        ["ALT (SGPT)", "22", "", "IU/L", "0-32"],
      ]),
      ...line(80, [[60, "Riverside Medical Center, 1200 Main Street, Springfield, IL 62701"]]),
      ...line(60, [[60, "Page 2 of 2"], [420, "Printed: 08/20/2025 14:03"]]),
    ],
  ],
  rows: [
    row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"),
    row("BUN", "31", "mg/dL", "6-24", 6, 24, "H"),
    row("Creatinine", "1.92", "mg/dL", "0.57-1.00", 0.57, 1, "H"),
    row("eGFR", "31", "mL/min/1.73m2", ">59", 59, null, "L"),
    row("Sodium", "137", "mmol/L", "134-144", 134, 144),
    row("Potassium", "5.6", "mmol/L", "3.5-5.2", 3.5, 5.2, "H"),
    row("Chloride", "101", "mmol/L", "96-106", 96, 106),
    row("Calcium", "8.1", "mg/dL", "8.7-10.2", 8.7, 10.2, "L"),
    row("Albumin", "3.2", "g/dL", "3.8-4.9", 3.8, 4.9, "L"),
    row("ALT (SGPT)", "22", "IU/L", "0-32", 0, 32),
  ],
};

const portalFieldPerLine: LabFixture = {
  name: "portal page pasted one field to a line",
  collected: "2025-03-14",
  text: pasteLines([
    "Lipid Panel",
    "Collected on Mar 14, 2025",
    "Component",
    "Cholesterol, Total",
    "Your Value",
    "212 mg/dL",
    "Standard Range",
    "<200 mg/dL",
    "Flag",
    "High",
    "Component",
    "HDL",
    "Your Value",
    "52 mg/dL",
    "Standard Range",
    ">39 mg/dL",
    "Component",
    "Triglycerides",
    "Your Value",
    "188 mg/dL",
    "Standard Range",
    "<150 mg/dL",
    "Flag",
    "High",
    "Component",
    "Hemoglobin A1c",
    "Your Value",
    "6.9 %",
    "Standard Range",
    "4.0 - 5.6 %",
    "Flag",
    "High",
  ]),
  rows: [
    row("Cholesterol, Total", "212", "mg/dL", "<200", null, 200, "H"),
    row("HDL", "52", "mg/dL", ">39", 39, null),
    row("Triglycerides", "188", "mg/dL", "<150", null, 150, "H"),
    row("Hemoglobin A1c", "6.9", "%", "4.0 - 5.6", 4, 5.6, "H"),
  ],
};

const tabbedExport: LabFixture = {
  name: "tab-separated export with a status column",
  collected: "2025-10-02",
  text: pasteLines([
    "Draw Date:\t10/02/2025",
    "Test\tResult\tFlag\tUnits\tReference Range\tStatus",
    "Hemoglobin\t10.9\tL\tg/dL\t11.6-15.0\tFinal",
    "Ferritin\t8\tL\tng/mL\t15-150\tFinal",
    "Iron\t31\t\tug/dL\t27-159\tCorrected",
    "Vitamin B12\t412\t\tpg/mL\t232-1245\tFinal",
    "Folate\t>20.0\t\tng/mL\t>3.0\tFinal",
    "Magnesium\t1.5\tL\tmg/dL\t1.6-2.3\tFinal",
  ]),
  rows: [
    row("Hemoglobin", "10.9", "g/dL", "11.6-15.0", 11.6, 15, "L"),
    row("Ferritin", "8", "ng/mL", "15-150", 15, 150, "L"),
    row("Iron", "31", "ug/dL", "27-159", 27, 159),
    row("Vitamin B12", "412", "pg/mL", "232-1245", 232, 1245),
    row("Folate", ">20.0", "ng/mL", ">3.0", 3, null),
    row("Magnesium", "1.5", "mg/dL", "1.6-2.3", 1.6, 2.3, "L"),
  ],
};

const statusAndSiteColumns: LabFixture = {
  name: "coagulation table with status and performing site columns",
  collected: "2025-04-30",
  pages: [
    [
      ...line(760, [[50, "Collection Date: 04/30/2025"]]),
      ...table(
        730,
        [50, 180, 230, 270, 370, 450, 530],
        ["Test", "Result", "Flag", "Units", "Reference", "Status", "Performed At"],
        [
          ["Prothrombin Time", "31.2", "H", "sec", "9.4-12.5", "Final", "MCL"],
          ["INR", "2.8", "H", "", "0.9-1.1", "Final", "MCL"],
          ["PTT", "38", "H", "sec", "22-36", "Corrected", "MCL"],
          ["Fibrinogen", "412", "", "mg/dL", "200-450", "Final", "RRL"],
          ["D-Dimer", "0.38", "", "ug/mL FEU", "<0.50", "Final", "RRL"],
        ],
      ),
      ...line(600, [[50, "MCL = Main Campus Laboratory, 1200 Main Street, Springfield, IL 62701"]]),
    ],
  ],
  rows: [
    row("Prothrombin Time", "31.2", "sec", "9.4-12.5", 9.4, 12.5, "H"),
    row("INR", "2.8", "", "0.9-1.1", 0.9, 1.1, "H"),
    row("PTT", "38", "sec", "22-36", 22, 36, "H"),
    row("Fibrinogen", "412", "mg/dL", "200-450", 200, 450),
    row("D-Dimer", "0.38", "ug/mL FEU", "<0.50", null, 0.5),
  ],
};

const exportWithPreviousResults: LabFixture = {
  name: "reference lab export with earlier results under long column titles",
  collected: "2025-09-05",
  text: pasteLines([
    "Date Collected: 09/05/2025",
    "Test                 Current Result and Flag   Previous Result and Date    Units     Reference Interval",
    "Glucose              105   High                98      01/02/2025          mg/dL     70-99",
    "BUN                  18                        15      01/02/2025          mg/dL     6-24",
    "Creatinine           1.31  High                1.02    01/02/2025          mg/dL     0.57-1.00",
    "eGFR                 47    Low                 62      01/02/2025          mL/min/1.73m2 >59",
    "Sodium               140                       139     01/02/2025          mmol/L    134-144",
    "Potassium            5.4   High                4.6     01/02/2025          mmol/L    3.5-5.2",
  ]),
  rows: [
    row("Glucose", "105", "mg/dL", "70-99", 70, 99, "H"),
    row("BUN", "18", "mg/dL", "6-24", 6, 24),
    row("Creatinine", "1.31", "mg/dL", "0.57-1.00", 0.57, 1, "H"),
    // The unit runs into the reference column, one blank apart.
    row("eGFR", "47", "mL/min/1.73m2", ">59", 59, null, "L"),
    row("Sodium", "140", "mmol/L", "134-144", 134, 144),
    row("Potassium", "5.4", "mmol/L", "3.5-5.2", 3.5, 5.2, "H"),
  ],
};

// Flags glued to values or starred, criticals and results not done; long
// units; units printed in the value cell; in-range and out-of-range columns.
const flagsUnitsAndRangeColumns: readonly LabFixture[] = [
  {
    name: "pdf with glued and starred flags, criticals and not-done results",
    collected: "2025-07-21",
    pages: [[
      ...line(760, [[60, "Collected: 2025-07-21 05:30"]]),
      ...table(730, [60, 230, 330, 430], ["Test", "Result", "Units", "Reference Range"], [
        ["Potassium", "6.8 HH", "mmol/L", "3.5-5.1"],
        ["Sodium", "128L", "mmol/L", "136-145"],
        ["Glucose", "*H* 310", "mg/dL", "70-99"],
        ["Troponin T", "0.52 CRIT", "ng/mL", "<0.01"],
        ["Lactate", "QNS", "mmol/L", "0.5-2.2"],
        ["Magnesium", "1.9", "mg/dL", "1.7-2.2"],
        ["Vitamin D, 25-OH", "TNP", "ng/mL", "30-100"],
      ]),
    ]],
    rows: [
      row("Potassium", "6.8", "mmol/L", "3.5-5.1", 3.5, 5.1, "HH"),
      row("Sodium", "128", "mmol/L", "136-145", 136, 145, "L"),
      row("Glucose", "310", "mg/dL", "70-99", 70, 99, "H"),
      row("Troponin T", "0.52", "ng/mL", "<0.01", null, 0.01, "CRITICAL"),
      row("Magnesium", "1.9", "mg/dL", "1.7-2.2", 1.7, 2.2),
    ],
    notes: [["Lactate", "QNS"], ["Vitamin D, 25-OH", "TNP"]],
  },
  {
    name: "urine chemistry with long units",
    collected: "2025-05-12",
    pages: [[
      ...line(760, [[60, "Collected: May 12, 2025"]]),
      ...table(730, [60, 250, 310, 360, 470], ["Test", "Result", "Flag", "Units", "Reference Range"], [
        ["Microalbumin/Creat Ratio", "45", "H", "mg/g creat", "0-29"],
        ["Osmolality, Urine", "812", "", "mOsm/kg", "300-900"],
        ["WBC", "4.1", "", "x10E3/uL", "3.4-10.8"],
        ["RBC", "4.52", "", "10*6/uL", "3.77-5.28"],
        ["Platelets", "96", "L", "Thousand/uL", "150-379"],
        ["Lipase", "61", "H", "U/L", "13-60"],
      ]),
    ]],
    rows: [
      row("Microalbumin/Creat Ratio", "45", "mg/g creat", "0-29", 0, 29, "H"),
      row("Osmolality, Urine", "812", "mOsm/kg", "300-900", 300, 900),
      row("WBC", "4.1", "x10E3/uL", "3.4-10.8", 3.4, 10.8),
      row("RBC", "4.52", "10*6/uL", "3.77-5.28", 3.77, 5.28),
      row("Platelets", "96", "Thousand/uL", "150-379", 150, 379, "L"),
      row("Lipase", "61", "U/L", "13-60", 13, 60, "H"),
    ],
  },
  {
    name: "hospital text export with units glued to values and flags in brackets",
    collected: "2025-12-14",
    text: pasteLines([
      "HEMATOLOGY                      Collected: 12/14/2025 06:10",
      "Test                Result           Reference Range",
      "WBC                 14.2 K/uL (H)    4.0-10.5 K/uL",
      "Hemoglobin          9.8 g/dL (L)     12.0-15.5 g/dL",
      "Platelets           251 K/uL         150-400 K/uL",
      "Ferritin            6 ng/mL [L]      15-150 ng/mL",
      "Sed Rate            42 mm/hr *H*     0-20 mm/hr",
    ]),
    rows: [
      row("WBC", "14.2", "K/uL", "4.0-10.5", 4, 10.5, "H"),
      row("Hemoglobin", "9.8", "g/dL", "12.0-15.5", 12, 15.5, "L"),
      row("Platelets", "251", "K/uL", "150-400", 150, 400),
      row("Ferritin", "6", "ng/mL", "15-150", 15, 150, "L"),
      row("Sed Rate", "42", "mm/hr", "0-20", 0, 20, "H"),
    ],
  },
  {
    name: "pdf with In Range and Out Of Range columns and a site column",
    collected: "2025-10-20",
    pages: [[
      ...line(760, [[50, "Collected: 10/20/2025"]]),
      ...table(730, [50, 200, 280, 370, 500], ["Test Name", "In Range", "Out Of Range", "Reference Range", "Lab"], [
        ["Cholesterol, Total", "", "241 H", "<200 mg/dL", "EN"],
        ["HDL Cholesterol", "58", "", "> OR = 50 mg/dL", "EN"],
        ["Triglycerides", "", "189 H", "<150 mg/dL", "EN"],
        ["Glucose", "", "64 L", "65-99 mg/dL", "EN"],
        ["Creatinine", "", "1.12", "0.50-1.05 mg/dL", "EN"],
      ]),
    ]],
    rows: [
      row("Cholesterol, Total", "241", "mg/dL", "<200", null, 200, "H"),
      row("HDL Cholesterol", "58", "mg/dL", "> OR = 50", 50, null),
      row("Triglycerides", "189", "mg/dL", "<150", null, 150, "H"),
      row("Glucose", "64", "mg/dL", "65-99", 65, 99, "L"),
      row("Creatinine", "1.12", "mg/dL", "0.50-1.05", 0.5, 1.05, "H"),
    ],
  },
];

export const FURTHER_LAYOUTS: readonly LabFixture[] = [
  cbcSideBySide,
  lipidTwoLineReferences,
  urinalysisWords,
  serologyPage,
  thyroidExport,
  metabolicOverTwoPages,
  portalFieldPerLine,
  tabbedExport,
  statusAndSiteColumns,
  exportWithPreviousResults,
  ...flagsUnitsAndRangeColumns,
];
