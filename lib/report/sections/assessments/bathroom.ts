// "Bathroom Assessment": episodes weighted by the repeats tapped with +1.
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { listOf, textOf } from "../../fields";
import { pluralize } from "../../text";
import { countWhere, doctorOnly, entriesOf, episodeTypeTally, flagged, Tally, times } from "./entries";

const BRISTOL_TYPES = ["1", "2", "3", "4", "5", "6", "7"];

export const bathroom: ReportSection = doctorOnly((context) => {
  const entries = entriesOf(context, "bathroom");
  if (!entries.length) return undefined;
  const types = episodeTypeTally("bathroom");
  const bristol = new Tally();
  let episodes = 0;
  for (const entry of entries) {
    const weight = 1 + listOf(entry.repeatTimes).length;
    episodes += weight;
    types.add(entry.episodeType, weight);
    bristol.add(textOf(entry.bristolScale), weight);
  }
  const logged = entries.length;
  const repeats = episodes > logged ? ` (${pluralize(logged, "logged entry", "logged entries")}, counting repeats tapped with +1)` : "";

  const out = new Blocks().sectionHeader("Bathroom Assessment");
  out.body(
    `${pluralize(episodes, "episode", "episodes")}${repeats}. Constipation: ${types.get("constipation")}. Diarrhea: ${types.get("diarrhea")}. Urinary: ${types.get("urinary")}.`,
  );
  out.body(
    "Note: the constipation and diarrhea counts come from the episode type the patient chose, while the Bristol distribution comes from the stool type recorded, so the two need not match.",
  );
  const findings: [number, string][] = [
    [countWhere(entries, (entry) => entry.bloodColor === "black-tarry"), "Black tarry stool reported {n} — upper GI bleed differential, GI eval indicated."],
    [
      countWhere(entries, (entry) => entry.feverWithUrinary === true && entry.flankPain === true),
      "Pyelonephritis pattern (UTI + fever + flank) {n} — recurrent suggests urology workup for structural cause.",
    ],
    [countWhere(entries, (entry) => entry.cantPassGas === true && entry.vomiting === true), "Obstruction pattern (no gas + vomiting) {n} — surgical evaluation if recent and unevaluated."],
    [flagged(entries, "bloodInUrine"), "Blood in urine {n} — needs evaluation if no clear source."],
  ];
  for (const [count, text] of findings) if (count > 0) out.finding(text.replace("{n}", times(count)));
  const rows = BRISTOL_TYPES.filter((type) => bristol.get(type) > 0).map((type) => [`Type ${type}`, String(bristol.get(type))]);
  if (rows.length) out.subSection("Bristol scale distribution").table(["Type", "Count"], rows, [200, 60]);
  return out.list;
});
