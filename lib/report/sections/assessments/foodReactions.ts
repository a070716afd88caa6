// "Food Reactions / Allergen Assessment", from the food-reaction page's day lists.
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { fixed1, textOf } from "../../fields";
import type { StoredRecord } from "../../options";
import { mean, pluralize, topCounts } from "../../text";
import { countTable, countWhere, doctorOnly, entriesOf, flagged, numbersOf, percent, Tally, times } from "./entries";

const isType = (type: string) => (entry: StoredRecord) => entry.episodeType === type;

// What followed the celiac and intolerance reactions, as shares of them.
function aftermath(out: Blocks, entries: StoredRecord[]) {
  const events = entries.filter((entry) => entry.episodeType === "celiac-autoimmune" || entry.episodeType === "intolerance");
  const total = events.length;
  if (total < 4) return;
  const share = (field: string) => {
    const n = flagged(events, field);
    return `${n} (${percent(n, total)}%)`;
  };
  out.subSection("Celiac/intolerance aftermath pattern");
  out.body(
    `Across ${total} celiac/intolerance events: brain fog after ${share("brainFogAfter")}, joint pain after ${share("jointPainAfter")}, ` +
      `fatigue after ${share("fatigueAfter")}, mood changes ${share("moodChangesAfter")}. Delayed-reaction reported in ${flagged(events, "delayedReaction")}.`,
  );
  const delays = numbersOf(entries, "delayedReactionHours");
  if (delays.length >= 2) out.body(`Average delay from exposure to first symptom: ${fixed1(mean(delays))} hours (n=${delays.length}).`);
}

export const foodReactions: ReportSection = doctorOnly((context) => {
  const entries = entriesOf(context, "food-allergens");
  if (!entries.length) return undefined;
  const anaphylaxis = countWhere(entries, (entry) => entry.episodeType === "severe-anaphylaxis" || entry.epipenUsed === true);
  const allergens = new Tally();
  const sources = new Tally();
  for (const entry of entries) {
    allergens.add(textOf(entry.allergenName).toLowerCase());
    sources.addEach(entry.exposureSource);
  }
  const out = new Blocks().sectionHeader("Food Reactions / Allergen Assessment");
  out.body(
    `${pluralize(entries.length, "reaction")} tracked. Anaphylaxis: ${anaphylaxis} (EpiPen used ${times(flagged(entries, "epipenUsed"))}). ` +
      `Celiac/autoimmune: ${countWhere(entries, isType("celiac-autoimmune"))}. Intolerance: ${countWhere(entries, isType("intolerance"))}. ` +
      `ER: ${flagged(entries, "erVisitRequired")}. Hospitalized: ${flagged(entries, "hospitalizedOvernight")}.`,
  );
  if (anaphylaxis > 0) out.finding(`Anaphylaxis events: ${anaphylaxis} — allergy/immunology referral + EpiPen Rx renewal indicated.`);
  aftermath(out, entries);
  countTable(out, "Top reported triggers", ["Allergen / trigger", "Reactions"], allergens, [240, 80], 8);
  if (sources.size) out.body(`Top exposure sources: ${topCounts(sources.counts, 6)}`);
  return out.list;
});
