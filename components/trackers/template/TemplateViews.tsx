// The views every one-row-per-entry tracker shows, drawn from its rules: the
// live warning boxes, the day list's and the history's items, the History
// counters and the Analytics tab.
import { intoViewOnAppear } from "@/components/ui/intoViewOnAppear";
import type { ComponentType, ReactNode } from "react";
import { format } from "date-fns";
import { Card } from "@/components/ui/Card";
import type { Warning } from "@/lib/trackers/definitions/shape";
import type { TrackerEntry } from "@/lib/trackers/storage";
import {
  countsByType,
  severityBuckets,
  severityByDate,
  severityLevel,
  severityOf,
  typeOfEntry,
  type EntryFlag,
  type TemplateRules,
  type Tone,
} from "@/lib/trackers/template-log";
import type { EntryItemProps } from "../EntryHistory";
import { Badge, CountList, EntryButtons, EntryIconButtons, Line, TagBadges, Tile, TileGrid } from "../parts";
import { LineChartCard } from "./LineChartCard";
import { entryTime } from "@/lib/trackers/entry-fields";

const BORDER: Record<Tone, string> = {
  destructive: "border-l-destructive",
  warning: "border-l-warning",
  success: "border-l-success",
  primary: "border-l-primary",
};
const BADGE_TONE = { destructive: "bg-destructive/10 text-destructive", warning: "bg-warning/10 text-warning" } as const;
const BOX_TONE = { destructive: "border-destructive bg-destructive/10", warning: "border-warning bg-warning/10" } as const;

/** The dialog's live warnings, in the order the rules give them. */
export function WarningBoxes({ warnings }: { warnings: readonly Warning[] }) {
  if (warnings.length === 0) return null;
  return (
    <div ref={intoViewOnAppear} className="scroll-mt-4 space-y-2" role="alert">
      {warnings.map((w) => (
        <div key={w.lines[0]} className={`space-y-1 rounded-md border-2 p-3 text-sm ${BOX_TONE[w.level]}`}>
          {w.title && <p className={`font-semibold ${w.level === "destructive" ? "text-destructive" : "text-warning"}`}>{w.title}</p>}
          {w.lines.map((line) => (
            <p key={line}>{line}</p>
          ))}
        </div>
      ))}
    </div>
  );
}

function Flags({ flags, entry }: { flags: readonly EntryFlag[]; entry: TrackerEntry }) {
  return (
    <>
      {flags
        .filter((f) => f.when(entry))
        .map((f) => (
          <Badge key={f.label} className={f.tone ? BADGE_TONE[f.tone] : undefined}>
            {f.label}
          </Badge>
        ))}
    </>
  );
}

function SeverityBadge({ entry }: { entry: TrackerEntry }) {
  const severity = severityOf(entry);
  if (severity === null) return null;
  return <Badge className={`bg-muted ${severityLevel(severity).color}`}>Severity {severity}/10</Badge>;
}

const timeOf = (entry: TrackerEntry) => entryTime(entry);

/** The type badge: icon and name, or a page's own (a device and a problem). */
export type TypeLabel = ComponentType<{ entry: TrackerEntry }>;

