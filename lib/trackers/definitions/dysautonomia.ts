// Dysautonomia definition: the shared symptom, trigger and intervention lists
// (each dialog of the page keeps its own shorter lists).
import { DYSAUTONOMIA_TYPES } from "./episode-types";
import {
  type Option,
  type RelatedTracker,
  SEVERITY_SCALE_CRISIS,
  episodeTypeLookup,
  severityLookups,
} from "./shape";

export const EPISODE_TYPES = DYSAUTONOMIA_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

export const SYMPTOMS = [
  "Dizziness", "Lightheadedness", "Fainting/Near Fainting", "Heart Palpitations", "Chest Pain", "Shortness of Breath",
  "Blood Pressure Drop", "Rapid Heart Rate", "Low SpO2/Desaturation", "Breathing Difficulties", "Air Hunger",
  "Feeling Like Suffocating", "Watch/Ring Oxygen Alerts", "Temperature Dysregulation", "Excessive Sweating",
  "Inability to Sweat", "Cold Hands/Feet", "Flushing/Hot Flashes", "Dry Eyes/Lack of Tears", "Excessive Tearing",
  "Blurred Vision", "Exercise Intolerance", "Nausea", "Vomiting", "Gastroparesis Symptoms", "Early Satiety", "Bloating",
  "Brain Fog", "Headache", "Fatigue", "Sleep Disturbances", "Trembling/Shaking", "Anxiety/Panic", "Blood Sugar Issues",
] as const;

export const TRIGGERS = [
  "Standing Up Quickly", "Prolonged Standing", "Lying Down Too Long", "Hot Weather", "Hot Shower/Bath", "Cold Exposure",
  "Overheating", "Dehydration", "Low Blood Sugar", "Skipping Meals", "Large Meals", "High Carb Meals", "Alcohol",
  "Caffeine", "Physical Exertion", "Lack of Sleep", "Stress/Anxiety", "Illness/Infection", "Medication Changes",
  "Blood Loss", "Menstruation", "Rapid Weight Loss", "Prolonged Bed Rest",
] as const;

export const INTERVENTIONS = [
  "Sitting Down", "Lying Down with Legs Elevated", "Gradual Position Changes", "Counter-pressure Maneuvers",
  "Compression Stockings", "Abdominal Binder", "Increased Salt Intake", "Drinking Fluids", "Electrolyte Drinks",
  "Small Frequent Meals", "Glucose Tablets/Snacks", "Cool Environment/Fan", "Cooling Vest/Ice Packs",
  "Warm Environment/Heating Pad", "Medication", "Eye Drops/Artificial Tears", "Rest/Pacing", "Deep Breathing",
  "Avoiding Triggers", "Controlled Breathing Exercises", "Pursed Lip Breathing", "Supplemental Oxygen",
  "Pulse Oximeter Monitoring", "Position Change for Better Breathing", "Slow Deep Breaths", "Box Breathing (4-4-4-4)",
] as const;

export const POSITION_CHANGES: readonly Option[] = [
  { value: "lying-to-sitting", label: "Lying to Sitting" },
  { value: "sitting-to-standing", label: "Sitting to Standing" },
  { value: "prolonged-standing", label: "Prolonged Standing" },
  { value: "prolonged-sitting", label: "Prolonged Sitting" },
  { value: "other", label: "Other Position Change" },
];

export const DURATION_UNITS = ["minutes", "hours", "days"] as const;

/** The 1-10 scale whose top level reads plainly "Crisis". */
export const SEVERITY_SCALE = SEVERITY_SCALE_CRISIS;
export const { getSeverityLabel, getSeverityColor } = severityLookups(SEVERITY_SCALE);

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "upper-digestive", name: "Detailed Nausea Tracking", icon: "🤢", description: "Track nausea triggers, treatments, and severity patterns", path: "/upper-digestive" },
  { id: "head-pain", name: "Headache Analysis", icon: "🧠", description: "Map headache patterns, triggers, and treatments", path: "/head-pain" },
  { id: "energy", name: "Energy & Pacing", icon: "⚡", description: "Track energy levels and activity pacing", path: "/energy" },
  { id: "pain-tracking", name: "Pain Location Mapping", icon: "🤕", description: "Body map and detailed pain tracking", path: "/pain" },
];

