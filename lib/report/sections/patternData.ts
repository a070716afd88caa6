// The pattern engine's findings for one report: the in-app run's snapshot
// when there is one, else computed from the report's own rows.
import { calendarDaysAgo } from "@/lib/calendarDays";
import { WINDOW_DAYS } from "@/lib/patterns/analysis";
import { analyzeRedFlagPatterns } from "@/lib/patterns/redFlags";
import { crossTrackerInsights } from "@/lib/trackers/pattern-insights";
import type { ReportContext } from "../context";
import { isRecord, listOf, recordsOf } from "../fields";
import type { StoredRecord } from "../options";

export type PatternData = { v1?: StoredRecord; v2?: StoredRecord; provenance: string };

const localDate = (stamp: string) => {
  const time = new Date(stamp);
  return Number.isNaN(time.getTime()) ? stamp : time.toLocaleDateString("en-US");
};

// The findings speak of the days the report covers (both ends counted), not of the Patterns page's window.
function periodDays(range: { start: string; end: string } | undefined): number {
  const before = range ? calendarDaysAgo(range.start, new Date(`${range.end}T12:00:00`)) : null;
  const days = before === null ? NaN : before + 1;
  return Number.isInteger(days) && days > 0 ? days : WINDOW_DAYS;
}

function computed(context: ReportContext): PatternData | undefined {
  try {
    const v1 = crossTrackerInsights(context.grouped) as unknown as StoredRecord;
    const v2 = analyzeRedFlagPatterns(context.grouped, periodDays(context.options.dateRange), context.now) as unknown as StoredRecord;
    return { v1, v2, provenance: "Patterns computed at export time from the data included in this report." };
  } catch (error) {
    console.warn("Report: pattern analysis failed:", error);
    return undefined;
  }
}

export function patternData(context: ReportContext): PatternData | undefined {
  return context.memo("patterns", () => {
    const { includePatterns, patternSnapshot } = context.options;
    if (!includePatterns) return undefined;
    if (patternSnapshot && (patternSnapshot.v1 !== undefined || patternSnapshot.v2 !== undefined)) {
      const when = patternSnapshot.runAt ? localDate(patternSnapshot.runAt) : "a prior session";
      return {
        v1: isRecord(patternSnapshot.v1) ? patternSnapshot.v1 : undefined,
        v2: isRecord(patternSnapshot.v2) ? patternSnapshot.v2 : undefined,
        provenance: `Patterns as analyzed in-app on ${when} (Patterns page run).`,
      };
    }
    return computed(context);
  });
}

export const insightsOf = (value: unknown, field: string): StoredRecord[] => recordsOf(isRecord(value) ? value[field] : undefined);
export const hasList = (value: unknown, field: string) => isRecord(value) && listOf(value[field]).length > 0;
