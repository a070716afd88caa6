// Entry forms as data: which fields a tracker's dialog edits, how each is shown
// (label, section, control, options, hint, when it shows) and how each becomes
// an entry field (trimmed text, numbers, boxes stored only when ticked, lists
// left out when empty). `<SchemaForm>` renders a schema; this module holds the
// pure rules so they are tested without a page.
import type { QuantityId } from "@/lib/quantities/quantities";
import { numberBoxText } from "@/lib/quantities/locale";
import { readTypedNumber, readTypedPair, typedNumberValue } from "@/lib/quantities/typedNumber";
import type { Option } from "../definitions/shape";
import type { FormCheck } from "./checks";

export type FieldKind =
  /** Free text, trimmed, left out when blank. */
  | "text"
  /** Decimal number typed as text, left out when empty or not a number. */
  | "number"
  /** Whole-number part of the typed text. */
  | "integer"
  /** A box: stored as true only when ticked. */
  | "flag"
  /** A box stored as true or false (always). */
  | "boolean"
  /** Chips: left out when empty, unless `keepEmpty`. */
  | "list"
  /** One option; left out when it holds `unset`. */
  | "choice"
  /** A 0..10 scale value, left out when not reported. */
  | "scale"
  /** A number and a unit ("0.5 minutes"), stored as one text; left out without a number. */
  | "duration";

/** How a field is drawn; each kind has a default (see `controlOf`). */
export type Control =
  | "text"
  | "textarea"
  | "number"
  | "box"
  | "checks"
  | "select"
  /** One choice as a row of buttons (the options' labels and descriptions). */
  | "buttons"
  /** A range slider for number and integer fields (`min`, `max`, `step`). */
  | "slider"
  | "date"
  | "time"
  | "scale"
  | "duration"
  | "attachments"
  | "tags"
  /** The last line of a chip list: an "Other:" box and the text of a value the list does not offer. */
  | "other";

export type FormValue = string | boolean | number | string[] | undefined;
export type FormState = Record<string, FormValue>;

/** Options as plain texts (stored as shown) or value/label pairs; a function when they follow the form. */
export type OptionList = readonly (string | Option)[];
export type OptionSource = OptionList | ((form: FormState) => OptionList);

/** Shown while `field` is ticked (no `equals`) or holds `equals`; or a function of the form. */
export type ShowWhen = { field: string; equals?: string | boolean } | ((form: FormState) => boolean);

/**
 * The quantity a field holds, so a save refuses what no body can read: its
 * id, or the id with the unit (fixed, or the value of the field holding it).
 * A duration's unit is the one typed with it.
 */
export type Measure = QuantityId | { quantity: QuantityId; unit?: string; unitFrom?: string };

export type FormField = {
  name: string;
  kind: FieldKind;
  /** The visible label (for boxes, the box's text). Fields without one are not drawn by the form. */
  label?: string;
  /** The section id the field is drawn in. */
  section?: string;
  control?: Control;
  /** The choices; on a text field, suggestions offered while typing. */
  options?: OptionSource;
  /** A first, empty choice of a select ("Select recovery time"). */
  emptyChoice?: string;
  placeholder?: string;
  /** A line above the control that reads the form ("Effectiveness: 6/10"). */
  heading?: (form: FormState) => string;
  /** A line under the control; a function when it follows the form (the chosen type's description). */
  hint?: string | ((form: FormState) => string);
  /** What the field measures; its bounds are checked on save. */
  measures?: Measure;
  /** The field's own range, checked on save (within the bounds of what it measures). */
  min?: number;
  max?: number;
  step?: number;
  rows?: number;
  showWhen?: ShowWhen;
  /** A hidden field normally keeps what was typed; with this it is emptied as it hides. */
  clearWhenHidden?: boolean;
  /** Left out of the stored entry while this is false (a value that only belongs to some choices of another field). */
  storeWhen?: (form: FormState) => boolean;
  /** The choice value that means "not given". */
  unset?: string;
  /** The value of a new form, and of an entry that lacks the field. */
  initial?: FormValue;
  keepEmpty?: boolean;
  /** A value that is stored as absent (a range of motion left at full). */
  omitValue?: number;
  /** Scale extras. */
  voiceSlot?: string;
  scaleKind?: "severity" | "benefit";
  allowNone?: boolean;
  /** Button choices in two columns rather than four (long labels with descriptions). */
  columns?: 2 | 4;
  /** Slider marks, left to right. */
  marks?: readonly string[];
  /** Attachment picker texts. */
  helpText?: string;
  /** Attachment picker: the tracker named in the blob keys, and its alerts. */
  attachments?: { prefix: string; tooMany?: (maxFiles: number) => string; failed?: string };
  /** Duration units, and the one a new form starts with (else the first). */
  units?: readonly string[];
  defaultUnit?: string;
  /** Drawn and edited, but not stored as its own field (the schema's `pack` folds it into others). */
  transient?: boolean;
};

