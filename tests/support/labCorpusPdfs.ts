// Lab reports printed as PDFs in the layouts of hospital labs, reference labs
// and patient portals: flags in brackets, values with their unit in one
// cell, in-range and out-of-range columns, status and site columns, notes
// standing for results, word results, titers, labelled references, the many
// spellings of units, and tables going on over pages without their titles.
import { heldRow, line, noteRow, row, table, tableRows, type LabFixture, type PdfText } from "./labTruth";

// Banner and footer of a hospital's pages.
const hospitalBanner = (page: number, of: number): PdfText[] => [
  ...line(770, [[72, "Riverside General Hospital Laboratory"]]),
  ...line(756, [[72, "1200 Harbor View Drive, Lakeside, OR 97035"]]),
  ...line(738, [[72, "Patient: Jane Doe"], [250, "MRN: 00482913"], [420, "Printed: 06/02/2025 14:22"]]),
  ...line(40, [[250, `Page ${page} of ${of}`]]),
];

const bracketFlags: LabFixture = {
  name: "hospital CBC with the flag in brackets beside the value, units last",
  collected: "2025-06-01",
  pages: [
    [
      ...hospitalBanner(1, 1),
      ...line(716, [[72, "Collected: 06/01/2025 07:40"]]),
      ...table(690, [72, 230, 330, 450], ["Test", "Result", "Reference Range", "Units"], [
        ["WBC", "14.2 (H)", "4.0-10.5", "K/uL"],
        ["RBC", "3.61 (L)", "3.80-5.10", "M/uL"],
        ["Hemoglobin", "10.9 (L)", "11.5-15.0", "g/dL"],
        ["Hematocrit", "33.1 (L)", "34.5-44.5", "%"],
        ["MCV", "91.7", "80.0-100.0", "fL"],
        ["MCH", "30.2", "26.0-34.0", "pg"],
        ["RDW", "16.8 [H]", "11.5-15.5", "%"],
        ["Platelets", "96 *L*", "150-400", "K/uL"],
        ["Neutrophils", "82.1 H*", "40.0-75.0", "%"],
        ["Lymphocytes", "9.6 (L)", "20.0-45.0", "%"],
        ["Monocytes", "6.0", "2.0-12.0", "%"],
        ["Absolute Neutrophils", "11.66 (H)", "1.80-7.70", "K/uL"],
      ]),
    ],
  ],
  rows: [
    row("WBC", "14.2", "K/uL", "4.0-10.5", 4, 10.5, "H"),
    row("RBC", "3.61", "M/uL", "3.80-5.10", 3.8, 5.1, "L"),
    row("Hemoglobin", "10.9", "g/dL", "11.5-15.0", 11.5, 15, "L"),
    row("Hematocrit", "33.1", "%", "34.5-44.5", 34.5, 44.5, "L"),
    row("MCV", "91.7", "fL", "80.0-100.0", 80, 100),
    row("MCH", "30.2", "pg", "26.0-34.0", 26, 34),
    row("RDW", "16.8", "%", "11.5-15.5", 11.5, 15.5, "H"),
    row("Platelets", "96", "K/uL", "150-400", 150, 400, "L"),
    row("Neutrophils", "82.1", "%", "40.0-75.0", 40, 75, "H"),
    row("Lymphocytes", "9.6", "%", "20.0-45.0", 20, 45, "L"),
    row("Monocytes", "6.0", "%", "2.0-12.0", 2, 12),
    row("Absolute Neutrophils", "11.66", "K/uL", "1.80-7.70", 1.8, 7.7, "H"),
  ],
};

