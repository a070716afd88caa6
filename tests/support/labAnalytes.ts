// Common lab tests as reports print them: the test's name, the spellings of
// its unit, its usual reference interval and how many decimals its values
// carry. The generated lab reports draw their rows from this table.

export type Analyte = {
  name: string;
  /** A longer name labs print instead, broken over two lines where the column is narrow. */
  longName?: readonly [string, string];
  /** Plain spellings of the unit; `""` for a test without one (a ratio). */
  units: readonly string[];
  /** Spellings in Unicode forms of the same unit, printed anywhere. */
  otherUnits?: readonly string[];
  /** Spellings only laboratories that write the day first print (counts per litre, French units). */
  dayFirstUnits?: readonly string[];
  /** The name as British and international laboratories spell it. */
  britishName?: string;
  /** Printed so only by laboratories that write the day first (counts per cubic millimetre, in lakhs). */
  dayFirstOnly?: boolean;
  low: number;
  high: number;
  decimals: number;
  /** The interval printed as one bound: "<200" gives only a high limit, ">60" only a low one. */
  bound?: "<" | ">";
  /** A value beyond what the method measures, printed as a bound ("<0.3", ">90"). */
  boundValue?: string;
  /** References for groups, the first in the row's reference cell and the others a line each under it; with them no one range judges the value. */
  groups?: readonly string[];
};

/** A test whose result is a word, judged by the word its reference names. */
export type WordAnalyte = { name: string; reference: string; normal: readonly string[]; abnormal: readonly string[] };

const COUNT_PER_MICROLITRE = ["x10E3/uL", "K/uL", "x10^3/uL"];
const COUNT_OTHER = ["10³/µL", "x10³/µL"];
const COUNT_PER_LITRE = ["×10⁹/L", "x10*9/L", "10^9/L", "x10E9/L"];
const MICROMOLAR = ["µmol/L", "umol/L"];
const ENZYME = ["U/L", "IU/L"];