/** The lists of the POTS, blood-pressure, GI and temperature dialogs (the spo2 and general dialogs use the lists above). */
export const DIALOG_LISTS = {
  pots: {
    symptoms: [
      "Dizziness", "Lightheadedness", "Fainting/Near Fainting", "Heart Palpitations", "Chest Pain", "Shortness of Breath",
      "Rapid Heart Rate", "Resting Tachycardia", "Blood Pressure Drop", "Exercise Intolerance", "Fatigue", "Brain Fog",
      "Trembling/Shaking", "Heart Racing While Sitting", "Heart Racing While Lying Down",
    ],
    triggers: ["Standing Up Quickly", "Prolonged Standing", "Hot Weather", "Hot Shower/Bath", "Dehydration", "Physical Exertion", "Lack of Sleep", "Stress/Anxiety"],
    interventions: [
      "Sitting Down", "Lying Down with Legs Elevated", "Compression Stockings", "Increased Salt Intake", "Drinking Fluids",
      "Electrolyte Drinks", "Counter-pressure Maneuvers", "Gradual Position Changes", "Cool Environment/Fan", "Rest/Pacing",
    ],
  },
  "blood-pressure": {
    symptoms: [
      "Blood Pressure Drop", "Blood Pressure Spike", "Dizziness", "Lightheadedness", "Fainting/Near Fainting", "Cold Hands/Feet",
      "Flushing", "Chest Pain", "Shortness of Breath", "Heart Palpitations", "Blurred Vision", "Fatigue",
    ],
    triggers: [
      "Standing Up Quickly", "Prolonged Standing", "Hot Weather", "Dehydration", "Large Meals", "Medication Changes",
      "Stress/Anxiety", "Physical Exertion", "Blood Loss", "Illness/Infection",
    ],
    interventions: [
      "Sitting Down", "Lying Down with Legs Elevated", "Increased Salt Intake", "Drinking Fluids", "Electrolyte Drinks",
      "Compression Stockings", "Cool Environment", "Gradual Position Changes", "Small Frequent Meals", "Medication",
    ],
  },
  "gi-symptoms": {
    symptoms: [
      "Nausea", "Vomiting", "Gastroparesis Symptoms", "Early Satiety", "Bloating", "Stomach Pain", "Loss of Appetite",
      "Acid Reflux", "Indigestion", "Constipation", "Diarrhea", "Abdominal Cramping",
    ],
    triggers: [
      "Large Meals", "High Carb Meals", "High Fat Meals", "Spicy Food", "Dairy Products", "Skipping Meals", "Dehydration",
      "Stress/Anxiety", "Medication Changes", "Lying Down After Eating",
    ],
    interventions: [
      "Small Frequent Meals", "Liquid Diet", "Bland Foods", "Ginger", "Anti-nausea Medication", "Prokinetic Medication",
      "Sitting Upright", "Walking After Meals", "Avoiding Trigger Foods", "Staying Hydrated",
    ],
  },
  temperature: {
    symptoms: [
      "Temperature Dysregulation", "Excessive Sweating", "Inability to Sweat", "Cold Hands/Feet", "Flushing/Hot Flashes", "Chills",
      "Overheating", "Temperature Intolerance", "Night Sweats", "Sudden Temperature Changes", "Feeling Feverish", "Shivering",
    ],
    triggers: [
      "Hot Weather", "Cold Weather", "Hot Shower/Bath", "Physical Exertion", "Stress/Anxiety", "Hormonal Changes",
      "Medication Changes", "Illness/Infection", "Dehydration", "Overheating", "Air Conditioning", "Sudden Temperature Changes",
    ],
    interventions: [
      "Cool Environment/Fan", "Cooling Vest/Ice Packs", "Warm Environment/Heating Pad", "Layered Clothing", "Staying Hydrated",
      "Cool Shower/Bath", "Warm Shower/Bath", "Avoiding Triggers", "Rest in Comfortable Temperature", "Electrolyte Drinks",
    ],
  },
} as const;

export const TEMPERATURE_ISSUES: readonly Option[] = [
  { value: "overheating", label: "Overheating/Too Hot" },
  { value: "cold-intolerance", label: "Cold Intolerance/Too Cold" },
  { value: "temperature-swings", label: "Temperature Swings" },
  { value: "sweating-issues", label: "Sweating Problems" },
  { value: "other", label: "Other Temperature Issue" },
];

export const EFFECTIVENESS = ["Not helpful", "Slightly helpful", "Moderately helpful", "Very helpful", "Extremely helpful"] as const;