const inAndOutOfRange: LabFixture = {
  name: "in-range and out-of-range columns, the unit after the reference, a site column",
  pages: [
    [
      ...line(760, [[40, "LIPID AND METABOLIC PANEL"]]),
      ...table(730, [40, 200, 290, 380, 560], ["Test Name", "In Range", "Out Of Range", "Reference Range", "Lab"], [
        ["Cholesterol, Total", "", "212 H", "<200 mg/dL", "LC"],
        ["Triglycerides", "", "289 H", "<150 mg/dL", "LC"],
        ["HDL Cholesterol", "", "35 L", ">39 mg/dL", "LC"],
        ["LDL Cholesterol Calc", "", "119", "0-99 mg/dL", "LC"],
        ["Glucose", "94", "", "65-99 mg/dL", "LC"],
        ["Hemoglobin A1c", "", "6.1", "<5.7 %", "LC"],
        ["Sodium", "140", "", "135-146 mmol/L", "LC"],
        ["Potassium", "", "5.4 H", "3.5-5.3 mmol/L", "LC"],
        ["Creatinine", "", "1.32 H", "0.50-1.05 mg/dL", "LC"],
        ["eGFR", "", "44 L", "> OR = 60 mL/min/1.73m2", "LC"],
        ["ALT", "22", "", "6-29 U/L", "LC"],
        ["Hepatitis C Antibody", "", "Reactive", "Non-Reactive", "LC"],
        ["TSH", "2.10", "", "0.40-4.50 mIU/L", "LC"],
      ]),
      ...line(480, [[40, "LC: Lakeside Clinical Laboratories, 77 Commerce Way, Lakeside, OR 97035"]]),
    ],
  ],
  rows: [
    row("Cholesterol, Total", "212", "mg/dL", "<200", null, 200, "H"),
    row("Triglycerides", "289", "mg/dL", "<150", null, 150, "H"),
    row("HDL Cholesterol", "35", "mg/dL", ">39", 39, null, "L"),
    row("LDL Cholesterol Calc", "119", "mg/dL", "0-99", 0, 99, "H"),
    row("Glucose", "94", "mg/dL", "65-99", 65, 99),
    row("Hemoglobin A1c", "6.1", "%", "<5.7", null, 5.7, "H"),
    row("Sodium", "140", "mmol/L", "135-146", 135, 146),
    row("Potassium", "5.4", "mmol/L", "3.5-5.3", 3.5, 5.3, "H"),
    row("Creatinine", "1.32", "mg/dL", "0.50-1.05", 0.5, 1.05, "H"),
    row("eGFR", "44", "mL/min/1.73m2", "> OR = 60", 60, null, "L"),
    row("ALT", "22", "U/L", "6-29", 6, 29),
    row("Hepatitis C Antibody", "Reactive", "", "Non-Reactive", null, null, "ABNORMAL"),
    row("TSH", "2.10", "mIU/L", "0.40-4.50", 0.4, 4.5),
  ],
};

const portalValueWithUnit: LabFixture = {
  name: "patient portal printed to PDF, value and unit in one cell",
  // Only the day of the results is printed.
  collected: "2025-03-12",
  pages: [
    [
      ...line(770, [[50, "MyHealth Portal - Test Results"]]),
      ...line(752, [[50, "Hemoglobin A1c and Chemistry - Resulted 03/12/2025"]]),
      ...table(720, [50, 230, 340, 480], ["Component", "Your Value", "Standard Range", "Flag"], [
        ["Hemoglobin A1c", "6.9 %", "4.0 - 5.6 %", "High"],
        ["Glucose", "198 mg/dL", "70 - 99 mg/dL", "High"],
        ["BUN", "18 mg/dL", "7 - 25 mg/dL", ""],
        ["Creatinine", "0.91 mg/dL", "0.60 - 1.00 mg/dL", ""],
        ["Potassium", "3.2 mmol/L", "3.5 - 5.3 mmol/L", "Low"],
        ["WBC", "4.1 x10E3/uL", "3.4 - 10.8 x10E3/uL", ""],
        ["Platelets", "132 x10E3/uL", "150 - 450 x10E3/uL", "Low"],
        ["Albumin", "4.4 g/dL", "3.6 - 5.1 g/dL", ""],
        ["Urine Microalbumin/Creatinine", "45 mg/g creat", "<30 mg/g creat", "High"],
        ["Osmolality", "301 mOsm/kg", "275 - 295 mOsm/kg", "High"],
      ]),
    ],
  ],
  rows: [
    row("Hemoglobin A1c", "6.9", "%", "4.0 - 5.6", 4, 5.6, "H"),
    row("Glucose", "198", "mg/dL", "70 - 99", 70, 99, "H"),
    row("BUN", "18", "mg/dL", "7 - 25", 7, 25),
    row("Creatinine", "0.91", "mg/dL", "0.60 - 1.00", 0.6, 1),
    row("Potassium", "3.2", "mmol/L", "3.5 - 5.3", 3.5, 5.3, "L"),
    row("WBC", "4.1", "x10E3/uL", "3.4 - 10.8", 3.4, 10.8),
    row("Platelets", "132", "x10E3/uL", "150 - 450", 150, 450, "L"),
    row("Albumin", "4.4", "g/dL", "3.6 - 5.1", 3.6, 5.1),
    row("Urine Microalbumin/Creatinine", "45", "mg/g creat", "<30", null, 30, "H"),
    row("Osmolality", "301", "mOsm/kg", "275 - 295", 275, 295, "H"),
  ],
};

const CONTINUED = [72, 250, 320, 370, 450];

