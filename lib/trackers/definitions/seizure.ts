// Seizure definition: episode types, option lists, the status-epilepticus
// rules and the severity score.
import {
  BADGE,
  type EpisodeType,
  type FormValues,
  type Option,
  type RelatedTracker,
  SEVERITY_SCALE,
  episodeColorLookup,
  episodeTypeLookup,
  listOf,
  numeric,
  severityLookups,
} from "./shape";

export const EPISODE_TYPES: readonly EpisodeType[] = [
  { id: "focal-aware", name: "Focal Aware", icon: "⚡", description: "Simple partial — fully conscious, localized symptoms", color: BADGE.green, hex: "#10b981" },
  { id: "focal-impaired", name: "Focal Impaired", icon: "🌀", description: "Complex partial — altered awareness, automatisms", color: BADGE.amber, hex: "#f59e0b" },
  { id: "tonic-clonic", name: "Tonic-Clonic", icon: "💥", description: "Generalized convulsion — stiffening + jerking, LOC", color: BADGE.destructive, hex: "#dc2626" },
  { id: "absence", name: "Absence", icon: "👁️", description: "Brief staring spells, sudden pauses in awareness", color: BADGE.purple, hex: "#8b5cf6" },
  { id: "myoclonic", name: "Myoclonic", icon: "⚡", description: "Sudden brief jerks — single or clusters", color: BADGE.cyan, hex: "#06b6d4" },
  { id: "atonic", name: "Atonic (Drop)", icon: "⬇️", description: "Sudden loss of muscle tone — drop attack", color: BADGE.warning, hex: "#f97316" },
  { id: "autonomic", name: "Autonomic", icon: "💓", description: "Sudden HR/BP/GI/sweating changes — often misdiagnosed as POTS, MCAS, or panic", color: BADGE.pink, hex: "#ec4899" },
  { id: "general", name: "General / Other", icon: "⚡", description: "Unknown classification, mixed, or other seizure event", color: BADGE.gray, hex: "#6b7280" },
];

export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
export const getEpisodeColor = episodeColorLookup(EPISODE_TYPES);

/** Display names that older entries stored in place of a type id. */
export const LEGACY_TYPE_NAMES: Readonly<Record<string, string>> = {
  "Focal Aware (Simple Partial)": "focal-aware",
  "Focal Impaired Awareness (Complex Partial)": "focal-impaired",
  "Focal to Bilateral Tonic-Clonic": "tonic-clonic",
  "Generalized Tonic-Clonic": "tonic-clonic",
  Absence: "absence",
  Myoclonic: "myoclonic",
  "Atonic (Drop Attack)": "atonic",
  Tonic: "general",
  Clonic: "general",
  "Unknown/Uncertain": "general",
};

/** The type id of a legacy display name; anything else, or nothing, is "general". */
export function canonicalSeizureType(name?: string | null): string {
  return (name && LEGACY_TYPE_NAMES[name]) || "general";
}

export const SYMPTOM_GROUPS = {
  motor_focal: { label: "Motor (Focal)", symptoms: ["Twitching (one side)", "Jerking (one side)", "Hand/Arm Movements", "Leg Movements", "Facial Twitching"] },
  motor_generalized: { label: "Motor (Generalized)", symptoms: ["Muscle Stiffening (Tonic)", "Rhythmic Jerking (Clonic)", "Loss of Muscle Tone", "Whole Body Stiffening", "Bilateral Jerking"] },
  sensory: { label: "Sensory", symptoms: ["Tingling/Numbness", "Visual Disturbances", "Auditory Changes", "Strange Tastes", "Strange Smells", "Vertigo/Spinning"] },
  cognitive: { label: "Cognitive/Emotional", symptoms: ["Déjà Vu", "Jamais Vu", "Fear/Panic", "Memory Disturbance", "Confusion During", "Difficulty Speaking", "Forced Thoughts", "Emotional Surge"] },
  autonomic: { label: "Autonomic", symptoms: ["Racing Heart", "Nausea", "Flushing/Sweating", "Goosebumps", "Rising Sensation (Epigastric)", "Breathing Changes"] },
  awareness: { label: "Awareness Changes", symptoms: ["Staring/Unresponsive", "Confusion During", "Loss of Consciousness", "Partial Awareness"] },
  automatisms: { label: "Automatisms", symptoms: ["Lip Smacking", "Chewing Motions", "Hand Fumbling", "Picking at Clothes", "Walking/Wandering", "Repetitive Movements"] },
  severe: { label: "Severe/Emergency Signs", symptoms: ["Incontinence", "Tongue Biting", "Cyanosis (Blue Lips)", "Fall/Collapse", "Injury During"] },
  brief: { label: "Brief Episodes", symptoms: ["Eye Fluttering", "Brief Staring", "Sudden Jerk", "Head Drop", "Brief Blank"] },
} as const satisfies Record<string, { label: string; symptoms: readonly string[] }>;

