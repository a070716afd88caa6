// The sensory processing tracker's own rules: its option lists, the stored
// shape around the form (time, compatibility fields, copied lists), the
// history's date line and the patterns.
import { format } from "date-fns";
import { excludeNopeTagged } from "@/lib/store/systemTags";
import { meanOf, topCounts } from "./entry-log";
import type { TrackerEntry } from "./storage";
import { newestByDateTime, stampTimedEntry, withTimestamp } from "./timed-entry";

export const SENSORY_ENTRY_TYPES = [
  { value: "overload", emoji: "🌪️", label: "Sensory Overload", description: "Too much sensory input, feeling overwhelmed" },
  { value: "toolkit", emoji: "🧰", label: "Sensory Toolkit", description: "Document preferences, comfort items & safe spaces" },
] as const;

/** The type of a stored entry; an unknown type shows as its stored value. */
export function sensoryTypeOf(value: unknown): { emoji: string; label: string } {
  return SENSORY_ENTRY_TYPES.find((t) => t.value === value) ?? { emoji: "🌈", label: typeof value === "string" ? value : "" };
}

export const SENSES = [
  "Auditory (sound)", "Visual (light/sight)", "Tactile (touch)", "Olfactory (smell)", "Gustatory (taste)", "Vestibular (balance/movement)",
  "Proprioceptive (body awareness)", "Interoceptive (internal body signals)", "Temperature", "Texture", "Pressure", "Vibration",
] as const;

export const SENSORY_TRIGGERS = [
  "Loud noises", "Sudden sounds", "Multiple conversations", "Background noise", "Bright lights", "Fluorescent lighting", "Flashing lights",
  "Crowds", "Unexpected touch", "Rough textures", "Tight clothing", "Strong smells", "Chemical odors", "Food smells", "Temperature changes",
  "Hot weather", "Cold weather", "Humidity", "Wind", "Being rushed", "Interruptions", "Multitasking demands", "Social pressure",
  "Eye contact expectations", "Small talk requirements",
] as const;

export const OVERLOAD_EFFECTS = [
  "Feeling overwhelmed", "Need to escape/leave", "Irritability/anger", "Anxiety/panic", "Difficulty thinking clearly",
  'Feeling "fuzzy" or disconnected', "Physical tension", "Headache", "Nausea", "Dizziness", "Fatigue", "Emotional meltdown",
  "Shutdown/withdrawal", "Stimming increase", "Difficulty speaking", "Hypersensitivity to everything", 'Feeling "raw" or exposed',
  "Need for deep pressure", "Need for movement", "Need for stillness",
] as const;

export const RECOVERY_STRATEGIES = [
  "Remove from triggering environment", "Find quiet space", "Use sensory tools", "Deep breathing", "Progressive muscle relaxation",
  "Gentle movement/stretching", "Stimming (self-soothing movements)", "Listen to calming music", "Use weighted blanket",
  "Take a warm bath/shower", "Drink water", "Eat something comforting", "Rest/sleep", "Talk to supportive person", "Write/journal",
  "Engage in special interest", "Pet therapy animal", "Aromatherapy", "Meditation/mindfulness", "Time in nature",
] as const;

type Tool = { value: string; group: string; emoji: string; label: string; description: string };
const tool = (group: string, value: string, emoji: string, label: string, description: string): Tool => ({ value, group, emoji, label, description });

export const SENSORY_TOOLS: readonly Tool[] = [
  tool("audio", "noise-canceling-headphones", "🎧", "Noise-canceling headphones", "Block out overwhelming sounds"),
  tool("audio", "earplugs", "👂", "Earplugs", "Reduce sound intensity"),
  tool("audio", "white-noise", "🌊", "White noise machine", "Mask distracting sounds"),
  tool("audio", "calming-music", "🎵", "Calming music/sounds", "Soothing audio input"),
  tool("visual", "sunglasses", "🕶️", "Sunglasses", "Reduce bright light"),
  tool("visual", "tinted-glasses", "👓", "Tinted glasses", "Filter harsh lighting"),
  tool("visual", "eye-mask", "😴", "Eye mask/sleep mask", "Block out light completely"),
  tool("visual", "dim-lighting", "🕯️", "Dim/soft lighting", "Gentle light sources"),
  tool("tactile", "weighted-blanket", "🛏️", "Weighted blanket", "Deep pressure comfort"),
  tool("tactile", "fidget-toys", "🧸", "Fidget toys", "Tactile stimulation"),
  tool("tactile", "stress-ball", "⚽", "Stress ball", "Squeeze for regulation"),
  tool("tactile", "soft-textures", "🧸", "Soft textures", "Comforting materials"),
  tool("tactile", "compression-clothing", "👕", "Compression clothing", "Gentle pressure"),
  tool("movement", "rocking-chair", "🪑", "Rocking chair", "Rhythmic movement"),
  tool("movement", "swing", "🏊", "Swing", "Vestibular input"),
  tool("movement", "exercise-ball", "⚽", "Exercise ball", "Bouncing movement"),
  tool("movement", "walking", "🚶", "Walking/pacing", "Rhythmic movement"),
  tool("environment", "quiet-space", "🤫", "Quiet space", "Low-stimulation area"),
  tool("environment", "personal-space", "🫧", "Personal space bubble", "Physical boundaries"),
  tool("environment", "comfort-items", "🧸", "Comfort items", "Familiar objects"),
  tool("communication", "communication-cards", "💬", "Communication cards", "Non-verbal communication"),
  tool("communication", "text-communication", "📱", "Text/written communication", "Alternative to speaking"),
  tool("communication", "hand-signals", "✋", "Hand signals", "Simple gestures"),
];

