// The joint log's own rules: the cross-listing that only some types offer,
// what an event needs before it can be saved, and the joint-specific measures.
import { excludeNopeTagged } from "@/lib/store";
import { numbersOf, topCounts } from "./entry-log";
import type { FormRules } from "./forms/editorForm";
import { isCrossListable, isMuscleType } from "./forms/joint";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

/** A type that cannot be cross-listed clears the tick. */
export const jointRules: FormRules = (_previous, next) =>
  !isCrossListable(next) && Array.isArray(next.crossListedIn) && next.crossListedIn.length > 0 ? { ...next, crossListedIn: [] } : next;

const filled = (value: FormState[string]) => Array.isArray(value) && value.length > 0;

/** A muscle event needs a muscle group, any other event a joint. */
export const jointCanSave = (values: FormState) => filled(isMuscleType(values) ? values.musclesAffected : values.jointAffected);

const DISPLACED = new Set(["subluxation", "dislocation"]);

/** Range of motion (mean and worst of the numeric values), self-reduction over subluxations and dislocations, and muscle groups. */
export function jointMeasures(all: readonly TrackerEntry[]) {
  const entries = excludeNopeTagged(all);
  const rom = numbersOf(entries, "romImpactedPercent");
  const displaced = entries.filter((e) => DISPLACED.has(String(e.episodeType)));
  const selfReduced = displaced.filter((e) => e.selfReducedFlag === true).length;
  return {
    rom: rom.length ? { mean: Math.round(rom.reduce((a, b) => a + b, 0) / rom.length), worst: Math.min(...rom), count: rom.length } : null,
    selfReduced: displaced.length ? { percent: Math.round((selfReduced / displaced.length) * 100), count: selfReduced, of: displaced.length } : null,
    muscles: topCounts(entries, (e) => e.musclesAffected, 10),
  };
}
