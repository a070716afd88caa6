// The registry of the user's known allergens: one row under a fixed date word
// whose content holds the whole list. Every change writes the list back; the
// page never writes a list it could not read, and members it does not
// understand are written back untouched.
import { z } from "zod";
import { getSpecificData, saveData } from "@/lib/daily-data";

export const REGISTRY_KEY = { date: "allergen-registry", category: "user", subcategory: "known-allergens" } as const;

export const ALLERGEN_SEVERITIES = ["Mild", "Moderate", "Severe", "Life-threatening"] as const;

export const REGISTRY_SYMPTOMS = [
  "Hives/Rash", "Itching", "Swelling (face/lips/tongue)", "Difficulty breathing", "Wheezing", "Nausea/Vomiting",
  "Diarrhea", "Stomach cramps", "Dizziness", "Rapid heartbeat", "Loss of consciousness", "Throat tightness",
  "Runny/stuffy nose", "Watery eyes", "Brain fog", "Joint pain", "Profound fatigue",
] as const;

const texts = z.array(z.unknown()).transform((list) => list.filter((v): v is string => typeof v === "string")).catch([]);
const text = z.string().catch("");

const allergenSchema = z.looseObject({
  id: z.string(),
  name: z.string(),
  severity: text,
  diagnosedBy: text,
  diagnosedDate: text,
  commonSymptoms: texts,
  emergencyPlan: text,
  avoidanceNotes: text,
  crossReactivity: texts,
  tags: texts,
  isActive: z.boolean().catch(true),
  created_at: text,
  updated_at: text,
});
/** What the form edits; the id and times are the registry's. */
export type AllergenFields = {
  name: string;
  severity: string;
  diagnosedBy: string;
  diagnosedDate: string;
  commonSymptoms: string[];
  emergencyPlan: string;
  avoidanceNotes: string;
  crossReactivity: string[];
  tags: string[];
  isActive: boolean;
};
/** A stored allergen (fields written by others are kept). */
export type KnownAllergen = z.infer<typeof allergenSchema> & AllergenFields;

/** The registry as read: the allergens, and whatever else the row held (kept for the write back). */
export type Registry = { allergens: KnownAllergen[]; unreadable: unknown[]; rest: Record<string, unknown> };

export const EMPTY_REGISTRY: Registry = { allergens: [], unreadable: [], rest: {} };

/** The registry of a row's content (an object, or the same as JSON text). */
export function registryOf(content: unknown): Registry {
  const value = typeof content === "string" ? JSON.parse(content) : content;
  if (!value || typeof value !== "object" || Array.isArray(value)) return EMPTY_REGISTRY;
  const { allergens, ...rest } = value as Record<string, unknown>;
  const registry: Registry = { allergens: [], unreadable: [], rest };
  for (const member of Array.isArray(allergens) ? allergens : []) {
    const read = allergenSchema.safeParse(member);
    if (read.success) registry.allergens.push(read.data);
    else registry.unreadable.push(member);
  }
  return registry;
}

export async function loadRegistry(): Promise<Registry> {
  const row = await getSpecificData(REGISTRY_KEY.date, REGISTRY_KEY.category, REGISTRY_KEY.subcategory);
  return row ? registryOf(row.content) : EMPTY_REGISTRY;
}

export function saveRegistry(registry: Registry): Promise<void> {
  const content = { ...registry.rest, allergens: [...registry.allergens, ...registry.unreadable] };
  return saveData(REGISTRY_KEY.date, REGISTRY_KEY.category, REGISTRY_KEY.subcategory, content);
}

export function addAllergen(list: readonly KnownAllergen[], fields: AllergenFields, now: Date = new Date()): KnownAllergen[] {
  const at = now.toISOString();
  return [...list, { ...fields, id: `allergen-${now.getTime()}`, created_at: at, updated_at: at }];
}

/** The allergen's fields replaced; its id and creation time kept. */
export function editAllergen(list: readonly KnownAllergen[], id: string, fields: AllergenFields, now: Date = new Date()): KnownAllergen[] {
  return list.map((a) => (a.id === id ? { ...a, ...fields, id: a.id, created_at: a.created_at, updated_at: now.toISOString() } : a));
}

export function toggleAllergen(list: readonly KnownAllergen[], id: string, now: Date = new Date()): KnownAllergen[] {
  return list.map((a) => (a.id === id ? { ...a, isActive: !a.isActive, updated_at: now.toISOString() } : a));
}

export const removeAllergen = (list: readonly KnownAllergen[], id: string) => list.filter((a) => a.id !== id);

/** The allergens the Known tab lists: active ones unless `showInactive`, matching the search in name, symptoms or tags. */
export function shownAllergens(list: readonly KnownAllergen[], search: string, showInactive: boolean): KnownAllergen[] {
  const needle = search.trim().toLowerCase();
  return list.filter(
    (a) => (showInactive || a.isActive) && (!needle || [a.name, ...a.commonSymptoms, ...a.tags].some((t) => t.toLowerCase().includes(needle))),
  );
}

/** The names offered under the reaction dialog's food field. */
export const suggestionsOf = (registry: Registry) => [...new Set(registry.allergens.map((a) => a.name.trim()).filter(Boolean))];
