// The Body hub: its trackers and the groups they are shown in.

export type HubEntry = {
  id: string;
  name: string;
  description: string;
  route: string;
  helpContent?: string;
};

export const BODY_TRACKERS = [
  {
    id: "upper-digestive",
    name: "Upper Digestive",
    description: "Nausea, heartburn, reflux, and upper GI symptoms",
    route: "/upper-digestive",
    helpContent:
      "Log nausea, vomiting, heartburn, reflux, bloating and early fullness as they happen. Note what you ate, positions and remedies so patterns around meals and medications become visible.",
  },
  {
    id: "digestive-health",
    name: "Lower Digestive (Bathroom)",
    description: "Bristol scale, pain levels, bowel movement patterns",
    route: "/bathroom",
    helpContent:
      "Record bowel movements with the Bristol scale, urgency, pain and anything unusual. Over time the log shows frequency and consistency trends that are hard to describe from memory at an appointment.",
  },
  {
    id: "pain-tracking",
    name: "General Pain & Management",
    description: "Pain levels, locations, triggers, treatments, effectiveness",
    route: "/pain",
    helpContent:
      "Track where it hurts, how much, what it feels like and what you tried. Rating how well each treatment worked builds your own evidence of what actually helps.",
  },
  {
    id: "head-pain",
    name: "Head Pain Tracker",
    description: "Migraines, headaches, auras, triggers, treatments",
    route: "/head-pain",
    helpContent:
      "Capture migraines and headaches with their location, aura, duration and triggers. Treatments and their timing are kept with each episode so rescue-medication use can be counted.",
  },
  {
    id: "dysautonomia",
    name: "Dysautonomia Tracker",
    description: "POTS, orthostatic symptoms, autonomic episodes",
    route: "/dysautonomia",
    helpContent:
      "Log orthostatic episodes, heart-rate changes on standing, dizziness and near-fainting. Position, heat, hydration and salt are captured as possible triggers.",
  },
  {
    id: "endocrine",
    name: "Endocrine",
    description: "Blood sugar / diabetes, thyroid, adrenal — hormonal & metabolic",
    route: "/endocrine",
    helpContent:
      "Keep blood-sugar readings, thyroid and adrenal symptoms in one place. Readings and symptoms sit side by side so highs, lows and crashes can be matched to what was going on.",
  },
  {
    id: "food-allergens",
    name: "Food Allergens",
    description: "Food reactions, severity, emergency protocols",
    route: "/food-allergens",
    helpContent:
      "Record reactions to foods with their severity, symptoms and what you did. Known allergens are kept in a registry, and severe reactions point to emergency steps.",
  },
  {
    id: "reproductive-health",
    name: "Reproductive Health & Fertility",
    description: "Menstrual cycle, fertility tracking, symptoms, BBT",
    route: "/reproductive-health",
    helpContent:
      "Track cycle days, flow, symptoms and, if you want them, basal temperature and fertility signs. The fertility features can be hidden for anyone who doesn't need them.",
  },
  {
    id: "weather-environment",
    name: "Weather & Environment",
    description: "Weather impact, environmental allergens",
    route: "/weather-environment",
    helpContent:
      "Note weather changes, pressure swings and environmental exposures alongside how your body reacted. Useful when flares seem to follow storms or seasons.",
  },
  {
    id: "seizure-tracking",
    name: "Seizure Tracker",
    description: "Medical-grade seizure episode tracking and analysis",
    route: "/seizure",
    helpContent:
      "Record seizures with type, duration, awareness, triggers and recovery. Long or clustered seizures are flagged with emergency guidance, and the log is ready to show a neurologist.",
  },
  {
    id: "cardiac",
    name: "Cardiac Tracker",
    description: "Arrhythmias, chest pain, syncope, palpitations",
    route: "/cardiac",
    helpContent:
      "Track cardiac events including arrhythmias (PAC, PVC, SVT, AFib), chest pain, syncope/presyncope, and palpitations. Captures rhythm classification, ECG strip uploads, vitals, triggers, and resolution methods. Includes 911 red-flag detection and Valsalva-style interim measures.",
  },
  {
    id: "respiratory",
    name: "Respiratory Tracker",
    description: "Asthma, SOB, cough, allergic reactions, peak flow",
    route: "/respiratory",
    helpContent:
      "Log breathing trouble, coughing, wheezing and peak-flow readings. Rescue-inhaler use and triggers are kept with each episode.",
  },
  {
    id: "skin",
    name: "Skin Tracker",
    description: "Rashes, hives, eczema, lesions with photo timeline",
    route: "/skin",
    helpContent:
      "Record rashes, hives and lesions with where they are, how they feel and photos. The photo timeline shows how a spot changes from day to day.",
  },
  {
    id: "postpartum",
    name: "Postpartum & Newborn",
    description: "Recovery, feeding, and baby — bleeding, mood, diapers, all in one",
    route: "/postpartum",
    helpContent:
      "Track your recovery — bleeding, pain, mood — together with feeds and diapers. Everything a postpartum check-up asks about, in one log.",
  },
  {
    id: "gu",
    name: "Genitourinary",
    description: "Voiding symptoms, retention, incontinence, UTIs, pelvic floor",
    route: "/gu",
    helpContent:
      "Log urinary symptoms such as urgency, retention, leaks and signs of infection. Patterns help with pelvic-floor therapy and urology visits.",
  },
  {
    id: "ent",
    name: "Ear, Nose & Throat",
    description: "Ear, hearing, tinnitus, vertigo, sinus, throat, nosebleeds",
    route: "/ent",
    helpContent:
      "Record ear pain, hearing changes, tinnitus, vertigo, sinus trouble, sore throats and nosebleeds. Each entry keeps its side, severity and duration.",
  },
  {
    id: "joint",
    name: "Joint / MSK Tracker",
    description: "Subluxations, dislocations, swelling, ROM",
    route: "/joint",
    helpContent:
      "Track subluxations, dislocations, swelling and stiffness joint by joint. Noting what caused it and how it was reduced builds a picture for physio and rheumatology.",
  },
  {
    id: "neuro",
    name: "Neuro / Neuromuscular",
    description: "Weakness, numbness, foot drop, falls, balance, vision, tremor",
    route: "/neuro",
    helpContent:
      "Log weakness, numbness, tremor, balance problems, falls and vision changes. Where on the body and how long it lasted are kept with each entry.",
  },
  {
    id: "autoimmune",
    name: "Autoimmune / Connective Tissue",
    description: "Sicca, Raynaud’s, mechanic’s hands, inflammatory arthritis, flares",
    route: "/autoimmune",
    helpContent:
      "Track flares and the signs rheumatology asks about: dry eyes and mouth, Raynaud's, rashes, joint inflammation and fatigue. Flare timing can be compared with treatments.",
  },
  {
    id: "vitals",
    name: "Vitals",
    description: "BP, heart rate, SpO₂, temp, resp rate, weight",
    route: "/vitals",
    helpContent:
      "Record blood pressure, heart rate, oxygen saturation, temperature, breathing rate and weight. Readings are charted so trends stand out.",
  },
  {
    id: "pulse-oximetry",
    name: "Pulse Oximetry",
    description: "Pulse-ox from a ring / watch / fingertip — quick readings or full session reports",
    route: "/pulse-oximetry",
    helpContent:
      "Keep quick oxygen and pulse readings or whole overnight sessions from a ring, watch or fingertip sensor. Dips below your thresholds are highlighted.",
  },
] as const satisfies readonly HubEntry[];

