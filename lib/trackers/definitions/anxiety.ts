// Anxiety definition: symptoms, coping strategies and the crisis-support rules
// (988 first, cardiac look-alikes second).
import { ANXIETY_TYPES } from "./episode-types";
import {
  type FormValues,
  type RelatedTracker,
  episodeColorLookup,
  episodeTypeLookup,
  listOf,
  messageOfSecond,
  numeric,
} from "./shape";

export const EPISODE_TYPES = ANXIETY_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
export const getEpisodeColor = episodeColorLookup(EPISODE_TYPES);

/** The lifeline's chat page, named in the crisis texts. */
export const LIFELINE_CHAT_ADDRESS = "988lifeline.org/chat";

export const PHYSICAL_SYMPTOMS = [
  "Racing heart/palpitations", "Sweating", "Shaking/trembling", "Shortness of breath", "Chest tightness", "Nausea",
  "Dizziness", "Hot/cold flashes", "Muscle tension", "Headache", "Stomach upset", "Fatigue", "Restlessness",
  "Tingling/numbness",
] as const;

export const MENTAL_SYMPTOMS = [
  "Racing thoughts", "Catastrophic thinking", "Mind going blank", "Difficulty concentrating", "Feeling detached",
  "Fear of losing control", "Fear of dying", "Feeling overwhelmed", "Irritability", "Sense of doom", "Memory problems",
  "Indecisiveness", "Hypervigilance", "Emotional numbness",
] as const;

export const TRIGGERS = [
  "Work stress", "Social situations", "Health concerns", "Financial worries", "Relationship issues", "Loud noises",
  "Crowds", "Being late", "Uncertainty", "Conflict", "Sensory overload", "Lack of sleep", "Caffeine", "Hormonal changes",
  "Weather changes", "Technology issues", "Unexpected changes", "Being judged", "Perfectionism", "Past trauma reminders",
] as const;

export interface CopingStrategy {
  value: string;
  group: string;
  emoji: string;
  label: string;
  description: string;
}

export const COPING_STRATEGIES: readonly CopingStrategy[] = (
  [
    ["deep-breathing", "breathing", "🫁", "Deep breathing", "4-7-8 or box breathing"],
    ["breath-counting", "breathing", "🔢", "Counting breaths", "Focus on counting each breath"],
    ["5-4-3-2-1", "grounding", "👀", "5-4-3-2-1 technique", "5 things you see, 4 hear, 3 feel, 2 smell, 1 taste"],
    ["cold-water", "grounding", "❄️", "Cold water on face/hands", "Activates dive response"],
    ["grounding-objects", "grounding", "🪨", "Grounding objects", "Fidget toys, stress balls, textures"],
    ["walking", "movement", "🚶", "Walking/pacing", "Gentle movement to release energy"],
    ["stretching", "movement", "🤸", "Stretching", "Release muscle tension"],
    ["exercise", "movement", "💪", "Exercise", "Burn off anxious energy"],
    ["positive-self-talk", "cognitive", "💭", "Positive self-talk", "Reassuring yourself"],
    ["reality-check", "cognitive", "🔍", "Reality checking", "Is this thought realistic?"],
    ["mindfulness", "cognitive", "🧘", "Mindfulness", "Present moment awareness"],
    ["call-someone", "social", "📞", "Call someone", "Reach out for support"],
    ["remove-from-situation", "social", "🚪", "Leave the situation", "Take a break from triggers"],
    ["music", "sensory", "🎵", "Calming music", "Soothing sounds"],
    ["weighted-blanket", "sensory", "🛏️", "Weighted blanket", "Deep pressure comfort"],
    ["aromatherapy", "sensory", "🌸", "Aromatherapy", "Calming scents"],
    ["medication", "emergency", "💊", "PRN medication", "As-needed anxiety medication"],
    ["crisis-hotline", "emergency", "🆘", "Crisis hotline", "Professional support"],
    ["safe-space", "emergency", "🏠", "Go to safe space", "Your comfort zone"],
  ] as const
).map(([value, group, emoji, label, description]) => ({ value, group, emoji, label, description }));

export const DURATIONS = [
  "Less than 5 minutes", "5-15 minutes", "15-30 minutes", "30 minutes - 1 hour", "1-2 hours", "2-4 hours", "Most of the day",
  "All day", "Multiple days",
] as const;

export const ONSET_SPEEDS = [
  "Gradual (built up slowly)", "Moderate (noticed within minutes)", "Sudden (hit like a wave)", "Instant (0 to panic immediately)",
] as const;

export const SOCIAL_CONTEXTS = [
  "Alone", "With family", "With friends", "With strangers", "In a crowd", "At work/school", "Online/social media",
  "On the phone", "In a meeting", "Public speaking",
] as const;

