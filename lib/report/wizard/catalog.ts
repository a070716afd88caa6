// What the report wizard offers: the trackers, their groups, the specialties
// and the tracker set each specialty chooses.

export type ReportGroup = "body" | "mind" | "maintain" | "choice" | "other";
export type ReportTracker = { id: string; label: string; group: ReportGroup };

const tracker = (group: ReportGroup) => (id: string, label: string): ReportTracker => ({ id, label, group });
const body = tracker("body");
const mind = tracker("mind");
const choice = tracker("choice");
const maintain = tracker("maintain");

export const REPORT_TRACKERS: readonly ReportTracker[] = [
  body("pain", "Pain"),
  body("sleep", "Sleep"),
  body("energy", "Energy / Spoons"),
  body("dysautonomia", "Dysautonomia"),
  body("head-pain", "Head Pain / Migraine"),
  body("seizure", "Seizure"),
  body("neuro", "Neuro / Neuromuscular"),
  body("cardiac", "Cardiac"),
  body("respiratory", "Respiratory"),
  body("skin", "Skin"),
  body("joint", "Joint / MSK"),
  body("upper-digestive", "Upper Digestive"),
  body("bathroom", "Bathroom (bowel + urinary)"),
  body("food-allergens", "Food Reactions / Allergens"),
  body("reproductive-health", "Reproductive Health"),
  body("postpartum", "Postpartum & Newborn"),
  body("gu", "Genitourinary (GU)"),
  body("ent", "Ear, Nose & Throat (ENT)"),
  body("diabetes", "Diabetes"),
  body("thyroid", "Thyroid"),
  body("adrenal", "Adrenal"),
  body("autoimmune", "Autoimmune / Connective Tissue"),
  mind("brain-fog", "Brain Fog"),
  mind("mental-health", "Mind & Mood"),
  mind("anxiety", "Anxiety"),
  mind("sensory", "Sensory"),
  mind("crisis-support", "Crisis Support"),
  mind("coping", "Coping"),
  choice("food-choice", "Food / Nutrition"),
  choice("hydration", "Hydration"),
  choice("movement", "Movement"),
  choice("self-care", "Self-Care"),
  choice("substance", "Substance"),
  body("vitals", "Vitals"),
  body("pulse-oximetry", "Pulse Oximetry"),
  body("environmental-allergens", "Environmental Allergens"),
  maintain("lines-tubes", "Lines & Tubes"),
  maintain("medication-adherence", "Medication Adherence"),
  tracker("other")("weather", "Weather Impact"),
];

export const REPORT_GROUPS: readonly { id: ReportGroup; label: string }[] = [
  { id: "body", label: "Body" },
  { id: "mind", label: "Mind" },
  { id: "maintain", label: "Maintain" },
  { id: "choice", label: "Choice" },
  { id: "other", label: "Other" },
];

export const ALL_TRACKER_IDS: readonly string[] = REPORT_TRACKERS.map((entry) => entry.id);
export const MENTAL_HEALTH_TRACKERS: readonly string[] = ["mental-health", "anxiety", "crisis-support", "substance"];
export const DEFAULT_SELECTION: readonly string[] = ALL_TRACKER_IDS.filter((id) => !MENTAL_HEALTH_TRACKERS.includes(id));

/** The tracker whose choice brings the dose adherence into the medication section. */
export const ADHERENCE_TRACKER = "medication-adherence";

export const trackerLabelOf = (id: string) => REPORT_TRACKERS.find((entry) => entry.id === id)?.label ?? id;

// The stored subcategory keys a selected tracker stands for. Rows of the older
// "mind-mood" page belong to Mind & Mood.
export const TRACKER_ALIASES: Readonly<Record<string, readonly string[]>> = {
  "crisis-support": ["crisis", "crisis-support"],
  coping: ["coping", "coping-regulation"],
  "self-care": ["self-care", "selfcare"],
  "mental-health": ["mental-health", "mind-mood"],
};

export const aliasesOf = (id: string): readonly string[] => TRACKER_ALIASES[id] ?? [id];

export const SPECIALTY_OPTIONS = [
  { value: "primary", label: "Primary Care (everything)" },
  { value: "endocrinologist", label: "Endocrinologist" },
  { value: "neurologist", label: "Neurologist" },
  { value: "gastroenterologist", label: "Gastroenterologist" },
  { value: "rheumatologist", label: "Rheumatologist" },
  { value: "psychiatrist", label: "Psychiatrist" },
  { value: "therapist", label: "Therapist / Counselor" },
  { value: "cardiologist", label: "Cardiologist" },
  { value: "pulmonologist", label: "Pulmonologist" },
  { value: "dermatologist", label: "Dermatologist" },
  { value: "allergist", label: "Allergist / Immunologist" },
  { value: "orthopedist", label: "Orthopedist" },
  { value: "urologist", label: "Urologist" },
  { value: "obgyn", label: "OB/GYN" },
  { value: "other", label: "Other (select all)" },
] as const;

export type Specialty = (typeof SPECIALTY_OPTIONS)[number]["value"];

// "weight" and "lab-results" have no tracker button: they select no rows (labs
// come in through their own switch).
export const SPECIALTY_TRACKERS: Readonly<Record<Specialty, readonly string[]>> = {
  primary: DEFAULT_SELECTION,
  other: DEFAULT_SELECTION,
  endocrinologist: ["diabetes", "energy", "food-choice", "sleep", "weight", "lab-results"],
  neurologist: ["seizure", "head-pain", "brain-fog", "dysautonomia", "sleep", "sensory"],
  gastroenterologist: ["upper-digestive", "bathroom", "food-allergens", "food-choice", "pain"],
  rheumatologist: ["pain", "joint", "energy", "sleep", "brain-fog", "movement", "weather", "skin"],
  psychiatrist: ["mental-health", "anxiety", "sleep", "brain-fog", "self-care", "crisis-support"],
  therapist: ["mental-health", "anxiety", "self-care", "sleep", "crisis-support", "coping"],
  cardiologist: ["cardiac", "dysautonomia", "energy", "movement", "sleep"],
  pulmonologist: ["respiratory", "sleep", "weather", "energy"],
  dermatologist: ["skin", "food-allergens"],
  allergist: ["food-allergens", "skin", "respiratory"],
  orthopedist: ["joint", "pain", "movement"],
  urologist: ["bathroom", "pain"],
  obgyn: ["reproductive-health", "pain"],
};

export const specialtyLabelOf = (value: string) => SPECIALTY_OPTIONS.find((option) => option.value === value)?.label;

// The specialty a provider's own specialty text points to, if any.
export function specialtyFromProvider(text: string): Specialty | undefined {
  const wanted = text.trim().toLowerCase();
  if (!wanted) return undefined;
  return SPECIALTY_OPTIONS.find((option) => wanted.includes(option.value) || option.label.toLowerCase().includes(wanted))?.value;
}
