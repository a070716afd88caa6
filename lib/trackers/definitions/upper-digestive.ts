// Upper digestive definition: the episode types the engines label entries by,
// and the symptoms, severity levels, triggers and treatments of the page.
import { BADGE, type EpisodeType, type Option, episodeTypeLookup } from "./shape";

export const EPISODE_TYPES: readonly EpisodeType[] = [
  { id: "nausea", name: "Nausea Episode", icon: "🤢", description: "General nausea, morning sickness, motion sickness", color: BADGE.green },
  { id: "reflux", name: "Reflux/Heartburn", icon: "🔥", description: "GERD, acid reflux, heartburn symptoms", color: BADGE.destructive },
  { id: "gastroparesis", name: "Gastroparesis", icon: "🐌", description: "Delayed gastric emptying, early satiety", color: BADGE.purple },
  { id: "indigestion", name: "Indigestion", icon: "😵", description: "General stomach upset, discomfort after eating", color: BADGE.warning },
  { id: "general", name: "General Upper GI", icon: "🤮", description: "Mixed or other upper digestive symptoms", color: BADGE.blue },
];
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

type Described = { value: string; emoji: string; description: string };

export const SYMPTOMS: readonly Described[] = [
  { value: "nausea", emoji: "🤢", description: "Feeling sick to stomach" },
  { value: "vomiting", emoji: "🤮", description: "Actually throwing up" },
  { value: "heartburn", emoji: "🔥", description: "Burning sensation in chest" },
  { value: "acid_reflux", emoji: "⬆️", description: "Stomach acid coming up" },
  { value: "indigestion", emoji: "😵", description: "Difficulty digesting food" },
  { value: "bloating", emoji: "🎈", description: "Feeling full and swollen" },
  { value: "stomach_pain", emoji: "😣", description: "Pain in stomach area" },
  { value: "burping", emoji: "💨", description: "Excessive belching" },
];

export const SEVERITIES: readonly Described[] = [
  { value: "mild", emoji: "😐", description: "Noticeable but manageable" },
  { value: "moderate", emoji: "😣", description: "Uncomfortable, affecting activities" },
  { value: "severe", emoji: "😫", description: "Very painful, hard to function" },
  { value: "extreme", emoji: "😱", description: "Unbearable, need immediate help" },
];

export const TRIGGERS = [
  "Spicy food", "Dairy", "Gluten", "Caffeine", "Alcohol", "Stress", "Eating too fast", "Large meals", "Fatty foods",
  "Citrus", "Tomatoes", "Chocolate", "Other",
] as const;

export const TREATMENTS = [
  "Antacids", "Ginger", "Peppermint tea", "Small frequent meals", "Avoid triggers", "Rest", "Medications", "Heat pad",
  "Deep breathing", "Other",
] as const;

export const SAVE_MESSAGES = [
  "Upper digestive quorv documented! The stomach sprites are taking notes! 🤢✨",
  "Your tummy troubles have been logged by the nausea gnomes! 🧚♀️",
  "Digestive drama saved! The heartburn hobgoblins approve! 🔥",
  "Your stomach saga has been recorded by the indigestion imps! 🧚♂️",
  "Upper GI entry logged! The reflux fairies are pleased! 💫",
] as const;

/** A stored symptom value as shown: "_" reads as a blank. */
export const symptomName = (value: string) => value.replace(/_/g, " ");
export const symptomOf = (value: string) => SYMPTOMS.find((s) => s.value === value);

export const SYMPTOM_OPTIONS: readonly Option[] = SYMPTOMS.map((s) => ({
  value: s.value,
  label: `${s.emoji} ${symptomName(s.value)} — ${s.description}`,
}));
export const SEVERITY_OPTIONS: readonly Option[] = SEVERITIES.map((s) => ({ value: s.value, label: `${s.emoji} ${s.value} - ${s.description}` }));
