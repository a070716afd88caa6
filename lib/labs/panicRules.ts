// Critical limits of common blood tests, and when one of them fits a value.
// Limits are exclusive: only a value strictly beyond one breaks the rule.

// Blood counts in thousands per microlitre (K/uL, x10^3/uL) or, the same
// scale, 10^9 per litre; in compared form (see compareUnit).
const BLOOD_COUNT_UNIT = /^(?:(?:k|thou|x?10(?:\^|\*|e)?\(?3\)?)(?:ul|mcl|µl)|x?10(?:\^|\*|e)?\(?9\)?l)$/;

export type PanicRule = {
  match: string;
  // Wording of another test whose name holds the match text (MCH, MCHC).
  excludes?: RegExp;
  // The unit the limits are written in, in compared form; absent where the
  // limit holds in any unit.
  unit?: string | RegExp;
  // Values with no unit at all still meet a rule that has this set.
  unitlessFits?: boolean;
  // Units on another scale, with the factor that brings a value to the limits' unit.
  convert?: Readonly<Record<string, number>>;
  low?: number;
  high?: number;
  label: string;
};

const NOT_WHOLE_BLOOD_HAEMOGLOBIN = /\bmchc?\b|corpuscular/i;

export const LAB_PANIC_RULES: readonly PanicRule[] = [
  { match: "glucose", unit: "mgdl", low: 40, high: 500, label: "Glucose" },
  { match: "potassium", unit: "mmoll", low: 2.5, high: 6.5, label: "Potassium" },
  { match: "potassium", unit: "meql", low: 2.5, high: 6.5, label: "Potassium" },
  { match: "sodium", unit: "mmoll", low: 120, high: 160, label: "Sodium" },
  { match: "sodium", unit: "meql", low: 120, high: 160, label: "Sodium" },
  { match: "calcium", unit: "mgdl", low: 6, high: 14, label: "Calcium" },
  { match: "magnesium", unit: "mgdl", low: 1, high: 4.7, label: "Magnesium" },
  { match: "phosphorus", unit: "mgdl", low: 1, high: 9, label: "Phosphorus" },
  { match: "phosphate", unit: "mgdl", low: 1, high: 9, label: "Phosphate" },
  { match: "bicarbonate", unit: "mmoll", low: 10, high: 40, label: "Bicarbonate" },
  { match: "co2", unit: "mmoll", low: 10, high: 40, label: "CO2" },
  { match: "hemoglobin", excludes: NOT_WHOLE_BLOOD_HAEMOGLOBIN, unit: "gdl", low: 5, high: 20, label: "Hemoglobin" },
  { match: "hgb", excludes: NOT_WHOLE_BLOOD_HAEMOGLOBIN, unit: "gdl", low: 5, high: 20, label: "Hemoglobin" },
  { match: "hematocrit", unit: "%", low: 18, high: 60, label: "Hematocrit" },
  { match: "platelet", unit: BLOOD_COUNT_UNIT, low: 20, high: 1000, label: "Platelets (×10³/uL)" },
  { match: "wbc", unit: BLOOD_COUNT_UNIT, low: 1, high: 50, label: "WBC" },
  { match: "creatinine", unit: "mgdl", low: 0.2, high: 10, label: "Creatinine" },
  { match: "bun", unit: "mgdl", low: 2, high: 100, label: "BUN" },
  { match: "lactate", unit: "mmoll", high: 4, label: "Lactate" },
  // The troponin limit is in ng/mL; ng/L and pg/mL are a thousand times
  // finer, and a bare number is taken as written in the limit's unit.
  {
    match: "troponin",
    unit: "ngml",
    unitlessFits: true,
    convert: { ngl: 0.001, pgml: 0.001 },
    high: 1,
    label: "Troponin",
  },
  { match: "inr", high: 5, label: "INR" },
  { match: "tsh", unit: "miul", low: 0.01, high: 100, label: "TSH" },
];

// The limits above are blood limits: a test of another specimen never meets them.
const OTHER_SPECIMEN =
  /\b(?:urine|urinary|urinalysis|csf|cerebrospinal|spinal|pleural|peritoneal|ascitic|synovial|amniotic|fluid|stool|fecal|faecal|saliva|salivary|sweat)\b/i;
// Counts per microscope field belong to a urine sediment.
const PER_FIELD = /[hl]pf/;

// Lower case, no white space, Greek mu as "u", no slashes: mg/dL, "mg / dl"
// and mgdl compare alike. The micro sign (U+00B5) is left as it is.
export function compareUnit(unit: string): string {
  return unit.toLowerCase().replace(/\s+/g, "").replace(/\u03bc/g, "u").replace(/\//g, "");
}

// The factor that brings a value in this unit to the rule's limits, or null
// when the rule does not fit the test at all.
export function ruleScale(rule: PanicRule, testName: string, unit: string | undefined): number | null {
  const name = testName.toLowerCase();
  if (!name.includes(rule.match) || OTHER_SPECIMEN.test(name) || rule.excludes?.test(name)) return null;
  const compared = compareUnit(unit ?? "");
  if (PER_FIELD.test(compared) || PER_FIELD.test(name)) return null;
  if (!rule.unit) return 1;
  if (compared === "") return rule.unitlessFits ? 1 : null;
  const fits = typeof rule.unit === "string" ? compared === rule.unit : rule.unit.test(compared);
  if (fits) return 1;
  return rule.convert?.[compared] ?? null;
}

export type PanicBreak = { rule: PanicRule; direction: "low" | "high" };

// The first fitting rule the value breaks; a fitting rule the value keeps
// does not end the search.
export function firstBrokenRule(testName: string, value: number, unit: string | undefined): PanicBreak | null {
  for (const rule of LAB_PANIC_RULES) {
    const scale = ruleScale(rule, testName, unit);
    if (scale === null) continue;
    const scaled = value * scale;
    if (rule.low !== undefined && scaled < rule.low) return { rule, direction: "low" };
    if (rule.high !== undefined && scaled > rule.high) return { rule, direction: "high" };
  }
  return null;
}
