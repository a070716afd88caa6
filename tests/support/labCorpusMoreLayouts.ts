// Lab reports in layouts the other corpus files leave out, written to attack
// the readers: a flag column printed before the result, references written
// as negative ranges, "0.1 to 1.2" and "Up to 40", flags glued to the value
// in brackets or as a star, titles putting the flag or unit before the
// result, portal copies that lost their flags, counts printed as ranges,
// names wrapped over two lines, arrows for flags, "N" for no flag, dot
// leaders, and a results history dated row by row.
import { heldRow, line, pasteLines, row, table, type LabFixture, type TruthRow } from "./labTruth";

const flagFirstBloodGas: LabFixture = {
  name: "blood gas and chemistry with the flag column before the result and negative or worded ranges",
  collected: "2026-11-02",
  pages: [
    [
      ...line(760, [[40, "Collected: 11/02/2026 07:30"]]),
      ...table(720, [40, 220, 290, 360, 450], ["Test", "Flag", "Result", "Units", "Reference Range"], [
        ["pH, Arterial", "L", "7.31", "", "7.35-7.45"],
        ["pCO2, Arterial", "H", "52", "mmHg", "35-45"],
        ["Base Excess", "L", "-4.2", "mmol/L", "-2.0 - 2.0"],
        ["Base Excess, Venous", "", "0.5", "mmol/L", "-2.0 - 2.0"],
        ["Lactate", "", "1.1", "mmol/L", "0.5 to 2.2"],
        ["ALT", "H", "62", "U/L", "Up to 40"],
        ["Bilirubin, Total", "", "1.6", "mg/dL", "0.1 to 1.2"],
      ]),
    ],
  ],
  rows: [
    row("pH, Arterial", "7.31", "", "7.35-7.45", 7.35, 7.45, "L"),
    row("pCO2, Arterial", "52", "mmHg", "35-45", 35, 45, "H"),
    row("Base Excess", "-4.2", "mmol/L", "-2.0 - 2.0", -2, 2, "L"),
    row("Base Excess, Venous", "0.5", "mmol/L", "-2.0 - 2.0", -2, 2),
    row("Lactate", "1.1", "mmol/L", "0.5 to 2.2", 0.5, 2.2),
    row("ALT", "62", "U/L", "Up to 40", null, 40, "H"),
    // No flag printed, but above its range: judged high.
    row("Bilirubin, Total", "1.6", "mg/dL", "0.1 to 1.2", 0.1, 1.2, "H"),
  ],
};

