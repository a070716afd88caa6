// Every tracker's route and the routes that the hubs and the sidebar link to.
// Until a route has its page, the router shows that the tracker is coming
// instead of a broken route.
import { BODY_TRACKERS } from "@/lib/hubs/bodyTrackers";
import { CHOICE_TRACKERS, MAINTAIN_ITEMS, MANAGE_ITEMS, MIND_TRACKERS } from "@/lib/hubs/otherHubs";
import { TRACKER_IDS, TRACKERS } from "@/lib/trackers/registry";
import { SIDEBAR_SECTIONS } from "./sidebarSections";

const PLANNED = new Set<string>([
  ...TRACKER_IDS.map((id) => TRACKERS[id].route),
  ...[...BODY_TRACKERS, ...MIND_TRACKERS, ...CHOICE_TRACKERS, ...MAINTAIN_ITEMS, ...MANAGE_ITEMS].map((entry) => entry.route),
  ...SIDEBAR_SECTIONS.map((section) => `/${section.targetPageId}`),
  "/customize",
  "/settings",
  "/onboarding",
]);

export function isPlannedRoute(pathname: string): boolean {
  return PLANNED.has(pathname.replace(/\/+$/, "") || "/");
}
