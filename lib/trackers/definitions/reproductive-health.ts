// The reproductive-health tracker's option lists and a new day's defaults.
import type { Option } from "./shape";

export const FLOW_LEVELS = [
  { value: "none", label: "None", emoji: "⚪" },
  { value: "spotting", label: "Spotting", emoji: "🔴" },
  { value: "light", label: "Light", emoji: "🩸" },
  { value: "medium", label: "Medium", emoji: "🔴" },
  { value: "heavy", label: "Heavy", emoji: "🩸" },
] as const;

export const flowEmoji = (flow: unknown) => FLOW_LEVELS.find((f) => f.value === flow)?.emoji ?? "⚪";

export const OPK_RESULTS: readonly Option[] = [
  { value: "negative", label: "Negative" },
  { value: "low", label: "Low" },
  { value: "high", label: "High" },
  { value: "peak", label: "Peak" },
];

export const CERVICAL_FLUIDS: readonly Option[] = [
  { value: "dry", label: "Dry" },
  { value: "sticky", label: "Sticky" },
  { value: "creamy", label: "Creamy" },
  { value: "watery", label: "Watery" },
  { value: "egg-white", label: "Egg-white" },
  { value: "spotting", label: "Spotting" },
];

export const FERNING_PATTERNS: readonly Option[] = [
  { value: "none", label: "No Ferning" },
  { value: "partial", label: "Partial Ferning" },
  { value: "full", label: "Full Ferning" },
];

export const CYCLE_MOODS = ["happy", "sad", "irritable", "anxious", "calm", "energetic", "tired", "emotional", "stable", "moody", "other"] as const;
export const CYCLE_SYMPTOMS = [
  "cramps", "headache", "bloating", "breast tenderness", "back pain", "nausea", "acne", "food cravings", "insomnia", "fatigue", "other",
] as const;
export const FERTILITY_SYMPTOMS = [
  "ovary twinge", "wetness", "cervical position change", "increased libido", "breast changes", "mild cramping", "spotting",
] as const;
export const LIBIDO_LABELS = [
  "none", "very low", "low", "lowish", "below usual", "middling", "above usual", "noticeable", "high", "very high", "extremely high",
] as const;

/** One day's record, as stored in the row's content. */
export type CycleDay = {
  flow: string;
  pain: number;
  mood: string[];
  symptoms: string[];
  libido: number;
  cervicalFluid: string | null;
  bbt: number | null;
  energyLevel: string;
  fertilitySymptoms: string[];
  opk: string | null;
  ferning: string | null;
  spermEggExposure: boolean;
  lmpDate: string | null;
  notes: string;
  tags: string[];
};

/** A stored day with the row it came from. */
export type CycleEntry = CycleDay & { id: string; date: string; created_at?: string; updated_at?: string };

export const NEW_DAY: CycleDay = {
  flow: "none",
  pain: 0,
  mood: [],
  symptoms: [],
  libido: 0,
  cervicalFluid: "",
  bbt: null,
  energyLevel: "",
  fertilitySymptoms: [],
  opk: null,
  ferning: null,
  spermEggExposure: false,
  lmpDate: null,
  notes: "",
  tags: [],
};

export const HIDE_FERTILITY_PREF = "quorv-hide-fertility-features";
