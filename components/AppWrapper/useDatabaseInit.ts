import { useCallback, useEffect, useRef, useState } from "react";
import { startDatabase } from "@/lib/session/databaseStart";

const LOADING_SCREEN_AFTER_MS = 3_000;

// Opens the current profile's database on mount and whenever the PIN changes.
// A start while one runs is skipped; the loading screen shows only when a
// start takes long, so fast starts do not flash.
export function useDatabaseInit(userPin: string | null) {
  const running = useRef(false);
  const [initialised, setInitialised] = useState(false);
  const [showLoading, setShowLoading] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const start = useCallback(async () => {
    if (running.current) {
      console.log("DATABASE: Already initializing, skipping...");
      return;
    }
    running.current = true;
    setError(null);
    console.log("DATABASE: Starting initialization...");
    const slow = setTimeout(() => setShowLoading(true), LOADING_SCREEN_AFTER_MS);
    const outcome = await startDatabase();
    clearTimeout(slow);
    setError(outcome.error);
    setInitialised(true);
    setShowLoading(false);
    running.current = false;
    // A start cut short by the time-out that opens the database after all
    // takes its error screen away.
    if (outcome.opened && (await outcome.opened)) setError((shown) => (shown === outcome.error ? null : shown));
  }, []);

  useEffect(() => {
    void start();
  }, [start, userPin]);

  return { initialised, showLoading, error, retry: start, dismissError: () => setError(null) };
}
