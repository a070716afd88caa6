// The Mind, Choice, Maintain and Manage hubs.
import type { HubEntry } from "./bodyTrackers";

export type TileColor = "indigo" | "blue" | "green" | "orange" | "yellow" | "pink" | "purple" | "teal";
export type HubStatus = "available" | "coming-soon" | "planned";

export const MIND_TRACKERS = [
  {
    id: "brain-fog",
    name: "Brain Fog & Cognitive",
    description: "Word-finding, memory issues, cognitive tracking",
    route: "/brain-fog",
    helpContent:
      "Log word-finding trouble, memory slips, slowed thinking and focus. Seeing when fog is worst helps link it to sleep, flares or medication.",
  },
  {
    id: "mental-health-general",
    name: "Mind & Mood",
    description: "Mood, cognitive, energy, motivation, connection, regulation — all valid check-ins",
    route: "/mental-health",
    helpContent:
      "Check in on mood, energy, motivation and connection without judgement. Every state is valid data, and the history shows your own emotional weather.",
  },
  {
    id: "anxiety-tracker",
    name: "Anxiety & Panic Tracker",
    description: "Anxiety, panic attacks, and meltdowns with compassion",
    route: "/anxiety-tracker",
    helpContent:
      "Record anxiety, panic attacks and meltdowns with what set them off and what helped. Gentle wording throughout — this is a log, not a grade.",
  },
  {
    id: "self-care-tracker",
    name: "Self-Care Tracker",
    description: "Comprehensive self-care tracking with 8 categories",
    route: "/self-care-tracker",
    helpContent:
      "Track self-care across eight areas, from the basics of food and rest to connection and joy. Small wins count.",
  },
  {
    id: "sensory-tracker",
    name: "Sensory Processing Tracker",
    description: "Overload, preferences, and comfort with understanding",
    route: "/sensory-tracker",
    helpContent:
      "Log sensory overload, the senses involved and what brought comfort. Over time you learn which environments drain you and which restore you.",
  },
  {
    id: "crisis-support",
    name: "Crisis Support",
    description: "Emergency resources, safety plans, and coping tools",
    route: "/crisis-support",
    helpContent:
      "Emergency numbers, your safety plan and coping tools, one tap away. If you are in danger right now, call your local emergency number.",
  },
  {
    id: "journal",
    name: "Journal",
    description: "Free-form notes, reflections, and rich text entries",
    route: "/journal",
    helpContent: "Write freely — notes, reflections, rants. Entries stay encrypted on your device.",
  },
] as const satisfies readonly HubEntry[];

export type ChoiceEntry = HubEntry & { color: TileColor };

export const CHOICE_TRACKERS = [
  { id: "sleep", name: "Sleep", description: "Track sleep quality, duration, and your bedtime routines", color: "indigo", route: "/sleep" },
  { id: "hydration", name: "Hydration", description: "Monitor water intake and hydration habits you control", color: "blue", route: "/hydration" },
  { id: "food-choice", name: "Food Choice", description: "Track what you choose to eat and your relationship with food", color: "green", route: "/food-choice" },
  { id: "movement", name: "Movement", description: "Log physical activity and movement you choose to do", color: "orange", route: "/movement" },
  { id: "energy", name: "Energy & Pacing", description: "Manage your energy levels and pacing decisions", color: "yellow", route: "/energy" },
  { id: "coping-regulation", name: "Coping & Regulation", description: "Track coping strategies and regulation tools you use", color: "pink", route: "/coping-regulation" },
  {
    id: "substance",
    name: "Substance Use",
    description: "Neutral logging for alcohol, caffeine, cannabis, tobacco, prescribed controlled, and other recreational use",
    color: "purple",
    route: "/substance",
  },
] as const satisfies readonly ChoiceEntry[];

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
  {
    id: "lines-tubes",
    name: "Lines & Tubes",
    description: "PICC, central lines, ostomy, catheter, Foley, PEG/GJ, and other devices",
    color: "teal",
    route: "/lines-tubes",
    status: "available",
  },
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
    id: "work-disability",
    name: "Missed Work & Disability",
    description: "Missed work tracking, employment history, SSDI applications, accommodations",
    route: "/work-disability",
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