export const ANALYTES: readonly Analyte[] = [
  { name: "Glucose", units: ["mg/dL"], low: 70, high: 99, decimals: 0 },
  { name: "Sodium", units: ["mmol/L", "mEq/L"], low: 136, high: 145, decimals: 0 },
  { name: "Potassium", units: ["mmol/L", "mEq/L"], low: 3.5, high: 5.1, decimals: 1 },
  { name: "Chloride", units: ["mmol/L"], low: 98, high: 107, decimals: 0 },
  { name: "Bicarbonate", units: ["mmol/L"], low: 22, high: 29, decimals: 0 },
  { name: "BUN", longName: ["Blood Urea", "Nitrogen (BUN)"], units: ["mg/dL"], low: 7, high: 20, decimals: 0 },
  { name: "Creatinine", units: MICROMOLAR, otherUnits: ["μmol/L"], low: 45, high: 90, decimals: 0 },
  {
    name: "eGFR",
    units: ["mL/min/1.73m2"],
    otherUnits: ["mL/min/1.73m²"],
    dayFirstUnits: ["ml/min/1,73m²"],
    low: 60,
    high: 0,
    decimals: 0,
    bound: ">",
    boundValue: ">90",
  },
  { name: "Calcium", units: ["mg/dL"], low: 8.7, high: 10.2, decimals: 1 },
  { name: "Albumin", units: ["g/dL"], low: 3.5, high: 5.5, decimals: 1 },
  { name: "Total Protein", units: ["g/dL"], low: 6.0, high: 8.5, decimals: 1 },
  { name: "Bilirubin, Total", units: ["mg/dL"], low: 0.1, high: 1.2, decimals: 1 },
  {
    name: "Alkaline Phosphatase",
    longName: ["Alkaline", "Phosphatase"],
    units: ENZYME,
    otherUnits: ["U/l"],
    low: 44,
    high: 121,
    decimals: 0,
  },
  { name: "ALT", longName: ["Alanine", "Aminotransferase (ALT)"], units: ENZYME, otherUnits: ["U/l"], low: 0, high: 44, decimals: 0, bound: "<" },
  { name: "AST", units: ENZYME, otherUnits: ["U/l"], low: 0, high: 40, decimals: 0, bound: "<" },
  { name: "GGT", units: ENZYME, otherUnits: ["U/l"], low: 9, high: 65, decimals: 0 },
  { name: "Cholesterol, Total", units: ["mg/dL"], low: 0, high: 200, decimals: 0, bound: "<" },
  { name: "HDL Cholesterol", units: ["mg/dL"], low: 40, high: 0, decimals: 0, bound: ">" },
  { name: "LDL Cholesterol", units: ["mg/dL"], low: 0, high: 100, decimals: 0, bound: "<" },
  { name: "Triglycerides", units: ["mg/dL"], low: 0, high: 149, decimals: 0 },
  { name: "Hemoglobin A1c", britishName: "HbA1c", units: ["%"], low: 4.8, high: 5.6, decimals: 1 },
  {
    name: "TSH",
    longName: ["Thyroid Stimulating", "Hormone (TSH)"],
    units: ["mIU/L", "uIU/mL"],
    otherUnits: ["µIU/mL", "μIU/mL"],
    dayFirstUnits: ["µUI/mL"],
    low: 0.45,
    high: 4.5,
    decimals: 2,
  },
  { name: "Free T4", units: ["ng/dL"], low: 0.82, high: 1.77, decimals: 2 },
  { name: "WBC", longName: ["White Blood", "Cell Count"], units: COUNT_PER_MICROLITRE, otherUnits: COUNT_OTHER, dayFirstUnits: COUNT_PER_LITRE, low: 3.4, high: 10.8, decimals: 1 },
  { name: "RBC", units: ["x10E6/uL", "M/uL"], otherUnits: ["10⁶/µL"], dayFirstUnits: ["×10¹²/L", "x10^12/L"], low: 3.77, high: 5.28, decimals: 2 },
  { name: "Hemoglobin", britishName: "Haemoglobin", units: ["g/dL"], low: 11.1, high: 15.9, decimals: 1 },
  { name: "Hematocrit", britishName: "Haematocrit", units: ["%"], low: 34.0, high: 46.6, decimals: 1 },
  { name: "MCV", longName: ["Mean Corpuscular", "Volume (MCV)"], units: ["fL"], low: 79, high: 97, decimals: 0 },
  { name: "MCH", units: ["pg"], low: 26.6, high: 33.0, decimals: 1 },
  { name: "MCHC", units: ["g/dL"], low: 31.5, high: 35.7, decimals: 1 },
  { name: "Platelets", units: COUNT_PER_MICROLITRE, otherUnits: COUNT_OTHER, dayFirstUnits: COUNT_PER_LITRE, low: 150, high: 450, decimals: 0 },
  { name: "Neutrophils (Absolute)", units: COUNT_PER_MICROLITRE, otherUnits: COUNT_OTHER, dayFirstUnits: COUNT_PER_LITRE, low: 1.4, high: 7.0, decimals: 1 },
  { name: "Ferritin", units: ["ng/mL"], otherUnits: ["µg/L"], low: 15, high: 150, decimals: 0 },
  { name: "Iron", units: ["ug/dL", "mcg/dL"], otherUnits: ["µg/dL"], low: 27, high: 159, decimals: 0 },
  { name: "Vitamin B12", units: ["pg/mL"], low: 232, high: 1245, decimals: 0 },
  { name: "Vitamin D, 25-Hydroxy", units: ["ng/mL"], low: 30, high: 100, decimals: 1 },
  { name: "Magnesium", units: ["mg/dL"], low: 1.6, high: 2.3, decimals: 1 },
  { name: "Phosphorus", units: ["mg/dL"], low: 2.8, high: 4.1, decimals: 1 },
  { name: "Uric Acid", units: ["mg/dL"], low: 3.4, high: 7.0, decimals: 1 },
  { name: "CRP", longName: ["C-Reactive", "Protein (CRP)"], units: ["mg/L"], otherUnits: ["mg/l"], low: 0, high: 5, decimals: 1, bound: "<", boundValue: "<0.3" },
  { name: "ESR", units: ["mm/hr"], low: 0, high: 20, decimals: 0 },
  { name: "Prothrombin Time", units: ["sec"], low: 9.4, high: 12.5, decimals: 1 },
  { name: "PSA", units: ["ng/mL"], low: 0, high: 4.0, decimals: 2, bound: "<", boundValue: "<0.01" },
  {
    name: "Estradiol",
    units: ["pg/mL"],
    low: 12.5,
    high: 498,
    decimals: 1,
    groups: ["Follicular phase 12.5-166", "Ovulation phase 85.8-498", "Luteal phase 43.8-211", "Postmenopausal <54.7"],
  },
  { name: "Total Leucocyte Count", units: ["cells/cumm"], low: 4000, high: 11000, decimals: 0, dayFirstOnly: true },
  { name: "Platelet Count", units: ["lakhs/cumm"], low: 1.5, high: 4.5, decimals: 2, dayFirstOnly: true },
  { name: "Base Excess", units: ["mmol/L", "mEq/L"], low: -2, high: 2, decimals: 1 },
  // Names typesetting may print with a ligature ("Caﬀeine", "ﬁltration").
  { name: "Caffeine", units: ["mg/L"], low: 5, high: 20, decimals: 1 },
  { name: "Glomerular filtration rate", units: ["mL/min/1.73m2"], low: 60, high: 120, decimals: 0, bound: ">" },
  { name: "INR", units: [""], low: 0.8, high: 1.2, decimals: 1, groups: ["0.8-1.2", "Target on anticoagulation 2.0–3.0"] },
  { name: "LDL Cholesterol (Calc)", units: ["mg/dL"], low: 0, high: 130, decimals: 0, groups: ["Age 20-39: <130", "Age 40-59: <160", "Age 60 and over: <190"] },
];

