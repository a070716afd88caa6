// The vitals page's own rules: the refusal of an empty save, one-line
// summaries, the tiles and counts of a window, and the chart points, where
// temperatures and weights are drawn in one unit (the latest reading's).
import { measureText } from "@/lib/quantities/quantities";
import { chartLabel, meanOf, numbersOf, oldestFirst } from "./entry-log";
import { measuredBounds } from "./forms/checks";
import { VITALS_FORM } from "./forms/vitals";
import { measuredFields } from "./possible-readings";
import type { TrackerEntry } from "./storage";
import { finiteNumber } from "./values";

export const READINGS = ["systolic", "diastolic", "heartRate", "spo2", "temperature", "respRate", "weight"] as const;
export type Reading = (typeof READINGS)[number];

const has = (entry: TrackerEntry, field: string) => finiteNumber(entry[field]) !== null;

const FIELDS = new Map(measuredFields([VITALS_FORM]).map((field) => [field.name, field]));

/**
 * A reading as the vitals page shows its measure, in the unit `entry` gives
 * it: a temperature converted elsewhere to 98.55000000000001 °F reads 98.6.
 */
export const readingText = (field: Reading, value: number, entry: Record<string, unknown> = {}) => measureText(value, measuredBounds(FIELDS.get(field)!, entry));
const shownReading = (entry: TrackerEntry, field: Reading) => readingText(field, finiteNumber(entry[field])!, entry);

/** Why a save is refused (shown under "Nothing to save"), or null when the entry holds a reading or notes. */
export function refusal(entry: TrackerEntry): string | null {
  return READINGS.some((f) => has(entry, f)) || typeof entry.notes === "string" ? null : "Enter at least one reading.";
}

const tempUnitOf = (entry: TrackerEntry) => (entry.tempUnit === "C" ? "C" : "F");
const weightUnitOf = (entry: TrackerEntry) => (entry.weightUnit === "kg" ? "kg" : "lb");

/** One line for an entry: "BP 120/80 · HR 72 · SpO₂ 97% · 98.6°F · RR 16 · 150 lb", or "Note only". */
export function summary(entry: TrackerEntry): string {
  const parts = [
    has(entry, "systolic") && has(entry, "diastolic") ? `BP ${shownReading(entry, "systolic")}/${shownReading(entry, "diastolic")}` : null,
    has(entry, "heartRate") ? `HR ${shownReading(entry, "heartRate")}` : null,
    has(entry, "spo2") ? `SpO₂ ${shownReading(entry, "spo2")}%` : null,
    has(entry, "temperature") ? `${shownReading(entry, "temperature")}°${tempUnitOf(entry)}` : null,
    has(entry, "respRate") ? `RR ${shownReading(entry, "respRate")}` : null,
    has(entry, "weight") ? `${shownReading(entry, "weight")} ${weightUnitOf(entry)}` : null,
  ];
  return parts.filter(Boolean).join(" · ") || "Note only";
}

/** The analytics tiles and the counts of readings outside common reference ranges. */
export function vitalsFigures(entries: readonly TrackerEntry[]) {
  const systolic = meanOf(numbersOf(entries, "systolic"));
  const diastolic = meanOf(numbersOf(entries, "diastolic"));
  const value = (e: TrackerEntry, field: string) => finiteNumber(e[field]);
  return {
    count: entries.length,
    avgBp: systolic !== null && diastolic !== null ? `${systolic}/${diastolic}` : null,
    avgHr: meanOf(numbersOf(entries, "heartRate")),
    avgSpo2: meanOf(numbersOf(entries, "spo2")),
    bpHigh: entries.filter((e) => (value(e, "systolic") ?? 0) >= 130 || (value(e, "diastolic") ?? 0) >= 80).length,
    spo2Low: entries.filter((e) => (value(e, "spo2") ?? Infinity) < 95).length,
    hrHigh: entries.filter((e) => (value(e, "heartRate") ?? 0) >= 100).length,
  };
}

const round1 = (n: number) => Math.round(n * 10) / 10;
const LB_PER_KG = 2.20462;
const CONVERT: Record<string, (n: number) => number> = {
  "C>F": (c) => (c * 9) / 5 + 32,
  "F>C": (f) => ((f - 32) * 5) / 9,
  "kg>lb": (kg) => kg * LB_PER_KG,
  "lb>kg": (lb) => lb / LB_PER_KG,
};

/** A measurement drawn in one unit, and how the unit is written ("°F", "lb"). */
type Measured = { field: "temperature" | "weight"; unitOf: (e: TrackerEntry) => string; label: (unit: string) => string };
const MEASURED: readonly Measured[] = [
  { field: "temperature", unitOf: tempUnitOf, label: (u) => `°${u}` },
  { field: "weight", unitOf: weightUnitOf, label: (u) => u },
];

export type VitalsPoint = { label: string; from?: Record<string, string> } & Record<string, unknown>;

/**
 * The charts' points, oldest first, labelled "MM/dd". A chart draws its
 * measurement in the unit of the latest entry that holds one; a reading stored
 * in the other unit is converted for the chart only and carries what was
 * stored in `from`. `units` names each chart's unit (null: no readings).
 */
export function chartPoints(entries: readonly TrackerEntry[]): { points: VitalsPoint[]; units: Record<Measured["field"], string | null> } {
  const sorted = oldestFirst(entries);
  const unitOf = (m: Measured) => {
    const latest = [...sorted].reverse().find((e) => has(e, m.field));
    return latest ? m.unitOf(latest) : null;
  };
  const target = { temperature: unitOf(MEASURED[0]), weight: unitOf(MEASURED[1]) };
  const points = sorted.map((e) => {
    const point: VitalsPoint = { label: chartLabel(e) };
    for (const f of READINGS) point[f] = finiteNumber(e[f]) ?? undefined;
    for (const m of MEASURED) {
      const stored = finiteNumber(e[m.field]);
      const unit = m.unitOf(e);
      const to = target[m.field];
      if (stored === null || to === null || unit === to) continue;
      point[m.field] = round1(CONVERT[`${unit}>${to}`](stored));
      point.from = { ...point.from, [m.field]: `${stored} ${m.label(unit)}` };
    }
    return point;
  });
  const label = (m: Measured) => (target[m.field] === null ? null : m.label(target[m.field]!));
  return { points, units: { temperature: label(MEASURED[0]), weight: label(MEASURED[1]) } };
}
