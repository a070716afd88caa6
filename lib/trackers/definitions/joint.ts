// Joint / MSK definition: joints, muscle groups and what set them off. The
// tracker has no emergency card and no red-flag rules.
import { JOINT_TYPES } from "./episode-types";
import {
  type RelatedTracker,
  SEVERITY_SCALE_CRISIS,
  episodeTypeLookup,
  severityLookups,
} from "./shape";

export const EPISODE_TYPES = JOINT_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

/** Types that list muscle groups in place of joints. */
export const MUSCLE_TYPES = ["weakness", "cramping", "fasciculations", "muscle-tightness"] as const;
/** Types that may also be logged under the neuro tracker. */
export const CROSS_LISTABLE_TYPES = ["weakness", "cramping", "fasciculations"] as const;

const sides = (names: readonly string[]) => names.flatMap((n) => [`${n} (left)`, `${n} (right)`]);

export const JOINT_LOCATIONS = [
  ...sides(["Jaw / TMJ", "Shoulder", "Elbow", "Wrist", "Fingers MCP", "Fingers PIP", "Fingers DIP", "Thumb"]),
  "Cervical spine (neck)", "Thoracic spine (upper back)", "Lumbar spine (lower back)",
  ...sides(["Sacroiliac"]),
  "Ribs",
  ...sides(["Hip", "Knee", "Patella", "Ankle", "Foot", "Toes"]),
];

export const MUSCLE_GROUPS = [
  "Generalized (whole body)", "Proximal (shoulders & hips)", "Distal (hands & feet)", "Neck / cervical",
  "Coat hanger (neck & shoulders)", "Jaw / masseter",
  ...sides(["Trapezius", "Deltoid / shoulder", "Rhomboids / mid-back", "Biceps", "Triceps", "Forearm", "Hand / intrinsics"]),
  "Chest / pectoral", "Abdominals / core", "Lower back / paraspinals",
  ...sides(["Hip flexors", "Glutes", "Quadriceps", "Hamstrings", "Adductors / inner thigh", "Calf / gastrocnemius", "Shin / tibialis", "Foot / intrinsics"]),
];

export const JOINT_TRIGGERS = [
  "Reaching overhead", "Lifting", "Twisting", "Pushing / pulling", "Turning over in sleep", "Sleeping in unusual position",
  "Sitting too long", "Standing too long", "Walking", "Stairs", "Sneezing / coughing", "Stretching", "Yoga / exercise",
  "Carrying child / pet", "Spontaneous (no clear cause)", "Other",
] as const;

export const JOINT_TREATMENTS = [
  "Ice", "Heat", "Compression / brace", "Splint", "Sling", "Self-reduction", "Manual reduction (someone helped)",
  "ER reduction", "NSAID (ibuprofen, naproxen)", "Acetaminophen (Tylenol)", "Topical analgesic", "Muscle relaxant",
  "Rest / immobilization", "Taping (KT, athletic)", "Physical therapy",
] as const;

/** The 1-10 scale whose top level reads plainly "Crisis". */
export const SEVERITY_SCALE = SEVERITY_SCALE_CRISIS;
export const { getSeverityLabel, getSeverityColor } = severityLookups(SEVERITY_SCALE);

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "pain", name: "General Pain Tracking", icon: "🤕", description: "Body-wide pain tracking", path: "/pain" },
  { id: "movement", name: "Movement / Activity", icon: "🏃", description: "Activity correlation", path: "/movement" },
];
