import { useCallback, useEffect, useState } from "react";
import { FERTILITY_PREF, readFlag, writeFlag } from "@/lib/hubs/visibility";

export function useFertilitySetting(saveFailure: string) {
  const [hide, setHideState] = useState(false);
  useEffect(() => setHideState(readFlag(FERTILITY_PREF, "Failed to load fertility preference:")), []);
  const setHide = useCallback(
    (next: boolean) => {
      setHideState(next);
      writeFlag(FERTILITY_PREF, next, saveFailure);
    },
    [saveFailure],
  );
  return [hide, setHide] as const;
}
