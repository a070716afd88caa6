// The substance page's own analytics: figures, uses by type, the hour-of-day
// bars, reasons, effects and timing averages.
import { Card } from "@/components/ui/Card";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { hourLabel, substanceAnalytics } from "@/lib/trackers/substance-log";
import { BarList, CountList, Tile, TileGrid } from "../parts";

const LABELLED_HOURS = new Set([0, 6, 12, 18]);

function HourBars({ hours }: { hours: readonly number[] }) {
  const busiest = Math.max(1, ...hours);
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium"> Time-of-Day Pattern</h3>
      <div className="flex h-24 items-end gap-px" role="list">
        {hours.map((count, hour) => {
          const tip = `${hourLabel(hour)}: ${count}${count === 1 ? " entry" : " entries"}`;
          return (
            <div key={hour} role="listitem" aria-label={tip} title={tip} className="flex h-full flex-1 flex-col justify-end">
              <div className="rounded-t bg-primary" style={{ height: `${(count / busiest) * 100}%` }} />
            </div>
          );
        })}
      </div>
      <div className="flex text-xs text-muted-foreground">
        {hours.map((_, hour) => (
          <span key={hour} className="flex-1">
            {LABELLED_HOURS.has(hour) ? hourLabel(hour) : ""}
          </span>
        ))}
      </div>
      <p className="text-xs text-muted-foreground">Hour-of-day distribution. Each bar is one hour (00-23).</p>
    </Card>
  );
}

export function SubstanceAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const a = substanceAnalytics(entries);
  return (
    <div className="space-y-4">
      <TileGrid>
        <Tile label="Total Entries" value={a.total} />
        <Tile label="Last 7 Days" value={a.last7} />
        <Tile label="Peak Time" value={a.peakHour === null ? "—" : hourLabel(a.peakHour)} />
        <Tile label="Substance Types" value={a.typeCount} />
      </TileGrid>
      <Card className="space-y-2 p-4">
        <h3 className="font-medium"> Entries by Type</h3>
        <ul className="space-y-1">
          {a.byType.map((row) => (
            <li key={row.type.id} className="flex justify-between gap-2 text-sm">
              <span>
                {row.type.icon} {row.type.name}
                {row.avgIntensity !== null && <span className="text-muted-foreground">{` avg intensity ${row.avgIntensity.toFixed(1)}/10`}</span>}
              </span>
              <span>{`${row.count} (${row.percent}%)`}</span>
            </li>
          ))}
        </ul>
      </Card>
      <HourBars hours={a.hours} />
      {a.contexts.length > 0 && (
        <Card className="p-4">
          <BarList
            title="Most Common Contexts (why)"
            rows={a.contexts.map((c) => ({ label: c.label, value: `${c.count} entries (${c.percent}%)`, percent: c.percent }))}
          />
        </Card>
      )}
      {a.effects.length > 0 && (
        <Card className="p-4">
          <CountList title=" Most Reported Effects" rows={a.effects} />
        </Card>
      )}
      {a.timing && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Timing Averages</h3>
          <TileGrid columns="sm:grid-cols-2">
            {a.timing.onset !== null && <Tile label="Avg time to onset" value={`${a.timing.onset} min`} />}
            {a.timing.lasted !== null && <Tile label="Avg duration of effect" value={`${a.timing.lasted} min`} />}
          </TileGrid>
        </Card>
      )}
    </div>
  );
}
