// Every entry of one tracker, loaded through its storage model (with the count
// of rows that could not be read), and the guard
// that keeps a page from writing over a history it could not read.
import { useCallback, useEffect, useMemo, useState } from "react";
import { toast } from "@/components/feedback";
import type { TrackerRecord } from "@/lib/trackers/registry";
import { onDataChanged } from "@/lib/store/changes";
import { trackerStore, type TrackerEntry } from "@/lib/trackers/storage";
import { todayDate } from "@/lib/trackers/when";

export const HISTORY_START = "2000-01-01";

export type LoadFailure = { logLine: string; description?: string };

/** `reloadOnDataChange`: read again whenever rows change under the page: an AI client's write to this tracker, or a merge (which names no row). */
export function useTrackerEntries(record: TrackerRecord, normalize: (entry: TrackerEntry) => TrackerEntry, failure: LoadFailure, reloadOnDataChange = false) {
  const store = useMemo(() => trackerStore(record), [record]);
  const [entries, setEntries] = useState<TrackerEntry[]>([]);
  const [unreadable, setUnreadable] = useState(0);
  const [status, setStatus] = useState<"loading" | "ready" | "failed">("loading");
  const [refresh, setRefresh] = useState(0);
  const { logLine, description } = failure;

  useEffect(() => {
    let live = true;
    store.readRange(HISTORY_START, todayDate()).then(
      ({ records, unreadable }) => {
        if (!live) return;
        setEntries(records.map(normalize));
        setUnreadable(unreadable);
        setStatus("ready");
      },
      (error: unknown) => {
        console.error(logLine, error);
        toast({ title: "Loading Error", ...(description ? { description } : {}), variant: "destructive" });
        if (live) setStatus((s) => (s === "ready" ? s : "failed"));
      },
    );
    return () => {
      live = false;
    };
  }, [store, refresh, normalize, logLine, description]);

  useEffect(() => {
    if (!reloadOnDataChange) return;
    const own = "subcategory" in record.storage ? record.storage.subcategory : null;
    return onDataChanged((row) => {
      if (typeof row?.subcategory !== "string" || row.subcategory === own) setRefresh((n) => n + 1);
    });
  }, [reloadOnDataChange, record]);

  /** False, with a toast, while the history could not be read: a write now could cover entries not seen. */
  const canWrite = useCallback(() => {
    if (status !== "failed") return true;
    toast({
      title: "Save Error",
      description: "Your saved entries could not be read, so nothing was written. Reload the page and try again.",
      variant: "destructive",
    });
    return false;
  }, [status]);

  return { store, entries, unreadable, loading: status === "loading", canWrite, reload: () => setRefresh((n) => n + 1) };
}
