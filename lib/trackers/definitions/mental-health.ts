// Mind-and-mood definition: moods, emotions, cognitive domains and the
// mixed-state / mania / rapid-cycling pattern rules.
import { MENTAL_HEALTH_TYPES } from "./episode-types";
import {
  type FormValues,
  type Option,
  type RelatedTracker,
  episodeColorLookup,
  episodeTypeLookup,
  messageOfSecond,
  numeric,
} from "./shape";

export const EPISODE_TYPES = MENTAL_HEALTH_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
export const getEpisodeColor = episodeColorLookup(EPISODE_TYPES);

/** From best to worst; the pattern engine scores them 8 down to 1. */
export const MOODS: readonly { value: string; emoji: string; label: string }[] = [
  ["amazing", "🤩", "Amazing"], ["great", "😊", "Great"], ["good", "🙂", "Good"], ["okay", "😐", "Okay"],
  ["meh", "😑", "Meh"], ["down", "😔", "Down"], ["bad", "😞", "Bad"], ["awful", "😭", "Awful"],
].map(([value, emoji, label]) => ({ value, emoji, label }));

export const MOOD_SWING_DIRECTIONS: readonly Option[] = [
  { value: "up", label: "⬆️ Up — elevated / mania-leaning" },
  { value: "down", label: "⬇️ Down — depression-leaning" },
  { value: "mixed", label: "🌀 Mixed — both at once" },
  { value: "rapid-cycling", label: "⚡ Rapid cycling — multiple shifts/day" },
  { value: "stable", label: "➖ Stable — no swing" },
];

export const COGNITIVE_DOMAINS = [
  "Memory (short-term)", "Memory (long-term)", "Attention / focus", "Processing speed", "Executive function",
  "Decision-making", "Word-finding / language", "Spatial / visual", "Multitasking",
] as const;

export const EMOTIONS: readonly { value: string; emoji: string; label: string; group: string }[] = [
  ["happy", "😄", "Happy", "positive"], ["excited", "🤗", "Excited", "positive"], ["calm", "😌", "Calm", "positive"],
  ["confident", "😎", "Confident", "positive"], ["grateful", "🥰", "Grateful", "positive"], ["hopeful", "🌟", "Hopeful", "positive"],
  ["anxious", "😰", "Anxious", "negative"], ["sad", "😢", "Sad", "negative"], ["angry", "😠", "Angry", "negative"],
  ["frustrated", "😤", "Frustrated", "negative"], ["overwhelmed", "🤯", "Overwhelmed", "negative"], ["lonely", "😞", "Lonely", "negative"],
  ["irritable", "😒", "Irritable", "negative"], ["hopeless", "😔", "Hopeless", "negative"], ["tired", "😴", "Tired", "neutral"],
  ["numb", "😶", "Numb", "neutral"], ["confused", "😕", "Confused", "neutral"], ["restless", "😬", "Restless", "neutral"],
].map(([value, emoji, label, group]) => ({ value, emoji, label, group }));

export const TRIGGERS: readonly Option[] = [
  ["weather", "Weather changes"], ["noise", "Loud noises"], ["crowds", "Crowded spaces"], ["conflict", "Conflict/arguments"],
  ["social-pressure", "Social pressure"], ["isolation", "Social isolation"], ["lack-sleep", "Lack of sleep"],
  ["poor-nutrition", "Poor nutrition"], ["hormones", "Hormonal changes"], ["stress", "High stress"], ["grief", "Grief/loss"],
  ["change", "Major life changes"],
].map(([value, label]) => ({ value, label }));

export const COPING_STRATEGIES: readonly Option[] = [
  ["deep-breathing", "Deep breathing"], ["grounding", "Grounding techniques"], ["music", "Listening to music"],
  ["walk", "Going for a walk"], ["exercise", "Regular exercise"], ["meditation", "Meditation/mindfulness"],
  ["journaling", "Journaling"], ["social-support", "Social support"], ["therapy", "Therapy session"],
  ["medication", "Medication"], ["crisis-line", "Crisis hotline"],
].map(([value, label]) => ({ value, label }));

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "anxiety", name: "Anxiety", icon: "💜", description: "Anxiety / panic / OCD-shaped", path: "/anxiety-tracker" },
  { id: "sleep", name: "Sleep", icon: "😴", description: "Sleep ↔ mood correlation", path: "/sleep" },
  { id: "medications", name: "Medications", icon: "💊", description: "Track psych meds + adherence", path: "/medications" },
  { id: "crisis-support", name: "Crisis Support", icon: "🆘", description: "988 + safety planning", path: "/crisis-support" },
];

export const EMERGENCY_CRITERIA = [
  'Persistent thoughts of suicide, dying, or "not being here" — call/text 988',
  "Severe hopelessness combined with mood/energy collapse",
  "New mania symptoms (no sleep, racing thoughts, risky decisions, grandiosity) — call your prescriber + 988 if unsafe",
  "Mixed states (depression + mania at once) carry highest suicide risk — get same-day evaluation",
  "Anhedonia + low motivation severe enough that basic self-care has stopped",
  "Substance use combined with worsening mood — extra-high risk",
  "Anything that feels different, scarier, or worse than your typical low days",
] as const;

export const SAVE_MESSAGES = [
  "Mental health entry saved! Your brain goblins are taking notes! 🧠✨",
  "Mood tracked! The emotion sprites are organizing your feelings! 💜",
  "Entry logged! Your mental health journey is being documented with care! 🌟",
  "Symptoms recorded! The wellness pixies are cheering for your self-awareness! 💖",
  "Mental health data saved! Your brain is grateful for the attention! 🧃⚡",
] as const;

/** The message of the current second, or the plain fallback. */
export function saveMessage(now: number = Date.now()): string {
  return messageOfSecond(SAVE_MESSAGES, now) ?? "Logged 💜";
}

export function getRedFlags(v: FormValues): string[] {
  const depression = numeric(v.depressionLevel) ?? 0;
  const mania = numeric(v.maniaLevel) ?? 0;
  const flags: string[] = [];
  if (depression >= 8 && mania >= 6) {
    flags.push("Mixed state pattern (high depression + high mania) — highest suicide risk window. Please reach out: 988.");
  }
  if (mania >= 8) flags.push("Severe mania symptoms — risky decisions, no sleep, grandiosity. Call your prescriber. 988 if unsafe.");
  if (v.moodSwingDirection === "rapid-cycling") {
    flags.push("Rapid cycling — clinically significant pattern. Track carefully and bring to next psych appointment.");
  }
  return flags;
}
