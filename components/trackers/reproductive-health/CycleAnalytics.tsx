// The cycle analytics tab: progress through the current cycle, counts, pain spread and quick lines.
import { useEffect, useMemo } from "react";
import { Card } from "@/components/ui/Card";
import { excludeNopeTagged } from "@/lib/store";
import type { CycleEntry } from "@/lib/trackers/definitions/reproductive-health";
import { cycleDayOf, cycleFigures } from "@/lib/trackers/reproductive-log";
import { Tiles } from "../parts";

/** The card of a tab with nothing to show yet. */
export function EmptyCard({ title, text }: { title: string; text: string }) {
  return (
    <Card className="p-6 text-center">
      <p className="font-medium">{title}</p>
      <p className="text-sm text-muted-foreground">{text}</p>
    </Card>
  );
}

type Props = { entries: CycleEntry[]; lmpDate: string | null; averageCycleLength?: number; loading?: boolean };

export function CycleAnalytics({ entries, lmpDate, averageCycleLength = 28, loading = false }: Props) {
  const kept = useMemo(() => excludeNopeTagged(entries), [entries]);
  useEffect(() => {
    if (!loading) console.log("🩸 Cycle analytics - after tag filtering:", { loaded: entries.length, kept: kept.length });
  }, [loading, entries.length, kept.length]);
  if (loading) return <Card className="p-6 text-center" role="status">Loading analytics...</Card>;
  if (kept.length === 0) {
    return <EmptyCard title="No cycle data recorded yet" text="Start tracking to see your patterns and insights" />;
  }
  const f = cycleFigures(kept);
  const cycleDay = lmpDate ? cycleDayOf(lmpDate) : null;
  const mostPain = Math.max(1, ...f.pain.map((b) => b.count));
  return (
    <div className="space-y-4">
      <header>
        <h2 className="text-lg font-semibold">Cycle Analytics</h2>
        <p className="text-sm text-muted-foreground">Insights from your last {kept.length} entries</p>
      </header>
      {cycleDay !== null && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Current Cycle Progress</h3>
          <p>
            Day {cycleDay} of ~{averageCycleLength}
          </p>
          <div className="h-2 rounded bg-muted">
            <div className="h-2 rounded bg-primary" style={{ width: `${Math.min(100, (cycleDay / averageCycleLength) * 100)}%` }} />
          </div>
        </Card>
      )}
      <Tiles
        tiles={[
          ["Total Entries", f.total],
          ["Flow Days", f.flowDays],
          ["BBT Readings", f.bbtReadings],
          ["OPK Tests", f.opkTests],
        ]}
      />
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Pain Level Distribution</h3>
        {f.pain.map((bin) => (
          <div key={bin.label} className="grid grid-cols-[8rem_1fr_2rem] items-center gap-2 text-sm">
            <span>{bin.label}</span>
            <div className="h-2 rounded bg-muted">
              <div className="h-2 rounded bg-primary" style={{ width: `${(bin.count / mostPain) * 100}%` }} />
            </div>
            <span className="text-right">{bin.count}</span>
          </div>
        ))}
      </Card>
      {f.insights.length > 0 && (
        <Card className="space-y-1 p-4 text-sm">
          <h3 className="font-medium">Quick Insights</h3>
          {f.insights.map((line) => (
            <p key={line}>{line}</p>
          ))}
        </Card>
      )}
    </div>
  );
}
