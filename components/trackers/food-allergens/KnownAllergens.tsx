// The Known tab: the registry of the user's known allergens, searched and
// filtered, with the add / edit dialog. The dialog keeps what was typed until
// its save has succeeded, and as a draft when dismissed unsaved.
import { useCallback, useState } from "react";
import { Eye, EyeOff, Pencil, Trash2 } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { allergenFieldsOf, allergenForm, canSaveAllergen, KNOWN_ALLERGEN_FORM } from "@/lib/trackers/forms/known-allergen";
import { draftKey } from "@/lib/drafts";
import type { FormState } from "@/lib/trackers/forms/schema";
import { addAllergen, editAllergen, removeAllergen, shownAllergens, toggleAllergen, type KnownAllergen } from "@/lib/trackers/known-allergens";
import { EntryDialog } from "../EntryDialog";
import { CheckBox, TextField } from "../FormControls";
import { Badge, TagBadges } from "../parts";
import { SchemaForm } from "../SchemaForm";
import { useDraft } from "@/components/ui/useDraft";
import { useFollowedRecord } from "@/components/ui/useFollowedRecord";
import type { AllergenRegistry } from "./useAllergenRegistry";

const SEVERITY_STYLE: Readonly<Record<string, { badge: string; border: string }>> = {
  Mild: { badge: "bg-yellow-100 text-yellow-900", border: "#eab308" },
  Moderate: { badge: "bg-orange-100 text-orange-900", border: "#f97316" },
  Severe: { badge: "bg-red-100 text-red-900", border: "#dc2626" },
  "Life-threatening": { badge: "bg-red-900 text-white", border: "#7f1d1d" },
};
const styleOf = (severity: string) => SEVERITY_STYLE[severity] ?? SEVERITY_STYLE.Mild;

type Editing = { allergen: KnownAllergen | null; values: FormState } | null;

function AllergenDialog({ editing, onChange, onCancel, onDismiss, onSave, saving }: { editing: NonNullable<Editing>; onChange: (patch: FormState) => void; onCancel: () => void; onDismiss: () => void; onSave: () => void; saving: boolean }) {
  const isEdit = editing.allergen !== null;
  return (
    <EntryDialog
      open
      onOpenChange={(open) => !open && onDismiss()}
      title={isEdit ? "Edit Allergen" : "Add Known Allergen"}
      description={isEdit ? "Update the details of this known allergen." : "Add a food allergen to your registry for tracking and emergency reference."}
    >
      <form
        className="space-y-4"
        onSubmit={(e) => {
          e.preventDefault();
          onSave();
        }}
      >
        <SchemaForm schema={KNOWN_ALLERGEN_FORM} values={editing.values} onChange={onChange} />
        <div className="flex justify-end gap-2 pt-2">
          <button type="button" className={buttonStyles.outline} onClick={onCancel}>
            Cancel
          </button>
          <button type="submit" className={buttonStyles.default} disabled={saving || !canSaveAllergen(editing.values)}>
            {isEdit ? "Update Allergen" : "Add Allergen"}
          </button>
        </div>
      </form>
    </EntryDialog>
  );
}

function AllergenCard({ allergen, onToggle, onEdit, onDelete }: { allergen: KnownAllergen; onToggle: () => void; onEdit: () => void; onDelete: () => void }) {
  const style = styleOf(allergen.severity);
  const diagnosed = allergen.diagnosedBy && `${allergen.diagnosedBy}${allergen.diagnosedDate ? ` (${allergen.diagnosedDate})` : ""}`;
  const symptoms = allergen.commonSymptoms;
  return (
    <li className={`space-y-2 rounded-md border border-border border-l-4 p-3 ${allergen.isActive ? "" : "opacity-60"}`} style={{ borderLeftColor: allergen.isActive ? style.border : undefined }}>
      <div className="flex flex-wrap items-center gap-2">
        <span className="font-medium">{allergen.name}</span>
        <Badge className={style.badge}>{allergen.severity}</Badge>
        {!allergen.isActive && <Badge>Inactive</Badge>}
        <span className="ml-auto flex gap-1">
          <button type="button" className={buttonStyles.ghost} aria-label={`${allergen.isActive ? "Mark inactive" : "Mark active"}: ${allergen.name}`} onClick={onToggle}>
            {allergen.isActive ? <Eye aria-hidden className="h-4 w-4" /> : <EyeOff aria-hidden className="h-4 w-4" />}
          </button>
          <button type="button" className={buttonStyles.ghost} aria-label={`Edit ${allergen.name}`} onClick={onEdit}>
            <Pencil aria-hidden className="h-4 w-4" />
          </button>
          <button type="button" className={buttonStyles.ghost} aria-label={`Delete ${allergen.name}`} onClick={onDelete}>
            <Trash2 aria-hidden className="h-4 w-4" />
          </button>
        </span>
      </div>
      {diagnosed && <p className="text-xs text-muted-foreground">Diagnosed by: {diagnosed}</p>}
      {symptoms.length > 0 && (
        <div className="text-sm">
          <p className="font-medium">Common Symptoms</p>
          <p>
            {symptoms.slice(0, 3).join(", ")}
            {symptoms.length > 3 && ` +${symptoms.length - 3} more`}
          </p>
        </div>
      )}
      {allergen.emergencyPlan && (
        <div className="text-sm">
          <p className="font-medium">Emergency Plan</p>
          <p className="whitespace-pre-wrap">{allergen.emergencyPlan}</p>
        </div>
      )}
      {allergen.tags.length > 0 && (
        <div className="text-sm">
          <p className="font-medium">Tags</p>
          <TagBadges tags={allergen.tags} />
        </div>
      )}
    </li>
  );
}

