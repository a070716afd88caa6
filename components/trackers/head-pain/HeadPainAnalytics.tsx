// The head-pain history tiles and the analytics tab body.
import { Card } from "@/components/ui/Card";
import * as def from "@/lib/trackers/definitions/head-pain";
import { labelOf } from "@/lib/trackers/forms/schema";
import { countTrue, entryRates, percentOf, signed, topCounts, type EntryWindow } from "@/lib/trackers/entry-log";
import { flareDeltas, headPainSummary, whatHelpsMost } from "@/lib/trackers/head-pain-log";
import type { Option } from "@/lib/trackers/definitions/shape";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { HourHistogramCard, TriggerPatternsCard, TypeBreakdownCard, WhatHelpsCard } from "../AnalyticsCards";
import { CountList, Tile, TileGrid, Tiles } from "../parts";

const labelIn = (options: readonly Option[]) => (value: string) => labelOf(options, value);
const triggerLabel = labelIn(def.TRIGGERS);
const symptomLabel = labelIn(def.ASSOCIATED_SYMPTOMS);
const labelled = (rows: { label: string; count: number }[], label: (v: string) => string) => rows.map((r) => ({ ...r, label: label(r.label) }));

export function HeadPainHistorySummary({ entries }: { entries: TrackerEntry[] }) {
  const s = headPainSummary(entries);
  return (
    <Tiles
      columns="sm:grid-cols-5"
      tiles={[
        ["Episodes", s.episodes],
        ["Avg level", s.avgLevel],
        ["Peak", s.peak],
        ["With aura", s.withAura],
        ["Red flags", s.redFlags],
      ]}
    />
  );
}

function FlareDelta({ entries }: { entries: TrackerEntry[] }) {
  const flare = flareDeltas(entries);
  if (!flare) return null;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">Flare delta from baseline</h3>
      <p className="text-sm">
        Average {signed(flare.mean, 1)} above your typical-headache-day baseline. Across {flare.n} {flare.n === 1 ? "episode" : "episodes"} with baseline recorded.
      </p>
      <TileGrid>
        {flare.bins.map((bin) => (
          <Tile key={bin.label} label={bin.label} value={bin.count} />
        ))}
      </TileGrid>
      <p className="text-xs text-muted-foreground">The "extreme" bucket = your needs-multiple-rescue-meds days. Show this to your neurologist.</p>
    </Card>
  );
}

export function HeadPainAnalytics({ entries: shown, window }: { entries: TrackerEntry[]; window: EntryWindow }) {
  const aura = shown.filter((e) => e.auraPresent === true);
  const s = headPainSummary(shown);
  return (
    <>
      <Tiles
        tiles={[
          ["Episodes", s.episodes],
          ["Rate", `${entryRates(shown, window).perMonth}/ month`],
          ["Avg level", s.avgLevel],
          ["Peak", s.peak],
          ["With aura", s.withAura],
          ["Multi-rescue", countTrue(shown, "rescueRedosed")],
          ["ER visits", countTrue(shown, "erVisitRequired")],
          ["Red flags", s.redFlags],
        ]}
      />
      <TypeBreakdownCard entries={shown} types={def.EPISODE_TYPES} />
      <FlareDelta entries={shown} />
      <Card className="grid gap-4 p-4 sm:grid-cols-2">
        <CountList title="Top triggers" rows={labelled(topCounts(shown, (e) => e.triggers, 8), triggerLabel)} />
        <CountList
          title="Aura patterns"
          rows={labelled(topCounts(aura, (e) => e.auraSymptoms, 6), labelIn(def.AURA_TYPES))}
          caption={`${aura.length} of ${shown.length} episodes had aura (${percentOf(shown, (e) => e.auraPresent === true)}%)`}
        />
        <CountList title="Top associated symptoms" rows={labelled(topCounts(shown, (e) => e.associatedSymptoms, 8), symptomLabel)} />
      </Card>
      <TriggerPatternsCard
        entries={shown}
        measure="painIntensity"
        alongside="associatedSymptoms"
        showMean="always"
        triggerLabel={triggerLabel}
        alongsideLabel={symptomLabel}
        footnote="Avg pain level when each trigger was present, plus the symptoms that showed up alongside it. Co-occurrence, not proof of cause — but worth raising with your neurologist."
      />
      <WhatHelpsCard
        rows={whatHelpsMost(shown).map((r) => ({ name: labelOf(def.TREATMENTS, r.treatment), uses: r.uses, mean: r.mean }))}
        usesText={(r) => `${r.mean.toFixed(1)}/10 · ${r.uses} ${r.uses === 1 ? "use" : "uses"}`}
      />
      <HourHistogramCard entries={shown} withPeak={false} hoverText={(hour, n) => `${hour}:00 — ${n}`} />
      <Card className="p-4">
        <CountList title="Functional impact" rows={topCounts(shown, (e) => (typeof e.functionalImpact === "string" ? e.functionalImpact : "unknown"))} />
      </Card>
    </>
  );
}
