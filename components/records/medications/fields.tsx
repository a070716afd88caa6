// Labelled inputs of the medication form; native controls, each tied to its
// label and its error text for screen readers.
import { useId, type ReactNode } from "react";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";

export const INPUT =
  "min-h-11 w-full rounded-md border bg-background px-3 py-2 text-sm focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";

type FieldProps = {
  label: ReactNode;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  hint?: ReactNode;
  error?: string;
  optional?: string | false;
  type?: "text" | "date" | "tel" | "url" | "time";
  rows?: number;
  maxLength?: number;
};

export function Field({ label, value, onChange, placeholder, hint, error, optional = "(optional)", type = "text", rows, maxLength }: FieldProps) {
  const id = useId();
  const described = [hint ? `${id}-hint` : "", error ? `${id}-error` : ""].filter(Boolean).join(" ") || undefined;
  const common = {
    id,
    value,
    placeholder,
    maxLength,
    "aria-invalid": error ? true : undefined,
    "aria-describedby": described,
    className: `${INPUT} ${error ? "border-destructive" : "border-input"}`,
  };
  return (
    <div className="space-y-1 text-sm">
      <label htmlFor={id} className="font-medium">
        {label} {optional && <span className="font-normal text-muted-foreground">{optional}</span>}
      </label>
      {rows ? (
        <textarea {...common} rows={rows} onChange={(e) => onChange(e.target.value)} />
      ) : (
        <input {...common} type={type} onChange={(e) => onChange(e.target.value)} />
      )}
      {hint && (
        <p id={`${id}-hint`} className="text-xs text-muted-foreground">
          {hint}
        </p>
      )}
      {error && (
        <p id={`${id}-error`} className="text-xs text-destructive">
          {error}
        </p>
      )}
    </div>
  );
}

export function YesNo({ label, checked, onChange, hint }: { label: string; checked: boolean; onChange: (checked: boolean) => void; hint?: ReactNode }) {
  return (
    <div className="space-y-1 text-sm">
      <div className="flex min-h-11 items-center gap-3">
        <span className="min-w-0 font-medium">{label}</span>
        <ToggleSwitch checked={checked} onCheckedChange={onChange} label={label} />
        {/* The word keeps its width: squeezed by a long label, it broke letter by letter. */}
        <span aria-hidden className="shrink-0 whitespace-nowrap text-muted-foreground">
          {checked ? "Yes" : "No"}
        </span>
      </div>
      {hint && <p className="text-xs text-muted-foreground">{hint}</p>}
    </div>
  );
}

export function Section({ title, subtitle, children }: { title: string; subtitle?: string; children: ReactNode }) {
  return (
    <fieldset className="space-y-3 rounded-md border border-border p-4">
      <legend className="px-1 text-base font-semibold">{title}</legend>
      {subtitle && <p className="text-xs text-muted-foreground">{subtitle}</p>}
      {children}
    </fieldset>
  );
}
