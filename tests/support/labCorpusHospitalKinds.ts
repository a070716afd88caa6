// Reports of further kinds hospitals and reference labs print, written here
// as web pages (producers/kinds) and read in each of their forms: a lipid
// panel whose references are risk tiers, an emergency print of critical and
// delta flags beside a dated previous column, viral loads with their log10
// beside them, serology index values and titers, hormone references a
// cycle phase a row, two panels side by side, a cumulative table of four
// draws, comments between rows, SI and conventional units in one cell, a
// blood gas print, a dipstick urinalysis, cultures beside chemistry, a
// pathology header repeating beside the first rows of each page; a glucose
// tolerance test and a cortisol day curve titling their tests over their
// columns, a row for each time; hormone references parted by semicolons,
// urine grades with their mg/dL, loads detected below their limit, a box of
// the patient's numbers beside a table, a comment beside the other panel's
// rows, a previous result with its date, a blood gas slip pasted as text
// and a hematology print typeset by groff; a stimulation test going on over
// the page without its titles, flags in the result cell in six forms, a
// dexamethasone suppression test, serology with index and cut-off
// columns, and a US print of flags, notes and references by age in its
// cells. Rows that cannot be read for sure are held with their reasons.
import type { LabFixture, TruthRow } from "./labTruth";
import { heldRow, pasteLines, row } from "./labTruth";
import { kind, on } from "./labCorpusProbed";

const LIPID_RISK_TIERS_CELLS: TruthRow[] = [
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "CHEMISTRY", "70-99", "mg/dL U/L", "0-44", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Chol/HDL Ratio", "6.8", "", "", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Cholesterol, Total", "246", "mg/dL", "Desirable: <200 Borderline: 200-239 High: >=240", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Glucose, Fasting", "101", "", "", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "HDL Cholesterol", "36", "mg/dL", ">=40", "L"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "LDL Cholesterol, Calculated", "176", "mg/dL", "Optimal: <100 Near optimal: 100-129 Borderline: 130-159 High: 160-189", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Non-HDL Cholesterol", "210", "mg/dL", "<130", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "ALT (SGPT)", "29", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "LIPID PANEL, FASTING", "<5.0", "", ""),
];
const ED_CHEMISTRY_NOTES_CHROMIUM: TruthRow[] = [
  heldRow("its result reads \"See note\", not a value", "Glucose", "See note", "mg/dL", "70-99"),
  heldRow("it is printed as one text across its columns", "hCG cancelled:", "test not performed", "duplicate", "cancelled"),
];
const ED_CHEMISTRY_NOTES_TEXT: TruthRow[] = [
  heldRow("its result reads \"See note\", not a value", "Glucose", "See note", "mg/dL", "70-99"),
  heldRow("its cells could not be read", "Glucose: specimen received unspun after", "4", "hours;", ""),
];
const VIRAL_LOAD_LOG_CELLS: TruthRow[] = [
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "CD4 %", "18", "%", "30-61 20 to 10,000,000 not found"),
  { ...heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "CMV DNA, Quantitative", "2.46E+03", "IU/mL", "<137"), number: 2460 },
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "HBV DNA, Quantitative", "<20", "IU/mL", "<1.30 <20"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "HCV RNA, Quantitative", "Target not detected", "IU/mL", "Target not detected"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "HIV-1 RNA, Real-Time PCR", "41,700", "copies/mL", "Target not detected"),
];
const SEROLOGY_INDEX_CHROMIUM: TruthRow[] = [
  heldRow("it prints \"Speckled\" where no value, unit, flag or reference stands", "ANA Titer", "1:320", "", "<1:80"),
  heldRow("it prints \"(Positive\" where no value, unit, flag or reference stands", "Hepatitis B Core Ab, Total", "2.3 (Positive >1.1)", "", "<1.0"),
  heldRow("it prints \"Nonreactive\" where no value, unit, flag or reference stands", "Hepatitis B Surface Antigen", "0.31 S/CO", "", "<1.00"),
  heldRow("it prints \"Immune\" where no value, unit, flag or reference stands", "Rubella IgG", "48.2 IU/mL", "", ">=10.0"),
  heldRow("it prints \"Index\" where no value, unit, flag or reference stands", "Varicella Zoster IgG", "0.72 Index", "", "Negative: <0.90 Equivocal: 0.90-1.09 Positive: >1.09"),
];
const SEROLOGY_INDEX_CELLS: TruthRow[] = [
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Speckled", "1:80", "or", "<1:80", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "ANA Screen, IFA", "Positive", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "ANA Titer", "1:320", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Hepatitis B Core Ab, Total", "2.3", "(Positive", "Reactive <1.0"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Hepatitis B Surface Antigen", "0.31", "S/CO", "Nonreactive <1.00"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Rheumatoid Factor", "<10", "IU/mL", "<14"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Rubella IgG", "48.2", "IU/mL", "Immune >=10.0"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Treponema pallidum Ab", "Nonreactive", "", "Nonreactive Negative"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Varicella Zoster IgG", "0.72", "Index", "Equivocal Negative: <0.90 Equivocal: 0.90-1.09 Positive: >1.09"),
];
const COMMENTS_BETWEEN_ROWS_CELLS: TruthRow[] = [
  heldRow("it prints \"ferritin\" where no value, unit, flag or reference stands", "Ferritin", "9", "ug/L", "13 - 150 15 - 30", "L"),
  heldRow("its value column holds more than one value", "Potassium", "5.8", "mmol/L", "3.5 - 5.3", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Creatinine", "71", "umol/L", "45 - 84"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "depleted stores.", "", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "equation.", "", "", ""),
];
const SI_CONVENTIONAL_BRACKETS_CHROMIUM: TruthRow[] = [
  heldRow("it prints \"(1.10\" where no value, unit, flag or reference stands", "Creatinine", "97 umol/L (1.10 mg/dL)", "", "45-90 umol/L (0.51-1.02 mg/dL)", "H"),
  heldRow("it prints \"(112\" where no value, unit, flag or reference stands", "Glucose, fasting", "6.2 mmol/L (112 mg/dL)", "", "3.9-5.5 mmol/L (70-99 mg/dL)", "H"),
  heldRow("it prints \"(7.1\" where no value, unit, flag or reference stands", "Urate", "0.42 mmol/L (7.1 mg/dL)", "", "0.14-0.36 mmol/L (2.4-6.0 mg/dL)", "H"),
  heldRow("it prints \"(9.5\" where no value, unit, flag or reference stands", "Calcium", "2.38 mmol/L (9.5 mg/dL)", "", "2.15-2.55 mmol/L (8.6-10.2 mg/dL)"),
  heldRow("it prints \"(186\" where no value, unit, flag or reference stands", "Cholesterol, total", "4.8 mmol/L (186 mg/dL)", "", "<5.2 mmol/L (<200 mg/dL)"),
];
const SI_CONVENTIONAL_BRACKETS_CELLS: TruthRow[] = [
  heldRow("it prints \"(1.10\" where no value, unit, flag or reference stands", "Creatinine", "97", "umol/L", "45-90 0.51-1.02", "H"),
  heldRow("it prints \"(112\" where no value, unit, flag or reference stands", "Glucose, fasting", "6.2", "mmol/L", "3.9-5.5 70-99", "H"),
  heldRow("it prints \"(7.1\" where no value, unit, flag or reference stands", "Urate", "0.42", "mmol/L", "0.14-0.36 2.4-6.0", "H"),
  heldRow("it prints \"(9.5\" where no value, unit, flag or reference stands", "Calcium", "2.38", "mmol/L", "2.15-2.55 8.6-10.2"),
  heldRow("it prints \"(186\" where no value, unit, flag or reference stands", "Cholesterol, total", "4.8", "mmol/L", "<5.2 <200"),
];
const BLOOD_GAS_ANALYZER_CELLS: TruthRow[] = [
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "cLac", "3.4", "mmol/L", "0.5 - 1.6", "H"),
  heldRow("its table prints a column title before its names or after its results, so which row a cell belongs to cannot be told", "pO2", "", "Reference", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "cK+", "4.6", "mmol/L", "3.5 - 5.0"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "cNa+", "137", "mmol/L", "136 - 146"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Electrolyte and metabolite values", "", "", ""),
  heldRow("its table prints a column title before its names or after its results, so which row a cell belongs to cannot be told", "pCO2", "52.1", "", ""),
  heldRow("its table prints a column title before its names or after its results, so which row a cell belongs to cannot be told", "pH", "7.28", "", ""),
];
// Its "Urinalysis" title, on the letterhead's line or on a line of its own, stands over urine's tests alone: those blood has too are named with it.
const URINALYSIS_DIPSTICK_URINE: TruthRow[] = [
  heldRow("its reference column holds more than a range", "Squamous Epithelial", "Few", "", "None-Few"),
  row("pH, Urine", "6.5", "", "5.0-8.0", 5, 8),
  row("Protein, Urine", "Trace", "", "Negative", null, null, "ABNORMAL"),
  row("Glucose, Urine", "Negative", "", "Negative", null, null),
  row("Ketones, Urine", "1+", "", "Negative", null, null, "ABNORMAL"),
  row("WBC, Urine", ">50", "/HPF", "0-5", 0, 5, "H"),
  row("RBC, Urine", "11-20", "/HPF", "0-2", 0, 2, "H"),
];
const URINALYSIS_DIPSTICK_CELLS: TruthRow[] = [
  {
    ...row("WBC", ">50", "/HPF", "0-5", 0, 5, "H"),
    held: 'the report prints "Urinalysis", and a text of one cell a line does not show the rows under it, so whether it was measured in urine or in blood cannot be told',
  },
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Blood", "Moderate", "", "Negative", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Ketones", "1+", "", "Negative", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Leukocyte Esterase", "Large", "", "Negative", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Nitrite", "Positive", "", "Negative", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "None-Few", "None seen", "", "", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "RBC", "11-20", "/HPF", "0-2", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Urobilinogen", "0.2", "EU/dL", "Clear Negative Negative 0.2-1.0", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Appearance", "Cloudy", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Bacteria", "Many", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Color", "Dark Yellow", "", "Yellow"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Glucose", "Negative", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Macroscopic", "", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Microscopic", "", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "pH", "6.5", "", "5.0-8.0"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Protein", "Trace", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Specific Gravity", "1.028", "", "1.005-1.030"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Squamous Epithelial", "Few", "", ""),
];
const MICRO_BESIDE_CHEMISTRY_CHROMIUM: TruthRow[] = [
  heldRow("it prints \"R\" where no value, unit, flag or reference stands", "Ampicillin", ">=32", "", ""),
  heldRow("its value column holds more than one value", "Blood Culture, Set 1", "No growth at 5 days", "", ""),
  heldRow("its value column holds more than one value", "Blood Culture, Set 2", "No growth at 5 days", "", ""),
  heldRow("it prints \"S\" where no value, unit, flag or reference stands", "Ceftriaxone", "<=1", "", ""),
  heldRow("it prints \"WBCs;\" where no value, unit, flag or reference stands", "Gram Stain", "Many WBCs; Gram-negative rods seen", "", ""),
  heldRow("it prints \"S\" where no value, unit, flag or reference stands", "Nitrofurantoin", "<=16", "", ""),
  heldRow("it prints \"Escherichia\" where no value, unit, flag or reference stands", "Urine Culture", ">100,000 CFU/mL Escherichia coli", "", ""),
];

