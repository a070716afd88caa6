// The sensory patterns: counts, the mean overload and what comes up most.
import { useMemo } from "react";
import { Badge, Tile, TileGrid } from "@/components/trackers/parts";
import { Card } from "@/components/ui/Card";
import { sensoryPatterns, toolOf } from "@/lib/trackers/sensory-log";
import type { TrackerEntry } from "@/lib/trackers/storage";

type Row = { label: string; count: number };

function TopCard({ title, caption, rows }: { title: string; caption: string; rows: readonly Row[] }) {
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-semibold">{title}</h3>
      <p className="text-xs text-muted-foreground">{caption}</p>
      <ul className="space-y-1">
        {rows.map((row) => (
          <li key={row.label} className="flex justify-between gap-2 text-sm">
            <span>{row.label}</span>
            <Badge>{row.count} times</Badge>
          </li>
        ))}
      </ul>
    </Card>
  );
}

const toolLabel = (value: string) => {
  const tool = toolOf(value);
  return `${tool.emoji ?? "🔧"} ${tool.label}`;
};

export function SensoryPatterns({ entries, loading }: { entries: readonly TrackerEntry[]; loading: boolean }) {
  const p = useMemo(() => sensoryPatterns(entries), [entries]);
  if (loading)
    return (
      <Card className="p-8 text-center" role="status">
        Analyzing your sensory patterns with care... 🌈
      </Card>
    );
  if (p.total === 0)
    return (
      <Card className="space-y-1 p-8 text-center" role="status">
        <p aria-hidden className="text-3xl">
          📊
        </p>
        <p className="font-medium">No data to analyze yet</p>
        <p className="text-sm text-muted-foreground">Track a few sensory experiences to see patterns and insights here.</p>
      </Card>
    );
  return (
    <div className="space-y-4">
      <div>
        <h2 className="text-lg font-semibold">Your Sensory Patterns</h2>
        <p className="text-sm text-muted-foreground">Understanding your sensory experiences to support your needs</p>
      </div>
      <TileGrid>
        <Tile label="Total Entries" value={p.total} sub="Experiences tracked" />
        <Tile label="Overload Episodes" value={p.overloads} sub="Sensory overloads tracked" />
        <Tile label="Avg Overload" value={`${p.meanOverload}/10`} sub="Average intensity" />
        <Tile label="Toolkit Entries" value={p.toolkits} sub="Tools & preferences documented" />
      </TileGrid>
      <div className="grid gap-3 md:grid-cols-2">
        <TopCard title="Most Affected Senses" caption="Understanding which senses are most often overwhelmed" rows={p.senses} />
        <TopCard title="Most Common Triggers" caption="What tends to cause sensory overload" rows={p.triggers} />
        <TopCard title="Most Helpful Recovery Strategies" caption="What helps you recover from overload" rows={p.strategies} />
        <TopCard title="Most Used Sensory Tools" caption="Your go-to sensory regulation tools" rows={p.tools.map((t) => ({ ...t, label: toolLabel(t.label) }))} />
      </div>
      <Card className="space-y-1 p-4 text-center">
        <p aria-hidden className="text-2xl">
          🌈
        </p>
        <p className="text-sm">
          Remember: Understanding your sensory needs is a superpower. Every entry helps you build a toolkit for navigating the world in a way that works for YOU.
        </p>
      </Card>
    </div>
  );
}