const bracketedRangesGluedFlags: LabFixture = {
  name: "pasted chemistry with references in brackets and flags glued to the value",
  collected: "2026-11-02",
  text: pasteLines([
    "CHEMISTRY PANEL",
    "Collected: 11/02/2026",
    "Sodium 131L mmol/L (136-145)",
    "Potassium 5.8H mmol/L (3.5-5.1)",
    "Chloride 101 mmol/L (98-107)",
    "Glucose 7.2H mmol/L (3.9 - 5.5)",
    "ALT 88 U/L (Up to 40) H",
    "AST 35 U/L (< 35)",
    "Creatinine 1.8(H) mg/dL (0.6-1.2)",
    "Hemoglobin 6.1* g/dL (12.0-15.5)",
    "Urea 9,5 mmol/L 2,5 – 7,8 H",
    "Troponin T 0.09 HH ng/mL < 0.01",
    "Bilirubin 0.8 mg/dL 0.1 to 1.2",
  ]),
  rows: [
    row("Sodium", "131", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "5.8", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Chloride", "101", "mmol/L", "98-107", 98, 107),
    row("Glucose", "7.2", "mmol/L", "3.9 - 5.5", 3.9, 5.5, "H"),
    row("ALT", "88", "U/L", "Up to 40", null, 40, "H"),
    row("AST", "35", "U/L", "< 35", null, 35),
    row("Creatinine", "1.8", "mg/dL", "0.6-1.2", 0.6, 1.2, "H"),
    row("Hemoglobin", "6.1", "g/dL", "12.0-15.5", 12, 15.5, "ABNORMAL"),
    row("Urea", "9,5", "mmol/L", "2,5 – 7,8", 2.5, 7.8, "H"),
    row("Troponin T", "0.09", "ng/mL", "< 0.01", null, 0.01, "HH"),
    row("Bilirubin", "0.8", "mg/dL", "0.1 to 1.2", 0.1, 1.2),
  ],
};

const flagOrUnitBeforeResult: LabFixture = {
  name: "pasted tables single-spaced whose titles put the flag or the unit before the result",
  text: pasteLines([
    "CHEMISTRY",
    "Test Flag Result Units Reference Range",
    "Glucose H 212 mg/dL 70-99",
    "Sodium 139 mmol/L 136-145",
    "Potassium L 3.1 mmol/L 3.5-5.1",
    "Hemoglobin LL 6.2 g/dL 12.0-15.5",
    "Vitamin A 45 ug/dL 30-80",
    "IRON STUDIES",
    "Test Units Result Flag Reference",
    "Iron ug/dL 28 L 50-170",
    "Ferritin ng/mL 9 L 15-150",
    "Transferrin Saturation % 41 15-50",
  ]),
  rows: [
    row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
    row("Potassium", "3.1", "mmol/L", "3.5-5.1", 3.5, 5.1, "L"),
    row("Hemoglobin", "6.2", "g/dL", "12.0-15.5", 12, 15.5, "LL"),
    row("Vitamin A", "45", "ug/dL", "30-80", 30, 80),
    row("Iron", "28", "ug/dL", "50-170", 50, 170, "L"),
    row("Ferritin", "9", "ng/mL", "15-150", 15, 150, "L"),
    row("Transferrin Saturation", "41", "%", "15-50", 15, 50),
  ],
};

const portalCopyWithoutFlags: LabFixture = {
  name: "portal table copied with tabs and no flag column: findings against negative references, counts as ranges",
  text: [
    "Urinalysis with Microscopic",
    "Component\tYour Value\tStandard Range\tUnits",
    "Color, UA\tYellow\tYellow\t",
    "Nitrite, UA\tPositive\tNegative\t",
    "Protein, UA\t2+\tNegative\t",
    "Leukocyte Esterase, UA\tNegative\tNegative\t",
    "WBC, UA\t21-50\t0-5\t/HPF",
    "RBC, UA\tTNTC\t0-2\t/HPF",
    "Squamous Epithelial, UA\t0-2\t0-5\t/HPF",
    "Bacteria, UA\tFew\tNone Seen\t",
    "Infectious Serology",
    "Component\tYour Value\tStandard Range\tUnits",
    "HIV-1/2 Ag/Ab Screen\tReactive\tNon-Reactive\t",
    "Hepatitis B Surface Ag\tNegative\tNegative\t",
    "Chlamydia trachomatis RNA\tDetected\tNot Detected\t",
  ].join("\n"),
  rows: [
    row("Color, UA", "Yellow", "", "Yellow", null, null),
    row("Nitrite, UA", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("Protein, UA", "2+", "", "Negative", null, null, "ABNORMAL"),
    row("Leukocyte Esterase, UA", "Negative", "", "Negative", null, null),
    row("WBC, UA", "21-50", "/HPF", "0-5", 0, 5, "H"),
    row("RBC, UA", "TNTC", "/HPF", "0-2", 0, 2, "H"),
    row("Squamous Epithelial, UA", "0-2", "/HPF", "0-5", 0, 5),
    // The lab prints no flag for a few bacteria: none is invented.
    row("Bacteria, UA", "Few", "", "None Seen", null, null),
    row("HIV-1/2 Ag/Ab Screen", "Reactive", "", "Non-Reactive", null, null, "ABNORMAL"),
    row("Hepatitis B Surface Ag", "Negative", "", "Negative", null, null),
    row("Chlamydia trachomatis RNA", "Detected", "", "Not Detected", null, null, "ABNORMAL"),
  ],
};

const urineSedimentSingleSpaced: LabFixture = {
  name: "pasted urine sediment single-spaced, counts printed as ranges with their unit beside both",
  text: pasteLines([
    "URINE MICROSCOPIC",
    "Test Result Flag Units Reference",
    "WBC, Urine 25-50 H /hpf 0-5",
    "RBC, Urine TNTC H /hpf 0-2",
    "Epithelial Cells 0-2 /hpf 0-2 /hpf",
    "Hyaline Casts 3 /lpf 0-2 /lpf",
    "Bacteria 3+ A Negative",
  ]),
  rows: [
    row("WBC, Urine", "25-50", "/hpf", "0-5", 0, 5, "H"),
    row("RBC, Urine", "TNTC", "/hpf", "0-2", 0, 2, "H"),
    row("Epithelial Cells", "0-2", "/hpf", "0-2", 0, 2),
    row("Hyaline Casts", "3", "/lpf", "0-2", 0, 2, "H"),
    row("Bacteria", "3+", "", "Negative", null, null, "ABNORMAL"),
  ],
};

const namesWrappedOverRows: LabFixture = {
  name: "pasted hepatic panel whose long names stand on their own line, the cells on the next",
  collected: "2026-10-21",
  text: pasteLines([
    "HEPATIC FUNCTION PANEL          Collected: 10/21/2026 06:40",
    "Test Result Flag Units Reference",
    "Alanine Aminotransferase (ALT/SGPT)",
    "    88 H U/L 7-56",
    "Aspartate Aminotransferase (AST/SGOT)",
    "    95 H U/L 10-40",
    "Albumin 3.9 g/dL 3.5-5.0",
    "Gamma Glutamyl Transferase",
    "    212 HH U/L 8-61",
    "Vitamin B12",
    "    145 L pg/mL 232-1245",
  ]),
  rows: [
    row("Alanine Aminotransferase (ALT/SGPT)", "88", "U/L", "7-56", 7, 56, "H"),
    row("Aspartate Aminotransferase (AST/SGOT)", "95", "U/L", "10-40", 10, 40, "H"),
    row("Albumin", "3.9", "g/dL", "3.5-5.0", 3.5, 5),
    row("Gamma Glutamyl Transferase", "212", "U/L", "8-61", 8, 61, "HH"),
    row("Vitamin B12", "145", "pg/mL", "232-1245", 232, 1245, "L"),
  ],
};

const portalArrows: LabFixture = {
  name: "portal rows flagged with arrows, doubled for a critical value",
  text: pasteLines([
    "Test Result Flag Units Reference",
    "Glucose 212 ↑ mg/dL 70-99",
    "Sodium 128 ↓ mmol/L 136-145",
    "Potassium 4.1 mmol/L 3.5-5.1",
    "Hemoglobin 6.0 ↓↓ g/dL 12.0-15.5",
    "Troponin I 0.52 ▲▲ ng/mL <0.04",
    "Platelets 96▼ K/uL 150-400",
  ]),
  rows: [
    row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "128", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "4.1", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Hemoglobin", "6.0", "g/dL", "12.0-15.5", 12, 15.5, "LL"),
    row("Troponin I", "0.52", "ng/mL", "<0.04", null, 0.04, "HH"),
    row("Platelets", "96", "K/uL", "150-400", 150, 400, "L"),
  ],
};

const normalLetterAndUnitInRange: LabFixture = {
  name: "flag column printing N for normal, references in brackets with their unit",
  pages: [
    [
      ...table(720, [40, 220, 290, 360, 450], ["Test", "Result", "Flag", "Units", "Reference Range"], [
        ["Glucose", "212", "H", "mg/dL", "(70-99 mg/dL)"],
        ["Sodium", "139", "N", "mmol/L", "(136-145 mmol/L)"],
        ["Potassium", "4.1", "N", "mmol/L", "(3.5-5.1)"],
        ["Calcium", "7.9", "L", "mg/dL", "(8.6-10.3 mg/dL)"],
      ]),
    ],
  ],
  rows: [
    row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
    row("Potassium", "4.1", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Calcium", "7.9", "mg/dL", "8.6-10.3", 8.6, 10.3, "L"),
  ],
};

const leadersAndTrailingFlags: LabFixture = {
  name: "text export with dot leaders, equals signs, bracketed references with units and flags after them",
  text: pasteLines([
    "Glucose.............. 212 H mg/dL 70-99",
    "Sodium............... 128 L mmol/L 136-145",
    "Potassium: 4.1 mmol/L (3.5-5.1)",
    "Chloride = 95 L mmol/L 98-107",
    "Glucose, Fasting 212 mg/dL (70-99 mg/dL) Abnormal",
    "Calcium 12.9 mg/dL 8.6-10.3 CRIT",
    "Urea 9.1 mmol/L {2.5-7.8} H",
  ]),
  rows: [
    row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "128", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "4.1", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Chloride", "95", "mmol/L", "98-107", 98, 107, "L"),
    row("Glucose, Fasting", "212", "mg/dL", "70-99", 70, 99, "ABNORMAL"),
    row("Calcium", "12.9", "mg/dL", "8.6-10.3", 8.6, 10.3, "CRITICAL"),
    // A reference in braces is no form we read: the row is held with its flag, not stored without it.
    heldRow(`it prints "{2.5-7.8}" where no value, unit, flag or reference stands`, "Urea", "9.1", "mmol/L", "", "H"),
  ],
};

const datedHistory: LabFixture = {
  name: "results history printing each row's date before its name",
  collected: "2026-12-01",
  text: pasteLines([
    "Date Test Result Flag Units Reference",
    "12/01/2026 Glucose 212 H mg/dL 70-99",
    "12/01/2026 08:15 Sodium 128 L mmol/L 136-145",
    "2026-12-01 Potassium 4.4 mmol/L 3.5-5.1",
  ]),
  rows: [
    row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "128", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "4.4", "mmol/L", "3.5-5.1", 3.5, 5.1),
  ],
};

const commentsUnderRows: LabFixture = {
  name: "pasted panels with their rows set in and comments set in further, numbers and units in the comments",
  text: pasteLines([
    "Test Result Flag Units Reference",
    "COMPREHENSIVE METABOLIC PANEL",
    "  Glucose 132 H mg/dL 70-99",
    "      Values above 126 mg/dL on two occasions indicate diabetes",
    "  Potassium 5.9 H mmol/L 3.5-5.1",
    "      Hemolyzed specimen; potassium may be elevated by 0.5 mmol/L",
    "  Sodium 140 mmol/L 136-145",
    "LIPID PANEL",
    "  LDL Cholesterol 142 H mg/dL <100",
    "      Optimal <100 mg/dL; Near optimal 100-129 mg/dL",
    "  HDL Cholesterol 38 L mg/dL >39",
    "Fasting glucose goal under 100 mg/dL",
  ]),
  rows: [
    row("Glucose", "132", "mg/dL", "70-99", 70, 99, "H"),
    row("Potassium", "5.9", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Sodium", "140", "mmol/L", "136-145", 136, 145),
    row("LDL Cholesterol", "142", "mg/dL", "<100", null, 100, "H"),
    row("HDL Cholesterol", "38", "mg/dL", ">39", 39, null, "L"),
  ],
};

const commentsAcrossColumns: LabFixture = {
  name: "pdf table with comments printed across its columns under a row",
  pages: [
    [
      ...table(720, [40, 220, 290, 360, 450], ["Test", "Result", "Flag", "Units", "Reference"], [
        ["Glucose", "132", "H", "mg/dL", "70-99"],
        ["Values above 126 mg/dL on two occasions indicate diabetes", "", "", "", ""],
        ["Potassium", "5.9", "H", "mmol/L", "3.5-5.1"],
        ["Hemolyzed; may be elevated by 0.5 mmol/L", "", "", "", ""],
      ]),
    ],
  ],
  rows: [row("Glucose", "132", "mg/dL", "70-99", 70, 99, "H"), row("Potassium", "5.9", "mmol/L", "3.5-5.1", 3.5, 5.1, "H")],
};

const namesWrappedInColumn: LabFixture = {
  name: "pdf hepatic panel whose long names wrap in their column, the abbreviation on the second line",
  pages: [
    [
      ...line(740, [[40, "HEPATIC FUNCTION PANEL"]]),
      ...table(720, [40, 220, 290, 360, 450], ["Test", "Result", "Flag", "Units", "Reference"], [
        ["Alanine Aminotransferase", "88", "H", "U/L", "7-56"],
        ["(ALT/SGPT)", "", "", "", ""],
        ["Aspartate Aminotransferase", "", "", "", ""],
        ["(AST/SGOT)", "95", "H", "U/L", "10-40"],
        ["Alkaline Phosphatase", "110", "", "U/L", "44-147"],
        ["Albumin", "3.1", "L", "g/dL", "3.5-5.0"],
      ]),
    ],
  ],
  rows: [
    row("Alanine Aminotransferase (ALT/SGPT)", "88", "U/L", "7-56", 7, 56, "H"),
    row("Aspartate Aminotransferase (AST/SGOT)", "95", "U/L", "10-40", 10, 40, "H"),
    row("Alkaline Phosphatase", "110", "U/L", "44-147", 44, 147),
    row("Albumin", "3.1", "g/dL", "3.5-5.0", 3.5, 5, "L"),
  ],
};

const flagsWithoutUnitOrRange: LabFixture = {
  name: "pasted rows under titles of test, result and flag only, without unit or range",
  text: pasteLines([
    "COAGULATION AND URINE",
    "Test Result Flag",
    "INR 3.4 H",
    "pH, Urine 8.5 H",
    "Specific Gravity 1.035 H",
    "Hematocrit 31.2 L",
  ]),
  rows: [
    row("INR", "3.4", "", "", null, null, "H"),
    row("pH, Urine", "8.5", "", "", null, null, "H"),
    row("Specific Gravity", "1.035", "", "", null, null, "H"),
    row("Hematocrit", "31.2", "", "", null, null, "L"),
  ],
};

const portalSentences: LabFixture = {
  name: "portal lines of a name, a value with its unit, a flag word in brackets and a labelled reference after a dash",
  text: pasteLines([
    "Your results from 11/02/2026",
    "Glucose: 212 mg/dL (High) - Reference: 70-99 mg/dL",
    "Sodium: 128 mmol/L (Low) - Reference: 136-145 mmol/L",
    "Potassium: 4.0 mmol/L - Reference: 3.5-5.1 mmol/L",
    "Creatinine: 1.9 mg/dL | Ref Range: 0.6-1.2 mg/dL",
  ]),
  rows: [
    row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "128", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "4.0", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Creatinine", "1.9", "mg/dL", "0.6-1.2", 0.6, 1.2, "H"),
  ],
};

const rangeBeforeResult: LabFixture = {
  name: "pasted table single-spaced whose titles put the reference before the result",
  text: pasteLines([
    "Test Reference Range Result Flag Units",
    "Glucose 70-99 212 H mg/dL",
    "Sodium 136-145 128 L mmol/L",
    "Potassium 3.5-5.1 4.0 mmol/L",
    "TSH 0.45-4.50 0.02 LL uIU/mL",
  ]),
  rows: [
    row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"),
    row("Sodium", "128", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "4.0", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("TSH", "0.02", "uIU/mL", "0.45-4.50", 0.45, 4.5, "LL"),
  ],
};

const oneSidedSigns: LabFixture = {
  name: "pasted one-sided references printed with the signs ≥ and ≤ or spelled \"< or =\"",
  text: pasteLines([
    "Test Result Units Reference",
    "eGFR 52 mL/min/1.73m2 ≥60",
    "Troponin I 0.06 ng/mL ≤0.04",
    "PSA, Total 5.1 ng/mL < or = 4.0",
    "HDL Cholesterol 35 mg/dL ≥ 40",
    "Hemoglobin A1c 5.2 % ≤ 5.6",
  ]),
  rows: [
    row("eGFR", "52", "mL/min/1.73m2", "≥60", 60, null, "L"),
    row("Troponin I", "0.06", "ng/mL", "≤0.04", null, 0.04, "H"),
    row("PSA, Total", "5.1", "ng/mL", "< or = 4.0", null, 4, "H"),
    row("HDL Cholesterol", "35", "mg/dL", "≥ 40", 40, null, "L"),
    row("Hemoglobin A1c", "5.2", "%", "≤ 5.6", null, 5.6),
  ],
};

const drawnOn = (collected: string, truth: TruthRow): TruthRow => ({ ...truth, collected });

const twoDrawsPasted: LabFixture = {
  name: "pasted cumulative report of two draws, each under its own collection line",
  collected: "2026-11-01",
  text: pasteLines([
    "BASIC METABOLIC PANEL",
    "Collected: 11/01/2026 06:30",
    "Test Result Flag Units Reference",
    "Potassium 6.2 H mmol/L 3.5-5.1",
    "Creatinine 2.4 H mg/dL 0.6-1.2",
    "",
    "Collected: 11/03/2026 06:45",
    "Test Result Flag Units Reference",
    "Potassium 4.8 mmol/L 3.5-5.1",
    "Creatinine 1.6 H mg/dL 0.6-1.2",
  ]),
  rows: [
    row("Potassium", "6.2", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Creatinine", "2.4", "mg/dL", "0.6-1.2", 0.6, 1.2, "H"),
    drawnOn("2026-11-03", row("Potassium", "4.8", "mmol/L", "3.5-5.1", 3.5, 5.1)),
    drawnOn("2026-11-03", row("Creatinine", "1.6", "mg/dL", "0.6-1.2", 0.6, 1.2, "H")),
  ],
};

const twoDrawsOnPages: LabFixture = {
  name: "pdf of two draws on two pages, each page under its own collection line",
  collected: "2026-11-01",
  pages: [
    [
      ...line(760, [[40, "Date Collected: 11/01/2026 06:30"]]),
      ...table(720, [40, 220, 290, 360, 450], ["Test", "Result", "Flag", "Units", "Reference"], [
        ["Hemoglobin", "7.1", "L", "g/dL", "12.0-15.5"],
        ["Platelets", "64", "L", "K/uL", "150-400"],
      ]),
    ],
    [
      ...line(760, [[40, "Date Collected: 11/03/2026 07:05"]]),
      ...table(720, [40, 220, 290, 360, 450], ["Test", "Result", "Flag", "Units", "Reference"], [
        ["Hemoglobin", "9.4", "L", "g/dL", "12.0-15.5"],
        ["Platelets", "151", "", "K/uL", "150-400"],
      ]),
    ],
  ],
  rows: [
    row("Hemoglobin", "7.1", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    row("Platelets", "64", "K/uL", "150-400", 150, 400, "L"),
    drawnOn("2026-11-03", row("Hemoglobin", "9.4", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    drawnOn("2026-11-03", row("Platelets", "151", "K/uL", "150-400", 150, 400)),
  ],
};

const bannersWithoutColons: LabFixture = {
  name: "pasted report whose banners and footers print their labels without colons between the rows",
  text: pasteLines([
    "Northfield Medical Center Laboratory Phone (555) 123-4567",
    "Test Result Flag Units Reference",
    "Glucose 212 H mg/dL 70-99",
    "*** Continued on next page ***",
    "Lab Director John Smith MD CLIA 05D0642827",
    "Printed 12/02/2026 10:14 AM",
    "Page 2",
    "Accession 26-335-0042",
    "Sodium 128 L mmol/L 136-145",
    "END OF REPORT",
  ]),
  rows: [row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"), row("Sodium", "128", "mmol/L", "136-145", 136, 145, "L")],
};

const twoPanelsUnderOneTitleLine: LabFixture = {
  name: "two tests to a line under one line of titles printed twice, kept by tabs and by blanks",
  text: [
    "Test\tResult\tRange\tTest\tResult\tRange",
    "Sodium\t139 mmol/L\t136-145\tPotassium\t5.8 mmol/L H\t3.5-5.1",
    "Chloride\t96 mmol/L L\t98-107\tCO2\t24 mmol/L\t22-29",
    "",
    "Test         Result   Flag  Reference      Test         Result   Flag  Reference",
    "WBC          14.2     H     4.0-10.5       Hemoglobin   9.1      L     12.0-15.5",
    "Platelets    250            150-400        MCV          88             80-100",
  ].join("\n"),
  rows: [
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
    row("Potassium", "5.8", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Chloride", "96", "mmol/L", "98-107", 98, 107, "L"),
    row("CO2", "24", "mmol/L", "22-29", 22, 29),
    row("WBC", "14.2", "", "4.0-10.5", 4, 10.5, "H"),
    row("Hemoglobin", "9.1", "", "12.0-15.5", 12, 15.5, "L"),
    row("Platelets", "250", "", "150-400", 150, 400),
    row("MCV", "88", "", "80-100", 80, 100),
  ],
};

export const MORE_LAYOUTS: readonly LabFixture[] = [
  twoPanelsUnderOneTitleLine,
  bannersWithoutColons,
  twoDrawsPasted,
  twoDrawsOnPages,
  oneSidedSigns,
  flagsWithoutUnitOrRange,
  portalSentences,
  rangeBeforeResult,
  namesWrappedInColumn,
  commentsUnderRows,
  commentsAcrossColumns,
  portalArrows,
  normalLetterAndUnitInRange,
  leadersAndTrailingFlags,
  datedHistory,
  namesWrappedOverRows,
  flagFirstBloodGas,
  bracketedRangesGluedFlags,
  flagOrUnitBeforeResult,
  portalCopyWithoutFlags,
  urineSedimentSingleSpaced,
];
