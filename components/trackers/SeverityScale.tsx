import { useEffect, useRef, type KeyboardEvent } from "react";
import { scaleLabel, type VoiceChoice } from "@/lib/trackers/severity-voice";

type Props = VoiceChoice & {
  value: number | undefined;
  onChange: (value: number | undefined) => void;
  max?: number;
  label?: (value: number) => string;
  color?: (value: number) => string;
  allowNone?: boolean;
  disabled?: boolean;
  className?: string;
  "aria-label"?: string;
};

function readingColor(value: number): string {
  if (value <= 0) return "text-muted-foreground";
  if (value <= 2) return "text-success";
  if (value <= 6) return "text-warning";
  return "text-destructive";
}

/** Steps from no value start at 1 (up) or 0 (down); results stay within the floor and `max`. */
export function stepSeverity(value: number | undefined, step: 1 | -1, floor: number, max: number): number {
  const next = value === undefined ? (step > 0 ? 1 : 0) : value + step;
  return Math.min(max, Math.max(floor, next));
}

const BUTTON =
  "inline-flex min-h-11 min-w-11 items-center justify-center rounded-md border border-input text-sm font-medium focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring disabled:opacity-50";

export function SeverityScale({ value, onChange, max = 10, label, color, allowNone = true, disabled, className = "", ...voice }: Props) {
  const { kind = "severity", title } = voice;
  const floor = allowNone && kind !== "benefit" ? 0 : 1;
  const labelOf = (v: number) => (label ? label(v) : scaleLabel(v, voice));
  const set = (next: number | undefined) => !disabled && onChange(next);
  const step = (by: 1 | -1) => set(stepSeverity(value, by, floor, max));
  const groupName = voice["aria-label"] ?? title ?? "Severity";
  // A key that moves the value moves the focus with it, to the one radio
  // that is a Tab stop, so that the focus and what is heard stay on the choice.
  const group = useRef<HTMLDivElement>(null);
  const keyed = useRef(false);
  useEffect(() => {
    if (!keyed.current) return;
    keyed.current = false;
    group.current?.querySelector<HTMLElement>('[role="radio"][tabindex="0"]')?.focus();
  }, [value]);

  const onKey = (event: KeyboardEvent) => {
    const actions: Record<string, () => void> = {
      ArrowRight: () => step(1),
      ArrowUp: () => step(1),
      ArrowLeft: () => step(-1),
      ArrowDown: () => step(-1),
      Home: () => set(floor),
      End: () => set(max),
      Backspace: () => set(undefined),
      Delete: () => set(undefined),
    };
    const action = actions[event.key];
    if (!action) return;
    event.preventDefault();
    keyed.current = true;
    action();
  };

  const reading =
    value === undefined ? <em>Not reported</em> : value > 0 ? `Your ${value} — ${labelOf(value)}` : labelOf(0);
  const values = Array.from({ length: max }, (_, i) => i + 1);
  return (
    <div className={`space-y-2 ${className}`}>
      <div className="flex items-baseline justify-between gap-2">
        {title && <span className="text-sm font-medium">{title}</span>}
        <span aria-live="polite" className={`text-sm ${value === undefined ? "text-muted-foreground" : (color ?? readingColor)(value)}`}>
          {reading}
        </span>
      </div>
      <div className="flex flex-wrap items-center gap-1">
        <button type="button" className={BUTTON} aria-label="Less severe" disabled={disabled || value === floor} onClick={() => step(-1)}>
          −
        </button>
        <div ref={group} role="radiogroup" aria-label={groupName} className="flex flex-wrap gap-1" onKeyDown={onKey}>
          {values.map((v) => {
            const selected = value === v;
            return (
              <button
                key={v}
                type="button"
                role="radio"
                aria-checked={selected}
                aria-label={`${v} of ${max}, ${labelOf(v)}`}
                tabIndex={selected || (value === undefined && v === 1) || (value === 0 && v === 1) ? 0 : -1}
                disabled={disabled}
                className={`${BUTTON} ${selected ? "bg-primary text-primary-foreground" : value !== undefined && v < value ? "bg-primary/20" : ""}`}
                onClick={() => set(selected ? undefined : v)}
              >
                {v}
              </button>
            );
          })}
        </div>
        <button type="button" className={BUTTON} aria-label="More severe" disabled={disabled || value === max} onClick={() => step(1)}>
          +
        </button>
      </div>
      <p className="text-xs text-muted-foreground">Your scale, your call — there's no wrong answer here. 🐙</p>
      <div className="flex gap-2">
        {allowNone && kind !== "benefit" && (
          <button type="button" className={`${BUTTON} px-3`} disabled={disabled} onClick={() => set(value === 0 ? undefined : 0)}>
            Didn't bother me
          </button>
        )}
        {value !== undefined && (
          <button type="button" className={`${BUTTON} px-3`} disabled={disabled} onClick={() => set(undefined)}>
            Clear
          </button>
        )}
      </div>
    </div>
  );
}
