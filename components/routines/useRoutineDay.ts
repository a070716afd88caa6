// A routine's trackers and their state for today, re-read on load, when the
// address changes, when the window gets focus and when the page shows again.
import { useCallback, useEffect, useState } from "react";
import { getDateRange } from "@/lib/daily-data";
import { loadTrackerRegistry, registryById, type RegistryRow } from "@/lib/routines/registry";
import { routineDay, routineTrackers, type RoutineDay } from "@/lib/routines/steps";
import { getCleared, getRoutine, getRoutineRunStart, getSkipped, type Routine } from "@/lib/routines/store";
import { formatLocalDate } from "@/lib/store";

export type RoutineView = { routine: Routine; trackers: RegistryRow[]; day: RoutineDay } | null | undefined;

export function useRoutineDay(pin: string | undefined, routineId: string | null, refreshKey?: unknown): [RoutineView, () => void] {
  const [view, setView] = useState<RoutineView>(undefined);
  const reload = useCallback(() => {
    const routine = routineId ? getRoutine(pin, routineId) : undefined;
    if (!routine) return setView(null);
    const today = formatLocalDate();
    Promise.all([loadTrackerRegistry(), getDateRange("2000-01-01", today)])
      .then(([registry, rows]) => {
        const trackers = routineTrackers(routine, registryById(registry));
        const day = routineDay(trackers, rows, today, getRoutineRunStart(pin, routine.id), getCleared(pin, routine.id, today), getSkipped(pin, routine.id, today));
        setView({ routine, trackers, day });
      })
      .catch((error) => console.error("Failed to load routine state:", error));
  }, [pin, routineId]);

  useEffect(() => {
    reload();
    const onVisible = () => document.visibilityState === "visible" && reload();
    window.addEventListener("focus", reload);
    document.addEventListener("visibilitychange", onVisible);
    return () => {
      window.removeEventListener("focus", reload);
      document.removeEventListener("visibilitychange", onVisible);
    };
  }, [reload, refreshKey]);
  return [view, reload];
}
