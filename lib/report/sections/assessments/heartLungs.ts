// "Cardiac Assessment" and "Respiratory Assessment", from those pages' day lists.
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { listOf, shownAs, textOf } from "../../fields";
import { mean, pluralize } from "../../text";
import { countTable, countWhere, doctorOnly, entriesOf, episodeTypeTally, flagged, highest, lowest, numbersOf, Tally, times } from "./entries";

const bpm = shownAs("heartRate");
const percentSpO2 = shownAs("spo2");

export const cardiac: ReportSection = doctorOnly((context) => {
  const entries = entriesOf(context, "cardiac");
  if (!entries.length) return undefined;
  const syncope = countWhere(entries, (entry) => entry.episodeType === "syncope" || entry.locOccurred === true);
  const vt = countWhere(entries, (entry) => entry.rhythmType === "VT");
  const strips = entries.reduce((sum, entry) => sum + listOf(entry.ecgStripImages).length, 0);
  const rhythms = new Tally();
  for (const entry of entries) rhythms.add(entry.rhythmType);
  const peaks = numbersOf(entries, "hrPeak");

  const out = new Blocks().sectionHeader("Cardiac Assessment");
  out.body(`${pluralize(entries.length, "cardiac event")}. Syncope (full LOC): ${syncope}. ER required: ${flagged(entries, "erVisitRequired")}. ECG strips uploaded: ${strips}.`);
  if (vt > 0) out.finding(`Ventricular tachycardia captured ${times(vt)} — urgent cardiology / EP consult.`);
  if (syncope >= 2) out.finding(`Recurrent syncope (${times(syncope)}) — tilt-table or extended Holter indicated.`);
  if (peaks.length) {
    out.body(`Heart rate peaks: range ${bpm(lowest(peaks))}-${bpm(highest(peaks))}, avg ${mean(peaks).toFixed(0)} bpm (n=${peaks.length} events).`);
  }
  countTable(out, "Captured rhythm types", ["Rhythm", "Count"], rhythms, [240, 80], 8);
  return out.list;
});

// The SpO2 finding that respiratory episodes and vitals readings share.
export function lowSpO2Finding(values: readonly number[], noun: string): string | undefined {
  const below = values.filter((value) => value < 92).length;
  if (!below) return undefined;
  const nadir = lowest(values);
  const clause = nadir < 88 ? `; nadir ${percentSpO2(nadir)}% is below the 88% red-flag threshold.` : ".";
  return `SpO2 below 92% on ${below}/${values.length} ${noun}${below === 1 ? "" : "s"}${clause}`;
}

const BELIEVE_THE_PATIENT = (nadir: number) =>
  `Believe the patient, then verify the device. The ${percentSpO2(nadir)}% reading is an outlier in this series and is worth confirming directly — ` +
  "starting by asking how they felt at the time, which separates a true desaturation from a device artefact faster than any number can. " +
  "Fingertip oximetry can under-read with cold hands, vasoconstriction, motion or nail polish; it can also be exactly right. " +
  "If a perfusion index was recorded, a strong PI alongside a low saturation argues the reading is REAL. Do not assume error.";

export const respiratory: ReportSection = doctorOnly((context) => {
  const entries = entriesOf(context, "respiratory");
  if (!entries.length) return undefined;
  const ofType = (type: string) => countWhere(entries, (entry) => entry.episodeType === type);
  const redZone = countWhere(entries, (entry) => entry.peakFlowZone === "red");
  const types = episodeTypeTally("respiratory");
  for (const entry of entries) types.add(entry.episodeType);
  const flows = numbersOf(entries, "peakFlowReading");
  const spo2 = numbersOf(entries, "spo2Lowest");

  const out = new Blocks().sectionHeader("Respiratory Assessment");
  out.body(
    `${pluralize(entries.length, "respiratory event")}. Asthma attacks: ${ofType("asthma-attack")}. Allergic reactions: ${ofType("allergic-reaction")}. ` +
      `Red-zone peak flow: ${redZone}. ER: ${flagged(entries, "erVisitRequired")}.`,
  );
  if (redZone >= 1) out.finding(`Red-zone peak flow recorded ${times(redZone)} — uncontrolled asthma / step-up therapy discussion.`);
  if (flows.length) out.body(`Peak expiratory flow: lowest ${textOf(lowest(flows))} L/min, mean ${mean(flows).toFixed(0)} L/min (n=${flows.length} recorded).`);
  if (spo2.length) {
    out.body(`Lowest SpO2 per episode: min ${percentSpO2(lowest(spo2))}%, mean ${mean(spo2).toFixed(0)}% (n=${spo2.length} recorded).`);
    const finding = lowSpO2Finding(spo2, "recorded episode");
    if (finding) out.finding(finding);
    if (lowest(spo2) < 80) out.body(BELIEVE_THE_PATIENT(lowest(spo2)));
  }
  countTable(out, null, ["Episode type", "Count"], types, [240, 80]);
  return out.list;
});
