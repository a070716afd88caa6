// Hub entries of trackers, taken from the tracker registry so that a tracker's
// name, description, help text and route live in one place.
import { hubEntryId, TRACKER_IDS, TRACKERS, type TrackerRecord } from "@/lib/trackers/registry";
import type { TileColor } from "@/lib/trackers/identity";

export type HubEntry = {
  id: string;
  name: string;
  description: string;
  route: string;
  helpContent?: string;
};

// Trackers that share a hub id (the endocrine ones) are listed by their hub page instead.
const listed = TRACKER_IDS.map((id) => TRACKERS[id]);
const shared = new Set(listed.map(hubEntryId).filter((key, i, keys) => keys.indexOf(key) !== i));
const BY_HUB_ID = new Map(listed.filter((record) => !shared.has(hubEntryId(record))).map((record) => [hubEntryId(record), record]));

function trackerListedAs(hubId: string): TrackerRecord {
  const record = BY_HUB_ID.get(hubId);
  if (!record) throw new Error(`No tracker is listed in the hubs as "${hubId}".`);
  return record;
}

/** The hub entry of the tracker listed under `hubId`. */
export function trackerHubEntry(hubId: string): HubEntry {
  const record = trackerListedAs(hubId);
  return { id: hubId, name: record.label, description: record.description, route: record.route, ...(record.help ? { helpContent: record.help } : {}) };
}

/** The same with the tracker's tile colour. */
export function trackerTile(hubId: string): HubEntry & { color: TileColor } {
  return { ...trackerHubEntry(hubId), color: trackerListedAs(hubId).color ?? "blue" };
}

/** The name a tracker has in the customize lists. */
export function trackerListName(hubId: string): string {
  const record = trackerListedAs(hubId);
  return record.listLabel ?? record.label;
}
