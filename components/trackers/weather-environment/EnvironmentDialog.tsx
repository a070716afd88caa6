// The weather and allergen dialogs: the schema's fields, a check before
// saving, and the values kept until the save has succeeded (and as a draft
// when the dialog is dismissed unsaved).
import { useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { emptyForm, entryFieldsFromForm, formFromEntry, type EntryFormSchema, type FormState } from "@/lib/trackers/forms/schema";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { draftKey, formIdOf } from "@/lib/drafts";
import { EntryDialog } from "../EntryDialog";
import { SchemaForm } from "../SchemaForm";
import { useDraftedForm } from "@/components/ui/useDraft";

export type DialogTexts = { addTitle: string; addText: string; editTitle: string; editText: string; save: string; update: string };

type Props = {
  isOpen: boolean;
  onClose: () => void;
  /** Resolves true once stored; the dialog then clears and closes. */
  onSave: (values: Record<string, unknown>) => Promise<boolean>;
  initialData: TrackerEntry | null;
  isEditing: boolean;
  schema: EntryFormSchema;
  texts: DialogTexts;
  /** The alert shown instead of saving, or null when the form may be saved. */
  check: (values: Record<string, unknown>) => string | null;
  /** The form of an entry (older stored shapes read as the current one). */
  formOf?: (entry: TrackerEntry) => FormState;
  /** Shown under the fields, reading the form. */
  footer?: (values: FormState) => React.ReactNode;
};

export function EnvironmentDialog({ isOpen, onClose, onSave, initialData, isEditing, schema, texts, check, formOf, footer }: Props) {
  const [saving, setSaving] = useState(false);
  const form = useDraftedForm<FormState>(isOpen, draftKey(`environment:${formIdOf(schema)}`, initialData?.id), () =>
    initialData ? (formOf ? formOf(initialData) : formFromEntry(schema, initialData)) : emptyForm(schema),
  );
  const { values, setValues } = form;
  const cancel = () => {
    form.drop();
    onClose();
  };

  const save = async () => {
    const fields = entryFieldsFromForm(schema, values);
    const problem = check(fields);
    if (problem) {
      window.alert(problem);
      return;
    }
    setSaving(true);
    const stored = await onSave(fields).finally(() => setSaving(false));
    if (stored) cancel();
  };

  return (
    <EntryDialog
      open={isOpen}
      onOpenChange={(open) => {
        if (open) return;
        form.dismiss();
        onClose();
      }} title={isEditing ? texts.editTitle : texts.addTitle}>
      <p className="text-sm text-muted-foreground">{isEditing ? texts.editText : texts.addText}</p>
      <form
        className="space-y-3"
        onSubmit={(e) => {
          e.preventDefault();
          void save();
        }}
      >
        <SchemaForm schema={schema} values={values} onChange={(patch) => setValues((v) => ({ ...v, ...patch }))} />
        {footer?.(values)}
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonStyles.outline} onClick={cancel}>
            Cancel
          </button>
          <button type="submit" className={buttonStyles.default} disabled={saving}>
            {isEditing ? texts.update : texts.save}
          </button>
        </div>
      </form>
    </EntryDialog>
  );
}
