// "Pain Assessment" / "Pain Summary" and "Head Pain Assessment", from the
// pain and head-pain pages' day lists.
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { fixed1, listOf, numberOf, textOf } from "../../fields";
import type { StoredRecord } from "../../options";
import { mean, pluralize, topCounts } from "../../text";
import { countTable, doctorOnly, entriesOf, episodeTypeTally, flagged, highest, onScale, lowest, numbersOf, percent, Ratings, rowEntries, Tally, times } from "./entries";

const either = (entry: StoredRecord, first: string, second: string) => entry[first] ?? entry[second];

function treatmentTable(out: Blocks, ratings: Ratings, limit: number, headers: string[], widths: number[], suffix: string) {
  const ranked = ratings.ranked().slice(0, limit);
  if (!ranked.length) return;
  out.subSection("Treatment effectiveness (2+ uses)");
  out.table(headers, ranked.map((row) => [row.name, fixed1(row.average) + suffix, String(row.uses)]), widths, "painHeader");
}

export const pain: ReportSection = (context) => {
  const rows = context.grouped.pain ?? [];
  const entries = rows.flatMap((row) => rowEntries(row, true));
  if (!entries.length) return undefined;
  const doctor = context.style === "doctor";
  const levels: number[] = [];
  const months = new Map<string, number[]>();
  const tallies = { locations: new Tally(), character: new Tally(), pattern: new Tally(), radiation: new Tally(), triggers: new Tally() };
  const ratings = new Ratings();
  const deltas: number[] = [];
  for (const row of rows) {
    for (const entry of rowEntries(row, true)) {
      const level = numberOf(entry.painLevel);
      if (level !== undefined) {
        levels.push(level);
        const month = row.date.slice(0, 7);
        months.set(month, [...(months.get(month) ?? []), level]);
      }
      tallies.locations.addEach(either(entry, "painLocations", "painLocation"));
      tallies.character.addEach(either(entry, "painCharacter", "painType"));
      tallies.pattern.addEach(either(entry, "painPattern", "painQuality"));
      tallies.triggers.addEach(either(entry, "triggers", "painTriggers"));
      tallies.radiation.addEach(entry.radiatesTo);
      const effectiveness = numberOf(entry.effectiveness);
      if (effectiveness !== undefined) {
        for (const treatment of listOf(entry.treatments)) ratings.add(treatment, effectiveness);
        for (const medication of listOf(entry.medications)) if (textOf(medication)) ratings.add(`Rx: ${textOf(medication)}`, effectiveness);
      }
      const baseline = numberOf(entry.baselinePainLevel);
      if (entry.episodeType === "chronic-flare" && baseline !== undefined && level !== undefined) deltas.push(level - baseline);
    }
  }

  const out = new Blocks().sectionHeader(doctor ? "Pain Assessment" : "Pain Summary");
  if (levels.length) {
    const count = pluralize(levels.length, "entry", "entries");
    out.body(
      doctor
        ? `Mean pain severity: ${fixed1(mean(levels))}/10 (range ${onScale(lowest(levels))}-${onScale(highest(levels))}, n=${count})`
        : `Average pain level: ${fixed1(mean(levels))}/10 (worst: ${onScale(highest(levels))}, best: ${onScale(lowest(levels))}, ${count})`,
    );
  }
  const lines: [string, Tally][] = [
    ["Top locations: ", tallies.locations],
    ["Pain character: ", tallies.character],
    ["Pain pattern: ", tallies.pattern],
    ["Radiation pattern: ", tallies.radiation],
    ["Top triggers: ", tallies.triggers],
  ];
  for (const [label, tally] of lines) if (tally.size) out.body(label + topCounts(tally.counts, 6));

  if (doctor && ratings.ranked().length) {
    out.spacer(2);
    treatmentTable(out, ratings, 8, ["Treatment", "Avg Effectiveness", "Uses"], [220, 100, 60], "/10");
  }
  if (doctor) redFlags(out, entries);
  if (doctor && deltas.length >= 2) {
    out.spacer(2).subSection("Chronic-pain flare delta from baseline");
    const extreme = deltas.filter((delta) => delta >= 6).length;
    out.body(
      `${deltas.length} flare events tracked with baseline reference. Average flare: +${fixed1(mean(deltas))} above baseline. ` +
        `${extreme} were "extreme" flares (+6 above baseline) — those are the days requiring multi-modal intervention.`,
    );
  }
  if (months.size >= 2) {
    const rows = [...months].sort(([a], [b]) => a.localeCompare(b)).map(([month, values]) => [month, fixed1(mean(values)), String(values.length)]);
    out.spacer(2).subSection("Pain trend by month").table(["Month", "Avg Pain", "Entries"], rows, [100, 80, 60], "painHeader");
  }
  return out.list;
};

