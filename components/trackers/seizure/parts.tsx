// Pieces the seizure tabs share: tiles, count badges, the window select.
import type { ReactNode } from "react";
import { WINDOWS, type SeizureWindow } from "@/lib/trackers/seizure-log";

export function Tile({ label, value, sub }: { label: string; value: ReactNode; sub?: ReactNode }) {
  return (
    <div className="rounded-md border border-border p-3 text-center">
      <div className="text-2xl font-semibold">{value}</div>
      {sub && <div className="text-xs text-muted-foreground">{sub}</div>}
      <div className="text-xs text-muted-foreground">{label}</div>
    </div>
  );
}

export function Badge({ children, className = "bg-secondary text-secondary-foreground" }: { children: ReactNode; className?: string }) {
  return <span className={`inline-flex items-center rounded-full px-2 py-0.5 text-xs ${className}`}>{children}</span>;
}

const windowValue = (w: SeizureWindow) => (w === null ? "all" : String(w));

export function WindowSelect({ value, onChange }: { value: SeizureWindow; onChange: (w: SeizureWindow) => void }) {
  return (
    <label className="block space-y-1 text-sm">
      <span className="font-medium">Time window</span>
      <select
        className="min-h-11 w-full rounded-md border border-input bg-background px-3 text-sm"
        value={windowValue(value)}
        onChange={(e) => onChange(e.target.value === "all" ? null : Number(e.target.value))}
      >
        {WINDOWS.map((w) => (
          <option key={windowValue(w.value)} value={windowValue(w.value)}>
            {w.label}
          </option>
        ))}
      </select>
    </label>
  );
}

export function CountList({ title, rows, caption }: { title: string; rows: readonly { label: string; count: number }[]; caption?: ReactNode }) {
  if (rows.length === 0) return null;
  return (
    <section className="space-y-2">
      <h3 className="font-medium">{title}</h3>
      {caption && <p className="text-xs text-muted-foreground">{caption}</p>}
      <ul className="space-y-1">
        {rows.map((row) => (
          <li key={row.label} className="flex justify-between text-sm">
            <span>{row.label}</span>
            <Badge>{row.count}</Badge>
          </li>
        ))}
      </ul>
    </section>
  );
}
