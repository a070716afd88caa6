// "Pacing Analytics": the days with a budget in the chosen window, their
// pacing success, risk distribution, costly and restful activities and insights.
import { useEffect, useState } from "react";
import { ArrowDown, ArrowUp } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { dateDaysBefore } from "@/lib/calendarDays";
import { PEM_LEVEL_ORDER, PEM_LEVELS } from "@/lib/trackers/definitions/energy";
import { energyAnalytics, type EnergyDay } from "@/lib/trackers/energy-log";
import { listEnergyDays } from "@/lib/trackers/energy-store";
import { todayDate } from "@/lib/trackers/when";
import { Badge, SelectBox, Tile, TileGrid } from "../parts";

const WINDOWS = [
  ["all", "All Time"],
  ["7", "Last 7 days"],
  ["14", "Last 14 days"],
  ["30", "Last 30 days"],
  ["90", "Last 90 days"],
] as const;

const startOf = (window: string) => (window === "all" ? "2000-01-01" : dateDaysBefore(Number(window)));
const one = (n: number) => n.toFixed(1);
type Analytics = ReturnType<typeof energyAnalytics>;

function Trend({ value, text }: { value: number; text: string }) {
  if (value === 0) return null;
  const Arrow = value > 0 ? ArrowUp : ArrowDown;
  return (
    <Badge>
      {value > 0 ? "+" : ""}
      {text} <Arrow aria-hidden className="h-3 w-3" />
    </Badge>
  );
}

function rateLine(rate: number) {
  if (rate >= 80) return "Excellent pacing! You're doing great at protecting your energy.";
  if (rate >= 50) return "Good effort! Try to stay within budget a bit more for better long-term energy.";
  return "Pacing is hard! Consider starting with a slightly higher budget or saying no to some activities.";
}

function Ranking({ title, rows, value, note }: { title: string; rows: Analytics["mostFrequent"]; value: (r: Analytics["mostFrequent"][number]) => string; note?: string }) {
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      {rows.length === 0 ? (
        <p className="text-sm text-muted-foreground">No activities logged yet</p>
      ) : (
        <ol className="space-y-1 text-sm">
          {rows.map((r, i) => (
            <li key={r.name} className="flex justify-between">
              <span>
                {i + 1}. {r.name}
              </span>
              <span>{value(r)}</span>
            </li>
          ))}
        </ol>
      )}
      {note && <p className="text-xs text-muted-foreground">{note}</p>}
    </Card>
  );
}

function Insights({ a, title }: { a: Analytics; title: string }) {
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      <ul className="space-y-1 text-sm">
        {a.commonBudget && (
          <li>
            Your most common starting budget is <strong>{a.commonBudget.budget} spoons</strong> ({a.commonBudget.days} days).
            {a.successRate < 60 && a.commonBudget.budget < 8 && " Consider whether this accurately reflects your capacity."}
          </li>
        )}
        {a.avgSpent > a.avgBudget && <li>On average, you&apos;re spending more than your budget. This leads to PEM! Try building in more rest or reducing activities.</li>}
        {a.avgRestored < 0.2 * a.avgSpent && <li>You&apos;re restoring less than 20% of what you spend. More intentional rest breaks could help!</li>}
        {a.successRate >= 70 && <li>Your pacing is solid! Keep listening to your body and protecting your energy.</li>}
      </ul>
    </Card>
  );
}

