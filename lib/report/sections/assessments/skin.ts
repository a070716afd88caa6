// "Skin Assessment", from the skin page's day lists.
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { listOf } from "../../fields";
import { pluralize, provisionalNote } from "../../text";
import { countTable, doctorOnly, entriesOf, episodeTypeTally, flagged, times } from "./entries";

export const skin: ReportSection = doctorOnly((context) => {
  const entries = entriesOf(context, "skin");
  if (!entries.length) return undefined;
  const photos = entries.reduce((sum, entry) => sum + listOf(entry.photos).length, 0);
  const throat = flagged(entries, "throatTightness");
  const mucous = flagged(entries, "mucousMembraneInvolvement");
  const types = episodeTypeTally("skin");
  for (const entry of entries) types.add(entry.episodeType);

  const out = new Blocks().sectionHeader("Skin Assessment");
  out.body(
    `${pluralize(entries.length, "skin event")}. Photos captured: ${photos} (available in app for dermatology consult). ER: ${flagged(entries, "erVisitRequired")}.` +
      provisionalNote(entries.length),
  );
  if (throat > 0) out.finding(`Throat tightness with skin reaction reported ${times(throat)} — anaphylaxis pattern.`);
  if (mucous > 0) out.finding(`Mucous membrane involvement ${times(mucous)} — SJS/TEN differential if drug-related.`);
  countTable(out, null, ["Lesion type", "Count"], types, [240, 80]);
  if (photos > 0) {
    out.note("Skin photos are stored locally in the app and excluded from this PDF for privacy. Dermatology can request a screen-share or in-clinic photo review.");
  }
  return out.list;
});
