// Autoimmune / connective-tissue definition: areas, patterns, triggers and
// treatments; its emergencies live on the emergency card.
import { AUTOIMMUNE_TYPES } from "./episode-types";
import { type RelatedTracker, episodeTypeLookup, severityLookups, severityScale } from "./shape";

export const EPISODE_TYPES = AUTOIMMUNE_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

export const AFFECTED_AREAS = [
  "Eyes", "Mouth / salivary glands", "Nose", "Fingers", "Toes", "Hands", "Feet", "Face / cheeks", "Scalp", "Chest",
  "Lymph nodes (neck)", "Lymph nodes (armpit)", "Lymph nodes (groin)", "Joints (generalized)", "Muscles (generalized)",
  "Whole body / systemic", "Other",
] as const;

export const PATTERNS = [
  "flaring (acute)", "constant / chronic", "getting worse (progressive)", "relapsing then improving",
  "getting better (improving)", "resolved / gone now", "worse with sun / UV", "worse with cold",
  "worse with stress / fatigue", "better with rest / meds",
] as const;

export const TRIGGERS = [
  "Sun / UV exposure", "Cold exposure", "Stress", "Infection / illness", "Missed medication", "Fatigue / overexertion",
  "Menstrual cycle", "Hormonal shift / perimenopause", "Hormone therapy (HRT)", "Dehydration", "No identifiable trigger",
] as const;

export const TREATMENTS = [
  "Immunosuppressant (e.g., mycophenolate/CellCept)", "Corticosteroid (oral)", "Corticosteroid (topical)",
  "Hydroxychloroquine (Plaquenil)", "NSAID", "Artificial tears / eye lubricant", "Saliva substitute / aggressive hydration",
  "Warming / gloves (Raynaud’s)", "Sun protection", "IVIG", "Rest", "Prescribed medication", "No treatment",
] as const;

export const SEVERITY_SCALE = severityScale("Crisis (seek care)");
export const { getSeverityLabel, getSeverityColor } = severityLookups(SEVERITY_SCALE);

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "skin", name: "Skin", icon: "🩹", description: "Rashes, Raynaud’s, mechanic’s hands", path: "/skin" },
  { id: "joint", name: "Bones, Joints & Muscles (MSK)", icon: "🦴", description: "Dislocations, subluxations & hypermobility (EDS), inflammatory arthritis, myalgia", path: "/joint" },
  { id: "neuro", name: "Neuro / Neuromuscular", icon: "🧠", description: "Weakness, dysphagia, sensory", path: "/neuro" },
  { id: "respiratory", name: "Respiratory", icon: "🫁", description: "ILD / shortness of breath", path: "/respiratory" },
  { id: "dysautonomia", name: "Dysautonomia", icon: "🌡️", description: "Autonomic / SpO2", path: "/dysautonomia" },
];

export const EMERGENCY_CRITERIA = [
  "Severe chest pain or shortness of breath, especially sharp/pleuritic or with a fast heart rate (serositis, pericardial effusion, or PE) — seek emergency care",
  "Sudden severe headache with very high blood pressure (scleroderma renal crisis) — emergency",
  "A digital (finger/toe) ulcer that is blackening, spreading, or looks infected — urgent vascular/rheum evaluation",
  "Fever while on immunosuppression (steroids, mycophenolate, etc.) — infection risk is higher and can escalate fast; call your team / urgent care",
  "Rapidly worsening muscle weakness with trouble swallowing or breathing (myositis crisis) — emergency",
  "New confusion, seizure, or stroke-like symptoms (CNS vasculitis / lupus) — call 911",
] as const;
