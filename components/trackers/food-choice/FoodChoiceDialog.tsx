// The quick "I ate" dialog and the detailed-meal dialog. What was typed stays
// until the save has succeeded; closing clears every field. Foods typed into
// the detailed meal go to the front of this profile's recent foods.
import { useEffect, useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { getPref, setPref } from "@/lib/prefs";
import { recentFoodsOf, withRecentFood, type EntryKind } from "@/lib/trackers/food-choice-log";
import { DETAILED_FOOD_FORM, hasFoods, QUICK_FOOD_FORM } from "@/lib/trackers/forms/food-choice";
import { emptyForm, entryFieldsFromForm, type FormState } from "@/lib/trackers/forms/schema";
import { EntryDialog } from "../EntryDialog";
import { SchemaForm } from "../SchemaForm";

export const RECENT_FOODS_KEY = "recentFoods";

const TEXTS = {
  simple: {
    title: "🍽️ Feed Your Flesh Suit",
    description: "Log that you nourished your body - no judgment, just celebration!",
    save: "🎉 Celebrate Eating!",
    schema: QUICK_FOOD_FORM,
  },
  detailed: {
    title: "📊 Detailed Nutrition Tracking",
    description: "Track detailed nutrition information, macros, and food groups",
    save: "📊 Save Nutrition Data",
    schema: DETAILED_FOOD_FORM,
  },
} as const;

function readRecentFoods(): string[] {
  try {
    return recentFoodsOf(getPref(RECENT_FOODS_KEY));
  } catch (error) {
    console.error("Error loading recent foods:", error);
    return [];
  }
}

function RecentFoods({ recent, chosen, onPick }: { recent: readonly string[]; chosen: readonly string[]; onPick: (food: string) => void }) {
  if (recent.length === 0) return null;
  return (
    <div className="space-y-1">
      <p className="text-sm font-medium">Recently eaten:</p>
      <div className="flex flex-wrap gap-2">
        {recent.slice(0, 8).map((food) => (
          <button key={food} type="button" className={`${buttonStyles.outline} min-h-9 px-3 py-1 text-xs`} disabled={chosen.includes(food)} onClick={() => onPick(food)}>
            {food}
          </button>
        ))}
      </div>
    </div>
  );
}

type Props = {
  kind: EntryKind | null;
  onClose: () => void;
  /** Stores the entry's fields; true once stored. */
  onSave: (kind: EntryKind, fields: Record<string, unknown>) => Promise<boolean>;
};

export function FoodChoiceDialog({ kind, onClose, onSave }: Props) {
  const [values, setValues] = useState<FormState>({});
  const [recent, setRecent] = useState<string[]>([]);
  const [saving, setSaving] = useState(false);
  useEffect(() => {
    if (!kind) return;
    setValues(emptyForm(TEXTS[kind].schema));
    if (kind === "detailed") setRecent(readRecentFoods());
  }, [kind]);
  if (!kind) return null;
  const texts = TEXTS[kind];
  const foods = Array.isArray(values.foods) ? values.foods : [];

  const change = (patch: FormState) => {
    const typed = Array.isArray(patch.foods) ? patch.foods.filter((f) => !foods.includes(f)) : [];
    if (typed.length > 0) {
      const next = typed.reduce(withRecentFood, recent);
      setRecent(next);
      setPref(RECENT_FOODS_KEY, JSON.stringify(next));
    }
    setValues((v) => ({ ...v, ...patch }));
  };
  const save = async () => {
    setSaving(true);
    const stored = await onSave(kind, entryFieldsFromForm(texts.schema, values)).finally(() => setSaving(false));
    if (stored) onClose();
  };
  const slots = kind === "detailed" ? { meal: { after: <RecentFoods recent={recent} chosen={foods} onPick={(f) => setValues((v) => ({ ...v, foods: [...foods, f] }))} /> } } : undefined;

  return (
    <EntryDialog open onOpenChange={(open) => !open && onClose()} title={texts.title} description={texts.description} widthClass="max-w-xl">
      <form
        className="space-y-4"
        onSubmit={(e) => {
          e.preventDefault();
          void save();
        }}
      >
        <SchemaForm schema={texts.schema} values={values} onChange={change} slots={slots} />
        <div className="flex justify-end gap-2 pt-2">
          <button type="button" className={buttonStyles.outline} onClick={onClose}>
            Cancel
          </button>
          <button type="submit" className={buttonStyles.default} disabled={saving || (kind === "detailed" && !hasFoods(values))}>
            {texts.save}
          </button>
        </div>
      </form>
    </EntryDialog>
  );
}
