// The control of one custom tracker field, by its type. The Forge's preview
// and the custom tracker page draw fields with it.
import { useEffect, useId, useState } from "react";
import { SeverityScale } from "@/components/trackers/SeverityScale";
import { severityButtonCount, type CustomField } from "@/lib/customTrackers/definitions";
import { NumberInput } from "@/components/trackers/FormControls";
import { numberBoxText } from "@/lib/quantities/locale";
import { durationMinutes, durationParts, parseTags, type FieldValue } from "@/lib/customTrackers/values";

const INPUT = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";

type Props = { field: CustomField; trackerId: string; value: FieldValue; onChange: (value: FieldValue) => void };

/** Text typed into a field whose stored value is parsed from it; the text is kept while typing. */
function useTypedText(stored: string, parse: (text: string) => FieldValue, onChange: (v: FieldValue) => void) {
  const [text, setText] = useState(stored);
  useEffect(() => setText((current) => (JSON.stringify(parse(current)) === JSON.stringify(parse(stored)) ? current : stored)), [stored, parse]);
  return [text, (next: string) => (setText(next), onChange(parse(next)))] as const;
}

function TagsInput({ id, value, onChange }: { id: string; value: FieldValue; onChange: (v: FieldValue) => void }) {
  const stored = Array.isArray(value) ? value.join(", ") : "";
  const [text, setText] = useTypedText(stored, parseTags, onChange);
  return <input id={id} className={INPUT} value={text} placeholder="Enter tags separated by commas..." onChange={(e) => setText(e.target.value)} />;
}

// Minutes past 59 carry into the hours: 1 h 75 min is stored, and shown, as 2 h 15 min.
// Otherwise the boxes keep what was typed.
function DurationInput({ id, name, value, onChange }: { id: string; name: string; value: FieldValue; onChange: (v: FieldValue) => void }) {
  const shown = (v: FieldValue) => {
    const { hours, minutes } = durationParts(v);
    return v === undefined ? { hours: "", minutes: "" } : { hours: String(hours), minutes: String(minutes) };
  };
  const [typed, setTyped] = useState(() => shown(value));
  useEffect(() => setTyped((current) => (Object.is(durationMinutes(current.hours, current.minutes), value) ? current : shown(value))), [value]);
  const set = (next: { hours: string; minutes: string }) => {
    const total = durationMinutes(next.hours, next.minutes);
    // Minutes past 59 move into the hours at once.
    setTyped(Number.isNaN(total) || durationParts(total).minutes === durationMinutes("0", next.minutes) ? next : shown(total));
    onChange(total);
  };
  return (
    <div id={id} className="flex items-center gap-2" role="group" aria-label={name}>
      <label className="flex items-center gap-1 text-sm">
        <span className="w-20">
          <NumberInput name={`${name} hours`} value={typed.hours} onChange={(hours) => set({ ...typed, hours })} />
        </span>
        hours
      </label>
      <label className="flex items-center gap-1 text-sm">
        <span className="w-20">
          <NumberInput name={`${name} minutes`} value={typed.minutes} onChange={(minutes) => set({ ...typed, minutes })} />
        </span>
        minutes
      </label>
    </div>
  );
}

function Control({ field, trackerId, value, onChange, id }: Props & { id: string }) {
  const text = typeof value === "string" || typeof value === "number" ? String(value) : "";
  switch (field.type) {
    case "severity":
      return (
        <SeverityScale
          value={typeof value === "number" ? value : undefined}
          onChange={onChange}
          max={severityButtonCount(field)}
          voiceSlot={`${trackerId || "custom"}:${field.id}`}
          aria-label={field.name}
        />
      );
    case "scale": {
      const min = field.min ?? 0;
      const current = typeof value === "number" ? value : min;
      return (
        <div className="flex items-center gap-3">
          <input id={id} type="range" className="w-full" min={min} max={field.max ?? 10} step={1} value={current} onChange={(e) => onChange(Number(e.target.value))} />
          <span className="w-10 text-right font-medium" aria-hidden="true">{current}</span>
        </div>
      );
    }
    case "dropdown":
      return (
        <select id={id} className={INPUT} value={text} onChange={(e) => onChange(e.target.value || undefined)}>
          <option value="">{`Select ${field.name}...`}</option>
          {(field.options ?? []).map((option) => (
            <option key={option} value={option}>{option}</option>
          ))}
        </select>
      );
    case "checkbox":
      return <input id={id} type="checkbox" className="h-6 w-6" checked={value === true} onChange={(e) => onChange(e.target.checked)} />;
    case "multiselect": {
      const chosen = Array.isArray(value) ? value : [];
      return (
        <div id={id} className="flex flex-wrap gap-2" role="group" aria-label={field.name}>
          {(field.options ?? []).map((option) => {
            const on = chosen.includes(option);
            return (
              <button
                key={option}
                type="button"
                aria-pressed={on}
                className={`min-h-11 rounded-full border px-3 text-sm ${on ? "border-primary bg-primary text-primary-foreground" : "border-input bg-background"}`}
                onClick={() => onChange(on ? chosen.filter((o) => o !== option) : [...chosen, option])}
              >
                {option}
              </button>
            );
          })}
        </div>
      );
    }
    case "text":
      return <textarea id={id} className={INPUT} rows={3} value={text} placeholder={`Enter ${field.name}...`} onChange={(e) => onChange(e.target.value)} />;
    case "number":
    case "percentage": {
      const percent = field.type === "percentage";
      return (
        <div className="flex items-center gap-2">
          <NumberInput id={id} name={field.name} value={typeof value === "number" ? numberBoxText(value) : text} onChange={onChange} />
          {percent && <span aria-hidden="true">%</span>}
        </div>
      );
    }
    case "duration":
      return <DurationInput id={id} name={field.name} value={value} onChange={onChange} />;
    case "tags":
      return <TagsInput id={id} value={value} onChange={onChange} />;
    case "date":
    case "time":
    case "datetime":
      return <input id={id} type={field.type === "datetime" ? "datetime-local" : field.type} className={INPUT} value={text} onChange={(e) => onChange(e.target.value)} />;
    default:
      return <input id={id} className={INPUT} value={text} onChange={(e) => onChange(e.target.value)} />;
  }
}

/** A field with its label, the red asterisk of a required field, and its description. */
export function FieldControl(props: Props) {
  const id = useId();
  const { field } = props;
  return (
    <div className="space-y-2">
      <label htmlFor={id} className="block text-sm font-medium wrap-anywhere">
        {field.name}
        {field.required && <span className="ml-1 text-destructive" aria-label="required">*</span>}
      </label>
      {field.description && <p className="text-xs text-muted-foreground">{field.description}</p>}
      <Control {...props} id={id} />
    </div>
  );
}
