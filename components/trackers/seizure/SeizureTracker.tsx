import { useRef, useState } from "react";
import { useNavigate } from "react-router";
import { format } from "date-fns";
import { Loader2, Zap } from "lucide-react";
import { Tabs } from "radix-ui";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { Card } from "@/components/ui/Card";
import { deleteAttachments, droppedKeys } from "@/lib/trackers/attachments";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { randomMessage } from "@/lib/trackers/definitions/shape";
import * as def from "@/lib/trackers/definitions/seizure";
import { TRACKERS } from "@/lib/trackers/registry";
import { withEpisodeType } from "@/lib/trackers/seizure-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { todayDate } from "@/lib/trackers/when";
import { EmergencyCriteriaCard } from "../EmergencyCriteriaCard";
import { useTrackerEntries } from "../useTrackerEntries";
import { Badge } from "./parts";
import { SeizureAnalytics } from "./SeizureAnalytics";
import { SeizureDialog } from "./SeizureDialog";
import { SeizureHistory } from "./SeizureHistory";
import { newSeizureForm, seizureEntryOf, seizureFormOf, type SeizureForm } from "./seizureForm";

const RECORD = TRACKERS.seizure;
const LOAD_FAILURE = { logLine: "Error loading seizure entries:", description: "Failed to load seizure history" };
const TAB = "min-h-11 flex-1 rounded-md px-3 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";

function TodayEntry({ entry, onEdit, onDelete }: { entry: TrackerEntry; onEdit: () => void; onDelete: () => void }) {
  const type = def.getEpisodeType(String(entry.episodeType));
  const symptoms = Array.isArray(entry.symptoms) ? (entry.symptoms as string[]) : [];
  const attachments = Array.isArray(entry.attachmentImages) ? entry.attachmentImages.length : 0;
  const severity = typeof entry.symptomSeverity === "number" && entry.symptomSeverity > 0 ? ` • Severity ${entry.symptomSeverity}/10` : "";
  const duration = typeof entry.durationMinutes === "number" ? ` • ${entry.durationMinutes} min` : typeof entry.durationCategory === "string" ? ` • ${entry.durationCategory}` : "";
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        {entry.statusEpilepticus === true && <Badge className="bg-destructive text-destructive-foreground">Status Epilepticus</Badge>}
        {entry.rescueMedicationUsed === true && <Badge>Rescue med</Badge>}
        {entry.injuriesOccurred === true && <Badge>Injury</Badge>}
        {attachments > 0 && <Badge>📎 {attachments}</Badge>}
      </div>
      <p className="text-xs text-muted-foreground">
        {entry.timestamp ? format(new Date(entry.timestamp), "h:mm a") : ""}
        {duration}
        {severity}
      </p>
      {symptoms.length > 0 && (
        <p className="text-sm">
          {symptoms.slice(0, 4).join(", ")}
          {symptoms.length > 4 && ` +${symptoms.length - 4} more`}
        </p>
      )}
      <div className="flex gap-2">
        <button type="button" className={buttonStyles.outline} aria-label={`Edit ${type.name} seizure`} onClick={onEdit}>
          Edit
        </button>
        <button type="button" className={buttonStyles.outline} aria-label={`Delete ${type.name} seizure`} onClick={onDelete}>
          Delete
        </button>
      </div>
    </li>
  );
}

