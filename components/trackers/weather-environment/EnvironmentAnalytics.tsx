// The weather and allergen history (the last seven days) and the analytics over a chosen window.
import { useCallback, useEffect, useState, type ReactNode } from "react";
import { format } from "date-fns";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { environmentFigures, formatImpact, loadWindow, severityColor, typesOf, weatherType } from "@/lib/trackers/weather-log";
import { Tiles } from "../parts";

const dayText = (date: string) => format(new Date(`${date}T12:00:00`), "MMM d");
const listText = (v: unknown) => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);

/** A week's entries of one kind, newest date first, each drawn by `item`. */
function HistoryCard({ title, empty, entries, item }: { title: string; empty: string; entries: TrackerEntry[]; item: (e: TrackerEntry) => ReactNode }) {
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-semibold">{title}</h3>
      {entries.length === 0 ? <p className="text-sm text-muted-foreground">{empty}</p> : <ul className="space-y-2">{entries.map(item)}</ul>}
    </Card>
  );
}

export function WeatherHistory({ entries }: { entries: TrackerEntry[] }) {
  return (
    <HistoryCard
      title="Weather History"
      empty="No weather entries yet"
      entries={entries}
      item={(e) => {
            const types = typesOf(e);
            const first = weatherType(types[0] ?? "Cloudy");
            return (
              <li key={`${e.date}-${String(e.timestamp)}`} className="flex items-center gap-2 rounded-md border border-border p-2 text-sm">
                <span aria-hidden style={{ color: first.color }}>{first.icon}</span>
                <div>
                  <p className="font-medium">
                    {types.slice(0, 2).join(", ")}
                    {types.length > 2 && ` +${types.length - 2}`}
                  </p>
                  <p className="text-xs text-muted-foreground">
                    {dayText(e.date)} • Impact: {formatImpact(e.impact)}
                  </p>
                </div>
              </li>
            );
      }}
    />
  );
}

export function AllergenHistory({ entries }: { entries: TrackerEntry[] }) {
  return (
    <HistoryCard
      title="Allergen History"
      empty="No allergen entries yet"
      entries={entries}
      item={(e) => {
            const symptoms = listText(e.symptoms);
            return (
              <li key={`${e.date}-${String(e.timestamp)}`} className="space-y-1 rounded-md border border-border p-2 text-sm">
                <div className="flex items-center gap-2">
                  <span className="rounded-full border-2 px-2 py-0.5 text-xs" style={{ borderColor: severityColor(e.severity) }}>
                    {String(e.allergenType ?? "")}
                  </span>
                  <span>{String(e.severity ?? "")}</span>
                </div>
                <p className="text-xs text-muted-foreground">
                  {dayText(e.date)} • {String(e.allergenName ?? "")}
                </p>
                {symptoms.length > 0 && (
                  <p className="text-xs">
                    {symptoms.slice(0, 2).join(", ")}
                    {symptoms.length > 2 && ` +${symptoms.length - 2} more`}
                  </p>
                )}
              </li>
            );
      }}
    />
  );
}

const WINDOWS = [
  { days: 30, label: "30 days" },
  { days: 90, label: "90 days" },
  { days: 180, label: "6 months" },
  { days: 365, label: "1 year" },
];
const IMPACT_COLOURS = ["text-green-600", "text-yellow-600", "text-orange-600", "text-red-600"];
const SEVERITY_COLOURS = ["text-yellow-600", "text-orange-600", "text-red-600", "text-red-800"];

function Counts({ title, rows, colours }: { title: string; rows: { label: string; count: number }[]; colours?: string[] }) {
  return (
    <Card className="space-y-1 p-4 text-sm">
      <h3 className="font-medium">{title}</h3>
      {rows.map((r, i) => (
        <p key={r.label} className={`flex justify-between ${colours?.[i] ?? ""}`}>
          <span>{r.label}:</span>
          <span>{r.count}</span>
        </p>
      ))}
    </Card>
  );
}

type Props = { refresh: number };

export function WeatherAnalytics({ refresh }: Props) {
  const [days, setDays] = useState(90);
  const [state, setState] = useState<{ at: "loading" } | { at: "failed"; message: string } | { at: "ready"; weather: TrackerEntry[]; allergens: TrackerEntry[] }>({ at: "loading" });
  const load = useCallback(async () => {
    setState({ at: "loading" });
    try {
      const [weather, allergens] = await Promise.all([loadWindow("weather", days), loadWindow("environmental-allergens", days)]);
      setState({ at: "ready", weather, allergens });
    } catch (error) {
      setState({ at: "failed", message: error instanceof Error ? error.message : String(error) });
    }
  }, [days]);
  useEffect(() => void load(), [load, refresh]);

  const select = (
    <label className="block space-y-1 text-sm">
      <span className="font-medium">Window</span>
      <select className="min-h-11 w-full rounded-md border border-input bg-background px-3" value={days} onChange={(e) => setDays(Number(e.target.value))}>
        {WINDOWS.map((w) => (
          <option key={w.days} value={w.days}>
            {w.label}
          </option>
        ))}
      </select>
    </label>
  );
  if (state.at === "loading") return <Card className="p-6 text-center" role="status">Loading weather analytics...</Card>;
  if (state.at === "failed") {
    return (
      <Card className="space-y-2 p-6 text-center">
        <p>Analytics Error: {state.message}</p>
        <button type="button" className={buttonStyles.outline} onClick={() => void load()}>
          Retry Analytics
        </button>
      </Card>
    );
  }
  const f = environmentFigures(state.weather, state.allergens, days);
  console.log("☁️ Weather after tag filtering:", f.weather.length, "🌿 Allergens after tag filtering:", f.allergens.length);
  if (f.weather.length === 0 && f.allergens.length === 0) {
    return (
      <div className="space-y-4">
        <Card className="p-4">{select}</Card>
        <Card className="p-6 text-center">
          <p className="font-medium">No Weather Data</p>
          <p className="text-sm text-muted-foreground">Start tracking weather patterns and environmental allergens to see analytics!</p>
        </Card>
      </div>
    );
  }
  return (
    <div className="space-y-4">
      <h2 className="text-lg font-semibold">Weather & Environment Analytics</h2>
      <Card className="p-4">{select}</Card>
      <Tiles
        tiles={[
          ["Weather Entries", f.weather.length],
          ["High Impact Days", f.high],
          ["Allergen Entries", f.allergens.length],
          ["Weather/Week", f.perWeek],
        ]}
      />
      <div className="grid gap-4 sm:grid-cols-2">
        <Counts title="Weather Types" rows={f.types.slice(0, 6)} />
        <Counts title="Weather Impact" rows={f.byImpact} colours={IMPACT_COLOURS} />
        <Counts title="Allergen Types" rows={f.allergenTypes.slice(0, 6)} />
        <Counts title="Allergen Severity" rows={f.bySeverity} colours={SEVERITY_COLOURS} />
        <Counts title="Common Symptoms" rows={f.symptoms.slice(0, 5)} />
        <Card className="space-y-1 p-4 text-sm">
          <h3 className="font-medium">Weather by Day</h3>
          {f.weekdays.map((d) => (
            <div key={d.day} className="flex items-center gap-2">
              <span className="w-10">{d.day.slice(0, 3)}</span>
              <div className="h-3 rounded bg-primary" style={{ width: `${d.count === 0 ? 0 : Math.min(80, Math.max(10, d.count * 15))}px` }} />
              <span>{d.count}</span>
            </div>
          ))}
        </Card>
      </div>
      {f.insights.map((line) => (
        <Card key={line} className="p-3 text-sm">
          {line}
        </Card>
      ))}
    </div>
  );
}
