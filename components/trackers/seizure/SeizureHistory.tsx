import { useState } from "react";
import { format } from "date-fns";
import { Pencil, Trash2 } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { EPISODE_TYPES, getEpisodeColor, getEpisodeType, getSeizureSeverity } from "@/lib/trackers/definitions/seizure";
import { historySummary, inWindow, mostCommonType, newestFirst, type SeizureWindow } from "@/lib/trackers/seizure-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { Badge, Tile, WindowSelect } from "./parts";

type Props = { entries: TrackerEntry[]; onEdit: (e: TrackerEntry) => void; onDelete: (e: TrackerEntry) => void; onAddFirst: () => void };

const join = (value: unknown) => (Array.isArray(value) ? value.join(", ") : "");
const localDate = (date: string) => new Date(`${date}T12:00:00`);

function Line({ label, value }: { label: string; value: string }) {
  return value ? (
    <p className="text-sm">
      <span className="font-medium">{label}</span> {value}
    </p>
  ) : null;
}

export function HistoryEntry({ entry, onEdit, onDelete }: { entry: TrackerEntry; onEdit: () => void; onDelete: () => void }) {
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
        <span className="ml-auto flex gap-1">
          <button type="button" aria-label={`Edit ${type.name} seizure of ${entry.date}`} className={buttonStyles.ghost} onClick={onEdit}>
            <Pencil aria-hidden className="h-4 w-4" />
          </button>
          <button type="button" aria-label={`Delete ${type.name} seizure of ${entry.date}`} className={buttonStyles.ghost} onClick={onDelete}>
            <Trash2 aria-hidden className="h-4 w-4" />
          </button>
        </span>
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
      {Array.isArray(entry.tags) && entry.tags.length > 0 && (
        <div className="flex flex-wrap gap-1">
          {entry.tags.map((tag) => (
            <Badge key={tag}>{tag}</Badge>
          ))}
        </div>
      )}
    </li>
  );
}

export function SeizureHistory({ entries, onEdit, onDelete, onAddFirst }: Props) {
  const [window, setWindow] = useState<SeizureWindow>(90);
  const [type, setType] = useState("all");
  if (entries.length === 0) {
    return (
      <Card className="p-8 text-center">
        <h2 className="text-lg font-semibold">No seizures recorded yet</h2>
        <p className="text-muted-foreground">Start tracking to build a medical history.</p>
        <button type="button" className={`${buttonStyles.default} mt-4`} onClick={onAddFirst}>
          Add First Seizure
        </button>
      </Card>
    );
  }
  const shown = newestFirst(inWindow(entries, window).filter((e) => type === "all" || e.episodeType === type));
  const summary = historySummary(shown);
  const common = mostCommonType(shown);
  return (
    <div className="space-y-4">
      <Card className="grid gap-3 p-4 sm:grid-cols-2">
        <WindowSelect value={window} onChange={setWindow} />
        <label className="block space-y-1 text-sm">
          <span className="font-medium">Episode type</span>
          <select className="min-h-11 w-full rounded-md border border-input bg-background px-3 text-sm" value={type} onChange={(e) => setType(e.target.value)}>
            <option value="all">All types</option>
            {EPISODE_TYPES.map((t) => (
              <option key={t.id} value={t.id}>
                {t.icon} {t.name}
              </option>
            ))}
          </select>
        </label>
      </Card>
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-5">
        <Tile label="Episodes" value={summary.episodes} />
        <Tile label="Status epi." value={summary.statusEpilepticus} />
        <Tile label="Rescue med" value={summary.rescueMedication} />
        <Tile label="Injury rate" value={`${summary.injuryRate}%`} />
        <Tile label="ER / EMS" value={summary.emergency} />
      </div>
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
      <Card className="space-y-2 p-4">
        <h2 className="text-lg font-semibold">Episode History</h2>
        {shown.length === 0 ? (
          <p className="text-muted-foreground">No episodes in selected window.</p>
        ) : (
          <ul className="space-y-2">
            {shown.map((entry) => (
              <HistoryEntry key={entry.id} entry={entry} onEdit={() => onEdit(entry)} onDelete={() => onDelete(entry)} />
            ))}
          </ul>
        )}
      </Card>
    </div>
  );
}
