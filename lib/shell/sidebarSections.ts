// The sidebar's section buttons, in display order; each links to "/" + targetPageId.
import { getPref, setPref } from "@/lib/prefs";

export type SidebarSection = { id: string; text: string; emoji: string; targetPageId: string; buttonClass: string };

export const SIDEBAR_SECTIONS: readonly SidebarSection[] = [
  { id: "body", text: "Body", emoji: "🫀", targetPageId: "body", buttonClass: "sidebar-btn-1" },
  { id: "mind", text: "Mind", emoji: "🧠", targetPageId: "mind", buttonClass: "sidebar-btn-2" },
  { id: "maintain", text: "Maintain", emoji: "🔩", targetPageId: "maintain", buttonClass: "sidebar-btn-3" },
  { id: "choice", text: "Choice", emoji: "💪", targetPageId: "choice", buttonClass: "sidebar-btn-4" },
  { id: "built", text: "Built", emoji: "🔧", targetPageId: "custom", buttonClass: "sidebar-btn-5" },
  { id: "forge", text: "Forge", emoji: "🔨", targetPageId: "forge", buttonClass: "sidebar-btn-6" },
  { id: "manage", text: "Manage", emoji: "🗂️", targetPageId: "manage", buttonClass: "sidebar-btn-guide" },
  { id: "patterns", text: "Patterns", emoji: "📊", targetPageId: "patterns", buttonClass: "sidebar-btn-1" },
  { id: "routines", text: "Routines", emoji: "📋", targetPageId: "routines", buttonClass: "sidebar-btn-2" },
];

export const SIDEBAR_HIDDEN_PREF = "quorv-sidebar-hidden";
export const SIDEBAR_NAV_CHANGED_EVENT = "quorv-sidebar-nav-changed";
export const SIDEBAR_VISIBLE_KEY = "sidebar-visible";

// The profile's hidden sidebar sections; absent or unreadable: none hidden.
export function readSidebarHidden(): string[] {
  try {
    const parsed: unknown = JSON.parse(getPref(SIDEBAR_HIDDEN_PREF) ?? "[]");
    return Array.isArray(parsed) ? parsed.filter((id): id is string => typeof id === "string") : [];
  } catch {
    return [];
  }
}

// Stores the list and tells an open sidebar to reload it; failures are ignored.
export function writeSidebarHidden(ids: readonly string[]): void {
  setPref(SIDEBAR_HIDDEN_PREF, JSON.stringify(ids));
  try {
    window.dispatchEvent(new Event(SIDEBAR_NAV_CHANGED_EVENT));
  } catch {
    // The sidebar picks the list up at its next mount.
  }
}
