// The medication list of a page, with search, filters and every change; it
// reloads whenever any page announces a medication change, and after a merge.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import * as actions from "@/lib/records/medications/actions";
import {
  filterMedications,
  readMedications,
  MEDICATIONS_CHANGED,
  needsRefillWithin,
  searchMedications,
  type Medication,
  type MedicationFilters,
  type MedicationValues,
} from "@/lib/records/medications";
import { onDataChanged } from "@/lib/store/changes";

const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

export function useMedications() {
  const [medications, setMedications] = useState<Medication[]>([]);
  const [unreadable, setUnreadable] = useState(0);
  const [searchQuery, setSearchQuery] = useState("");
  const [filters, setFilters] = useState<MedicationFilters>({});
  const [isLoading, setIsLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  // Operations read the latest list without changing identity on every load.
  const list = useRef<Medication[]>([]);
  list.current = medications;

  const reload = useCallback(async () => {
    try {
      const read = await readMedications();
      setMedications(read.records);
      setUnreadable(read.unreadable);
    } catch (failure) {
      setError(messageOf(failure, "Failed to load medications"));
      console.error("Failed to load medications:", failure);
    } finally {
      setIsLoading(false);
    }
  }, []);

  useEffect(() => {
    void reload();
    const onChange = () => void reload();
    window.addEventListener(MEDICATIONS_CHANGED, onChange);
    const stopFollowingMerges = onDataChanged(onChange);
    return () => {
      window.removeEventListener(MEDICATIONS_CHANGED, onChange);
      stopFollowingMerges();
    };
  }, [reload]);

  // Clears `error`, runs the change, and on failure sets and logs it and throws on.
  const change = useCallback(async <T,>(work: () => Promise<T>, fallback: string): Promise<T> => {
    setError(null);
    try {
      return await work();
    } catch (failure) {
      setError(messageOf(failure, fallback));
      console.error(`${fallback}:`, failure);
      throw failure;
    }
  }, []);

  const replace = (med: Medication) => setMedications((meds) => meds.map((m) => (m.id === med.id ? med : m)));

  const operations = useMemo(
    () => ({
      addMedication: (values: MedicationValues) =>
        change(async () => {
          const med = await actions.addMedication(values);
          setMedications((meds) => [med, ...meds.filter((m) => m.id !== med.id)]);
          return med;
        }, "Failed to add medication"),
      updateMedication: (id: string, values: MedicationValues) =>
        change(async () => {
          const med = await actions.updateMedication(list.current, id, values);
          replace(med);
          return med;
        }, "Failed to update medication"),
      deleteMedication: (id: string) =>
        change(async () => {
          await actions.deleteMedication(list.current, id);
          setMedications((meds) => meds.filter((m) => m.id !== id));
        }, "Failed to delete medication"),
      updateReminders: (id: string, enabled: boolean, times?: string[]) =>
        change(async () => replace(await actions.updateReminders(list.current, id, enabled, times)), "Failed to update reminders"),
      markRefillRequestSent: (id: string) =>
        change(async () => replace(await actions.markRefillRequestSent(list.current, id)), "Failed to mark refill request sent"),
      markMedsAcquired: (id: string) =>
        change(async () => replace(await actions.markMedsAcquired(list.current, id)), "Failed to mark meds acquired"),
      resetRefillTimer: (id: string, date: string) =>
        change(async () => replace(await actions.resetRefillTimer(list.current, id, date)), "Failed to reset refill timer"),
    }),
    [change],
  );

  const filteredMedications = useMemo(() => filterMedications(medications, searchQuery, filters), [medications, searchQuery, filters]);

  return {
    medications,
    filteredMedications,
    searchQuery,
    setSearchQuery,
    filters,
    setFilters,
    isLoading,
    unreadable,
    error,
    ...operations,
    getMedicationById: (id: string) => medications.find((m) => m.id === id),
    getMedicationsNeedingRefill: (days = 7) => medications.filter((m) => needsRefillWithin(m, days)),
    searchMedications: (query: string) => searchMedications(medications, query),
  };
}

export type MedicationsApi = ReturnType<typeof useMedications>;
