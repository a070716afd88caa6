import { useState } from "react";
import { Plus } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";

// A text field that adds its trimmed, non-empty text on Enter or the plus button.
// The button is named by what it adds, since a dashboard holds several of them.
export function AddItemField({ placeholder, addLabel, onAdd }: { placeholder: string; addLabel: string; onAdd: (text: string) => void }) {
  const [text, setText] = useState("");
  const add = () => {
    const trimmed = text.trim();
    if (!trimmed) return;
    onAdd(trimmed);
    setText("");
  };
  return (
    <div className="flex gap-2">
      <input
        value={text}
        aria-label={placeholder}
        placeholder={placeholder}
        onChange={(event) => setText(event.target.value)}
        onKeyDown={(event) => event.key === "Enter" && add()}
        className="min-h-11 flex-1 rounded-md border border-input bg-background px-3 text-sm"
      />
      <button type="button" aria-label={addLabel} className={buttonStyles.default} onClick={add}>
        <Plus aria-hidden className="h-4 w-4" />
      </button>
    </div>
  );
}
