// The Mind, Choice, Maintain and Manage hubs; their trackers come from the tracker registry.
import type { TileColor } from "@/lib/trackers/identity";
import { trackerHubEntry, trackerTile, type HubEntry } from "./fromRegistry";

export type { TileColor };
export type HubStatus = "available" | "coming-soon" | "planned";

export const MIND_TRACKERS = (
  ["brain-fog", "mental-health-general", "anxiety-tracker", "self-care-tracker", "sensory-tracker", "crisis-support", "journal"] as const
).map((id) => ({ ...trackerHubEntry(id), id }));

export type ChoiceEntry = HubEntry & { color: TileColor };

export const CHOICE_TRACKERS = (
  ["sleep", "hydration", "food-choice", "movement", "energy", "coping-regulation", "substance"] as const
).map((id) => ({ ...trackerTile(id), id }));

export type MaintainEntry = ChoiceEntry & { status: HubStatus };

export const MAINTAIN_ITEMS = [
  {
    id: "medications",
    name: "Today's Medications",
    description: "Your daily meds — tap each as you take it. (Full list lives in Manage.)",
    color: "pink",
    route: "/maintain/medications",
    status: "available",
  },
  {
    id: "devices",
    name: "Devices & Timers",
    description: "Sensors, pump sites, injectables, dressings — track when each needs changing",
    color: "blue",
    route: "/maintain/devices",
    status: "available",
  },
  { ...trackerTile("lines-tubes"), id: "lines-tubes", status: "available" },
] as const satisfies readonly MaintainEntry[];

export type SubTracker = { id: string; emoji: string; name: string };
export type ManageEntry = HubEntry & { status: HubStatus; subTrackers?: readonly SubTracker[] };

export const MANAGE_ITEMS = [
  {
    id: "medications",
    name: "Medications & Supplements",
    description: "Your full medication registry — every prescription, incl. as-needed & emergency",
    route: "/medications",
    status: "available",
  },
  { id: "providers", name: "Healthcare Providers", description: "Contacts, appointments, therapy notes, specialists", route: "/providers", status: "available" },
  { id: "timeline", name: "🏆 Medical History & Timeline", description: "View and filter your full medical timeline", route: "/timeline", status: "available" },
  { id: "add", name: "➕ Add to Timeline", description: "Add an event or lab result by hand — works everywhere", route: "/add", status: "available" },
  { id: "import", name: "📥 Import Medical Records", description: "Upload PDFs, auto-extract events and labs (desktop)", route: "/import", status: "available" },
  {
    id: "demographics",
    name: "Demographics & Emergency Info",
    description: "Personal info and emergency contacts for OCR filtering and safety",
    route: "/demographics",
    status: "available",
    subTrackers: [
      { id: "personal-info", emoji: "👤", name: "Personal Information" },
      { id: "emergency-contacts", emoji: "📞", name: "Emergency Contacts" },
      { id: "medical-info", emoji: "🏥", name: "Medical Information" },
      { id: "ocr-filtering", emoji: "🛡️", name: "OCR Privacy Filter" },
    ],
  },
  {
    id: "lab-results",
    name: "Lab Results & Tests",
    description: 'Upload lab reports, track values and trends, catch what "normal" is hiding',
    route: "/lab-results",
    status: "available",
  },
  {
    ...trackerHubEntry("work-disability"),
    id: "work-disability",
    status: "available",
    subTrackers: [
      { id: "missed-days", emoji: "📅", name: "Missed Work Days" },
      { id: "employment", emoji: "🏢", name: "Employment History" },
      { id: "disability-apps", emoji: "📝", name: "SSDI / Applications" },
      { id: "ssdi-guide", emoji: "📚", name: "SSDI Guide" },
    ],
  },
  {
    id: "gaslight-garage",
    name: "Gaslight Garage",
    description: '"No REALLY, and I have proof" — your medical evidence locker',
    route: "/gaslight-garage",
    status: "available",
  },
] as const satisfies readonly ManageEntry[];
