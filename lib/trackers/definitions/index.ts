// Every tracker definition by its key, and the live red-flag panel that the
// entry dialogs build from a definition's rules.
import * as adrenal from "./adrenal";
import { anxietyDefinition } from "./anxiety";
import { autoimmuneDefinition } from "./autoimmune";
import { bathroomDefinition } from "./bathroom";
import { cardiacDefinition } from "./cardiac";
import { dysautonomiaDefinition } from "./dysautonomia";
import * as ent from "./ent";
import { foodAllergensDefinition } from "./food-allergens";
import * as gu from "./gu";
import { headPainDefinition } from "./head-pain";
import { jointDefinition } from "./joint";
import { mentalHealthDefinition } from "./mental-health";
import { neuroDefinition } from "./neuro";
import { painDefinition } from "./pain";
import { respiratoryDefinition } from "./respiratory";
import { seizureDefinition } from "./seizure";
import { type EpisodeType, type FormValues, SEVERITY_LEVELS, type TrackerDefinition, episodeTypeLookup } from "./shape";
import { skinDefinition } from "./skin";
import * as thyroid from "./thyroid";

const DEFINITION_KEYS = [
  "seizure", "cardiac", "dysautonomia", "head-pain", "respiratory", "neuro", "bathroom", "food-allergens",
  "upper-digestive", "autoimmune", "pain", "joint", "skin", "mental-health", "anxiety", "gu", "adrenal", "thyroid", "ent",
] as const;
export type DefinitionKey = (typeof DEFINITION_KEYS)[number];

/** Upper-digestive types live only here; its page keeps no definition module of its own. */
export const UPPER_DIGESTIVE_TYPES: readonly EpisodeType[] = [
  { id: "nausea", name: "Nausea Episode", icon: "🤢", description: "General nausea, morning sickness, motion sickness", color: "bg-green-100 text-green-800 border-green-200" },
  { id: "reflux", name: "Reflux/Heartburn", icon: "🔥", description: "GERD, acid reflux, heartburn symptoms", color: "bg-destructive/10 text-destructive border-destructive/20" },
  { id: "gastroparesis", name: "Gastroparesis", icon: "🐌", description: "Delayed gastric emptying, early satiety", color: "bg-purple-100 text-purple-800 border-purple-200" },
  { id: "indigestion", name: "Indigestion", icon: "😵", description: "General stomach upset, discomfort after eating", color: "bg-warning/10 text-warning border-warning/20" },
  { id: "general", name: "General Upper GI", icon: "🤮", description: "Mixed or other upper digestive symptoms", color: "bg-blue-100 text-blue-800 border-blue-200" },
];

/** A template tracker (one row per entry): its types, levels and warning boxes. */
const template = (module: Pick<TrackerDefinition, "EPISODE_TYPES" | "getEpisodeType" | "getWarnings">): TrackerDefinition => ({
  EPISODE_TYPES: module.EPISODE_TYPES,
  getEpisodeType: module.getEpisodeType,
  getWarnings: module.getWarnings,
  SEVERITY_LEVELS,
});

export const DEFINITIONS = {
  seizure: seizureDefinition,
  cardiac: cardiacDefinition,
  dysautonomia: dysautonomiaDefinition,
  "head-pain": headPainDefinition,
  respiratory: respiratoryDefinition,
  neuro: neuroDefinition,
  bathroom: bathroomDefinition,
  "food-allergens": foodAllergensDefinition,
  "upper-digestive": { EPISODE_TYPES: UPPER_DIGESTIVE_TYPES, getEpisodeType: episodeTypeLookup(UPPER_DIGESTIVE_TYPES) },
  autoimmune: autoimmuneDefinition,
  pain: painDefinition,
  joint: jointDefinition,
  skin: skinDefinition,
  "mental-health": mentalHealthDefinition,
  anxiety: anxietyDefinition,
  gu: template(gu),
  adrenal: template(adrenal),
  thyroid: template(thyroid),
  ent: template(ent),
} satisfies Record<DefinitionKey, TrackerDefinition>;

export interface RedFlagPanel {
  heading: string;
  flags: string[];
  /** Shown after "If this is happening RIGHT NOW:". */
  nowText: string;
  /** Shown after "If this is in the PAST and resolved:". */
  pastText: string;
  actionsHeading?: string;
  actions: string[];
  footer: string;
}

export const RED_FLAG_TEXTS = {
  heading: "🚨 Red flags detected",
  nowLabel: "If this is happening RIGHT NOW:",
  nowText: " call 911. Documenting can wait.",
  pastLabel: "If this is in the PAST and resolved:",
  footer: "Automated heuristic, not a diagnosis. When in doubt, call 911.",
} as const;

/**
 * What the entry dialog's warning panel shows for the form's current values:
 * null while no rule trips (immediate actions alone never open it). The panel
 * only informs; saving is never blocked by it.
 */
export function redFlagPanel(
  definition: Pick<TrackerDefinition, "getRedFlags" | "getImmediateActions">,
  values: FormValues,
  page: { pastText: string; actionsHeading?: string },
): RedFlagPanel | null {
  const flags = definition.getRedFlags?.(values) ?? [];
  if (flags.length === 0) return null;
  return {
    heading: RED_FLAG_TEXTS.heading,
    flags,
    nowText: RED_FLAG_TEXTS.nowText,
    pastText: page.pastText,
    actionsHeading: page.actionsHeading,
    actions: definition.getImmediateActions?.(values) ?? [],
    footer: RED_FLAG_TEXTS.footer,
  };
}
