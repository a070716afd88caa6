// The anxiety analytics: the window's hard days, then the engine's summary.
import { Card } from "@/components/ui/Card";
import { computeTrackerAnalytics } from "@/lib/trackers/analytics";
import { getTrackerProfile } from "@/lib/trackers/analytics-profiles";
import { hardDays } from "@/lib/trackers/anxiety-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { TrackerSummaryCard } from "../TrackerSummaryCard";

function HardDays({ entries }: { entries: TrackerEntry[] }) {
  const counts = hardDays(entries);
  if (!counts) return null;
  return (
    <Card className="space-y-2 border-purple-500 p-4">
      <h2 className="font-semibold">Hard days in this window</h2>
      <ul className="space-y-1 text-sm">
        {counts.suicidal > 0 && (
          <li>
            {counts.suicidal} {counts.suicidal === 1 ? "entry noted" : "entries noted"} suicidal thoughts
          </li>
        )}
        {counts.selfHarm > 0 && <li>{counts.selfHarm} noted urges to self-harm</li>}
        {counts.reachedOut > 0 && (
          <li>
            {counts.reachedOut} {counts.reachedOut === 1 ? "time you" : "times you"} reached out
          </li>
        )}
      </ul>
      <p className="text-sm">
        If any of that is true right now: in the US you can call or text <strong>988</strong>, or text <strong>HOME to 741741</strong>. Logging it
        counted. So did reaching out.
      </p>
    </Card>
  );
}

export function AnxietyAnalytics({ entries }: { entries: TrackerEntry[] }) {
  const analytics = computeTrackerAnalytics(entries, getTrackerProfile("anxiety"));
  return (
    <div className="space-y-4">
      <HardDays entries={entries} />
      <TrackerSummaryCard analytics={analytics} measureLabel="anxiety" />
    </div>
  );
}
