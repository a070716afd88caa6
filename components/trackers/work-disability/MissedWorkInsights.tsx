// What the missed days add up to for a claim: totals, the symptom link, the
// 12-month frequency, the tagged reasons, impact and kind of work.
import { useEffect, useState } from "react";
import { Bar, BarChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { Card } from "@/components/ui/Card";
import { WORK_TYPES } from "@/lib/trackers/forms/work";
import { labelOf } from "@/lib/trackers/forms/schema";
import { missedWorkFigures, symptomValuesByDate, type WorkRecord } from "@/lib/trackers/work-log";
import { Tiles } from "../parts";

const pct = (n: number, of: number) => (of ? Math.round((n / of) * 100) : 0);

function SymptomLink({ f }: { f: ReturnType<typeof missedWorkFigures> }) {
  if (f.missedMean === null || f.otherMean === null) {
    return (
      <Card className="p-4 text-sm">
        <strong>Unlock symptom correlation:</strong> log your symptom trackers on the same days you miss work, and Quorvane will show whether your symptoms were measurably worse on
        those days — the single most persuasive pattern for a disability claim.
      </Card>
    );
  }
  const higher = f.missedMean >= f.otherMean;
  const diff = Math.abs(f.missedMean - f.otherMean).toFixed(1);
  return (
    <Card className="space-y-3 p-4">
      <h3 className="font-medium">📈 Missed work vs your symptoms</h3>
      <div className="grid grid-cols-2 gap-2 text-center">
        <div className="rounded-md border border-border p-3">
          <div className="text-2xl font-semibold">{f.missedMean}</div>
          <div className="text-xs">avg symptom severity</div>
          <div className="text-xs text-muted-foreground">on days you missed work</div>
        </div>
        <div className="rounded-md border border-border p-3">
          <div className="text-2xl font-semibold">{f.otherMean}</div>
          <div className="text-xs">avg symptom severity</div>
          <div className="text-xs text-muted-foreground">on other tracked days</div>
        </div>
      </div>
      <p className="text-sm">
        On the days you couldn't work, your tracked symptoms averaged <strong className={higher ? "text-destructive" : ""}>{diff} {higher ? "higher" : "lower"}</strong> than on the
        days you worked. {f.coverage}% of your missed days also have symptoms logged — the more you log both, the stronger this link reads to a reviewer. Co-occurrence, not proof — but
        it's exactly the pattern SSDI looks for.
      </p>
    </Card>
  );
}

export function MissedWorkInsights({ missedDays }: { missedDays: WorkRecord[] }) {
  const [symptoms, setSymptoms] = useState<Map<string, number>>(new Map());
  useEffect(() => {
    symptomValuesByDate().then(setSymptoms, (error: unknown) => console.error("Missed-work correlation load failed:", error));
  }, [missedDays]);
  const f = missedWorkFigures(missedDays, symptoms);
  const anyMonth = f.months.some((m) => m.count > 0);
  const trend = f.last3 > f.prior3 ? " — trending up" : f.last3 < f.prior3 ? " — trending down" : "";
  return (
    <div className="space-y-4">
      <Tiles
        tiles={[
          ["Days logged", f.daysLogged],
          ["Est. hours lost", f.hoursLost],
          ["Couldn't do anything", f.totalLimitation],
          ["Severe days", f.byImpact[2].count],
        ]}
      />
      <SymptomLink f={f} />
      {anyMonth && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">📅 Frequency (last 12 months)</h3>
          <div className="h-48" role="img" aria-label={`Days missed per month: ${f.months.map((m) => `${m.label} ${m.count}`).join(", ")}`}>
            <ResponsiveContainer width="100%" height="100%">
              <BarChart data={f.months}>
                <XAxis dataKey="label" />
                <YAxis allowDecimals={false} width={32} />
                <Tooltip />
                <Bar dataKey="count" name="days missed" fill="#6366f1" isAnimationActive={false} />
              </BarChart>
            </ResponsiveContainer>
          </div>
          <p className="text-sm">
            Last 3 months: {f.last3} days · prior 3 months: {f.prior3} days{trend}
          </p>
        </Card>
      )}
      {f.byTag.length > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">🏷️ Why you missed work</h3>
          {f.byTag.map((t) => (
            <div key={t.label} className="space-y-1 text-sm">
              <div className="flex justify-between">
                <span>{t.label}</span>
                <span>
                  {t.count} {t.count === 1 ? "day" : "days"} ({pct(t.count, f.daysLogged)}%)
                </span>
              </div>
              <div className="h-2 rounded bg-muted">
                <div className="h-2 rounded bg-primary" style={{ width: `${pct(t.count, f.daysLogged)}%` }} />
              </div>
            </div>
          ))}
          <p className="text-xs text-muted-foreground">Tagged reasons across your logged days. Add tags when you log to sharpen this.</p>
        </Card>
      )}
      <Card className="grid gap-4 p-4 sm:grid-cols-2">
        <section className="space-y-1 text-sm">
          <h3 className="font-medium">Impact distribution</h3>
          {f.byImpact.map(({ level, count }) => (
            <p key={level} className="flex justify-between capitalize">
              <span>{level}</span>
              <span>
                {count} ({pct(count, f.daysLogged)}%)
              </span>
            </p>
          ))}
        </section>
        <section className="space-y-1 text-sm">
          <h3 className="font-medium">By type of work</h3>
          {f.byType.map(({ label, count }) => (
            <p key={label} className="flex justify-between">
              <span>{labelOf(WORK_TYPES, label)}</span>
              <span>{count}</span>
            </p>
          ))}
        </section>
      </Card>
      <p className="text-sm text-muted-foreground">This is the data that wins SSDI cases — frequency, severity, the why, and the symptom link. Keep logging.</p>
    </div>
  );
}
