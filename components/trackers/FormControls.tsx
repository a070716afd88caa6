// Small form pieces the entry dialogs are built from; native controls, so
// they work by keyboard and speak to screen readers without extra wiring.
import { useId, useRef, useState, type ReactNode } from "react";
import { ChevronDown, ChevronRight } from "lucide-react";
import { numberBoxText } from "@/lib/quantities/locale";
import { typedNumberProblem, typedNumberValue } from "@/lib/quantities/typedNumber";
import { nameOfLabel } from "@/lib/trackers/forms/checks";

const FIELD = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";

/** A titled block that opens on a click (`defaultOpen`: open at first); `fixed` draws it open with no fold. */
export function FoldingSection({
  title,
  children,
  fixed = false,
  defaultOpen = false,
}: {
  title: ReactNode;
  children: ReactNode;
  fixed?: boolean;
  defaultOpen?: boolean;
}) {
  const [open, setOpen] = useState(defaultOpen);
  const id = useId();
  if (fixed) {
    return (
      <section className="space-y-3 rounded-md border border-border p-3" aria-label={typeof title === "string" ? title : undefined}>
        {children}
      </section>
    );
  }
  return (
    <div className="rounded-md border border-border">
      <button
        type="button"
        aria-expanded={open}
        aria-controls={id}
        className="flex min-h-11 w-full items-center justify-between px-3 text-left text-sm font-medium hover:bg-accent"
        onClick={() => setOpen(!open)}
      >
        <span>{title}</span>
        {open ? <ChevronDown aria-hidden className="h-4 w-4" /> : <ChevronRight aria-hidden className="h-4 w-4" />}
      </button>
      {open && (
        <div id={id} className="space-y-3 border-t border-border p-3">
          {children}
        </div>
      )}
    </div>
  );
}

export function CheckBox({ label, checked, onChange }: { label: string; checked: boolean; onChange: (checked: boolean) => void }) {
  return (
    <label className="flex min-h-11 items-center gap-2 text-sm">
      <input type="checkbox" className="h-5 w-5" checked={checked} onChange={(e) => onChange(e.target.checked)} />
      {label}
    </label>
  );
}

type Choice = { value: string; label: string };

/** Boxes for a chip list; the stored values are the options' values, shown by their labels. */
export function CheckList({ legend, options, value, onChange }: { legend: string; options: readonly Choice[]; value: string[]; onChange: (next: string[]) => void }) {
  return (
    <fieldset>
      <legend className="sr-only">{legend}</legend>
      <div className="grid grid-cols-1 gap-x-3 sm:grid-cols-2">
        {options.map((option) => (
          <CheckBox
            key={option.value}
            label={option.label}
            checked={value.includes(option.value)}
            onChange={(on) => onChange(on ? [...value, option.value] : value.filter((v) => v !== option.value))}
          />
        ))}
      </div>
    </fieldset>
  );
}

export function SelectField({ label, value, options, onChange, placeholder }: { label: string; value: string; options: readonly Choice[]; onChange: (value: string) => void; placeholder?: string }) {
  return (
    <label className="block space-y-1 text-sm">
      <span className="font-medium">{label}</span>
      <select className={FIELD} value={value} onChange={(e) => onChange(e.target.value)}>
        {placeholder !== undefined && <option value="">{placeholder}</option>}
        {options.map((o) => (
          <option key={o.value} value={o.value}>
            {o.label}
          </option>
        ))}
      </select>
    </label>
  );
}

type InputProps = { label: string; value: string; onChange: (value: string) => void; placeholder?: string; hint?: string };

/** A hint under a field, outside its label so the field's name stays short; the field points at it. */
function Hint({ id, hint }: { id: string; hint?: string }) {
  return hint ? (
    <span id={id} className="block text-xs text-muted-foreground">
      {hint}
    </span>
  ) : null;
}

type TextProps = InputProps & {
  rows?: number;
  type?: "text" | "date" | "time" | "email" | "tel" | "url";
  /** Texts the browser offers while typing (known allergens under a food field). */
  suggestions?: readonly string[];
};

