// Brain fog definition: one kind of entry, and the symptoms, fog levels,
// triggers and treatments the page offers.
import { BADGE, type EpisodeType, type Option, episodeTypeLookup } from "./shape";

export const EPISODE_TYPES: readonly EpisodeType[] = [
  { id: "general", name: "Brain Fog", icon: "🧠", description: "Cognitive symptoms and fog level", color: BADGE.blue },
];
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

type Described = { value: string; emoji: string; description: string };

export const SYMPTOMS: readonly Described[] = [
  { value: "memory_issues", emoji: "🧠", description: "Trouble remembering things" },
  { value: "word_finding", emoji: "💭", description: "Can't find the right words" },
  { value: "concentration", emoji: "🎯", description: "Difficulty focusing" },
  { value: "mental_fatigue", emoji: "😴", description: "Brain feels tired" },
  { value: "confusion", emoji: "😵", description: "Feeling confused or mixed up" },
  { value: "slow_processing", emoji: "🐌", description: "Thinking feels slow" },
  { value: "conversation_trouble", emoji: "💬", description: "Hard to follow conversations" },
  { value: "reading_difficulty", emoji: "📖", description: "Trouble reading/comprehending" },
  { value: "multitasking", emoji: "🤹", description: "Can't handle multiple tasks" },
  { value: "mental_cloudiness", emoji: "☁️", description: "Mind feels foggy/cloudy" },
  { value: "decision_making", emoji: "🤔", description: "Hard to make decisions" },
  { value: "organizing_thoughts", emoji: "🗂️", description: "Can't organize thoughts" },
];

/** A stored symptom as shown: its emoji and description, or the value itself when unknown. */
export function symptomText(value: string): string {
  const known = SYMPTOMS.find((s) => s.value === value);
  return known ? `${known.emoji} ${known.description}` : value;
}

export const SYMPTOM_OPTIONS: readonly Option[] = SYMPTOMS.map((s) => ({ value: s.value, label: `${s.emoji} ${s.description}` }));

const LEVEL_WORDS: Record<string, string> = { "1": "Minimal", "5": "Moderate", "10": "Severe" };
export const FOG_LEVELS: readonly Option[] = Array.from({ length: 10 }, (_, i) => {
  const value = String(i + 1);
  return LEVEL_WORDS[value] ? { value, label: value, description: LEVEL_WORDS[value] } : { value, label: value };
});

export const TRIGGERS = [
  "Stress", "Poor sleep", "Dehydration", "Medication", "Illness", "Hormones", "Weather changes", "Overexertion",
  "Screen time", "Noise", "Crowds", "Other",
] as const;

export const TREATMENTS = [
  "Rest", "Hydration", "Fresh air", "Meditation", "Light exercise", "Breaks", "Reduce stimulation", "Medication",
  "Sleep", "Nutrition", "Other",
] as const;

export const SAVE_MESSAGES = [
  "Brain fog documented! The cognitive gremlins are taking notes! 🧠✨",
  "Your mental mist has been logged by the fog fairies! 🌫️",
  "Cognitive quorv saved! The memory sprites approve! 💭",
  "Your brain fog saga has been recorded by the clarity gnomes! 🧚♂️",
  "Mental fog entry logged! The concentration pixies are pleased! ✨",
] as const;
