// The pages on the tracker layer: the first render of the History and
// Analytics tabs of the seizure, head pain and pain pages from their loaded entries.
import { renderToString } from "react-dom/server";
import { AnalyticsTab } from "@/components/trackers/AnalyticsCards";
import { EntryHistory } from "@/components/trackers/EntryHistory";
import { HEAD_PAIN_PAGE } from "@/components/trackers/head-pain/HeadPainTracker";
import { PAIN_PAGE } from "@/components/trackers/pain/PainTracker";
import { SEIZURE_PAGE } from "@/components/trackers/seizure/SeizureTracker";
import type { TrackerPageConfig } from "@/components/trackers/TrackerPage";
import type { TrackerEntry } from "@/lib/trackers/storage";

const nothing = () => undefined;

function opened(config: TrackerPageConfig, loaded: TrackerEntry[]): number {
  const entries = loaded.map(config.normalize ?? ((e) => e));
  const history = renderToString(
    <EntryHistory {...config.history} typeField={config.typeField ?? "episodeType"} entries={entries} types={config.definition?.EPISODE_TYPES ?? []} onEdit={nothing} onDelete={nothing} onAddFirst={nothing} />,
  );
  const analytics = renderToString(<AnalyticsTab {...config.analytics} entries={entries} forms={[config.form]} />);
  return history.length + analytics.length;
}

export const seizure = (entries: TrackerEntry[]) => opened(SEIZURE_PAGE, entries);
export const headPain = (entries: TrackerEntry[]) => opened(HEAD_PAIN_PAGE, entries);
export const pain = (entries: TrackerEntry[]) => opened(PAIN_PAGE, entries);
