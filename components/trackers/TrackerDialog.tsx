// The entry dialog of a tracker page: the live red-flag panel, the When field,
// the schema's sections and Cancel / Save.
import type { ComponentType, ReactNode } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import type { RedFlagPanel as Panel } from "@/lib/trackers/definitions";
import type { FormState } from "@/lib/trackers/forms/schema";
import { EntryDialog } from "./EntryDialog";
import { FormProblems } from "./FormControls";
import { RedFlagPanel } from "./RedFlagPanel";
import { SchemaForm, type SectionSlot } from "./SchemaForm";
import type { EntryEditor } from "./useEntryEditor";
import { WhenField } from "./WhenField";

export type DialogTexts = {
  title: ReactNode;
  /** A function words it for the date the dialog's form holds. */
  description?: string | ((date: string) => string);
  /** Title and description while an entry is edited; the new-entry ones when absent. */
  editTitle?: ReactNode;
  editDescription?: string | ((date: string) => string);
  saveLabel: string;
  updateLabel: string;
};

type Props = {
  editor: EntryEditor;
  schema: Parameters<typeof SchemaForm>[0]["schema"];
  texts: DialogTexts;
  /** The warning panel for the form's current values; null while nothing trips. */
  redFlags?: (values: FormState) => Panel | null;
  /** Draws the panel in place of the standard red-flag box. */
  redFlagView?: ComponentType<{ panel: Panel }>;
  slots?: (values: FormState, change: (patch: FormState) => void) => Record<string, SectionSlot>;
  /** False while the form lacks what an entry needs (the save button is disabled). */
  canSave?: (values: FormState) => boolean;
  /** False for dialogs that ask no date or time (the entry takes the page's selected day). */
  withWhen?: boolean;
};

export function TrackerDialog({ editor, schema, texts, redFlags, redFlagView: View, slots, canSave, withWhen = true }: Props) {
  const { form } = editor;
  const panel = redFlags?.(form.values) ?? null;
  const description = (editor.editing && texts.editDescription) || texts.description;
  return (
    <EntryDialog open={editor.open} onOpenChange={(next) => !next && editor.dismiss()} title={(editor.editing && texts.editTitle) || texts.title}
      description={typeof description === "function" ? description(form.when.date) : description}
    >
      {/* The page checks the values itself (folded sections are not drawn), so the browser's own checks stay off. */}
      <form
        className="space-y-3"
        noValidate
        onSubmit={(e) => {
          e.preventDefault();
          void editor.save();
        }}
      >
        {View ? panel && <View panel={panel} /> : <RedFlagPanel panel={panel} />}
        {withWhen && <WhenField date={form.when.date} time={form.when.time} onChange={editor.setWhen} />}
        <SchemaForm schema={schema} values={form.values} onChange={editor.change} slots={slots?.(form.values, editor.change)} onAttachmentsAdded={editor.attachmentsAdded} />
        <FormProblems problems={editor.problems} />
        <div className="flex justify-end gap-2 pt-2">
          <button type="button" className={buttonStyles.outline} onClick={() => editor.close()}>
            Cancel
          </button>
          <button type="submit" className={buttonStyles.default} disabled={editor.saving || (canSave !== undefined && !canSave(form.values))}>
            {editor.editing ? texts.updateLabel : texts.saveLabel}
          </button>
        </div>
      </form>
    </EntryDialog>
  );
}
