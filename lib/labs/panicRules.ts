// Critical limits of common blood tests, and when one of them fits a value.
// Limits are exclusive: only a value strictly beyond one breaks the rule.
import { sameUnitForm } from "./parsers/units";

// Blood counts in thousands per microlitre ("K/uL", "x10^3/uL", "10³/mm3",
// "thou/cumm") or, the same scale, 10^9 per litre ("10^9/L", "×10⁹/L",
// "G/L", "Gpt/L", "/nL"); in count form (see countUnitForm).
const BLOOD_COUNT_UNIT =
  /^(?:(?:x?10(?:\^|\*|e)?\(?3\)?|k|thous?|thousands?)(?:ul|mcl|mm\^?3|cumm)|(?:x?10(?:\^|\*|e)?\(?9\)?|g|gpt|giga)l|nl)$/;
// Cells per microlitre, counted one by one ("150000 /uL", "7500 cells/cumm").
const CELLS_PER_UL = /^(?:cells)?(?:ul|mcl|mm\^?3|cumm)$/;
// Lakhs (hundred thousands) per cubic millimetre, as Indian reports print platelets.
const LAKHS_PER_UL = /^lakhs?(?:ul|mm\^?3|cumm)$/;
// Measures that are no count: a cell size, a share, a mass per cell, a ratio.
const NOT_A_COUNT = /%|fl|pg|ratio|sec|^s$/;

// A count's unit in one form whatever its spelling ("×10⁹/L", "x10*9/L" and
// "10^9/l" alike), without slashes as the limits' units are written.
const countUnitForm = (unit: string) => sameUnitForm(unit).replace(/\//g, "");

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
  // A blood count: below this number a value can only be a count in
  // thousands per microlitre, whatever unit it is printed with (or none).
  countsBelow?: number;
  low?: number;
  high?: number;
  label: string;
};

const NOT_WHOLE_BLOOD_HAEMOGLOBIN = /\bmchc?\b|corpuscular/i;
// Tests named after the platelets or white cells that are no count of them.
const NOT_A_PLATELET_COUNT =
  /\bmean\b|volume|\bmpv\b|distribution|\bpdw\b|crit|\bpct\b|fraction|immature|\bipf\b|large|aggregat|antibod|function|factor/i;
const NOT_A_WHITE_COUNT = /esterase|differential|morpholog|\bcasts?\b|clump/i;

// One count rule under each of the names reports give the count.
function countRules(
  names: readonly string[],
  excludes: RegExp,
  countsBelow: number,
  limits: Pick<PanicRule, "low" | "high" | "label">,
): PanicRule[] {
  return names.map((match) => ({
    match,
    excludes,
    unit: BLOOD_COUNT_UNIT,
    countsBelow,
    ...limits,
  }));
}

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
  ...countRules(["platelet", "plt", "thrombocyt", "thrombozyt"], NOT_A_PLATELET_COUNT, 1000, {
    low: 20,
    high: 1000,
    label: "Platelets (×10³/uL)",
  }),
  ...countRules(["wbc", "white blood cell", "white cell", "leukocyt", "leucocyt", "leukozyt"], NOT_A_WHITE_COUNT, 100, {
    low: 1,
    high: 50,
    label: "WBC",
  }),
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
  // mIU/L and µIU/mL (µUI/mL, mU/L) are one scale.
  { match: "tsh", unit: /^(?:miul|mul|[uµ](?:iu|ui|u)ml)$/, low: 0.01, high: 100, label: "TSH" },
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
export function ruleScale(rule: PanicRule, testName: string, unit: string | undefined, value?: number): number | null {
  const name = testName.toLowerCase();
  if (!name.includes(rule.match) || OTHER_SPECIMEN.test(name) || rule.excludes?.test(name)) return null;
  const compared = compareUnit(unit ?? "");
  if (PER_FIELD.test(compared) || PER_FIELD.test(name)) return null;
  if (rule.countsBelow !== undefined) return countScale(rule, countUnitForm(unit ?? ""), value);
  if (!rule.unit) return 1;
  if (compared === "") return rule.unitlessFits ? 1 : null;
  const fits = typeof rule.unit === "string" ? compared === rule.unit : rule.unit.test(compared);
  if (fits) return 1;
  return rule.convert?.[compared] ?? null;
}

function countScale(rule: PanicRule, form: string, value: number | undefined): number | null {
  if (BLOOD_COUNT_UNIT.test(form)) return 1;
  if (LAKHS_PER_UL.test(form)) return 100;
  if (CELLS_PER_UL.test(form)) return 0.001;
  const onlyThousands = value !== undefined && Math.abs(value) < rule.countsBelow!;
  return onlyThousands && !NOT_A_COUNT.test(form) ? 1 : null;
}

export type PanicBreak = { rule: PanicRule; direction: "low" | "high" };

// The first fitting rule the value breaks; a fitting rule the value keeps
// does not end the search.
export function firstBrokenRule(testName: string, value: number, unit: string | undefined): PanicBreak | null {
  for (const rule of LAB_PANIC_RULES) {
    const scale = ruleScale(rule, testName, unit, value);
    if (scale === null) continue;
    const scaled = value * scale;
    if (rule.low !== undefined && scaled < rule.low) return { rule, direction: "low" };
    if (rule.high !== undefined && scaled > rule.high) return { rule, direction: "high" };
  }
  return null;
}
