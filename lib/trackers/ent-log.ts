// What the ear-nose-throat page says about its entries: badges, border, detail
// lines, counters, cards and safety tiles.
import * as def from "./definitions/ent";
import { isAirwayEmergency, isMastoiditis, isSuddenHearingLoss } from "./definitions/ent";
import type { FormValues } from "./definitions/shape";
import { AVERAGE_SEVERITY, COUNT_ENTRIES, COUNT_WHERE, joined, numberText, type DetailLine, type TemplateRules } from "./template-log";

const er = (e: FormValues) => e.erVisit === true;
const pulsatile = (e: FormValues) => e.tinnitusPresent === true && e.tinnitusPulsatile === true;
const hearing = (e: FormValues) => e.hearingChanged === true || e.episodeType === "hearing";
const vertigo = (e: FormValues) => (typeof e.vertigoType === "string" && e.vertigoType !== "") || e.episodeType === "vertigo";
const textOf = (value: unknown) => (typeof value === "string" ? value : "");

function details(e: FormValues): DetailLine[] {
  const side = textOf(e.earSide);
  const ear = joined(e.earSymptoms);
  const drainage = textOf(e.drainageCharacter);
  const sinusDays = numberText(e.sinusDaysOngoing);
  const hoarse = numberText(e.hoarsenessDays);
  const sinus = joined(e.sinusSymptoms);
  const throat = joined(e.throatSymptoms);
  const minutes = numberText(e.nosebleedDurationMin);
  return [
    { label: `Ear${side ? ` (${side})` : ""}:`, value: ear && `${ear}${drainage ? ` — drainage: ${drainage}` : ""}` },
    { label: "Hearing:", value: e.hearingChanged === true ? `${e.hearingSudden === true ? "sudden change" : "changed"}${e.hearingWithVertigo === true ? " + vertigo" : ""}` : "" },
    { label: "Tinnitus:", value: e.tinnitusPresent === true ? (e.tinnitusPulsatile === true ? "pulsatile" : "present") : "" },
    { label: "Vertigo:", value: textOf(e.vertigoType) && `${textOf(e.vertigoType)}${e.vertigoWithHeadMovement === true ? " (head-movement triggered)" : ""}` },
    { label: "Sinus:", value: sinus && `${sinus}${sinusDays ? ` (${sinusDays} days)` : ""}` },
    { label: "Throat:", value: throat && `${throat}${hoarse ? ` (hoarse ${hoarse} days)` : ""}` },
    { label: "Nosebleed:", value: e.episodeType === "nosebleed" && minutes ? `${minutes} min` : "" },
  ];
}

const count = (test: (e: FormValues) => boolean) => (list: readonly FormValues[]) => list.filter(test).length;

export const ENT_RULES: TemplateRules = {
  typeField: "episodeType",
  types: def.EPISODE_TYPES,
  fallback: { icon: "👂", name: "ENT event" },
  border: (e) => (isSuddenHearingLoss(e) || isAirwayEmergency(e) || isMastoiditis(e) ? "destructive" : pulsatile(e) || e.feverPresent === true ? "warning" : "primary"),
  historyFlags: [
    { label: "⚠ Airway", when: isAirwayEmergency, tone: "destructive" },
    { label: "🔇 Sudden hearing loss", when: isSuddenHearingLoss, tone: "destructive" },
    { label: "Mastoiditis flag", when: isMastoiditis, tone: "destructive" },
    { label: "🔔 Pulsatile", when: pulsatile, tone: "warning" },
    { label: "Fever", when: (e) => e.feverPresent === true },
    { label: "ER", when: er, tone: "destructive" },
  ],
  todayFlags: [
    { label: "⚠ Airway", when: isAirwayEmergency, tone: "destructive" },
    { label: "🔇 Sudden hearing loss", when: isSuddenHearingLoss, tone: "destructive" },
    { label: "🔔 Pulsatile", when: pulsatile, tone: "warning" },
  ],
  details,
  historyCounters: [COUNT_ENTRIES("Episodes"), COUNT_WHERE("Hearing", hearing), COUNT_WHERE("Vertigo", vertigo), COUNT_WHERE("Airway", isAirwayEmergency), AVERAGE_SEVERITY("Avg severity")],
  analyticsCards: [COUNT_ENTRIES("Total Events"), AVERAGE_SEVERITY("Avg Severity"), COUNT_WHERE("Vertigo Events", vertigo), COUNT_WHERE("ER Visits", er)],
  safety: {
    title: "Safety-Critical Events",
    tiles: [
      {
        label: "Hearing events",
        hint: (list) => {
          const sudden = count(isSuddenHearingLoss)(list);
          return sudden > 0 ? `${sudden} sudden — steroid window matters` : "Track for change over time";
        },
        count: count(hearing),
      },
      { label: "Airway events", hint: "Breathing/swallowing — emergency pattern", count: count(isAirwayEmergency) },
      { label: "Pulsatile tinnitus", hint: "Warrants vascular workup", count: count(pulsatile) },
    ],
    shown: (list) => count(hearing)(list) + count(isAirwayEmergency)(list) + count(pulsatile)(list) + count(isSuddenHearingLoss)(list) > 0,
  },
};
