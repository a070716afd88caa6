// "Seizure Assessment", from the seizure page's day lists.
import { EPISODE_TYPES, LEGACY_TYPE_NAMES } from "@/lib/trackers/definitions/seizure";
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { firstText } from "../../fields";
import { pluralize, topCounts } from "../../text";
import { countTable, countWhere, doctorOnly, entriesOf, flagged, percent, Tally, times } from "./entries";

// Older entries stored a long display name; an unknown value counts as stored.
function typeName(stored: string): string {
  const id = LEGACY_TYPE_NAMES[stored] ?? stored;
  return EPISODE_TYPES.find((type) => type.id === id)?.name ?? stored;
}

export const seizure: ReportSection = doctorOnly((context) => {
  const entries = entriesOf(context, "seizure");
  if (!entries.length) return undefined;
  const types = new Tally();
  const symptoms = new Tally();
  const triggers = new Tally();
  for (const entry of entries) {
    const type = firstText(entry, "episodeType", "seizureType");
    if (type) types.add(typeName(type));
    triggers.addEach(entry.triggers);
    symptoms.addEach(entry.symptoms ?? entry.seizureSymptoms);
  }
  const events = entries.length;
  const aura = flagged(entries, "auraPresent");
  const status = flagged(entries, "statusEpilepticus");
  const autonomic = countWhere(entries, (entry) => entry.episodeType === "autonomic");

  const out = new Blocks().sectionHeader("Seizure Assessment");
  out.body(
    `${pluralize(events, "seizure event")} recorded. Aura present in ${aura} (${percent(aura, events)}%). ` +
      `Rescue med used: ${times(flagged(entries, "rescueMedicationUsed"))}. EMS: ${times(flagged(entries, "emergencyServicesCalled"))}. ` +
      `Injuries: ${times(flagged(entries, "injuriesOccurred"))}.`,
  );
  if (status > 0) out.finding(`Status epilepticus events: ${status} — neurological emergency, neurology follow-up indicated.`);
  if (autonomic >= 3) {
    out.finding(`Autonomic seizure pattern: ${autonomic} events — often misdiagnosed as POTS/MCAS/panic; consider EEG with autonomic monitoring.`);
  }
  countTable(out, "Episode type distribution", ["Type", "Count"], types, [240, 60]);
  if (symptoms.size) out.body(`Top ictal symptoms: ${topCounts(symptoms.counts, 8)}`);
  if (triggers.size) out.body(`Top triggers: ${topCounts(triggers.counts, 6)}`);
  return out.list;
});
