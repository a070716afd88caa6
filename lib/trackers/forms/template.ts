// Pieces of the one-row-per-entry trackers' dialogs: the type grid, groups
// shown by type, the overall severity, "Actions taken", notes and tags. Every
// group is drawn open; a group's fields keep their values while it is hidden.
import type { EpisodeType, Option } from "../definitions/shape";
import { isShown, type EntryFormSection, type FormField, type FormState, type OptionSource } from "./schema";

export const box = (name: string, label: string, section: string): FormField => ({ name, kind: "flag", label, section });
/** A checklist with its name shown above it (the boxes' group is otherwise named for screen readers only). */
export const checks = (name: string, label: string, section: string, options: OptionSource): FormField => ({ name, kind: "list", label, section, options, heading: () => label });
export const pick = (name: string, label: string, section: string, options: readonly Option[], emptyChoice: string): FormField => ({
  name,
  kind: "choice",
  label,
  section,
  options,
  emptyChoice,
});
export const text = (name: string, label: string, section: string, placeholder?: string): FormField => ({ name, kind: "text", label, section, placeholder });
/** A number field read as a decimal ("number") or a whole number ("integer"). */
export const amount = (name: string, label: string, section: string, kind: "number" | "integer", placeholder?: string, extra: Partial<FormField> = {}): FormField => ({
  name,
  kind,
  label,
  section,
  placeholder,
  ...extra,
});

/** Fields shown only while the type is one of `types` (and their own condition holds). */
export function forTypes(typeField: string, types: readonly string[], fields: readonly FormField[]): FormField[] {
  return fields.map((field) => ({ ...field, showWhen: (form: FormState) => types.includes(String(form[typeField] ?? "")) && isShown(field, form) }));
}

/** Fields shown while `test` holds (and their own condition). */
export function shownWhile(test: (form: FormState) => boolean, fields: readonly FormField[]): FormField[] {
  return fields.map((field) => ({ ...field, showWhen: (form: FormState) => test(form) && isShown(field, form) }));
}

export const plain = (id: string, title = ""): EntryFormSection => ({ id, title, plain: true });

/** The type grid: icon and name per button, the description beneath; a new entry starts on `initial`. */
export function typeCardsField(typeField: string, types: readonly EpisodeType[], question: string, initial: string): FormField {
  return {
    name: typeField,
    kind: "choice",
    control: "buttons",
    columns: 2,
    label: question,
    section: "type",
    initial,
    options: types.map((t) => ({ value: t.id, label: `${t.icon} ${t.name}`, description: t.description })),
  };
}

/** The overall 1-10 severity (no 0); the page draws the line above it. */
export const severityField = (key: string, section = "severity"): FormField => ({
  name: "severity",
  kind: "scale",
  label: "Overall severity",
  section,
  max: 10,
  allowNone: false,
  voiceSlot: `${key}:severity`,
});

export const actionBoxes = (actions: readonly (readonly [string, string])[]) => actions.map(([name, label]) => box(name, label, "actions"));

export function closingFields(notesPlaceholder = "Anything else worth capturing..."): FormField[] {
  return [
    { name: "notes", kind: "text", control: "textarea", rows: 3, label: "Notes", section: "notes", placeholder: notesPlaceholder },
    { name: "tags", kind: "list", control: "tags", label: "Tags", section: "tags", placeholder: "Add tags...", keepEmpty: true },
  ];
}

/** The groups every template dialog ends with, after its own. */
export const CLOSING_SECTIONS: readonly EntryFormSection[] = [plain("severity"), plain("actions", "Actions taken"), plain("notes"), plain("tags", "Tags")];