const OGTT_ANALYTE_COLUMNS_TEXT: TruthRow[] = [
  heldRow("it prints \"hour\" where no value, unit, flag or reference stands", "Glucose reference (non-pregnant adult): Fasting", "2", "mg/dL", "70-99 <140"),
];
const CORTISOL_DAY_CURVE_CHROMIUM: TruthRow[] = [
  heldRow("it is written in a sentence, not printed as a result", "Cortisol", ">50", "nmol/L", ""),
];

// Copied one cell a line, a susceptibility's "R" or "S" stands where its unit would.
const MICRO_BESIDE_CHEMISTRY_CELLS: TruthRow[] = [
  heldRow("its unit \"R\" is not one the reader knows", "Ampicillin", ">=32", "R", ""),
  heldRow("its unit \"S\" is not one the reader knows", "Ceftriaxone", "<=1", "S", ""),
  heldRow("it prints \"Gram-negative\" where no value, unit, flag or reference stands", "Gram Stain", "Many", "WBCs;", ""),
  heldRow("its unit \"S\" is not one the reader knows", "Nitrofurantoin", "<=16", "S", ""),
  heldRow("it prints \"Escherichia\" where no value, unit, flag or reference stands", "Urine Culture", ">100,000", "CFU/mL", ""),
];

const HORMONE_SEMICOLONS_CHROMIUM: TruthRow[] = [
  heldRow("its reference column holds more than a range", "AMH", "12.4", "pmol/L", "Age-related; see comment"),
];
const HORMONE_SEMICOLONS_WEASYPRINT: TruthRow[] = [
  heldRow("its reference column holds more than a range", "AMH", "12.4", "pmol/", "Age-related; see comment"),
  heldRow("its reference column holds more than a range", "FSH", "8.9", "IU/L", "Follicular 3.5-12.5; Mid-cycle 4.7-21.5; Luteal 1.7-7.7; Post- menopausal 25.8-134.8"),
  heldRow("its reference column holds more than a range", "LH", "6.3", "IU/L", "Follicular 2.4-12.6; Mid-cycle 14.0-95.6; Luteal 1.0-11.4; Post- menopausal 7.7-58.5"),
  heldRow("its reference column holds more than a range", "Oestradiol", "148", "pmol/", "Follicular 114-332; Mid-cycle 222-1959; Luteal 222-854; Post-"),
  heldRow("its unit \"nmol/\" is not one the reader knows", "SHBG", "54", "nmol/", "32-128"),
  heldRow("its unit \"nmol/\" is not one the reader knows", "Testosterone", "1.1", "nmol/", "0.3-1.7"),
];
const HORMONE_SEMICOLONS_TEXT: TruthRow[] = [
  heldRow("its value column holds more than one value", "AMH", "12.4 pmol/L Age-related; see comment", "", ""),
  heldRow("its cells could not be read", "AMH: for women aged", "11.2", "pmol/L.", "35-39"),
  heldRow("nothing stands in its value column", "Testosterone 1.1", "nmol/L 0.3-1.7", "", ""),
];
const URINE_GRADES_MGDL_CHROMIUM: TruthRow[] = [
  heldRow("it prints \"(250\" where no value, unit, flag or reference stands", "Glucose, UA", "1+ (250 mg/dL)", "", "Negative", "ABNORMAL"),
  heldRow("it prints \"(15\" where no value, unit, flag or reference stands", "Protein, UA", "Trace (15 mg/dL)", "", "Negative", "ABNORMAL"),
];
const URINE_GRADES_MGDL_CELLS: TruthRow[] = [
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Glucose, UA", "1+", "(250", "Negative", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Hyaline Casts", "None seen", "/lpf", "0-2 Negative Negative 1.003-1.030 5.0-7.5 0-2", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Trace (15 mg/dL)", "Negative", "", "", "ABNORMAL"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Bilirubin, UA", "Negative", "", "Negative"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Ketones, UA", "Negative", "", "Negative"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Leukocytes, UA", "Negative", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Occult Blood, UA", "Small", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "pH, UA", "5.5", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Protein, UA", "", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "RBC, UA", "", "", "3-5"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Specific Gravity, UA", "1.031", "", ""),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "WBC, UA", "0-2", "/hpf", "0-5"),
];
const VIRAL_DETECTED_BELOW_CHROMIUM: TruthRow[] = [
  heldRow("its value column holds more than one value", "HIV-1 RNA, Quant", "Detected <20", "copies/mL", "Not Detected"),
];
const VIRAL_DETECTED_BELOW_TEXT: TruthRow[] = [
  heldRow("its value column holds more than one value", "HIV-1 RNA, Quant", "Detected <20", "copies/mL", "Not Detected"),
  heldRow("its cells could not be read", "TND = target not detected. \"Detected", "detected", "below", ""),
];
const PATIENT_BOX_BESIDE_CELLS: TruthRow[] = [
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Albumin", "3.1", "g/dL", "3.5-5.0 Visit: 2509-4471"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Room: 3N-218", "", "", ""),
];
const PANEL_COMMENT_BESIDE_CELLS: TruthRow[] = [
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Thyroglobulin Ab", "", "", ""),
];
const CUMULATIVE_WITH_PREVIOUS_CELLS: TruthRow[] = [
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Alkaline Phosphatase", "131", "U/L", "44-121", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "ALT", "88", "U/L", "7-56", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "AST", "61", "U/L", "10-40", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Bilirubin, Total", "1.4", "mg/dL", "0.1-1.2", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "INR", "1.2", "", "0.9-1.1", "H"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Platelets", "118", "K/uL", "150-400", "L"),
];
const bloodGasSlip: TruthRow[] = [
  row("FiO2", "21.0", "%", "", null, null),
  row("pH", "7.512", "", "7.350 - 7.450", 7.35, 7.45, "H"),
  row("pCO2", "26.4", "mmHg", "35.0 - 45.0", 35, 45, "L"),
  row("pO2", "98.2", "mmHg", "83.0 - 108", 83, 108),
  row("cNa+", "129", "mmol/L", "136 - 146", 136, 146, "L"),
  row("cK+", "3.1", "mmol/L", "3.5 - 5.0", 3.5, 5, "L"),
  row("cCl-", "94", "mmol/L", "98 - 106", 98, 106, "L"),
  row("cGlu", "6.9", "mmol/L", "3.9 - 5.8", 3.9, 5.8, "H"),
  row("cLac", "1.1", "mmol/L", "0.5 - 1.6", 0.5, 1.6),
  row("ctHb", "14.2", "g/dL", "12.0 - 17.5", 12, 17.5),
  row("sO2", "98.1", "%", "95.0 - 99.0", 95, 99),
];
// groff sets each row's flag, unit and range in one run of text, its numbers aligned on their points.
const CBC_DELTA_PS2PDF: TruthRow[] = [
  heldRow("a cell stands between two columns", "Hemoglobin", "", "", "LL g/dL 13.0-17.0"),
  heldRow("its name column prints \"MCV\" set apart from the rest of its name", "MCV 104", "", "", "HfL80-100"),
  heldRow("a cell stands between two columns", "Neutrophils, Absolute", "", "", "L K/uL 1.8-7.7"),
  heldRow("its name column prints \"Platelets\" set apart from the rest of its name", "Platelets 18", "", "", "LL K/uL 150-400"),
  heldRow("a cell stands between two columns", "Reticulocytes", "", "", "L%0.5-2.5"),
  heldRow("a cell stands between two columns", "WBC", "", "", "LL K/uL 4.0-10.5"),
];

