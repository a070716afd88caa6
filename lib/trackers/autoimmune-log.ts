// The autoimmune page's own rules: an event needs an affected area, and its
// trigger correlations count an unrated event as 0 in the average.
import type { TriggerPatternFields } from "./entry-log";
import type { FormState } from "./forms/schema";

export const hasAffectedArea = (values: FormState) => Array.isArray(values.affectedAreas) && values.affectedAreas.length > 0;

/** Per trigger: the mean severity over all its events and the event types met with it. */
export const TRIGGER_CORRELATION: TriggerPatternFields = { measure: "severity", alongside: "episodeType", unratedAsZero: true };
