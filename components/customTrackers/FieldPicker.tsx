// The Forge's "Add Fields" card: fields from the medical term lists, or made up.
import { useId, useState } from "react";
import { Tabs } from "radix-ui";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import {
  FIELD_TYPES,
  MEDICAL_DICTIONARIES,
  customField,
  fieldFromTerm,
  matchingTerms,
  type CustomField,
  type DictionaryKey,
  type FieldType,
} from "@/lib/customTrackers/definitions";

export const TAB = "min-h-11 flex-1 rounded-md px-3 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";
const INPUT = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";
const typeName = (key: FieldType) => FIELD_TYPES.find((t) => t.key === key)!.name;
const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

function MedicalTerms({ onAdd }: { onAdd: (field: CustomField) => void }) {
  const [search, setSearch] = useState("");
  const [list, setList] = useState<DictionaryKey>("symptoms");
  const [type, setType] = useState<FieldType>("severity");
  const termIds = useId();
  return (
    <div className="space-y-3">
      <input className={INPUT} aria-label="Search medical terms" placeholder="Search medical terms..." value={search} onChange={(e) => setSearch(e.target.value)} />
      <div className="flex flex-wrap gap-2" role="group" aria-label="Term list">
        {(Object.keys(MEDICAL_DICTIONARIES) as DictionaryKey[]).map((key) => (
          <button key={key} type="button" aria-pressed={list === key} className={list === key ? buttonStyles.default : buttonStyles.outline} onClick={() => setList(key)}>
            {capitalised(key)}
          </button>
        ))}
      </div>
      <label className="block space-y-1 text-sm">
        <span className="font-medium">Add as</span>
        <select className={INPUT} value={type} onChange={(e) => setType(e.target.value as FieldType)}>
          {FIELD_TYPES.map((t) => (
            <option key={t.key} value={t.key}>{t.name}</option>
          ))}
        </select>
      </label>
      <ul className="grid gap-2 sm:grid-cols-2">
        {matchingTerms(list, search).map((term, index) => (
          <li key={term} className="flex items-center justify-between gap-2 rounded-md border border-border p-2 text-sm">
            {/* The button is named by what it shows and described by the term it adds. */}
            <span id={`${termIds}-${index}`}>{term}</span>
            <button
              type="button"
              className={buttonStyles.outline}
              aria-describedby={`${termIds}-${index}`}
              data-term={term}
              onClick={() => onAdd(fieldFromTerm(term, type))}
            >
              Add as {typeName(type)}
            </button>
          </li>
        ))}
      </ul>
    </div>
  );
}

function MadeUpField({ onAdd }: { onAdd: (field: CustomField) => void }) {
  const [name, setName] = useState("");
  const [type, setType] = useState<FieldType>("severity");
  return (
    <div className="space-y-3">
      <label className="block space-y-1 text-sm">
        <span className="font-medium">Field Name</span>
        <input className={INPUT} placeholder="e.g., Custom Symptom" value={name} onChange={(e) => setName(e.target.value)} />
      </label>
      <fieldset>
        <legend className="mb-1 text-sm font-medium">Field Type</legend>
        <div className="grid gap-2 sm:grid-cols-2">
          {FIELD_TYPES.map((t) => (
            <label key={t.key} className={`flex cursor-pointer gap-2 rounded-md border p-2 text-sm ${type === t.key ? "border-primary bg-primary/10" : "border-border"}`}>
              <input type="radio" name="custom-field-type" className="mt-1" checked={type === t.key} onChange={() => setType(t.key)} />
              <span>
                <span className="block font-medium">{t.name}</span>
                <span className="block text-xs text-muted-foreground">{t.description}</span>
              </span>
            </label>
          ))}
        </div>
      </fieldset>
      <button
        type="button"
        className={buttonStyles.default}
        disabled={!name.trim()}
        onClick={() => {
          onAdd(customField(name, type));
          setName("");
        }}
      >
        Add Custom Field
      </button>
    </div>
  );
}

export function FieldPicker({ onAdd }: { onAdd: (field: CustomField) => void }) {
  return (
    <Card className="space-y-3 p-4">
      <h2 className="font-semibold">Add Fields</h2>
      <p className="text-sm text-muted-foreground">Choose from medical dictionaries or create custom fields</p>
      <Tabs.Root defaultValue="terms">
        <Tabs.List aria-label="Add fields" className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="terms" className={TAB}>Medical Terms</Tabs.Trigger>
          <Tabs.Trigger value="custom" className={TAB}>Custom Field</Tabs.Trigger>
        </Tabs.List>
        <Tabs.Content value="terms" className="mt-3"><MedicalTerms onAdd={onAdd} /></Tabs.Content>
        <Tabs.Content value="custom" className="mt-3"><MadeUpField onAdd={onAdd} /></Tabs.Content>
      </Tabs.Root>
    </Card>
  );
}
