// The Forge's list of fields; a field opens its settings when clicked.
import { useState } from "react";
import { Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { NumberField } from "@/components/trackers/FormControls";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import { Card } from "@/components/ui/Card";
import { FIELD_TYPES, severityButtonCount, type CustomField } from "@/lib/customTrackers/definitions";
import { numberBoxText } from "@/lib/quantities/locale";
import { typedNumberValue } from "@/lib/quantities/typedNumber";

const INPUT = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";
type Change = (patch: Partial<CustomField>) => void;

/** A typed bound: its number, or the fallback when the box is empty or holds no number. */
export const boundOf = (text: string, fallback: number) => typedNumberValue(text) ?? fallback;

/** A bound's box; it keeps what was typed, and the field takes what it reads as. */
function BoundBox({ label, stored, fallback, onChange }: { label: string; stored: number | undefined; fallback: number; onChange: (bound: number) => void }) {
  const [typed, setTyped] = useState(stored === undefined ? "" : numberBoxText(stored));
  return (
    <NumberField
      label={label}
      value={typed}
      onChange={(text) => {
        setTyped(text);
        onChange(boundOf(text, fallback));
      }}
    />
  );
}

function Options({ options, onChange }: { options: string[]; onChange: (options: string[]) => void }) {
  const [draft, setDraft] = useState("");
  const add = () => {
    if (!draft.trim()) return;
    onChange([...options, draft.trim()]);
    setDraft("");
  };
  return (
    <fieldset className="space-y-2">
      <legend className="text-sm font-medium">Options</legend>
      {options.map((option, i) => (
        <div key={i} className="flex gap-2">
          <input className={INPUT} aria-label={`Option ${i + 1}`} value={option} onChange={(e) => onChange(options.map((o, j) => (j === i ? e.target.value : o)))} />
          <button type="button" className={buttonStyles.ghost} aria-label={`Remove option ${option}`} onClick={() => onChange(options.filter((_, j) => j !== i))}>
            <Trash2 className="h-4 w-4" aria-hidden="true" />
          </button>
        </div>
      ))}
      <div className="flex gap-2">
        <input
          className={INPUT}
          placeholder="Add new option..."
          aria-label="Add new option"
          value={draft}
          onChange={(e) => setDraft(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              add();
            }
          }}
        />
        <button type="button" className={buttonStyles.outline} onClick={add}>Add</button>
      </div>
    </fieldset>
  );
}

function FieldSettings({ field, onChange }: { field: CustomField; onChange: Change }) {
  return (
    <div className="space-y-3 border-t border-border p-3">
      <label className="block space-y-1 text-sm">
        <span className="font-medium">Field Name</span>
        <input className={INPUT} value={field.name} onChange={(e) => onChange({ name: e.target.value })} />
      </label>
      <div className="flex items-center gap-3 text-sm">
        <ToggleSwitch label="Required field" checked={field.required === true} onCheckedChange={(required) => onChange({ required })} />
        <span aria-hidden="true">Required field</span>
      </div>
      {(field.type === "scale" || field.type === "number") && (
        <div className="grid grid-cols-2 gap-2">
          <BoundBox label="Min" stored={field.min} fallback={0} onChange={(min) => onChange({ min })} />
          <BoundBox label="Max" stored={field.max} fallback={10} onChange={(max) => onChange({ max })} />
        </div>
      )}
      {field.type === "severity" && (
        <label className="block space-y-1 text-sm">
          <span className="font-medium">Buttons</span>
          <select className={INPUT} value={severityButtonCount(field)} onChange={(e) => onChange({ max: Number(e.target.value), min: 1 })}>
            <option value={5}>1–5</option>
            <option value={10}>1–10</option>
          </select>
        </label>
      )}
      {(field.type === "dropdown" || field.type === "multiselect") && <Options options={field.options ?? []} onChange={(options) => onChange({ options })} />}
      <label className="block space-y-1 text-sm">
        <span className="font-medium">Description (optional)</span>
        <input className={INPUT} placeholder="What does this field track?" value={field.description ?? ""} onChange={(e) => onChange({ description: e.target.value })} />
      </label>
    </div>
  );
}

export function FieldList({ fields, onChange }: { fields: CustomField[]; onChange: (fields: CustomField[]) => void }) {
  const [openId, setOpenId] = useState<string | null>(null);
  const update = (id: string, patch: Partial<CustomField>) => onChange(fields.map((f) => (f.id === id ? { ...f, ...patch } : f)));
  return (
    <Card className="space-y-3 p-4">
      <h2 className="font-semibold">Fields ({fields.length})</h2>
      <p className="text-sm text-muted-foreground">Click a field to configure its options</p>
      {fields.length === 0 && <p className="text-sm text-muted-foreground">No fields added yet. Use the field selector to add some!</p>}
      <ul className="space-y-2">
        {fields.map((field) => (
          <li key={field.id} className="rounded-md border border-border">
            <div className="flex items-center gap-2 p-2">
              <button type="button" aria-expanded={openId === field.id} className="min-h-11 min-w-0 flex-1 text-left text-sm wrap-anywhere" onClick={() => setOpenId(openId === field.id ? null : field.id)}>
                <span className="font-medium">{field.name}</span>
                {field.required && <span className="ml-1 text-destructive">*</span>}
                <span className="ml-2 text-xs text-muted-foreground">{FIELD_TYPES.find((t) => t.key === field.type)?.name ?? field.type}</span>
              </button>
              <button type="button" className={buttonStyles.ghost} aria-label={`Remove ${field.name}`} onClick={() => onChange(fields.filter((f) => f.id !== field.id))}>
                <Trash2 className="h-4 w-4" aria-hidden="true" />
              </button>
            </div>
            {openId === field.id && <FieldSettings field={field} onChange={(patch) => update(field.id, patch)} />}
          </li>
        ))}
      </ul>
    </Card>
  );
}
