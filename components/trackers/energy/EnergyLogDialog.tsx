// "Log Activity": the catalogue by category (one group open at a time), a
// custom activity with its cost, and notes that go with the next activity
// logged. Dismissed with typing in it, the dialog keeps a draft of it.
import { useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { ACTIVITY_CATEGORIES, ENERGY_ACTIVITIES } from "@/lib/trackers/definitions/energy";
import type { NewActivity } from "@/lib/trackers/energy-log";
import { useDraftedForm } from "@/components/ui/useDraft";
import { draftKey } from "@/lib/drafts";
import { EntryDialog } from "../EntryDialog";
import { TextField } from "../FormControls";

type Props = { open: boolean; onClose: () => void; unitName: string; error: string | null; onLog: (activity: NewActivity) => Promise<boolean> };

const GROUPS = ACTIVITY_CATEGORIES.filter((c) => c.id !== "rest");
const PICK = "min-h-11 rounded-md border border-border p-2 text-left text-sm hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";

const FRESH = { name: "", cost: 2, notes: "" };

export function EnergyLogDialog({ open, onClose, unitName, error, onLog }: Props) {
  const [openGroup, setOpenGroup] = useState<string | null>(null);
  const form = useDraftedForm(open, draftKey("energy-log"), () => FRESH);
  const { name, cost, notes } = form.values;
  const set = (patch: Partial<typeof FRESH>) => form.setValues((was) => ({ ...was, ...patch }));
  const log = async (activity: NewActivity) => {
    if (!(await onLog({ ...activity, ...(notes.trim() ? { notes } : {}) }))) return;
    form.drop();
    form.setValues(FRESH);
  };
  const cancel = () => {
    form.drop();
    onClose();
  };
  return (
    <EntryDialog
      open={open}
      onOpenChange={form.openChange((next) => !next && onClose())}
      title="Log Activity"
      description={`Select an activity or create a custom one. ${unitName} costs are estimates - adjust based on your experience.`}
    >
      {error && (
        <p role="alert" className="rounded-md border border-destructive bg-destructive/10 p-3 text-sm text-destructive">
          {error}
        </p>
      )}
      {GROUPS.map((group) => {
        const items = ENERGY_ACTIVITIES.filter((a) => a.category === group.id);
        const isOpen = openGroup === group.id;
        return (
          <div key={group.id} className="rounded-md border border-border">
            <button type="button" className="flex min-h-11 w-full items-center justify-between px-3 text-sm font-medium hover:bg-accent" aria-expanded={isOpen} onClick={() => setOpenGroup(isOpen ? null : group.id)}>
              <span>
                {group.emoji} {group.label}
              </span>
              <span className="text-muted-foreground">{items.length}</span>
            </button>
            {isOpen && (
              <div className="grid gap-2 border-t border-border p-3 sm:grid-cols-2">
                {items.map((a) => (
                  <button key={a.id} type="button" className={PICK} onClick={() => void log({ activityId: a.id, activityName: a.name, spoonCost: a.cost })}>
                    {a.emoji} {a.name} <span className="text-muted-foreground">-{a.cost}</span>
                  </button>
                ))}
              </div>
            )}
          </div>
        );
      })}
      <section className="space-y-2 rounded-md border border-border p-3" aria-label="Custom Activity">
        <h3 className="text-sm font-medium">Custom Activity</h3>
        <TextField label="Activity name" value={name} placeholder="Activity name..." onChange={(v) => set({ name: String(v) })} />
        <div className="flex items-center gap-2" role="group" aria-label="Cost">
          <button type="button" className={buttonStyles.outline} aria-label="Lower cost" disabled={cost <= 1} onClick={() => set({ cost: cost - 1 })}>
            −
          </button>
          <span aria-live="polite" className="min-w-8 text-center font-medium">
            {cost}
          </span>
          <button type="button" className={buttonStyles.outline} aria-label="Higher cost" disabled={cost >= 5} onClick={() => set({ cost: cost + 1 })}>
            +
          </button>
          <button type="button" className={buttonStyles.default} disabled={!name.trim()} onClick={() => void log({ activityId: "custom", activityName: name, spoonCost: cost })}>
            Add
          </button>
        </div>
      </section>
      <TextField label="Notes (optional)" rows={2} value={notes} placeholder="Any notes about this activity..." onChange={(v) => set({ notes: String(v) })} />
      <div className="flex justify-end">
        <button type="button" className={buttonStyles.outline} onClick={cancel}>
          Cancel
        </button>
      </div>
    </EntryDialog>
  );
}
