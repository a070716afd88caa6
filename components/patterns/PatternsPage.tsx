// "/patterns": run both pattern engines over the last 90 days, see the results
// by kind, and the history of runs kept as snapshots.
import { useEffect, useState, type ReactNode } from "react";
import { Link } from "react-router";
import { Tabs } from "radix-ui";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { Tile, TileGrid } from "@/components/trackers/parts";
import { Card } from "@/components/ui/Card";
import { findPatterns, loadSnapshots, resultsOf, saveSnapshot, snapshotOf, type PatternResults } from "@/lib/patterns/analysis";
import type { PatternSnapshot } from "@/lib/store";
import type { PatternInsight } from "@/lib/trackers/pattern-insights";
import { InsightList } from "./InsightCard";

const TAB = "min-h-11 flex-1 rounded-md px-2 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";
const TABS = [
  ["overview", "Overview"],
  ["red-flags", "Red Flags"],
  ["correlations", "Correlations"],
  ["triggers", "Triggers"],
  ["treatments", "Treatments"],
  ["trends", "Trends"],
  ["history", "History"],
] as const;

function Explained({ text, children }: { text: string; children: ReactNode }) {
  return (
    <div className="space-y-3">
      <p className="text-sm text-muted-foreground">{text}</p>
      {children}
    </div>
  );
}

function RedFlags({ insights, high }: { insights: readonly PatternInsight[]; high: number }) {
  const [highOnly, setHighOnly] = useState(false);
  const shown = highOnly ? insights.filter((i) => i.impact === "high") : insights;
  return (
    <Explained text="Detects status epilepticus, anaphylaxis, mixed-state mood days, multi-rescue migraines, celiac aftermath, dissection/SAH/cauda equina/MI markers, autonomic seizure clusters, and more. Reads the rich v2 fields the original engine doesn't see.">
      <div className="flex flex-wrap items-center gap-3">
        <button type="button" aria-pressed={highOnly} className={highOnly ? buttonStyles.destructive : buttonStyles.outline} onClick={() => setHighOnly(!highOnly)}>
          {`${highOnly ? "✓ " : ""}High-impact only (${high})`}
        </button>
        <span className="text-sm text-muted-foreground">{`Total: ${insights.length} insight${insights.length === 1 ? "" : "s"}`}</span>
      </div>
      <InsightList insights={shown} />
    </Explained>
  );
}

function History({ snapshots }: { snapshots: readonly PatternSnapshot[] }) {
  if (snapshots.length === 0) return <p className="text-sm text-muted-foreground">No snapshots yet. Run analysis to build history over time.</p>;
  return (
    <ul className="space-y-2">
      {snapshots.map((s) => (
        <li key={s.id ?? s.run_at}>
          <Card className="flex flex-wrap items-center gap-2 p-3 text-sm">
            <span className="flex-1">{new Date(s.run_at).toLocaleString()}</span>
            {s.is_auto && <span className="rounded-full bg-muted px-2 py-0.5 text-xs">auto</span>}
            {s.high_priority_count > 0 && <span className="rounded-full bg-destructive px-2 py-0.5 text-xs text-destructive-foreground">{`${s.high_priority_count} high`}</span>}
            <span>{`${s.insight_count} total`}</span>
          </Card>
        </li>
      ))}
    </ul>
  );
}

function Overview({ results }: { results: PatternResults | null }) {
  if (!results)
    return (
      <Card className="space-y-2 p-6 text-center">
        <h2 className="text-lg font-semibold">No Patterns Yet</h2>
        <p className="text-muted-foreground">Hit "Find Patterns" to analyze your last 90 days of tracking data</p>
      </Card>
    );
  const { summary, all } = results.v1;
  return (
    <div className="space-y-4">
      <TileGrid columns="grid-cols-2 sm:grid-cols-5">
        <Tile label="Patterns found" value={summary.insightCount} />
        <Tile label="Total entries" value={summary.totalEntries} />
        <Tile label="Active trackers" value={summary.activeTrackers} />
        <Tile label="Days tracked" value={summary.daysTracked} />
        <Tile label="High impact" value={all.filter((i) => i.impact === "high").length} />
      </TileGrid>
      <h2 className="text-lg font-semibold">Top Insights</h2>
      <InsightList insights={all.slice(0, 8)} />
    </div>
  );
}

