// A text that is short as a rule but may be of any length (a name restored
// from a backup can be a hundred thousand characters): drawn on at most
// `lines` lines, with a button that shows it whole, in a box that scrolls
// within the window.
import { useLayoutEffect, useRef, useState, type ElementType } from "react";

/** A name fit for an accessible label: at most `max` characters, cut with an ellipsis. */
export const labelOf = (text: string, max = 80): string => (text.length > max ? `${text.slice(0, max - 1)}…` : text);

type Props = { text: string; as?: ElementType; className?: string; lines?: 2 | 3 | 4 };

const CLAMP = { 2: "line-clamp-2", 3: "line-clamp-3", 4: "line-clamp-4" } as const;

export function ClampedText({ text, as: Tag = "p", className = "", lines = 3 }: Props) {
  const [whole, setWhole] = useState(false);
  const [cut, setCut] = useState(false);
  const shown = useRef<HTMLElement>(null);
  useLayoutEffect(() => {
    const element = shown.current;
    if (!element || whole) return;
    const measure = () => setCut(element.scrollHeight > element.clientHeight + 1);
    measure();
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [text, whole]);
  return (
    <div className="min-w-0 max-w-full">
      <Tag
        ref={shown}
        className={`break-words ${className} ${whole ? "max-h-[50dvh] overflow-y-auto" : CLAMP[lines]}`}
        // The whole text scrolls in its box, so the keyboard must reach it.
        {...(whole ? { tabIndex: 0 } : {})}
      >
        {text}
      </Tag>
      {(cut || whole) && (
        <button type="button" className="min-h-11 text-sm text-primary underline-offset-4 hover:underline" aria-expanded={whole} onClick={() => setWhole(!whole)}>
          {whole ? "Show less" : "Show all"}
        </button>
      )}
    </div>
  );
}
