// The upper digestive analytics: insights, tiles, episodes over time, the
// severity spread, the ranked symptoms, triggers and relief, and time of day.
import { Card } from "@/components/ui/Card";
import { symptomName, symptomOf } from "@/lib/trackers/definitions/upper-digestive";
import type { EntryWindow } from "@/lib/trackers/entry-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { upperDigestiveAnalytics, type Insight, type SeverityBand } from "@/lib/trackers/upper-digestive-log";
import { TriggerPatternsCard } from "../AnalyticsCards";
import { Tiles } from "../parts";

const TONE: Record<Insight["tone"], string> = { warning: "text-warning", info: "text-primary", success: "text-success" };
const BAND: Record<SeverityBand, { label: string; color: string }> = {
  mild: { label: "Mild", color: "bg-green-500" },
  moderate: { label: "Moderate", color: "bg-amber-500" },
  severe: { label: "Severe", color: "bg-red-500" },
  unrated: { label: "Unrated", color: "bg-muted-foreground" },
};
const DIRECTION = { up: "↗ trending up", down: "↘ trending down", flat: "→ steady" } as const;
const percent = (n: number, of: number) => (of ? Math.round((n / of) * 100) : 0);
const withEmoji = (value: string) => `${symptomOf(value)?.emoji ?? ""} ${symptomName(value)}`.trim();

function Bar({ share, color = "bg-primary" }: { share: number; color?: string }) {
  return (
    <div className="h-2 rounded bg-muted" aria-hidden>
      <div className={`h-2 rounded ${color}`} style={{ width: `${share}%` }} />
    </div>
  );
}

function Ranked({ title, rows, total, empty, label = (v: string) => v }: { title: string; rows: { label: string; count: number }[]; total: number; empty: string; label?: (v: string) => string }) {
  const top = rows[0]?.count ?? 1;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      {rows.length === 0 && <p className="text-sm text-muted-foreground">{empty}</p>}
      {rows.map((row) => (
        <div key={row.label} className="space-y-1 text-sm">
          <div className="flex justify-between">
            <span>{label(row.label)}</span>
            <span>
              {row.count} ({percent(row.count, total)}%)
            </span>
          </div>
          <Bar share={percent(row.count, top)} />
        </div>
      ))}
    </Card>
  );
}

export function UpperDigestiveAnalytics({ entries, window }: { entries: TrackerEntry[]; window: EntryWindow }) {
  const a = upperDigestiveAnalytics(entries, window);
  if (a.count === 0) return <Card className="p-8 text-center text-muted-foreground">No episodes in selected window.</Card>;
  const topBin = Math.max(...a.trend.bins, 1);
  const busiest = Math.max(...a.periods.map((p) => p.count), 1);
  return (
    <div className="space-y-4">
      {a.insights.length > 0 && (
        <Card className="space-y-1 p-4">
          {a.insights.map((insight) => (
            <p key={insight.text} className={`text-sm ${TONE[insight.tone]}`}>
              • {insight.text}
            </p>
          ))}
        </Card>
      )}
      <Tiles
        tiles={[
          ["Episodes", a.count],
          ["Frequency", `${a.perWeek.toFixed(1)}/wk`],
          ["Avg severity", a.average || "—"],
          ["Peak severity", a.peak || "—"],
        ]}
      />
      <Card className="space-y-2 p-4">
        <h3 className="flex justify-between font-medium">
          Episodes over time <span className="text-sm text-muted-foreground">{DIRECTION[a.trend.direction]}</span>
        </h3>
        <div className="flex h-24 items-end gap-1" role="img" aria-label={`Episodes per period, older to now: ${a.trend.bins.join(", ")}`}>
          {a.trend.bins.map((n, i) => (
            <div key={i} className="flex-1 rounded-t bg-primary" title={`${n} ${n === 1 ? "episode" : "episodes"}`} style={{ height: n ? `max(4px, ${(n / topBin) * 100}%)` : 0 }} />
          ))}
        </div>
        <div className="flex justify-between text-xs text-muted-foreground">
          <span>older</span>
          <span>now</span>
        </div>
      </Card>
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Severity spread</h3>
        {a.bands.map(({ band, count }) => (
          <div key={band} className="space-y-1 text-sm">
            <div className="flex justify-between">
              <span>{BAND[band].label}</span>
              <span>
                {count} ({percent(count, a.count)}%)
              </span>
            </div>
            <Bar share={percent(count, a.count)} color={BAND[band].color} />
          </div>
        ))}
      </Card>
      <Ranked title="Most common symptoms" rows={a.symptoms} total={a.count} empty="No symptoms logged in this window." label={withEmoji} />
      <Ranked title="Top triggers" rows={a.triggers} total={a.count} empty="No triggers logged yet." />
      <Ranked title="Most-used relief" rows={a.treatments} total={a.count} empty="No treatments logged yet." />
      <TriggerPatternsCard
        entries={a.entries}
        measure="severity"
        alongside="symptoms"
        showMean="never"
        alongsideLabel={symptomName}
        footnote="How often each symptom showed up in the same entry as the trigger. This is co-occurrence, not proof of cause — but it's exactly the kind of pattern worth raising with your doctor."
      />
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">When episodes happen</h3>
        {a.periods.map((p) => (
          <div key={p.id} className="space-y-1 text-sm">
            <div className="flex justify-between">
              <span>{p.label}</span>
              <span>{p.count}</span>
            </div>
            <Bar share={percent(p.count, busiest)} />
          </div>
        ))}
        <p className="text-xs text-muted-foreground">Based on the time each episode was logged — patterns here are worth mentioning to your doctor.</p>
      </Card>
    </div>
  );
}