type GroupKey = keyof typeof SYMPTOM_GROUPS;
const groups = (...keys: GroupKey[]) => keys.flatMap((k) => SYMPTOM_GROUPS[k].symptoms);

const SYMPTOMS_BY_TYPE: Readonly<Record<string, readonly string[]>> = {
  "focal-aware": groups("motor_focal", "sensory", "cognitive", "autonomic"),
  "focal-impaired": groups("motor_focal", "sensory", "cognitive", "autonomic", "awareness", "automatisms"),
  "tonic-clonic": groups("motor_generalized", "awareness", "autonomic", "severe"),
  absence: [...groups("brief"), "Lip Smacking", "Hand Fumbling", "Staring/Unresponsive"],
  myoclonic: ["Sudden Jerk", "Arm/Leg Jerk", "Whole Body Jerk", "Cluster of Jerks", "Drop (from jerk)"],
  atonic: ["Loss of Muscle Tone", "Head Drop", "Fall/Collapse", "Sudden Drop", "Brief Limpness"],
  autonomic: [
    "Sudden HR Spike (tachycardia)", "Sudden HR Drop (bradycardia)", "Sudden BP Spike", "Sudden BP Drop",
    "Flushing/Sweating", "Pallor (sudden paleness)", "Goosebumps", "Pupil Changes", "Sudden Nausea / Vomiting",
    "Abdominal Pain (sudden)", "Rising Sensation (Epigastric)", "Air Hunger / Hyperventilation",
    "Sudden Urge to Urinate / Defecate", "Sudden Salivation / Drooling", "Lacrimation (sudden tearing)",
    "Piloerection (hair standing up)", "Confusion During", "Brief Awareness Change",
  ],
  general: groups(...(Object.keys(SYMPTOM_GROUPS) as GroupKey[])),
};

/** The symptoms offered for a type, each once; unknown types get the general list. */
export function getSeizureSymptoms(typeId?: string | null): string[] {
  return [...new Set(SYMPTOMS_BY_TYPE[typeId ?? ""] ?? SYMPTOMS_BY_TYPE.general)];
}

export const AURA_SYMPTOMS = [
  "Visual Changes", "Strange Smells", "Strange Tastes", "Déjà Vu", "Fear/Anxiety", "Nausea", "Dizziness",
  "Tingling", "Confusion", "Emotional Changes", "Auditory Changes", "Rising Sensation",
] as const;

export const POSTICTAL_SYMPTOMS = [
  "Confusion", "Disorientation", "Fatigue/Exhaustion", "Headache", "Muscle Soreness", "Memory Problems",
  "Speech Difficulties", "Slurred Speech", "Word Finding Difficulty", "Emotional Changes", "Irritability",
  "Depression/Sadness", "Anxiety", "Sleep Need", "Nausea", "Vomiting", "Weakness", "Coordination Problems",
  "Vision Changes", "Sensitivity to Light", "Sensitivity to Sound", "Difficulty Concentrating",
  'Feeling "Not Right"', "Todd's Paresis (post-ictal weakness)",
] as const;

