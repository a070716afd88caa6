// Lab reports as stored: one record per source document (or manual entry)
// with the results found in it. Document import, the lab results page and
// quick add write them; the clinician report and AI access read them.
import { z } from "zod";
import { dateProblem } from "@/lib/dateRules";
import { boundOf, sideOfRange } from "@/lib/labs/labResult";
import { isNote } from "@/lib/labs/parsers/cells";
import { shownNumber } from "@/lib/quantities/locale";
import { typedNumberProblem, typedNumberValue } from "@/lib/quantities/typedNumber";

export const LAB_PREFIX = "lab-results-";
export const LEGACY_LAB_SUBCATEGORY = "lab-results";
/** The tag of a timeline event that copies a lab report's results. */
export const LAB_EVENT_TAG = "lab-results";
export const MANUAL_FILENAME = "Manual Entry";
export const FLAGS = ["L", "H", "LL", "HH", "CRITICAL"] as const;

const day = z.string().regex(/^\d{4}-\d{2}-\d{2}$/);
const bound = z.number().finite().nullable().catch(null);

export const labResultSchema = z.looseObject({
  test_name: z.string().min(1),
  value: bound,
  value_text: z.string().catch(""),
  unit: z.string().catch(""),
  reference_low: bound,
  reference_high: bound,
  reference_text: z.string().catch(""),
  flag: z.string().catch(""),
  is_abnormal: z.boolean().catch(false),
  context: z.string().catch(""),
  confidence: z.number().min(0).max(1).catch(1),
  date: day.optional().catch(undefined),
  collection_date: day.optional().catch(undefined),
  needs_typo_check: z.boolean().optional().catch(undefined),
  typo_check_reason: z.string().optional().catch(undefined),
  typo_check_severity: z.string().optional().catch(undefined),
});

export const timelineEntrySchema = z.object({ eventId: z.string(), date: z.string(), abnormalOnly: z.boolean(), addedAt: z.string() });

export const labReportSchema = z.looseObject({
  id: z.string().min(1),
  date: day,
  filename: z.string().catch(""),
  results: z.array(z.unknown()).catch([]).transform((list) => list.flatMap((r) => {
    const parsed = labResultSchema.safeParse(r);
    return parsed.success ? [parsed.data] : [];
  })),
  addedDate: z.string().catch(""),
  addedToTimelineEntries: z.array(timelineEntrySchema).optional().catch(undefined),
  // Rows of the source document that are not among the results: held for a
  // look, or printed without a value that could be read.
  notReadCount: z.number().int().min(1).optional().catch(undefined),
  _subcategory: z.string().optional().catch(undefined),
});

export type LabResult = z.infer<typeof labResultSchema>;
export type LabReport = z.infer<typeof labReportSchema>;

/** Why the report's dates cannot be stored, as a sentence; undefined when they can. */
export function labReportDateProblem(report: { date: string; results: readonly Partial<LabResult>[] }): string | undefined {
  return (
    dateProblem("Date", report.date, { required: true }) ??
    report.results.map((r) => dateProblem(`${r.test_name || "Result"} date`, r.date)).find(Boolean)
  );
}

// What a result printed as "no value" reads like.
const NO_VALUE_TEXT = /^[\s—–-]*$/;

/**
 * Whether a result holds a value: a number, or a printed result text
 * ("Positive", "1:160"). A note printed where the value should be ("See
 * Note", "Pending", "QNS") is none.
 */
export const hasValue = (result: Pick<LabResult, "value" | "value_text">): boolean =>
  result.value !== null || (!NO_VALUE_TEXT.test(result.value_text ?? "") && !isNote(result.value_text ?? ""));

/** A sentence when a typed reference range runs high to low, else nothing. */
export function referenceRangeProblem(low: number | null, high: number | null): string | undefined {
  if (low === null || high === null || low <= high) return undefined;
  // Every decimal typed: a lab limit may have three ("0.450").
  const shown = (n: number) => shownNumber(n, undefined, 20);
  return `Ref Low (${shown(low)}) is above Ref High (${shown(high)}): swap them, or correct the one that is wrong.`;
}

/** A number typed into a result's box (see `readTypedNumber`), or null when the box is empty or refused. */
export const typedResultNumber = (text: string): number | null => typedNumberValue(text) ?? null;

/** A result's number boxes as typed by hand (or the names the sentences give them). */
export type TypedResultNumbers = { value: string; low: string; high: string };

/** Why a result's typed value and range cannot be saved: a box that holds no number, or a range upside down; nothing when they can. */
export function typedResultProblem(typed: TypedResultNumbers, names: TypedResultNumbers): string | undefined {
  for (const box of ["value", "low", "high"] as const) {
    const problem = typedNumberProblem(names[box], typed[box]);
    if (problem) return problem;
  }
  return referenceRangeProblem(typedResultNumber(typed.low), typedResultNumber(typed.high));
}

/**
 * The flag of a result typed or edited by hand: a chosen flag stays; without
 * one, a value below the range is "L" and above it "H", a bound ("<0.5")
 * only when its whole side is. A result is abnormal exactly when it has a flag.
 */
export function withAutoFlag<T extends Pick<LabResult, "value" | "reference_low" | "reference_high"> & { value_text?: string }>(result: T, chosenFlag = ""): T & { flag: string; is_abnormal: boolean } {
  const limits = { low: result.reference_low, high: result.reference_high };
  const flag = chosenFlag || (result.value === null ? "" : sideOfRange(result.value, boundOf(result.value_text ?? ""), limits));
  return { ...result, flag, is_abnormal: flag !== "" };
}

/** "12-150 ng/mL" when both bounds are known, else empty. */
export function referenceText(low: number | null, high: number | null, unit: string): string {
  return low !== null && high !== null ? `${low}-${high} ${unit}`.trim() : "";
}
