// The food-choice dialogs' forms: the quick "I ate" entry and the detailed meal.
import { FEELINGS, FOOD_GROUPS, MEAL_TYPES } from "../food-choice-log";
import type { EntryFormSchema, FormField, FormState } from "./schema";

// Plain, untitled groups: the detailed dialog's recent foods stand between the first and the second.
const SECTIONS = [
  { id: "meal", title: "", plain: true },
  { id: "more", title: "", plain: true },
] as const;
const tags = (placeholder: string): FormField => ({ name: "tags", kind: "list", control: "tags", label: "Tags (optional)", heading: () => "Tags (optional)", section: "more", placeholder, keepEmpty: true });
const mealType = (emptyChoice: string): FormField => ({ name: "mealType", kind: "choice", label: "What kind of meal? (optional)", section: "meal", options: MEAL_TYPES, emptyChoice });
const notes = (placeholder: string): FormField => ({ name: "notes", kind: "text", control: "textarea", rows: 3, label: "Notes (optional)", section: "more", placeholder });
const grams = (name: string, label: string): FormField => ({ name, kind: "integer", label, section: "more", min: 0, placeholder: "0" });

export const QUICK_FOOD_FORM: EntryFormSchema = {
  sections: SECTIONS,
  fields: [
    mealType("Select meal type..."),
    { name: "mood", kind: "choice", label: "How did eating feel? (optional)", section: "meal", options: FEELINGS, emptyChoice: "How was the eating experience?" },
    notes("Any thoughts about eating today..."),
    tags("Add tags like 'stress', 'celebration', 'comfort food'..."),
  ],
  pack: { owns: ["didEat"], toEntry: (fields) => ({ didEat: true, ...fields }), toForm: (entry) => entry },
};

export const DETAILED_FOOD_FORM: EntryFormSchema = {
  sections: SECTIONS,
  fields: [
    mealType("Select meal type..."),
    { name: "foods", kind: "list", control: "tags", label: "What did you eat?", heading: () => "What did you eat?", section: "meal", placeholder: "Add a food..." },
    grams("calories", "Calories"),
    grams("protein", "Protein (g)"),
    grams("carbs", "Carbs (g)"),
    grams("fat", "Fat (g)"),
    grams("fiber", "Fiber (g)"),
    { name: "foodGroups", kind: "list", label: "Food Groups", heading: () => "Food Groups", section: "more", options: FOOD_GROUPS, keepEmpty: true },
    notes("Notes about this meal, how you felt, etc..."),
    tags("Add tags..."),
  ],
  // A meal without a chosen type is stored as "other".
  pack: { owns: ["mealType"], toEntry: (fields) => ({ ...fields, mealType: fields.mealType ?? "other" }), toForm: (entry) => entry },
};

/** A detailed meal needs at least one food. */
export const hasFoods = (form: FormState) => Array.isArray(form.foods) && form.foods.length > 0;