export type EntryFormSection = {
  id: string;
  title: string;
  /** A list field whose number of chosen values is shown after the title, in parentheses. */
  countOf?: string;
  /** A line at the top of the open section. */
  note?: string;
  /** Drawn open, without a fold (the first fields of a dialog). */
  fixed?: boolean;
  /** Drawn open as a group under its title (none when empty) instead of folded; left out while none of its fields shows. */
  plain?: boolean;
  /** The fields side by side in a grid of this many columns (two on narrow screens). */
  columns?: 2 | 3;
};

/**
 * A form whose stored shape differs from its fields: `toEntry` turns the
 * fields' values into the entry's fields (folding transient fields into
 * others, deriving values); `toForm` reads a stored entry back into field
 * values. `owns` names the entry fields `toEntry` decides, so an edit drops
 * them from the old entry where `toEntry` now leaves them out.
 */
export type FormPacking = {
  owns: readonly string[];
  toEntry: (fields: Record<string, unknown>, form: FormState) => Record<string, unknown>;
  toForm: (entry: Record<string, unknown>) => Record<string, unknown>;
};

export type EntryFormSchema = {
  fields: readonly FormField[];
  sections: readonly EntryFormSection[];
  pack?: FormPacking;
  /** The form's own save-time rules between fields (see `checks.ts`). */
  checks?: readonly FormCheck[];
};

const DEFAULT_CONTROL: Record<FieldKind, Control> = {
  text: "text",
  number: "number",
  integer: "number",
  flag: "box",
  boolean: "box",
  list: "checks",
  choice: "select",
  scale: "scale",
  duration: "duration",
};

export const controlOf = (field: FormField): Control => field.control ?? DEFAULT_CONTROL[field.kind];

export const optionValue = (option: string | Option) => (typeof option === "string" ? option : option.value);
export const optionLabel = (option: string | Option) => (typeof option === "string" ? option : option.label);

export function optionsOf(field: FormField, form: FormState): OptionList {
  const source = field.options ?? [];
  return typeof source === "function" ? source(form) : source;
}

export function isShown(field: FormField, form: FormState): boolean {
  const rule = field.showWhen;
  if (!rule) return true;
  if (typeof rule === "function") return rule(form);
  return rule.equals === undefined ? form[rule.field] === true : form[rule.field] === rule.equals;
}

/** The entry field holding attachment keys (most forms: `attachmentImages`). */
export function attachmentFieldOf(schema: EntryFormSchema): string {
  return schema.fields.find((f) => controlOf(f) === "attachments")?.name ?? "attachmentImages";
}

/** The label of a stored value in an option list; the value itself when the list has no such value. */
export function labelOf(options: OptionList, value: string): string {
  const found = options.find((o) => optionValue(o) === value);
  return found === undefined ? value : optionLabel(found);
}

function fieldValue(field: FormField, raw: FormValue): unknown {
  switch (field.kind) {
    case "text": {
      const text = typeof raw === "string" ? raw.trim() : "";
      if (!field.measures) return text || undefined;
      // A measured text ("120/80") is stored in plain digits, so every reader of it can read it.
      const pair = readTypedPair(text);
      return pair.kind === "pair" ? pair.values.join("/") : text || undefined;
    }
    case "number":
    case "integer": {
      const read = typeof raw === "number" ? raw : typeof raw === "string" ? typedNumberValue(raw) : undefined;
      if (read === undefined || !Number.isFinite(read)) return undefined;
      const value = field.kind === "integer" ? Math.trunc(read) : read;
      return value !== field.omitValue ? value : undefined;
    }
    case "flag":
      return raw === true ? true : undefined;
    case "boolean":
      return raw === true;
    case "list": {
      const list = Array.isArray(raw) ? raw : [];
      return list.length > 0 || field.keepEmpty ? [...list] : undefined;
    }
    case "choice":
      return typeof raw === "string" && raw !== "" && raw !== field.unset ? raw : undefined;
    case "scale":
      return typeof raw === "number" && Number.isFinite(raw) ? raw : undefined;
    case "duration": {
      const { amount, unit } = splitDuration(raw, field.units ?? [], defaultUnitOf(field));
      const value = typedNumberValue(amount);
      return value === undefined ? undefined : `${value} ${unit}`;
    }
  }
}

const DURATION = /^\s*(\d+(?:\.\d+)?)?\s*(.*)$/;

/**
 * A duration text split into its number (may be empty) and unit. A form's
 * text ends in one of the units, and whatever was typed before it is the
 * amount ("0,5 hours", "abc minutes"); a stored text that is not
 * number-and-unit ("ongoing") gives no number and the default unit.
 */
