type Option<T extends string> = { value: T; label: string; hint?: string };

type Props<T extends string> = { legend: string; name: string; options: readonly Option<T>[]; value: T; onChange: (value: T) => void };

// A titled group of radio buttons, each with an optional line under its label.
export function RadioChoices<T extends string>({ legend, name, options, value, onChange }: Props<T>) {
  return (
    <fieldset className="grid gap-2">
      <legend className="mb-1 text-sm font-semibold">{legend}</legend>
      {options.map((option) => (
        <label key={option.value} className="flex items-start gap-2 rounded-md border border-border p-3 text-sm">
          <input type="radio" className="mt-1" name={name} checked={value === option.value} onChange={() => onChange(option.value)} />
          <span>
            <span className="block font-medium">{option.label}</span>
            {option.hint && <span className="block text-muted-foreground">{option.hint}</span>}
          </span>
        </label>
      ))}
    </fieldset>
  );
}