export const WORD_ANALYTES: readonly WordAnalyte[] = [
  { name: "Urine Protein", reference: "Negative", normal: ["Negative"], abnormal: ["Positive"] },
  { name: "Nitrite", reference: "Negative", normal: ["Negative"], abnormal: ["Positive"] },
  { name: "Occult Blood", reference: "Not Detected", normal: ["Not Detected"], abnormal: ["Detected"] },
  { name: "HIV-1/2 Antibody", reference: "Non-Reactive", normal: ["Non-Reactive"], abnormal: ["Reactive"] },
];

/** A test drawn at several times of one day: its name, then each time point with its reference. */
export type TimeSeries = { test: string; unit: string; decimals: number; points: ReadonlyArray<{ time: string; low: number; high: number; bound?: "<" | ">" }> };

export const TIME_SERIES: readonly TimeSeries[] = [
  {
    test: "Glucose",
    unit: "mg/dL",
    decimals: 0,
    points: [
      { time: "Fasting", low: 65, high: 99 },
      { time: "1 Hour (60 min)", low: 0, high: 180, bound: "<" },
      { time: "2 Hour (120 min)", low: 0, high: 155, bound: "<" },
    ],
  },
  {
    test: "Insulin",
    unit: "uIU/mL",
    decimals: 1,
    points: [
      { time: "Fasting", low: 2.6, high: 24.9 },
      { time: "1 Hour (60 min)", low: 0, high: 150, bound: "<" },
      { time: "2 Hour (120 min)", low: 0, high: 110, bound: "<" },
    ],
  },
  {
    test: "Cortisol",
    unit: "ug/dL",
    decimals: 1,
    points: [
      { time: "Baseline", low: 6.2, high: 19.4 },
      { time: "30 min", low: 18, high: 0, bound: ">" },
      { time: "60 min", low: 18, high: 0, bound: ">" },
    ],
  },
];

/** Viral loads, printed in scientific notation, each under its upper bound. */
export const VIRAL_LOADS: ReadonlyArray<{ name: string; unit: string; below: number }> = [
  { name: "HIV-1 RNA, Quantitative", unit: "copies/mL", below: 20 },
  { name: "HBV DNA, Quantitative", unit: "IU/mL", below: 10 },
  { name: "HCV RNA, Quantitative", unit: "IU/mL", below: 15 },
];

/** Counts per microlitre, printed with their thousands apart by commas where the report writes decimal points ("7,800", "150,000-400,000"). */
export const COUNTS: readonly Analyte[] = [
  { name: "Leukocytes", units: ["/uL", "cells/uL"], low: 4500, high: 11000, decimals: 0 },
  { name: "Absolute Neutrophil Count", units: ["cells/uL", "/uL"], low: 1500, high: 8000, decimals: 0 },
  { name: "Absolute Lymphocyte Count", units: ["cells/uL", "/mm3"], low: 1000, high: 4800, decimals: 0 },
  { name: "Thrombocytes", units: ["/uL"], low: 150000, high: 400000, decimals: 0 },
];

/** Antibody titers: printed as a dilution, never a ratio to compute. */
export const TITERS: readonly string[] = ["Measles IgG Titer", "Mycoplasma Antibody Titer", "ANA Titer", "Rubella Antibody Titer"];
