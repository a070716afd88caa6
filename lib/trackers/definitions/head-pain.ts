// Head-pain definition: episode types, option lists, the 0-10 pain levels and
// the SAH / meningitis / stroke red flags.
import {
  BADGE,
  type EpisodeType,
  type FormValues,
  type Option,
  type RelatedTracker,
  episodeColorLookup,
  episodeTypeLookup,
  categorised,
  numeric,
  options,
} from "./shape";

export const EPISODE_TYPES: readonly EpisodeType[] = [
  { id: "migraine-with-aura", name: "Migraine + Aura", icon: "✨", description: "Migraine preceded by visual / sensory / speech aura", color: BADGE.purple, hex: "#8b5cf6" },
  { id: "migraine-no-aura", name: "Migraine (no aura)", icon: "🤕", description: "Migraine without classic aura — still throbbing/light/sound sensitive", color: BADGE.violet, hex: "#7c3aed" },
  { id: "tension", name: "Tension", icon: "🎯", description: "Band-like pressure, bilateral, no nausea", color: BADGE.blue, hex: "#3b82f6" },
  { id: "cluster", name: "Cluster", icon: "🔪", description: "Severe one-sided, around eye/temple, watery eye, runny nose", color: BADGE.destructive, hex: "#dc2626" },
  { id: "sinus", name: "Sinus", icon: "👃", description: "Pressure over cheekbones / forehead / behind eyes — often with congestion", color: BADGE.amber, hex: "#f59e0b" },
  { id: "worst-of-life", name: "Worst of Life", icon: "🚨", description: 'Sudden, severe, "worst headache ever" — RULE OUT SAH IMMEDIATELY', color: BADGE.destructiveStrong, hex: "#991b1b" },
  { id: "general", name: "General / Other", icon: "🧠", description: "Headache that doesn't fit the above buckets", color: BADGE.gray, hex: "#6b7280" },
];

export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
export const getEpisodeColor = episodeColorLookup(EPISODE_TYPES);

export const LOCATIONS = options([
  ["forehead", "Forehead", "Front of head above eyebrows"],
  ["temples", "Temples", "Sides of head near ears"],
  ["top-of-head", "Top of Head", "Crown/vertex area"],
  ["back-of-head", "Back of Head", "Occipital area"],
  ["behind-eyes", "Behind Eyes", "Orbital/retro-orbital pain"],
  ["around-eyes", "Around Eyes", "Periorbital area"],
  ["cheekbones", "Cheekbones", "Sinus/maxillary area"],
  ["jaw", "Jaw/TMJ", "Temporomandibular joint area"],
  ["neck", "Neck", "Cervical/neck tension"],
  ["one-side", "One Side Only", "Unilateral pain"],
  ["whole-head", "Whole Head", "Generalized head pain"],
]);

export const PAIN_QUALITIES = options([
  ["throbbing", "Throbbing", "Pulsating, beating sensation"],
  ["sharp", "Sharp", "Stabbing, piercing pain"],
  ["dull-ache", "Dull Ache", "Constant, mild to moderate ache"],
  ["pressure", "Pressure", "Squeezing, tight sensation"],
  ["burning", "Burning", "Hot, burning sensation"],
  ["electric", "Electric", "Shocking, zapping sensation"],
  ["tight-band", "Tight Band", "Like a band around head"],
  ["ice-pick", "Ice Pick", "Brief, sharp stabbing"],
  ["crushing", "Crushing", "Heavy, crushing weight"],
]);

export const AURA_TYPES = options([
  ["visual-zigzag", "Visual Zigzag Lines", "Scintillating scotoma"],
  ["visual-blind-spot", "Blind Spots", "Areas of vision loss"],
  ["visual-flashing", "Flashing Lights", "Photopsia"],
  ["visual-tunnel", "Tunnel Vision", "Peripheral vision loss"],
  ["numbness-tingling", "Numbness/Tingling", "Usually face, arm, or hand"],
  ["speech-difficulty", "Speech Difficulty", "Trouble speaking or finding words"],
  ["confusion", "Confusion", "Mental fog or disorientation"],
  ["weakness", "Weakness", "Muscle weakness, usually one-sided"],
  ["smell-taste", "Smell/Taste Changes", "Phantom smells or tastes"],
]);

