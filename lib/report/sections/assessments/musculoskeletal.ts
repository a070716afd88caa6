// "Joint / MSK Assessment" and "Neuro / Neuromuscular Assessment", from the
// joint and neuro pages' day lists (cross-listed events sit in both).
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { fixed1, listOf, textOf } from "../../fields";
import type { StoredRecord } from "../../options";
import { mean, pluralize } from "../../text";
import { alsoInReport, countTable, countWhere, crossListNote, doctorOnly, entriesOf, episodeTypeTally, flagged, highest, numbersOf, onScale, percent, severityClause, Tally, times } from "./entries";

const ofType = (entries: StoredRecord[], type: string) => countWhere(entries, (entry) => entry.episodeType === type);

function dislocations(out: Blocks, entries: StoredRecord[]) {
  const subluxations = ofType(entries, "subluxation");
  const dislocated = ofType(entries, "dislocation");
  if (subluxations + dislocated === 0) return;
  const selfReduced = flagged(entries, "selfReducedFlag");
  const share = selfReduced > 0 ? ` (${percent(selfReduced, subluxations + dislocated)}% of subs/dislocations) — joint hypermobility / EDS-pattern signal` : "";
  out.body(`Subluxations: ${subluxations}. Dislocations: ${dislocated}. Self-reduced: ${selfReduced}${share}.`);
}

function weakness(out: Blocks, entries: StoredRecord[]) {
  const values = numbersOf(
    entries.filter((entry) => entry.episodeType === "weakness"),
    "severity",
  );
  if (!values.length) return;
  const peak = highest(values);
  out.body(`Muscle weakness reported in ${values.length} event(s): mean ${fixed1(mean(values))}/10, peak ${onScale(peak)}/10.`);
  if (peak >= 7) {
    out.finding(
      `Severe muscle weakness (peak ${onScale(peak)}/10) — proximal weakness warrants myopathy / neuromuscular workup (CK, EMG); distal or focal warrants neuropathy evaluation.`,
    );
  }
}

export const joint: ReportSection = doctorOnly((context) => {
  const entries = entriesOf(context, "joint");
  if (!entries.length) return undefined;
  const types = episodeTypeTally("joint");
  const joints = new Tally();
  const muscles = new Tally();
  for (const entry of entries) {
    types.add(entry.episodeType);
    joints.addEach(listOf(entry.jointAffected));
    muscles.addEach(listOf(entry.musclesAffected));
  }
  const out = new Blocks().sectionHeader("Joint / MSK Assessment");
  out.body(`${pluralize(entries.length, "MSK event")}.${severityClause(numbersOf(entries, "severity"))}`);
  dislocations(out, entries);
  weakness(out, entries);
  // The page stores the share of normal motion left (full motion is never stored).
  const motion = numbersOf(entries, "romImpactedPercent");
  if (motion.length) out.body(`Range-of-motion impact: mean ${mean(motion).toFixed(0)}% of normal range of motion (n=${motion.length}).`);
  const swelling = flagged(entries, "swellingPresent");
  const bruising = flagged(entries, "bruisingPresent");
  if (swelling + bruising > 0) out.body(`Swelling present: ${times(swelling)}. Bruising present: ${times(bruising)}.`);
  const er = flagged(entries, "erVisitRequired");
  if (er > 0) out.finding(`ER visit required for an MSK event ${times(er)}.`);
  const crossListed = alsoInReport(context, entries, "neuro");
  if (crossListed > 0) out.note(`${crossListNote(crossListed, "Neuro")} (cross-listed: shared entries shown for both specialties, not duplicates).`);
  const responses = numbersOf(entries, "treatmentResponse");
  if (responses.length) out.body(`Mean treatment response: ${fixed1(mean(responses))}/10 (n=${responses.length}).`);
  countTable(out, "Episode type distribution", ["Type", "Count"], types, [240, 80]);
  countTable(out, "Per-joint frequency (for orthopedic consult)", ["Joint", "Events"], joints, [240, 80], 12);
  countTable(out, "Per-muscle-group frequency (weakness / cramping / fasciculations)", ["Muscle group", "Events"], muscles, [240, 80], 12);
  return out.list;
});

export const neuro: ReportSection = doctorOnly((context) => {
  const entries = entriesOf(context, "neuro");
  if (!entries.length) return undefined;
  const types = episodeTypeTally("neuro");
  const distribution = new Tally();
  const character = new Tally();
  let proximal = 0;
  let distal = 0;
  for (const entry of entries) {
    types.add(entry.episodeType);
    distribution.addEach(listOf(entry.distribution));
    character.addEach(listOf(entry.character));
    if (entry.episodeType !== "weakness") continue;
    const where = listOf(entry.distribution).map(textOf).join(" ").toLowerCase();
    if (where.includes("proximal")) proximal += 1;
    if (where.includes("distal") || where.includes("stocking")) distal += 1;
  }
  const bulbar = ofType(entries, "speech-swallow");
  const er = flagged(entries, "erVisitRequired");
  const crossListed = alsoInReport(context, entries, "joint");

  const out = new Blocks().sectionHeader("Neuro / Neuromuscular Assessment");
  out.body(`${pluralize(entries.length, "neuro/neuromuscular event")}.${severityClause(numbersOf(entries, "severity"))}`);
  if (proximal > 0) out.finding(`Proximal weakness logged ${times(proximal)} — myopathy pattern; consider CK, EMG.`);
  if (distal > 0) out.finding(`Distal / stocking-glove weakness logged ${times(distal)} — peripheral neuropathy pattern.`);
  if (bulbar > 0) out.finding(`Bulbar symptoms (speech/swallow) logged ${times(bulbar)} — evaluate for neuromuscular / brainstem involvement.`);
  const vision = ofType(entries, "vision");
  if (vision > 0) out.body(`Vision events (diplopia / transient loss / optic-neuritis-type): ${vision}.`);
  if (er > 0) out.finding(`ER visit required for a neuro event ${times(er)}.`);
  if (crossListed > 0) out.note(`${crossListNote(crossListed, "MSK / Joints")} (cross-listed: shared entries shown for both specialties, not duplicates).`);
  countTable(out, "Episode type distribution", ["Type", "Count"], types, [240, 80]);
  countTable(out, "Symptom distribution (localization)", ["Distribution", "Events"], distribution, [240, 80], 12);
  countTable(out, "Pattern / course", ["Pattern", "Count"], character, [240, 80], 10);
  return out.list;
});

