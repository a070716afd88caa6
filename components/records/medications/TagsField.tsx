import { useId, useState } from "react";
import { addTag } from "@/components/trackers/TagInput";
import { OWNS_ESCAPE } from "@/components/ui/escapeInside";
import { INPUT } from "./fields";

export function TagsField({ tags, onChange }: { tags: string[]; onChange: (tags: string[]) => void }) {
  const [text, setText] = useState("");
  const id = useId();
  const add = () => {
    onChange(addTag(tags, text));
    setText("");
  };
  return (
    <div className="space-y-2 text-sm">
      <label htmlFor={id} className="font-medium">
        Tags <span className="font-normal text-muted-foreground">(optional)</span>
      </label>
      <div className="flex gap-2">
        <input
          id={id}
          className={`${INPUT} flex-1 border-input`}
          value={text}
          placeholder="Add a tag (e.g., 'daily', 'pain relief', 'diabetes')"
          onChange={(e) => setText(e.target.value)}
          {...(text ? { [OWNS_ESCAPE]: "" } : {})}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              add();
            } else if (e.key === "Escape" && text) {
              // Escape empties the box; the dialog around it stays open.
              e.stopPropagation();
              setText("");
            }
          }}
        />
        <button type="button" className="min-h-11 rounded-md border border-input px-3 font-medium hover:bg-accent" onClick={add}>
          Add Tag
        </button>
      </div>
      {tags.length > 0 && (
        <ul className="flex flex-wrap gap-1" aria-label="Tags">
          {tags.map((tag) => (
            <li key={tag} className="inline-flex items-center gap-1 rounded-full bg-secondary px-2 py-0.5 text-xs text-secondary-foreground">
              {tag}
              <button type="button" aria-label={`Remove ${tag} tag`} className="min-h-6 min-w-6 rounded-full hover:bg-accent" onClick={() => onChange(tags.filter((t) => t !== tag))}>
                ×
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
