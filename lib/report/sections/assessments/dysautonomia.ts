// "Autonomic Assessment" / "Dysautonomia Summary": orthostatic heart rate and
// blood pressure, oxygen and the episodes of the dysautonomia page.
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { fixed1, numberOf, shownAs, textOf } from "../../fields";
import type { StoredRecord } from "../../options";
import { mean, pluralize } from "../../text";
import { entriesOf, episodeTypeTally, highest, lowest, numbersOf, percent, Tally } from "./entries";

// "128 / 84" → [128, 84]: the first pair of two- or three-digit numbers.
function pressure(value: unknown): [number, number] | undefined {
  const match = /(\d{2,3})\s*\/\s*(\d{2,3})/.exec(textOf(value));
  return match ? [Number(match[1]), Number(match[2])] : undefined;
}

function pairs(entries: StoredRecord[], first: string, second: string): [number, number][] {
  return entries.flatMap((entry) => {
    const a = numberOf(entry[first]);
    const b = numberOf(entry[second]);
    return a !== undefined && b !== undefined ? [[a, b] as [number, number]] : [];
  });
}

const s = (count: number) => (count === 1 ? "" : "s");
const percentSpO2 = shownAs("spo2");

function heartRate(out: Blocks, entries: StoredRecord[], doctor: boolean) {
  const rises = pairs(entries, "restingHeartRate", "standingHeartRate").map(([resting, standing]) => standing - resting);
  if (!rises.length) return;
  const met = rises.filter((rise) => rise >= 30).length;
  const [average, worst, count] = [mean(rises).toFixed(0), shownAs("heartRate")(highest(rises)), rises.length];
  out.body(
    doctor
      ? `Orthostatic HR increase: mean ${average} bpm (max ${worst} bpm, n=${count}). POTS criteria (delta >= 30 bpm) met on ${met}/${count} assessments (${percent(met, count)}%).`
      : `Heart rate jumped an average of ${average} bpm when standing (worst: ${worst} bpm). Out of ${count} checks, ${met} met POTS criteria (30+ bpm increase).`,
  );
}

function bloodPressure(out: Blocks, entries: StoredRecord[], doctor: boolean) {
  const drops = entries.flatMap((entry) => {
    const sitting = pressure(entry.bloodPressureSitting);
    const standing = pressure(entry.bloodPressureStanding);
    return sitting && standing ? [[sitting[0] - standing[0], sitting[1] - standing[1]]] : [];
  });
  if (!drops.length) return;
  const systolic = drops.map(([value]) => value);
  const diastolic = drops.map(([, value]) => value);
  const met = drops.filter(([sys, dia]) => sys >= 20 || dia >= 10).length;
  const means = `${mean(systolic).toFixed(0)}/${mean(diastolic).toFixed(0)}`;
  const mmHg = shownAs("bloodPressure");
  const largest = `${mmHg(highest(systolic))}/${mmHg(highest(diastolic))}`;
  if (doctor) {
    out.body(`Orthostatic BP change (sitting -> standing): mean drop ${means} mmHg (max ${largest} mmHg, n=${drops.length}).`);
    if (met > 0) {
      out.finding(
        `Orthostatic hypotension criteria (systolic drop >= 20 or diastolic drop >= 10 mmHg) met on ${met}/${drops.length} assessments (${percent(met, drops.length)}%). ` +
          "Orthostatic hypotension is distinct from POTS and the two may coexist.",
      );
    }
  } else {
    out.body(`Blood pressure dropped an average of ${means} points when standing (worst: ${largest}).`);
    if (met > 0) out.finding(`${met} of ${drops.length} checks showed a drop big enough to meet orthostatic hypotension criteria (a separate problem from POTS).`);
  }
}

function oxygen(out: Blocks, entries: StoredRecord[], doctor: boolean) {
  const lows = numbersOf(entries, "lowestSpO2");
  if (lows.length) {
    const nadir = percentSpO2(lowest(lows));
    const below90 = lows.filter((value) => value < 90).length;
    if (doctor) {
      const below95 = lows.filter((value) => value < 95).length;
      out.body(`SpO2: lowest recorded ${nadir}% (n=${pluralize(lows.length, "episode")} with oximetry). Readings <95%: ${below95}; <90%: ${below90}.`);
      if (below90 > 0) out.finding(`Desaturation below 90% documented on ${below90} occasion${s(below90)}.`);
    } else {
      out.body(`Lowest oxygen level recorded: ${nadir}%${below90 > 0 ? ` (dropped below 90% on ${below90} occasion${s(below90)})` : ""}.`);
    }
  }
  const positional = pairs(entries, "restingSpO2", "standingSpO2").map(([resting, standing]) => resting - standing);
  const drop = positional.length ? highest(positional) : 0;
  if (drop > 0) {
    const shown = percentSpO2(drop);
    out.body(doctor ? `Max positional SpO2 drop (resting -> standing): ${shown}% (n=${positional.length}).` : `Oxygen dropped by up to ${shown}% when standing.`);
  }
}

function episodes(out: Blocks, entries: StoredRecord[], doctor: boolean) {
  const severities = numbersOf(entries, "severity");
  if (severities.length) {
    const average = fixed1(mean(severities));
    out.body(
      doctor
        ? `Mean episode severity: ${average}/10 (n=${severities.length}; ${entries.length} total episodes logged).`
        : `Average episode severity: ${average}/10 across ${entries.length} logged episodes.`,
    );
  }
  const types = episodeTypeTally("dysautonomia");
  const symptoms = new Tally();
  for (const entry of entries) {
    types.add(entry.episodeType);
    symptoms.addEach(entry.symptoms);
  }
  if (types.size) out.body(`${doctor ? "Episode types" : "Types of episodes"}: ${types.listed()}.`);
  if (symptoms.size) out.body(`${doctor ? "Most frequent associated symptoms" : "Most common symptoms"}: ${symptoms.listed(6)}.`);
}

export const dysautonomia: ReportSection = (context) => {
  const entries = entriesOf(context, "dysautonomia");
  if (!entries.length) return undefined;
  const doctor = context.style === "doctor";
  const out = new Blocks().sectionHeader(doctor ? "Autonomic Assessment" : "Dysautonomia Summary");
  for (const part of [heartRate, bloodPressure, oxygen, episodes]) part(out, entries, doctor);
  return out.list;
};
