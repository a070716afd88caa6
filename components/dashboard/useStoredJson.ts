import { useCallback, useState } from "react";
import { readJson, writeJson } from "@/lib/dashboard/dayLists";

// A JSON value of local storage, read once when the component mounts and
// written on every change. `persistDefault` false leaves the fallback unsaved
// until the first edit.
export function useStoredJson<T>(key: string, fallback: T) {
  const [value, setValue] = useState<T>(() => readJson(key, fallback));
  const update = useCallback(
    (next: T) => {
      setValue(next);
      writeJson(key, next);
    },
    [key],
  );
  return [value, update] as const;
}
