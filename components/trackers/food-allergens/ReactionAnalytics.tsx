// The food-reaction history tiles and the analytics tab body.
import { Card } from "@/components/ui/Card";
import * as def from "@/lib/trackers/definitions/food-allergens";
import {
  patternsHaveScores, reactionAftermath, reactionAnalyticsSummary, reactionHistorySummary, reactionTopLists, triggerKey, capitalized,
} from "@/lib/trackers/food-allergens-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { HourHistogramCard, TriggerPatternsCard, TypeBreakdownCard } from "../AnalyticsCards";
import { CountList, Tiles } from "../parts";

export function ReactionHistorySummary({ entries }: { entries: TrackerEntry[] }) {
  const s = reactionHistorySummary(entries);
  return (
    <Tiles
      columns="sm:grid-cols-5"
      tiles={[
        ["Reactions", s.reactions],
        ["Anaphylaxis", s.anaphylaxis],
        ["EpiPen", s.epipen],
        ["ER visits", s.erVisits],
        ["Celiac flares", s.celiacFlares],
      ]}
    />
  );
}

function Aftermath({ entries }: { entries: TrackerEntry[] }) {
  const a = reactionAftermath(entries);
  if (!a) return null;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">Celiac / autoimmune aftermath</h3>
      <p className="text-xs text-muted-foreground">
        Across {a.episodes} celiac/intolerance episode{a.episodes === 1 ? "" : "s"}. The slow-burn signal your GI doc cares about.
      </p>
      <Tiles
        columns="sm:grid-cols-3"
        tiles={[...a.rows.map((r) => [r.label, `${r.count} (${r.percent}%)`] as const), ["Avg delay (hours)", a.avgDelayHours.toFixed(1)]]}
      />
    </Card>
  );
}

export function ReactionAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const s = reactionAnalyticsSummary(entries);
  const top = reactionTopLists(entries);
  const scored = patternsHaveScores(entries);
  return (
    <>
      <Tiles
        tiles={[
          ["Total reactions", s.reactions],
          ["Anaphylaxis", s.anaphylaxis],
          ["EpiPen used", s.epipen],
          ["ER visits", s.erVisits],
          ["Hospitalized", s.hospitalized],
          ["Celiac flares", s.celiacFlares],
          ["Intolerance", s.intolerance],
          ["911 / EMS", s.ems],
        ]}
      />
      <TypeBreakdownCard entries={entries} types={def.EPISODE_TYPES} title="Reaction type breakdown" />
      <Card className="grid gap-4 p-4 sm:grid-cols-3">
        <CountList title="Top triggers" rows={top.triggers} />
        <CountList title="Top exposure sources" rows={top.sources} caption="Where the cross-contamination is coming from." />
        <CountList title="Top symptoms" rows={top.symptoms} />
      </Card>
      <TriggerPatternsCard
        entries={entries}
        title="Food → reaction patterns"
        measure="reactionSeverityScore"
        alongside="symptoms"
        triggersOf={triggerKey}
        triggerLabel={capitalized}
        showMean="whenRated"
        footnote={`The symptoms that showed up alongside each food${scored ? ", plus avg reaction severity" : ""}. Co-occurrence, not proof of cause — but worth raising with your doctor.`}
      />
      <Aftermath entries={entries} />
      <HourHistogramCard entries={entries} withPeak={false} hoverText={(hour, n) => `${hour}:00 — ${n}`} />
    </>
  );
}
