// The Analytics tab of a tracker page and the cards most pages show in it:
// type breakdown, trigger → symptom patterns and the time-of-day histogram.
import { useState, type ComponentType, type ReactNode } from "react";
import { Card } from "@/components/ui/Card";
import type { EpisodeType } from "@/lib/trackers/definitions/shape";
import type { EntryFormSchema } from "@/lib/trackers/forms/schema";
import { leftOutText, possibleEntries } from "@/lib/trackers/possible-readings";
import { hourBins, inWindow, triggerPatterns, typeBreakdown, type EntryWindow, type TriggerPatternFields, type WindowOption } from "@/lib/trackers/entry-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { SharedSelection } from "./EntryHistory";
import { Badge, WindowSelect } from "./parts";

export type AnalyticsConfig = {
  defaultWindow: EntryWindow;
  /** The window choices (default the six of `WINDOWS`) and the select's label. */
  windows?: readonly WindowOption[];
  windowLabel?: string;
  /** Shown when the tracker holds no entries at all; without it the window select and `noneInWindow` show. */
  empty?: string;
  /** Shown under the window select when the window holds none. */
  noneInWindow: ReactNode;
  Body: ComponentType<{ entries: TrackerEntry[]; window: EntryWindow }>;
};

type TabProps = AnalyticsConfig & {
  entries: TrackerEntry[];
  /** The page's entry forms: their measuring fields name the values no body can have, which the figures leave out. */
  forms: readonly EntryFormSchema[];
  /** The History tab's window and type filter, on pages that share them; `typeField` holds the type id. */
  shared?: SharedSelection & { typeField: string };
};

export function AnalyticsTab({ entries, forms, defaultWindow, windows, windowLabel, empty, noneInWindow, Body, shared }: TabProps) {
  const [ownWindow, setOwnWindow] = useState<EntryWindow>(defaultWindow);
  const [window, setWindow] = shared ? [shared.window, shared.setWindow] : [ownWindow, setOwnWindow];
  if (entries.length === 0 && empty !== undefined) return <Card className="p-8 text-center text-muted-foreground">{empty}</Card>;
  const ofType = shared && shared.type !== "all" ? entries.filter((e) => e[shared.typeField] === shared.type) : entries;
  const shown = possibleEntries(forms, inWindow(ofType, window));
  return (
    <div className="space-y-4">
      <Card className="p-4">
        <WindowSelect value={window} onChange={setWindow} windows={windows} label={windowLabel} />
        {shown.leftOut > 0 && <p className="mt-2 text-sm text-muted-foreground">{leftOutText(shown.leftOut)} They stay in History.</p>}
      </Card>
      {shown.entries.length === 0 ? <Card className="p-8 text-center text-muted-foreground">{noneInWindow}</Card> : <Body entries={shown.entries} window={window} />}
    </div>
  );
}

export function TypeBreakdownCard({ entries, types, title = "Episode type breakdown" }: { entries: TrackerEntry[]; types: readonly EpisodeType[]; title?: string }) {
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      {typeBreakdown(entries, types).map(({ type, count, percent }) => (
        <div key={type.id} className="space-y-1 text-sm">
          <div className="flex justify-between">
            <span>
              {type.icon} {type.name}
            </span>
            <span>
              {count} ({percent}%)
            </span>
          </div>
          <div className="h-2 rounded bg-muted">
            <div className={`h-2 rounded ${type.hex ? "" : "bg-primary"}`} style={{ width: `${percent}%`, backgroundColor: type.hex }} />
          </div>
        </div>
      ))}
    </Card>
  );
}

type PatternProps = TriggerPatternFields & {
  entries: TrackerEntry[];
  title?: string;
  /** Whether a line shows its mean ("avg 3.0/10"): always (0 with nothing rated), only once rated, or never. */
  showMean: "always" | "whenRated" | "never";
  triggerLabel?: (value: string) => string;
  alongsideLabel?: (value: string) => string;
  footnote: ReactNode;
};

const same = (value: string) => value;

function meanText(mean: number | null, show: PatternProps["showMean"]): string | null {
  if (show === "never" || (show === "whenRated" && mean === null)) return null;
  return `avg ${(mean ?? 0).toFixed(1)}/10`;
}

/** Hidden while no trigger was logged twice. */
export function TriggerPatternsCard({ entries, title = "Trigger → symptom patterns", showMean, triggerLabel = same, alongsideLabel = same, footnote, ...fields }: PatternProps) {
  const patterns = triggerPatterns(entries, fields);
  if (patterns.length === 0) return null;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      {patterns.map((p) => {
        const mean = meanText(p.mean, showMean);
        return (
          <div key={p.trigger} className="space-y-1 text-sm">
            <p>
              <strong>{triggerLabel(p.trigger)}</strong> {p.count} logs{mean !== null && ` · ${mean}`}
            </p>
            <div className="flex flex-wrap gap-1">
              {p.alongside.map((s) => (
                <Badge key={s.label}>
                  {alongsideLabel(s.label)} · {s.share}%
                </Badge>
              ))}
            </div>
          </div>
        );
      })}
      <p className="text-xs text-muted-foreground">{footnote}</p>
    </Card>
  );
}

type HourProps = {
  entries: TrackerEntry[];
  withPeak: boolean;
  hoverText: (hour: number, count: number) => string;
  title?: string;
  /** The labels under hours 0, 6, 12 and 18. */
  labels?: readonly string[];
  caption?: string;
};

/** 24 hourly bars; `withPeak` adds the caption naming the busiest hour. */
export function HourHistogramCard({ entries, withPeak, hoverText, title = "Time of day pattern", labels = ["0", "6", "12", "18"], caption }: HourProps) {
  const { bins, peakHour, peakCount } = hourBins(entries);
  const top = Math.max(peakCount, 1);
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      {withPeak && (
        <p className="text-xs text-muted-foreground">
          Peak hour: {peakHour}:00 ({peakCount} episodes)
        </p>
      )}
      <div className="flex h-24 items-end gap-0.5" role="img" aria-label={`Peak hour ${peakHour}:00 with ${peakCount} episodes`}>
        {bins.map((n, hour) => (
          <div key={hour} className="flex-1 rounded-t bg-primary" title={hoverText(hour, n)} style={{ height: n ? `max(4px, ${(n / top) * 100}%)` : 0 }} />
        ))}
      </div>
      <div className="flex justify-between text-xs text-muted-foreground" aria-hidden>
        {labels.map((label) => (
          <span key={label}>{label}</span>
        ))}
      </div>
      {caption && <p className="text-xs text-muted-foreground">{caption}</p>}
    </Card>
  );
}

export type HelpRow = { name: string; uses: number; mean: number };

/** "What helps most?": the rated treatments, best first, each with its mean and a bar of mean × 10 %. */
export function WhatHelpsCard({ rows, usesText }: { rows: readonly HelpRow[]; usesText: (row: HelpRow) => string }) {
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">What helps most?</h3>
      <p className="text-xs text-muted-foreground">Avg effectiveness/10. Need ≥2 uses to appear.</p>
      {rows.map((row) => (
        <div key={row.name} className="space-y-1 text-sm">
          <div className="flex justify-between">
            <span>{row.name}</span>
            <span>{usesText(row)}</span>
          </div>
          <div className="h-2 rounded bg-muted">
            <div className="h-2 rounded bg-primary" style={{ width: `${row.mean * 10}%` }} />
          </div>
        </div>
      ))}
    </Card>
  );
}
