// Critical limits of common blood tests, and when one of them fits a value.
// Limits are exclusive: only a value strictly beyond one breaks the rule.

export type PanicRule = {
  match: string;
  // The unit the limits are written in, in compared form (see compareUnit);
  // absent where the limit holds in any unit.
  unit?: string;
  // Values with no unit at all still meet a rule that has this set.
  unitlessFits?: boolean;
  low?: number;
  high?: number;
  label: string;
};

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
  { match: "hemoglobin", unit: "gdl", low: 5, high: 20, label: "Hemoglobin" },
  { match: "hgb", unit: "gdl", low: 5, high: 20, label: "Hemoglobin" },
  { match: "hematocrit", unit: "%", low: 18, high: 60, label: "Hematocrit" },
  { match: "platelet", low: 20, high: 1000, label: "Platelets (×10³/uL)" },
  { match: "wbc", low: 1, high: 50, label: "WBC" },
  { match: "creatinine", unit: "mgdl", low: 0.2, high: 10, label: "Creatinine" },
  { match: "bun", unit: "mgdl", low: 2, high: 100, label: "BUN" },
  { match: "lactate", unit: "mmoll", high: 4, label: "Lactate" },
  // The troponin limit is in ng/mL; a value in another unit (ng/L) is on
  // another scale, but a bare number is taken as written in the limit's unit.
  { match: "troponin", unit: "ngml", unitlessFits: true, high: 1, label: "Troponin" },
  { match: "inr", high: 5, label: "INR" },
  { match: "tsh", unit: "miul", low: 0.01, high: 100, label: "TSH" },
];

// The limits above are blood limits: a test of another specimen never meets them.
const OTHER_SPECIMEN =
  /\b(?:urine|urinary|csf|cerebrospinal|spinal|pleural|peritoneal|ascitic|synovial|amniotic|fluid|stool|fecal|faecal|saliva|salivary|sweat)\b/i;

// Lower case, no white space, Greek mu as "u", no slashes: mg/dL, "mg / dl"
// and mgdl compare alike. The micro sign (U+00B5) is left as it is.
export function compareUnit(unit: string): string {
  return unit.toLowerCase().replace(/\s+/g, "").replace(/\u03bc/g, "u").replace(/\//g, "");
}

export function ruleFits(rule: PanicRule, testName: string, unit: string | undefined): boolean {
  const name = testName.toLowerCase();
  if (!name.includes(rule.match) || OTHER_SPECIMEN.test(name)) return false;
  if (!rule.unit) return true;
  const compared = compareUnit(unit ?? "");
  if (compared === "") return Boolean(rule.unitlessFits);
  return compared === rule.unit;
}

export type PanicBreak = { rule: PanicRule; direction: "low" | "high" };

// The first fitting rule the value breaks; a fitting rule the value keeps
// does not end the search.
export function firstBrokenRule(testName: string, value: number, unit: string | undefined): PanicBreak | null {
  for (const rule of LAB_PANIC_RULES) {
    if (!ruleFits(rule, testName, unit)) continue;
    if (rule.low !== undefined && value < rule.low) return { rule, direction: "low" };
    if (rule.high !== undefined && value > rule.high) return { rule, direction: "high" };
  }
  return null;
}
