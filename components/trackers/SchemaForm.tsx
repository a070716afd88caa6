// Any tracker's entry fields, drawn from its schema: one folding section per
// schema section, each field by its control. A page passes slots for what its
// schema cannot say (a section title that reads the form, a line of its own).
import type { ReactNode } from "react";
import {
  controlOf,
  isShown,
  optionLabel,
  optionsOf,
  optionValue,
  type EntryFormSchema,
  type EntryFormSection,
  splitDuration,
  type FormField,
  type FormState,
} from "@/lib/trackers/forms/schema";
import { AttachmentPicker } from "./AttachmentPicker";
import { ButtonChoice, CheckBox, CheckList, DurationField, FoldingSection, NumberField, OtherInput, PlainSection, SelectField, Slider, TextField } from "./FormControls";
import { SeverityScale } from "./SeverityScale";
import { TagInput } from "./TagInput";

export type SectionSlot = {
  /** Replaces the section's title. */
  title?: ReactNode;
  /** Drawn before the section's fields. */
  before?: ReactNode;
  /** Drawn after the section's fields. */
  after?: ReactNode;
  /** Drawn in place of the named field; null draws nothing (another field's slot draws it). */
  fields?: Record<string, ReactNode>;
};

export type SchemaFormProps = {
  schema: EntryFormSchema;
  values: FormState;
  onChange: (patch: FormState) => void;
  slots?: Record<string, SectionSlot>;
  /** Keys of attachments stored by the picker, so a cancelled dialog can remove them. */
  onAttachmentsAdded?: (keys: string[]) => void;
};

const textOf = (values: FormState, name: string) => String(values[name] ?? "");
const listOf = (values: FormState, name: string) => (Array.isArray(values[name]) ? (values[name] as string[]) : []);

type FieldProps = { field: FormField; hint: string | undefined } & Omit<SchemaFormProps, "schema" | "slots">;

/** The field's control; text, number and select controls draw the hint themselves. */
function Control({ field, hint, values, onChange, onAttachmentsAdded }: FieldProps) {
  const label = field.label ?? field.name;
  const set = (value: FormState[string]) => onChange({ [field.name]: value });
  const options = optionsOf(field, values);
  switch (controlOf(field)) {
    case "box":
      // A list drawn as one box holds all its options while ticked (the trackers an entry is also listed in).
      if (field.kind === "list") {
        const all = options.map(optionValue);
        return <CheckBox label={label} checked={listOf(values, field.name).length > 0} onChange={(on) => set(on ? all : [])} />;
      }
      return <CheckBox label={label} checked={values[field.name] === true} onChange={set} />;
    case "checks":
      return (
        <CheckList
          legend={label}
          options={options.map((o) => ({ value: optionValue(o), label: optionLabel(o) }))}
          value={listOf(values, field.name)}
          onChange={set}
        />
      );
    case "select":
      return (
        <>
          <SelectField
            label={label}
            value={textOf(values, field.name)}
            options={options.map((o) => ({ value: optionValue(o), label: optionLabel(o) }))}
            placeholder={field.emptyChoice}
            onChange={set}
          />
          {hint && <p className="text-xs text-muted-foreground">{hint}</p>}
        </>
      );
    case "buttons":
      return (
        <ButtonChoice
          label={label}
          value={textOf(values, field.name)}
          options={options.map((o) => (typeof o === "string" ? { value: o, label: o } : o))}
          columns={field.columns}
          onChange={set}
        />
      );
    case "slider":
      return (
        <Slider
          label={label}
          value={textOf(values, field.name)}
          min={field.min ?? 0}
          max={field.max ?? 10}
          step={field.step ?? 1}
          marks={field.marks}
          hideLabel={field.heading !== undefined}
          onChange={set}
        />
      );
    case "number":
      return (
        <NumberField
          label={label}
          value={textOf(values, field.name)}
          placeholder={field.placeholder}
          hint={hint}
          onChange={set}
        />
      );
    case "scale":
      return (
        <SeverityScale
          value={typeof values[field.name] === "number" ? (values[field.name] as number) : undefined}
          onChange={set}
          max={field.max ?? 10}
          title={label}
          voiceSlot={field.voiceSlot}
          kind={field.scaleKind}
          allowNone={field.allowNone}
        />
      );
    case "duration": {
      const units = field.units ?? ["minutes"];
      const { amount, unit } = splitDuration(values[field.name], units, field.defaultUnit ?? units[0]);
      return (
        <DurationField
          label={label}
          amount={amount}
          unit={unit}
          units={units}
          placeholder={field.placeholder}
          hint={hint}
          onChange={(a, u) => set(`${a} ${u}`)}
        />
      );
    }
    case "attachments":
      return (
        <AttachmentPicker
          value={listOf(values, field.name)}
          label={label}
          helpText={field.helpText}
          prefix={field.attachments?.prefix}
          tooManyText={field.attachments?.tooMany}
          failedText={field.attachments?.failed}
          onChange={(keys, added) => {
            if (added) onAttachmentsAdded?.(added);
            set(keys);
          }}
        />
      );
    case "other":
      return <OtherInput label={label} value={textOf(values, field.name)} placeholder={field.placeholder} onChange={set} />;
    case "tags":
      return <TagInput value={listOf(values, field.name)} placeholder={field.placeholder} onChange={set} />;
    case "text":
    case "textarea":
    case "date":
    case "time":
      return (
        <TextField
          label={label}
          type={field.control === "date" || field.control === "time" ? field.control : "text"}
          rows={field.control === "textarea" ? (field.rows ?? 3) : undefined}
          value={textOf(values, field.name)}
          placeholder={field.placeholder}
          hint={hint}
          suggestions={field.options ? options.map(optionLabel) : undefined}
          onChange={set}
        />
      );
  }
}