export function TextField({ label, value, onChange, placeholder, hint, rows, type = "text", suggestions }: TextProps) {
  const hintId = useId();
  const listId = useId();
  const described = hint ? hintId : undefined;
  const offered = suggestions && suggestions.length > 0 ? listId : undefined;
  return (
    <div className="space-y-1 text-sm">
      <label className="block space-y-1">
        <span className="font-medium">{label}</span>
        {rows ? (
          <textarea className={FIELD} rows={rows} value={value} placeholder={placeholder} aria-describedby={described} onChange={(e) => onChange(e.target.value)} />
        ) : (
          <input type={type} className={FIELD} value={value} placeholder={placeholder} aria-describedby={described} list={offered} onChange={(e) => onChange(e.target.value)} />
        )}
      </label>
      {offered && (
        <datalist id={offered}>
          {suggestions?.map((s) => <option key={s} value={s} />)}
        </datalist>
      )}
      <Hint id={hintId} hint={hint} />
    </div>
  );
}

/**
 * The last line of a chip list: an "Other:" box and the text of a value the
 * list does not offer. The box is ticked while the text holds something;
 * ticking it moves to the text, unticking it empties the text.
 */
export function OtherInput({ label, value, onChange, placeholder }: InputProps) {
  const input = useRef<HTMLInputElement>(null);
  return (
    <div className="flex flex-wrap items-center gap-x-3 text-sm">
      <label className="flex min-h-11 items-center gap-2">
        <input
          type="checkbox"
          className="h-5 w-5"
          checked={value.trim() !== ""}
          onChange={(e) => (e.target.checked ? input.current?.focus() : onChange(""))}
        />
        Other:
      </label>
      <input ref={input} aria-label={label} className={`${FIELD} min-w-0 flex-1`} value={value} placeholder={placeholder} onChange={(e) => onChange(e.target.value)} />
    </div>
  );
}

/** `problem`: the page's own refusal of a number the box reads (one out of its range), shown as the box shows its own. */
type NumberInputProps = { value: string; onChange: (value: string) => void; placeholder?: string; problem?: string };

/**
 * A number box without a label of its own (a page that lays several out
 * under one name names each by `aria-label`). It is a text box so that what
 * was typed stays as typed and reaches the form, which reads it with
 * `readTypedNumber` on save; a text that reads as no number is marked invalid
 * and, once the box is left, says why under it.
 */
export function NumberInput({
  value,
  onChange,
  placeholder,
  problem: pageProblem,
  name,
  id,
  ...aria
}: NumberInputProps & { name?: string; id?: string; "aria-label"?: string; "aria-describedby"?: string }) {
  const [left, setLeft] = useState(false);
  const problemId = useId();
  const problem = typedNumberProblem(nameOfLabel(name ?? aria["aria-label"] ?? "This box"), value) ?? pageProblem;
  const described = [aria["aria-describedby"], problem && left ? problemId : undefined].filter(Boolean).join(" ") || undefined;
  return (
    <>
      <input
        id={id}
        type="text"
        inputMode="decimal"
        autoComplete="off"
        className={FIELD}
        value={value}
        placeholder={placeholder}
        aria-label={aria["aria-label"]}
        aria-invalid={problem ? true : undefined}
        aria-describedby={described}
        onBlur={() => setLeft(true)}
        onChange={(e) => onChange(e.target.value)}
      />
      {problem && left && (
        <span id={problemId} className="block text-xs text-destructive">
          {problem}
        </span>
      )}
    </>
  );
}

export function NumberField({ label, hint, ...input }: InputProps & NumberInputProps) {
  const hintId = useId();
  return (
    <div className="space-y-1 text-sm">
      <label className="block space-y-1">
        <span className="font-medium">{label}</span>
        <NumberInput {...input} name={label} aria-describedby={hint ? hintId : undefined} />
      </label>
      <Hint id={hintId} hint={hint} />
    </div>
  );
}

