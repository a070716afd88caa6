// "Anxiety Assessment", "Mind & Mood Assessment", "Sensory Processing
// Assessment" and "Crisis & Safety Episodes" (doctor style only).
import { Blocks } from "../../blocks";
import { CRISIS_TYPES } from "@/lib/trackers/crisis-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { onePerEntry } from "@/lib/trackers/storage/entryCopies";
import type { ReportContext, ReportSection } from "../../context";
import { firstText, fixed1, numberOf } from "../../fields";
import type { StoredRecord } from "../../options";
import { mean, meanOrDash, pluralize, provisionalNote, topCounts } from "../../text";
import { collectRowEntries, countTable, countWhere, doctorOnly, entriesOf, episodeTypeTally, flagged, highest, onScale, numbersOf, Tally, times } from "./entries";

function crisisFlags(out: Blocks, entries: StoredRecord[]) {
  const suicidal = flagged(entries, "suicidalIdeation");
  const selfHarm = flagged(entries, "selfHarmUrges");
  if (!suicidal && !selfHarm) return;
  const count = (n: number) => `${pluralize(n, "entry", "entries")}.`;
  const hopeless = flagged(entries, "feelingHopeless");
  const contact = flagged(entries, "crisisContactMade");
  const hospital = flagged(entries, "hospitalizationConsidered");
  out.subSection("Crisis-flagged entries");
  if (suicidal) out.finding(`Suicidal ideation flagged: ${count(suicidal)}`);
  if (selfHarm) out.finding(`Self-harm urges flagged: ${count(selfHarm)}`);
  if (hopeless) out.finding(`Hopelessness flagged: ${count(hopeless)}`);
  if (contact) out.body(`Patient reached out for crisis support: ${times(contact)} (988 / therapist / etc.) — protective factor documented.`);
  if (hospital) out.finding(`Hospitalization considered: ${times(hospital)}.`);
}

export const anxiety: ReportSection = doctorOnly((context) => {
  const entries = entriesOf(context, "anxiety");
  if (!entries.length) return undefined;
  const types = episodeTypeTally("anxiety");
  for (const entry of entries) types.add(firstText(entry, "episodeType", "anxietyType"));
  const levels = numbersOf(entries, "anxietyLevel");
  const out = new Blocks().sectionHeader("Anxiety Assessment");
  if (levels.length) {
    out.body(
      `${pluralize(entries.length, "entry", "entries")}. Mean anxiety ${fixed1(mean(levels))}/10. Panic attacks: ${types.get("panic-attack")}. Meltdowns: ${types.get("meltdown")}.` +
        provisionalNote(entries.length),
    );
  }
  crisisFlags(out, entries);
  countTable(out, null, ["Episode type", "Count"], types, [240, 80]);
  return out.list;
});

// The page also shows the entries of its older "mind-mood" rows, each entry
// once (a copy under both keys by its later edit), and so does the report.
function checkIns(context: ReportContext): StoredRecord[] {
  const found = [
    ...entriesOf(context, "mental-health").map((entry) => ({ entry, current: true })),
    ...entriesOf(context, "mind-mood").map((entry) => ({ entry, current: false })),
  ];
  const withId = found.filter((item) => typeof item.entry.id === "string") as { entry: TrackerEntry; current: boolean }[];
  return [...onePerEntry(withId), ...found.filter((item) => typeof item.entry.id !== "string").map((item) => item.entry)];
}

export const mindAndMood: ReportSection = doctorOnly((context) => {
  const entries = checkIns(context);
  if (!entries.length) return undefined;
  const [depression, mania, energy, fog] = ["depressionLevel", "maniaLevel", "energyLevel", "brainFogSeverity"].map((field) => numbersOf(entries, field));
  const mixed = countWhere(entries, (entry) => (numberOf(entry.depressionLevel) ?? 0) >= 7 && (numberOf(entry.maniaLevel) ?? 0) >= 6);
  const rapid = countWhere(entries, (entry) => entry.moodSwingDirection === "rapid-cycling");
  const focus = episodeTypeTally("mental-health");
  for (const entry of entries) focus.add(entry.episodeType);

  const out = new Blocks().sectionHeader("Mind & Mood Assessment");
  out.body(
    `${pluralize(entries.length, "check-in")}. Mean depression ${meanOrDash(depression)}/10. Mean mania ${meanOrDash(mania)}/10. ` +
      `Mean energy ${meanOrDash(energy)}/10. Mean brain fog ${meanOrDash(fog)}/10.${provisionalNote(entries.length)}`,
  );
  if (mixed > 0) out.finding(`Mixed-state days (high dep + high mania): ${mixed} — highest suicide-risk window in mood disorders.`);
  if (rapid > 0) out.finding(`Rapid cycling reported ${times(rapid)} — affects medication choice; consider discussing with prescriber.`);
  countTable(out, null, ["Check-in focus", "Count"], focus, [240, 80]);
  return out.list;
});

export const sensory: ReportSection = doctorOnly((context) => {
  const overloads = collectRowEntries(context.options.trackerData, (key) => key === "sensory" || key.startsWith("sensory-")).filter(
    (entry) => entry.entryType === "overload",
  );
  if (!overloads.length) return undefined;
  const modalities = new Tally();
  const triggers = new Tally();
  for (const entry of overloads) {
    modalities.addEach(entry.overloadType);
    triggers.addEach(entry.overloadTriggers ?? entry.sensoryTriggers);
  }
  const levels = numbersOf(overloads, "overloadLevel");
  const shutdowns = flagged(overloads, "shutdownAfter");
  const intensity = levels.length ? `, mean intensity ${fixed1(mean(levels))}/10 (peak ${onScale(highest(levels))}/10)` : "";

  const out = new Blocks().sectionHeader("Sensory Processing Assessment");
  out.body(`${pluralize(overloads.length, "sensory-overload episode")}${intensity}. Shutdown after ${shutdowns}.`);
  if (modalities.size) out.body(`Overload modalities: ${topCounts(modalities.counts)}`);
  if (triggers.size) out.body(`Top triggers: ${topCounts(triggers.counts)}`);
  if (shutdowns > 0) {
    out.finding(`Post-overload shutdown reported ${times(shutdowns)} — functional impairment relevant to sensory-processing / autism accommodations.`);
  }
  return out.list;
});

export const crisisEpisodes: ReportSection = doctorOnly((context) => {
  const episodes = collectRowEntries(context.options.trackerData, (key) => key.startsWith("crisis-")).filter((entry) => firstText(entry, "crisisType"));
  if (!episodes.length) return undefined;
  const types = new Tally((value) => CRISIS_TYPES.find((type) => type.value === value)?.label ?? value);
  for (const entry of episodes) types.add(entry.crisisType);
  const emergency = flagged(episodes, "emergencyServicesUsed");

  const out = new Blocks().sectionHeader("Crisis & Safety Episodes");
  out.body(
    `${pluralize(episodes.length, "crisis episode")} logged. Mean intensity ${meanOrDash(numbersOf(episodes, "intensityLevel"))}/10. ` +
      `Mean felt-safety ${meanOrDash(numbersOf(episodes, "currentSafety"))}/10.`,
  );
  if (emergency > 0) out.finding(`Emergency services involved ${times(emergency)} — documents acute-risk history.`);
  out.body(`Protective factors: reached professional help ${times(flagged(episodes, "professionalHelpSought"))}, used safety plan ${times(flagged(episodes, "safetyPlanUsed"))}.`);
  countTable(out, "Crisis type distribution", ["Type", "Count"], types, [240, 80]);
  return out.list;
});
