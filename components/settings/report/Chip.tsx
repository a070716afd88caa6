import type { ReactNode } from "react";

type Props = { pressed: boolean; onToggle: () => void; children: ReactNode };

// A toggle button shown as a chip; its pressed state is announced.
export function Chip({ pressed, onToggle, children }: Props) {
  return (
    <button
      type="button"
      aria-pressed={pressed}
      onClick={onToggle}
      className={`min-h-9 rounded-full border px-3 py-1 text-sm transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring ${
        pressed ? "border-primary bg-primary text-primary-foreground" : "border-input bg-background hover:bg-accent"
      }`}
    >
      {children}
    </button>
  );
}
