// One pattern insight: an icon by type, title, description, impact and confidence.
import { Activity, AlertTriangle, Clock, Link2, Pill, TrendingUp } from "lucide-react";
import { Card } from "@/components/ui/Card";
import type { InsightType, PatternInsight } from "@/lib/trackers/pattern-insights";

const ICONS: Record<InsightType, typeof Activity> = { correlation: Link2, trigger: AlertTriangle, treatment: Pill, temporal: Clock, trend: TrendingUp };
const IMPACT = { high: "bg-destructive text-destructive-foreground", medium: "bg-warning text-warning-foreground", low: "bg-success text-success-foreground" };

export function InsightCard({ insight }: { insight: PatternInsight }) {
  const Icon = ICONS[insight.type] ?? Activity;
  return (
    <Card className="flex gap-3 p-4">
      <Icon className="mt-1 h-5 w-5 shrink-0" aria-hidden="true" />
      <div className="min-w-0 space-y-1">
        <h3 className="font-semibold">{insight.title}</h3>
        <p className="text-sm">{insight.description}</p>
        <p className="flex flex-wrap items-center gap-2 text-xs">
          <span className={`rounded-full px-2 py-0.5 ${IMPACT[insight.impact] ?? ""}`}>{`${insight.impact} impact`}</span>
          <span className="text-muted-foreground">Confidence: {Math.round(insight.confidence)}%</span>
        </p>
      </div>
    </Card>
  );
}

export function InsightList({ insights }: { insights: readonly PatternInsight[] }) {
  if (insights.length === 0) return <p className="text-sm text-muted-foreground">Nothing found here yet.</p>;
  return (
    <ul className="space-y-2">
      {insights.map((insight) => (
        <li key={insight.id}>
          <InsightCard insight={insight} />
        </li>
      ))}
    </ul>
  );
}
