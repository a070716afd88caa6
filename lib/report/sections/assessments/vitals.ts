// "Vitals": the vitals page's readings, their ranges and the last 30.
import { byHappening, happenedAt } from "@/lib/trackers/entry-log";
import { readingText, type Reading } from "@/lib/trackers/vitals-log";
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { numberOf, textOf } from "../../fields";
import type { StoredRecord } from "../../options";
import { isAiAdded } from "@/lib/mcp/aiAdded";
import { highest, lowest, numbersOf, rowEntries } from "./entries";
import { lowSpO2Finding } from "./heartLungs";

// Each reading prints as the vitals page shows it (a converted 98.55000000000001 °F as 98.6).
const range = (field: Reading, values: number[], suffix = "", reading?: StoredRecord) =>
  `${readingText(field, lowest(values), reading)}–${readingText(field, highest(values), reading)}${suffix}`;
const two = (n: number) => String(n).padStart(2, "0");

// A reading by its own day, and its time where that is known (a back-dated one has none).
function when(reading: StoredRecord): string {
  const { at, known } = happenedAt(reading);
  const day = textOf(reading.date) || textOf(reading.timestamp).slice(0, 10);
  const moment = new Date(at);
  return known ? `${day} ${two(moment.getHours())}:${two(moment.getMinutes())}` : day;
}

const tempUnitOf = (reading: StoredRecord) => `°${textOf(reading.tempUnit) || "F"}`;
const weightUnitOf = (reading: StoredRecord) => ` ${textOf(reading.weightUnit) || "lb"}`;

/** The range of a field per unit, each with its unit: °C and °F readings never share one range. */
function rangesByUnit(readings: readonly StoredRecord[], field: Reading, unitOf: (reading: StoredRecord) => string): string[] {
  const byUnit = new Map<string, { values: number[]; reading: StoredRecord }>();
  for (const reading of readings) {
    const value = numberOf(reading[field]);
    if (value === undefined) continue;
    const unit = unitOf(reading);
    const group = byUnit.get(unit) ?? { values: [], reading };
    group.values.push(value);
    byUnit.set(unit, group);
  }
  return [...byUnit].map(([unit, { values, reading }]) => range(field, values, unit, reading));
}

function cell(reading: StoredRecord, field: Reading, suffix = ""): string {
  const value = numberOf(reading[field]);
  return value === undefined ? "—" : `${readingText(field, value, reading)}${suffix}`;
}

function tableRow(reading: StoredRecord): string[] {
  const systolic = numberOf(reading.systolic);
  const diastolic = numberOf(reading.diastolic);
  return [
    when(reading) + (isAiAdded(reading) ? " (AI)" : ""),
    systolic !== undefined && diastolic !== undefined ? `${readingText("systolic", systolic)}/${readingText("diastolic", diastolic)}` : "—",
    cell(reading, "heartRate"),
    cell(reading, "spo2", "%"),
    cell(reading, "temperature", tempUnitOf(reading)),
    cell(reading, "respRate"),
    cell(reading, "weight", weightUnitOf(reading)),
  ];
}

export const vitals: ReportSection = (context) => {
  const readings = (context.grouped.vitals ?? []).flatMap((row) => rowEntries(row)).sort(byHappening);
  if (!readings.length) return undefined;
  const values = (field: string) => numbersOf(readings, field);
  const [systolic, diastolic, heartRate, spo2] = ["systolic", "diastolic", "heartRate", "spo2"].map(values);

  let summary = `${readings.length} reading${readings.length === 1 ? "" : "s"} recorded.`;
  if (systolic.length && diastolic.length) {
    const bp = (pick: (values: number[]) => number) => `${readingText("systolic", pick(systolic))}/${readingText("diastolic", pick(diastolic))}`;
    summary += ` BP ${bp(lowest)}–${bp(highest)} mmHg.`;
  }
  if (heartRate.length) summary += ` HR ${range("heartRate", heartRate)} bpm.`;
  if (spo2.length) summary += ` SpO2 ${range("spo2", spo2, "%")}.`;
  for (const temperatures of rangesByUnit(readings, "temperature", tempUnitOf)) summary += ` Temp ${temperatures}.`;
  for (const weights of rangesByUnit(readings, "weight", weightUnitOf)) summary += ` Weight ${weights}.`;

  const out = new Blocks().sectionHeader("Vitals").body(summary);
  const finding = lowSpO2Finding(spo2, "reading");
  if (finding) out.finding(finding);
  const shown = readings.slice(-30);
  out.table(["Date/Time", "BP", "HR", "SpO2", "Temp", "RR", "Weight"], shown.map(tableRow), [140, 65, 45, 50, 58, 42, 60]);
  if (shown.some(isAiAdded)) out.note("(AI) marks a reading the patient's AI assistant added through AI Access rather than typed in the app.");
  if (readings.length > 30) out.note(`Showing most recent 30 of ${readings.length} readings.`);
  return out.list;
};
