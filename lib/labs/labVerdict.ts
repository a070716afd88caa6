// The page's own judgement of a lab value: the report's printed flag first,
// then the critical limits, then the reference range.
import { firstBrokenRule } from "./panicRules";

export type LabDirection = "high" | "low" | "normal" | "unknown";
export type LabSeverity = "critical" | "abnormal" | "normal" | "unknown";
export type LabBasis = "printed-flag" | "panic-rule" | "reference-range" | "in-range" | "none";

export type LabVerdict = { direction: LabDirection; severity: LabSeverity; label: string; basis: LabBasis };

export type LabVerdictInput = {
  name: string;
  value?: number | null;
  unit?: string;
  printedFlag?: string | null;
  refLow?: number | null;
  refHigh?: number | null;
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

export function labVerdict(input: LabVerdictInput): LabVerdict {
  const { value, refLow, refHigh } = input;
  if (!isNumber(value)) return verdict("unknown", "unknown", "none");
  const flag = readPrintedFlag(input.printedFlag);
  const flagged = flag.critical ? "critical" : "abnormal";
  if (flag.direction) return verdict(flag.direction, flagged, "printed-flag");
  const broken = firstBrokenRule(input.name, value, input.unit);
  if (broken) return verdict(broken.direction, "critical", "panic-rule");
  if (isNumber(refLow) && value < refLow) return verdict("low", flagged, "reference-range");
  if (isNumber(refHigh) && value > refHigh) return verdict("high", flagged, "reference-range");
  if (isNumber(refLow) || isNumber(refHigh)) return verdict("normal", "normal", "in-range");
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
  if (broken) {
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