const DRAWS_HINT = new Set(["select", "number", "duration", "text", "textarea", "date", "time"]);

function Field(props: Omit<FieldProps, "hint">) {
  const { field, values } = props;
  const hint = typeof field.hint === "function" ? field.hint(values) : field.hint;
  return (
    <div className="space-y-1">
      {field.heading && <p className="text-sm font-medium">{field.heading(values)}</p>}
      <Control {...props} hint={hint} />
      {hint && !DRAWS_HINT.has(controlOf(field)) && <p className="text-xs text-muted-foreground">{hint}</p>}
    </div>
  );
}

function sectionTitle(section: EntryFormSection, values: FormState): string {
  return section.countOf ? `${section.title} (${listOf(values, section.countOf).length})` : section.title;
}

/** A section whose every field is hidden (post-surgical context on an acute episode) is not drawn. */
export function isHiddenSection(schema: EntryFormSchema, section: EntryFormSection, values: FormState): boolean {
  const own = schema.fields.filter((f) => f.section === section.id && f.label !== undefined);
  return own.length > 0 && own.every((f) => !isShown(f, values));
}

const GRID = { 2: "grid grid-cols-2 gap-2", 3: "grid grid-cols-2 gap-2 sm:grid-cols-3" } as const;

function Fields({ columns, children }: { columns?: 2 | 3; children: ReactNode }) {
  return columns ? <div className={GRID[columns]}>{children}</div> : <>{children}</>;
}

export function SchemaForm({ schema, values, onChange, slots = {}, onAttachmentsAdded }: SchemaFormProps) {
  return (
    <>
      {schema.sections.map((section) => {
        const slot = slots[section.id] ?? {};
        const fields = schema.fields.filter((f) => f.section === section.id && f.label !== undefined && isShown(f, values));
        if (isHiddenSection(schema, section, values) && !slots[section.id]) return null;
        const title = slot.title ?? sectionTitle(section, values);
        const Section = section.plain ? PlainSection : FoldingSection;
        return (
          <Section key={section.id} title={title} fixed={section.fixed}>
            {section.note && <p className="text-xs text-muted-foreground">{section.note}</p>}
            {slot.before}
            <Fields columns={section.columns}>
              {fields.map((field) =>
                slot.fields?.[field.name] !== undefined ? (
                  slot.fields[field.name] !== null && <div key={field.name}>{slot.fields[field.name]}</div>
                ) : (
                  <Field key={field.name} field={field} values={values} onChange={onChange} onAttachmentsAdded={onAttachmentsAdded} />
                ),
              )}
            </Fields>
            {slot.after}
          </Section>
        );
      })}
    </>
  );
}
