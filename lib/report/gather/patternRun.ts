// Whether the last Patterns-page run may speak in a report. The run looked
// at every tracker and every entry of its own days as they were then; a
// report shows only the trackers chosen in the wizard over the chosen period,
// less the entries hidden by tag, as they are now. The run is used only when
// it saw nothing the report leaves out and its rows are unchanged since;
// otherwise the report analyses its own rows.
import { fingerprintOf, type RunWindow } from "@/lib/patterns/analysis";
import type { DailyDataRecord } from "@/lib/store";
import type { PatternSnapshotData } from "../options";
import { aliasesOf } from "../wizard/catalog";

/** A stored run: its analyses and (absent in runs of older versions) its tracker keys, days and rows' fingerprint. */
export type PatternRun = PatternSnapshotData & { trackers?: readonly string[]; window?: RunWindow; seen?: string };

/** What the report shows: the chosen trackers over the chosen days, less the entries of excluded tags. */
export type ReportScope = { selection: readonly string[]; excludedTags: readonly string[]; start: string; end: string };

// The medication list is in every report, whatever the selection.
const ALWAYS_REPORTED = ["medications"];

/** A subcategory (or a tracker key cut from one) under one of the keys: the key itself, or the key and "-". */
export const isUnderKeys = (subcategory: string, keys: readonly string[]) =>
  keys.some((key) => subcategory === key || subcategory.startsWith(`${key}-`));

/** The run, when it may speak for the period's tracker rows as stored now (deleted ones included). */
export function runWithinChoice(
  run: PatternRun | undefined,
  { selection, excludedTags, start, end }: ReportScope,
  periodTrackerRows: readonly DailyDataRecord[],
): PatternSnapshotData | undefined {
  const window = run?.window;
  if (!run?.trackers || !window || !run.seen || excludedTags.length) return undefined;
  if (window.start < start || window.end > end) return undefined;
  if (fingerprintOf(periodTrackerRows.filter((row) => row.date >= window.start && row.date <= window.end)) !== run.seen) return undefined;
  const keys = [...selection.flatMap(aliasesOf), ...ALWAYS_REPORTED];
  if (!run.trackers.every((tracker) => isUnderKeys(tracker, keys))) return undefined;
  return { runAt: run.runAt, v1: run.v1, v2: run.v2 };
}
