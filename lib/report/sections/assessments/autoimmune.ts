// "Autoimmune / Connective-Tissue Assessment" in its doctor and human forms,
// from the autoimmune page's day lists.
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { listOf, textOf } from "../../fields";
import type { StoredRecord } from "../../options";
import { pluralize } from "../../text";
import { countTable, countWhere, crossListNote, entriesOf, episodeTypeTally, flagged, isCrossListed, numbersOf, severityClause, Tally, times } from "./entries";

// Doctor-style findings by episode type; each is written when its types occur.
const DOCTOR_FINDINGS: [types: string[], text: (n: (type: string) => number) => string][] = [
  [
    ["sicca-eyes", "sicca-mouth"],
    (n) =>
      `Sicca symptoms (dry eyes / dry mouth) logged ${times(n("sicca-eyes") + n("sicca-mouth"))} — consider Schirmer test, anti-SSA/SSB (Ro/La), and lip-gland biopsy for Sjögren's / sicca complex.`,
  ],
  [["raynauds"], (n) => `Raynaud's logged ${times(n("raynauds"))} — with other CTD features, consider nailfold capillaroscopy and ANA / scleroderma (Scl-70, centromere) panel.`],
  [
    ["mechanic-hands", "myalgia"],
    (n) =>
      `Antisynthetase-pattern signs — mechanic's hands ${times(n("mechanic-hands"))}, inflammatory muscle pain/weakness ${times(n("myalgia"))} — consider myositis-antibody panel (Jo-1 / PL-7 / PL-12 etc.), CK, and aldolase.`,
  ],
  [
    ["inflammatory-rash"],
    (n) => `Inflammatory / photosensitive rash (malar, heliotrope, Gottron's) logged ${times(n("inflammatory-rash"))} — lupus / dermatomyositis differential; ANA and dermatologic exam.`,
  ],
  [
    ["arthralgia", "morning-stiffness"],
    (n) =>
      `Inflammatory joint pattern — achy/swollen joints ${times(n("arthralgia"))}, morning stiffness ${times(n("morning-stiffness"))} (if typically >30–60 min, reads inflammatory) — consider RF, anti-CCP, ESR, CRP.`,
  ],
  [["serositis"], (n) => `Serositis (pleuritic chest pain) logged ${times(n("serositis"))} — pleuritis / pericarditis differential; needs evaluation if acute or severe.`],
  [["dysphagia"], (n) => `Dysphagia logged ${times(n("dysphagia"))} — esophageal dysmotility (scleroderma / myositis spectrum); consider barium swallow or manometry.`],
];

const DOCTOR_COUNTS: [type: string, text: (count: number) => string][] = [
  ["oral-ulcers", (count) => `Oral / nasal ulcers: ${count} (lupus / Behçet-associated SLE criterion).`],
  ["constitutional", (count) => `Constitutional flares (fatigue, low-grade fever, malaise): ${count}.`],
  ["lymphadenopathy", (count) => `Swollen glands / lymphadenopathy: ${count}.`],
  ["alopecia", (count) => `Autoimmune hair loss: ${count}.`],
];

function doctorBody(out: Blocks, entries: StoredRecord[], n: (type: string) => number) {
  for (const [types, text] of DOCTOR_FINDINGS) if (types.some((type) => n(type) > 0)) out.finding(text(n));
  for (const [type, text] of DOCTOR_COUNTS) if (n(type) > 0) out.body(text(n(type)));
  const er = flagged(entries, "erVisitRequired");
  if (er > 0) out.finding(`ER visit required for an autoimmune event ${times(er)}.`);
  const crossListed = countWhere(entries, isCrossListed);
  if (crossListed > 0) out.note(`${crossListNote(crossListed, "Skin / Joints / Neuro")} (cross-listed: shared entries shown for each specialty, not duplicates).`);
}

function humanBody(out: Blocks, entries: StoredRecord[], n: (type: string) => number) {
  const sicca = n("sicca-eyes") + n("sicca-mouth");
  if (sicca > 0) out.body(`Sicca (dry eyes / dry mouth / hydration failure) logged ${times(sicca)} — Sjögren's / antisynthetase overlap.`);
  if (n("mechanic-hands") > 0) out.finding(`Mechanic's hands logged ${times(n("mechanic-hands"))} — an antisynthetase-specific cutaneous sign.`);
  if (n("raynauds") > 0) out.body(`Raynaud's logged ${times(n("raynauds"))}.`);
  if (n("serositis") > 0) out.finding(`Serositis (pleuritic chest pain) logged ${times(n("serositis"))} — evaluate for pleural/pericardial involvement.`);
  if (n("dysphagia") > 0) out.finding(`Dysphagia logged ${times(n("dysphagia"))} — esophageal dysmotility (scleroderma/myositis spectrum); aspiration risk if severe.`);
  const er = flagged(entries, "erVisitRequired");
  if (er > 0) out.finding(`ER / urgent care required for an autoimmune event ${times(er)}.`);
}

export const autoimmune: ReportSection = (context) => {
  const entries = entriesOf(context, "autoimmune");
  if (!entries.length) return undefined;
  const doctor = context.style === "doctor";
  const types = episodeTypeTally("autoimmune");
  const areas = new Tally();
  const character = new Tally();
  const triggers = new Tally();
  for (const entry of entries) {
    types.add(entry.episodeType);
    areas.addEach(entry.affectedAreas);
    character.addEach(entry.character);
    triggers.addEach(entry.triggers);
  }
  const n = (type: string) => types.get(type);
  const flaring = countWhere(entries, (entry) => listOf(entry.character).some((item) => /flaring|progressive/i.test(textOf(item))));

  const out = new Blocks().sectionHeader("Autoimmune / Connective-Tissue Assessment");
  const flaringClause = !doctor && flaring > 0 ? ` Flaring or progressive on ${flaring}.` : "";
  out.body(`${pluralize(entries.length, "autoimmune / connective-tissue event")}.${severityClause(numbersOf(entries, "severity"))}${flaringClause}`);
  if (doctor) doctorBody(out, entries, n);
  else humanBody(out, entries, n);
  countTable(out, "Episode type distribution", ["Type", "Count"], types, [240, 80]);
  countTable(out, "Affected areas", ["Area", "Events"], areas, [240, 80], 12);
  if (doctor) countTable(out, "Character / quality", ["Quality", "Count"], character, [240, 80], 10);
  else countTable(out, "Suspected triggers", ["Trigger", "Count"], triggers, [240, 80], 8);
  return out.list;
};
