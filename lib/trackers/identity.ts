// Who each tracker is to the person using it: the name, one-line description,
// help text, hub section, icon and tile colour the hubs, the customize lists
// and the route list show. The registry carries this on every record.
import type { TrackerId } from "./registry";

export type HubSection = "body" | "mind" | "choice" | "maintain" | "manage";
export type TileColor = "indigo" | "blue" | "green" | "orange" | "yellow" | "pink" | "purple" | "teal";

/** Icon names; the hub components map them to pictures. */
export const TRACKER_ICONS = [
  "Activity",
  "Apple",
  "Baby",
  "BatteryMedium",
  "Bone",
  "BookOpen",
  "Brain",
  "Briefcase",
  "Cable",
  "CloudSun",
  "Droplets",
  "Ear",
  "Eye",
  "FlaskConical",
  "Flower2",
  "Footprints",
  "Gauge",
  "Hand",
  "HeartHandshake",
  "HeartPulse",
  "LifeBuoy",
  "Moon",
  "Scan",
  "ShieldCheck",
  "Smile",
  "Soup",
  "Sparkles",
  "Sprout",
  "Thermometer",
  "Toilet",
  "Waves",
  "Wind",
  "Wine",
  "Zap",
] as const;
export type TrackerIcon = (typeof TRACKER_ICONS)[number];

export type TrackerIdentity = {
  section: HubSection;
  label: string;
  description: string;
  icon: TrackerIcon;
  help?: string;
  /** The tile colour on hubs that draw tiles. */
  color?: TileColor;
  /** The name in the customize lists, where it differs from `label`. */
  listLabel?: string;
};

