// "Movement Analytics 💖": the window's sessions, energy change by activity,
// intensities, body feels, the trend over time, insights and the export file.
import { useEffect, useState } from "react";
import { format } from "date-fns";
import { Bar, BarChart, CartesianGrid, Cell, Legend, Line, LineChart, Pie, PieChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { toast } from "@/components/feedback";
import { dateDaysBefore } from "@/lib/calendarDays";
import { saveFileWithDialog } from "@/lib/platform";
import { getIntensity, getMovementType } from "@/lib/trackers/definitions/movement";
import { analysedEntries, movementAnalytics, movementExport } from "@/lib/trackers/movement-log";
import { listMovement } from "@/lib/trackers/movement-store";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { todayDate } from "@/lib/trackers/when";
import { SelectBox, Tile, TileGrid } from "../parts";

const WINDOWS = [
  ["7", "7 days"],
  ["30", "30 days"],
  ["90", "90 days"],
  ["365", "1 year"],
] as const;
const COLORS = ["#ec4899", "#8b5cf6", "#3b82f6", "#10b981", "#f59e0b", "#ef4444", "#14b8a6", "#6366f1", "#84cc16", "#f97316", "#06b6d4", "#a855f7"];
const rangeOf = (days: number) => ({ start: dateDaysBefore(days - 1), end: todayDate() });

function ChartCard({ title, text, children }: { title: string; text: string; children: React.ReactNode }) {
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      <p className="text-xs text-muted-foreground">{text}</p>
      <div className="h-64">
        <ResponsiveContainer width="100%" height="100%">
          {children as React.ReactElement}
        </ResponsiveContainer>
      </div>
    </Card>
  );
}

function insightsOf(a: ReturnType<typeof movementAnalytics>) {
  const out: [string, string][] = [];
  if (a.boostRate > 60) out.push(["Movement Boosts Your Energy!", `${a.boostRate}% of your movement sessions increase your energy. Your body loves to move! 💖`]);
  const best = a.byType[0];
  if (best && best.mean > 0) out.push(["Best Energy Booster", `"${getMovementType(best.type).description}" gives you the biggest energy boost (+${best.mean} on average)!`]);
  if (a.total >= 7) out.push(["Consistent Mover!", `You've logged ${a.total} movement sessions. Every movement counts, and you're proving it!`]);
  const feel = a.bodyFeels[0];
  if (feel && feel.count > 2) out.push([`Movement Makes You Feel ${feel.label}`, `After moving, you most often feel "${feel.label}" (${feel.count} times). Your body is telling you something!`]);
  if (a.total >= 1 && a.total <= 4) out.push(["Keep Going!", "You've started tracking movement - that's wonderful! Keep logging to unlock more insights about what works best for your body."]);
  return out;
}

