import { useState } from "react";
import { OWNS_ESCAPE } from "@/components/ui/escapeInside";

type Props = {
  value?: string[];
  onChange: (tags: string[]) => void;
  placeholder?: string;
  className?: string;
  maxTags?: number;
  disabled?: boolean;
};

/** The list with `text` added: trimmed, once, and only while below the limit. */
export function addTag(tags: readonly string[], text: string, maxTags?: number): string[] {
  const tag = text.trim();
  if (!tag || tags.includes(tag) || (maxTags !== undefined && tags.length >= maxTags)) return [...tags];
  return [...tags, tag];
}

export function TagInput({ value = [], onChange, placeholder = "Type a tag and press Enter...", className = "", maxTags, disabled }: Props) {
  const [text, setText] = useState("");
  const full = maxTags !== undefined && value.length >= maxTags;
  const add = () => {
    const next = addTag(value, text, maxTags);
    if (next.length !== value.length) {
      onChange(next);
      setText("");
    }
  };
  return (
    <div className={`space-y-2 ${className}`}>
      {value.length > 0 && (
        <ul className="flex flex-wrap gap-1" aria-label="Tags">
          {value.map((tag) => (
            <li key={tag} className="inline-flex items-center gap-1 rounded-full bg-secondary px-2 py-0.5 text-xs text-secondary-foreground">
              {tag}
              {!disabled && (
                <button type="button" aria-label={`Remove ${tag} tag`} className="min-h-6 min-w-6 rounded-full hover:bg-accent" onClick={() => onChange(value.filter((t) => t !== tag))}>
                  ×
                </button>
              )}
            </li>
          ))}
        </ul>
      )}
      {full ? (
        <p className="text-xs text-muted-foreground">Maximum {maxTags} tags reached</p>
      ) : (
        <div className="flex gap-2">
          <input
            className="min-h-11 flex-1 rounded-md border border-input bg-background px-3 py-2 text-sm"
            value={text}
            placeholder={placeholder}
            aria-label={placeholder}
            disabled={disabled}
            {...(text ? { [OWNS_ESCAPE]: "" } : {})}
            onChange={(e) => setText(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter") {
                e.preventDefault();
                add();
              } else if (e.key === "Backspace" && text === "" && value.length > 0) {
                onChange(value.slice(0, -1));
              } else if (e.key === "Escape" && text) {
                e.stopPropagation();
                setText("");
              }
            }}
          />
          {text && (
            <button type="button" className="min-h-11 rounded-md border border-input px-3 text-sm" disabled={!text.trim() || value.includes(text.trim())} onClick={add}>
              Add
            </button>
          )}
        </div>
      )}
      {value.length === 0 && <p className="text-xs text-muted-foreground">💡 Type a tag name and press Enter to add it.</p>}
    </div>
  );
}