export const ASSOCIATED_SYMPTOMS = categorised([
    ["nausea", "Nausea", "gastrointestinal"],
    ["vomiting", "Vomiting", "gastrointestinal"],
    ["dizziness", "Dizziness", "neurological"],
    ["vertigo", "Vertigo", "neurological"],
    ["balance-problems", "Balance Problems", "neurological"],
    ["fatigue", "Fatigue", "neurological"],
    ["brain-fog", "Brain Fog", "neurological"],
    ["memory-issues", "Memory Issues", "neurological"],
    ["light-sensitivity", "Light Sensitivity", "sensory"],
    ["sound-sensitivity", "Sound Sensitivity", "sensory"],
    ["smell-sensitivity", "Smell Sensitivity", "sensory"],
    ["touch-sensitivity", "Touch Sensitivity", "sensory"],
    ["neck-stiffness", "Neck Stiffness", "other"],
    ["runny-nose", "Runny Nose", "other"],
    ["watery-eyes", "Watery Eyes", "other"],
    ["restlessness", "Restlessness", "other"],
  ]);

export const TRIGGERS = categorised([
    ["alcohol", "Alcohol", "dietary"],
    ["caffeine", "Caffeine", "dietary"],
    ["chocolate", "Chocolate", "dietary"],
    ["aged-cheese", "Aged Cheese", "dietary"],
    ["processed-meat", "Processed Meat", "dietary"],
    ["msg", "MSG", "dietary"],
    ["artificial-sweeteners", "Artificial Sweeteners", "dietary"],
    ["skipped-meals", "Skipped Meals", "dietary"],
    ["bright-lights", "Bright Lights", "environmental"],
    ["loud-sounds", "Loud Sounds", "environmental"],
    ["strong-smells", "Strong Smells", "environmental"],
    ["weather-changes", "Weather Changes", "environmental"],
    ["barometric-pressure", "Barometric Pressure", "environmental"],
    ["screen-time", "Screen Time", "environmental"],
    ["menstruation", "Menstruation", "hormonal"],
    ["ovulation", "Ovulation", "hormonal"],
    ["hormone-changes", "Hormone Changes", "hormonal"],
    ["perimenopause", "Perimenopause / hormonal shift", "hormonal"],
    ["hormone-therapy", "Hormone therapy (HRT)", "hormonal"],
    ["stress", "Stress", "stress"],
    ["anxiety", "Anxiety", "stress"],
    ["lack-of-sleep", "Lack of Sleep", "sleep"],
    ["too-much-sleep", "Too Much Sleep", "sleep"],
    ["sleep-schedule-change", "Sleep Schedule Change", "sleep"],
    ["physical-exertion", "Physical Exertion", "other"],
    ["dehydration", "Dehydration", "other"],
    ["neck-tension", "Neck Tension", "other"],
  ]);