export function SeizureTracker() {
  const navigate = useNavigate();
  const { userPin } = useUser();
  const { store, entries, loading, canWrite, reload } = useTrackerEntries(RECORD, withEpisodeType, LOAD_FAILURE);
  const [tab, setTab] = useState("add");
  const [open, setOpen] = useState(false);
  const [editing, setEditing] = useState<TrackerEntry | null>(null);
  const [form, setForm] = useState<SeizureForm>(() => newSeizureForm(null));
  const [saving, setSaving] = useState(false);
  // Attachments stored while the dialog is open; a dialog left without saving removes them again.
  const added = useRef<string[]>([]);

  const openNew = (type: string) => {
    setEditing(null);
    setForm(newSeizureForm(type));
    added.current = [];
    setOpen(true);
  };
  const openEdit = (entry: TrackerEntry) => {
    setEditing(entry);
    setForm(seizureFormOf(entry));
    added.current = [];
    setOpen(true);
  };
  const close = (saved: boolean) => {
    if (!saved) void deleteAttachments(droppedKeys(added.current, editing?.attachmentImages));
    added.current = [];
    setOpen(false);
    setEditing(null);
    setForm(newSeizureForm(null));
  };

  const save = async () => {
    if (!canWrite()) return;
    const entry = seizureEntryOf(form, editing);
    setSaving(true);
    try {
      if (editing) await store.update(editing, entry);
      else await store.create(entry);
    } catch (error) {
      console.error(editing ? "Error updating seizure entry:" : "Error saving seizure entry:", error);
      toast(editing ? { title: "Update Error", description: "Failed to update seizure", variant: "destructive" } : { title: "Save Error", description: "Failed to save seizure event", variant: "destructive" });
      return;
    } finally {
      setSaving(false);
    }
    if (editing) {
      void deleteAttachments(droppedKeys(editing.attachmentImages, entry.attachmentImages));
      toast({ title: "Seizure Updated", description: "Episode details updated" });
    } else {
      celebrateSave(RECORD.celebrationId, userPin);
      toast({ title: "Seizure Recorded", description: randomMessage(def.SAVE_MESSAGES) });
    }
    close(true);
    reload();
  };

  const remove = async (entry: TrackerEntry) => {
    if (!canWrite()) return;
    try {
      await store.remove(entry);
    } catch (error) {
      console.error("Error deleting seizure entry:", error);
      toast({ title: "Delete Error", description: "Failed to delete", variant: "destructive" });
      return;
    }
    void deleteAttachments(droppedKeys(entry.attachmentImages, []));
    toast({ title: "Seizure Deleted", description: "Episode removed from records" });
    reload();
  };

  if (loading) {
    return (
      <Card className="flex items-center justify-center gap-2 p-8" role="status">
        <Loader2 aria-hidden className="h-5 w-5 animate-spin" />
        Loading seizure tracker...
      </Card>
    );
  }

  const today = entries.filter((e) => e.date === todayDate());
  return (
    <div className="space-y-4">
      <header className="space-y-1">
        <h1 className="flex items-center gap-2 text-2xl font-bold">
          <Zap aria-hidden className="h-6 w-6" />⚡ Seizure Log
        </h1>
        <p className="text-muted-foreground">Focal, generalized, status epilepticus — medical-grade logging for your neuro team</p>
      </header>
      <EmergencyCriteriaCard
        storageKey={RECORD.emergencyKey!}
        criteria={def.EMERGENCY_CRITERIA}
        footerNote="Status epilepticus (≥5 min) is a neurological emergency. This tracker is for documentation, NOT diagnosis."
      />
      <Tabs.Root value={tab} onValueChange={setTab}>
        <Tabs.List aria-label="Seizure log" className="flex gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="add" className={TAB}>Add Event</Tabs.Trigger>
          <Tabs.Trigger value="history" className={TAB}>History</Tabs.Trigger>
          <Tabs.Trigger value="analytics" className={TAB}>Analytics</Tabs.Trigger>
        </Tabs.List>
        <Tabs.Content value="add" className="mt-4 space-y-4">
          <Card className="space-y-3 p-4">
            <h2 className="text-lg font-semibold">What kind of seizure?</h2>
            <p className="text-sm text-muted-foreground">Pick the closest vibe — you can still adjust the classification inside.</p>
            <div className="grid gap-2 sm:grid-cols-2">
              {def.EPISODE_TYPES.map((type) => (
                <button key={type.id} type="button" className="min-h-11 rounded-md border border-border p-3 text-left hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring" onClick={() => openNew(type.id)}>
                  <span className="font-medium">
                    {type.icon} {type.name}
                  </span>
                  <span className="block text-xs text-muted-foreground">{type.description}</span>
                </button>
              ))}
            </div>
          </Card>
          {today.length > 0 && (
            <Card className="space-y-2 p-4">
              <h2 className="text-lg font-semibold">Today's Events ({today.length})</h2>
              <ul className="space-y-2">
                {today.map((entry) => (
                  <TodayEntry key={entry.id} entry={entry} onEdit={() => openEdit(entry)} onDelete={() => void remove(entry)} />
                ))}
              </ul>
            </Card>
          )}
          <Card className="space-y-2 p-4">
            <h2 className="text-lg font-semibold">Related Trackers</h2>
            <div className="grid gap-2 sm:grid-cols-2">
              {def.RELATED_TRACKERS.map((t) => (
                <button key={t.id} type="button" className="min-h-11 rounded-md border border-border p-3 text-left hover:bg-accent" onClick={() => navigate(t.path)}>
                  {t.icon} {t.name}
                  <span className="block text-xs text-muted-foreground">{t.description}</span>
                </button>
              ))}
            </div>
          </Card>
        </Tabs.Content>
        <Tabs.Content value="history" className="mt-4">
          <SeizureHistory entries={entries} onEdit={openEdit} onDelete={(e) => void remove(e)} onAddFirst={() => setTab("add")} />
        </Tabs.Content>
        <Tabs.Content value="analytics" className="mt-4">
          <SeizureAnalytics entries={entries} />
        </Tabs.Content>
      </Tabs.Root>
      <SeizureDialog
        open={open}
        editing={editing !== null}
        form={form}
        onForm={setForm}
        onAttachmentsAdded={(keys) => added.current.push(...keys)}
        onSave={() => void save()}
        onClose={() => close(false)}
        saving={saving}
      />
    </div>
  );
}