export type BodyTrackerId = (typeof BODY_TRACKERS)[number]["id"];

export type BodyGroup = { id: string; label: string; trackers: readonly BodyTrackerId[] };

export const BODY_GROUPS: readonly BodyGroup[] = [
  { id: "head-neuro", label: "🧠 Head & Nervous System", trackers: ["head-pain", "seizure-tracking", "dysautonomia", "neuro"] },
  { id: "ent", label: "👂 Ear, Nose & Throat", trackers: ["ent"] },
  { id: "heart-lungs", label: "❤️ Heart & Lungs", trackers: ["cardiac", "respiratory", "pulse-oximetry"] },
  { id: "gut", label: "🍽️ Gut & Digestive", trackers: ["upper-digestive", "digestive-health"] },
  { id: "metabolic", label: "⚡ Metabolic & Immune", trackers: ["endocrine", "food-allergens", "autoimmune"] },
  { id: "skin", label: "🩹 Skin", trackers: ["skin"] },
  { id: "msk", label: "🦴 Bones, Joints & Muscles", trackers: ["joint"] },
  { id: "reproductive", label: "🌸 Reproductive", trackers: ["reproductive-health", "postpartum", "gu"] },
  { id: "environment", label: "🌦️ Environment", trackers: ["weather-environment"] },
  { id: "general", label: "📍 General", trackers: ["pain-tracking", "vitals"] },
];
