// The Insights tab: what the documented crises show, with kind words.
import { useMemo } from "react";
import { Badge, Tile } from "@/components/trackers/parts";
import { Card } from "@/components/ui/Card";
import { crisisInsights, type CrisisEntry } from "@/lib/trackers/crisis-log";
import { keyWords } from "@/lib/trackers/crisis/resources";
import { StatusCard } from "./StatusCard";

function CardOf({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <Card className="space-y-3 p-4">
      <h2 className="text-lg font-semibold">{title}</h2>
      {children}
    </Card>
  );
}

export function CrisisInsightsTab({ entries, loading }: { entries: readonly CrisisEntry[]; loading: boolean }) {
  const insights = useMemo(() => crisisInsights(entries), [entries]);
  if (loading) return <StatusCard icon="📊">Analyzing your crisis patterns...</StatusCard>;
  if (insights.total === 0)
    return (
      <StatusCard icon="📈">
        <h2 className="text-lg font-semibold">Crisis Analytics Coming Soon!</h2>
        <p className="text-sm text-muted-foreground">
          Once you start tracking crisis experiences, you&apos;ll see powerful insights about patterns, triggers, and what helps you recover. Your data will help you
          build resilience. 💜
        </p>
      </StatusCard>
    );
  const { percentages: p } = insights;
  return (
    <div className="space-y-4">
      <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
        <Tile label="Total Crises" value={insights.total} />
        <Tile label="Avg Intensity" value={insights.avgIntensity} />
        <Tile label="Avg Safety" value={insights.avgSafety} />
        <Tile label="Coping Effectiveness" value={insights.avgCoping} />
      </div>
      <CardOf title="Crisis Type Breakdown">
        <ul className="space-y-2">
          {insights.byType.map(({ label, count }) => (
            <li key={label} className="space-y-1 text-sm">
              <div className="flex justify-between">
                <span className="capitalize">{keyWords(label)}</span>
                <span>{count}</span>
              </div>
              <div className="h-2 rounded-full bg-muted" role="presentation">
                <div className="h-2 rounded-full bg-primary" style={{ width: `${Math.round((count / insights.total) * 100)}%` }} />
              </div>
            </li>
          ))}
        </ul>
      </CardOf>
      {insights.topCoping.length > 0 && (
        <CardOf title="Most Used Coping Strategies">
          <ul className="space-y-1">
            {insights.topCoping.map(({ label, count }) => (
              <li key={label} className="flex items-center justify-between text-sm">
                <Badge>{label}</Badge>
                <span>{count} times</span>
              </li>
            ))}
          </ul>
        </CardOf>
      )}
      <CardOf title="Recovery Patterns">
        <div className="grid grid-cols-3 gap-3">
          <Tile label="Safety Plan Usage" value={`${p.safetyPlan}%`} />
          <Tile label="Professional Help Sought" value={`${p.professional}%`} />
          <Tile label="Emergency Services Used" value={`${p.emergency}%`} />
        </div>
      </CardOf>
      {insights.topWarningSigns.length > 0 && (
        <CardOf title="Most Common Warning Signs">
          <div className="flex flex-wrap gap-1">
            {insights.topWarningSigns.map(({ label, count }) => (
              <Badge key={label}>
                {label} ({count})
              </Badge>
            ))}
          </div>
        </CardOf>
      )}
      <CardOf title="Insights & Patterns">
        <ul className="space-y-3">
          {insights.messages.map((m) => (
            <li key={m.title} className="rounded-md border border-border p-3">
              <h3 className="font-semibold">{m.title}</h3>
              <p className="text-sm">{m.text}</p>
            </li>
          ))}
        </ul>
      </CardOf>
    </div>
  );
}
