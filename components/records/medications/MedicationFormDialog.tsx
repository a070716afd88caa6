import { useEffect, useState } from "react";
import { Calculator } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { useDraftedForm } from "@/components/ui/useDraft";
import { useFollowedRecord } from "@/components/ui/useFollowedRecord";
import { draftKey } from "@/lib/drafts";
import { MEDICATION_KIND_KEYS, medicationKinds, medicationValidators, type Medication, type MedicationForm } from "@/lib/records/medications";
import { formFrom, NAME_HINT, refillFromLastFill, validateForm, type FormErrors } from "@/lib/records/medications/form";
import { DoseTimesField } from "./DoseTimesField";
import { Field, INPUT, Section, YesNo } from "./fields";
import { ProviderPharmacyFields } from "./ProviderPharmacyFields";
import { TagsField } from "./TagsField";

const LEAD_DAYS = [
  [1, "1 day before"],
  [2, "2 days before"],
  [3, "3 days before"],
  [5, "5 days before"],
  [7, "1 week before"],
  [14, "2 weeks before"],
] as const;
const INTERVALS = [
  [7, "Weekly (7 days)"],
  [10, "Every 10 days (Dexcom)"],
  [14, "Every 2 weeks"],
  [30, "Monthly (30 days)"],
  [60, "Every 2 months"],
  [90, "Every 3 months"],
  [180, "Every 6 months"],
] as const;

// Fields whose change clears an error, by error key.
const ERROR_OF: Partial<Record<keyof MedicationForm, keyof FormErrors>> = {
  brandName: "name",
  genericName: "name",
  doctorPhone: "doctorPhone",
  pharmacyPhone: "pharmacyPhone",
  dateStarted: "dateStarted",
  lastFillDate: "lastFillDate",
  dateStopped: "dateStopped",
  refillDate: "refillDate",
};

type Props = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  editing?: Medication;
  // Saves the values; throws on failure, and the form stays open with what was typed.
  onSubmit: (values: MedicationForm) => Promise<void>;
};

