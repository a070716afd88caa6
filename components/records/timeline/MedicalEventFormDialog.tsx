// "Add Medical Event" / "Edit Medical Event": the form of one timeline event.
import { useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SelectField, TextField } from "@/components/trackers/FormControls";
import { TagInput } from "@/components/trackers/TagInput";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { useDraftedForm } from "@/components/ui/useDraft";
import { draftKey } from "@/lib/drafts";
import { EVENT_STATUSES, EVENT_TYPES, SEVERITIES, STATUS_LABELS, TYPE_LABELS, type MedicalEvent } from "@/lib/records/timeline/medicalEvent";
import type { TimelineProvider } from "@/lib/records/timeline/storage";

export type EventFields = Pick<MedicalEvent, "type" | "title" | "date" | "endDate" | "provider" | "providerId" | "location" | "description" | "status" | "severity" | "tags" | "notes">;

const EMPTY: EventFields = { type: "diagnosis", title: "", date: "", endDate: "", provider: "", providerId: "", location: "", description: "", status: "active", severity: "mild", tags: [], notes: "" };
const TYPE_OPTIONS = EVENT_TYPES.map((value) => ({ value, label: TYPE_LABELS[value].form }));
const STATUS_OPTIONS = EVENT_STATUSES.map((value) => ({ value, label: STATUS_LABELS[value] }));
const SEVERITY_OPTIONS = SEVERITIES.map((value) => ({ value, label: value[0].toUpperCase() + value.slice(1) }));

type Props = {
  open: boolean;
  editing?: MedicalEvent;
  providers: readonly TimelineProvider[];
  onOpenChange: (open: boolean) => void;
  /** Stores the event; a rejection keeps the dialog open with what was typed. */
  onSave: (fields: EventFields) => Promise<void>;
};

export function MedicalEventFormDialog({ open, editing, providers, onOpenChange, onSave }: Props) {
  const form = useDraftedForm<EventFields>(open, draftKey("medical-event", editing?.id), () => (editing ? { ...EMPTY, ...editing } : EMPTY));
  const { values: fields, setValues: setFields } = form;
  const [saving, setSaving] = useState(false);
  const cancel = () => {
    form.drop();
    onOpenChange(false);
  };
  const set = (field: keyof EventFields) => (value: string) => setFields((f) => ({ ...f, [field]: value }));
  const providerOptions = providers.map((p) => ({ value: p.id, label: [p.name, p.specialty].filter(Boolean).join(" - ") }));

  const save = async () => {
    if (!fields.title.trim() || !fields.date || !fields.type) {
      window.alert("Please fill in required fields: title, date, and type");
      return;
    }
    setSaving(true);
    try {
      await onSave(fields);
      form.drop();
    } catch {
      // The page said what failed; the form keeps what was typed.
    } finally {
      setSaving(false);
    }
  };

  return (
    <SimpleDialog
      open={open}
      onOpenChange={form.openChange(onOpenChange)}
      widthClass="max-w-2xl"
      title={editing ? "Edit Medical Event" : "Add Medical Event"}
      description="Add a diagnosis, surgery, hospitalization, or other medical event to your timeline."
    >
      <form
        className="space-y-3"
        onSubmit={(e) => {
          e.preventDefault();
          void save();
        }}
      >
        <div className="grid gap-3 sm:grid-cols-2">
          <SelectField label="Event Type *" value={fields.type} options={TYPE_OPTIONS} onChange={set("type")} />
          <SelectField label="Status" value={fields.status} options={STATUS_OPTIONS} onChange={set("status")} />
        </div>
        <TextField label="Title/Name *" value={fields.title} onChange={set("title")} placeholder="e.g., Type 2 Diabetes, Appendectomy, Annual Physical" />
        <div className="grid gap-3 sm:grid-cols-2">
          <TextField type="date" label="Date *" value={fields.date} onChange={set("date")} />
          <TextField type="date" label="End Date (if applicable)" value={fields.endDate ?? ""} onChange={set("endDate")} />
        </div>
        <SelectField
          label="Provider"
          value={fields.providerId ?? ""}
          options={providerOptions}
          placeholder="Select provider..."
          onChange={(id) => setFields((f) => ({ ...f, providerId: id, provider: providers.find((p) => p.id === id)?.name ?? "" }))}
        />
        <TextField label="Location/Hospital" value={fields.location ?? ""} onChange={set("location")} placeholder="Hospital, clinic, or facility name" />
        {fields.type === "diagnosis" && <SelectField label="Severity" value={fields.severity ?? "mild"} options={SEVERITY_OPTIONS} onChange={set("severity")} />}
        <TextField label="Description" rows={3} value={fields.description} onChange={set("description")} placeholder="Details about the event, symptoms, treatment plan, etc." />
        <div className="space-y-1 text-sm">
          <span className="font-medium">Tags</span>
          <span className="block text-xs text-muted-foreground">Tag who needs to see this: doctors, family, insurance, etc.</span>
          <TagInput value={fields.tags} onChange={(tags) => setFields((f) => ({ ...f, tags }))} placeholder="Add tags like 'cardiologist', 'family', 'insurance'..." />
        </div>
        <TextField label="Additional Notes" rows={2} value={fields.notes ?? ""} onChange={set("notes")} placeholder="Personal notes, follow-up needed, etc." />
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonStyles.outline} onClick={cancel}>
            Cancel
          </button>
          <button type="submit" className={buttonStyles.default} disabled={saving}>
            {editing ? "Update Event" : "Add Event"}
          </button>
        </div>
      </form>
    </SimpleDialog>
  );
}
