// The registry of the user's known allergens: one row under a fixed date word
// whose content holds the whole list. Every change is made on the list as
// stored at the write, so an allergen a merge brought in meanwhile stays; the
// page never writes a list it could not read, and members it does not
// understand are written back untouched.
import { z } from "zod";
import { getSpecificData, saveDataFrom } from "@/lib/daily-data";
import { changedRecord } from "@/lib/daily-data/recordChange";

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

/** Makes `change` of the list as stored at the write; answers the registry written. */
export async function changeRegistry(change: (allergens: KnownAllergen[]) => KnownAllergen[]): Promise<Registry> {
  const written = await saveDataFrom(REGISTRY_KEY.date, REGISTRY_KEY.category, REGISTRY_KEY.subcategory, (stored) => {
    const registry = stored === undefined ? EMPTY_REGISTRY : registryOf(stored);
    return { ...registry.rest, allergens: [...change(registry.allergens), ...registry.unreadable] };
  });
  return registryOf(written);
}

export function addAllergen(list: readonly KnownAllergen[], fields: AllergenFields, now: Date = new Date()): KnownAllergen[] {
  const at = now.toISOString();
  return [...list, { ...fields, id: `allergen-${now.getTime()}`, created_at: at, updated_at: at }];
}

/** The person's change to an allergen: its fields as the dialog opened with them, and as saved. */
export type AllergenChange = { loaded: AllergenFields; saved: AllergenFields };

/**
 * `edited` changed as the person changed it, on the allergen as the list
 * holds it now (changedRecord): a field the person left alone keeps what a
 * merge brought, a text they changed keeps the merge's words beside theirs.
 * Its id and creation time are kept; gone from the list meanwhile, it comes
 * back with the edit.
 */
export function editAllergen(list: readonly KnownAllergen[], edited: KnownAllergen, { loaded, saved }: AllergenChange, now: Date = new Date()): KnownAllergen[] {
  const held = list.find((a) => a.id === edited.id);
  const next = { ...edited, ...changedRecord<AllergenFields>(held, loaded, saved), id: edited.id, created_at: (held ?? edited).created_at, updated_at: now.toISOString() };
  return held ? list.map((a) => (a === held ? next : a)) : [...list, next];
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
