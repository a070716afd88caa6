// Pieces of the day-event pages (joint, skin): the readings of an event's
// fields, its severity badge and the engine's summary over the window.
import { format } from "date-fns";
import { excludeNopeTagged } from "@/lib/store";
import { computeTrackerAnalytics } from "@/lib/trackers/analytics";
import { getTrackerProfile } from "@/lib/trackers/analytics-profiles";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { Badge } from "./parts";
import { TrackerSummaryCard } from "./TrackerSummaryCard";
import { entryTime } from "@/lib/trackers/entry-fields";

export const textOf = (value: unknown) => (typeof value === "string" ? value : "");
export const listOf = (value: unknown) => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);
export const numberOf = (value: unknown) => (typeof value === "number" ? value : null);
export const timeOf = (entry: TrackerEntry) => entryTime(entry);
/** The first two values, and "..." when there are more. */
export const firstTwo = (value: unknown) => {
  const list = listOf(value);
  return list.slice(0, 2).join(", ") + (list.length > 2 ? "..." : "");
};
export const DESTRUCTIVE = "bg-destructive text-destructive-foreground";

/** Names the event in its Edit/Delete buttons' labels. */
export const eventName = (typeName: string, date: string) => `${typeName} event of ${format(new Date(`${date}T12:00:00`), "MMMM d, yyyy")}`;

/** The treatments, and the response out of 5 when rated (`responseText` words it); empty without treatments. */
export function treatmentLine(entry: TrackerEntry, responseText: (response: number) => string): string {
  const treatment = listOf(entry.treatmentApplied).join(", ");
  const response = numberOf(entry.treatmentResponse);
  return treatment && `${treatment}${response !== null ? responseText(response) : ""}`;
}

/** "Severe (7/10)" in the scale's colour; nothing while no severity was set. */
export function SeverityBadge({ entry, labelOf }: { entry: TrackerEntry; labelOf: (value: number) => string }) {
  const severity = numberOf(entry.severity);
  return severity === null ? null : (
    <Badge>
      {labelOf(severity)} ({severity}/10)
    </Badge>
  );
}

/** The analytics engine's summary of the window's entries (entries tagged NOPE left out). */
export function EngineSummary({ entries, trackerKey, labelFor }: { entries: TrackerEntry[]; trackerKey: string; labelFor: (label: string) => string }) {
  const analytics = computeTrackerAnalytics(excludeNopeTagged(entries), getTrackerProfile(trackerKey));
  return <TrackerSummaryCard analytics={analytics} measureLabel="severity" labelFor={labelFor} />;
}
