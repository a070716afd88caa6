import { useCallback, useEffect, useRef, useState } from "react";
import { writeJson } from "@/lib/dashboard/dayLists";
import { noteRemovals } from "@/lib/session/listRemovals";
import { readLocalJson } from "@/lib/session/sealedValues";
import { onDataChanged } from "@/lib/store/changes";

// A JSON value of local storage, read when the component mounts and again
// after a merge from a paired device (which may have changed it), and written
// on every change: a change made after a merge starts from what it brought.
export function useStoredJson<T>(key: string, fallback: T) {
  const [value, setValue] = useState<T>(() => readLocalJson(key, fallback));
  const fallbackRef = useRef(fallback);
  useEffect(() => onDataChanged(() => setValue(readLocalJson(key, fallbackRef.current))), [key]);
  const update = useCallback(
    (next: T) => {
      setValue(next);
      writeJson(key, next);
    },
    [key],
  );
  return [value, update] as const;
}

/** A list of items with ids kept as `useStoredJson` keeps it, each item removed noted under `removalsKey`. */
export function useStoredList<T extends { id: string }>(key: string, removalsKey: string, fallback: T[]) {
  const [list, store] = useStoredJson<T[]>(key, fallback);
  const update = (next: T[]) => {
    noteRemovals(removalsKey, list, next);
    store(next);
  };
  return [list, update] as const;
}
