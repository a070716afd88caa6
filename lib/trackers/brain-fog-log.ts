// The brain fog page's own rules: what a save needs, the stored shape of an
// entry (its own time and creation fields, the level as text) and the
// figures of the analytics tab.
import { symptomText } from "./definitions/brain-fog";
import { oneDecimal, topCounts } from "./entry-log";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";
import { storedEntry } from "./upper-digestive-log";

export { withTimestamp } from "./upper-digestive-log";

export const missingLevelOrSymptom = (values: FormState) =>
  typeof values.severity === "string" && values.severity !== "" && Array.isArray(values.symptoms) && values.symptoms.length > 0
    ? null
    : { title: "Missing Information", description: "Please select severity and at least one symptom." };

/** The stored entry: `time` for the layer's timestamp, every list and the notes always present. */
export function storedBrainFog(entry: TrackerEntry, previous: TrackerEntry | null, now: Date): TrackerEntry {
  const stored = storedEntry(entry, previous, now);
  return {
    ...stored,
    symptoms: stored.symptoms ?? [],
    triggers: stored.triggers ?? [],
    treatments: stored.treatments ?? [],
    notes: stored.notes ?? "",
    tags: stored.tags ?? [],
  };
}

const listOf = (value: unknown) => (Array.isArray(value) ? (value as string[]) : []);

/** Tiles and rankings of the entries in the analytics window. */
export function brainFogSummary(entries: readonly TrackerEntry[]) {
  const levels = entries.map((e) => Number.parseInt(String(e.severity ?? ""), 10) || 0);
  const avg = levels.length ? oneDecimal(levels.reduce((a, b) => a + b, 0) / levels.length) : 0;
  const percent = (count: number) => (entries.length ? Math.round((count / entries.length) * 100) : 0);
  return {
    total: entries.length,
    avgSeverity: avg.toFixed(1),
    daysAffected: new Set(entries.map((e) => e.date)).size,
    symptoms: topCounts(entries, (e) => listOf(e.symptoms), 5).map((r) => ({ ...r, text: symptomText(r.label), percent: percent(r.count) })),
    triggers: topCounts(entries, (e) => listOf(e.triggers), 5),
    treatments: topCounts(entries, (e) => listOf(e.treatments), 5),
  };
}