export function MedicationFormDialog({ open, onOpenChange, editing, onSubmit }: Props) {
  const form = useDraftedForm(open, draftKey("medication", editing?.id), () => formFrom(editing));
  const { values, setValues } = form;
  useFollowedRecord(open, editing, setValues, formFrom);
  const [errors, setErrors] = useState<FormErrors>({});
  const [saving, setSaving] = useState(false);

  useEffect(() => {
    if (open) setErrors({});
  }, [open]);
  const cancel = () => {
    form.drop();
    onOpenChange(false);
  };

  const set = <K extends keyof MedicationForm>(field: K, value: MedicationForm[K]) => {
    setValues((old) => ({ ...old, [field]: value }));
    const error = ERROR_OF[field];
    if (error) setErrors((old) => ({ ...old, [error]: undefined }));
  };

  const hasName = medicationValidators.requiresName(values);
  const computedRefill = refillFromLastFill(values);

  const submit = async () => {
    const found = validateForm(values);
    setErrors(found);
    if (Object.values(found).some(Boolean)) return;
    setSaving(true);
    try {
      await onSubmit(values);
      cancel();
    } catch (error) {
      console.error("Form submission error:", error);
    } finally {
      setSaving(false);
    }
  };

  return (
    <SimpleDialog
      open={open}
      onOpenChange={form.openChange(onOpenChange, saving)}
      widthClass="max-w-[56rem]"
      title={editing ? "✏️ Edit Medication" : "💊 Add New Medication"}
      description="Only a medication name is required. Add as much or as little detail as you want!"
    >
      <form
        className="space-y-4"
        noValidate
        onSubmit={(e) => {
          e.preventDefault();
          void submit();
        }}
      >
        <Section title="Basic Information">
          <fieldset className="space-y-1 text-sm">
            <legend className="font-medium">Type</legend>
            <div className="flex flex-wrap gap-2">
              {MEDICATION_KIND_KEYS.map((kind) => (
                <button
                  key={kind}
                  type="button"
                  aria-pressed={values.kind === kind}
                  className={`min-h-11 rounded-md border px-3 ${values.kind === kind ? "border-primary bg-primary text-primary-foreground" : "border-input hover:bg-accent"}`}
                  onClick={() => set("kind", kind)}
                >
                  {medicationKinds[kind].icon} {medicationKinds[kind].label}
                </button>
              ))}
            </div>
            <p className="text-xs text-muted-foreground">Supplements and over-the-counter products also appear in your full list and the doctor report.</p>
          </fieldset>
          <div className="grid gap-3 sm:grid-cols-2">
            <Field label="Brand Name" value={values.brandName} onChange={(v) => set("brandName", v)} placeholder="e.g., Tylenol, Advil" error={errors.name} />
            <Field label="Generic Name" value={values.genericName} onChange={(v) => set("genericName", v)} placeholder="e.g., acetaminophen, ibuprofen" error={errors.name} />
          </div>
          <div className="grid gap-3 sm:grid-cols-2">
            <Field label="Dose" value={values.dose} onChange={(v) => set("dose", v)} placeholder="e.g., 500mg, 2 tablets" />
            <Field
              label="When to Take"
              optional="(optional note)"
              value={values.time}
              onChange={(v) => set("time", v)}
              placeholder="e.g., Morning, With dinner"
              hint="Just a note for your records. To get an actual reminder at a set time, use “Remind me to take this?” below."
            />
          </div>
          <YesNo label="Take with food:" checked={values.requiresFood} onChange={(v) => set("requiresFood", v)} />
        </Section>

        <Section title="Daily schedule">
          <DoseTimesField times={values.reminderTimes} onChange={(times) => set("reminderTimes", times)} />
          <YesNo label="Add to my daily Maintain checklist?" checked={values.dailyMaintain} onChange={(v) => set("dailyMaintain", v)} />
          <YesNo label="Send me a notification at these times?" checked={values.enableReminders} onChange={(v) => set("enableReminders", v)} />
          {values.enableReminders && (
            <Field
              label="What should the reminder say?"
              optional="(optional, for privacy)"
              value={values.reminderLabel}
              maxLength={40}
              onChange={(v) => set("reminderLabel", v.slice(0, 40))}
              placeholder={'e.g. "morning meds", "vitamin", "the blue one"'}
              hint="Notifications never show the medication's name unless you type it here. Without it the notification says “Time for your medication” with the dose."
            />
          )}
          <p className="text-xs text-muted-foreground">
            The daily checklist is a quick taken-today check grouped by time of day; notifications are one reminder per time. For as-needed or emergency
            medicines, leave both off.
          </p>
        </Section>

        <Field label="What it's for" value={values.conditionTreating} onChange={(v) => set("conditionTreating", v)} placeholder="e.g., Pain, Anxiety, Diabetes" />

        <Section title="Timeline" subtitle="Track when you started, last filled, and when you need refills">
          <div className="grid gap-3 sm:grid-cols-3">
            <Field label="Date Started" type="date" value={values.dateStarted} onChange={(v) => set("dateStarted", v)} error={errors.dateStarted} />
            <Field label="Last Fill Date" type="date" value={values.lastFillDate} onChange={(v) => set("lastFillDate", v)} error={errors.lastFillDate} />
            <Field
              label="Date Stopped"
              type="date"
              value={values.dateStopped}
              onChange={(v) => set("dateStopped", v)}
              error={errors.dateStopped}
              hint="Fill in if you've stopped taking this. Lets the timeline show the trial window."
            />
          </div>
          <Field label="Why Stopped" value={values.discontinuedReason} onChange={(v) => set("discontinuedReason", v)} placeholder="didn't work / side effects / switched / no longer needed" />
          <div className="flex items-end gap-2">
            <div className="flex-1">
              <Field
                label="Next Refill Date"
                type="date"
                value={values.refillDate}
                onChange={(v) => set("refillDate", v)}
                error={errors.refillDate}
                hint={computedRefill ? `Click calculator to auto-fill: ${values.lastFillDate} + ${values.refillIntervalDays} days` : undefined}
              />
            </div>
            {computedRefill && (
              <button
                type="button"
                title="Calculate from last fill date + refill interval"
                aria-label="Calculate from last fill date + refill interval"
                className="mb-6 min-h-11 rounded-md border border-input px-3 hover:bg-accent"
                onClick={() => set("refillDate", computedRefill)}
              >
                <Calculator aria-hidden className="h-4 w-4" />
              </button>
            )}
          </div>
          <YesNo
            label="Show on my medical timeline?"
            checked={values.showOnTimeline}
            onChange={(v) => set("showOnTimeline", v)}
            hint="Adds start/stop dates to your medical timeline, so you can show a provider when you were on what. Leave off for things you'd rather not chart there."
          />
        </Section>

        <ProviderPharmacyFields values={values} errors={errors} set={set} />

        <Section title="Refill Reminders">
          <YesNo label="Enable refill reminder notifications" checked={values.enableRefillReminders} onChange={(v) => set("enableRefillReminders", v)} />
          {values.enableRefillReminders && (
            <div className="grid gap-3 sm:grid-cols-2">
              <NumberChoice label="Remind me how many days before refill?" value={values.refillReminderDays} choices={LEAD_DAYS} onChange={(v) => set("refillReminderDays", v)} />
              <NumberChoice label="How often do you refill? (days)" value={values.refillIntervalDays} choices={INTERVALS} onChange={(v) => set("refillIntervalDays", v)} />
              <p className="text-xs text-muted-foreground sm:col-span-2">“Meds Acquired” moves the refill date ahead by the interval you choose here.</p>
            </div>
          )}
        </Section>

        <Section title="Side Effects">
          <Field label="Initial Side Effects" rows={2} value={values.sideEffectsOnStarting} onChange={(v) => set("sideEffectsOnStarting", v)} />
          <Field label="Ongoing Side Effects" rows={2} value={values.persistentSideEffects} onChange={(v) => set("persistentSideEffects", v)} />
        </Section>

        <TagsField tags={values.tags} onChange={(tags) => set("tags", tags)} />

        <Section title="Additional Notes">
          <Field label="Notes" rows={3} value={values.notes} onChange={(v) => set("notes", v)} />
          <YesNo label="This medication is currently active" checked={values.active} onChange={(v) => set("active", v)} />
        </Section>

        {!hasName && <p className="text-sm text-muted-foreground">{NAME_HINT}</p>}
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonStyles.outline} disabled={saving} onClick={cancel}>
            Cancel
          </button>
          <button type="submit" className={buttonStyles.default} disabled={saving || !hasName}>
            {saving ? "Saving..." : editing ? "✏️ Update Medication" : "💊 Add Medication"}
          </button>
        </div>
      </form>
    </SimpleDialog>
  );
}

function NumberChoice({ label, value, choices, onChange }: { label: string; value: number; choices: readonly (readonly [number, string])[]; onChange: (value: number) => void }) {
  const known = choices.some(([n]) => n === value);
  return (
    <label className="block space-y-1 text-sm">
      <span className="font-medium">{label}</span>
      <select className={`${INPUT} border-input`} value={value} onChange={(e) => onChange(Number(e.target.value))}>
        {!known && <option value={value}>{value} days</option>}
        {choices.map(([n, text]) => (
          <option key={n} value={n}>
            {text}
          </option>
        ))}
      </select>
    </label>
  );
}