export const AFTERMATH = [
  "Exhausted", "Relieved", "Embarrassed", "Ashamed", "Proud (handled it well)", "Confused", "Angry", "Sad", "Numb",
  "Grateful for support", "More anxious", "Physically drained", "Emotionally raw", "Hopeful",
] as const;

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "mind-mood", name: "Mind & Mood", icon: "🧠", description: "Mood / depression tracking", path: "/mental-health" },
  { id: "sleep", name: "Sleep", icon: "😴", description: "Sleep ↔ anxiety correlation", path: "/sleep" },
  { id: "medications", name: "Medications", icon: "💊", description: "PRN benzo / SSRI tracking", path: "/medications" },
  { id: "crisis-support", name: "Crisis Support", icon: "🆘", description: "988 + safety planning", path: "/crisis-support" },
];

export const EMERGENCY_CRITERIA = [
  'Thoughts of suicide, dying, or "not being here" — call/text 988 (Suicide & Crisis Lifeline)',
  `Urges to harm yourself — reach out NOW: 988 (call/text) or chat at ${LIFELINE_CHAT_ADDRESS}`,
  "Intrusive thoughts about harming yourself or others that feel hard to resist",
  "Feeling completely hopeless, like nothing will ever get better",
  "Considering the means / making a plan — this is an emergency, please call 988 or 911",
  "Substance use combined with crisis thoughts — extra-high risk",
  "Recent loss / trauma combined with severe anxiety + isolation",
  "Severe panic with chest pain that doesn't resolve — also rule out cardiac (use Cardiac tracker)",
  "Anything that feels different, scarier, or worse than your typical anxiety",
] as const;

export const SAVE_MESSAGES = [
  "Anxiety entry saved! The worry sprites are organizing your feelings with care! 💜✨",
  "Your brave tracking has been logged! The anxiety angels are cheering for your self-awareness! 🌟",
  "Panic documented with love! The overwhelm pixies are taking gentle notes! 🧚‍♀️💖",
  "Meltdown recorded! The sensory goblins understand and are sending virtual hugs! 🤗",
  "Your anxiety journey is being witnessed with compassion! The support sprites approve! 💫",
  "Entry saved! The coping strategy elves are proud of your efforts! 🧝‍♀️✨",
  "Anxiety data logged! Your brain goblins are grateful for the attention and care! 🧠💜",
  "Tracking complete! The mental health fairies are dancing for your courage! 🧚‍♂️🌈",
] as const;

/** The message of the current second, or the plain fallback. */
export function saveMessage(now: number = Date.now()): string {
  return messageOfSecond(SAVE_MESSAGES, now) ?? "Anxiety logged 💜";
}

const inCrisis = (v: FormValues) => v.suicidalIdeation === true || v.selfHarmUrges === true;

export function getRedFlags(v: FormValues): string[] {
  const flags: string[] = [];
  const panic = numeric(v.panicLevel);
  if (v.suicidalIdeation === true) {
    flags.push(`Thoughts of suicide / dying — please reach out: 988 (call or text), ${LIFELINE_CHAT_ADDRESS} for chat. You don't have to be alone in this.`);
  }
  if (v.selfHarmUrges === true) {
    flags.push("Urges to harm yourself — please reach out NOW: 988 (call/text). If urges feel imminent, call 911 or go to ER.");
  }
  if (v.intrusiveThoughtsHarm === true) {
    flags.push("Intrusive thoughts about harm — these are usually anxiety/OCD, not intent. But if hard to resist, reach out: 988.");
  }
  if (v.feelingHopeless === true && inCrisis(v)) flags.push("Hopelessness + crisis thoughts — this combination is a high-risk pattern. 988 NOW.");
  if (v.hospitalizationConsidered === true) {
    flags.push("If you're considering hospitalization, that's a signal to get evaluated. Call 988, your therapist, or go to ER.");
  }
  const chest = listOf(v.physicalSymptoms).some((s) => typeof s === "string" && /chest|heart/i.test(s));
  if (panic !== null && panic >= 8 && chest) {
    flags.push(
      "Severe panic with chest symptoms — anxiety can mimic heart attack, but heart attack can also mimic panic. If you're unsure, document in Cardiac tracker too and consider ER evaluation.",
    );
  }
  return flags;
}

export function getImmediateActions(v: FormValues): string[] {
  const actions: string[] = [];
  if (inCrisis(v)) {
    actions.push(
      "988 — call or text. Available 24/7. Free. Confidential. They will NOT automatically dispatch police; you can ask for chat-only support.",
      "Crisis Text Line: text HOME to 741741.",
      "If alone and unsafe: remove access to means (medications, weapons), tell someone you trust where you are, get to a safer space if possible.",
    );
  }
  if ((numeric(v.panicLevel) ?? 0) >= 7) {
    actions.push(
      "5-4-3-2-1 grounding: name 5 things you see, 4 you can touch, 3 you hear, 2 you smell, 1 you taste. Slows the spiral.",
      "Box breathing: in 4, hold 4, out 4, hold 4. Repeat 4 cycles. Resets vagal tone.",
    );
  }
  return actions;
}
