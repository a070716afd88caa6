// The movement page: the date new entries go to, the dialog that logs or
// edits one entry (its own row), the 90-day history and the analytics.
import { useShownDay } from "@/components/shell/useToday";
import { typedNumberValue } from "@/lib/quantities/typedNumber";
import { useState } from "react";
import { Tabs } from "radix-ui";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { toast } from "@/components/feedback";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { MOVEMENT_SAVE_MESSAGES } from "@/lib/trackers/definitions/movement";
import { randomMessage } from "@/lib/trackers/definitions/shape";
import { energyProblems } from "@/lib/trackers/movement-log";
import { movementStore } from "@/lib/trackers/movement-store";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { draftKey } from "@/lib/drafts";
import { TextField } from "../FormControls";
import { useDraft } from "@/components/ui/useDraft";
import { MovementAnalytics } from "./MovementAnalytics";
import { MovementDialog, movementFormOf, type MovementForm } from "./MovementDialog";
import { MovementHistory } from "./MovementHistory";
import { entryDateProblem } from "@/lib/dateRules";

const TAB = "min-h-11 flex-1 rounded-md px-3 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";
const energy = (text: string) => Math.min(10, Math.max(1, Math.trunc(typedNumberValue(text) ?? 5) || 5));

/** The entry the form describes: a new one on `date`, or the edited one keeping its id, date and creation time. */
export function movementEntryOfForm(form: MovementForm, editing: TrackerEntry | null, date: string, now = new Date()): TrackerEntry {
  return {
    id: editing?.id ?? `movement-${now.getTime()}`,
    date: editing?.date ?? date,
    time: form.time,
    type: form.type,
    duration: form.duration,
    intensity: form.intensity,
    energyBefore: energy(form.energyBefore),
    energyAfter: energy(form.energyAfter),
    bodyFeel: form.bodyFeel,
    location: form.location,
    notes: form.notes,
    tags: form.tags,
    createdAt: typeof editing?.createdAt === "string" ? editing.createdAt : now.toISOString(),
    updatedAt: now.toISOString(),
  };
}

export function MovementTracker() {
  const { userPin } = useUser();
  const { day: date, setDay: setDate } = useShownDay();
  const [tab, setTab] = useState("track");
  const [open, setOpen] = useState(false);
  const [editing, setEditing] = useState<TrackerEntry | null>(null);
  const [form, setForm] = useState<MovementForm>(() => movementFormOf(null));
  const [busy, setBusy] = useState(false);
  const [refresh, setRefresh] = useState(0);

  const drafts = useDraft<MovementForm>();
  const keyOf = (entry: TrackerEntry | null) => draftKey("movement", entry?.id);

  const openFor = (entry: TrackerEntry | null) => {
    const fresh = movementFormOf(entry);
    setEditing(entry);
    setForm(drafts.open(keyOf(entry), fresh) ?? fresh);
    setOpen(true);
  };
  const shut = () => {
    setOpen(false);
    setEditing(null);
    setForm(movementFormOf(null));
  };
  const close = () => {
    drafts.drop(keyOf(editing));
    shut();
  };
  const dismiss = () => {
    drafts.dismiss(keyOf(editing), form, form);
    shut();
  };
  const save = async () => {
    const entry = movementEntryOfForm(form, editing, date);
    const problem = entryDateProblem(entry.date) ?? energyProblems(form)[0];
    if (problem) {
      toast({ title: "Not saved", description: problem, variant: "destructive" });
      return;
    }
    setBusy(true);
    try {
      if (editing) await movementStore.update(editing, entry);
      else await movementStore.create(entry);
    } catch (error) {
      console.error("Failed to save movement entry:", error);
      toast({ title: "Error saving entry", description: "The movement sprites are confused and can't find the save button!", variant: "destructive" });
      return;
    } finally {
      setBusy(false);
    }
    close();
    setRefresh((n) => n + 1);
    celebrateSave(TRACKERS.movement.celebrationId, userPin);
    toast({ title: "Movement entry saved! 💖", description: randomMessage(MOVEMENT_SAVE_MESSAGES) });
  };
  const remove = async (entry: TrackerEntry) => {
    try {
      await movementStore.remove(entry);
    } catch (error) {
      console.error("Failed to delete movement entry:", error);
      toast({ title: "Error deleting entry", description: "Failed to delete movement entry", variant: "destructive" });
      return;
    }
    setRefresh((n) => n + 1);
    toast({ title: "Entry Deleted 🗑️", description: "Movement entry has been gently removed!" });
  };

  return (
    <div className="space-y-4">
      <header className="space-y-1">
        <h1 className="text-2xl font-bold">💖 MOVEMENT</h1>
        <p className="text-muted-foreground">Every movement counts! Celebrate your body in motion. 🌟</p>
      </header>
      <Card className="p-4">
        <h2 className="mb-2 font-medium">Select Date</h2>
        <TextField label="Date" type="date" value={date} onChange={(v) => String(v) && setDate(String(v))} />
      </Card>
      <Tabs.Root value={tab} onValueChange={setTab}>
        <Tabs.List aria-label="Movement" className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="track" className={TAB}>💖 Track Movement</Tabs.Trigger>
          <Tabs.Trigger value="history" className={TAB}>📅 History</Tabs.Trigger>
          <Tabs.Trigger value="analytics" className={TAB}>📊 Analytics</Tabs.Trigger>
        </Tabs.List>
        <Tabs.Content value="track" className="mt-4">
          <Card className="space-y-3 p-8 text-center">
            <p className="text-4xl" aria-hidden>
              💖
            </p>
            <h2 className="text-lg font-semibold">Log Your Movement</h2>
            <p className="text-muted-foreground">Every movement counts! Celebrate your body in motion. 🌟</p>
            <button type="button" className={buttonStyles.default} onClick={() => openFor(null)}>
              💖 Log Movement
            </button>
          </Card>
        </Tabs.Content>
        <Tabs.Content value="history" className="mt-4">
          <MovementHistory
            refreshTrigger={refresh}
            onEdit={(entry) => {
              setTab("track");
              openFor(entry);
            }}
            onDelete={(entry) => void remove(entry)}
          />
        </Tabs.Content>
        <Tabs.Content value="analytics" className="mt-4">
          <MovementAnalytics refreshTrigger={refresh} />
        </Tabs.Content>
      </Tabs.Root>
      <MovementDialog open={open} editing={editing !== null} form={form} busy={busy} onChange={(patch) => setForm((f) => ({ ...f, ...patch }))} onSave={() => void save()} onCancel={close} onDismiss={dismiss} />
    </div>
  );
}
