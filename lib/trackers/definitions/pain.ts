// Pain definition: locations, qualities, the clinical and gremlin wordings of
// the 0-10 scale and the MI / dissection / cauda equina / AAA red flags.
import { PAIN_TYPES } from "./episode-types";
import {
  type FormValues,
  type RelatedTracker,
  type SeverityLevel,
  episodeColorLookup,
  episodeTypeLookup,
  listOf,
  messageOfSecond,
  numeric,
  severityLookups,
} from "./shape";

export const EPISODE_TYPES = PAIN_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
export const getEpisodeColor = episodeColorLookup(EPISODE_TYPES);

/** Cards that send the user to a tracker with better fields for that pain. */
export const SPECIFIC_TRACKERS = [
  { id: "chest-pain", name: "Chest Pain", icon: "💔", description: "Chest pain belongs in the Cardiac tracker — better fields for radiation, MI red flags, ECG strips", path: "/cardiac", cta: "Go to Cardiac" },
  { id: "head-pain", name: "Head Pain / Migraine", icon: "🤕", description: "Head pain has its own tracker — migraine subtypes, aura tracking, SAH red flags", path: "/head-pain", cta: "Go to Head Pain" },
  { id: "joint", name: "Joint / MSK", icon: "🦴", description: "Joint pain has its own tracker — per-joint frequency, subluxation tracking, EDS-friendly fields", path: "/joint", cta: "Go to Joint Tracker" },
] as const;

export const PAIN_LOCATIONS = [
  "Neck", "Shoulders (left)", "Shoulders (right)", "Upper back", "Mid back", "Lower back", "Tailbone", "Abdomen (upper)",
  "Abdomen (mid)", "Abdomen (lower)", "Pelvis", "Left arm", "Right arm", "Left wrist/hand", "Right wrist/hand", "Left hip",
  "Right hip", "Left thigh", "Right thigh", "Left knee", "Right knee", "Left lower leg", "Right lower leg",
  "Left ankle/foot", "Right ankle/foot", "Joints (multiple)", "Whole body", "Other",
] as const;

export const RADIATION_TARGETS = [
  "Down left arm", "Down right arm", "Into jaw", "Into neck", "Between shoulder blades", "Into back", "Into chest",
  "Down left leg", "Down right leg", "Into groin", "Into shoulder", "Other",
] as const;

export const PAIN_CHARACTERS = [
  "Sharp", "Dull", "Throbbing", "Burning", "Stabbing", "Aching", "Cramping", "Shooting", "Tingling", "Numbness", "Pressure",
  "Tight / Squeezing", "Electric", "Tearing / Ripping",
] as const;

export const PAIN_PATTERNS = [
  "Constant", "Intermittent", "Worsening", "Improving", "Comes and goes", "Morning stiffness", "Worse with movement",
  "Better with rest", "Radiating", "Thunderclap (peaked in <60 seconds)",
] as const;

export const PAIN_TRIGGERS = [
  "Stress", "Weather change", "Lack of sleep", "Physical activity", "Sitting too long", "Standing too long", "Poor posture",
  "Certain foods", "Hormonal changes", "Dehydration", "Skipped meals", "Overexertion", "Cold", "Heat", "Lifting / Bending",
  "Stress / Argument", "Unknown",
] as const;

export const PAIN_TREATMENTS = [
  "Rest", "Ice", "Heat", "Massage", "Stretching", "Meditation", "Deep breathing", "Hot bath / shower", "Gentle exercise",
  "Physical therapy", "Acupuncture", "TENS unit", "Topical cream", "Essential oils", "Distraction", "Music therapy",
  "Compression", "Elevation",
] as const;

export const PAIN_MEDICATIONS = [
  "Ibuprofen", "Acetaminophen", "Aspirin", "Naproxen", "Prescription pain med", "Muscle relaxer", "Topical analgesic",
  "CBD", "Medical marijuana", "Other",
] as const;

export const SEVERITY_SCALE: readonly SeverityLevel[] = [
  { value: 0, label: "No pain", color: "text-gray-500" },
  ...["Very mild", "Mild"].map((label, i) => ({ value: i + 1, label, color: "text-green-600" })),
  ...["Mild-moderate", "Moderate", "Moderate", "Moderate-severe"].map((label, i) => ({ value: i + 3, label, color: "text-warning" })),
  ...["Severe", "Very severe", "Extreme", "Crisis (call 911)"].map((label, i) => ({ value: i + 7, label, color: "text-destructive" })),
];
export const { getSeverityLabel, getSeverityColor } = severityLookups(SEVERITY_SCALE);

export const PAIN_GREMLIN_SCALE: readonly { value: number; label: string; emoji: string }[] = [
  ["No gremlins today 🌈", "🌈"], ["Tiny gremlin nibble", "👶"], ["Mildly pesky gremlin", "👹"], ["Annoying gremlin party", "🎉"],
  ["Whole gremlin gang showed up", "👹👹"], ["Gremlin uprising in progress", "🔥"], ["Gremlin warfare — bring snacks", "⚔️"],
  ["Severe gremlin invasion", "😤"], ["GREMLIN APOCALYPSE", "💀"], ["Cosmic gremlin event", "🌋"],
  ["TOTAL GREMLIN CRISIS — 911 if you can't function", "🚨"],
].map(([label, emoji], value) => ({ value, label, emoji }));

export function getGremlinLabel(value: number): string {
  return PAIN_GREMLIN_SCALE.find((l) => l.value === value)?.label ?? "Unknown gremlin status";
}

