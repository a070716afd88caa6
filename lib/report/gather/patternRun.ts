// Whether the last Patterns-page run may speak in a report. The run looked
// at every tracker of its window and at every entry; a report shows only the
// trackers chosen in the wizard, less the entries hidden by tag. The run is
// used only when it saw nothing the report leaves out; otherwise the report
// analyses its own rows.
import type { PatternSnapshotData } from "../options";
import { aliasesOf } from "../wizard/catalog";

/** A stored run: its analyses and the tracker keys it analysed (absent in runs of older versions). */
export type PatternRun = PatternSnapshotData & { trackers?: readonly string[] };

// The medication list is in every report, whatever the selection.
const ALWAYS_REPORTED = ["medications"];

/** A subcategory (or a tracker key cut from one) under one of the keys: the key itself, or the key and "-". */
export const isUnderKeys = (subcategory: string, keys: readonly string[]) =>
  keys.some((key) => subcategory === key || subcategory.startsWith(`${key}-`));

export function runWithinChoice(run: PatternRun | undefined, selection: readonly string[], excludedTags: readonly string[]): PatternSnapshotData | undefined {
  if (!run?.trackers || excludedTags.length) return undefined;
  const keys = [...selection.flatMap(aliasesOf), ...ALWAYS_REPORTED];
  if (!run.trackers.every((tracker) => isUnderKeys(tracker, keys))) return undefined;
  return { runAt: run.runAt, v1: run.v1, v2: run.v2 };
}
