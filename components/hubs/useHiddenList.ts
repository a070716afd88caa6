import { useCallback, useEffect, useState } from "react";
import { readIdList, writeIdList } from "@/lib/hubs/visibility";

// A hub's hidden list, read once on mount and written on every change.
export function useHiddenList(storageKey: string, loadFailure: string, saveFailure: string) {
  const [hidden, setHiddenState] = useState<string[]>([]);
  useEffect(() => setHiddenState(readIdList(storageKey, loadFailure)), [storageKey, loadFailure]);
  const setHidden = useCallback(
    (next: string[]) => {
      setHiddenState(next);
      writeIdList(storageKey, next, saveFailure);
    },
    [storageKey, saveFailure],
  );
  return [hidden, setHidden] as const;
}
