// The quick "I ate" dialog and the detailed-meal dialog. What was typed stays
// until the save has succeeded; Cancel clears every field, and dismissing the
// dialog keeps them as a draft for its next open. Foods typed into
// the detailed meal go to the front of this profile's recent foods.
import { useEffect, useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { RECENT_FOODS_KEY, RECENT_FOODS_LIMIT, type EntryKind } from "@/lib/trackers/food-choice-log";
import { saveProblems } from "@/lib/trackers/forms/checks";
import { DETAILED_FOOD_FORM, hasFoods, QUICK_FOOD_FORM } from "@/lib/trackers/forms/food-choice";
import { emptyForm, entryFieldsFromForm, type FormState } from "@/lib/trackers/forms/schema";
import { readRecent, rememberRecent } from "@/lib/trackers/recent";
import { draftKey } from "@/lib/drafts";
import { EntryDialog } from "../EntryDialog";
import { FormProblems } from "../FormControls";
import { RecentButtons } from "../parts";
import { SchemaForm } from "../SchemaForm";
import { useDraftedForm } from "@/components/ui/useDraft";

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

type Props = {
  kind: EntryKind | null;
  onClose: () => void;
  /** Stores the entry's fields; true once stored. */
  onSave: (kind: EntryKind, fields: Record<string, unknown>) => Promise<boolean>;
};

export function FoodChoiceDialog({ kind, onClose, onSave }: Props) {
  const [recent, setRecent] = useState<string[]>([]);
  const [saving, setSaving] = useState(false);
  // Once a save was refused, its sentences follow each change until mended.
  const [refused, setRefused] = useState(false);
  const form = useDraftedForm<FormState>(kind !== null, draftKey("food-choice", kind), () => (kind ? emptyForm(TEXTS[kind].schema) : {}));
  const { values, setValues } = form;
  useEffect(() => {
    if (!kind) return;
    setRefused(false);
    if (kind === "detailed") setRecent(readRecent(RECENT_FOODS_KEY, "Error loading recent foods:"));
  }, [kind]);
  if (!kind) return null;
  const texts = TEXTS[kind];
  const foods = Array.isArray(values.foods) ? values.foods : [];

  const change = (patch: FormState) => {
    const typed = Array.isArray(patch.foods) ? patch.foods.filter((f) => !foods.includes(f)) : [];
    if (typed.length > 0) setRecent(rememberRecent(RECENT_FOODS_KEY, typed, RECENT_FOODS_LIMIT, recent));
    setValues((v) => ({ ...v, ...patch }));
  };
  const problems = refused ? saveProblems(texts.schema, { values }) : [];
  const save = async () => {
    if (saveProblems(texts.schema, { values }).length > 0) return setRefused(true);
    setSaving(true);
    const stored = await onSave(kind, entryFieldsFromForm(texts.schema, values)).finally(() => setSaving(false));
    if (stored) cancel();
  };
  const cancel = () => {
    form.drop();
    onClose();
  };
  const slots = kind === "detailed" ? {
          meal: {
            after: (
              <RecentButtons title="Recently eaten:" items={recent.slice(0, 8)} disabled={(f) => foods.includes(f)} onPick={(f) => setValues((v) => ({ ...v, foods: [...foods, f] }))} />
            ),
          },
        } : undefined;

  return (
    <EntryDialog
      open
      onOpenChange={(open) => {
        if (open) return;
        form.dismiss();
        onClose();
      }} title={texts.title} description={texts.description} widthClass="max-w-xl">
      <form
        className="space-y-4"
        onSubmit={(e) => {
          e.preventDefault();
          void save();
        }}
      >
        <SchemaForm schema={texts.schema} values={values} onChange={change} slots={slots} />
        <FormProblems problems={problems} />
        <div className="flex justify-end gap-2 pt-2">
          <button type="button" className={buttonStyles.outline} onClick={cancel}>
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