function redFlags(out: Blocks, entries: StoredRecord[]) {
  const caudaEquina = entries.filter((entry) => entry.legWeakness === true && entry.bowelBladderChanges === true).length;
  const flags: [number, string][] = [
    [flagged(entries, "tearingQuality"), "Tearing-quality pain reported {n} — aortic dissection differential"],
    [flagged(entries, "thunderclapPattern"), "Thunderclap onset reported {n} — SAH/RCVS differential"],
    [caudaEquina, "Cauda equina pattern (back + leg weakness + bowel/bladder) {n} — surgical-window emergency"],
    [flagged(entries, "erVisitRequired"), "ER visit required {n}"],
    [flagged(entries, "emergencyServicesCalled"), "EMS contacted {n}"],
  ];
  const present = flags.filter(([count]) => count > 0);
  if (!present.length) return;
  out.spacer(2).subSection("Red flags from pain entries");
  for (const [count, text] of present) out.finding(text.replace("{n}", times(count)));
}

export const headPain: ReportSection = doctorOnly((context) => {
  const entries = entriesOf(context, "head-pain", true);
  if (!entries.length) return undefined;
  const intensities = numbersOf(entries, "painIntensity");
  const aura = flagged(entries, "auraPresent");
  const worst = entries.filter((entry) => entry.worstHeadacheOfLife === true || entry.episodeType === "worst-of-life").length;
  const thunderclap = flagged(entries, "thunderclapOnset");
  const multiRescue = entries.filter((entry) => entry.rescueRedosed === true || listOf(entry.rescueMedicationsTaken).length >= 2).length;
  const types = episodeTypeTally("head-pain");
  const triggers = new Tally();
  const ratings = new Ratings();
  const deltas: number[] = [];
  for (const entry of entries) {
    types.add(entry.episodeType);
    triggers.addEach(entry.triggers);
    const intensity = numberOf(entry.painIntensity);
    const baseline = numberOf(entry.baselineHeadachePain);
    if (intensity !== undefined && baseline !== undefined) deltas.push(intensity - baseline);
    const effectiveness = numberOf(entry.treatmentEffectiveness);
    if (effectiveness !== undefined) for (const treatment of listOf(entry.treatments)) ratings.add(treatment, effectiveness);
  }

  const out = new Blocks().sectionHeader("Head Pain Assessment");
  if (intensities.length) {
    out.body(`${pluralize(entries.length, "episode")}. Mean intensity ${fixed1(mean(intensities))}/10. With aura: ${aura} (${percent(aura, entries.length)}%).`);
  }
  if (worst > 0) out.finding(`"Worst headache of life" reported ${times(worst)} — SAH workup if not yet done.`);
  if (thunderclap > 0) out.finding(`Thunderclap onset reported ${times(thunderclap)} — SAH/RCVS differential.`);
  if (multiRescue > 0) {
    out.body(`Multi-rescue migraine days (Nurtec + Imitrex etc.): ${multiRescue} — suggests acute regimen may be undertreated; preventive escalation discussion warranted.`);
  }
  if (deltas.length >= 2) {
    const extreme = deltas.filter((delta) => delta >= 5).length;
    out.body(`Baseline-delta tracking: average +${fixed1(mean(deltas))} above patient's typical-headache-day baseline (n=${deltas.length}). ${extreme} extreme flares (+5).`);
  }
  countTable(out, "Episode type distribution", ["Type", "Count"], types, [200, 60]);
  if (triggers.size) out.body(`Top triggers: ${topCounts(triggers.counts, 6)}`);
  treatmentTable(out, ratings, 6, ["Treatment", "Avg/10", "Uses"], [240, 80, 60], "");
  return out.list;
});
