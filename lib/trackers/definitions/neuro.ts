// Neuro definition: where, how and what helped; the stroke and cord warnings
// live on the emergency card.
import { NEURO_TYPES } from "./episode-types";
import { type RelatedTracker, SEVERITY_SCALE, episodeTypeLookup, severityLookups } from "./shape";

export const EPISODE_TYPES = NEURO_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

export const DISTRIBUTIONS = [
  "Generalized (whole body)", "One side of body (left)", "One side of body (right)", "Both legs", "Both arms",
  "Neck / cervical", "Coat hanger (neck & shoulders)", "Shoulders / shoulder girdle", "Proximal (shoulders & hips)",
  "Distal (hands & feet)", "Single arm (left)", "Single arm (right)", "Single leg (left)", "Single leg (right)",
  "Hand (left)", "Hand (right)", "Foot (left)", "Foot (right)", "Stocking-glove (both hands & feet)", "Face (left)",
  "Face (right)", "Trunk / banding", "Eyes / vision", "Mouth / throat (speech & swallow)", "Other",
] as const;

export const PATTERNS = [
  "constant", "comes & goes (intermittent)", "getting worse (progressive)", "relapsing then improving",
  "getting better (improving)", "resolved / gone now", "worse with heat (Uhthoff)", "worse with fatigue / end of day",
  "worse with exertion", "better with rest", "sudden / abrupt onset",
] as const;

export const TRIGGERS = [
  "Heat / hot weather / hot shower", "Fatigue / overexertion", "Stress / anxiety", "Infection / illness",
  "Missed medication", "Menstrual cycle", "Hormonal shift / perimenopause", "Hormone therapy (HRT)",
  "Dehydration / electrolytes", "Poor sleep", "No identifiable trigger",
] as const;

export const TREATMENTS = [
  "Rest", "Cooling / cool environment", "Stretching", "Hydration / electrolytes", "Muscle relaxant",
  "Anti-spasticity med (baclofen, tizanidine)", "Gabapentin / pregabalin (neuropathic)", "Physical therapy",
  "Mobility aid (cane, walker, AFO brace)", "Prescribed neuro medication", "ER / urgent care", "No treatment",
] as const;

export { SEVERITY_SCALE };
export const { getSeverityLabel, getSeverityColor } = severityLookups(SEVERITY_SCALE);

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "joint", name: "Bones, Joints & Muscles (MSK)", icon: "🦴", description: "Muscle weakness/cramping also live here", path: "/joint" },
  { id: "head-pain", name: "Head Pain", icon: "🤕", description: "Headache / migraine with neuro features", path: "/head-pain" },
  { id: "seizure", name: "Seizure", icon: "🧠", description: "Seizure-specific tracking", path: "/seizure" },
  { id: "brain-fog", name: "Brain Fog / Cognition", icon: "🌫️", description: "Cognitive symptoms", path: "/brain-fog" },
  { id: "dysautonomia", name: "Dysautonomia", icon: "🌡️", description: "Autonomic symptoms", path: "/dysautonomia" },
];

export const EMERGENCY_CRITERIA = [
  "SUDDEN one-sided weakness or numbness, facial droop, or slurred/garbled speech (FAST — stroke): note the time it started and call 911 NOW",
  "Sudden loss of vision in one or both eyes, or sudden double vision",
  "Weakness or numbness that is rapidly climbing upward from the feet/legs over hours-to-days (Guillain-Barré concern) — urgent evaluation",
  "New loss of bladder or bowel control with saddle (groin/inner-thigh) numbness or new leg weakness (cauda equina / cord compression) — emergency",
  'The worst headache of your life, sudden ("thunderclap"), especially with neck stiffness, vomiting, or new neuro signs',
  "New seizure, sudden confusion, or loss of consciousness",
  "Difficulty swallowing or breathing with new weakness",
] as const;
