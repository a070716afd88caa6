// The Analytics tab of a custom tracker: tiles, the multi-line trend chart of
// the numeric fields, and one card per answered field. A fault inside is
// caught here so the rest of the page keeps working.
import { Component, type ReactNode } from "react";
import { CartesianGrid, Legend, Line, LineChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { NUMERIC_TYPES, type CustomField, type CustomTrackerDef } from "@/lib/customTrackers/definitions";
import { summarizeField, trendChartPoints, trendTone, type DatedValues, type FieldSummary } from "@/lib/customTrackers/analytics";
import { formatDuration } from "@/lib/customTrackers/values";
import { leftOutText } from "@/lib/trackers/possible-readings";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Badge, Tile, TileGrid } from "@/components/trackers/parts";
import { Card } from "@/components/ui/Card";

const LINE_COLOURS = ["#a855f7", "#22d3ee", "#f472b6", "#34d399", "#fbbf24", "#fb7185"];
const TONE = { good: "bg-success text-success-foreground", bad: "bg-destructive text-destructive-foreground", neutral: "bg-info text-info-foreground" };

function numberText(field: CustomField, n: number): string {
  if (field.type === "percentage") return `${n}%`;
  if (field.type === "duration") return formatDuration(n);
  return String(n);
}

function FieldCard({ field, summary }: { field: CustomField; summary: FieldSummary }) {
  return (
    <Card className="space-y-2 p-4 text-sm">
      <h3 className="font-semibold wrap-anywhere">{field.name}</h3>
      <p className="text-muted-foreground">{`${summary.rate}% response rate (${summary.answers} responses)`}</p>
      {summary.kind === "numeric" && (
        <>
          <TileGrid columns="grid-cols-3">
            <Tile label="Average" value={numberText(field, summary.average)} />
            <Tile label="Highest" value={numberText(field, summary.highest)} />
            <Tile label="Lowest" value={numberText(field, summary.lowest)} />
          </TileGrid>
          <p>
            Trend: <Badge className={TONE[trendTone(summary.trend, field.type)]}>{summary.trend}</Badge>
          </p>
          {summary.leftOut > 0 && <p className="text-muted-foreground">{leftOutText(summary.leftOut)} They stay in History.</p>}
        </>
      )}
      {summary.kind === "choice" && (
        <div>
          <p className="font-medium">Most common: </p>
          <ul>{summary.top.map((c) => <li key={c.value}>{`${c.value} — ${c.percent}%`}</li>)}</ul>
        </div>
      )}
      {summary.kind === "tags" && (
        <div className="space-y-1">
          <div className="flex flex-wrap gap-1">{summary.top.map((c) => <Badge key={c.value}>{`${c.value} (${c.count})`}</Badge>)}</div>
          <p className="text-muted-foreground">{`${summary.distinct} unique tags • Most used: ${summary.top[0]?.value ?? ""}`}</p>
        </div>
      )}
      {summary.kind === "text" && (
        <TileGrid columns="grid-cols-2">
          <Tile label="Avg Length" value={summary.averageLength} sub="characters" />
          <Tile label="Longest Entry" value={summary.longest} sub="characters" />
        </TileGrid>
      )}
    </Card>
  );
}

function TrendChart({ tracker, entries }: { tracker: CustomTrackerDef; entries: readonly DatedValues[] }) {
  const numeric = tracker.fields.filter((f) => NUMERIC_TYPES.has(f.type));
  if (numeric.length === 0 || entries.length < 2) return null;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-semibold">Trends over time</h3>
      <p className="text-sm text-muted-foreground">{`Each numeric field as a line over your entries${numeric.length >= 2 ? " (e.g. O₂ sat + pulse)." : "."}`}</p>
      <div className="h-64" role="img" aria-label={`Line chart of ${numeric.map((f) => f.name).join(", ")} over time`}>
        <ResponsiveContainer width="100%" height="100%">
          <LineChart data={trendChartPoints(tracker.fields, entries)}>
            <CartesianGrid strokeDasharray="3 3" opacity={0.3} />
            <XAxis dataKey="date" />
            <YAxis />
            <Tooltip />
            <Legend />
            {numeric.map((field, i) => (
              <Line key={field.id} type="monotone" dataKey={field.id} name={field.name} stroke={LINE_COLOURS[i % LINE_COLOURS.length]} connectNulls dot isAnimationActive={false} />
            ))}
          </LineChart>
        </ResponsiveContainer>
      </div>
    </Card>
  );
}

function AnalyticsBody({ tracker, entries }: { tracker: CustomTrackerDef; entries: readonly DatedValues[] }) {
  if (entries.length === 0)
    return (
      <Card className="space-y-2 p-6 text-center">
        <h2 className="text-lg font-semibold">No Data Yet</h2>
        <p className="text-muted-foreground">{`Start using your ${tracker.name || "this"} tracker to see analytics here!`}</p>
      </Card>
    );
  const oldestFirst = [...entries].sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  return (
    <div className="space-y-4">
      <div>
        <h2 className="text-lg font-semibold">{`${tracker.name} Analytics`}</h2>
        <p className="text-sm text-muted-foreground">{`Insights from ${entries.length} entries`}</p>
      </div>
      <TileGrid>
        <Tile label="Total Entries" value={entries.length} />
        <Tile label="Fields Tracked" value={tracker.fields.length} />
        <Tile label="First Entry" value={oldestFirst[0].date} />
        <Tile label="Latest Entry" value={oldestFirst[oldestFirst.length - 1].date} />
      </TileGrid>
      <TrendChart tracker={tracker} entries={oldestFirst} />
      <div className="grid gap-3 sm:grid-cols-2">
        {tracker.fields.map((field) => {
          const summary = summarizeField(field, oldestFirst);
          return summary ? <FieldCard key={field.id} field={field} summary={summary} /> : null;
        })}
      </div>
    </div>
  );
}

type BoundaryState = { error: Error | null };

class AnalyticsBoundary extends Component<{ children: ReactNode }, BoundaryState> {
  state: BoundaryState = { error: null };
  static getDerivedStateFromError(error: Error): BoundaryState {
    return { error };
  }
  componentDidCatch(error: Error) {
    console.error("CustomTrackerAnalytics", error);
  }
  render() {
    const { error } = this.state;
    if (!error) return this.props.children;
    return (
      <Card className="space-y-2 p-4" role="alert">
        <h2 className="font-semibold">Analytics couldn't render</h2>
        <p className="text-sm">Something in your tracker's data tripped the analytics view. Your saved data is safe.</p>
        <pre className="overflow-x-auto whitespace-pre-wrap text-xs">{[error.message, ...(error.stack ?? "").split("\n").slice(0, 4)].join("\n")}</pre>
        <button type="button" className={buttonStyles.outline} onClick={() => this.setState({ error: null })}>Try again</button>
      </Card>
    );
  }
}

export function CustomTrackerAnalytics(props: { tracker: CustomTrackerDef; entries: readonly DatedValues[] }) {
  return (
    <AnalyticsBoundary>
      <AnalyticsBody {...props} />
    </AnalyticsBoundary>
  );
}