export const TRACKER_IDENTITY = {
  dysautonomia: {
    section: "body",
    label: "Dysautonomia Tracker",
    description: "POTS, orthostatic symptoms, autonomic episodes",
    icon: "Gauge",
    help:
      "Log orthostatic episodes, heart-rate changes on standing, dizziness and near-fainting. Position, heat, hydration and salt are captured as possible triggers.",
  },
  cardiac: {
    section: "body",
    label: "Cardiac Tracker",
    description: "Arrhythmias, chest pain, syncope, palpitations",
    icon: "HeartPulse",
    help:
      "Track cardiac events including arrhythmias (PAC, PVC, SVT, AFib), chest pain, syncope/presyncope, and palpitations. Captures rhythm classification, ECG strip uploads, vitals, triggers, and resolution methods. Includes 911 red-flag detection and Valsalva-style interim measures.",
  },
  seizure: {
    section: "body",
    label: "Seizure Tracker",
    description: "Medical-grade seizure episode tracking and analysis",
    icon: "Brain",
    help:
      "Record seizures with type, duration, awareness, triggers and recovery. Long or clustered seizures are flagged with emergency guidance, and the log is ready to show a neurologist.",
  },
  "head-pain": {
    section: "body",
    label: "Head Pain Tracker",
    description: "Migraines, headaches, auras, triggers, treatments",
    icon: "Zap",
    help:
      "Capture migraines and headaches with their location, aura, duration and triggers. Treatments and their timing are kept with each episode so rescue-medication use can be counted.",
  },
  respiratory: {
    section: "body",
    label: "Respiratory Tracker",
    description: "Asthma, SOB, cough, allergic reactions, peak flow",
    icon: "Wind",
    help:
      "Log breathing trouble, coughing, wheezing and peak-flow readings. Rescue-inhaler use and triggers are kept with each episode.",
  },
  "pulse-oximetry": {
    section: "body",
    label: "Pulse Oximetry",
    description: "Pulse-ox from a ring / watch / fingertip — quick readings or full session reports",
    icon: "Activity",
    help:
      "Keep quick oxygen and pulse readings or whole overnight sessions from a ring, watch or fingertip sensor. Dips below your thresholds are highlighted.",
  },
  neuro: {
    section: "body",
    label: "Neuro / Neuromuscular",
    description: "Weakness, numbness, foot drop, falls, balance, vision, tremor",
    icon: "Scan",
    help:
      "Log weakness, numbness, tremor, balance problems, falls and vision changes. Where on the body and how long it lasted are kept with each entry.",
  },
  "brain-fog": {
    section: "mind",
    label: "Brain Fog & Cognitive",
    description: "Word-finding, memory issues, cognitive tracking",
    icon: "Eye",
    help:
      "Log word-finding trouble, memory slips, slowed thinking and focus. Seeing when fog is worst helps link it to sleep, flares or medication.",
  },
  vitals: {
    section: "body",
    label: "Vitals",
    description: "BP, heart rate, SpO₂, temp, resp rate, weight",
    icon: "Thermometer",
    help:
      "Record blood pressure, heart rate, oxygen saturation, temperature, breathing rate and weight. Readings are charted so trends stand out.",
  },
  "food-allergens": {
    section: "body",
    label: "Food Allergens",
    description: "Food reactions, severity, emergency protocols",
    icon: "Apple",
    help:
      "Record reactions to foods with their severity, symptoms and what you did. Known allergens are kept in a registry, and severe reactions point to emergency steps.",
  },
  bathroom: {
    section: "body",
    label: "Lower Digestive (Bathroom)",
    description: "Bristol scale, pain levels, bowel movement patterns",
    icon: "Toilet",
    help:
      "Record bowel movements with the Bristol scale, urgency, pain and anything unusual. Over time the log shows frequency and consistency trends that are hard to describe from memory at an appointment.",
  },
  "upper-digestive": {
    section: "body",
    label: "Upper Digestive",
    description: "Nausea, heartburn, reflux, and upper GI symptoms",
    icon: "Soup",
    help:
      "Log nausea, vomiting, heartburn, reflux, bloating and early fullness as they happen. Note what you ate, positions and remedies so patterns around meals and medications become visible.",
  },
  autoimmune: {
    section: "body",
    label: "Autoimmune / Connective Tissue",
    description: "Sicca, Raynaud’s, mechanic’s hands, inflammatory arthritis, flares",
    icon: "ShieldCheck",
    help:
      "Track flares and the signs rheumatology asks about: dry eyes and mouth, Raynaud's, rashes, joint inflammation and fatigue. Flare timing can be compared with treatments.",
  },
  pain: {
    section: "body",
    label: "General Pain & Management",
    description: "Pain levels, locations, triggers, treatments, effectiveness",
    icon: "Activity",
    help:
      "Track where it hurts, how much, what it feels like and what you tried. Rating how well each treatment worked builds your own evidence of what actually helps.",
  },
  joint: {
    section: "body",
    label: "Joint / MSK Tracker",
    description: "Subluxations, dislocations, swelling, ROM",
    icon: "Bone",
    help:
      "Track subluxations, dislocations, swelling and stiffness joint by joint. Noting what caused it and how it was reduced builds a picture for physio and rheumatology.",
  },
  skin: {
    section: "body",
    label: "Skin Tracker",
    description: "Rashes, hives, eczema, lesions with photo timeline",
    icon: "Hand",
    help:
      "Record rashes, hives and lesions with where they are, how they feel and photos. The photo timeline shows how a spot changes from day to day.",
  },
  substance: {
    section: "choice",
    label: "Substance Use",
    description: "Neutral logging for alcohol, caffeine, cannabis, tobacco, prescribed controlled, and other recreational use",
    icon: "Wine",
    color: "purple",
  },
  "mental-health": {
    section: "mind",
    label: "Mind & Mood",
    description: "Mood, cognitive, energy, motivation, connection, regulation — all valid check-ins",
    icon: "Smile",
    help:
      "Check in on mood, energy, motivation and connection without judgement. Every state is valid data, and the history shows your own emotional weather.",
  },
  "anxiety-tracker": {
    section: "mind",
    label: "Anxiety & Panic Tracker",
    description: "Anxiety, panic attacks, and meltdowns with compassion",
    icon: "HeartHandshake",
    help:
      "Record anxiety, panic attacks and meltdowns with what set them off and what helped. Gentle wording throughout — this is a log, not a grade.",
  },
  gu: {
    section: "body",
    label: "Genitourinary",
    listLabel: "Genitourinary (GU)",
    description: "Voiding symptoms, retention, incontinence, UTIs, pelvic floor",
    icon: "Waves",
    help:
      "Log urinary symptoms such as urgency, retention, leaks and signs of infection. Patterns help with pelvic-floor therapy and urology visits.",
  },
  adrenal: {
    section: "body",
    label: "Adrenal",
    description: "Cortisol patterns, fatigue, crisis warning signs, stress-dosing",
    icon: "Zap",
  },
  thyroid: {
    section: "body",
    label: "Thyroid",
    description: "Hypo/hyper symptoms, labs (TSH/T3/T4), medication response",
    icon: "FlaskConical",
  },
  ent: {
    section: "body",
    label: "Ear, Nose & Throat",
    listLabel: "Ear, Nose & Throat (ENT)",
    description: "Ear, hearing, tinnitus, vertigo, sinus, throat, nosebleeds",
    icon: "Ear",
    help:
      "Record ear pain, hearing changes, tinnitus, vertigo, sinus trouble, sore throats and nosebleeds. Each entry keeps its side, severity and duration.",
  },
  "lines-tubes": {
    section: "maintain",
    label: "Lines & Tubes",
    description: "PICC, central lines, ostomy, catheter, Foley, PEG/GJ, and other devices",
    icon: "Cable",
    color: "teal",
  },
  postpartum: {
    section: "body",
    label: "Postpartum & Newborn",
    description: "Recovery, feeding, and baby — bleeding, mood, diapers, all in one",
    icon: "Baby",
    help:
      "Track your recovery — bleeding, pain, mood — together with feeds and diapers. Everything a postpartum check-up asks about, in one log.",
  },
  hydration: {
    section: "choice",
    label: "Hydration",
    description: "Monitor water intake and hydration habits you control",
    icon: "Droplets",
    color: "blue",
  },
  sleep: {
    section: "choice",
    label: "Sleep",
    description: "Track sleep quality, duration, and your bedtime routines",
    icon: "Moon",
    color: "indigo",
  },
  movement: {
    section: "choice",
    label: "Movement",
    description: "Log physical activity and movement you choose to do",
    icon: "Footprints",
    color: "orange",
  },
  "sensory-tracker": {
    section: "mind",
    label: "Sensory Processing Tracker",
    description: "Overload, preferences, and comfort with understanding",
    icon: "Ear",
    help:
      "Log sensory overload, the senses involved and what brought comfort. Over time you learn which environments drain you and which restore you.",
  },
  "self-care-tracker": {
    section: "mind",
    label: "Self-Care Tracker",
    description: "Comprehensive self-care tracking with 8 categories",
    icon: "Sparkles",
    help:
      "Track self-care across eight areas, from the basics of food and rest to connection and joy. Small wins count.",
  },
  "crisis-support": {
    section: "mind",
    label: "Crisis Support",
    description: "Emergency resources, safety plans, and coping tools",
    icon: "LifeBuoy",
    help:
      "Emergency numbers, your safety plan and coping tools, one tap away. If you are in danger right now, call your local emergency number.",
  },
  "work-disability": {
    section: "manage",
    label: "Missed Work & Disability",
    description: "Missed work tracking, employment history, SSDI applications, accommodations",
    icon: "Briefcase",
  },
  energy: {
    section: "choice",
    label: "Energy & Pacing",
    description: "Manage your energy levels and pacing decisions",
    icon: "BatteryMedium",
    color: "yellow",
  },
  "reproductive-health": {
    section: "body",
    label: "Reproductive Health & Fertility",
    description: "Menstrual cycle, fertility tracking, symptoms, BBT",
    icon: "Flower2",
    help:
      "Track cycle days, flow, symptoms and, if you want them, basal temperature and fertility signs. The fertility features can be hidden for anyone who doesn't need them.",
  },
  "food-choice": {
    section: "choice",
    label: "Food Choice",
    description: "Track what you choose to eat and your relationship with food",
    icon: "Apple",
    color: "green",
  },
  "weather-environment": {
    section: "body",
    label: "Weather & Environment",
    description: "Weather impact, environmental allergens",
    icon: "CloudSun",
    help:
      "Note weather changes, pressure swings and environmental exposures alongside how your body reacted. Useful when flares seem to follow storms or seasons.",
  },
  diabetes: {
    section: "body",
    label: "Blood Sugar / Diabetes",
    description: "Glucose, ketones, insulin, carbs, and patterns",
    icon: "Droplets",
  },
  "coping-regulation": {
    section: "choice",
    label: "Coping & Regulation",
    description: "Track coping strategies and regulation tools you use",
    icon: "Sprout",
    color: "pink",
  },
  journal: {
    section: "mind",
    label: "Journal",
    description: "Free-form notes, reflections, and rich text entries",
    icon: "BookOpen",
    help:
      "Write freely — notes, reflections, rants. Entries stay encrypted on your device.",
  },
} satisfies Record<TrackerId, TrackerIdentity>;
