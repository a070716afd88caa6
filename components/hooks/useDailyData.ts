// The one data interface of the pages. Each component gets its own `isLoading`
// and `error`. Reads are soft (an empty result and `error` on failure);
// `strict` holds the same reads throwing instead, for pages that rewrite what
// they read, since a failed read must never pass for an empty day. Writes fail.
import { useMemo, useState } from "react";
import { callerOperations, type CallerOperations } from "@/lib/daily-data/callerOperations";

export { db, Category, Subcategory, formatLocalDate, nowIso, excludeNopeTagged } from "@/lib/store";
export type { DailyDataRecord, RecordMetadata } from "@/lib/store";

export type DailyData = CallerOperations & { isLoading: boolean; error: string | null };

export function useDailyData(): DailyData {
  const [error, setError] = useState<string | null>(null);
  const [running, setRunning] = useState(0);
  // State setters are stable, so the operations keep their identity across renders.
  const operations = useMemo(() => callerOperations(setError, setRunning), []);
  return { ...operations, isLoading: running > 0, error };
}