/** A stored tool value by its emoji and label; a value not in the list is shown as itself. */
export function toolOf(value: string): { emoji: string | null; label: string } {
  const found = SENSORY_TOOLS.find((t) => t.value === value);
  return found ? { emoji: found.emoji, label: found.label } : { emoji: null, label: value };
}

export const ENVIRONMENT_PREFERENCES = [
  "Quiet spaces", "Dim lighting", "Natural lighting", "Consistent temperature", "Fresh air", "Minimal visual clutter", "Soft textures",
  "Familiar scents", "Personal space", "Predictable routines", "Clear expectations", "Minimal interruptions", "Comfortable seating",
  "Access to exits", "Control over environment",
] as const;

export const SENSORY_SOCIAL_CONTEXTS = [
  "Alone", "With family", "With close friends", "With acquaintances", "With strangers", "In small group (2-4 people)",
  "In medium group (5-10 people)", "In large group (10+ people)", "In crowd", "At work/school", "In public space", "Online/virtual interaction",
] as const;

export const SENSORY_SAVE_MESSAGES = [
  "Sensory experience documented! The sensory sprites are taking gentle notes! 🌈✨",
  "Your sensory journey has been logged with care! The comfort goblins approve! 🤗",
  "Sensory data saved! The overwhelm pixies understand and are sending soft hugs! 🧚♀️💜",
  "Entry recorded! The sensory fairies are organizing your patterns with love! ✨",
  "Your sensory needs have been witnessed! The accommodation elves are cheering! 🧝♀️",
  "Tracking complete! The sensory support sprites are proud of your self-awareness! 💖",
  "Sensory wisdom saved! Your sensory goblins are grateful for the attention! 🌟",
  "Entry logged! The comfort creatures are dancing for your brave documentation! 🦋🌈",
] as const;

/** Fields kept for readers of the older, fuller entry; the form has no input for them. */
const FIXED_FIELDS = {
  overloadDuration: "",
  recoveryTime: "",
  shutdownAfter: false,
  sensoryNeeds: [],
  comfortItems: [],
  avoidanceNeeds: [],
  timeOfDay: "",
  energyLevel: 5,
  stressLevel: 5,
  environmentalFactors: [],
  emotionalState: [],
  physicalState: [],
  copingEffectiveness: {},
  preventionAttempts: [],
  supportReceived: [],
  accommodationsUsed: [],
  accommodationsNeeded: [],
  patterns: [],
  triggers_identified: [],
  strategies_learned: [],
  accommodations_discovered: [],
};

/** What the form may leave out, stored empty. */
const EMPTY_FIELDS = {
  overloadType: [],
  overloadTriggers: [],
  overloadSymptoms: [],
  recoveryStrategies: [],
  sensoryTools: [],
  environmentPrefs: [],
  location: "",
  socialContext: "",
  notes: "",
  tags: [],
};

export const normalizeSensory = withTimestamp;
export const sensoryNewestFirst = newestByDateTime;

/** The stored shape of a formed entry: date and time, every list, the compatibility fields and the two copied lists. */
export function stampSensory(entry: TrackerEntry, previous: TrackerEntry | null, now: Date = new Date()): TrackerEntry {
  const stored = stampTimedEntry(entry, previous, now, { ...FIXED_FIELDS, ...EMPTY_FIELDS });
  return { ...stored, sensoryTriggers: [...(stored.overloadTriggers as string[])], copingStrategies: [...(stored.recoveryStrategies as string[])] };
}

/** "MMM d, yyyy 'at' h:mm a"; the raw date, " at " and time when they do not read as a moment. */
export function sensoryWhen(date: unknown, time: unknown): string {
  const d = typeof date === "string" ? date : "";
  const t = typeof time === "string" ? time : "";
  const moment = new Date(`${d}T${t}`);
  return Number.isNaN(moment.getTime()) ? `${d} at ${t}` : format(moment, "MMM d, yyyy 'at' h:mm a");
}

const strings = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

/** The first `shown` values, and how many more there are. */
export function firstOf(value: unknown, shown: number): { items: string[]; more: number } {
  const all = strings(value);
  return { items: all.slice(0, shown), more: Math.max(0, all.length - shown) };
}

/** The first `shown` values joined with ", ", then " +n more"; empty text for none. */
export function firstText(value: unknown, shown: number): string {
  const { items, more } = firstOf(value, shown);
  return items.join(", ") + (more > 0 ? ` +${more} more` : "");
}

/** The patterns tab's figures (entries tagged "nope" left out). */
export function sensoryPatterns(all: readonly TrackerEntry[]) {
  const entries = excludeNopeTagged(all);
  const overloads = entries.filter((e) => e.entryType === "overload");
  const level = (e: TrackerEntry) => (typeof e.overloadLevel === "number" ? e.overloadLevel : 0);
  return {
    total: entries.length,
    overloads: overloads.length,
    toolkits: entries.filter((e) => e.entryType === "toolkit").length,
    meanOverload: (meanOf(overloads.map(level)) ?? 0).toFixed(1),
    senses: topCounts(overloads, (e) => e.overloadType, 5),
    triggers: topCounts(overloads, (e) => e.overloadTriggers, 5),
    strategies: topCounts(overloads, (e) => e.recoveryStrategies, 5),
    tools: topCounts(entries, (e) => e.sensoryTools, 5),
  };
}
