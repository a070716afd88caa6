// The four boxes that add a family history entry; Enter in the note adds.
import { useState } from "react";
import { Plus } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import type { FamilyHistoryInput } from "@/lib/records/summary/familyHistory";

const EMPTY: FamilyHistoryInput = { relation: "", condition: "", ageOfOnset: "", note: "" };
const BOXES: { key: keyof FamilyHistoryInput; label: string }[] = [
  { key: "relation", label: "Relation (e.g. Mother)" },
  { key: "condition", label: "Condition" },
  { key: "ageOfOnset", label: "Age of onset" },
  { key: "note", label: "Note (optional)" },
];

// `onAdd` resolves true once saved; only then are the boxes cleared, and only
// if nothing was typed into them while the save ran.
export function FamilyHistoryForm({ onAdd }: { onAdd: (input: FamilyHistoryInput) => Promise<boolean> }) {
  const [input, setInput] = useState(EMPTY);
  const ready = input.relation.trim() !== "" && input.condition.trim() !== "";
  const add = async () => {
    if (!ready) return;
    const saved = input;
    if (await onAdd(saved)) setInput((now) => (now === saved ? EMPTY : now));
  };
  return (
    <div className="grid gap-2 print:hidden">
      <div className="grid gap-2 sm:grid-cols-4">
        {BOXES.map(({ key, label }) => (
          <input
            key={key}
            aria-label={label}
            placeholder={label}
            value={input[key]}
            onChange={(event) => setInput({ ...input, [key]: event.target.value })}
            onKeyDown={key === "note" ? (event) => event.key === "Enter" && void add() : undefined}
            className="min-h-11 rounded-md border border-input bg-background px-3 text-sm"
          />
        ))}
      </div>
      <button type="button" className={`${buttonStyles.outline} justify-self-start`} disabled={!ready} onClick={() => void add()}>
        <Plus className="h-4 w-4" aria-hidden="true" /> Add
      </button>
    </div>
  );
}
