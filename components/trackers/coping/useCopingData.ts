// The coping page's sessions and custom techniques: loaded once, each addition
// written to its record before it shows in the page.
import { useEffect, useState } from "react";
import { readSessions, readTechniques, type CopingSession } from "@/lib/trackers/coping-log";
import { addToCopingList, loadCopingList, type CopingList } from "@/lib/trackers/coping-store";
import type { Technique } from "@/lib/trackers/coping-techniques";

export function useCopingData() {
  const [sessions, setSessions] = useState<CopingSession[]>([]);
  const [custom, setCustom] = useState<Technique[]>([]);
  const [loading, setLoading] = useState(true);

  useEffect(() => {
    let live = true;
    Promise.all([loadCopingList("sessions"), loadCopingList("techniques")])
      .then(([storedSessions, storedTechniques]) => {
        if (!live) return;
        setSessions(readSessions(storedSessions));
        setCustom(readTechniques(storedTechniques));
      })
      .catch((error: unknown) => console.error("Failed to load coping data:", error))
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, []);

  /** True once the item is stored and listed; false (logged) when the write failed. */
  const add = async <T extends { id: string }>(list: CopingList, item: T, show: (add: (items: T[]) => T[]) => void): Promise<boolean> => {
    try {
      await addToCopingList(list, item);
    } catch (error) {
      console.error(`Failed to save coping ${list}:`, error);
      return false;
    }
    show((items) => [...items, item]);
    return true;
  };
  const addSession = (session: CopingSession) => add("sessions", session, setSessions);
  const addTechnique = (technique: Technique) => add("techniques", technique, setCustom);

  return { sessions, custom, loading, addSession, addTechnique };
}
