// Entry forms as data: which fields a tracker's dialog edits, and how each
// becomes an entry field (trimmed text, numbers, boxes stored only when ticked,
// lists left out when empty).

export type FieldKind =
  /** Free text, trimmed, left out when blank. */
  | "text"
  /** Decimal number typed as text, left out when empty or not a number. */
  | "number"
  /** Whole-number part of the typed text. */
  | "integer"
  /** A box: stored as true only when ticked. */
  | "flag"
  /** Chips: left out when empty, unless `keepEmpty`. */
  | "list"
  /** One option; left out when it holds `unset`. */
  | "choice"
  /** A 0..10 scale value, left out when not reported. */
  | "scale";

export interface FormField {
  name: string;
  kind: FieldKind;
  /** The choice value that means "not given". */
  unset?: string;
  keepEmpty?: boolean;
}

export interface EntryFormSection {
  id: string;
  title: string;
}

export interface EntryFormSchema {
  fields: readonly FormField[];
  sections: readonly EntryFormSection[];
}

export type FormState = Record<string, string | boolean | number | string[] | undefined>;

function fieldValue(field: FormField, raw: FormState[string]): unknown {
  switch (field.kind) {
    case "text": {
      const text = typeof raw === "string" ? raw.trim() : "";
      return text || undefined;
    }
    case "number":
    case "integer": {
      const text = typeof raw === "string" ? raw.trim() : typeof raw === "number" ? String(raw) : "";
      const value = field.kind === "number" ? Number.parseFloat(text) : Number.parseInt(text, 10);
      return text && Number.isFinite(value) ? value : undefined;
    }
    case "flag":
      return raw === true ? true : undefined;
    case "list": {
      const list = Array.isArray(raw) ? raw : [];
      return list.length > 0 || field.keepEmpty ? [...list] : undefined;
    }
    case "choice":
      return typeof raw === "string" && raw !== "" && raw !== field.unset ? raw : undefined;
    case "scale":
      return typeof raw === "number" && Number.isFinite(raw) ? raw : undefined;
  }
}

/** The entry fields of a filled form; fields without a value are absent. */
export function entryFieldsFromForm(schema: EntryFormSchema, form: FormState): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const field of schema.fields) {
    const value = fieldValue(field, form[field.name]);
    if (value !== undefined) out[field.name] = value;
  }
  return out;
}

/** The form state of a stored entry (numbers back to text, unset choices restored). */
export function formFromEntry(schema: EntryFormSchema, entry: Record<string, unknown>): FormState {
  const form: FormState = {};
  for (const field of schema.fields) {
    const value = entry[field.name];
    if (field.kind === "number" || field.kind === "integer") form[field.name] = typeof value === "number" ? String(value) : "";
    else if (field.kind === "flag") form[field.name] = value === true;
    else if (field.kind === "list") form[field.name] = Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : [];
    else if (field.kind === "choice") form[field.name] = typeof value === "string" ? value : (field.unset ?? "");
    else if (field.kind === "scale") form[field.name] = typeof value === "number" ? value : undefined;
    else form[field.name] = typeof value === "string" ? value : "";
  }
  return form;
}

/** An empty form. */
export function emptyForm(schema: EntryFormSchema): FormState {
  return formFromEntry(schema, {});
}

/** The old entry overlaid with the form: fields the form now leaves empty are dropped. */
export function overlayEntry<T extends Record<string, unknown>>(schema: EntryFormSchema, old: T, fields: Record<string, unknown>): T {
  const kept: Record<string, unknown> = { ...old };
  for (const field of schema.fields) delete kept[field.name];
  return { ...kept, ...fields } as T;
}
