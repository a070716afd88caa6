// "Add Your Custom Coping Technique": a name, a description and numbered
// steps. What was typed stays until the technique has been stored.
import { useState } from "react";
import { X } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { toast } from "@/components/feedback";
import { customTechnique, type TechniqueDraft } from "@/lib/trackers/coping-log";
import type { Technique } from "@/lib/trackers/coping-techniques";
import { TextField } from "../FormControls";

const EMPTY: TechniqueDraft = { name: "", description: "", steps: [""] };

export function CustomTechniqueForm({ onSave, onClose }: { onSave: (technique: Technique) => Promise<boolean>; onClose: () => void }) {
  const [draft, setDraft] = useState<TechniqueDraft>(EMPTY);
  const [saving, setSaving] = useState(false);
  const ready = draft.name.trim() !== "" && draft.description.trim() !== "";
  const setStep = (at: number, text: string) => setDraft((d) => ({ ...d, steps: d.steps.map((s, i) => (i === at ? text : s)) }));

  const save = async () => {
    const technique = customTechnique(draft, new Date());
    if (!technique || saving) return;
    setSaving(true);
    const stored = await onSave(technique);
    setSaving(false);
    if (!stored) {
      toast({ title: "Technique not saved", description: "It could not be stored. What you typed is still here — try again.", variant: "destructive" });
      return;
    }
    setDraft(EMPTY);
    onClose();
  };

  return (
    <Card className="space-y-3 p-4">
      <h2 className="text-lg font-semibold">Add Your Custom Coping Technique</h2>
      <TextField label="Technique Name" value={draft.name} placeholder="e.g., My Special Breathing Technique" onChange={(name) => setDraft((d) => ({ ...d, name }))} />
      <TextField label="Description" value={draft.description} placeholder="Brief description of what this technique does" onChange={(description) => setDraft((d) => ({ ...d, description }))} />
      <fieldset className="space-y-2">
        <legend className="text-sm font-medium">Steps</legend>
        {draft.steps.map((step, i) => (
          <div key={i} className="flex items-end gap-2">
            <input
              aria-label={`Step ${i + 1}`}
              className="min-h-11 w-full rounded-md border border-input bg-background px-3 text-sm"
              value={step}
              placeholder={`Step ${i + 1}`}
              onChange={(e) => setStep(i, e.target.value)}
            />
            {draft.steps.length > 1 && (
              <button type="button" className={buttonStyles.ghost} aria-label={`Remove step ${i + 1}`} onClick={() => setDraft((d) => ({ ...d, steps: d.steps.filter((_, j) => j !== i) }))}>
                <X aria-hidden className="h-4 w-4" />
              </button>
            )}
          </div>
        ))}
        <button type="button" className={buttonStyles.outline} onClick={() => setDraft((d) => ({ ...d, steps: [...d.steps, ""] }))}>
          Add Step
        </button>
      </fieldset>
      <div className="flex gap-2">
        <button type="button" className={buttonStyles.default} disabled={!ready || saving} onClick={() => void save()}>
          Save Technique
        </button>
        <button type="button" className={buttonStyles.outline} onClick={onClose}>
          Cancel
        </button>
      </div>
    </Card>
  );
}
