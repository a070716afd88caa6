// The brain fog analytics tab: tiles, the most common symptoms with bars, and
// the top triggers and treatments.
import { Card } from "@/components/ui/Card";
import { brainFogSummary } from "@/lib/trackers/brain-fog-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { Tiles } from "../parts";

function Ranked({ title, rows, empty }: { title: string; rows: { label: string; count: number }[]; empty: string }) {
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      {rows.length === 0 ? (
        <p className="text-sm text-muted-foreground">{empty}</p>
      ) : (
        <ul className="space-y-1">
          {rows.map((r) => (
            <li key={r.label} className="flex justify-between text-sm">
              <span>{r.label}</span>
              <span>{r.count}x</span>
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}

export function BrainFogAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const s = brainFogSummary(entries);
  return (
    <>
      <Tiles
        columns="sm:grid-cols-3"
        tiles={[
          ["Total Episodes", s.total],
          ["Avg Severity (1-10)", s.avgSeverity],
          ["Days Affected", s.daysAffected],
        ]}
      />
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Most Common Symptoms</h3>
        {s.symptoms.length === 0 ? (
          <p className="text-sm text-muted-foreground">No symptom data yet</p>
        ) : (
          <ul className="space-y-2">
            {s.symptoms.map((r) => (
              <li key={r.label} className="space-y-1 text-sm">
                <div className="flex justify-between">
                  <span>{r.text}</span>
                  <span>
                    {r.count} ({r.percent}%)
                  </span>
                </div>
                <div className="h-2 rounded bg-muted" aria-hidden>
                  <div className="h-2 rounded bg-primary" style={{ width: `${r.percent}%` }} />
                </div>
              </li>
            ))}
          </ul>
        )}
      </Card>
      <div className="grid gap-4 sm:grid-cols-2">
        <Ranked title="Top Triggers" rows={s.triggers} empty="No trigger data yet" />
        <Ranked title="Top Treatments Used" rows={s.treatments} empty="No treatment data yet" />
      </div>
    </>
  );
}
