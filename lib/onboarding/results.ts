// What the questionnaire's answers lead to: the recommended trackers with
// their match counts, the notes worth raising with a doctor, and the hubs'
// hidden lists that "Set Up My Trackers" writes.
import { TRACKER_SECTIONS } from "@/lib/hubs/sections";
import { SUGGESTIONS, SYMPTOM_GROUPS } from "./symptoms";

export type Recommendation = { key: string; label: string; count: number };
export type Results = { trackers: Recommendation[]; flags: string[] };

export function resultsFor(ticked: ReadonlySet<string>): Results {
  const counts = new Map<string, number>();
  const flags: string[] = [];
  for (const group of SYMPTOM_GROUPS) {
    for (const symptom of group.symptoms) {
      if (!ticked.has(symptom.id)) continue;
      for (const key of symptom.suggestsTrackers) counts.set(key, (counts.get(key) ?? 0) + 1);
      if (symptom.suggestsFlag) flags.push(symptom.suggestsFlag);
    }
  }
  // A stable sort keeps equal counts in the order their keys were first counted.
  const trackers = [...counts]
    .map(([key, count]) => ({ key, label: SUGGESTIONS[key]?.label ?? key, count }))
    .sort((a, b) => b.count - a.count);
  return { trackers, flags: [...new Set(flags)] };
}

// Per hub (Manage is never touched): with a recommended tracker in it, every
// tracker not recommended is hidden; without one, the whole hub shows.
export function hiddenListsFor(ticked: ReadonlySet<string>): { storageKey: string; hidden: string[] }[] {
  const wanted = new Set(resultsFor(ticked).trackers.map(({ key }) => SUGGESTIONS[key]?.target ?? key));
  return TRACKER_SECTIONS.filter((section) => section.id !== "manage").map((section) => {
    const ids = section.trackers.map((tracker) => tracker.id);
    const anyWanted = ids.some((id) => wanted.has(id));
    return { storageKey: section.storageKey, hidden: anyWanted ? ids.filter((id) => !wanted.has(id)) : [] };
  });
}

export const matchText = (count: number) => `${count} ${count === 1 ? "match" : "matches"}`;
