// The pain history tiles and the analytics tab body.
import { Card } from "@/components/ui/Card";
import * as def from "@/lib/trackers/definitions/pain";
import type { EntryWindow } from "@/lib/trackers/entry-log";
import { painAnalyticsSummary, painHistorySummary, painTopLists, painWhatHelps, severityBins } from "@/lib/trackers/pain-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { HourHistogramCard, TriggerPatternsCard, TypeBreakdownCard, WhatHelpsCard } from "../AnalyticsCards";
import { CountList, Tiles } from "../parts";

export function PainHistorySummary({ entries }: { entries: TrackerEntry[] }) {
  const s = painHistorySummary(entries);
  return (
    <Tiles
      columns="sm:grid-cols-5"
      tiles={[
        ["Episodes", s.episodes],
        ["Avg level", s.avgLevel],
        ["Peak level", s.peakLevel],
        ["Red flags", s.redFlags],
        ["ER visits", s.erVisits],
      ]}
    />
  );
}

function SeverityDistribution({ entries }: { entries: TrackerEntry[] }) {
  const bins = severityBins(entries);
  const top = Math.max(...bins, 1);
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">Severity distribution</h3>
      <div className="flex h-24 items-end gap-1" role="img" aria-label={bins.map((n, level) => `Level ${level}: ${n}`).join(", ")}>
        {bins.map((n, level) => (
          <div
            key={level}
            title={`Level ${level}: ${n}`}
            className={`flex-1 rounded-t ${level >= 7 ? "bg-destructive" : "bg-warning"}`}
            style={{ height: n ? `max(4px, ${(n / top) * 100}%)` : 0 }}
          />
        ))}
      </div>
      <div className="flex justify-between text-xs text-muted-foreground" aria-hidden>
        {bins.map((_, level) => (
          <span key={level} className="flex-1 text-center">
            {level}
          </span>
        ))}
      </div>
    </Card>
  );
}

export function PainAnalytics({ entries, window }: { entries: TrackerEntry[]; window: EntryWindow }) {
  const s = painAnalyticsSummary(entries, window);
  const top = painTopLists(entries);
  return (
    <>
      <Tiles
        tiles={[
          ["Episodes", s.episodes],
          ["Frequency", `${s.perWeek.toFixed(1)}/wk`],
          ["Avg level", s.avgLevel],
          ["Peak level", s.peakLevel],
          ["ER visits", s.erVisits],
          ["911/EMS", s.emsCalls],
          ["Red flags", s.redFlags],
          ...(s.flareDelta !== null ? [["Avg flare delta", `+${s.flareDelta.toFixed(1)}`] as const] : []),
        ]}
      />
      <TypeBreakdownCard entries={entries} types={def.EPISODE_TYPES} />
      <Card className="grid gap-4 p-4 sm:grid-cols-2">
        <CountList title="Top pain locations" rows={top.locations} />
        <CountList title="Top pain character" rows={top.character} />
        <CountList title="Top pain patterns" rows={top.patterns} />
        <CountList title="Top triggers" rows={top.triggers} />
      </Card>
      <TriggerPatternsCard
        entries={entries}
        measure="painLevel"
        alongside="painCharacter"
        showMean="always"
        footnote="Avg pain level when each trigger was present, plus the pain character that showed up alongside it. Co-occurrence, not proof of cause — but worth raising with your doctor."
      />
      <WhatHelpsCard rows={painWhatHelps(entries)} usesText={(r) => `${r.mean.toFixed(1)}/10 (${r.uses} use${r.uses === 1 ? "" : "s"})`} />
      <SeverityDistribution entries={entries} />
      <HourHistogramCard entries={entries} withPeak={false} hoverText={(hour, n) => `${hour}:00 — ${n}`} />
    </>
  );
}