export const TREATMENTS = categorised([
    ["ibuprofen", "Ibuprofen", "medication"],
    ["acetaminophen", "Acetaminophen", "medication"],
    ["aspirin", "Aspirin", "medication"],
    ["naproxen", "Naproxen", "medication"],
    ["sumatriptan", "Sumatriptan", "medication"],
    ["rizatriptan", "Rizatriptan", "medication"],
    ["rimegepant", "Nurtec ODT (rimegepant) — CGRP", "medication"],
    ["ubrogepant", "Ubrelvy (ubrogepant) — CGRP", "medication"],
    ["atogepant", "Qulipta (atogepant) — CGRP preventive", "medication"],
    ["cgrp-injectable", "CGRP Injectable (Aimovig/Ajovy/Emgality)", "medication"],
    ["prescription-pain-med", "Prescription Pain Med", "medication"],
    ["preventive-medication", "Preventive Medication", "medication"],
    ["rest-dark-room", "Rest in Dark Room", "natural"],
    ["cold-compress", "Cold Compress", "natural"],
    ["warm-compress", "Warm Compress", "natural"],
    ["massage", "Massage", "natural"],
    ["essential-oils", "Essential Oils", "natural"],
    ["hydration", "Hydration", "natural"],
    ["caffeine", "Caffeine", "natural"],
    ["magnesium", "Magnesium", "natural"],
    ["sleep", "Sleep", "lifestyle"],
    ["meditation", "Meditation", "lifestyle"],
    ["breathing-exercises", "Breathing Exercises", "lifestyle"],
    ["gentle-exercise", "Gentle Exercise", "lifestyle"],
    ["avoid-triggers", "Avoid Triggers", "lifestyle"],
    ["acupuncture", "Acupuncture", "other"],
    ["chiropractic", "Chiropractic", "other"],
    ["physical-therapy", "Physical Therapy", "other"],
  ]);

export const FUNCTIONAL_IMPACT: readonly Option[] = [
  { value: "none", label: "None - No impact on daily activities", description: "Able to function normally", color: "#22c55e" },
  { value: "mild", label: "Mild - Slight impact, can still function", description: "Minor inconvenience but manageable", color: "#84cc16" },
  { value: "moderate", label: "Moderate - Some activities affected", description: "Need to modify some activities", color: "#eab308" },
  { value: "severe", label: "Severe - Most activities affected", description: "Significant impact on daily life", color: "#f97316" },
  { value: "disabling", label: "Disabling - Cannot function normally", description: "Unable to perform normal activities", color: "#ef4444" },
];

export const LINGERING_SYMPTOMS = options([
  ["fatigue", "Fatigue"],
  ["brain-fog", "Brain Fog"],
  ["neck-stiffness", "Neck Stiffness"],
  ["light-sensitivity", "Light Sensitivity"],
  ["sound-sensitivity", "Sound Sensitivity"],
  ["nausea", "Nausea"],
  ["dizziness", "Dizziness"],
  ["mood-changes", "Mood Changes"],
  ["scalp-tenderness", "Scalp Tenderness"],
]);

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "medications", name: "Medications", icon: "💊", description: "Track triptan/CGRP/preventive doses", path: "/medications" },
  { id: "sleep", name: "Sleep", icon: "😴", description: "Sleep ↔ migraine correlation", path: "/sleep" },
  { id: "mind-mood", name: "Mind & Mood", icon: "🧠", description: "Stress / mood correlation", path: "/mental-health" },
  { id: "reproductive-health", name: "Cycle", icon: "🌙", description: "Menstrual migraine pattern", path: "/reproductive-health" },
];

export const EMERGENCY_CRITERIA = [
  '"Worst headache of your life" — especially sudden onset (rule out SAH)',
  "Thunderclap headache — peaks at maximum intensity in 60 seconds or less",
  "Headache with neck stiffness AND fever (possible meningitis)",
  "Headache with focal neurological deficit (one-sided weakness, numbness, vision loss, speech difficulty)",
  "Headache with new confusion, severe drowsiness, or altered consciousness",
  "New headache after age 50 (rule out giant cell arteritis, mass)",
  "Headache after head injury (especially with worsening symptoms)",
  "Severe headache during pregnancy or postpartum (rule out CVST, eclampsia)",
  "Headache that worsens with valsalva, coughing, or lying down (raised ICP)",
  "Anything that feels different, scarier, or worse than your usual headaches",
] as const;