export function getGremlinEmoji(value: number): string {
  return PAIN_GREMLIN_SCALE.find((l) => l.value === value)?.emoji ?? "👹";
}

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "medications", name: "Medications", icon: "💊", description: "Track pain med doses", path: "/medications" },
  { id: "sleep", name: "Sleep", icon: "😴", description: "Sleep ↔ pain correlation", path: "/sleep" },
  { id: "movement", name: "Movement", icon: "🚶", description: "Activity ↔ pain correlation", path: "/movement" },
  { id: "mind-mood", name: "Mind & Mood", icon: "🧠", description: "Mood ↔ pain correlation", path: "/mental-health" },
];

export const EMERGENCY_CRITERIA = [
  "Chest pain that radiates to arm, jaw, neck, or back — possible heart attack",
  "Chest pain with sweating, nausea, shortness of breath, or sense of doom — possible MI",
  '"Tearing" or "ripping" pain (chest, back, or abdomen) — possible aortic dissection',
  'Sudden, severe, "thunderclap" pain that peaks in seconds — especially in the head',
  "Severe abdominal pain with rigidity, fever, vomiting, or pulsating mass",
  "Severe back pain with leg weakness, numbness, or loss of bowel/bladder control — cauda equina syndrome",
  "Pain so severe you can't move, speak, or function — 8/10 or higher",
  "Pain after major trauma, fall, or accident",
  "Pain with high fever or signs of serious infection",
  "Anything that feels different, scarier, or worse than your usual pain",
] as const;

export const SAVE_MESSAGES = [
  "The pain goblins have been documented! 🔥🧙‍♂️",
  "Ouchie sprites are taking detailed notes! 💥📝",
  "Pain level recorded in the grimace grimoire! 😬📚",
  "The discomfort demons have updated their charts! 👹📊",
  "Your pain patterns are filed in the ache archives! 🗂️⚡",
  "The hurt historians have catalogued your experience! 📖💢",
  "Pain tracking complete — the relief researchers are pleased! 🔬✨",
  "Ouch data saved by the suffering scribes! 📋🔥",
] as const;

/** The pain page picks its message by the current whole second. */
export function randomSaveMessage(now: number = Date.now()): string {
  return messageOfSecond(SAVE_MESSAGES, now)!;
}

/** Case-insensitive substring tests over one of the entry's text lists. */
function textTest(value: unknown) {
  const items = listOf(value)
    .filter((s): s is string => typeof s === "string")
    .map((s) => s.toLowerCase());
  return (...needles: string[]) => items.some((s) => needles.some((n) => s.includes(n)));
}

function signs(v: FormValues) {
  const location = textTest(v.painLocations);
  return {
    chest: location("chest"),
    back: location("back", "tailbone"),
    belly: location("abdomen", "pelvis"),
    character: textTest(v.painCharacter),
    pattern: textTest(v.painPattern),
    radiation: textTest(v.radiatesTo),
    level: numeric(v.painLevel),
  };
}

export function getRedFlags(v: FormValues): string[] {
  const { chest, back, belly, character, pattern, radiation, level } = signs(v);
  const flags: string[] = [];
  if (level !== null && level >= 9) flags.push(`Pain ${level}/10 — call 911 if you can't function`);
  if (v.tearingQuality === true || character("tearing", "ripping")) flags.push("Tearing or ripping pain — possible aortic dissection. Call 911 NOW.");
  if (v.thunderclapPattern === true || pattern("thunderclap")) {
    flags.push("Thunderclap pain (peaked in seconds) — possible subarachnoid hemorrhage. Call 911 NOW.");
  }
  if (chest && radiation("arm", "jaw", "shoulder blade", "back")) {
    flags.push("Chest pain with radiation — possible MI. Call 911. (Also: Cardiac tracker has better fields for this.)");
  }
  if (chest && (v.shortnessOfBreath === true || v.sweatingNausea === true)) {
    flags.push("Chest pain with shortness of breath / sweating / nausea — possible MI. Call 911 NOW.");
  }
  if (back && (v.legWeakness === true || v.bowelBladderChanges === true || v.saddleAnesthesia === true)) {
    flags.push("Back pain with leg weakness / bowel-bladder change / saddle numbness — possible cauda equina syndrome. Surgical emergency. Call 911 / go to ER NOW.");
  }
  if (belly && level !== null && level >= 7) {
    if (v.pulsatileMass === true) flags.push("Severe abdominal pain with pulsating mass — possible AAA (abdominal aortic aneurysm). Call 911 NOW.");
    if (v.abdominalRigidity === true || v.feverPresent === true) {
      flags.push("Severe abdominal pain with rigidity or fever — possible peritonitis or surgical abdomen. ER evaluation needed.");
    }
  }
  return flags;
}

export function getImmediateActions(v: FormValues): string[] {
  const { chest, back, character } = signs(v);
  const actions: string[] = [];
  if (chest && character("crushing", "tight", "pressure", "tearing")) {
    actions.push(
      "Sit or lie down, loosen tight clothing, stay still. If you have no aspirin allergy, no bleeding disorder, and no recent surgery, chew (do not swallow whole) one regular 325mg aspirin while waiting for EMS. Confirm with the 911 dispatcher.",
    );
  }
  if (back && v.legWeakness === true) {
    actions.push("Stay still. Cauda equina syndrome has a narrow surgical window — do NOT delay ER evaluation. Bring a list of medications and any recent imaging.");
  }
  if (v.shortnessOfBreath === true) {
    actions.push(
      "Sit upright, lean slightly forward (tripod position), focus on slow pursed-lip breathing — inhale through nose 2 seconds, exhale through pursed lips 4 seconds.",
    );
  }
  return actions;
}
