import type { ReactNode } from "react";
import { Card } from "@/components/ui/Card";
import type { TallyRow, TrackerAnalytics } from "@/lib/trackers/analytics";
import { directionVerdict, frequencyLine, type Tone } from "@/lib/trackers/summary-text";

type Props = { analytics: TrackerAnalytics; measureLabel?: string; labelFor?: (label: string) => string };

const TONE: Record<Tone, string> = { good: "text-green-600", bad: "text-amber-600", plain: "" };
const one = (n: number | null) => (n === null ? "—" : n.toFixed(1));
const signed = (n: number) => `${n > 0 ? "+" : ""}${n.toFixed(1)}`;

function Tile({ label, value, className = "" }: { label: string; value: ReactNode; className?: string }) {
  return (
    <div className="rounded-md border border-border p-3 text-center">
      <div className={`text-xl font-semibold ${className}`}>{value}</div>
      <div className="text-xs text-muted-foreground">{label}</div>
    </div>
  );
}

function Bars({ title, counts, labels, note }: { title: string; counts: number[]; labels?: Record<number, string>; note?: string }) {
  const top = Math.max(...counts, 1);
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      <div className="flex h-20 items-end gap-0.5" role="img" aria-label={`${title}: ${counts.join(", ")}`}>
        {counts.map((n, i) => (
          <div key={i} className="flex-1 rounded-t bg-primary" style={{ height: n ? `max(4px, ${(n / top) * 100}%)` : 0 }} title={`${labels?.[i] ?? i}: ${n}`} />
        ))}
      </div>
      {labels && (
        <div className="flex justify-between text-xs text-muted-foreground" aria-hidden>
          {Object.values(labels).map((l) => (
            <span key={l}>{l}</span>
          ))}
        </div>
      )}
      {note && <p className="text-xs text-muted-foreground">{note}</p>}
    </Card>
  );
}

function Tally({ title, rows, labelFor = (l) => l, note }: { title: string; rows: TallyRow[]; labelFor?: (l: string) => string; note?: string }) {
  if (rows.length === 0) return null;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      {rows.slice(0, 8).map((row) => {
        const pct = Math.round(row.share * 100);
        return (
          <div key={row.label} className="space-y-1 text-sm">
            <div className="flex justify-between">
              <span>{labelFor(row.label)}</span>
              <span>
                {row.count} ({pct}%)
              </span>
            </div>
            <div className="h-2 rounded bg-muted">
              <div className="h-2 rounded bg-primary" style={{ width: `${pct}%` }} />
            </div>
          </div>
        );
      })}
      {note && <p className="text-xs text-muted-foreground">{note}</p>}
    </Card>
  );
}

export function TrackerSummaryCard({ analytics: a, measureLabel = "severity", labelFor }: Props) {
  const verdict = directionVerdict(a, measureLabel);
  const often = frequencyLine(a);
  const withValues = a.series.filter((s) => s.n > 0);
  return (
    <div className="space-y-4">
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-4">
        <Tile label="Entries" value={a.entries} />
        <Tile label="Frequency" value={a.ratePerWeek === null ? "—" : `${one(a.ratePerWeek)}/wk`} />
        {a.severityN > 0 && <Tile label={`Avg ${measureLabel}`} value={`${one(a.severityMean)}${a.unit ? ` ${a.unit}` : ""}`} />}
        {a.severityN > 0 && <Tile label="Peak" value={one(a.severityPeak)} className="text-destructive" />}
        {a.deltaN > 0 && a.deltaMean !== null && <Tile label="Avg change vs baseline" value={signed(a.deltaMean)} />}
        {a.ratio && <Tile label={a.ratio.label} value={a.ratio.pct === null ? "—" : `${Math.round(a.ratio.pct)}%`} className={(a.ratio.pct ?? 0) >= 80 ? "text-green-600" : ""} />}
        {a.attachments > 0 && <Tile label="Photos stored" value={a.attachments} />}
        {Object.entries(a.flags).map(([label, n]) => (
          <Tile key={label} label={label} value={n} className={n > 0 ? "text-amber-600" : ""} />
        ))}
      </div>
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Direction</h3>
        {verdict.heading && <p className={`font-semibold ${TONE[verdict.tone]}`}>{verdict.heading}</p>}
        <p className="text-sm">{verdict.detail}</p>
        {often && (
          <>
            <p className="text-sm">{often}</p>
            <p className="text-xs text-muted-foreground">Counts entries you logged. If you started tracking this more often partway through, that shows up here too.</p>
          </>
        )}
      </Card>
      {withValues.length > 0 && (
        <Card className="space-y-1 p-4">
          <h3 className="font-medium">Each scale, and which way it's going</h3>
          {withValues.map((s) => (
            <p key={s.label} className="text-sm">
              {s.label}: avg {one(s.mean)} · peak {one(s.peak)} — {s.trend.direction === "stable" ? "steady" : (s.trend.direction ?? "not enough yet")}
            </p>
          ))}
          <p className="text-xs text-muted-foreground">Each scale is judged on its own terms — more energy is good, more mania is not.</p>
        </Card>
      )}
      {(a.treatmentComparisons.length > 0 || a.treatments.length > 0) && (
        <Card className="space-y-1 p-4">
          <h3 className="font-medium">{measureLabel} alongside each treatment</h3>
          {a.treatmentComparisons.length === 0 ? (
            <p className="text-sm">
              {a.treatments.length} treatment{a.treatments.length === 1 ? "" : "s"} logged, but none yet has enough entries both with and without it to compare. Nothing is shown rather than ranking them by how often they were mentioned.
            </p>
          ) : (
            a.treatmentComparisons.map((c) => {
              const good = a.higherIsBetter ? c.delta > 0 : c.delta < 0;
              return (
                <p key={c.label} className="text-sm">
                  <span className={`mr-2 rounded-full px-2 text-xs ${good ? "bg-green-100 text-green-800" : "bg-secondary"}`}>{signed(c.delta)}</span>
                  {c.label}: {one(c.withMean)} with it ({c.withN} entries) vs {one(c.withoutMean)} without ({c.withoutN} entries)
                  {c.ratedEffectiveness !== null && ` · you rated it ${one(c.ratedEffectiveness)}/10 over ${c.ratedN} entries`}
                </p>
              );
            })
          )}
          <p className="text-xs text-muted-foreground">
            This is a comparison, not a verdict. Treatments are reached for on worse days, so a treatment that works can still show a higher average alongside it. Your own ratings, where shown, are the stronger signal.
          </p>
        </Card>
      )}
      {a.severityN > 0 && a.severityHistogram.length > 1 && <Bars title={`${measureLabel} distribution`} counts={a.severityHistogram} />}
      {a.hourHistogram.some((n) => n > 0) && (
        <Bars title="Time of day" counts={a.hourHistogram} labels={{ 0: "0", 6: "6", 12: "12", 18: "18" }} note="Only entries recorded with a time of day appear here." />
      )}
      <Tally title="Episode types" rows={a.episodeTypes} labelFor={labelFor} />
      <Tally title="Most affected areas" rows={a.locations} />
      <Tally title="Character" rows={a.character} />
      <Tally title="Patterns" rows={a.patterns} />
      <Tally title="Suspected triggers" rows={a.triggers} note="Co-occurrence, not proof of cause — but worth raising with your specialist." />
    </div>
  );
}
