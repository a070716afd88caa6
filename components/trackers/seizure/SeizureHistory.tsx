// The seizure history's own views: the tiles and most common type over the
// filtered entries, and one history row.
import { format } from "date-fns";
import { Card } from "@/components/ui/Card";
import { getEpisodeColor, getEpisodeType, getSeizureSeverity } from "@/lib/trackers/definitions/seizure";
import { mostCommonType } from "@/lib/trackers/entry-log";
import { historySummary } from "@/lib/trackers/seizure-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, EntryIconButtons, Line, TagBadges, Tile, TileGrid } from "../parts";

const join = (value: unknown) => (Array.isArray(value) ? value.join(", ") : "");
const localDate = (date: string) => new Date(`${date}T12:00:00`);

export function SeizureHistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
  const type = getEpisodeType(String(entry.episodeType));
  const attachments = Array.isArray(entry.attachmentImages) ? entry.attachmentImages.length : 0;
  const when = [
    format(localDate(entry.date), "EEEE, MMMM d, yyyy"),
    entry.timestamp ? format(new Date(entry.timestamp), "h:mm a") : "",
    typeof entry.location === "string" ? entry.location : "",
    entry.witnessPresent ? "Witness present" : "",
  ].filter(Boolean);
  return (
    <li className="space-y-1 rounded-md border border-border border-l-4 p-3" style={{ borderLeftColor: getEpisodeColor(type.id) }}>
      <div className="flex flex-wrap items-center gap-1">
        <Badge>
          {type.icon} {type.name}
        </Badge>
        {(entry.durationMinutes !== undefined || typeof entry.durationCategory === "string") && (
          <Badge>{entry.durationMinutes !== undefined ? `${entry.durationMinutes} min` : String(entry.durationCategory)}</Badge>
        )}
        <Badge>{getSeizureSeverity(entry)}</Badge>
        {entry.statusEpilepticus === true && <Badge className="bg-destructive text-destructive-foreground">Status epi.</Badge>}
        {entry.rescueMedicationUsed === true && <Badge>Rescue med</Badge>}
        {entry.injuriesOccurred === true && <Badge>Injury</Badge>}
        {entry.emergencyServicesCalled === true && <Badge>EMS</Badge>}
        {attachments > 0 && <Badge>📎 {attachments}</Badge>}
        <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${type.name} seizure of ${entry.date}`} deleteLabel={`Delete ${type.name} seizure of ${entry.date}`} />
      </div>
      <p className="text-xs text-muted-foreground">{when.join(" • ")}</p>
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
    </li>
  );
}

export function SeizureHistorySummary({ entries }: { entries: TrackerEntry[] }) {
  const summary = historySummary(entries);
  const common = mostCommonType(entries);
  return (
    <>
      <TileGrid columns="sm:grid-cols-5">
        <Tile label="Episodes" value={summary.episodes} />
        <Tile label="Status epi." value={summary.statusEpilepticus} />
        <Tile label="Rescue med" value={summary.rescueMedication} />
        <Tile label="Injury rate" value={`${summary.injuryRate}%`} />
        <Tile label="ER / EMS" value={summary.emergency} />
      </TileGrid>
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
