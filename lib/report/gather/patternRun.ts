// Whether the last Patterns-page run may speak in a report. The run looked
// at every tracker and every entry of its own days; a report shows only the
// trackers chosen in the wizard over the chosen period, less the entries
// hidden by tag. The run is used only when it saw nothing the report leaves
// out; otherwise the report analyses its own rows.
import type { RunWindow } from "@/lib/patterns/analysis";
import type { PatternSnapshotData } from "../options";
import { aliasesOf } from "../wizard/catalog";

/** A stored run: its analyses, the tracker keys it analysed (absent in runs of older versions) and its days. */
export type PatternRun = PatternSnapshotData & { trackers?: readonly string[]; window?: RunWindow };

/** What the report shows: the chosen trackers over the chosen days, less the entries of excluded tags. */
export type ReportScope = { selection: readonly string[]; excludedTags: readonly string[]; start: string; end: string };

// The medication list is in every report, whatever the selection.
const ALWAYS_REPORTED = ["medications"];

/** A subcategory (or a tracker key cut from one) under one of the keys: the key itself, or the key and "-". */
export const isUnderKeys = (subcategory: string, keys: readonly string[]) =>
  keys.some((key) => subcategory === key || subcategory.startsWith(`${key}-`));

export function runWithinChoice(run: PatternRun | undefined, { selection, excludedTags, start, end }: ReportScope): PatternSnapshotData | undefined {
  if (!run?.trackers || !run.window || excludedTags.length) return undefined;
  if (run.window.start < start || run.window.end > end) return undefined;
  const keys = [...selection.flatMap(aliasesOf), ...ALWAYS_REPORTED];
  if (!run.trackers.every((tracker) => isUnderKeys(tracker, keys))) return undefined;
  return { runAt: run.runAt, v1: run.v1, v2: run.v2 };
}