function Body({ a, insightsTitle }: { a: Analytics; insightsTitle: string }) {
  return (
    <>
      <TileGrid>
        <Tile label="Days Tracked" value={a.days} />
        <Tile label="Avg Budget" value={one(a.avgBudget)} sub={<Trend value={a.budgetTrend} text={one(a.budgetTrend)} />} />
        <Tile label="Avg Spent" value={one(a.avgSpent)} />
        <Tile label="Avg Restored" value={`+${one(a.avgRestored)}`} />
      </TileGrid>
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Pacing Success</h3>
        <p className="text-xs text-muted-foreground">How often you stayed within your daily budget</p>
        <div className="flex items-center gap-2">
          <span className="text-sm">Success Rate</span>
          <strong>{a.successRate}%</strong>
          <Trend value={Math.round(a.pacingTrend)} text={`${Math.round(a.pacingTrend)}%`} />
        </div>
        <div className="h-2 rounded bg-muted">
          <div className="h-2 rounded bg-primary" style={{ width: `${a.successRate}%` }} />
        </div>
        <p className="text-sm">
          Days within budget: {a.within} · Days over budget: {a.over}
        </p>
        <p className="text-sm">{rateLine(a.successRate)}</p>
      </Card>
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Daily Risk Distribution</h3>
        <p className="text-xs text-muted-foreground">How your days ended up on the PEM risk scale</p>
        {PEM_LEVEL_ORDER.map((level) => {
          const n = a.risk[level];
          const percent = a.days ? Math.round((n / a.days) * 100) : 0;
          return (
            <div key={level} className="space-y-1 text-sm">
              <div className="flex justify-between">
                <span>
                  {PEM_LEVELS[level].emoji} {PEM_LEVELS[level].label}
                </span>
                <span>
                  {n} ({percent}%)
                </span>
              </div>
              <div className="h-2 rounded bg-muted">
                <div className="h-2 rounded bg-primary" style={{ width: `${percent}%` }} />
              </div>
            </div>
          );
        })}
      </Card>
      <div className="grid gap-4 sm:grid-cols-2">
        <Ranking title="Most Frequent Activities" rows={a.mostFrequent} value={(r) => `${r.count}x · ~${one(r.mean)} avg`} />
        <Ranking title="Highest Cost Activities" rows={a.highestCost} value={(r) => `${one(r.mean)} spoons avg`} note="These are your biggest energy drains. Plan around them!" />
      </div>
      {a.rest.length > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Rest Patterns</h3>
          <p className="text-xs text-muted-foreground">How you&apos;re recharging your energy</p>
          <div className="flex flex-wrap gap-1">
            {a.rest.map((r) => (
              <Badge key={r.name}>
                {r.name} {r.count}x +{one(r.mean)} avg
              </Badge>
            ))}
          </div>
          {a.avgRestored < 1 && <p className="text-sm">You&apos;re not logging much rest. Remember: rest is productive!</p>}
        </Card>
      )}
      <Insights a={a} title={insightsTitle} />
    </>
  );
}

export function EnergyAnalytics({ refreshTrigger, insightsTitle }: { refreshTrigger: number; insightsTitle: string }) {
  const [window, setWindow] = useState("all");
  const [state, setState] = useState<{ loading: boolean; analytics: Analytics | null }>({ loading: true, analytics: null });
  useEffect(() => {
    let live = true;
    setState((s) => ({ ...s, loading: true }));
    listEnergyDays(startOf(window), todayDate()).then(
      (days: EnergyDay[]) => {
        const a = energyAnalytics(days);
        console.log("⚡ Energy analytics - after tag filtering:", { kept: a.days, excluded: a.excluded });
        if (live) setState({ loading: false, analytics: a.days ? a : null });
      },
      (error: unknown) => {
        console.error("Error loading energy analytics:", error);
        if (live) setState({ loading: false, analytics: null });
      },
    );
    return () => {
      live = false;
    };
  }, [window, refreshTrigger]);
  return (
    <div className="space-y-4">
      <h2 className="text-lg font-semibold">Pacing Analytics</h2>
      <Card className="p-4">
        <SelectBox label="Time window" value={window} onChange={setWindow} options={WINDOWS.map(([value, label]) => ({ value, label }))} />
      </Card>
      {state.loading ? (
        <Card className="p-8 text-center text-muted-foreground" role="status">
          Loading analytics...
        </Card>
      ) : state.analytics ? (
        <Body a={state.analytics} insightsTitle={insightsTitle} />
      ) : (
        <Card className="space-y-1 p-8 text-center">
          <h3 className="font-semibold">No Pacing Data Yet</h3>
          <p className="text-muted-foreground">Start tracking your daily spoon budget and activities to see patterns and insights.</p>
          <p className="text-sm text-muted-foreground">The more you track, the more useful this becomes!</p>
        </Card>
      )}
    </div>
  );
}
