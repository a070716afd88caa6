// Pieces every tracker page's tabs are made of: tiles, badges, count lists,
// the time-window select and the Edit/Delete buttons of an entry.
import { createContext, useContext, type CSSProperties, type ReactNode } from "react";
import { Pencil, Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import type { EpisodeType, TrackerDefinition } from "@/lib/trackers/definitions/shape";
import { WINDOWS, type EntryWindow, type WindowOption } from "@/lib/trackers/entry-log";
import { entryTime } from "@/lib/trackers/entry-fields";
import { isAiAdded } from "@/lib/mcp/aiAdded";

export function Tile({ label, value, sub }: { label: string; value: ReactNode; sub?: ReactNode }) {
  return (
    <div className="rounded-md border border-border p-3 text-center">
      <div className="text-2xl font-semibold">{value}</div>
      {sub && <div className="text-xs text-muted-foreground">{sub}</div>}
      <div className="text-xs text-muted-foreground">{label}</div>
    </div>
  );
}

export function Badge({ children, className = "bg-secondary text-secondary-foreground", style }: { children: ReactNode; className?: string; style?: CSSProperties }) {
  return (
    <span className={`inline-flex items-center rounded-full px-2 py-0.5 text-xs ${className}`} style={style}>
      {children}
    </span>
  );
}

const windowValue = (w: EntryWindow) => (w === null ? "all" : String(w));

/** A labelled select of value/label options. */
export function SelectBox({ label, value, options, onChange }: { label: string; value: string; options: readonly { value: string; label: string }[]; onChange: (value: string) => void }) {
  return (
    <label className="block space-y-1 text-sm">
      <span className="font-medium">{label}</span>
      <select className="min-h-11 w-full rounded-md border border-input bg-background px-3 text-sm" value={value} onChange={(e) => onChange(e.target.value)}>
        {options.map((o) => (
          <option key={o.value} value={o.value}>
            {o.label}
          </option>
        ))}
      </select>
    </label>
  );
}

type WindowSelectProps = { value: EntryWindow; onChange: (w: EntryWindow) => void; windows?: readonly WindowOption[]; label?: string };

export function WindowSelect({ value, onChange, windows = WINDOWS, label = "Time window" }: WindowSelectProps) {
  return (
    <SelectBox
      label={label}
      value={windowValue(value)}
      onChange={(v) => onChange(v === "all" ? null : Number(v))}
      options={windows.map((w) => ({ value: windowValue(w.value), label: w.label }))}
    />
  );
}

export function TileGrid({ children, columns = "sm:grid-cols-4" }: { children: ReactNode; columns?: string }) {
  return <div className={`grid grid-cols-2 gap-2 ${columns}`}>{children}</div>;
}

/** A titled line of an entry ("Triggers: a, b"); nothing when the value is empty. */
export function Line({ label, value }: { label: string; value: string }) {
  return value ? (
    <p className="text-sm">
      <span className="font-medium">{label}</span> {value}
    </p>
  ) : null;
}

export function TagBadges({ tags }: { tags: unknown }) {
  if (!Array.isArray(tags) || tags.length === 0) return null;
  return (
    <div className="flex flex-wrap gap-1">
      {tags.map((tag) => (
        <Badge key={String(tag)}>{String(tag)}</Badge>
      ))}
    </div>
  );
}

type Actions = { onEdit: () => void; onDelete: () => void; editLabel: string; deleteLabel: string };

/** Text buttons "Edit" and "Delete"; the labels name the entry for screen readers. */
/**
 * The entry a list item shows, given by the day list and the history around
 * each item, so that the marks every entry carries stand beside its buttons
 * whichever tracker drew the item.
 */
export const ShownEntry = createContext<Readonly<Record<string, unknown>> | null>(null);

/** "🤖 AI-added" on an entry an AI client added through AI Access. */
function AiAddedMark({ entry }: { entry?: Readonly<Record<string, unknown>> }) {
  const shown = useContext(ShownEntry);
  if (!isAiAdded(entry ?? shown ?? {})) return null;
  return (
    <Badge className="bg-accent text-accent-foreground">
      <span aria-hidden>🤖 </span>AI-added
    </Badge>
  );
}

export function EntryButtons({ onEdit, onDelete, editLabel, deleteLabel }: Actions) {
  return (
    <div className="flex flex-wrap items-center gap-2">
      <AiAddedMark />
      <button type="button" className={buttonStyles.outline} aria-label={editLabel} onClick={onEdit}>
        Edit
      </button>
      <button type="button" className={buttonStyles.outline} aria-label={deleteLabel} onClick={onDelete}>
        Delete
      </button>
    </div>
  );
}

/** Icon buttons for Edit and Delete in a history row. */
export function EntryIconButtons({ onEdit, onDelete, editLabel, deleteLabel }: Actions) {
  return (
    <span className="ml-auto flex items-center gap-1">
      <AiAddedMark />
      <button type="button" aria-label={editLabel} className={buttonStyles.ghost} onClick={onEdit}>
        <Pencil aria-hidden className="h-4 w-4" />
      </button>
      <button type="button" aria-label={deleteLabel} className={buttonStyles.ghost} onClick={onDelete}>
        <Trash2 aria-hidden className="h-4 w-4" />
      </button>
    </span>
  );
}

type HistoryRowProps = {
  type: EpisodeType;
  /** The left border's colour (the type's chart colour). */
  color: string;
  /** The type's badge on that colour at low opacity. */
  tinted?: boolean;
  /** Badges after the type's badge. */
  marks: ReactNode;
  /** Date, time and the like, joined with " • ". */
  when: readonly string[];
  /** Names the entry in the Edit/Delete buttons' labels ("Absence seizure of 2024-05-01"). */
  name: string;
  onEdit: () => void;
  onDelete: () => void;
  children: ReactNode;
};

/** One entry in the History tab: type badge and marks, icon buttons, the when line and the page's lines. */
export function HistoryRow({ type, color, tinted, marks, when, name, onEdit, onDelete, children }: HistoryRowProps) {
  return (
    <li className="space-y-1 rounded-md border border-border border-l-4 p-3" style={{ borderLeftColor: color }}>
      <div className="flex flex-wrap items-center gap-1">
        <Badge className={tinted ? "text-foreground" : undefined} style={tinted ? { backgroundColor: `${color}26` } : undefined}>
          {type.icon} {type.name}
        </Badge>
        {marks}
        <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
      </div>
      <p className="text-xs text-muted-foreground">{when.filter(Boolean).join(" • ")}</p>
      {children}
    </li>
  );
}

/** One reading of a measurement log: its icon, summary line, the time saved with the notes, and "Delete" (readings are never edited). */
export function ReadingRow({ icon, line, entry, onDelete }: { icon: ReactNode; line: string; entry: Record<string, unknown>; onDelete: () => void }) {
  const time = entryTime(entry);
  const notes = typeof entry.notes === "string" ? entry.notes : "";
  return (
    <li className="flex items-start gap-3 rounded-md border border-border p-3">
      <span aria-hidden className="mt-0.5 shrink-0 text-primary">
        {icon}
      </span>
      <div className="min-w-0 flex-1">
        <p className="text-sm font-medium">{line}</p>
        <p className="text-xs text-muted-foreground">{[time, notes].filter(Boolean).join(" • ")}</p>
      </div>
      <AiAddedMark entry={entry} />
      <button type="button" className={buttonStyles.ghost} aria-label={`Delete ${line}${time ? ` at ${time}` : ""}`} onClick={onDelete}>
        Delete
      </button>
    </li>
  );
}

/** Tiles from label/value pairs. */
export function Tiles({ tiles, columns }: { tiles: readonly (readonly [string, ReactNode])[]; columns?: string }) {
  return (
    <TileGrid columns={columns}>
      {tiles.map(([label, value]) => (
        <Tile key={label} label={label} value={value} />
      ))}
    </TileGrid>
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

export type BarRow = { label: string; value: ReactNode; percent: number };

/** Labelled rows with a bar of `percent` width each. */
export function BarList({ title, rows, caption }: { title: string; rows: readonly BarRow[]; caption?: ReactNode }) {
  if (rows.length === 0) return null;
  return (
    <section className="space-y-2">
      <h3 className="font-medium">{title}</h3>
      {caption && <p className="text-xs text-muted-foreground">{caption}</p>}
      <ul className="space-y-2">
        {rows.map((row) => (
          <li key={row.label} className="space-y-1 text-sm">
            <div className="flex justify-between gap-2">
              <span>{row.label}</span>
              <span>{row.value}</span>
            </div>
            <div className="h-2 rounded bg-muted">
              <div className="h-2 rounded bg-primary" style={{ width: `${Math.min(100, row.percent)}%` }} />
            </div>
          </li>
        ))}
      </ul>
    </section>
  );
}

/** The first `shown` items joined with ", " and " +n more" for the rest; nothing for none. */
export function FirstItems({ items, shown }: { items: readonly string[]; shown: number }) {
  if (items.length === 0) return null;
  return (
    <p className="text-sm">
      {items.slice(0, shown).join(", ")}
      {items.length > shown && ` +${items.length - shown} more`}
    </p>
  );
}

/** "📎 2 files" for an entry's attachment keys; nothing without any. */
export function FilesBadge({ keys }: { keys: unknown }) {
  const n = Array.isArray(keys) ? keys.length : 0;
  if (n === 0) return null;
  return (
    <Badge>
      📎 {n} {n === 1 ? "file" : "files"}
    </Badge>
  );
}

/** The definition's label for a 1-10 level with the value, in the level's colour ("Severe (7/10)"). */
export function SeverityBadge({ value, definition }: { value: unknown; definition: Pick<TrackerDefinition, "getSeverityLabel" | "getSeverityColor"> }) {
  if (typeof value !== "number") return null;
  return (
    <Badge className={`bg-muted ${definition.getSeverityColor?.(value) ?? ""}`}>
      {definition.getSeverityLabel?.(value) ?? ""} ({value}/10)
    </Badge>
  );
}

type EventRowProps = {
  type: EpisodeType;
  /** Badges after the type's icon and name (and the history's icon buttons). */
  marks?: ReactNode;
  /** The line of time and readings under the head. */
  line: ReactNode;
  children?: ReactNode;
};

/** One event of a day-list page: icon and name with badges, a line of readings, then the page's lines. */
export function EventRow({ type, marks, line, children }: EventRowProps) {
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-1 font-medium">
        {type.icon} {type.name}
        {marks}
      </div>
      <p className="text-xs text-muted-foreground">{line}</p>
      {children}
    </li>
  );
}

/** An entry's notes in italics; nothing without notes. */
export function Notes({ entry }: { entry: Record<string, unknown> }) {
  return typeof entry.notes === "string" && entry.notes ? <p className="text-sm italic">{entry.notes}</p> : null;
}

type RecentProps = { title: string; items: readonly string[]; onPick: (item: string) => void; disabled?: (item: string) => boolean; pressed?: (item: string) => boolean };

/** A row of "recently used" buttons under their title; nothing while the list is empty. */
export function RecentButtons({ title, items, onPick, disabled, pressed }: RecentProps) {
  if (items.length === 0) return null;
  return (
    <div className="space-y-1">
      <p className="text-sm font-medium">{title}</p>
      <div className="flex flex-wrap gap-2">
        {items.map((item) => (
          <button
            key={item}
            type="button"
            className={`${buttonStyles.outline} min-h-9 px-3 py-1 text-xs aria-pressed:border-primary aria-pressed:bg-primary aria-pressed:text-primary-foreground`}
            disabled={disabled?.(item)}
            aria-pressed={pressed ? pressed(item) : undefined}
            onClick={() => onPick(item)}
          >
            {item}
          </button>
        ))}
      </div>
    </div>
  );
}
