// The self-care insights: what helps most, over a chosen period.
import { useMemo, useState, type ReactNode } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Tile } from "@/components/trackers/parts";
import { Card } from "@/components/ui/Card";
import { selfCareInsights, type InsightPeriod } from "@/lib/trackers/self-care-log";
import type { TrackerEntry } from "@/lib/trackers/storage";

const PERIODS: readonly { value: InsightPeriod; label: string }[] = [
  { value: 7, label: "Last 7 days" },
  { value: 30, label: "Last 30 days" },
  { value: null, label: "All time" },
];

const one = (n: number) => (Math.round(n * 10) / 10).toFixed(1);
const signed = (n: number) => `${n > 0 ? "+" : n < 0 ? "-" : ""}${one(Math.abs(n))}`;

function Bar({ percent }: { percent: number }) {
  return (
    <div className="h-2 rounded-full bg-muted" role="presentation">
      <div className="h-2 rounded-full bg-primary" style={{ width: `${Math.max(0, Math.min(100, percent))}%` }} />
    </div>
  );
}

function Share({ title, percent, text }: { title: string; percent: number; text: string }) {
  return (
    <Card className="space-y-2 p-4">
      <h2 className="font-semibold">{title}</h2>
      <p className="text-2xl font-semibold">{percent}%</p>
      <Bar percent={percent} />
      <p className="text-sm text-muted-foreground">{text}</p>
    </Card>
  );
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <Card className="space-y-3 p-4">
      <h2 className="text-lg font-semibold">{title}</h2>
      {children}
    </Card>
  );
}

export function SelfCareInsights({ entries, loading }: { entries: readonly TrackerEntry[]; loading: boolean }) {
  const [period, setPeriod] = useState<InsightPeriod>(30);
  const insights = useMemo(() => selfCareInsights(entries, period), [entries, period]);
  if (loading)
    return (
      <Card className="p-8 text-center" role="status">
        Analyzing your self-care patterns...
      </Card>
    );
  const periods = (
    <div className="flex flex-wrap gap-2" role="group" aria-label="Period">
      {PERIODS.map((p) => (
        <button key={p.label} type="button" aria-pressed={period === p.value} className={period === p.value ? buttonStyles.default : buttonStyles.outline} onClick={() => setPeriod(p.value)}>
          {p.label}
        </button>
      ))}
    </div>
  );
  if (insights.total === 0)
    return (
      <div className="space-y-4">
        {periods}
        <Card className="space-y-1 p-8 text-center" role="status">
          <p className="font-medium">No data to analyze yet</p>
          <p className="text-sm text-muted-foreground">Start tracking your self-care to see insights about what works best for you! 💜</p>
        </Card>
      </div>
    );
  return (
    <div className="space-y-4">
      {periods}
      <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
        <Tile label="Total Entries" value={insights.total} sub="Self-care activities tracked" />
        <Tile label="Avg Effectiveness" value={`${one(insights.effectiveness)}/10`} sub={<Bar percent={insights.effectiveness * 10} />} />
        <Tile label="Energy Impact" value={signed(insights.energy)} sub="Average energy change" />
        <Tile label="Stress Relief" value={signed(-insights.stress)} sub="Average stress change" />
      </div>
      <Section title="Self-Care by Category">
        <ul className="space-y-3">
          {insights.byCategory.map((row) => (
            <li key={row.category.value} className="space-y-1 text-sm">
              <div className="flex flex-wrap justify-between gap-2">
                <span>
                  <span aria-hidden>{row.category.emoji}</span> {row.category.label}
                </span>
                <span>
                  {row.count} entries · {one(row.effectiveness)}/10 effective
                </span>
              </div>
              <Bar percent={row.share} />
              <p className="text-xs text-muted-foreground">
                Energy: {signed(row.energy)} · Stress: {signed(-row.stress)}
              </p>
            </li>
          ))}
        </ul>
      </Section>
      <Section title="Your Most Effective Self-Care">
        <p className="text-sm text-muted-foreground">Activities that work best for you (done at least twice)</p>
        <ol className="space-y-2">
          {insights.bestActivities.map((a, i) => (
            <li key={a.key} className="flex flex-wrap items-center justify-between gap-2 text-sm">
              <span>
                {i + 1}. <span className="font-medium">{a.label}</span> — {a.category} • {a.count} times
              </span>
              <span>{one(a.effectiveness)}/10 effectiveness</span>
            </li>
          ))}
        </ol>
      </Section>
      <div className="grid gap-3 md:grid-cols-3">
        <Share title="Self-Compassion" percent={100 - insights.guilt} text="of the time you didn't feel guilty for self-care" />
        <Share title="Uninterrupted Time" percent={100 - insights.interrupted} text="of your self-care was uninterrupted" />
        <Share title="Satisfaction" percent={insights.again} text="of activities you'd do again" />
      </div>
    </div>
  );
}