export function templateItems(rules: TemplateRules, TypeName?: TypeLabel) {
  const Name = ({ entry }: { entry: TrackerEntry }) => {
    if (TypeName) return <TypeName entry={entry} />;
    const type = typeOfEntry(rules, entry);
    return (
      <>
        {type.icon} {type.name}
      </>
    );
  };
  const nameOf = (entry: TrackerEntry) => `${typeOfEntry(rules, entry).name} of ${entry.date}`;

  function DayItem({ entry, onEdit, onDelete }: EntryItemProps) {
    const firstNote = typeof entry.notes === "string" ? entry.notes.split("\n")[0] : "";
    return (
      <li className="space-y-1 rounded-md border border-border p-3">
        <div className="flex flex-wrap items-center gap-1 font-medium">
          <Name entry={entry} />
          <SeverityBadge entry={entry} />
          <Flags flags={rules.todayFlags} entry={entry} />
        </div>
        <p className="text-xs text-muted-foreground">{timeOf(entry)}</p>
        {firstNote && <p className="text-sm">{firstNote}</p>}
        <EntryButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${nameOf(entry)}`} deleteLabel={`Delete ${nameOf(entry)}`} />
      </li>
    );
  }

  function HistoryItem({ entry, onEdit, onDelete }: EntryItemProps) {
    const day = /^\d{4}-\d{2}-\d{2}$/.test(entry.date) ? format(new Date(`${entry.date}T12:00:00`), "EEEE, MMMM d, yyyy") : entry.date;
    const time = timeOf(entry);
    return (
      <li className={`space-y-1 rounded-md border border-l-4 border-border p-3 ${BORDER[rules.border(entry)]}`}>
        <div className="flex flex-wrap items-center gap-1">
          <Badge>
            <Name entry={entry} />
          </Badge>
          <SeverityBadge entry={entry} />
          <Flags flags={rules.historyFlags} entry={entry} />
          <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${nameOf(entry)}`} deleteLabel={`Delete ${nameOf(entry)}`} />
        </div>
        <p className="text-xs text-muted-foreground">{time ? `${day} • ${time}` : day}</p>
        {rules.details(entry).map((line) =>
          line.tone && line.value ? (
            <p key={line.label} className={`text-sm ${line.tone === "destructive" ? "text-destructive" : "text-warning"}`}>
              <span className="font-medium">{line.label}</span> {line.value}
            </p>
          ) : (
            <Line key={line.label} label={line.label} value={line.value} />
          ),
        )}
        <Line label="Notes:" value={typeof entry.notes === "string" ? entry.notes : ""} />
        <TagBadges tags={entry.tags} />
      </li>
    );
  }

  function Summary({ entries }: { entries: TrackerEntry[] }) {
    return (
      <TileGrid columns="sm:grid-cols-5">
        {rules.historyCounters.map((c) => (
          <Tile key={c.label} label={c.label} value={c.count(entries)} />
        ))}
      </TileGrid>
    );
  }

  return { DayItem, HistoryItem, Summary };
}

/** The Analytics tab: summary cards, safety tiles, counts by type, then the severity charts or the page's own. */
export function templateAnalytics(rules: TemplateRules, texts: { byTypeTitle: string }, Charts?: ComponentType<{ entries: TrackerEntry[] }>, Extra?: ComponentType<{ entries: TrackerEntry[] }>) {
  return function TemplateAnalytics({ entries }: { entries: TrackerEntry[] }) {
    const safety = rules.safety;
    const showSafety = safety && (safety.shown ? safety.shown(entries) : safety.tiles.some((t) => t.count(entries) > 0));
    const byType = countsByType(entries, rules.types, rules.typeField);
    const top = Math.max(1, ...byType.map((r) => r.count));
    return (
      <div className="space-y-4">
        <TileGrid>
          {rules.analyticsCards.map((c) => (
            <Tile key={c.label} label={c.label} value={c.count(entries)} sub={c.label === "Avg Severity" ? "out of 10" : undefined} />
          ))}
        </TileGrid>
        {showSafety && (
          <Card className="space-y-2 border-destructive/40 p-4">
            <h3 className="font-medium text-destructive">{safety.title}</h3>
            <TileGrid columns="sm:grid-cols-3">
              {safety.tiles.map((t) => (
                <Tile key={t.label} label={t.label} value={t.count(entries)} sub={typeof t.hint === "string" ? t.hint : t.hint(entries)} />
              ))}
            </TileGrid>
          </Card>
        )}
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">{texts.byTypeTitle}</h3>
          <div aria-hidden className="flex h-24 items-end gap-1">
            {byType.map((r) => (
              <div key={r.type.id} className="flex-1 rounded-t bg-primary" title={`${r.type.name}: ${r.count}`} style={{ height: `${(r.count / top) * 100}%` }} />
            ))}
          </div>
          <ul className="space-y-1 text-sm">
            {byType.map((r) => (
              <li key={r.type.id} className="flex justify-between">
                <span>
                  {r.type.icon} {r.type.name}
                </span>
                <span>
                  {r.count} ({r.percent}%)
                </span>
              </li>
            ))}
          </ul>
        </Card>
        {Charts ? <Charts entries={entries} /> : <SeverityCharts entries={entries} Extra={Extra} />}
      </div>
    );
  };
}

function SeverityCharts({ entries, Extra }: { entries: TrackerEntry[]; Extra?: ComponentType<{ entries: TrackerEntry[] }> }): ReactNode {
  const points = severityByDate(entries);
  return (
    <>
      <LineChartCard
        title="Severity Over Time"
        labels={points.map((p) => p.label)}
        lines={[
          { name: "Avg severity", values: points.map((p) => p.average), max: 10 },
          { name: "# events", values: points.map((p) => p.count), dashed: true },
        ]}
      />
      {Extra && <Extra entries={entries} />}
      <Card className="p-4">
        <CountList title="Severity Distribution" rows={severityBuckets(entries)} />
      </Card>
    </>
  );
}
