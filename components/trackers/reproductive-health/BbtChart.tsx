// The basal body temperature readings as a line over time.
import { format } from "date-fns";
import { CartesianGrid, Line, LineChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { Card } from "@/components/ui/Card";
import type { CycleEntry } from "@/lib/trackers/definitions/reproductive-health";
import { bbtDays } from "@/lib/trackers/reproductive-log";
import { leftOutText } from "@/lib/trackers/possible-readings";
import { EmptyCard } from "./CycleAnalytics";

export function BbtChart({ entries, loading = false }: { entries: CycleEntry[]; loading?: boolean }) {
  if (loading) return <Card className="p-6 text-center" role="status">Loading chart...</Card>;
  const { days, leftOut } = bbtDays(entries);
  const points = days.map((e) => ({ date: e.date, label: format(new Date(`${e.date}T12:00:00`), "MM/dd"), bbt: e.bbt as number }));
  if (points.length === 0) {
    return <EmptyCard title="No BBT data recorded yet" text="Start logging your morning temperature to see patterns" />;
  }
  const values = points.map((p) => p.bbt);
  return (
    <Card className="space-y-3 p-4">
      <h2 className="font-semibold">BBT Chart</h2>
      <p className="text-sm text-muted-foreground">Your basal body temperature over time ({points.length} readings)</p>
      {leftOut > 0 && <p className="text-sm text-muted-foreground">{leftOutText(leftOut)} They stay in History.</p>}
      <div className="h-64" role="img" aria-label={`BBT readings: ${points.map((p) => `${p.date} ${p.bbt}°F`).join(", ")}`}>
        <ResponsiveContainer width="100%" height="100%">
          <LineChart data={points}>
            <CartesianGrid strokeDasharray="3 3" />
            <XAxis dataKey="label" />
            <YAxis domain={[Math.min(...values) - 0.5, Math.max(...values) + 0.5]} tickFormatter={(v: number) => `${v.toFixed(1)}°F`} width={64} />
            <Tooltip formatter={(v) => [`${String(v)}°F`, "BBT"]} labelFormatter={(_l, payload) => `Date: ${String(payload?.[0]?.payload?.date ?? "")}`} />
            <Line type="monotone" dataKey="bbt" stroke="#8b5cf6" strokeWidth={2} dot isAnimationActive={false} />
          </LineChart>
        </ResponsiveContainer>
      </div>
      <p className="text-sm">
        💡 <strong>Reading your chart:</strong> Look for a temperature rise of 0.2°F+ that stays elevated for 3+ days - this indicates ovulation occurred.
      </p>
    </Card>
  );
}
