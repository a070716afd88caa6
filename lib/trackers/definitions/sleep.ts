// The sleep tracker's option lists: every value with its emoji and the text the user sees.
import type { Option } from "./shape";

export type SleepOption = Option & { emoji: string };

const opt = (value: string, emoji: string, label: string, description?: string): SleepOption => ({
  value,
  emoji,
  label,
  ...(description ? { description } : {}),
});

export const SLEEP_QUALITIES: readonly SleepOption[] = [
  opt("Great", "😴", "Great", "Slept like a dream goblin!"),
  opt("Okay", "😌", "Okay", "Decent rest, could be better"),
  opt("Restless", "😕", "Restless", "Tossed and turned"),
  opt("Terrible", "😫", "Terrible", "The sleep demons won"),
];

export const WAKE_FEELINGS: readonly SleepOption[] = [
  opt("refreshed", "🌟", "Refreshed"),
  opt("okay", "😐", "Okay"),
  opt("groggy", "😵‍💫", "Groggy"),
  opt("exhausted", "😩", "Exhausted"),
  opt("pain", "😣", "Woke in Pain"),
];

export const DREAM_TYPES: readonly SleepOption[] = [
  opt("none", "💭", "None remembered"),
  opt("pleasant", "🌈", "Pleasant dreams"),
  opt("vivid", "🎨", "Vivid dreams"),
  opt("nightmare", "👹", "Nightmares"),
  opt("lucid", "✨", "Lucid dreaming"),
];

export const SLEEP_DISRUPTIONS: readonly SleepOption[] = [
  opt("none", "✅", "None - slept through"),
  opt("bathroom", "🚽", "Bathroom"),
  opt("pain", "💢", "Pain"),
  opt("anxiety", "😰", "Anxiety/racing thoughts"),
  opt("nightmare", "😱", "Nightmare"),
  opt("noise", "📢", "Noise"),
  opt("temperature", "🌡️", "Too hot/cold"),
  opt("partner", "👥", "Partner/person"),
  opt("pet", "🐾", "Pet"),
  opt("child", "👶", "Child"),
  opt("breathing", "😮‍💨", "Breathing issues"),
  opt("restless", "🦵", "Restless legs"),
  opt("unknown", "❓", "Unknown reason"),
];

export const PRE_SLEEP_FACTORS: readonly SleepOption[] = [
  opt("caffeine", "☕", "Caffeine (6hrs before)"),
  opt("alcohol", "🍷", "Alcohol"),
  opt("heavy-meal", "🍔", "Heavy meal"),
  opt("screen-time", "📱", "Screen time (1hr before)"),
  opt("exercise", "🏃", "Exercise"),
  opt("stress", "😤", "Stressful day"),
  opt("relaxation", "🧘", "Relaxation/meditation"),
  opt("reading", "📚", "Reading"),
  opt("bath", "🛁", "Bath/shower"),
  opt("late-work", "💼", "Working late"),
  opt("nap", "😴", "Napped during day"),
  opt("medication", "💊", "Took medication"),
];

export const SLEEP_AIDS: readonly SleepOption[] = [
  opt("none", "❌", "None"),
  opt("melatonin", "🌙", "Melatonin"),
  opt("prescription", "💊", "Prescription sleep med"),
  opt("otc", "🏪", "OTC sleep aid"),
  opt("cbd", "🌿", "CBD/Cannabis"),
  opt("herbal-tea", "🍵", "Herbal tea"),
  opt("white-noise", "🔊", "White noise"),
  opt("weighted-blanket", "🛏️", "Weighted blanket"),
  opt("eye-mask", "😎", "Eye mask"),
  opt("earplugs", "👂", "Earplugs"),
  opt("fan", "🌀", "Fan"),
  opt("asmr", "🎧", "ASMR/Sleep sounds"),
  opt("breathing", "🌬️", "Breathing exercises"),
];

export const SLEEP_ENVIRONMENT_ISSUES: readonly SleepOption[] = [
  opt("none", "✅", "Environment was fine"),
  opt("too-hot", "🥵", "Too hot"),
  opt("too-cold", "🥶", "Too cold"),
  opt("too-bright", "💡", "Too bright"),
  opt("too-noisy", "📢", "Too noisy"),
  opt("uncomfortable-bed", "🛏️", "Uncomfortable bed"),
  opt("unfamiliar", "🏨", "Unfamiliar place"),
];

export const SLEEP_SAVE_MESSAGES = [
  "The dream goblins approve of your slumber documentation! 😴✨",
  "Sleep data saved! The pillow pixies are pleased! 🧚‍♀️💤",
  "Your sleep adventure has been logged by the snooze sprites! 🌙",
  "The rest realm has recorded your journey! Sweet dreams! 💫",
  "Sleep entry captured! The drowsy dragons are satisfied! 🐉💤",
  "The mattress monsters are happy with your documentation! 🛏️",
  "Zzz data transmitted to the dream dimension! 💭✨",
  "The sleep fairies have blessed your entry! 🧚💤",
] as const;

/** The option of a stored value, or undefined for one not in the list. */
export const findOption = (options: readonly SleepOption[], value: unknown) => options.find((o) => o.value === value);

/** "😴 Great"-style chip text. */
export const chipText = (o: SleepOption) => `${o.emoji} ${o.label}`;
