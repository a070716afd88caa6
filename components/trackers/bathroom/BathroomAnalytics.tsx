// The bathroom counters of the History tab and the Analytics tab's cards:
// counters, Bristol distribution, top triggers and trigger → outcome patterns.
import { Card } from "@/components/ui/Card";
import { bathroomAnalytics, bathroomCounts, OUTCOME_PATTERNS } from "@/lib/trackers/bathroom-log";
import { getEpisodeType } from "@/lib/trackers/definitions/bathroom";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { TriggerPatternsCard } from "../AnalyticsCards";
import { CountList, Tiles } from "../parts";

const typeLabel = (id: string) => {
  const type = getEpisodeType(id);
  return `${type.icon} ${type.name}`;
};

export function BathroomHistorySummary({ entries }: { entries: TrackerEntry[] }) {
  const c = bathroomCounts(entries);
  return (
    <Tiles
      columns="sm:grid-cols-5"
      tiles={[
        ["Entries", c.total],
        ["Constipation", c.constipation],
        ["Diarrhea", c.diarrhea],
        ["Urinary", c.urinary],
        ["Blood events", c.bloodEvents],
      ]}
    />
  );
}

export function BathroomAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const { counts: c, bristol, triggers } = bathroomAnalytics(entries);
  return (
    <div className="space-y-4">
      <Tiles
        columns="sm:grid-cols-3"
        tiles={[
          ["Entries", c.total],
          ["Constipation", c.constipation],
          ["Diarrhea", c.diarrhea],
          ["Urinary", c.urinary],
          ["Red flag", c.redFlag],
          ["ER visits", c.erVisits],
        ]}
      />
      {bristol.length > 0 && (
        <Card className="p-4">
          <CountList title="Bristol scale distribution" rows={bristol.map((b) => ({ label: `Type ${b.value}`, count: b.count }))} />
        </Card>
      )}
      {triggers.length > 0 && (
        <Card className="p-4">
          <CountList title="Top triggers" rows={triggers} />
        </Card>
      )}
      <TriggerPatternsCard
        entries={entries}
        {...OUTCOME_PATTERNS}
        title="Trigger → outcome patterns"
        showMean="never"
        alongsideLabel={typeLabel}
        footnote="How often each outcome showed up in the same entry as the trigger — e.g. caffeine → Too much. Co-occurrence, not proof of cause, but worth raising with your doctor."
      />
    </div>
  );
}
