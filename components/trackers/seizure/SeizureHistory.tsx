// The seizure history's own views: the tiles and most common type over the
// filtered entries, and one history row.
import { format } from "date-fns";
import { Card } from "@/components/ui/Card";
import { getEpisodeColor, getEpisodeType, getSeizureSeverity } from "@/lib/trackers/definitions/seizure";
import { mostCommonType } from "@/lib/trackers/entry-log";
import { historySummary } from "@/lib/trackers/seizure-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, HistoryRow, Line, TagBadges, Tiles } from "../parts";
import { entryTime } from "@/lib/trackers/entry-fields";

const join = (value: unknown) => (Array.isArray(value) ? value.join(", ") : "");
const localDate = (date: string) => new Date(`${date}T12:00:00`);

export function SeizureHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(String(entry.episodeType));
  const attachments = Array.isArray(entry.attachmentImages) ? entry.attachmentImages.length : 0;
  const when = [
    format(localDate(entry.date), "EEEE, MMMM d, yyyy"),
    entryTime(entry),
    typeof entry.location === "string" ? entry.location : "",
    entry.witnessPresent ? "Witness present" : "",
  ];
  const marks = (
    <>
      {(entry.durationMinutes !== undefined || typeof entry.durationCategory === "string") && (
        <Badge>{entry.durationMinutes !== undefined ? `${entry.durationMinutes} min` : String(entry.durationCategory)}</Badge>
      )}
      <Badge>{getSeizureSeverity(entry)}</Badge>
      {entry.statusEpilepticus === true && <Badge className="bg-destructive text-destructive-foreground">Status epi.</Badge>}
      {entry.rescueMedicationUsed === true && <Badge>Rescue med</Badge>}
      {entry.injuriesOccurred === true && <Badge>Injury</Badge>}
      {entry.emergencyServicesCalled === true && <Badge>EMS</Badge>}
      {attachments > 0 && <Badge>📎 {attachments}</Badge>}
    </>
  );
  return (
    <HistoryRow type={type} color={getEpisodeColor(type.id)} marks={marks} when={when} name={`${type.name} seizure of ${entry.date}`} onEdit={onEdit} onDelete={onDelete}>
      <Line label="Aura:" value={entry.auraPresent ? join(entry.auraSymptoms) : ""} />
      <Line label="Symptoms:" value={join(entry.symptoms)} />
      <Line label="Postictal:" value={join(entry.postSeizureSymptoms)} />
      <Line label="Triggers:" value={join(entry.triggers)} />
      <Line label="Recovery:" value={typeof entry.recoveryTime === "string" ? entry.recoveryTime : ""} />
      <Line label="Rescue med:" value={entry.rescueMedicationUsed ? String(entry.rescueMedicationDetails ?? "used") : ""} />
      <Line label="⚠ AED missed:" value={entry.medicationMissed ? String(entry.missedMedicationDetails ?? "yes") : ""} />
      <Line label="Injury:" value={entry.injuriesOccurred ? `${String(entry.injuryDetails ?? "")}${entry.injuryRequiredER ? " (ER)" : ""}`.trim() : ""} />
      <Line label="Notes:" value={typeof entry.notes === "string" ? entry.notes : ""} />
      <TagBadges tags={entry.tags} />
    </HistoryRow>
  );
}

export function SeizureHistorySummary({ entries }: { entries: TrackerEntry[] }) {
  const summary = historySummary(entries);
  const common = mostCommonType(entries);
  return (
    <>
      <Tiles
        columns="sm:grid-cols-5"
        tiles={[
          ["Episodes", summary.episodes],
          ["Status epi.", summary.statusEpilepticus],
          ["Rescue med", summary.rescueMedication],
          ["Injury rate", `${summary.injuryRate}%`],
          ["ER / EMS", summary.emergency],
        ]}
      />
      {common && (
        <Card className="flex items-center justify-between p-4">
          <span className="font-medium">Most common type</span>
          <span>
            {getEpisodeType(common.type).icon} {getEpisodeType(common.type).name}{" "}
            <span className="rounded-full px-2 py-0.5 text-xs" style={{ backgroundColor: `${getEpisodeColor(common.type)}20` }}>
              {common.count} episodes
            </span>
          </span>
        </Card>
      )}
    </>
  );
}
