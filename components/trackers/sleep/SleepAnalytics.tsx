// The sleep analytics tab: the window's figures, rankings, insights and naps.
import { useEffect, useMemo, useState } from "react";
import { Card } from "@/components/ui/Card";
import { excludeNopeTagged } from "@/lib/store";
import { PRE_SLEEP_FACTORS, SLEEP_AIDS, SLEEP_DISRUPTIONS, findOption, type SleepOption } from "@/lib/trackers/definitions/sleep";
import { inWindow, newestFirst, type EntryWindow } from "@/lib/trackers/entry-log";
import { sleepFigures, sleepInsights } from "@/lib/trackers/sleep-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { Tile, TileGrid, WindowSelect } from "../parts";

const percent = (n: number, of: number) => (of ? Math.round((n / of) * 100) : 0);

function Ranking({ title, subtitle, rows, options }: { title: string; subtitle: string; rows: { label: string; count: number }[]; options: readonly SleepOption[] }) {
  if (rows.length === 0) return null;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      <p className="text-xs text-muted-foreground">{subtitle}</p>
      <ul className="space-y-1 text-sm">
        {rows.map((row) => {
          const option = findOption(options, row.label);
          return (
            <li key={row.label} className="flex justify-between">
              <span>{option ? `${option.emoji} ${option.label}` : row.label}</span>
              <span>{row.count} times</span>
            </li>
          );
        })}
      </ul>
    </Card>
  );
}

export function SleepAnalytics({ entries, loading }: { entries: TrackerEntry[]; loading: boolean }) {
  const [window, setWindow] = useState<EntryWindow>(90);
  const kept = useMemo(() => excludeNopeTagged(entries), [entries]);
  useEffect(() => {
    if (!loading) console.log("🌙 Sleep analytics - after tag filtering:", { loaded: entries.length, kept: kept.length });
  }, [loading, entries.length, kept.length]);
  if (loading) return <Card className="p-8 text-center" role="status">Analyzing your sleep patterns... 🌙</Card>;
  const shown = newestFirst(inWindow(kept, window)).sort((a, b) => b.date.localeCompare(a.date));
  const select = (
    <Card className="p-4">
      <WindowSelect value={window} onChange={setWindow} />
    </Card>
  );
  if (shown.length === 0) {
    return (
      <div className="space-y-4">
        {select}
        <Card className="p-8 text-center">
          <p aria-hidden className="text-3xl">📊</p>
          <p className="font-medium">No sleep data to analyze yet</p>
          <p className="text-sm text-muted-foreground">Track a few nights of sleep to see patterns and insights here.</p>
        </Card>
      </div>
    );
  }
  const f = sleepFigures(shown);
  const insights = sleepInsights(shown);
  return (
    <div className="space-y-4">
      {select}
      <header>
        <h2 className="text-lg font-semibold">Your Sleep Patterns</h2>
        <p className="text-sm text-muted-foreground">{window === null ? "All-time sleep data" : `Last ${window} days`}</p>
      </header>
      <TileGrid>
        <Tile label="Total Entries" value={f.total} sub="Nights tracked" />
        <Tile label="Average Sleep" value={`${f.averageHours}h`} sub="Per night" />
        <Tile label="Most Common" value={f.mostCommon ? `${f.mostCommon.quality.emoji} ${f.mostCommon.quality.value}` : "—"} sub={f.mostCommon ? `${f.mostCommon.count} nights` : undefined} />
        <Tile label="Disrupted Nights" value={f.disruptedNights} sub={`${percent(f.disruptedNights, f.total)}% of nights`} />
      </TileGrid>
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Sleep Quality Distribution</h3>
        <ul className="space-y-1 text-sm">
          {f.qualityCounts.map(({ quality, count }) => (
            <li key={quality.value} className="flex justify-between">
              <span>
                {quality.emoji} {quality.value}
              </span>
              <span>
                {count} nights ({percent(count, f.total)}%)
              </span>
            </li>
          ))}
        </ul>
      </Card>
      <Ranking title="Most Common Sleep Disruptions" subtitle="What's waking you up at night" rows={f.disruptions} options={SLEEP_DISRUPTIONS} />
      <Ranking title="Most Common Pre-Sleep Factors" subtitle="What you do before bed" rows={f.preSleepFactors} options={PRE_SLEEP_FACTORS} />
      <Ranking title="Most Used Sleep Aids" subtitle="What helps you sleep" rows={f.sleepAids} options={SLEEP_AIDS} />
      {insights.length > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Sleep Insights</h3>
          <p className="text-xs text-muted-foreground">Patterns we've noticed in your sleep data</p>
          <ul className="space-y-1 text-sm">
            {insights.map((line) => (
              <li key={line}>💡 {line}</li>
            ))}
          </ul>
        </Card>
      )}
      {f.napDays > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Nap Statistics</h3>
          <TileGrid columns="sm:grid-cols-2">
            <Tile label="Days with naps" value={f.napDays} />
            <Tile label="Avg nap duration" value={`${f.averageNap} min`} />
          </TileGrid>
        </Card>
      )}
      <Card className="p-4 text-sm">
        <span aria-hidden>🌙 </span>Remember: Good sleep is foundational to everything else. Every entry helps you understand your patterns and find what works for YOU.
      </Card>
    </div>
  );
}
