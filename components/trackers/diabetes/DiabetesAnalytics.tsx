// The diabetes analytics: time in range, glucose over time and by time of
// day, the insights and the glucose, insulin and carbohydrate cards.
import { Card } from "@/components/ui/Card";
import { diabetesAnalytics, glucoseTone, insulinLabel } from "@/lib/trackers/diabetes-log";
import type { EntryWindow } from "@/lib/trackers/entry-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { Tiles } from "../parts";

function Row({ label, value }: { label: string; value: string | number }) {
  return (
    <p className="flex justify-between text-sm">
      <span>{label}</span>
      <span className="font-medium">{value}</span>
    </p>
  );
}

export function DiabetesAnalytics({ entries, window }: { entries: TrackerEntry[]; window: EntryWindow }) {
  const a = diabetesAnalytics(entries, window);
  const scale = Math.max(180, 1, ...a.trend.map((b) => b.average));
  const periodScale = Math.max(180, 1, ...a.periods.map((p) => p.average));
  return (
    <div className="space-y-4">
      <h2 className="text-lg font-semibold">Diabetes Analytics 🩸</h2>
      {a.readings > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Time in range</h3>
          <p className="text-xs text-muted-foreground">{a.readings} readings · target 70–180 mg/dL</p>
          <div className="flex h-4 overflow-hidden rounded" role="img" aria-label={`Low ${a.percent.low}%, in range ${a.percent.inRange}%, high ${a.percent.high}%`}>
            <div className="bg-destructive" style={{ width: `${a.percent.low}%` }} title={`Low: ${a.percent.low}%`} />
            <div className="bg-success" style={{ width: `${a.percent.inRange}%` }} title={`In range: ${a.percent.inRange}%`} />
            <div className="bg-warning" style={{ width: `${a.percent.high}%` }} title={`High: ${a.percent.high}%`} />
          </div>
          <p className="flex gap-4 text-xs">
            <span>Low {a.percent.low}%</span>
            <span>In range {a.percent.inRange}%</span>
            <span>High {a.percent.high}%</span>
          </p>
        </Card>
      )}
      {a.trend.length > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Average glucose over time</h3>
          <p className="text-xs text-muted-foreground">Older → now · bar colour = in-range (green), low (red), high (amber)</p>
          <div className="flex h-24 items-end gap-1">
            {a.trend.map((b, i) => (
              <div
                key={i}
                className={`flex-1 rounded-t ${glucoseTone(b.average)}`}
                title={b.count ? `${b.average} mg/dL (${b.count})` : "no readings"}
                style={{ height: `${(b.average / scale) * 100}%` }}
              />
            ))}
          </div>
          <div className="flex justify-between text-xs text-muted-foreground">
            <span>older</span>
            <span>now</span>
          </div>
        </Card>
      )}
      {a.periods.length > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Glucose by time of day</h3>
          <p className="text-xs text-muted-foreground">Average reading per period — patterns worth showing your doctor</p>
          {a.periods.map((p) => (
            <div key={p.id} className="space-y-1 text-sm">
              <p className="flex justify-between">
                <span>{p.label}</span>
                <span>
                  {p.average} mg/dL · {p.count} {p.count === 1 ? "reading" : "readings"}
                </span>
              </p>
              <div className="h-2 rounded bg-muted" aria-hidden>
                <div className={`h-2 rounded ${glucoseTone(p.average)}`} style={{ width: `${(p.average / periodScale) * 100}%` }} />
              </div>
            </div>
          ))}
        </Card>
      )}
      {a.insights.map((text) => (
        <Card key={text} className="p-3 text-sm">
          {text}
        </Card>
      ))}
      <Tiles
        columns="sm:grid-cols-5"
        tiles={[
          ["Total Entries", a.entries],
          ["Avg Blood Sugar", a.average],
          ["Time in Range", `${a.percent.inRange}%`],
          ["Total Insulin (u)", a.insulin.total],
          ["Total Carbs (g)", a.carbs.total],
        ]}
      />
      <Card className="space-y-1 p-4">
        <h3 className="font-medium">Blood Glucose</h3>
        <Row label="Average:" value={`${a.average} mg/dL`} />
        <Row label="Range:" value={`${a.min} - ${a.max}`} />
        <Row label="Low (<70):" value={`${a.percent.low}%`} />
        <Row label="Normal (70-180):" value={`${a.percent.inRange}%`} />
        <Row label="High (>180):" value={`${a.percent.high}%`} />
      </Card>
      {a.insulin.doses > 0 && (
        <Card className="space-y-1 p-4">
          <h3 className="font-medium">Insulin Patterns</h3>
          <Row label="Total Units:" value={a.insulin.total} />
          <Row label="Average Dose:" value={`${a.insulin.average}u`} />
          <Row label="Total Doses:" value={a.insulin.doses} />
          <p className="text-sm font-medium">Types:</p>
          {a.insulin.byType.map(([type, count]) => (
            <Row key={type} label={type === "Unknown" ? type : insulinLabel(type)} value={count} />
          ))}
        </Card>
      )}
      {a.carbs.meals > 0 && (
        <Card className="space-y-1 p-4">
          <h3 className="font-medium">Carbohydrate Analysis</h3>
          <Row label="Total Carbs:" value={a.carbs.total} />
          <Row label="Avg per Meal:" value={`${a.carbs.average}g`} />
          <Row label="Meals Tracked:" value={a.carbs.meals} />
        </Card>
      )}
    </div>
  );
}