export function splitDuration(value: unknown, units: readonly string[], fallbackUnit: string): { amount: string; unit: string } {
  const text = typeof value === "string" ? value.trim() : "";
  const named = [...units].sort((a, b) => b.length - a.length).find((u) => text === u || text.endsWith(` ${u}`));
  if (named) return { amount: text.slice(0, -named.length).trim(), unit: named };
  const [, amount = "", rest = ""] = DURATION.exec(text) ?? [];
  const unit = rest.trim();
  if (amount === "" && unit !== "" && !units.includes(unit)) return { amount: "", unit: fallbackUnit };
  return { amount, unit: unit || fallbackUnit };
}

const defaultUnitOf = (field: FormField) => field.defaultUnit ?? field.units?.[0] ?? "minutes";

/** The entry fields of a filled form; fields without a value are absent. */
export function entryFieldsFromForm(schema: EntryFormSchema, form: FormState): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const field of schema.fields) {
    if (field.storeWhen && !field.storeWhen(form)) continue;
    const value = field.transient ? undefined : fieldValue(field, form[field.name]);
    if (value !== undefined) out[field.name] = value;
  }
  if (!schema.pack) return out;
  const transient = Object.fromEntries(schema.fields.filter((f) => f.transient).map((f) => [f.name, fieldValue(f, form[f.name])]));
  const packed = schema.pack.toEntry({ ...out, ...transient }, form);
  for (const field of schema.fields) if (field.transient) delete packed[field.name];
  for (const [name, value] of Object.entries(packed)) if (value === undefined) delete packed[name];
  return packed;
}

function formValue(field: FormField, stored: unknown): FormValue {
  const value = stored === undefined ? field.initial : stored;
  switch (field.kind) {
    case "number":
    case "integer":
      return storedNumberText(value);
    case "flag":
    case "boolean":
      return value === true;
    case "list":
      return Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : [];
    case "choice":
      return typeof value === "string" ? value : (field.unset ?? "");
    case "scale":
      return typeof value === "number" ? value : undefined;
    case "text":
      return typeof value === "string" ? value : "";
    case "duration": {
      // A stored amount is written with a point; the box shows it the way the locale writes it.
      const { amount, unit } = splitDuration(value, field.units ?? [], defaultUnitOf(field));
      const stored = amount === "" ? undefined : Number(amount);
      return `${stored === undefined || !Number.isFinite(stored) ? amount : numberBoxText(stored)} ${unit}`;
    }
  }
}

/**
 * A stored number as its box shows it. A number kept as text (written by
 * another program, or by an older version) is shown as a number too, and a
 * text that holds none stays as it is, so the box shows it and the save
 * refuses it instead of leaving the field out without a word.
 */
function storedNumberText(value: unknown): string {
  if (typeof value === "number") return Number.isFinite(value) ? numberBoxText(value) : "";
  if (typeof value !== "string") return "";
  const stored = readTypedNumber(value, STORED_LOCALE);
  return stored.kind === "number" ? numberBoxText(stored.value) : value;
}

/** The locale stored texts are written in: digits and a decimal point. */
const STORED_LOCALE = "en-US";

/** The form state of a stored entry (numbers back to text, unset choices restored). */
export function formFromEntry(schema: EntryFormSchema, stored: Record<string, unknown>): FormState {
  const entry = schema.pack && Object.keys(stored).length > 0 ? schema.pack.toForm(stored) : stored;
  const form: FormState = {};
  for (const field of schema.fields) form[field.name] = formValue(field, entry[field.name]);
  return form;
}

/** An empty form. */
export function emptyForm(schema: EntryFormSchema): FormState {
  return formFromEntry(schema, {});
}

/**
 * The form after a change has settled: chips that a field's options (which
 * follow the form, like symptoms filtered by type) no longer offer are dropped,
 * and hidden fields marked `clearWhenHidden` are emptied. What the user cannot
 * see or untick never raises a flag and is never saved.
 */
export function settleForm(schema: EntryFormSchema, form: FormState): FormState {
  let out = form;
  const set = (name: string, value: FormValue) => {
    if (out === form) out = { ...form };
    out[name] = value;
  };
  for (const field of schema.fields) {
    const value = out[field.name];
    if (field.kind === "list" && typeof field.options === "function" && Array.isArray(value)) {
      const offered = new Set(optionsOf(field, out).map(optionValue));
      const kept = value.filter((v) => offered.has(v));
      if (kept.length !== value.length) set(field.name, kept);
    }
    if (field.clearWhenHidden && !isShown(field, out)) {
      const cleared = formValue({ ...field, initial: undefined }, undefined);
      if (JSON.stringify(cleared) !== JSON.stringify(value)) set(field.name, cleared);
    }
  }
  return out;
}

/** The old entry overlaid with the form: fields the form now leaves empty are dropped. */
export function overlayEntry<T extends Record<string, unknown>>(schema: EntryFormSchema, old: T, fields: Record<string, unknown>): T {
  const kept: Record<string, unknown> = { ...old };
  for (const field of schema.fields) delete kept[field.name];
  for (const name of schema.pack?.owns ?? []) delete kept[name];
  return { ...kept, ...fields } as T;
}
