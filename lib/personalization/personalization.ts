// About You: the name, pronouns and words a profile wants the app to use, each
// kept as its own per-profile preference.
import { getPref, setPref } from "@/lib/prefs";

export type Personalization = {
  name: string;
  pronouns: string;
  pronounsCustom: string;
  pronounsInExports: boolean;
  gender: string;
  reproEnabled: boolean;
  parentTerm: string;
  feedingTerm: string;
};

export const PERSONALIZATION_KEYS: Record<keyof Personalization, string> = {
  name: "quorv-personalization-name",
  pronouns: "quorv-personalization-pronouns",
  pronounsCustom: "quorv-personalization-pronouns-custom",
  pronounsInExports: "quorv-personalization-pronouns-exports",
  gender: "quorv-personalization-gender",
  reproEnabled: "quorv-personalization-repro",
  parentTerm: "quorv-personalization-parent-term",
  feedingTerm: "quorv-personalization-feeding-term",
};

const DEFAULTS: Personalization = {
  name: "",
  pronouns: "they/them",
  pronounsCustom: "",
  pronounsInExports: false,
  gender: "",
  reproEnabled: false,
  parentTerm: "parent",
  feedingTerm: "feeding",
};

export const PRONOUN_CHOICES = [
  { value: "they/them", label: "they/them" },
  { value: "she/her", label: "she/her" },
  { value: "he/him", label: "he/him" },
  { value: "custom", label: "Custom…" },
] as const;

export const PARENT_TERMS = [
  { value: "parent", label: "Parent (neutral)" },
  { value: "mama", label: "Mama" },
  { value: "mommy", label: "Mommy" },
  { value: "mom", label: "Mom" },
  { value: "papa", label: "Papa" },
  { value: "daddy", label: "Daddy" },
  { value: "dad", label: "Dad" },
  { value: "baba", label: "Baba" },
  { value: "custom", label: "Something else…" },
] as const;

export const FEEDING_TERMS = [
  { value: "feeding", label: "Feeding (neutral)" },
  { value: "breastfeeding", label: "Breastfeeding" },
  { value: "chestfeeding", label: "Chestfeeding" },
] as const;

const BOOLEAN_FIELDS = new Set<keyof Personalization>(["pronounsInExports", "reproEnabled"]);

export function readPersonalization(): Personalization {
  const read = (field: keyof Personalization) => getPref(PERSONALIZATION_KEYS[field]);
  const result = { ...DEFAULTS } as Record<keyof Personalization, string | boolean>;
  for (const field of Object.keys(DEFAULTS) as (keyof Personalization)[]) {
    const stored = read(field);
    if (BOOLEAN_FIELDS.has(field)) result[field] = stored === "1";
    else if (stored !== undefined) result[field] = stored;
  }
  return result as Personalization;
}

export function writePersonalization(changes: Partial<Personalization>): void {
  for (const [field, value] of Object.entries(changes) as [keyof Personalization, string | boolean | undefined][]) {
    if (value === undefined) continue;
    setPref(PERSONALIZATION_KEYS[field], typeof value === "boolean" ? (value ? "1" : "0") : value);
  }
}

export type PronounForms = { subject: string; object: string; possessive: string; label: string };

const FIXED_FORMS: Record<string, PronounForms> = {
  "she/her": { subject: "she", object: "her", possessive: "her", label: "she/her" },
  "he/him": { subject: "he", object: "him", possessive: "his", label: "he/him" },
};

export function pronounForms(personalization: Personalization = readPersonalization()): PronounForms {
  const { pronouns, pronounsCustom } = personalization;
  if (FIXED_FORMS[pronouns]) return FIXED_FORMS[pronouns];
  if (pronouns !== "custom") return { subject: "they", object: "them", possessive: "their", label: "they/them" };
  const parts = pronounsCustom
    .split("/")
    .map((part) => part.trim())
    .filter(Boolean);
  // A single custom word serves every form ("xe" gives xe, xe, xe).
  return {
    subject: parts[0] ?? "they",
    object: parts[1] ?? parts[0] ?? "them",
    possessive: parts[2] ?? parts[1] ?? parts[0] ?? "their",
    label: pronounsCustom || "custom",
  };
}

// The parent term as the form shows it: a listed choice, or "custom" with the
// user's own word in a text box.
export function parentTermView(term: string): { choice: string; showBox: boolean; boxText: string } {
  const listed = PARENT_TERMS.some((option) => option.value === term);
  if (listed && term !== "custom") return { choice: term, showBox: false, boxText: "" };
  return { choice: "custom", showBox: term === "custom" || term.trim() !== "", boxText: term === "custom" ? "" : term };
}