const continuationPage: LabFixture = {
  name: "a table going on over a second page without its column titles",
  collected: "2025-06-01",
  pages: [
    [
      ...hospitalBanner(1, 2),
      ...line(716, [[72, "Collected: 06/01/2025 07:40"]]),
      ...line(698, [[72, "COMPREHENSIVE METABOLIC PANEL"]]),
      ...table(676, CONTINUED, ["Test", "Result", "Flag", "Units", "Reference Interval"], [
        ["Sodium", "131", "L", "mmol/L", "136-145"],
        ["Potassium", "4.4", "", "mmol/L", "3.5-5.1"],
        ["Chloride", "99", "", "mmol/L", "98-107"],
        ["Carbon Dioxide", "30", "H", "mmol/L", "21-29"],
      ]),
    ],
    [
      ...hospitalBanner(2, 2),
      ...tableRows(710, CONTINUED, [
        ["BUN", "41", "H", "mg/dL", "6-20"],
        ["Creatinine", "2.10", "H", "mg/dL", "0.57-1.00"],
        ["Calcium", "9.0", "", "mg/dL", "8.7-10.2"],
        ["Albumin", "3.1", "L", "g/dL", "3.5-5.5"],
        ["AST", "19", "", "U/L", "0-40"],
        ["Alkaline Phosphatase", "133", "H", "IU/L", "44-121"],
      ]),
      ...line(560, [[72, "Reviewed by: M. Ortiz, MT(ASCP)"]]),
    ],
  ],
  rows: [
    row("Sodium", "131", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "4.4", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Chloride", "99", "mmol/L", "98-107", 98, 107),
    row("Carbon Dioxide", "30", "mmol/L", "21-29", 21, 29, "H"),
    row("BUN", "41", "mg/dL", "6-20", 6, 20, "H"),
    row("Creatinine", "2.10", "mg/dL", "0.57-1.00", 0.57, 1, "H"),
    row("Calcium", "9.0", "mg/dL", "8.7-10.2", 8.7, 10.2),
    row("Albumin", "3.1", "g/dL", "3.5-5.5", 3.5, 5.5, "L"),
    row("AST", "19", "U/L", "0-40", 0, 40),
    row("Alkaline Phosphatase", "133", "IU/L", "44-121", 44, 121, "H"),
  ],
};

const SHIFTED = [130, 300, 350, 400, 470];

const continuationShifted: LabFixture = {
  name: "a second page without titles whose rows do not line up with the first page's columns",
  pages: [
    [
      ...table(700, CONTINUED, ["Test", "Result", "Flag", "Units", "Reference Interval"], [
        ["Ferritin", "9", "L", "ng/mL", "15-150"],
        ["Iron", "38", "L", "ug/dL", "50-170"],
      ]),
      ...line(40, [[250, "Page 1 of 2"]]),
    ],
    [
      ...tableRows(700, SHIFTED, [
        ["TIBC", "462", "H", "ug/dL", "250-450"],
        ["Transferrin Saturation", "8", "L", "%", "15-55"],
      ]),
      ...line(40, [[250, "Page 2 of 2"]]),
    ],
  ],
  rows: [
    row("Ferritin", "9", "ng/mL", "15-150", 15, 150, "L"),
    row("Iron", "38", "ug/dL", "50-170", 50, 170, "L"),
    heldRow("it does not line up with the columns of the page before", "TIBC", "462", "ug/dL", "250-450", "H"),
    heldRow("it does not line up with the columns of the page before", "Transferrin Saturation", "8", "%", "15-55", "L"),
  ],
};

const statusAndSite: LabFixture = {
  name: "reference lab with status, previous result and site columns",
  pages: [
    [
      ...line(770, [[40, "COAGULATION AND CHEMISTRY"]]),
      ...table(740, [40, 180, 250, 300, 370, 460, 530], ["Test", "Result", "Flag", "Units", "Reference Interval", "Previous Result", "Status"], [
        ["INR", "2.9", "H", "", "0.9-1.1", "2.4", "Final"],
        ["Prothrombin Time", "31.2", "H", "sec", "9.4-12.5", "27.0", "Final"],
        ["PTT", "34", "", "seconds", "25-37", "33", "Corrected"],
        ["Fibrinogen", "412", "", "mg/dL", "200-450", "", "Final"],
        ["D-Dimer", "0.86", "H", "ug/mL FEU", "0.00-0.49", "", "Final"],
        ["Magnesium", "1.5", "L", "mg/dL", "1.6-2.3", "1.7", "Preliminary"],
      ]),
      ...line(600, [[40, "Performing site: Lakeside Clinical Laboratories"]]),
    ],
  ],
  rows: [
    row("INR", "2.9", "", "0.9-1.1", 0.9, 1.1, "H"),
    row("Prothrombin Time", "31.2", "sec", "9.4-12.5", 9.4, 12.5, "H"),
    row("PTT", "34", "seconds", "25-37", 25, 37),
    row("Fibrinogen", "412", "mg/dL", "200-450", 200, 450),
    row("D-Dimer", "0.86", "ug/mL FEU", "0.00-0.49", 0, 0.49, "H"),
    row("Magnesium", "1.5", "mg/dL", "1.6-2.3", 1.6, 2.3, "L"),
  ],
};

const notesForResults: LabFixture = {
  name: "reference lab rows whose result is a note, pending or not performed",
  pages: [
    [
      ...table(720, [72, 250, 320, 370, 450], ["Test", "Result", "Flag", "Units", "Reference Interval"], [
        ["HCV Antibody", "See Note", "", "", "Non-Reactive"],
        ["Vitamin D, 25-Hydroxy", "Pending", "", "ng/mL", "30-100"],
        ["Lipase", "TNP", "", "U/L", "13-60"],
        ["Ammonia", "QNS", "", "umol/L", "11-32"],
        ["Lactate", "Cancelled", "", "mmol/L", "0.5-2.2"],
        ["Bilirubin, Direct", "See Comment", "", "mg/dL", "0.00-0.40"],
        ["Lipase, repeat", "44", "", "U/L", "13-60"],
      ]),
      ...line(560, [[72, "Note: HCV antibody screen indeterminate; HCV RNA by PCR to follow."]]),
    ],
  ],
  rows: [
    noteRow("HCV Antibody", "See Note", "", "Non-Reactive"),
    noteRow("Vitamin D, 25-Hydroxy", "Pending", "ng/mL", "30-100"),
    noteRow("Bilirubin, Direct", "See Comment", "mg/dL", "0.00-0.40"),
    row("Lipase, repeat", "44", "U/L", "13-60", 13, 60),
  ],
  notes: [["Lipase", "TNP"], ["Ammonia", "QNS"], ["Lactate", "Cancelled"]],
};

const serology: LabFixture = {
  name: "serology and titers with word results",
  pages: [
    [
      ...line(760, [[60, "INFECTIOUS DISEASE SEROLOGY"]]),
      ...table(730, [60, 260, 360, 420], ["Test", "Result", "Flag", "Reference Range"], [
        ["HIV 1/2 Ag/Ab Screen", "Non-Reactive", "", "Non-Reactive"],
        ["Hepatitis B Surface Ag", "Reactive", "A", "Non-Reactive"],
        ["RPR", "Non-Reactive", "", "Non-Reactive"],
        ["ANA Screen", "Positive", "A", "Negative"],
        ["ANA Titer", "1:160", "H", "<1:80"],
        ["Rheumatoid Factor", "<10", "", "<14"],
        ["Lyme Ab Screen", "Equivocal", "A", "Negative"],
        ["Mycoplasma IgM Titer", "<1:10", "", "<1:10"],
        ["SARS-CoV-2 RNA", "Not Detected", "", "Not Detected"],
        ["Influenza A PCR", "Detected", "Abnormal", "Not Detected"],
      ]),
    ],
  ],
  rows: [
    row("HIV 1/2 Ag/Ab Screen", "Non-Reactive", "", "Non-Reactive", null, null),
    row("Hepatitis B Surface Ag", "Reactive", "", "Non-Reactive", null, null, "ABNORMAL"),
    row("RPR", "Non-Reactive", "", "Non-Reactive", null, null),
    row("ANA Screen", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("ANA Titer", "1:160", "", "<1:80", null, null, "H"),
    row("Rheumatoid Factor", "<10", "", "<14", null, 14),
    row("Lyme Ab Screen", "Equivocal", "", "Negative", null, null, "ABNORMAL"),
    row("Mycoplasma IgM Titer", "<1:10", "", "<1:10", null, null),
    row("SARS-CoV-2 RNA", "Not Detected", "", "Not Detected", null, null),
    row("Influenza A PCR", "Detected", "", "Not Detected", null, null, "ABNORMAL"),
  ],
};

const urinalysis: LabFixture = {
  name: "urinalysis with words, grades and counts per field",
  pages: [
    [
      ...line(760, [[60, "URINALYSIS, COMPLETE WITH MICROSCOPIC"]]),
      ...table(730, [60, 230, 320, 380, 460], ["Test", "Result", "Flag", "Units", "Reference"], [
        ["Color", "Dark Yellow", "", "", "Yellow"],
        ["Appearance", "Cloudy", "A", "", "Clear"],
        ["Specific Gravity", "1.028", "", "", "1.005-1.030"],
        ["pH", "5.5", "", "", "5.0-8.0"],
        ["Protein", "2+", "A", "mg/dL", "Negative"],
        ["Glucose", "Negative", "", "mg/dL", "Negative"],
        ["Ketones", "Trace", "A", "mg/dL", "Negative"],
        ["Blood", "Moderate", "A", "", "Negative"],
        ["Leukocyte Esterase", "Small", "A", "", "Negative"],
        ["Nitrite", "Positive", "A", "", "Negative"],
        ["Urobilinogen", "0.2", "", "EU/dL", "0.2-1.0"],
        ["WBC", "25", "H", "/HPF", "0-5"],
        ["RBC", "6", "H", "/HPF", "0-2"],
        ["Bacteria", "Many", "A", "/HPF", "None Seen"],
        ["Squamous Epithelial", "Few", "", "/HPF", "0-5"],
        ["Hyaline Casts", "Rare", "", "/LPF", "0-2"],
      ]),
    ],
  ],
  rows: [
    row("Color", "Dark Yellow", "", "Yellow", null, null),
    row("Appearance", "Cloudy", "", "Clear", null, null, "ABNORMAL"),
    row("Specific Gravity", "1.028", "", "1.005-1.030", 1.005, 1.03),
    // Under a urinalysis heading, the tests blood has too are named with their fluid.
    row("pH, Urine", "5.5", "", "5.0-8.0", 5, 8),
    row("Protein, Urine", "2+", "mg/dL", "Negative", null, null, "ABNORMAL"),
    row("Glucose, Urine", "Negative", "mg/dL", "Negative", null, null),
    row("Ketones, Urine", "Trace", "mg/dL", "Negative", null, null, "ABNORMAL"),
    row("Blood", "Moderate", "", "Negative", null, null, "ABNORMAL"),
    row("Leukocyte Esterase", "Small", "", "Negative", null, null, "ABNORMAL"),
    row("Nitrite", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("Urobilinogen", "0.2", "EU/dL", "0.2-1.0", 0.2, 1),
    row("WBC, Urine", "25", "/HPF", "0-5", 0, 5, "H"),
    row("RBC, Urine", "6", "/HPF", "0-2", 0, 2, "H"),
    row("Bacteria", "Many", "/HPF", "None Seen", null, null, "ABNORMAL"),
    row("Squamous Epithelial", "Few", "/HPF", "0-5", 0, 5),
    row("Hyaline Casts", "Rare", "/LPF", "0-2", 0, 2),
  ],
};

const labelledReferences: LabFixture = {
  name: "references labelled by sex, age or goal, one of them over two lines",
  pages: [
    [
      ...table(720, [60, 230, 300, 370, 440], ["Test", "Result", "Flag", "Units", "Reference Range"], [
        ["Hemoglobin", "12.1", "", "g/dL", "Male: 13.2-16.6"],
        ["", "", "", "", "Female: 11.6-15.0"],
        ["Ferritin", "11", "L", "ng/mL", "Female: 15-150"],
        ["Cholesterol, Total", "231", "H", "mg/dL", "Desirable: <200"],
        ["TSH", "5.8", "H", "mIU/L", "Adult: 0.4-4.0"],
        ["Creatinine", "0.78", "", "mg/dL", "Male: 0.74-1.35"],
        ["", "", "", "", "Female: 0.59-1.04"],
        ["Uric Acid", "4.2", "", "mg/dL", "2.5-7.0"],
      ]),
    ],
  ],
  rows: [
    row("Hemoglobin", "12.1", "g/dL", "Male: 13.2-16.6 Female: 11.6-15.0", null, null),
    row("Ferritin", "11", "ng/mL", "Female: 15-150", null, null, "L"),
    row("Cholesterol, Total", "231", "mg/dL", "Desirable: <200", null, 200, "H"),
    row("TSH", "5.8", "mIU/L", "Adult: 0.4-4.0", null, null, "H"),
    row("Creatinine", "0.78", "mg/dL", "Male: 0.74-1.35 Female: 0.59-1.04", null, null),
    row("Uric Acid", "4.2", "mg/dL", "2.5-7.0", 2.5, 7),
  ],
};

const unitSpellings: LabFixture = {
  name: "units in the spellings labs print, and units of no known spelling",
  pages: [
    [
      ...table(720, [60, 220, 290, 400, 490], ["Test", "Result", "Flag", "Units", "Reference Range"], [
        ["Platelet Count", "96", "Low", "Thousand/uL", "140-400"],
        ["Red Blood Cell Count", "4.52", "", "Million/uL", "3.80-5.10"],
        ["White Blood Cell Count", "7.9", "", "x10^3/uL", "4.0-11.0"],
        ["Absolute Lymphocytes", "0.8", "L", "10*3/uL", "1.0-3.4"],
        ["eGFR", "38", "L", "mL/min/1.73m2", ">59"],
        ["Albumin/Creatinine Ratio", "12", "", "mg/g creat", "<30"],
        ["CK", "512", "H", "U/L", "24-170"],
        ["Lipase", "61", "", "IU/L", "0-160"],
        ["Serum Osmolality", "268", "L", "mOsm/kg", "275-295"],
        ["Thyroglobulin Ab", "1.2", "", "IU/mL", "<4.0"],
        ["Anti-CCP", "42", "H", "AU/mL", "<20"],
        ["Sed Rate", "38", "H", "mm/hr", "0-20"],
        ["Calprotectin", "210", "H", "ug/g", "<50"],
        ["Vitamin B6", "3.1", "", "ng/mL", "2.1-21.7"],
      ]),
    ],
  ],
  rows: [
    row("Platelet Count", "96", "Thousand/uL", "140-400", 140, 400, "L"),
    row("Red Blood Cell Count", "4.52", "Million/uL", "3.80-5.10", 3.8, 5.1),
    row("White Blood Cell Count", "7.9", "x10^3/uL", "4.0-11.0", 4, 11),
    row("Absolute Lymphocytes", "0.8", "10*3/uL", "1.0-3.4", 1, 3.4, "L"),
    row("eGFR", "38", "mL/min/1.73m2", ">59", 59, null, "L"),
    row("Albumin/Creatinine Ratio", "12", "mg/g creat", "<30", null, 30),
    row("CK", "512", "U/L", "24-170", 24, 170, "H"),
    row("Lipase", "61", "IU/L", "0-160", 0, 160),
    row("Serum Osmolality", "268", "mOsm/kg", "275-295", 275, 295, "L"),
    row("Thyroglobulin Ab", "1.2", "IU/mL", "<4.0", null, 4),
    row("Anti-CCP", "42", "AU/mL", "<20", null, 20, "H"),
    row("Sed Rate", "38", "mm/hr", "0-20", 0, 20, "H"),
    row("Calprotectin", "210", "ug/g", "<50", null, 50, "H"),
    row("Vitamin B6", "3.1", "ng/mL", "2.1-21.7", 2.1, 21.7),
  ],
};

const flagForms: LabFixture = {
  name: "a flag column printing flags in every form",
  pages: [
    [
      ...table(720, [60, 230, 300, 370, 450], ["Test", "Result", "Abnormal", "Units", "Normal Range"], [
        ["Sodium", "129", "(L)", "mmol/L", "135-145"],
        ["Potassium", "6.8", "*H*", "mmol/L", "3.5-5.1"],
        ["Glucose", "38", "Critical Low", "mg/dL", "70-99"],
        ["Calcium", "10.9", "H*", "mg/dL", "8.6-10.3"],
        ["Phosphorus", "2.2", "[L]", "mg/dL", "2.5-4.5"],
        ["Troponin I", "0.41", "CRIT", "ng/mL", "<0.04"],
        ["Bilirubin, Total", "2.4", "High", "mg/dL", "0.1-1.2"],
        ["Chloride", "104", "", "mmol/L", "98-107"],
        ["Lactate", "3.1", "**", "mmol/L", "0.5-2.2"],
        ["Hemoglobin", "6.4", "LL", "g/dL", "12.0-15.5"],
      ]),
    ],
  ],
  rows: [
    row("Sodium", "129", "mmol/L", "135-145", 135, 145, "L"),
    row("Potassium", "6.8", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Glucose", "38", "mg/dL", "70-99", 70, 99, "LL"),
    row("Calcium", "10.9", "mg/dL", "8.6-10.3", 8.6, 10.3, "H"),
    row("Phosphorus", "2.2", "mg/dL", "2.5-4.5", 2.5, 4.5, "L"),
    row("Troponin I", "0.41", "ng/mL", "<0.04", null, 0.04, "CRITICAL"),
    row("Bilirubin, Total", "2.4", "mg/dL", "0.1-1.2", 0.1, 1.2, "H"),
    row("Chloride", "104", "mmol/L", "98-107", 98, 107),
    row("Lactate", "3.1", "mmol/L", "0.5-2.2", 0.5, 2.2, "ABNORMAL"),
    row("Hemoglobin", "6.4", "g/dL", "12.0-15.5", 12, 15.5, "LL"),
  ],
};

const columnsReordered: LabFixture = {
  name: "columns in another order: reference before result, flag last",
  pages: [
    [
      ...table(720, [60, 210, 320, 400, 480], ["Analyte", "Units", "Reference Interval", "Result", "H/L"], [
        ["Vitamin B12", "pg/mL", "232-1245", "198", "L"],
        ["Folate", "ng/mL", ">3.0", "12.4", ""],
        ["Ferritin", "ng/mL", "15-150", "402", "H"],
        ["Iron", "ug/dL", "27-159", "61", ""],
        ["Zinc", "ug/dL", "56-134", "49", "L"],
      ]),
    ],
  ],
  rows: [
    row("Vitamin B12", "198", "pg/mL", "232-1245", 232, 1245, "L"),
    row("Folate", "12.4", "ng/mL", ">3.0", 3, null),
    row("Ferritin", "402", "ng/mL", "15-150", 15, 150, "H"),
    row("Iron", "61", "ug/dL", "27-159", 27, 159),
    row("Zinc", "49", "ug/dL", "56-134", 56, 134, "L"),
  ],
};

const bannersInside: LabFixture = {
  name: "a report whose pages carry banners, stamps and an address between and after the rows",
  collected: "2025-02-11",
  pages: [
    [
      ...line(770, [[60, "Summit Reference Laboratories"]]),
      ...line(756, [[60, "4400 Research Parkway, Suite 200, Denver, CO 80202"]]),
      ...line(742, [[60, "Phone: 303-555-0142"], [300, "CLIA: 06D0123456"]]),
      ...line(724, [[60, "Patient: Jane Doe"], [240, "DOB: 01/02/1980"], [400, "Account #: 55120"]]),
      ...line(706, [[60, "Date Collected: 02/11/2025"], [300, "Received: 02/11/2025"], [460, "Reported: 02/12/2025"]]),
      ...table(680, [60, 240, 310, 380, 460], ["Test Name", "Result", "Flag", "Units", "Reference Range"], [
        ["Magnesium", "2.6", "H", "mg/dL", "1.6-2.3"],
        ["Phosphorus", "3.3", "", "mg/dL", "2.5-4.5"],
      ]),
      ...line(600, [[60, "Ordering Physician: R. Patel, MD"], [320, "Specimen ID: 88-1452"]]),
      ...table(570, [60, 240, 310, 380, 460], ["Test Name", "Result", "Flag", "Units", "Reference Range"], [
        ["Prealbumin", "14", "L", "mg/dL", "20-40"],
        ["C-Reactive Protein", "48.2", "H", "mg/L", "<10.0"],
      ]),
      ...line(60, [[60, "Patient: Jane Doe   MRN: 00482913   Printed: 02/12/2025 09:15"]]),
      ...line(44, [[260, "Page 1 of 1"]]),
    ],
  ],
  rows: [
    row("Magnesium", "2.6", "mg/dL", "1.6-2.3", 1.6, 2.3, "H"),
    row("Phosphorus", "3.3", "mg/dL", "2.5-4.5", 2.5, 4.5),
    row("Prealbumin", "14", "mg/dL", "20-40", 20, 40, "L"),
    row("C-Reactive Protein", "48.2", "mg/L", "<10.0", null, 10, "H"),
  ],
};

const titlesWordByWord: LabFixture = {
  name: "column titles printed word by word, and a row printed as one text",
  pages: [
    [
      ...line(720, [[40, "Test"], [66, "Name"], [200, "In"], [214, "Range"], [290, "Out"], [312, "Of"], [328, "Range"], [400, "Reference"], [460, "Range"], [540, "Lab"]]),
      ...line(700, [[40, "Glucose"], [290, "126"], [400, "65-99 mg/dL"], [540, "EN"]]),
      ...line(682, [[40, "Sodium"], [200, "139"], [400, "135-146 mmol/L"], [540, "EN"]]),
      ...line(664, [[40, "Potassium 5.9 H mmol/L"]]),
      ...line(646, [[40, "Hemoglobin A1c"], [290, "5.9 H"], [400, "<5.7 %"], [540, "EN"]]),
    ],
  ],
  rows: [
    row("Glucose", "126", "mg/dL", "65-99", 65, 99, "H"),
    row("Sodium", "139", "mmol/L", "135-146", 135, 146),
    heldRow("it is printed as one text across its columns", "Potassium", "5.9", "mmol/L", "", "H"),
    row("Hemoglobin A1c", "5.9", "%", "<5.7", null, 5.7, "H"),
  ],
};

// Short titles set closely ("Flag" "Unit" "Date" a word or two apart) are columns of their own.
const tightTitles: LabFixture = {
  name: "short column titles set closely, each row dated in a column of its own",
  pages: [
    [
      ...line(760, [[40, "Northfield Clinical Laboratory"]]),
      ...table(730, [40, 150, 195, 228, 280, 350], ["Test", "Result", "Flag", "Unit", "Date", "Reference"], [
        ["Glucose", "126", "H", "mg/dL", "03/14/2025", "70-99"],
        ["Sodium", "139", "", "mmol/L", "03/14/2025", "136-145"],
        ["Glucose", "92", "", "mg/dL", "04/18/2025", "70-99"],
        ["Potassium", "3.2", "L", "mmol/L", "04/18/2025", "3.5-5.1"],
      ]),
    ],
  ],
  rows: [
    { ...row("Glucose", "126", "mg/dL", "70-99", 70, 99, "H"), collected: "2025-03-14" },
    { ...row("Sodium", "139", "mmol/L", "136-145", 136, 145), collected: "2025-03-14" },
    { ...row("Glucose", "92", "mg/dL", "70-99", 70, 99), collected: "2025-04-18" },
    { ...row("Potassium", "3.2", "mmol/L", "3.5-5.1", 3.5, 5.1, "L"), collected: "2025-04-18" },
  ],
};

// Two columns of no result's role in one header: each keeps its own cells.
const twoTimeColumns: LabFixture = {
  name: "a time point column beside a collection time column",
  collected: "2025-03-14",
  pages: [
    [
      ...line(760, [[40, "Collected: 03/14/2025"]]),
      ...table(730, [40, 120, 180, 230, 300, 400], ["Test", "Time", "Result", "Units", "Collection Time", "Reference Range"], [
        ["Sodium", "", "139", "mmol/L", "08:05", "136-145"],
        ["Glucose", "Fasting", "92", "mg/dL", "08:05", "70-99"],
        ["", "1 Hour", "150", "mg/dL", "09:05", "<180"],
        ["", "2 Hour", "118", "mg/dL", "10:05", "<140"],
      ]),
    ],
  ],
  rows: [
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
    row("Glucose, Fasting", "92", "mg/dL", "70-99", 70, 99),
    row("Glucose, 1 Hour", "150", "mg/dL", "<180", null, 180),
    row("Glucose, 2 Hour", "118", "mg/dL", "<140", null, 140),
  ],
};

// A wrapped name over a row with a cell between two columns: the row is held for it, never stored without that cell.
const wrappedNameCellBetween: LabFixture = {
  name: "a wrapped name over dated results, one of them standing between two columns",
  pages: [
    [
      ...line(730, [[40, "Test"], [200, "03/01/2025"], [280, "04/01/2025"], [380, "Units"], [440, "Reference Range"]]),
      ...line(710, [[40, "Sodium"], [200, "139"], [280, "141"], [380, "mmol/L"], [440, "136-145"]]),
      ...line(692, [[40, "Alkaline"]]),
      ...line(680, [[40, "Phosphatase"], [200, "88"], [330, "95x"], [380, "U/L"], [440, "44-121"]]),
    ],
  ],
  rows: [
    { ...row("Sodium", "139", "mmol/L", "136-145", 136, 145), collected: "2025-03-01" },
    { ...row("Sodium", "141", "mmol/L", "136-145", 136, 145), collected: "2025-04-01" },
    { ...heldRow("a cell stands between two columns", "Alkaline Phosphatase", "88", "U/L", "44-121"), collected: "2025-03-01" },
  ],
};

const emergencyChemistry: LabFixture = {
  name: "emergency chemistry with critical flags, a repeat draw and a comment under the table",
  pages: [
    [
      ...line(770, [[50, "EMERGENCY DEPARTMENT - STAT CHEMISTRY"]]),
      ...table(740, [50, 210, 280, 370, 450], ["Component", "Value", "Abn", "Ref Range", "Units"], [
        ["Sodium", "118", "LL", "135-145", "mmol/L"],
        ["Potassium", "6.7", "HH", "3.5-5.1", "mmol/L"],
        ["Glucose", "512", "!", "70-99", "mg/dL"],
        ["Lactate", "5.2", "H", "0.5-2.0", "mmol/L"],
        ["Troponin T, hs", "88", "H", "<14", "ng/L"],
        ["Sodium", "121", "L", "135-145", "mmol/L"],
        ["Anion Gap", "14", "", "7-16", "mmol/L"],
      ]),
      ...line(590, [[50, "Critical values called to and read back by RN K. Lee at 03:12."]]),
    ],
  ],
  rows: [
    row("Sodium", "118", "mmol/L", "135-145", 135, 145, "LL"),
    row("Potassium", "6.7", "mmol/L", "3.5-5.1", 3.5, 5.1, "HH"),
    row("Glucose", "512", "mg/dL", "70-99", 70, 99, "ABNORMAL"),
    row("Lactate", "5.2", "mmol/L", "0.5-2.0", 0.5, 2, "H"),
    row("Troponin T, hs", "88", "ng/L", "<14", null, 14, "H"),
    row("Sodium", "121", "mmol/L", "135-145", 135, 145, "L"),
    row("Anion Gap", "14", "mmol/L", "7-16", 7, 16),
  ],
};

export const PDF_LAYOUTS: readonly LabFixture[] = [
  bracketFlags,
  inAndOutOfRange,
  portalValueWithUnit,
  continuationPage,
  continuationShifted,
  statusAndSite,
  notesForResults,
  serology,
  urinalysis,
  labelledReferences,
  unitSpellings,
  flagForms,
  columnsReordered,
  bannersInside,
  titlesWordByWord,
  tightTitles,
  twoTimeColumns,
  wrappedNameCellBetween,
  emergencyChemistry,
];