export const TRIGGERS = [
  "Stress", "Sleep Deprivation", "Missed Medication", "Flashing Lights", "Alcohol", "Illness/Fever",
  "Hormonal Changes", "Dehydration", "Low Blood Sugar", "Caffeine", "Loud Noises", "Strong Smells",
  "Heat/Overheating", "Physical Exhaustion", "Emotional Upset", "Recent Med Change",
] as const;

export const AWARENESS_LEVELS: readonly Option[] = [
  { value: "fully-aware", label: "Fully Aware" },
  { value: "partially-aware", label: "Partially Aware" },
  { value: "unaware", label: "Unaware / Unconscious" },
  { value: "confused", label: "Confused" },
  { value: "unknown", label: "Unknown" },
];

export const SEIZURE_DURATIONS: readonly (Option & { isStatusEpilepticus?: true })[] = [
  { value: "under-30s", label: "Less than 30 seconds" },
  { value: "30s-1min", label: "30 seconds – 1 minute" },
  { value: "1-2min", label: "1–2 minutes" },
  { value: "2-5min", label: "2–5 minutes" },
  { value: "5-10min", label: "5–10 minutes", isStatusEpilepticus: true },
  { value: "over-10min", label: "More than 10 minutes", isStatusEpilepticus: true },
  { value: "unknown", label: "Unknown" },
];

/** True for the duration categories that are status epilepticus by themselves. */
export function isStatusEpilepticusDuration(value?: string | null): boolean {
  return SEIZURE_DURATIONS.some((d) => d.value === value && d.isStatusEpilepticus === true);
}

export const RECOVERY_TIMES = [
  "Immediate (0–5 minutes)", "Quick (5–15 minutes)", "Moderate (15–30 minutes)", "Slow (30–60 minutes)",
  "Extended (1–2 hours)", "Very Long (2+ hours)", "Still recovering",
] as const;

export { SEVERITY_SCALE };
export const { getSeverityLabel, getSeverityColor } = severityLookups(SEVERITY_SCALE);

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "medications", name: "Medications", icon: "💊", description: "AED adherence is a top trigger", path: "/medications" },
  { id: "sleep", name: "Sleep", icon: "😴", description: "Sleep deprivation correlation", path: "/sleep" },
  { id: "mind-mood", name: "Mind & Mood", icon: "🧠", description: "Stress / mood correlation", path: "/mental-health" },
  { id: "appointments", name: "Appointments", icon: "🩺", description: "Track neuro follow-ups", path: "/providers" },
];

export const EMERGENCY_CRITERIA = [
  "Single seizure lasting 5 minutes or longer (status epilepticus — call 911)",
  "Multiple seizures in a row without regaining awareness between them (status epilepticus)",
  "First-ever seizure — even if brief, get evaluated",
  "Seizure with serious injury (head injury, broken bone, deep cut)",
  "Seizure in water (pool, bath, lake) — even if brief",
  "Difficulty breathing or staying conscious AFTER the seizure ends",
  "Seizure during pregnancy",
  "Seizure with high fever (especially in adults)",
  "Seizure after head injury, drug overdose, or poisoning",
  "Anything that feels different, scarier, or worse than this person's usual seizures",
] as const;

const minutesOf = (v: FormValues) => numeric(v.durationMinutes);
const statusByCategoryOrFlag = (v: FormValues) =>
  v.statusEpilepticus === true || isStatusEpilepticusDuration(typeof v.durationCategory === "string" ? v.durationCategory : null);
/** Status epilepticus by the box, the category or the entered minutes. */
const isStatusEpilepticus = (v: FormValues) => statusByCategoryOrFlag(v) || (minutesOf(v) ?? 0) >= 5;