type ButtonChoiceProps = { label: string; value: string; options: readonly (Choice & { description?: string })[]; onChange: (value: string) => void; columns?: 2 | 4 };

/** One choice as a row of buttons; the chosen one is pressed. Arrow keys move through them like radios. */
export function ButtonChoice({ label, value, options, onChange, columns = 4 }: ButtonChoiceProps) {
  return (
    <fieldset>
      <legend className="mb-1 text-sm font-medium">{label}</legend>
      <div role="radiogroup" aria-label={label} className={`grid grid-cols-2 gap-2 ${columns === 4 ? "sm:grid-cols-4" : ""}`}>
        {options.map((option) => {
          const chosen = option.value === value;
          return (
            <button
              key={option.value}
              type="button"
              role="radio"
              aria-checked={chosen}
              className={`min-h-11 rounded-md border p-2 text-left text-sm focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring ${chosen ? "border-primary bg-primary font-medium text-primary-foreground" : "border-border hover:bg-accent"}`}
              onClick={() => onChange(option.value)}
            >
              {option.label}
              {option.description && <span className={`block text-xs ${chosen ? "" : "text-muted-foreground"}`}>{option.description}</span>}
            </button>
          );
        })}
      </div>
    </fieldset>
  );
}

/** A titled group drawn open (the dialogs whose sections show by type rather than fold). */
export function PlainSection({ title, children }: { title: ReactNode; children: ReactNode; fixed?: boolean }) {
  return (
    <fieldset className="space-y-3">
      {title ? <legend className="mb-1 text-sm font-semibold">{title}</legend> : null}
      {children}
    </fieldset>
  );
}

/**
 * A range slider with marks under it; the value is kept as text like the
 * number fields, written the way the locale writes numbers ("7,5" in de-DE),
 * while the slider itself takes and gives a plain number ("7.5"), which it
 * would otherwise not read and draw at its middle. `hideLabel` when a heading
 * above already names it.
 */
export function Slider({ label, value, onChange, min, max, step, marks, hideLabel }: InputProps & { min: number; max: number; step: number; marks?: readonly string[]; hideLabel?: boolean }) {
  const position = typedNumberValue(value);
  return (
    <div className="space-y-1 text-sm">
      <label className="block">
        <span className={hideLabel ? "sr-only" : "font-medium"}>{label}</span>
        <input
          type="range"
          className="h-11 w-full accent-primary"
          value={position === undefined ? "" : String(position)}
          min={min}
          max={max}
          step={step}
          onChange={(e) => onChange(numberBoxText(Number(e.target.value)))}
        />
      </label>
      {marks && (
        <div aria-hidden className="flex justify-between text-xs text-muted-foreground">
          {marks.map((mark) => (
            <span key={mark}>{mark}</span>
          ))}
        </div>
      )}
    </div>
  );
}

/** A number and its unit side by side ("0.5" "minutes"). */
export function DurationField(props: { label: string; amount: string; unit: string; units: readonly string[]; placeholder?: string; hint?: string; onChange: (amount: string, unit: string) => void }) {
  const { label, amount, unit, units, onChange } = props;
  return (
    <div className="grid grid-cols-2 gap-2">
      <NumberField label={label} value={amount} placeholder={props.placeholder} hint={props.hint} onChange={(v) => onChange(v, unit)} />
      <SelectField label={`${label} unit`} value={unit} options={units.map((u) => ({ value: u, label: u }))} onChange={(u) => onChange(amount, u)} />
    </div>
  );
}

/** Why a save was refused, one sentence a line, read out as it appears. */
export function FormProblems({ problems }: { problems: readonly string[] }) {
  return (
    <div role="alert" className="empty:hidden">
      {problems.length > 0 && (
        <ul className="space-y-1 rounded-md border border-destructive bg-destructive/10 p-3 text-sm text-destructive">
          {problems.map((problem) => (
            <li key={problem}>{problem}</li>
          ))}
        </ul>
      )}
    </div>
  );
}
