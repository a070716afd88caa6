import { useState } from "react";
import { Card } from "@/components/ui/Card";
import { frequencyTrend, severityTrend } from "@/lib/trackers/analytics";
import { getTrackerProfile } from "@/lib/trackers/analytics-profiles";
import * as log from "@/lib/trackers/seizure-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { Badge, CountList, Tile, WindowSelect } from "./parts";

const one = (n: number | null) => (n === null ? "—" : n.toFixed(1));
const count = (entries: readonly TrackerEntry[], field: string) => entries.filter((e) => e[field] === true).length;
const capitalised = (value: string) => {
  const text = value.replace("-", " ");
  return text.charAt(0).toUpperCase() + text.slice(1);
};

function Direction({ entries }: { entries: TrackerEntry[] }) {
  const ordered = log.oldestFirst(entries);
  const often = frequencyTrend(ordered);
  const severity = severityTrend(ordered, getTrackerProfile("seizure"));
  const words = { worsening: ["More often", "text-destructive"], improving: ["Less often", "text-green-600"], stable: ["About the same", ""] } as const;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">Direction</h3>
      {often.direction ? (
        <p className="text-sm">
          How often: <strong className={words[often.direction][1]}>{words[often.direction][0]}</strong>
          <br />
          {one(often.firstHalfMean)}/week earlier in this window vs {one(often.secondHalfMean)}/week more recently.
        </p>
      ) : (
        <p className="text-sm">Not enough episodes in this window to state a direction — {often.suppressedBecause}. Shown blank rather than guessed.</p>
      )}
      {severity.direction && (
        <p className="text-sm">
          Symptom severity{" "}
          {severity.direction === "stable" ? (
            <>
              held steady at <strong>{one(severity.firstHalfMean)}</strong>
            </>
          ) : (
            <>
              moved from <strong>{one(severity.firstHalfMean)}</strong> to <strong>{one(severity.secondHalfMean)}</strong>
            </>
          )}{" "}
          ({severity.n} episodes with a severity recorded).
        </p>
      )}
      <p className="text-xs text-muted-foreground">Counts episodes you logged. If you started tracking more consistently partway through, that shows up here too.</p>
    </Card>
  );
}

function Breakdown({ entries }: { entries: TrackerEntry[] }) {
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">Episode type breakdown</h3>
      {log.typeBreakdown(entries).map(({ type, count: n, percent }) => (
        <div key={type.id} className="space-y-1 text-sm">
          <div className="flex justify-between">
            <span>
              {type.icon} {type.name}
            </span>
            <span>
              {n} ({percent}%)
            </span>
          </div>
          <div className="h-2 rounded bg-muted">
            <div className="h-2 rounded" style={{ width: `${percent}%`, backgroundColor: type.hex }} />
          </div>
        </div>
      ))}
    </Card>
  );
}

function Context({ entries }: { entries: TrackerEntry[] }) {
  const sleep = entries.map((e) => e.hoursOfSleepLastNight).filter((v): v is number => typeof v === "number");
  const pct = (field: string) => `${log.percentOf(entries, (e) => e[field] === true)}%`;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">Pre-event context</h3>
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-3">
        <Tile label="Avg sleep before" value={sleep.length ? `${one(sleep.reduce((a, b) => a + b, 0) / sleep.length)} hrs` : "—"} />
        <Tile label="Missed AED" value={pct("medicationMissed")} />
        <Tile label="Possible dehydration" value={pct("possibleDehydration")} />
        <Tile label="Recent illness" value={pct("recentIllness")} />
        <Tile label="Flashing lights / patterns" value={pct("flashingLights")} />
        <Tile label="Tongue bitten / incontinence" value={`${count(entries, "tongueBitten")} / ${count(entries, "incontinence")}`} />
      </div>
    </Card>
  );
}

function Hours({ entries }: { entries: TrackerEntry[] }) {
  const { bins, peakHour, peakCount } = log.hourBins(entries);
  const top = Math.max(peakCount, 1);
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">Time of day pattern</h3>
      <p className="text-xs text-muted-foreground">
        Peak hour: {peakHour}:00 ({peakCount} episodes)
      </p>
      <div className="flex h-24 items-end gap-0.5" role="img" aria-label={`Peak hour ${peakHour}:00 with ${peakCount} episodes`}>
        {bins.map((n, hour) => (
          <div key={hour} className="flex-1 rounded-t bg-primary" title={`${hour}:00 — ${n} episodes`} style={{ height: n ? `max(4px, ${(n / top) * 100}%)` : 0 }} />
        ))}
      </div>
      <div className="flex justify-between text-xs text-muted-foreground" aria-hidden>
        <span>0</span>
        <span>6</span>
        <span>12</span>
        <span>18</span>
      </div>
    </Card>
  );
}