function Charts({ entries }: { entries: TrackerEntry[] }) {
  const a = movementAnalytics(entries);
  const types = a.types.map((t) => ({ name: `${getMovementType(t.label).description} (${t.count})`, value: t.count }));
  const impact = a.byType.slice(0, 8).map((t) => ({ name: getMovementType(t.type).description, change: t.mean, count: t.count }));
  const intensities = a.intensities.map((i) => {
    const info = getIntensity(i.label);
    return { name: `${info.emoji} ${info.description.split(" - ")[0]}`, value: i.count };
  });
  const trend = [...a.trend].map(([date, t]) => ({ day: format(new Date(`${date}T12:00:00`), "MMM dd"), sessions: t.entries, change: Math.round((t.totalEnergyChange / t.entries) * 10) / 10 }));
  return (
    <>
      <TileGrid>
        <Tile label="Total Sessions" value={a.total} />
        <Tile label="Avg Energy Change" value={`${a.avgChange >= 0 ? "+" : ""}${a.avgChange}`} />
        <Tile label="Energy Boost Rate" value={`${a.boostRate}%`} />
        <Tile label="Top Activity" value={<span className="text-base">{a.topType}</span>} />
      </TileGrid>
      <div className="grid gap-4 lg:grid-cols-2">
        <ChartCard title="Movement Types" text="What kinds of movement you do most">
          <PieChart>
            <Pie data={types} dataKey="value" nameKey="name" outerRadius={80} isAnimationActive={false}>
              {types.map((t, i) => <Cell key={t.name} fill={COLORS[i % COLORS.length]} />)}
            </Pie>
            <Legend />
            <Tooltip />
          </PieChart>
        </ChartCard>
        <ChartCard title="Energy Impact by Activity" text="How different activities affect your energy">
          <BarChart data={impact} layout="vertical">
            <CartesianGrid strokeDasharray="3 3" />
            <XAxis type="number" domain={[-5, 5]} />
            <YAxis type="category" dataKey="name" width={120} />
            <Tooltip formatter={(value, _name, item) => [`${Number(value) > 0 ? "+" : ""}${String(value)} energy (${String(item.payload.count)} sessions)`, "Avg Change"]} />
            <Bar dataKey="change" fill="#ec4899" isAnimationActive={false} />
          </BarChart>
        </ChartCard>
        <ChartCard title="Intensity Distribution" text="How hard you push yourself">
          <PieChart>
            <Pie data={intensities} dataKey="value" nameKey="name" outerRadius={80} label={(p) => String(p.name)} isAnimationActive={false}>
              {intensities.map((t, i) => <Cell key={t.name} fill={COLORS[i % COLORS.length]} />)}
            </Pie>
            <Tooltip />
          </PieChart>
        </ChartCard>
        <ChartCard title="How Movement Makes You Feel" text="Most common body sensations after movement">
          <BarChart data={a.bodyFeels.map((f) => ({ name: f.label, count: f.count }))}>
            <CartesianGrid strokeDasharray="3 3" />
            <XAxis dataKey="name" />
            <YAxis allowDecimals={false} />
            <Tooltip />
            <Bar dataKey="count" fill="#8b5cf6" isAnimationActive={false} />
          </BarChart>
        </ChartCard>
      </div>
      <ChartCard title="Movement Trend Over Time" text="Your movement activity and energy impact over time">
        <LineChart data={trend}>
          <CartesianGrid strokeDasharray="3 3" />
          <XAxis dataKey="day" />
          <YAxis yAxisId="left" allowDecimals={false} />
          <YAxis yAxisId="right" orientation="right" domain={[-5, 5]} />
          <Tooltip />
          <Legend />
          <Line yAxisId="left" dataKey="sessions" name="Sessions" stroke="#ec4899" isAnimationActive={false} />
          <Line yAxisId="right" dataKey="change" name="Avg Energy Change" stroke="#3b82f6" isAnimationActive={false} />
        </LineChart>
      </ChartCard>
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Movement Insights 💖</h3>
        <p className="text-xs text-muted-foreground">Personalized insights from your movement data</p>
        {insightsOf(a).map(([title, text]) => (
          <div key={title} className="rounded-md border border-border p-3 text-sm">
            <p className="font-medium">{title}</p>
            <p>{text}</p>
          </div>
        ))}
      </Card>
    </>
  );
}

export function MovementAnalytics({ refreshTrigger }: { refreshTrigger: number }) {
  const [days, setDays] = useState("30");
  const [entries, setEntries] = useState<TrackerEntry[] | null>(null);
  useEffect(() => {
    let live = true;
    setEntries(null);
    const { start, end } = rangeOf(Number(days));
    listMovement(start, end).then(
      (list) => {
        console.log("💖 Movement Analytics - Loaded entries:", list.length);
        const kept = analysedEntries(list);
        console.log("💖 After tag filtering:", kept.length);
        if (live) setEntries(kept);
      },
      (error: unknown) => {
        console.error("Failed to load movement analytics data:", error);
        if (live) setEntries([]);
      },
    );
    return () => {
      live = false;
    };
  }, [days, refreshTrigger]);

  const exportData = async () => {
    if (!entries) return;
    const file = movementExport(entries, Number(days), rangeOf(Number(days)));
    try {
      await saveFileWithDialog(`movement-analytics-${todayDate()}.json`, JSON.stringify(file, null, 2), [{ name: "JSON Data", extensions: ["json"] }]);
    } catch (error) {
      console.error("Failed to export movement data:", error);
      toast({ title: "Export failed", description: error instanceof Error ? error.message : String(error), variant: "destructive" });
    }
  };

  return (
    <div className="space-y-4">
      <h2 className="text-lg font-semibold">{entries === null ? "Movement Analytics" : "Movement Analytics 💖"}</h2>
      <Card className="flex flex-wrap items-end gap-3 p-4">
        <SelectBox label="Time window" value={days} onChange={setDays} options={WINDOWS.map(([value, label]) => ({ value, label }))} />
        <button type="button" className={buttonStyles.outline} disabled={!entries?.length} onClick={() => void exportData()}>
          Export Data
        </button>
      </Card>
      {entries === null ? (
        <Card className="h-40 animate-pulse p-4" role="status" aria-label="Loading movement analytics" />
      ) : entries.length === 0 ? (
        <Card className="p-8 text-center">
          <p className="font-semibold">No movement data yet!</p>
          <p className="text-muted-foreground">Start tracking your movement to see beautiful analytics here. Every movement counts! 💖</p>
        </Card>
      ) : (
        <Charts entries={entries} />
      )}
    </div>
  );
}
