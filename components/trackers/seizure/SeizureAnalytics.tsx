// The seizure analytics tab body over the entries of the chosen window.
import { Card } from "@/components/ui/Card";
import { frequencyTrend, severityTrend } from "@/lib/trackers/analytics";
import { getTrackerProfile } from "@/lib/trackers/analytics-profiles";
import { EPISODE_TYPES } from "@/lib/trackers/definitions/seizure";
import * as log from "@/lib/trackers/entry-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { HourHistogramCard, TriggerPatternsCard, TypeBreakdownCard } from "../AnalyticsCards";
import { Badge, CountList, Tile, TileGrid } from "../parts";

const one = (n: number | null) => (n === null ? "—" : n.toFixed(1));
const count = log.countTrue;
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

function Context({ entries }: { entries: TrackerEntry[] }) {
  const sleep = entries.map((e) => e.hoursOfSleepLastNight).filter((v): v is number => typeof v === "number");
  const pct = (field: string) => `${log.percentOf(entries, (e) => e[field] === true)}%`;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">Pre-event context</h3>
      <TileGrid columns="sm:grid-cols-3">
        <Tile label="Avg sleep before" value={sleep.length ? `${one(sleep.reduce((a, b) => a + b, 0) / sleep.length)} hrs` : "—"} />
        <Tile label="Missed AED" value={pct("medicationMissed")} />
        <Tile label="Possible dehydration" value={pct("possibleDehydration")} />
        <Tile label="Recent illness" value={pct("recentIllness")} />
        <Tile label="Flashing lights / patterns" value={pct("flashingLights")} />
        <Tile label="Tongue bitten / incontinence" value={`${count(entries, "tongueBitten")} / ${count(entries, "incontinence")}`} />
      </TileGrid>
    </Card>
  );
}

export function SeizureAnalytics({ entries: shown, window }: { entries: TrackerEntry[]; window: log.EntryWindow }) {
  const rate = log.entryRates(shown, window);
  const aura = shown.filter((e) => e.auraPresent === true);
  return (
    <>
      <TileGrid>
        <Tile label="Episodes" value={shown.length} />
        <Tile label="Rate" value={`${rate.perWeek.toFixed(1)}/wk`} sub={`~${rate.perMonth.toFixed(1)}/mo`} />
        <Tile label="Status epi." value={count(shown, "statusEpilepticus")} />
        <Tile label="Rescue med" value={count(shown, "rescueMedicationUsed")} />
        <Tile label="911 / EMS" value={count(shown, "emergencyServicesCalled")} />
        <Tile label="Injuries" value={count(shown, "injuriesOccurred")} />
        <Tile label="ER required" value={count(shown, "injuryRequiredER")} />
        <Tile label="With aura" value={aura.length} />
      </TileGrid>
      <Direction entries={shown} />
      <TypeBreakdownCard entries={shown} types={EPISODE_TYPES} />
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
      <TriggerPatternsCard
        entries={shown}
        measure="symptomSeverity"
        alongside="symptoms"
        showMean="whenRated"
        footnote="Symptoms that showed up alongside each trigger (and avg severity where recorded). Co-occurrence, not proof of cause — but worth raising with your doctor."
      />
      <Context entries={shown} />
      <HourHistogramCard entries={shown} withPeak hoverText={(hour, n) => `${hour}:00 — ${n} episodes`} />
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
    </>
  );
}