export function getRedFlags(v: FormValues): string[] {
  const flags: string[] = [];
  const minutes = minutesOf(v);
  if (isStatusEpilepticus(v)) {
    flags.push("Status epilepticus — seizure lasting 5 minutes or longer is a NEUROLOGICAL EMERGENCY. Call 911 NOW.");
  }
  if (v.multipleConsecutive === true && v.noRecoveryBetween === true) {
    flags.push("Multiple seizures without recovery between — also status epilepticus. Call 911 NOW.");
  }
  if (v.injuryRequiredER === true) {
    flags.push("Injury severe enough for ER — get evaluated for both the injury and the seizure cause.");
  }
  if (listOf(v.symptoms).includes("Cyanosis (Blue Lips)")) {
    flags.push("Cyanosis (blue lips) indicates oxygen problem — call 911 if not resolving immediately post-seizure.");
  }
  if (v.consciousness === "unaware" && minutes !== null && minutes >= 3) {
    flags.push("Prolonged unresponsiveness — confirm breathing, call 911 if not regaining awareness.");
  }
  return flags;
}

export function getImmediateActions(v: FormValues): string[] {
  const minutes = minutesOf(v);
  const actions = [
    "STAY: stay with the person until fully alert. TIME: note when it started — duration drives 911 decision. SAFE: clear hard/sharp objects, cushion the head, loosen anything tight around the neck.",
    "DO NOT put anything in their mouth. DO NOT hold them down. DO NOT try to stop the movements.",
    "After convulsions stop: turn person onto their side (recovery position) to keep airway clear. Do not give food, water, or pills until fully alert.",
  ];
  if (v.durationCategory === "2-5min" || (minutes !== null && minutes >= 2 && minutes < 5)) {
    actions.push("Duration approaching 5 minutes — start dialing 911 NOW. Do not wait for the 5-minute mark.");
  }
  // Minutes of 5 or more are status epilepticus too, so they call for the rescue medication.
  if (isStatusEpilepticus(v)) {
    actions.push(
      "If a rescue medication has been prescribed (Diastat, Valtoco, Nayzilam, etc.), administer per the personal seizure action plan. EMS is still required even after rescue med.",
    );
  }
  return actions;
}

export type SeizureSeverity = "Critical" | "High" | "Medium" | "Low";

/** Points for duration, awareness, injury, status epilepticus and recovery. */
export function getSeizureSeverity(entry: FormValues): SeizureSeverity {
  const text = (v: unknown) => (typeof v === "string" ? v : "");
  const duration = text(entry.durationCategory) || text(entry.duration);
  let points = 0;
  if (duration.includes("5-10") || duration.includes("over-10") || duration.includes("More than 10")) points += 3;
  else if (duration.includes("2-5")) points += 2;
  else if (duration.includes("1-2")) points += 1;
  if (entry.consciousness === "unaware" || entry.consciousness === "Unaware/Unconscious") points += 2;
  else if (entry.consciousness === "confused" || entry.consciousness === "Confused") points += 1;
  if (entry.injuriesOccurred === true) points += 2;
  if (entry.statusEpilepticus === true) points += 4;
  const recovery = text(entry.recoveryTime);
  if (recovery.includes("Extended") || recovery.includes("Very Long")) points += 2;
  else if (recovery.includes("Slow")) points += 1;
  return points >= 6 ? "Critical" : points >= 4 ? "High" : points >= 2 ? "Medium" : "Low";
}

export const SAVE_MESSAGES = [
  "⚡ Seizure recorded. Take care of yourself. 💚",
  "🛡️ Episode tracked. Rest and recover safely. 💜",
  "📋 Data saved. Focus on your recovery now. 🌟",
  "💚 Tracked safely. You're doing great managing this. ⚡",
  "🌈 Episode logged. Take time to rest and heal. 💙",
] as const;

/** What the live panel shows while past-tense events are being documented. */
export const RED_FLAG_PAST_TEXT =
  " these are emergency-level events. Document carefully here for your neurologist and follow up urgently with your medical team.";
export const RED_FLAG_ACTIONS_HEADING = "💪 If this is active right now, witness/caregiver should:";