export function PatternsPage() {
  const [results, setResults] = useState<PatternResults | null>(null);
  const [lastRun, setLastRun] = useState<string | null>(null);
  const [snapshots, setSnapshots] = useState<PatternSnapshot[]>([]);
  const [running, setRunning] = useState(false);

  useEffect(() => {
    let current = true;
    loadSnapshots()
      .then((list) => {
        if (!current) return;
        setSnapshots(list);
        const newest = list[0] && resultsOf(list[0]);
        if (newest) {
          setResults(newest);
          setLastRun(list[0].run_at);
        }
      })
      .catch((error) => console.error("Failed to load snapshots:", error));
    return () => {
      current = false;
    };
  }, []);

  const analyze = async () => {
    setRunning(true);
    toast({ title: "🧠 Analyzing Patterns", description: "Finding the methods to the madness..." });
    try {
      const now = new Date();
      const found = await findPatterns(now);
      setResults(found);
      setLastRun(now.toISOString());
      try {
        await saveSnapshot(snapshotOf(found, now));
        setSnapshots(await loadSnapshots());
      } catch (error) {
        console.error("Failed to persist snapshot:", error);
      }
      toast({ title: "✨ Analysis Complete!", description: `Found ${found.v1.all.length + found.v2.insights.length} patterns — ${found.v2.highPriorityCount} high-priority.` });
    } catch (error) {
      console.error("Pattern analysis failed:", error);
      toast({ title: "Analysis Failed", description: "Unable to analyze patterns. Please try again.", variant: "destructive" });
    } finally {
      setRunning(false);
    }
  };

  const total = results ? results.v1.all.length + results.v2.insights.length : 0;
  return (
    <PageContainer currentPage="patterns">
      <div className="mx-auto max-w-4xl space-y-4 p-4">
        <div className="flex flex-wrap items-start justify-between gap-3">
          <div>
            <h1 className="text-2xl font-bold">Pattern Analysis</h1>
            <p className="text-muted-foreground">Your body has patterns. You're too busy surviving to find them manually. Let's fix that.</p>
            <p className="text-sm text-muted-foreground">
              {lastRun ? `Last analyzed: ${new Date(lastRun).toLocaleString()} • ${total} patterns found` : "Analyze your tracker data to discover hidden connections"}
            </p>
          </div>
          <button type="button" className={buttonStyles.default} disabled={running} onClick={() => void analyze()}>
            {running ? "Analyzing..." : "Find Patterns"}
          </button>
        </div>
        <Tabs.Root defaultValue="overview">
          <Tabs.List aria-label="Pattern results" className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
            {TABS.map(([value, name]) => (
              <Tabs.Trigger key={value} value={value} className={TAB}>
                {name}
              </Tabs.Trigger>
            ))}
          </Tabs.List>
          <Tabs.Content value="overview" className="mt-4"><Overview results={results} /></Tabs.Content>
          <Tabs.Content value="red-flags" className="mt-4">
            <RedFlags insights={results?.v2.insights ?? []} high={results?.v2.highPriorityCount ?? 0} />
          </Tabs.Content>
          <Tabs.Content value="correlations" className="mt-4">
            <Explained text="When one thing gets worse, what else changes? These patterns look at severity and co-occurrence across your trackers on the same days."><InsightList insights={results?.v1.correlations ?? []} /></Explained>
          </Tabs.Content>
          <Tabs.Content value="triggers" className="mt-4">
            <Explained text="What sets things off? Triggers that appear across multiple body systems are especially important — they suggest a systemic pattern, not just a one-off."><InsightList insights={results?.v1.triggers ?? []} /></Explained>
          </Tabs.Content>
          <Tabs.Content value="treatments" className="mt-4">
            <Explained text="Which interventions actually help? This analyzes your tracked treatments and effectiveness ratings to find what's working (and what isn't)."><InsightList insights={results?.v1.treatments ?? []} /></Explained>
          </Tabs.Content>
          <Tabs.Content value="trends" className="mt-4">
            <Explained text="Are things getting better or worse? Do your symptoms cluster on certain days? Trends need at least 2 weeks of data to be meaningful.">
              <InsightList insights={[...(results?.v1.trends ?? []), ...(results?.v1.temporal ?? [])]} />
            </Explained>
          </Tabs.Content>
          <Tabs.Content value="history" className="mt-4"><History snapshots={snapshots} /></Tabs.Content>
        </Tabs.Root>
        <Link to="/" className="inline-block text-primary underline">← Back to Quorvane Center</Link>
      </div>
    </PageContainer>
  );
}