export function KnownAllergens({ registry }: { registry: AllergenRegistry }) {
  const [search, setSearch] = useState("");
  const [showInactive, setShowInactive] = useState(false);
  const [editing, setEditing] = useState<Editing>(null);
  const [saving, setSaving] = useState(false);
  const { allergens, change } = registry;
  const shown = shownAllergens(allergens, search, showInactive);
  const drafts = useDraft<FormState>();
  const keyOf = (allergen: KnownAllergen | null) => draftKey("known-allergen", allergen?.id);
  const open = (allergen: KnownAllergen | null) => {
    const fresh = allergenForm(allergen);
    setEditing({ allergen, values: drafts.open(keyOf(allergen), fresh) ?? fresh });
  };
  const close = () => {
    if (editing) drafts.drop(keyOf(editing.allergen));
    setEditing(null);
  };
  const dismiss = () => {
    if (editing) drafts.dismiss(keyOf(editing.allergen), editing.values, editing.values);
    setEditing(null);
  };

  // The allergen being edited as the list holds it now: a merge that changes it shows in the open
  // dialog at once, and the save is the person's change from it.
  const followed = editing?.allergen ? (allergens.find((a) => a.id === editing.allergen?.id) ?? editing.allergen) : undefined;
  const setValues = useCallback((update: (shown: FormState) => FormState) => setEditing((e) => e && { ...e, values: update(e.values) }), []);
  useFollowedRecord(editing !== null, followed, setValues, allergenForm);

  const save = async () => {
    if (!editing) return;
    const saved = allergenFieldsOf(editing.values);
    const edit = followed
      ? (list: KnownAllergen[]) => editAllergen(list, followed, { loaded: allergenFieldsOf(allergenForm(followed)), saved })
      : (list: KnownAllergen[]) => addAllergen(list, saved);
    setSaving(true);
    const stored = await change(edit).finally(() => setSaving(false));
    if (stored) close();
  };

  return (
    <div className="space-y-4">
      <Card className="space-y-3 p-4">
        <div className="flex flex-wrap items-start justify-between gap-2">
          <div>
            <h2 className="text-lg font-semibold">My Known Allergens</h2>
            <p className="text-sm text-muted-foreground">Manage your known food allergens and emergency protocols</p>
          </div>
          <button type="button" className={buttonStyles.default} onClick={() => open(null)}>
            Add Allergen
          </button>
        </div>
        <div className="grid gap-2 sm:grid-cols-[1fr_auto] sm:items-end">
          <TextField label="Search" value={search} placeholder="Search allergens..." onChange={setSearch} />
          <CheckBox label="Show inactive" checked={showInactive} onChange={setShowInactive} />
        </div>
      </Card>
      {registry.loading ? (
        <Card className="p-8 text-center text-muted-foreground" role="status">
          Loading allergens...
        </Card>
      ) : shown.length === 0 ? (
        <Card className="space-y-2 p-8 text-center">
          <h3 className="font-medium">No allergens found</h3>
          <p className="text-muted-foreground">
            {search.trim() ? "No allergens match your search criteria." : "Add your known food allergens to track them and manage emergency protocols."}
          </p>
          {!search.trim() && (
            <button type="button" className={buttonStyles.default} onClick={() => open(null)}>
              Add Your First Allergen
            </button>
          )}
        </Card>
      ) : (
        <ul className="space-y-2" aria-label="Known allergens">
          {shown.map((a) => (
            <AllergenCard
              key={a.id}
              allergen={a}
              onToggle={() => void change((list) => toggleAllergen(list, a.id))}
              onEdit={() => open(a)}
              onDelete={() => void change((list) => removeAllergen(list, a.id))}
            />
          ))}
        </ul>
      )}
      {editing && (
        <AllergenDialog
          editing={editing}
          saving={saving}
          onChange={(patch) => setEditing((e) => e && { ...e, values: { ...e.values, ...patch } })}
          onCancel={close}
          onDismiss={dismiss}
          onSave={() => void save()}
        />
      )}
    </div>
  );
}
