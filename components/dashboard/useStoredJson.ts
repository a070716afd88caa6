import { useCallback, useEffect, useRef, useState } from "react";
import { readJson, writeJson } from "@/lib/dashboard/dayLists";
import { onDataChanged } from "@/lib/store/changes";

// A JSON value of local storage, read when the component mounts and again
// after a merge from a paired device (which may have changed it), and written
// on every change: a change made after a merge starts from what it brought.
export function useStoredJson<T>(key: string, fallback: T) {
  const [value, setValue] = useState<T>(() => readJson(key, fallback));
  const fallbackRef = useRef(fallback);
  useEffect(() => onDataChanged(() => setValue(readJson(key, fallbackRef.current))), [key]);
  const update = useCallback(
    (next: T) => {
      setValue(next);
      writeJson(key, next);
    },
    [key],
  );
  return [value, update] as const;
}
