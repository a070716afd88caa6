// The safety plan: its stored shape, reading an older or damaged record, and
// the two checks around a save (what was typed but not added yet, and what
// the store did not keep).
import { z } from "zod";
import { isPlainObject, parseMaybeJson } from "../values";

export const SAFETY_PLAN_SUBCATEGORY = "safety-plan";
export const SAFETY_PLAN_TAGS = ["safety-plan", "crisis-support"];

export type CrisisContact = { name: string; phone: string; available?: string; notes?: string; address?: string };
export type PersonalContact = { name: string; relationship?: string; phone: string; notes?: string; address?: string };

export const TEXT_LISTS = ["warningSignsPersonal", "copingStrategiesAlone", "reasonsToLive", "safeSpaces"] as const;
export type TextListKey = (typeof TEXT_LISTS)[number];

const OTHER_LISTS = [
  "warningSignsExternal",
  "copingStrategiesSocial",
  "copingStrategiesDistraction",
  "supportPeopleInformal",
  "supportPeopleProfessional",
  "environmentChanges",
  "itemsToRemove",
  "hopefulMemories",
  "futureGoals",
  "peopleWhoCare",
] as const;
const ALL_LISTS = [...TEXT_LISTS, ...OTHER_LISTS, "crisisHotlines", "emergencyContacts"] as const;

export type SafetyPlan = { [K in TextListKey]: string[] } & { [K in (typeof OTHER_LISTS)[number]]: unknown[] } & {
  id: string;
  name: string;
  isActive: boolean;
  crisisHotlines: CrisisContact[];
  emergencyContacts: PersonalContact[];
  createdAt: string;
  updatedAt: string;
  [other: string]: unknown;
};

export function defaultSafetyPlan(now: Date = new Date()): SafetyPlan {
  const empty = Object.fromEntries(ALL_LISTS.map((key) => [key, []])) as unknown as SafetyPlan;
  return {
    ...empty,
    id: "safety-plan-default",
    name: "My Safety Plan",
    isActive: true,
    crisisHotlines: [{ name: "988 Suicide & Crisis Lifeline", phone: "988", available: "24/7", notes: "Free, confidential support" }],
    createdAt: now.toISOString(),
    updatedAt: now.toISOString(),
  };
}

/** A stored plan laid over the default one; a list field that is not a list takes the default. Null when nothing readable is stored. */
export function readSafetyPlan(stored: unknown, now: Date = new Date()): SafetyPlan | null {
  const value = parseMaybeJson(stored);
  if (!isPlainObject(value)) return null;
  const base = defaultSafetyPlan(now);
  const plan = { ...base, ...value } as SafetyPlan;
  const lists = plan as Record<string, unknown>;
  for (const key of ALL_LISTS) if (!Array.isArray(lists[key])) lists[key] = base[key];
  return plan;
}

export const normalizeSafetyPlan = (stored: unknown, now: Date = new Date()) => readSafetyPlan(stored, now) ?? defaultSafetyPlan(now);

const contactText = z.string().catch("");
const contactOf = z.object({ name: contactText, phone: contactText }).passthrough();
const sameContact = (a: unknown, b: unknown) => {
  const x = contactOf.safeParse(a);
  const y = contactOf.safeParse(b);
  return x.success && y.success && x.data.name === y.data.name && x.data.phone === y.data.phone;
};

/** What was typed into the editors but not added with their buttons. */
export type PlanDrafts = {
  texts: Partial<Record<TextListKey, string>>;
  crisisContact: Partial<Record<keyof CrisisContact, string>>;
  personalContact: Partial<Record<keyof PersonalContact, string>>;
};

export const NO_DRAFTS: PlanDrafts = { texts: {}, crisisContact: {}, personalContact: {} };

export const PERSONAL_CONTACT_PROBLEM =
  "The personal emergency contact you started needs both a name and a phone number. Finish it, or clear it, then save.";
export const CRISIS_CONTACT_PROBLEM =
  "The crisis line / professional contact you started needs both a name and a phone number. Finish it, or clear it, then save.";

/** The trimmed fields of a contact draft that has any text; undefined for an untouched draft. */
export function finishedContact<T extends { name: string; phone: string }>(draft: Partial<Record<string, string>>): T | "incomplete" | undefined {
  const trimmed = Object.fromEntries(Object.entries(draft).map(([k, v]) => [k, (v ?? "").trim()]).filter(([, v]) => v !== ""));
  if (Object.keys(trimmed).length === 0) return undefined;
  return trimmed.name && trimmed.phone ? (trimmed as unknown as T) : "incomplete";
}

/** A text appended to a list unless it is blank or already there. */
export function withText(list: readonly string[], raw: string | undefined): string[] {
  const text = (raw ?? "").trim();
  return text && !list.includes(text) ? [...list, text] : [...list];
}

/** The plan with every pending draft added, or the problems that stop the save. */
export function foldDrafts(plan: SafetyPlan, drafts: PlanDrafts): { plan: SafetyPlan; problems: string[] } {
  const next: SafetyPlan = { ...plan };
  for (const key of TEXT_LISTS) next[key] = withText(plan[key], drafts.texts[key]);
  const problems: string[] = [];
  const personal = finishedContact<PersonalContact>(drafts.personalContact);
  if (personal === "incomplete") problems.push(PERSONAL_CONTACT_PROBLEM);
  else if (personal) next.emergencyContacts = [...plan.emergencyContacts, personal];
  const crisis = finishedContact<CrisisContact>(drafts.crisisContact);
  if (crisis === "incomplete") problems.push(CRISIS_CONTACT_PROBLEM);
  else if (crisis) next.crisisHotlines = [...plan.crisisHotlines, crisis];
  return { plan: next, problems };
}

const TEXT_PART: Record<TextListKey, string> = {
  warningSignsPersonal: "warning signs",
  copingStrategiesAlone: "coping strategies",
  reasonsToLive: "reasons to keep living",
  safeSpaces: "safe spaces",
};

/** The parts of `saved` that the read-back `stored` plan lacks; "the whole plan" when nothing was stored. */
export function missingParts(saved: SafetyPlan, stored: SafetyPlan | null): string[] {
  if (!stored) return ["the whole plan"];
  const missing = TEXT_LISTS.filter((key) => saved[key].some((item) => !stored[key].includes(item))).map((key) => TEXT_PART[key]);
  const lacks = (mine: readonly unknown[], theirs: readonly unknown[]) => mine.some((c) => !theirs.some((s) => sameContact(c, s)));
  if (lacks(saved.emergencyContacts, stored.emergencyContacts)) missing.push("emergency contacts");
  if (lacks(saved.crisisHotlines, stored.crisisHotlines)) missing.push("crisis contacts");
  return missing;
}

export const notFullySavedText = (missing: readonly string[]) =>
  `Missing after saving: ${missing.join(", ")}. Everything you typed is still here; please try Save again.`;

/** A plan typed while the stored one could not be read, laid into the stored one so neither loses an item. */
export function mergePlans(stored: SafetyPlan, typed: SafetyPlan): SafetyPlan {
  const merged: SafetyPlan = { ...stored };
  for (const key of TEXT_LISTS) merged[key] = typed[key].reduce(withText, stored[key]);
  const add = <T,>(theirs: T[], mine: T[]) => [...theirs, ...mine.filter((c) => !theirs.some((s) => sameContact(c, s)))];
  merged.emergencyContacts = add(stored.emergencyContacts, typed.emergencyContacts);
  merged.crisisHotlines = add(stored.crisisHotlines, typed.crisisHotlines);
  return merged;
}
