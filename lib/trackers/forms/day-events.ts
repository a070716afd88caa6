// Fields the joint and skin event forms share: severity, treatment and its
// response, duration and ER, attachments named by the tracker, notes and tags.
import { attachmentsField, NOTES_FIELD } from "./common";
import type { EntryFormSection, FormField, FormState } from "./schema";

const treated = (form: FormState) => Array.isArray(form.treatmentApplied) && form.treatmentApplied.length > 0;
const outOf = (max: number) => (value: FormState[string]) => (typeof value === "number" ? `${value}/${max}` : "not set");

/** A box stored as true or false. */
export const checkBox = (name: string, label: string, section: string): FormField => ({ name, kind: "boolean", label, section });

export const chipList = (name: string, label: string, section: string, options: FormField["options"], keepEmpty = true): FormField => ({
  name,
  kind: "list",
  label,
  section,
  options,
  ...(keepEmpty ? { keepEmpty } : {}),
});

export function severityField(tracker: string): FormField {
  return { name: "severity", kind: "scale", label: "Severity", section: "severity", voiceSlot: `${tracker}:severity`, allowNone: false };
}

/** A 0..max scale headed by its value ("Itchiness: 3/10"). */
export function ratedField(name: string, label: string, section: string, max: number, voiceSlot: string, heading = label): FormField {
  return { name, kind: "scale", label, section, max, voiceSlot, heading: (form) => `${heading}: ${outOf(max)(form[name])}` };
}

export const TREATMENT_SECTIONS: readonly EntryFormSection[] = [
  { id: "treatment", title: "Treatment Applied" },
  { id: "response", title: "Treatment Response" },
  { id: "duration", title: "Duration / ER" },
];

/** Treatments, the 1-5 response while one is ticked, duration and the ER box. */
export function treatmentFields(tracker: string, treatments: readonly string[], durationPlaceholder: string): FormField[] {
  return [
    chipList("treatmentApplied", "Treatment Applied", "treatment", treatments, false),
    {
      ...ratedField("treatmentResponse", "How much it helped", "response", 5, `${tracker}:treatmentResponse`, "Treatment helped"),
      scaleKind: "benefit",
      allowNone: false,
      showWhen: treated,
      clearWhenHidden: true,
    },
    { name: "duration", kind: "text", label: "Duration", section: "duration", placeholder: durationPlaceholder },
    checkBox("erVisitRequired", "ER / EMS required", "duration"),
  ];
}

export const CLOSING_SECTIONS: readonly EntryFormSection[] = [
  { id: "notes", title: "Notes" },
  { id: "tags", title: "Tags" },
];

/** Attachments (under the field name and with the failure alert the tracker uses), notes and tags. */
export function closingFields(attachments: { name?: string; prefix: string; label: string; help: string; failed: string }): FormField[] {
  return [
    {
      ...attachmentsField(attachments.label, attachments.help),
      name: attachments.name ?? "attachmentImages",
      attachments: { prefix: attachments.prefix, tooMany: (n) => `Max ${n} files`, failed: attachments.failed },
    },
    { ...NOTES_FIELD, label: "Notes (Optional)" },
    { name: "tags", kind: "list", control: "tags", label: "Tags (Optional)", section: "tags", placeholder: "Tags..." },
  ];
}