const CORTISOL_CURVE_CARRIED_CHROMIUM: TruthRow[] = [
  heldRow("it is written in a sentence, not printed as a result", "Cortisol", "430", "nmol/L", ""),
];
const FLAG_FORMS_CELLS: TruthRow[] = [
  heldRow("it prints \"Result\" where no value, unit, flag or reference stands", "Sodium", "139", "mmol/L", "136-145", "ABNORMAL"),
  heldRow("nothing stands in its value column", "HIGH 61", "", "U/L", "0-32"),
];
const DEX_SUPPRESSION_CELLS: TruthRow[] = [
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "DHEA-Sulfate", "41", "ug/dL", "48-244", "L"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "ACTH, Plasma", "8", "pg/mL", "7.2-63.3"),
  heldRow("its table prints a cell out of the order of its column titles, which may be this row's or another's", "Dexamethasone level", "212", "ng/dL", "140-295"),
];
const SEROLOGY_CUTOFF_COLUMNS_CHROMIUM: TruthRow[] = [
  heldRow("its value column holds more than one value", "CMV IgG", "Positive 8.7 <0.6", "U/mL", ""),
  heldRow("its value column holds more than one value", "CMV IgM", "Negative 0.12 <0.85", "Index", ""),
  heldRow("its value column holds more than one value", "Lyme Ab Screen", "Negative 0.41 <0.90", "Index", ""),
  heldRow("its value column holds more than one value", "Parvovirus B19 IgG", "Equivocal 1.05", "0.9-1.1 Index", ""),
  heldRow("its value column holds more than one value", "Toxoplasma IgG", "Negative 0.2 <3.0", "IU/mL", ""),
];
const SEROLOGY_CUTOFF_COLUMNS_TEXT: TruthRow[] = [
  heldRow("its value column holds more than one value", "CMV IgG", "Positive", "U/mL", "<0.6"),
  heldRow("its value column holds more than one value", "CMV IgM", "Negative", "", "<0.85"),
  heldRow("its value column holds more than one value", "Lyme Ab Screen", "Negative", "", "<0.90"),
  heldRow("its value column holds more than one value", "Parvovirus B19 IgG", "Equivocal", "", "0.9-1.1"),
  heldRow("its value column holds more than one value", "Toxoplasma IgG", "Negative", "IU/mL", "<3.0"),
];

