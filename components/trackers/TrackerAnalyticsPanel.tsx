import { useEffect, useState, type ReactNode } from "react";
import { subDays } from "date-fns";
import { Card } from "@/components/ui/Card";
import { getDateRange } from "@/lib/daily-data";
import { collectTrackerEntries, computeTrackerAnalytics, type TrackerAnalytics } from "@/lib/trackers/analytics";
import { getTrackerProfile } from "@/lib/trackers/analytics-profiles";
import { todayDate } from "@/lib/trackers/when";
import { TrackerSummaryCard } from "./TrackerSummaryCard";

type Props = {
  trackerKey: string;
  refreshTrigger?: number;
  emptyMessage?: string;
  emptyIcon?: ReactNode;
  measureLabel?: string;
  labelFor?: (label: string) => string;
  defaultWindowDays?: number;
};

const WINDOWS = [
  [7, "Last 7 days"],
  [30, "Last 30 days"],
  [90, "Last 90 days"],
  [180, "Last 6 months"],
  [365, "Last 12 months"],
] as const;

export function TrackerAnalyticsPanel({ trackerKey, refreshTrigger = 0, emptyMessage = "No events in this window.", emptyIcon, measureLabel = "severity", labelFor, defaultWindowDays = 90 }: Props) {
  const [days, setDays] = useState(defaultWindowDays);
  const [state, setState] = useState<{ loading: boolean; analytics: TrackerAnalytics | null }>({ loading: true, analytics: null });

  useEffect(() => {
    let live = true;
    setState((s) => ({ ...s, loading: true }));
    const today = new Date();
    getDateRange(todayDate(subDays(today, days)), todayDate(today), "tracker").then(
      (rows) => {
        const entries = collectTrackerEntries(rows, trackerKey);
        if (live) setState({ loading: false, analytics: entries.length ? computeTrackerAnalytics(entries, getTrackerProfile(trackerKey)) : null });
      },
      (error: unknown) => {
        console.error(`[${trackerKey}-analytics] load failed:`, error);
        if (live) setState({ loading: false, analytics: null });
      },
    );
    return () => {
      live = false;
    };
  }, [trackerKey, days, refreshTrigger]);

  return (
    <div className="space-y-4">
      <Card className="p-4">
        <label className="block space-y-1 text-sm">
          <span className="font-medium">Time Window</span>
          <select className="min-h-11 w-full rounded-md border border-input bg-background px-3 text-sm" value={days} onChange={(e) => setDays(Number(e.target.value))}>
            {WINDOWS.map(([value, label]) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </label>
      </Card>
      {state.loading ? (
        <Card className="p-8 text-center text-muted-foreground" role="status">
          Loading analytics…
        </Card>
      ) : state.analytics ? (
        <TrackerSummaryCard analytics={state.analytics} measureLabel={measureLabel} labelFor={labelFor} />
      ) : (
        <Card className="p-8 text-center text-muted-foreground">
          {emptyIcon}
          <p>{emptyMessage}</p>
        </Card>
      )}
    </div>
  );
}