export const PAIN_LEVELS: readonly { value: number; label: string; emoji: string }[] = [
  { value: 0, label: "No skull gremlins 🌈", emoji: "🌈" },
  { value: 1, label: "Faint skull whisper", emoji: "👶" },
  { value: 2, label: "Mild head fuzz", emoji: "🧠" },
  { value: 3, label: "Annoying head static", emoji: "📻" },
  { value: 4, label: "Persistent skull gremlin", emoji: "👹" },
  { value: 5, label: "Whole gremlin parade", emoji: "🎪" },
  { value: 6, label: "Skull warfare — dim the lights", emoji: "🌑" },
  { value: 7, label: "Triptan time", emoji: "💊" },
  { value: 8, label: "NEED THE GOOD MEDS", emoji: "💀" },
  { value: 9, label: "Brain on fire", emoji: "🔥" },
  { value: 10, label: "CALL FOR HELP — 911 if WHOL or focal deficits", emoji: "🚨" },
];

export function getPainLevelLabel(value: number): string {
  return PAIN_LEVELS.find((l) => l.value === value)?.label ?? "Unknown";
}

export function getPainLevelEmoji(value: number): string {
  return PAIN_LEVELS.find((l) => l.value === value)?.emoji ?? "🧠";
}

/** Clinical wording of a pain number (fractions fall into the band above them). */
export function getClinicalLabel(n: number): string {
  if (n <= 2) return "Mild";
  if (n <= 4) return "Mild-Moderate";
  if (n <= 6) return "Moderate";
  if (n <= 8) return "Severe";
  return "Extreme";
}

const severePain = (v: FormValues) => (numeric(v.painIntensity) ?? 0) >= 7;
/** The deficits that the stroke flag covers. */
const focalDeficit = (v: FormValues) =>
  v.focalNeuroDeficit === true || v.oneSidedWeakness === true || v.speechDifficulty === true;

export function getRedFlags(v: FormValues): string[] {
  const flags: string[] = [];
  if (v.worstHeadacheOfLife === true || v.episodeType === "worst-of-life") {
    flags.push('"Worst headache of life" — possible subarachnoid hemorrhage (SAH). Call 911 NOW.');
  }
  if (v.thunderclapOnset === true) flags.push("Thunderclap onset (peaked in <60 sec) — high SAH suspicion. Call 911 NOW.");
  if (v.neckStiffness === true && v.fever === true) flags.push("Neck stiffness + fever — possible meningitis. ER evaluation NOW.");
  if (focalDeficit(v)) {
    flags.push("Focal neurological deficit (weakness / speech / vision) — possible stroke. Call 911 NOW (FAST: Face/Arms/Speech/Time).");
  }
  if (v.visionLoss === true && v.newAfterAge50 === true) {
    flags.push("New headache after 50 with vision loss — possible giant cell arteritis. Same-day evaluation needed (vision-threatening).");
  }
  if (v.headInjuryRecent === true && severePain(v)) {
    flags.push("Severe headache after recent head injury — rule out subdural / epidural bleed. ER evaluation.");
  }
  if (v.pregnancyOrPostpartum === true && severePain(v)) {
    flags.push("Severe headache during pregnancy / postpartum — rule out CVST, preeclampsia, eclampsia. ER evaluation.");
  }
  return flags;
}

export function getImmediateActions(v: FormValues): string[] {
  const actions: string[] = [];
  if (v.worstHeadacheOfLife === true || v.thunderclapOnset === true) {
    actions.push(
      "Stay still, sit or lie down, dim lights. Do NOT take blood thinners, aspirin, or NSAIDs until evaluated — if this is SAH, those can worsen bleeding. Bring a list of current medications to the ER.",
    );
  }
  // Every deficit that raises the stroke flag starts the stroke clock.
  if (focalDeficit(v)) {
    actions.push("Note the EXACT TIME symptoms started — stroke treatment windows are time-critical. Do not eat/drink in case procedures are needed.");
  }
  return actions;
}
