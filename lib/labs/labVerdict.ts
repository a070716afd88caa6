// The page's own judgement of a lab value: the report's printed flag first,
// then the critical limits, then the reference range, judged as every lab
// reader judges a printed value by its range.
import { boundOf, judge } from "./labResult";
import { firstBrokenRule } from "./panicRules";
import { unitsAgree } from "./parsers/units";

export type LabDirection = "high" | "low" | "normal" | "unknown";
export type LabSeverity = "critical" | "abnormal" | "normal" | "unknown";
export type LabBasis = "printed-flag" | "panic-rule" | "reference-range" | "in-range" | "none";

export type LabVerdict = { direction: LabDirection; severity: LabSeverity; label: string; basis: LabBasis };

export type LabVerdictInput = {
  name: string;
  value?: number | null;
  // The value as printed, when it is a bound ("<0.5", ">60").
  valueText?: string;
  unit?: string;
  printedFlag?: string | null;
  refLow?: number | null;
  refHigh?: number | null;
  // The unit the range is printed in, when it prints one.
  refUnit?: string;
};

function labelOf(direction: LabDirection, severity: LabSeverity): string {
  if (severity === "unknown") return "—";
  if (direction === "normal") return "Normal";
  const side = direction === "low" ? "Low" : direction === "high" ? "High" : "";
  return ((severity === "critical" ? "CRITICAL " : "") + side).trim();
}

function verdict(direction: LabDirection, severity: LabSeverity, basis: LabBasis): LabVerdict {
  return { direction, severity, label: labelOf(direction, severity), basis };
}

const isNumber = (value: number | null | undefined): value is number =>
  typeof value === "number" && !Number.isNaN(value);

type ReadFlag = { critical: boolean; direction?: "high" | "low" };

function readPrintedFlag(flag: string | null | undefined): ReadFlag {
  if (!flag) return { critical: false };
  const text = flag.toLowerCase();
  const critical = text.includes("crit") || text.includes("panic");
  if (/\bhigh\b/.test(text) || /(?<![a-z])h(?![a-z])/.test(text) || text.includes("elevated")) {
    return { critical, direction: "high" };
  }
  if (/\blow\b/.test(text) || /(?<![a-z])l(?![a-z])/.test(text)) return { critical, direction: "low" };
  return { critical };
}

// A bound says only on which side of its number the value lies: "<3"
// breaks no upper limit, ">7" no lower one.
function boundAllows(valueText: string | undefined, direction: "high" | "low"): boolean {
  const bound = boundOf(valueText ?? "");
  if (!bound) return true;
  return bound.startsWith(direction === "high" ? ">" : "<");
}

export function labVerdict(input: LabVerdictInput): LabVerdict {
  const { value } = input;
  if (!isNumber(value)) return verdict("unknown", "unknown", "none");
  const flag = readPrintedFlag(input.printedFlag);
  const flagged = flag.critical ? "critical" : "abnormal";
  if (flag.direction) return verdict(flag.direction, flagged, "printed-flag");
  const broken = firstBrokenRule(input.name, value, input.unit);
  if (broken && boundAllows(input.valueText, broken.direction)) return verdict(broken.direction, "critical", "panic-rule");
  // A range printed in another unit than the value's says nothing of it.
  const otherUnit = Boolean(input.refUnit && input.unit && !unitsAgree(input.unit, input.refUnit));
  const limits = { low: isNumber(input.refLow) ? input.refLow : null, high: isNumber(input.refHigh) ? input.refHigh : null };
  if (!otherUnit && (limits.low !== null || limits.high !== null)) {
    const side = judge(input.valueText ?? String(value), limits, "").flag;
    if (side) return verdict(side === "L" ? "low" : "high", flagged, "reference-range");
    return verdict("normal", "normal", "in-range");
  }
  if (flag.critical) return verdict("unknown", "critical", "printed-flag");
  return verdict("unknown", "unknown", "none");
}

export type LabTypoInput = {
  value?: number | null;
  testName: string;
  unit?: string;
  valueText?: string;
  referenceLow?: number | null;
  referenceHigh?: number | null;
};

export type LabTypoResult = { ok: true } | { ok: false; severity: "critical" | "extreme"; reason: string };

// Flags values so extreme that a misreading is likelier than a real result.
export function labTypoCheck(input: LabTypoInput): LabTypoResult {
  const { value, referenceLow, referenceHigh } = input;
  if (!isNumber(value)) return { ok: true };
  const shown = (input.valueText || String(value)) + (input.unit ? " " + input.unit : "");
  const broken = firstBrokenRule(input.testName, value, input.unit);
  if (broken && boundAllows(input.valueText, broken.direction)) {
    return {
      ok: false,
      severity: "critical",
      reason:
        broken.rule.label +
        " of " +
        shown +
        " would be a medical emergency — please double-check the value came through correctly",
    };
  }
  if (isNumber(referenceHigh) && referenceHigh > 0 && value > 5 * referenceHigh) {
    return {
      ok: false,
      severity: "extreme",
      reason: `${shown} is more than 5× the upper reference limit (${referenceHigh}) — possible typo or extraction error`,
    };
  }
  if (isNumber(referenceLow) && referenceLow > 0 && value < referenceLow / 5) {
    return {
      ok: false,
      severity: "extreme",
      reason: `${shown} is less than 1/5 the lower reference limit (${referenceLow}) — possible typo or extraction error`,
    };
  }
  return { ok: true };
}
