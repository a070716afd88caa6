// Every tracker definition by its key, and the live red-flag panel that the
// entry dialogs build from a definition's rules.
import * as adrenal from "./adrenal";
import * as anxiety from "./anxiety";
import * as autoimmune from "./autoimmune";
import * as bathroom from "./bathroom";
import * as cardiac from "./cardiac";
import * as dysautonomia from "./dysautonomia";
import * as ent from "./ent";
import * as foodAllergens from "./food-allergens";
import * as gu from "./gu";
import * as headPain from "./head-pain";
import * as joint from "./joint";
import * as linesTubes from "./lines-tubes";
import * as mentalHealth from "./mental-health";
import * as neuro from "./neuro";
import * as pain from "./pain";
import * as postpartum from "./postpartum";
import * as respiratory from "./respiratory";
import * as seizure from "./seizure";
import type { FormValues, TrackerDefinition } from "./shape";
import * as skin from "./skin";
import * as thyroid from "./thyroid";
import * as upperDigestive from "./upper-digestive";

export const DEFINITION_KEYS = [
  "seizure", "cardiac", "dysautonomia", "head-pain", "respiratory", "neuro", "bathroom", "food-allergens",
  "upper-digestive", "autoimmune", "pain", "joint", "skin", "mental-health", "anxiety", "gu", "adrenal", "thyroid", "ent", "lines-tubes", "postpartum",
] as const;
export type DefinitionKey = (typeof DEFINITION_KEYS)[number];

export const DEFINITIONS = {
  seizure,
  cardiac,
  dysautonomia,
  "head-pain": headPain,
  respiratory,
  neuro,
  bathroom,
  "food-allergens": foodAllergens,
  "upper-digestive": upperDigestive,
  autoimmune,
  pain,
  joint,
  skin,
  "mental-health": mentalHealth,
  anxiety,
  gu,
  adrenal,
  thyroid,
  ent,
  "lines-tubes": linesTubes,
  postpartum,
} satisfies Record<DefinitionKey, TrackerDefinition>;

export interface RedFlagPanel {
  heading: string;
  flags: string[];
  /** "If this is happening RIGHT NOW:", or the page's own wording. */
  nowLabel: string;
  nowText: string;
  /** "If this is in the PAST and resolved:", or the page's own wording. */
  pastLabel: string;
  pastText: string;
  actionsHeading?: string;
  actions: string[];
  /** Empty on pages whose panel has no footer. */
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
  page: { pastText: string; actionsHeading?: string; heading?: string; nowLabel?: string; nowText?: string; pastLabel?: string; footer?: string },
): RedFlagPanel | null {
  const flags = definition.getRedFlags?.(values) ?? [];
  if (flags.length === 0) return null;
  return {
    heading: page.heading ?? RED_FLAG_TEXTS.heading,
    flags,
    nowLabel: page.nowLabel ?? RED_FLAG_TEXTS.nowLabel,
    nowText: page.nowText ?? RED_FLAG_TEXTS.nowText,
    pastLabel: page.pastLabel ?? RED_FLAG_TEXTS.pastLabel,
    pastText: page.pastText,
    actionsHeading: page.actionsHeading,
    actions: definition.getImmediateActions?.(values) ?? [],
    footer: page.footer ?? RED_FLAG_TEXTS.footer,
  };
}
