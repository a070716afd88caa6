import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import { setPref } from "@/lib/prefs";
import { GOBLIN_PREF, goblinModeOn } from "@/lib/goblinMode";

type GoblinMode = { goblinMode: boolean; setGoblinMode: (on: boolean) => void };

const GoblinModeContext = createContext<GoblinMode | null>(null);

// Playful wording, on unless the profile turned it off.
export function GoblinModeProvider({ children }: { children: ReactNode }) {
  const [goblinMode, setState] = useState(true);
  useEffect(() => setState(goblinModeOn()), []);
  const setGoblinMode = useCallback((on: boolean) => {
    setState(on);
    setPref(GOBLIN_PREF, on ? "true" : "false");
  }, []);
  const value = useMemo(() => ({ goblinMode, setGoblinMode }), [goblinMode, setGoblinMode]);
  return <GoblinModeContext.Provider value={value}>{children}</GoblinModeContext.Provider>;
}

export function useGoblinMode(): GoblinMode {
  const value = useContext(GoblinModeContext);
  if (!value) throw new Error("useGoblinMode must be used within a GoblinModeProvider");
  return value;
}