export function SeizureAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const [window, setWindow] = useState<log.SeizureWindow>(90);
  if (entries.length === 0) return <Card className="p-8 text-center text-muted-foreground">No data yet. Log a seizure event to see analytics.</Card>;
  const shown = log.inWindow(entries, window);
  const picker = (
    <Card className="p-4">
      <WindowSelect value={window} onChange={setWindow} />
    </Card>
  );
  if (shown.length === 0) {
    return (
      <div className="space-y-4">
        {picker}
        <Card className="p-8 text-center text-muted-foreground">No episodes in selected window.</Card>
      </div>
    );
  }
  const rate = log.seizureRates(shown, window);
  const aura = shown.filter((e) => e.auraPresent === true);
  const patterns = log.triggerPatterns(shown);
  return (
    <div className="space-y-4">
      {picker}
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-4">
        <Tile label="Episodes" value={shown.length} />
        <Tile label="Rate" value={`${rate.perWeek}/wk`} sub={`~${rate.perMonth}/mo`} />
        <Tile label="Status epi." value={count(shown, "statusEpilepticus")} />
        <Tile label="Rescue med" value={count(shown, "rescueMedicationUsed")} />
        <Tile label="911 / EMS" value={count(shown, "emergencyServicesCalled")} />
        <Tile label="Injuries" value={count(shown, "injuriesOccurred")} />
        <Tile label="ER required" value={count(shown, "injuryRequiredER")} />
        <Tile label="With aura" value={aura.length} />
      </div>
      <Direction entries={shown} />
      <Breakdown entries={shown} />
      <Card className="grid gap-4 p-4 sm:grid-cols-2">
        <CountList title="Top symptoms during seizures" rows={log.topCounts(shown, (e) => e.symptoms, 8)} />
        <CountList title="Top postictal (recovery) symptoms" rows={log.topCounts(shown, (e) => e.postSeizureSymptoms, 8)} />
        <CountList
          title="Aura patterns"
          rows={log.topCounts(aura, (e) => e.auraSymptoms, 6)}
          caption={`${aura.length} of ${shown.length} episodes had a warning aura (${log.percentOf(shown, (e) => e.auraPresent === true)}%)`}
        />
        <CountList title="Top triggers" rows={log.topCounts(shown, (e) => e.triggers, 8)} />
      </Card>
      {patterns.length > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">Trigger → symptom patterns</h3>
          {patterns.map((p) => (
            <div key={p.trigger} className="space-y-1 text-sm">
              <p>
                <strong>{p.trigger}</strong> {p.count} logs{p.meanSeverity !== null && ` · avg ${p.meanSeverity}/10`}
              </p>
              <div className="flex flex-wrap gap-1">
                {p.symptoms.map((s) => (
                  <Badge key={s.label}>
                    {s.label} · {s.share}%
                  </Badge>
                ))}
              </div>
            </div>
          ))}
          <p className="text-xs text-muted-foreground">
            Symptoms that showed up alongside each trigger (and avg severity where recorded). Co-occurrence, not proof of cause — but worth raising with your doctor.
          </p>
        </Card>
      )}
      <Context entries={shown} />
      <Hours entries={shown} />
      <Card className="grid gap-4 p-4 sm:grid-cols-2">
        <CountList
          title="Awareness during episodes"
          rows={log.topCounts(shown, (e) => (typeof e.consciousness === "string" ? e.consciousness : "unknown")).map((r) => ({ ...r, label: capitalised(r.label) }))}
        />
        <section className="space-y-2">
          <h3 className="font-medium">Duration distribution</h3>
          <ul className="space-y-1">
            {log.topCounts(shown, (e) => (typeof e.durationCategory === "string" ? e.durationCategory : "unknown")).map((r) => (
              <li key={r.label} className="flex justify-between text-sm">
                <span>{r.label === "unknown" ? "Unknown / not recorded" : r.label}</span>
                <Badge className={r.label === "5-10min" || r.label === "over-10min" ? "bg-destructive text-destructive-foreground" : undefined}>{r.count}</Badge>
              </li>
            ))}
          </ul>
        </section>
      </Card>
    </div>
  );
}