export const HOSPITAL_KINDS: LabFixture[] = [
  ...kind("lipid panel whose references print risk tiers over lines of one cell, with starred and A flags", "lipid-risk-tiers", "2025-11-03", [
    row("Cholesterol, Total", "246", "mg/dL", "Desirable: <200 Borderline: 200-239 High: >=240", null, null, "H"),
    row("Triglycerides", "171", "mg/dL", "Normal: <150 Borderline: 150-199 High: 200-499", null, null, "H"),
    row("HDL Cholesterol", "36", "mg/dL", ">=40", 40, null, "L"),
    row("LDL Cholesterol, Calculated", "176", "mg/dL", "Optimal: <100 Near optimal: 100-129 Borderline: 130-159 High: 160-189", null, null, "H"),
    row("Non-HDL Cholesterol", "210", "mg/dL", "<130", null, 130, "ABNORMAL"),
    row("Chol/HDL Ratio", "6.8", "", "<5.0", null, 5, "ABNORMAL"),
    row("Glucose, Fasting", "101", "mg/dL", "70-99", 70, 99, "H"),
    row("ALT (SGPT)", "29", "U/L", "0-44", 0, 44),
  ], {
    cells: { unread: [0, 2, 3, 4, 5, 6, 7], held: LIPID_RISK_TIERS_CELLS },
  }),
  ...kind("emergency chemistry with a CRIT flag, a delta mark beside a flag, See note, TNP and Cancelled, and a Prev column dated in its title", "ed-chemistry-notes", "2025-09-14", [
    row("Sodium", "121", "mmol/L", "136-145", 136, 145, "CRITICAL"),
    row("Potassium", "3.1", "mmol/L", "3.5-5.1", 3.5, 5.1, "L"),
    row("Chloride", "88", "mmol/L", "98-107", 98, 107, "L"),
    row("Carbon Dioxide", "24", "mmol/L", "22-29", 22, 29),
    row("Anion Gap", "9", "mmol/L", "5-15", 5, 15),
    row("Osmolality, Serum", "252", "mOsm/kg", "275-295", 275, 295, "L"),
    row("Ethanol", "<10", "mg/dL", "<10", null, 10),
  ], {
    chromium: { unread: [], held: ED_CHEMISTRY_NOTES_CHROMIUM },
    weasyprint: { unread: [], held: ED_CHEMISTRY_NOTES_CHROMIUM },
    page: { unread: [], held: ED_CHEMISTRY_NOTES_CHROMIUM },
    text: { unread: [], held: ED_CHEMISTRY_NOTES_TEXT },
  }, [["Acetaminophen","Cancelled"],["hCG, Quantitative","TNP"]]),
  ...kind("viral loads beside their log10 in a column of its own, a target not detected, a count in scientific notation", "viral-load-log", "2025-10-21", [
    row("HIV-1 RNA, Real-Time PCR", "41,700", "copies/mL", "Target not detected", null, null),
    row("HCV RNA, Quantitative", "Target not detected", "IU/mL", "Target not detected", null, null),
    row("HBV DNA, Quantitative", "<20", "IU/mL", "<20", null, 20),
    { ...row("CMV DNA, Quantitative", "2.46E+03", "IU/mL", "<137", null, 137, "H"), number: 2460 },
    row("CD4 Absolute", "312", "cells/uL", "490-1740", 490, 1740, "L"),
    row("CD4 %", "18", "%", "30-61", 30, 61, "L"),
  ], {
    cells: { unread: [0, 1, 2, 3, 5], held: VIRAL_LOAD_LOG_CELLS },
  }),
  ...kind("serology printing index values with their cut-off, units in the result cell, an interpretation column, titers and tiers", "serology-index", "2025-07-08", [
    row("Hepatitis B Surface Antigen", "0.31", "S/CO", "<1.00", null, 1),
    row("Hepatitis B Core Ab, Total", "2.3", "", "<1.0", null, 1, "ABNORMAL"),
    row("Rubella IgG", "48.2", "IU/mL", ">=10.0", 10, null),
    row("Varicella Zoster IgG", "0.72", "Index", "Negative: <0.90 Equivocal: 0.90-1.09 Positive: >1.09", null, null),
    row("ANA Screen, IFA", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("ANA Titer", "1:320", "", "<1:80", null, null),
    row("Rheumatoid Factor", "<10", "IU/mL", "<14", null, 14),
    row("Treponema pallidum Ab", "Nonreactive", "", "Nonreactive", null, null),
  ], {
    chromium: { unread: [0, 1, 2, 3, 5], held: SEROLOGY_INDEX_CHROMIUM },
    weasyprint: { unread: [0, 1, 2, 3, 5], held: SEROLOGY_INDEX_CHROMIUM },
    page: { unread: [0, 1, 2, 3, 5], held: SEROLOGY_INDEX_CHROMIUM },
    text: { unread: [0, 1, 2, 3, 5], held: SEROLOGY_INDEX_CHROMIUM },
    cells: { held: SEROLOGY_INDEX_CELLS },
  }),
  ...kind("hormone references printed a cycle phase a row under their result", "hormone-phase-rows", "2025-10-02", [
    row("Estradiol (E2)", "164", "pg/mL", "Follicular phase 19-144 Mid-cycle peak 64-357 Luteal phase 56-214 Postmenopausal <32", null, null),
    row("Progesterone", "11.6", "ng/mL", "Follicular phase 0.1-0.9 Luteal phase 1.8-23.9 Postmenopausal <0.2", null, null),
    row("LH", "5.1", "mIU/mL", "Follicular phase 1.9-12.5 Mid-cycle peak 8.7-76.3 Luteal phase 0.5-16.9", null, null),
    row("Anti-Mullerian Hormone", "0.62", "ng/mL", "0.96-6.52", 0.96, 6.52, "L"),
    row("Prolactin", "21.7", "ng/mL", "3.3-26.7", 3.3, 26.7),
  ]),
  ...kind("hematology beside coagulation, flags and units inside the result cells, a D-dimer in FEU", "panels-side-coag", "2025-04-22", [
    row("WBC", "13.9", "K/uL", "4.0-11.0", 4, 11, "H"),
    row("RBC", "3.61", "M/uL", "4.50-5.90", 4.5, 5.9, "L"),
    row("Hemoglobin", "10.8", "g/dL", "13.5-17.5", 13.5, 17.5, "L"),
    row("Platelets", "512", "K/uL", "150-400", 150, 400, "H"),
    row("Neutrophils", "81", "%", "40-70", 40, 70, "H"),
    row("PT", "14.1", "sec", "11.5-14.5", 11.5, 14.5),
    row("INR", "1.1", "", "0.9-1.1", 0.9, 1.1),
    row("aPTT", "41", "sec", "25-37", 25, 37, "H"),
    row("Fibrinogen", "612", "mg/dL", "200-400", 200, 400, "H"),
    row("D-Dimer", "0.38", "ug/mL FEU", "<0.50", null, 0.5),
  ]),
  ...kind("cumulative renal results of four dated columns with flags beside each value and blanks for tests not drawn", "cumulative-four-draws", undefined, [
    on("2025-01-07", row("Creatinine", "2.1", "mg/dL", "0.5-1.0", 0.5, 1, "H")),
    on("2025-02-11", row("Creatinine", "2.3", "mg/dL", "0.5-1.0", 0.5, 1, "H")),
    on("2025-03-18", row("Creatinine", "2.2", "mg/dL", "0.5-1.0", 0.5, 1, "H")),
    on("2025-05-27", row("Creatinine", "2.6", "mg/dL", "0.5-1.0", 0.5, 1, "H")),
    on("2025-01-07", row("eGFR", "23", "mL/min/1.73m2", ">60", 60, null, "L")),
    on("2025-02-11", row("eGFR", "21", "mL/min/1.73m2", ">60", 60, null, "L")),
    on("2025-03-18", row("eGFR", "22", "mL/min/1.73m2", ">60", 60, null, "L")),
    on("2025-05-27", row("eGFR", "18", "mL/min/1.73m2", ">60", 60, null, "L")),
    on("2025-01-07", row("Potassium", "4.9", "mmol/L", "3.5-5.1", 3.5, 5.1)),
    on("2025-02-11", row("Potassium", "5.4", "mmol/L", "3.5-5.1", 3.5, 5.1, "H")),
    on("2025-05-27", row("Potassium", "5.2", "mmol/L", "3.5-5.1", 3.5, 5.1, "H")),
    on("2025-01-07", row("Bicarbonate", "20", "mmol/L", "22-29", 22, 29, "L")),
    on("2025-02-11", row("Bicarbonate", "19", "mmol/L", "22-29", 22, 29, "L")),
    on("2025-03-18", row("Bicarbonate", "21", "mmol/L", "22-29", 22, 29, "L")),
    on("2025-05-27", row("Bicarbonate", "18", "mmol/L", "22-29", 22, 29, "L")),
    on("2025-01-07", row("Hemoglobin", "10.2", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    on("2025-03-18", row("Hemoglobin", "9.8", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    on("2025-05-27", row("Hemoglobin", "10.5", "g/dL", "12.0-15.5", 12, 15.5, "L")),
    on("2025-01-07", row("Phosphorus", "4.4", "mg/dL", "2.5-4.5", 2.5, 4.5)),
    on("2025-02-11", row("Phosphorus", "4.8", "mg/dL", "2.5-4.5", 2.5, 4.5, "H")),
    on("2025-03-18", row("Phosphorus", "4.6", "mg/dL", "2.5-4.5", 2.5, 4.5, "H")),
    on("2025-05-27", row("Phosphorus", "5.1", "mg/dL", "2.5-4.5", 2.5, 4.5, "H")),
    on("2025-01-07", row("PTH, Intact", "188", "pg/mL", "15-65", 15, 65, "H")),
    on("2025-05-27", row("PTH, Intact", "241", "pg/mL", "15-65", 15, 65, "H")),
  ]),
  ...kind("comments spanning the table between rows, printing numbers, units and dates of their own", "comments-between-rows", "2025-05-16", [
    row("Sodium", "138", "mmol/L", "133 - 146", 133, 146),
    row("Potassium", "5.8", "mmol/L", "3.5 - 5.3", 3.5, 5.3, "H"),
    row("Creatinine", "71", "umol/L", "45 - 84", 45, 84),
    row("eGFR", "84", "mL/min/1.73m2", ">90", 90, null, "L"),
    row("Ferritin", "9", "ug/L", "13 - 150", 13, 150, "L"),
    row("Vitamin B12", "312", "ng/L", "197 - 771", 197, 771),
    row("Folate", "2.9", "ug/L", ">3.8", 3.8, null, "L"),
  ], {
    cells: { unread: [1, 2, 4], held: COMMENTS_BETWEEN_ROWS_CELLS },
  }),
  ...kind("results in SI units with the conventional value and range in brackets in the same cells", "si-conventional-brackets", "2025-02-19", [
    row("Glucose, fasting", "6.2", "mmol/L", "3.9-5.5", 3.9, 5.5, "H"),
    row("Glucose, fasting", "112", "mg/dL", "70-99", 70, 99, "H"),
    row("Creatinine", "97", "umol/L", "45-90", 45, 90, "H"),
    row("Creatinine", "1.10", "mg/dL", "0.51-1.02", 0.51, 1.02, "H"),
    row("Cholesterol, total", "4.8", "mmol/L", "<5.2", null, 5.2),
    row("Cholesterol, total", "186", "mg/dL", "<200", null, 200),
    row("Calcium", "2.38", "mmol/L", "2.15-2.55", 2.15, 2.55),
    row("Calcium", "9.5", "mg/dL", "8.6-10.2", 8.6, 10.2),
    row("Urate", "0.42", "mmol/L", "0.14-0.36", 0.14, 0.36, "H"),
    row("Urate", "7.1", "mg/dL", "2.4-6.0", 2.4, 6, "H"),
  ], {
    chromium: { held: SI_CONVENTIONAL_BRACKETS_CHROMIUM },
    weasyprint: { held: SI_CONVENTIONAL_BRACKETS_CHROMIUM },
    page: { held: SI_CONVENTIONAL_BRACKETS_CHROMIUM },
    text: { held: SI_CONVENTIONAL_BRACKETS_CHROMIUM },
    cells: { held: SI_CONVENTIONAL_BRACKETS_CELLS },
  }),
  ...kind("blood gas analyser print in sections, arrows for flags, a negative base excess and ion names with charges", "blood-gas-analyzer", "2025-08-29", [
    row("pH", "7.28", "", "7.35 - 7.45", 7.35, 7.45, "L"),
    row("pCO2", "52.1", "mmHg", "35.0 - 45.0", 35, 45, "H"),
    row("pO2", "71.4", "mmHg", "83.0 - 108", 83, 108, "L"),
    row("sO2", "91.8", "%", "95.0 - 99.0", 95, 99, "L"),
    row("FCOHb", "1.2", "%", "0.5 - 1.5", 0.5, 1.5),
    row("FMetHb", "0.6", "%", "0.0 - 1.5", 0, 1.5),
    row("cK+", "4.6", "mmol/L", "3.5 - 5.0", 3.5, 5),
    row("cNa+", "137", "mmol/L", "136 - 146", 136, 146),
    row("cCa2+", "1.09", "mmol/L", "1.15 - 1.29", 1.15, 1.29, "L"),
    row("cLac", "3.4", "mmol/L", "0.5 - 1.6", 0.5, 1.6, "H"),
    row("cHCO3-(P,st)", "22.3", "mmol/L", "22.4 - 25.8", 22.4, 25.8, "L"),
    row("cBase(Ecf)", "-3.9", "mmol/L", "-2.0 - 3.0", -2, 3, "L"),
  ], {
    cells: { unread: [0, 1, 2, 6, 7, 9], held: BLOOD_GAS_ANALYZER_CELLS },
  }),
  ...kind("urinalysis of dipstick grades and words under Macroscopic and Microscopic headings, A flags", "urinalysis-dipstick", "2025-01-13", [
    row("Color", "Dark Yellow", "", "Yellow", null, null),
    row("Appearance", "Cloudy", "", "Clear", null, null, "ABNORMAL"),
    row("Specific Gravity", "1.028", "", "1.005-1.030", 1.005, 1.03),
    row("pH", "6.5", "", "5.0-8.0", 5, 8),
    row("Protein", "Trace", "", "Negative", null, null, "ABNORMAL"),
    row("Glucose", "Negative", "", "Negative", null, null),
    row("Ketones", "1+", "", "Negative", null, null, "ABNORMAL"),
    row("Blood", "Moderate", "", "Negative", null, null, "ABNORMAL"),
    row("Nitrite", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("Leukocyte Esterase", "Large", "", "Negative", null, null, "ABNORMAL"),
    row("Urobilinogen", "0.2", "EU/dL", "0.2-1.0", 0.2, 1),
    row("WBC", ">50", "/HPF", "0-5", 0, 5, "H"),
    row("RBC", "11-20", "/HPF", "0-2", 0, 2, "H"),
    row("Squamous Epithelial", "Few", "", "None-Few", null, null),
    row("Bacteria", "Many", "", "None seen", null, null, "ABNORMAL"),
  ], {
    chromium: { unread: [3, 4, 5, 6, 11, 12, 13], held: URINALYSIS_DIPSTICK_URINE },
    weasyprint: { unread: [3, 4, 5, 6, 11, 12, 13], held: URINALYSIS_DIPSTICK_URINE },
    page: { unread: [3, 4, 5, 6, 11, 12, 13], held: URINALYSIS_DIPSTICK_URINE },
    text: { unread: [3, 4, 5, 6, 11, 12, 13], held: URINALYSIS_DIPSTICK_URINE },
    cells: { unread: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14], held: URINALYSIS_DIPSTICK_CELLS },
  }),
  ...kind("chemistry above cultures, a Gram stain and susceptibilities flagged R and S", "micro-beside-chemistry", "2025-12-02", [
    row("BUN", "31", "mg/dL", "6-24", 6, 24, "H"),
    row("Creatinine", "1.45", "mg/dL", "0.76-1.27", 0.76, 1.27, "H"),
    row("C-Reactive Protein", "88.4", "mg/L", "0.0-10.0", 0, 10, "H"),
    row("Procalcitonin", "0.92", "ng/mL", "<0.10", null, 0.1, "H"),
  ], {
    chromium: { unread: [], held: MICRO_BESIDE_CHEMISTRY_CHROMIUM },
    weasyprint: { unread: [], held: MICRO_BESIDE_CHEMISTRY_CHROMIUM },
    page: { unread: [], held: MICRO_BESIDE_CHEMISTRY_CHROMIUM },
    text: { unread: [], held: MICRO_BESIDE_CHEMISTRY_CHROMIUM },
    cells: { unread: [], held: MICRO_BESIDE_CHEMISTRY_CELLS },
  }),
  ...kind("pathology print whose header repeats on each page with patient and lab numbers beside its first rows", "header-numbers-beside", "2025-04-07", [
    row("Sodium", "135", "mmol/L", "133 - 146", 133, 146),
    row("Potassium", "4.2", "mmol/L", "3.5 - 5.3", 3.5, 5.3),
    row("Urea", "9.8", "mmol/L", "2.5 - 7.8", 2.5, 7.8, "H"),
    row("Creatinine", "132", "umol/L", "59 - 104", 59, 104, "H"),
    row("Troponin T, high sensitivity", "86", "ng/L", "<14", null, 14, "H"),
    row("NT-proBNP", "2450", "ng/L", "<400", null, 400, "H"),
    row("Magnesium", "0.68", "mmol/L", "0.70 - 1.00", 0.7, 1, "L"),
    row("Albumin", "33", "g/L", "35 - 50", 35, 50, "L"),
    row("HbA1c", "51", "mmol/mol", "20 - 41", 20, 41, "H"),
  ]),
  ...kind("a glucose tolerance test titling glucose, insulin and C-peptide over their columns, a row for each time point", "ogtt-analyte-columns", "2025-06-11", [
    row("Glucose, Fasting", "94", "mg/dL", "", null, null),
    row("Glucose, 30 min", "168", "mg/dL", "", null, null),
    row("Glucose, 60 min", "201", "mg/dL", "", null, null, "H"),
    row("Glucose, 120 min", "152", "mg/dL", "", null, null, "H"),
    row("Insulin, Fasting", "11.8", "uIU/mL", "", null, null),
    row("Insulin, 30 min", "74.2", "uIU/mL", "", null, null),
    row("Insulin, 60 min", "96.5", "uIU/mL", "", null, null),
    row("Insulin, 120 min", "81.0", "uIU/mL", "", null, null),
    row("C-Peptide, Fasting", "2.1", "ng/mL", "", null, null),
    row("C-Peptide, 30 min", "6.8", "ng/mL", "", null, null),
    row("C-Peptide, 60 min", "9.4", "ng/mL", "", null, null),
    row("C-Peptide, 120 min", "10.2", "ng/mL", "", null, null),
  ], {
    text: { unread: [], held: OGTT_ANALYTE_COLUMNS_TEXT },
  }),
  ...kind("a cortisol day curve over two pages, a row for each sample's clock time under one test's column", "cortisol-day-curve", undefined, [
    row("Cortisol, 08:00", "42", "nmol/L", "", null, null),
    row("Cortisol, 09:00", "612", "nmol/L", "", null, null),
    row("Cortisol, 12:00", "188", "nmol/L", "", null, null),
    row("Cortisol, 13:00", "455", "nmol/L", "", null, null),
    row("Cortisol, 16:00", "97", "nmol/L", "", null, null),
    row("Cortisol, 17:00", "389", "nmol/L", "", null, null),
  ], {
    chromium: { unread: [], held: CORTISOL_DAY_CURVE_CHROMIUM },
    weasyprint: { unread: [], held: CORTISOL_DAY_CURVE_CHROMIUM },
    page: { unread: [], held: CORTISOL_DAY_CURVE_CHROMIUM },
    text: { unread: [], held: CORTISOL_DAY_CURVE_CHROMIUM },
  }),
  ...kind("hormone references of four cycle phases in one cell, parted by semicolons, units wrapped at their slash in a narrow column", "hormone-semicolons", "2025-02-14", [
    row("FSH", "8.9", "IU/L", "Follicular 3.5-12.5 Mid-cycle 4.7-21.5 Luteal 1.7-7.7 Post-menopausal 25.8-134.8", null, null),
    row("LH", "6.3", "IU/L", "Follicular 2.4-12.6 Mid-cycle 14.0-95.6 Luteal 1.0-11.4 Post-menopausal 7.7-58.5", null, null),
    row("Oestradiol", "148", "pmol/L", "Follicular 114-332 Mid-cycle 222-1959 Luteal 222-854 Post-menopausal <138", null, null),
    row("AMH", "12.4", "pmol/L", "Age-related; see comment", null, null),
    row("Testosterone", "1.1", "nmol/L", "0.3-1.7", 0.3, 1.7),
    row("SHBG", "54", "nmol/L", "32-128", 32, 128),
  ], {
    chromium: { unread: [3], held: HORMONE_SEMICOLONS_CHROMIUM },
    weasyprint: { held: HORMONE_SEMICOLONS_WEASYPRINT },
    page: { unread: [3], held: HORMONE_SEMICOLONS_CHROMIUM },
    text: { unread: [3, 4], held: HORMONE_SEMICOLONS_TEXT },
  }),
  ...kind("urinalysis grades printed with their mg/dL in brackets, microscopy counts as ranges with units in the reference", "urine-grades-mgdl", "2025-03-21", [
    row("Glucose, UA", "1+", "", "Negative", null, null, "ABNORMAL"),
    row("Protein, UA", "Trace", "", "Negative", null, null, "ABNORMAL"),
    row("Ketones, UA", "Negative", "", "Negative", null, null),
    row("Bilirubin, UA", "Negative", "", "Negative", null, null),
    row("Occult Blood, UA", "Small", "", "Negative", null, null, "ABNORMAL"),
    row("Leukocytes, UA", "Negative", "", "Negative", null, null),
    row("Specific Gravity, UA", "1.031", "", "1.003-1.030", 1.003, 1.03, "H"),
    row("pH, UA", "5.5", "", "5.0-7.5", 5, 7.5),
    row("RBC, UA", "3-5", "/hpf", "0-2", 0, 2, "H"),
    row("WBC, UA", "0-2", "/hpf", "0-5", 0, 5),
    row("Hyaline Casts", "None seen", "/lpf", "0-2", 0, 2),
  ], {
    chromium: { unread: [0, 1], held: URINE_GRADES_MGDL_CHROMIUM },
    weasyprint: { unread: [0, 1], held: URINE_GRADES_MGDL_CHROMIUM },
    page: { unread: [0, 1], held: URINE_GRADES_MGDL_CHROMIUM },
    text: { unread: [0, 1], held: URINE_GRADES_MGDL_CHROMIUM },
    cells: { held: URINE_GRADES_MGDL_CELLS },
  }),
  ...kind("viral loads detected below the quantitation limit, TND, counts in scientific notation with their logs on rows of their own", "viral-detected-below", "2025-11-14", [
    row("HIV-1 RNA, Quant", "<20", "copies/mL", "Not Detected", null, null),
    row("HIV-1 RNA, Log", "<1.30", "log copies/mL", "Not Detected", null, null),
    row("HCV RNA, Quant", "TND", "IU/mL", "Not Detected", null, null),
    { ...row("HBV DNA, Quant", "1.84E+04", "IU/mL", "Not Detected", null, null), number: 18400 },
    row("HBV DNA, Log", "4.26", "log IU/mL", "Not Detected", null, null),
    row("HBsAg, Quant", ">250.00", "IU/mL", "<0.05", null, 0.05, "H"),
    row("HBeAg", "Reactive", "", "Nonreactive", null, null, "ABNORMAL"),
  ], {
    chromium: { unread: [0], held: VIRAL_DETECTED_BELOW_CHROMIUM },
    weasyprint: { unread: [0], held: VIRAL_DETECTED_BELOW_CHROMIUM },
    page: { unread: [0], held: VIRAL_DETECTED_BELOW_CHROMIUM },
    text: { unread: [0], held: VIRAL_DETECTED_BELOW_TEXT },
  }),
  ...kind("a box of the patient's numbers set beside the first rows of a narrow table", "patient-box-beside", "2025-09-30", [
    row("Sodium", "133", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "5.6", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"),
    row("BUN", "28", "mg/dL", "7-20", 7, 20, "H"),
    row("Creatinine", "1.6", "mg/dL", "0.6-1.1", 0.6, 1.1, "H"),
    row("Calcium", "8.2", "mg/dL", "8.6-10.3", 8.6, 10.3, "L"),
    row("Albumin", "3.1", "g/dL", "3.5-5.0", 3.5, 5, "L"),
  ], {
    cells: { unread: [6], held: PATIENT_BOX_BESIDE_CELLS },
  }),
  ...kind("two panels side by side, a comment printing numbers and a date under the shorter one beside the other's rows", "panel-comment-beside", "2025-07-19", [
    row("TSH", "7.82", "mIU/L", "0.40-4.50", 0.4, 4.5, "H"),
    row("Free T4", "0.8", "ng/dL", "0.9-1.7", 0.9, 1.7, "L"),
    row("Free T3", "2.6", "pg/mL", "2.3-4.2", 2.3, 4.2),
    row("TPO Antibody", "412", "IU/mL", "<35", null, 35, "H"),
    row("Thyroglobulin Ab", "<1.0", "IU/mL", "<4.0", null, 4),
    row("Iron", "38", "ug/dL", "50-170", 50, 170, "L"),
    row("TIBC", "452", "ug/dL", "250-450", 250, 450, "H"),
  ], {
    cells: { unread: [4], held: PANEL_COMMENT_BESIDE_CELLS },
  }),
  ...kind("liver clinic results with a Previous Result column and its Previous Date after the reference", "cumulative-with-previous", "2025-08-12", [
    row("ALT", "88", "U/L", "7-56", 7, 56, "H"),
    row("AST", "61", "U/L", "10-40", 10, 40, "H"),
    row("Alkaline Phosphatase", "131", "U/L", "44-121", 44, 121, "H"),
    row("Bilirubin, Total", "1.4", "mg/dL", "0.1-1.2", 0.1, 1.2, "H"),
    row("Albumin", "3.6", "g/dL", "3.5-5.2", 3.5, 5.2),
    row("INR", "1.2", "", "0.9-1.1", 0.9, 1.1, "H"),
    row("Platelets", "118", "K/uL", "150-400", 150, 400, "L"),
  ], {
    cells: { unread: [0, 1, 2, 3, 5, 6], held: CUMULATIVE_WITH_PREVIOUS_CELLS },
  }),
  {
    name: "a blood gas analyser slip pasted as text, sections of values with their ranges in square brackets and a flag after them",
    text: pasteLines([
      "ARTERIAL BLOOD GAS REPORT               ED RESUS 2",
      "Patient ID      77120419",
      "Last name       ABARA",
      "Sample type     Arterial",
      "Date/Time       04/03/2025  22:41",
      "FiO2            21.0  %",
      "T               37.0  C",
      "",
      "Blood Gas Values",
      "pH              7.512       [ 7.350 - 7.450 ]   H",
      "pCO2            26.4 mmHg   [ 35.0 - 45.0 ]     L",
      "pO2             98.2 mmHg   [ 83.0 - 108 ]",
      "",
      "Electrolyte Values",
      "cNa+            129 mmol/L  [ 136 - 146 ]       L",
      "cK+             3.1 mmol/L  [ 3.5 - 5.0 ]       L",
      "cCl-            94 mmol/L   [ 98 - 106 ]        L",
      "",
      "Metabolite Values",
      "cGlu            6.9 mmol/L  [ 3.9 - 5.8 ]       H",
      "cLac            1.1 mmol/L  [ 0.5 - 1.6 ]",
      "",
      "Oxygen Status",
      "ctHb            14.2 g/dL   [ 12.0 - 17.5 ]",
      "sO2             98.1 %      [ 95.0 - 99.0 ]"
    ]),
    rows: bloodGasSlip,
  },
  { name: "a hematology print typeset by groff tbl as PostScript, made a PDF by ps2pdf", produced: "files/cbc-delta.ps2pdf.pdf", collected: "2025-10-27", rows: CBC_DELTA_PS2PDF },
  ...kind("a short ACTH stimulation test titled by cortisol and ACTH whose rows go on, without their titles, after the next page's banner", "cortisol-curve-carried", undefined, [
    row("Cortisol, 0 min", "212", "nmol/L", "", null, null),
    row("ACTH, 0 min", "38", "ng/L", "", null, null),
    row("Cortisol, 30 min", "486", "nmol/L", "", null, null),
    row("Cortisol, 60 min", "551", "nmol/L", "", null, null),
    row("Cortisol, 90 min", "538", "nmol/L", "", null, null),
  ], {
    chromium: { unread: [], held: CORTISOL_CURVE_CARRIED_CHROMIUM },
    weasyprint: { unread: [], held: CORTISOL_CURVE_CARRIED_CHROMIUM },
    page: { unread: [], held: CORTISOL_CURVE_CARRIED_CHROMIUM },
    // Its text sets each page's columns anew: the rows going on past the page cannot be placed under the titles of the page before.
    text: { unread: [3, 4], held: CORTISOL_CURVE_CARRIED_CHROMIUM },
  }),
  ...kind("flags printed in the result cell as (L), [L], a leading star, H*, HIGH before the value and LOW after it", "flag-forms", "2025-05-28", [
    row("Hemoglobin", "10.9", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    row("Ferritin", "6", "ng/mL", "15-150", 15, 150, "L"),
    row("Glucose", "152", "mg/dL", "70-99", 70, 99, "ABNORMAL"),
    row("Potassium", "5.7", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("ALT", "61", "U/L", "0-32", 0, 32, "H"),
    row("Vitamin B12", "182", "pg/mL", "232-1245", 232, 1245, "L"),
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
  ], {
    cells: { unread: [4, 6], held: FLAG_FORMS_CELLS },
  }),
  ...kind("a dexamethasone suppression test naming its time point and dose in the test's name", "dex-suppression", "2025-11-03", [
    row("Cortisol, 8 AM post-dexamethasone", "3.4", "ug/dL", "<1.8", null, 1.8, "H"),
    row("Dexamethasone level", "212", "ng/dL", "140-295", 140, 295),
    row("ACTH, Plasma", "8", "pg/mL", "7.2-63.3", 7.2, 63.3),
    row("DHEA-Sulfate", "41", "ug/dL", "48-244", 48, 244, "L"),
  ], {
    cells: { unread: [1, 2, 3], held: DEX_SUPPRESSION_CELLS },
  }),
  ...kind("serology printing an Index and a Cut-off column beside its results in words", "serology-cutoff-columns", "2025-06-30", [
    row("Toxoplasma IgG", "Negative", "", "", null, null),
    row("CMV IgG", "Positive", "", "", null, null, "ABNORMAL"),
    row("CMV IgM", "Negative", "", "", null, null),
    row("Parvovirus B19 IgG", "Equivocal", "", "", null, null),
    row("Lyme Ab Screen", "Negative", "", "", null, null),
  ], {
    chromium: { held: SEROLOGY_CUTOFF_COLUMNS_CHROMIUM },
    weasyprint: { held: SEROLOGY_CUTOFF_COLUMNS_CHROMIUM },
    page: { held: SEROLOGY_CUTOFF_COLUMNS_CHROMIUM },
    text: { held: SEROLOGY_CUTOFF_COLUMNS_TEXT },
  }),
...kind("a US hospital print writing CRIT, H and L in the result cell, references by age and by sex, and tests cancelled or QNS with the reason after a dash", "us-result-cell-words", "2025-12-05", [
    row("POTASSIUM", "6.9", "mmol/L", "3.5-5.1", 3.5, 5.1, "CRITICAL"),
    row("SODIUM", "128", "mmol/L", "136-145", 136, 145, "L"),
    row("TROPONIN T", "0.41", "ng/mL", "Adult: <0.01 Pediatric: <0.02", null, null, "H"),
    row("CK TOTAL", "412", "U/L", "M: 39-308 F: 26-192", null, null, "H"),
    row("MAGNESIUM", "1.4", "mg/dL", "1.6-2.6", 1.6, 2.6, "L"),
    row("PHOSPHORUS", "5.2", "mg/dL", "2.5-4.5", 2.5, 4.5, "H"),
  ], {}, [
    ["AMMONIA", "QNS - recollect"],
    ["LIPASE", "Cancelled - hemolyzed"],
  ]),
];
