// The seizure page as it was before it moved onto the tracker layer (built
// against a snapshot of that tree): the first render of its History and
// Analytics tabs from its loaded entries. It names that tree's modules, so the
// type check of the current tree leaves it out.
import { renderToString } from "react-dom/server";
import { SeizureAnalytics } from "@/components/trackers/seizure/SeizureAnalytics";
import { SeizureHistory } from "@/components/trackers/seizure/SeizureHistory";
import { withEpisodeType } from "@/lib/trackers/seizure-log";
import type { TrackerEntry } from "@/lib/trackers/storage";

const nothing = () => undefined;

export function seizure(loaded: TrackerEntry[]): number {
  const entries = loaded.map(withEpisodeType);
  const history = renderToString(<SeizureHistory entries={entries} onEdit={nothing} onDelete={nothing} onAddFirst={nothing} />);
  const analytics = renderToString(<SeizureAnalytics entries={entries} />);
  return history.length + analytics.length;
}
