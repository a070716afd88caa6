// The shape every tracker definition module shares, and the helpers that give
// the shared behaviour (fallback to "general", 1-10 severity labels, badges).

import { finiteNumber } from "../values";

export { finiteNumber as numeric };

export interface EpisodeType {
  id: string;
  name: string;
  icon: string;
  description: string;
  /** Badge classes; absent where the tracker's page supplies its own. */
  color?: string;
  /** Chart colour. */
  hex?: string;
}

export interface Option {
  value: string;
  label: string;
  description?: string;
  category?: string;
  color?: string;
}

export interface RelatedTracker {
  id: string;
  name: string;
  icon: string;
  description: string;
  path: string;
}

export interface SeverityLevel {
  value: number;
  label: string;
  color: string;
}

/** Values a red-flag rule reads; every field may be missing. */
export type FormValues = Readonly<Record<string, unknown>>;

export interface TrackerDefinition {
  EPISODE_TYPES: readonly EpisodeType[];
  getEpisodeType(id?: string | null): EpisodeType;
  getEpisodeColor?(id?: string | null): string;
  SEVERITY_SCALE?: readonly SeverityLevel[];
  getSeverityLabel?(value: number): string;
  getSeverityColor?(value: number): string;
  RELATED_TRACKERS?: readonly RelatedTracker[];
  EMERGENCY_CRITERIA?: readonly string[];
  getRedFlags?(values: FormValues): string[];
  getImmediateActions?(values: FormValues): string[];
  SAVE_MESSAGES?: readonly string[];
  /** The template trackers' titled warning boxes. */
  getWarnings?(values: FormValues): Warning[];
  SEVERITY_LEVELS?: readonly { level: number; label: string; color: string }[];
}

/** Badge classes by colour family or theme token (written out so the style build finds them). */
export const BADGE = {
  purple: "bg-purple-100 text-purple-800 border-purple-200",
  violet: "bg-violet-100 text-violet-800 border-violet-200",
  blue: "bg-blue-100 text-blue-800 border-blue-200",
  amber: "bg-amber-100 text-amber-800 border-amber-200",
  green: "bg-green-100 text-green-800 border-green-200",
  cyan: "bg-cyan-100 text-cyan-800 border-cyan-200",
  pink: "bg-pink-100 text-pink-800 border-pink-200",
  gray: "bg-gray-100 text-gray-800 border-gray-200",
  destructive: "bg-destructive/10 text-destructive border-destructive/20",
  destructiveStrong: "bg-destructive/20 text-destructive border-destructive/30",
  warning: "bg-warning/10 text-warning border-warning/20",
  muted: "bg-muted text-muted-foreground border-border",
} as const;

export const UNKNOWN_HEX = "#6b7280";

/** `getEpisodeType`: the type with the id, else the list's "general" type. */
export function episodeTypeLookup(types: readonly EpisodeType[]): (id?: string | null) => EpisodeType {
  const general = types.find((t) => t.id === "general") ?? types[types.length - 1];
  return (id) => (id ? types.find((t) => t.id === id) : undefined) ?? general;
}

/** `getEpisodeColor`: a chart colour per type id; a missing id gives the "general" colour. */
export function episodeColorLookup(types: readonly EpisodeType[]): (id?: string | null) => string {
  const general = types.find((t) => t.id === "general");
  return (id) => {
    if (!id) return general?.hex ?? UNKNOWN_HEX;
    return types.find((t) => t.id === id)?.hex ?? UNKNOWN_HEX;
  };
}

/** The ten-level 1-10 scale of the episode trackers. */
export function severityScale(topLabel = "Crisis (call 911)"): SeverityLevel[] {
  const labels = ["Very Mild", "Mild", "Mild-Moderate", "Moderate", "Moderate", "Moderate-Severe", "Severe", "Very Severe", "Extreme", topLabel];
  const color = (v: number) => (v === 1 ? "text-green-600" : v === 2 ? "text-green-500" : v <= 6 ? "text-warning" : "text-destructive");
  return labels.map((label, i) => ({ value: i + 1, label, color: color(i + 1) }));
}

export const SEVERITY_SCALE = severityScale();
/** The dysautonomia scale names its top level plainly. */
export const SEVERITY_SCALE_CRISIS = severityScale("Crisis");

export function severityLookups(scale: readonly SeverityLevel[]) {
  return {
    getSeverityLabel: (value: number) => scale.find((l) => l.value === value)?.label ?? "Unknown",
    getSeverityColor: (value: number) => scale.find((l) => l.value === value)?.color ?? "text-gray-500",
  };
}

/** Levels of the template trackers (gu, adrenal, thyroid, ent). */
export const SEVERITY_LEVELS: readonly { level: number; label: string; color: string }[] = [
  "Minimal", "Very mild", "Mild", "Mild-moderate", "Moderate", "Moderate", "Moderate-severe", "Severe", "Very severe", "Crisis",
].map((label, i) => ({
  level: i + 1,
  label,
  color: i < 3 ? "text-muted-foreground" : i < 7 ? "text-warning" : "text-destructive",
}));

export function listOf(value: unknown): readonly unknown[] {
  return Array.isArray(value) ? value : [];
}

/** The save message of the current whole second (the pages that pick by the clock). */
export function messageOfSecond(messages: readonly string[], now: number = Date.now()): string | undefined {
  return messages[Math.floor(now / 1000) % messages.length];
}

/** One save message at random with equal chance. */
export function randomMessage(messages: readonly string[], random: () => number = Math.random): string {
  return messages[Math.floor(random() * messages.length)];
}

/** A live warning box of the one-row-per-entry trackers: destructive or in the warning colour. */
export interface Warning {
  level: "destructive" | "warning";
  title?: string;
  /** Shown as separate lines. */
  lines: readonly string[];
}

/** Value/label options from pairs, with an optional description. */
export function options(rows: readonly (readonly [string, string, string?])[]): Option[] {
  return rows.map(([value, label, description]) => (description === undefined ? { value, label } : { value, label, description }));
}

/** Value/label options that carry a category. */
export function categorised(rows: readonly (readonly [string, string, string])[]): Option[] {
  return rows.map(([value, label, category]) => ({ value, label, category }));
}

/** The whole-number reading of a number field. */
export function whole(value: unknown): number | null {
  const n = finiteNumber(value);
  return n === null ? null : Math.trunc(n);
}
