import { Zap } from "lucide-react";
import { redFlagPanel } from "@/lib/trackers/definitions";
import * as def from "@/lib/trackers/definitions/seizure";
import { SEIZURE_FORM } from "@/lib/trackers/forms/seizure";
import type { FormState } from "@/lib/trackers/forms/schema";
import { redFlagInput, withDurationCategory } from "@/lib/trackers/seizure-log";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { AttachmentPicker } from "../AttachmentPicker";
import { EntryDialog } from "../EntryDialog";
import { CheckBox, CheckList, FoldingSection, NumberField, SelectField, TextField } from "../FormControls";
import { RedFlagPanel } from "../RedFlagPanel";
import { SeverityScale } from "../SeverityScale";
import { TagInput } from "../TagInput";
import { WhenField } from "../WhenField";
import type { SeizureForm } from "./seizureForm";

type Props = {
  open: boolean;
  editing: boolean;
  form: SeizureForm;
  onForm: (form: SeizureForm) => void;
  onAttachmentsAdded: (keys: string[]) => void;
  onSave: () => void;
  onClose: () => void;
  saving: boolean;
};

const TITLE = Object.fromEntries(SEIZURE_FORM.sections.map((s) => [s.id, s.title]));
const TYPE_OPTIONS = def.EPISODE_TYPES.map((t) => ({ value: t.id, label: `${t.icon} ${t.name}` }));
const DURATION_OPTIONS = def.SEIZURE_DURATIONS.map((d) => ({ value: d.value, label: d.isStatusEpilepticus ? `${d.label} 🚨` : d.label }));
const RECOVERY_OPTIONS = def.RECOVERY_TIMES.map((r) => ({ value: r, label: r }));

export function SeizureDialog({ open, editing, form, onForm, onAttachmentsAdded, onSave, onClose, saving }: Props) {
  const v = form.values;
  const set = (patch: FormState) => onForm({ ...form, values: { ...v, ...patch } });
  const text = (name: string) => String(v[name] ?? "");
  const flag = (name: string) => v[name] === true;
  const list = (name: string) => (Array.isArray(v[name]) ? (v[name] as string[]) : []);
  const box = (name: string, label: string) => <CheckBox label={label} checked={flag(name)} onChange={(on) => set({ [name]: on })} />;
  const panel = redFlagPanel(def, redFlagInput(v), { pastText: def.RED_FLAG_PAST_TEXT, actionsHeading: def.RED_FLAG_ACTIONS_HEADING });
  const severity = typeof v.symptomSeverity === "number" ? v.symptomSeverity : undefined;
  const seRange = def.isStatusEpilepticusDuration(text("durationCategory"));

  return (
    <EntryDialog
      open={open}
      onOpenChange={(next) => !next && onClose()}
      title={
        <span className="flex items-center gap-2">
          <Zap aria-hidden className="h-5 w-5" />⚡ Seizure Event
        </span>
      }
    >
      <form
        className="space-y-3"
        onSubmit={(e) => {
          e.preventDefault();
          onSave();
        }}
      >
        <RedFlagPanel panel={panel} />
        <WhenField date={form.when.date} time={form.when.time} onChange={(date, time) => onForm({ ...form, when: { date, time } })} />

        <FoldingSection title={TITLE.type}>
          <SelectField label="Episode type" value={text("episodeType")} options={TYPE_OPTIONS} onChange={(episodeType) => set({ episodeType })} />
          <p className="text-xs text-muted-foreground">{def.getEpisodeType(text("episodeType")).description}</p>
        </FoldingSection>

        <FoldingSection title={seRange ? `${TITLE.duration} ⚠️ Status epilepticus range` : TITLE.duration}>
          <SelectField
            label="Duration category"
            value={text("durationCategory")}
            options={DURATION_OPTIONS}
            onChange={(category) => onForm({ ...form, values: withDurationCategory(v, category) })}
          />
          <NumberField
            label="Exact duration in minutes (if known)"
            value={text("durationMinutes")}
            min={0}
            step={0.5}
            placeholder="e.g., 1.5"
            hint="A single seizure of 5+ minutes is status epilepticus — neurological emergency."
            onChange={(durationMinutes) => set({ durationMinutes })}
          />
        </FoldingSection>

        <FoldingSection title={TITLE.emergency}>
          {box("statusEpilepticus", "Status epilepticus (single seizure ≥5 min)")}
          {box("multipleConsecutive", "Multiple seizures in a row")}
          {flag("multipleConsecutive") && (
            <>
              <NumberField label="How many?" value={text("consecutiveCount")} min={2} placeholder="e.g., 3" onChange={(consecutiveCount) => set({ consecutiveCount })} />
              {box("noRecoveryBetween", "Did NOT regain awareness between them (also status epilepticus)")}
            </>
          )}
          {box("rescueMedicationUsed", "Rescue medication used (Diastat, Valtoco, Nayzilam, etc.)")}
          {flag("rescueMedicationUsed") && (
            <TextField label="Which med, dose, when?" value={text("rescueMedicationDetails")} placeholder="e.g., Nayzilam 5mg intranasal at 14:32" onChange={(rescueMedicationDetails) => set({ rescueMedicationDetails })} />
          )}
          {box("emergencyServicesCalled", "911 / EMS called")}
        </FoldingSection>

        <FoldingSection title={TITLE.awareness}>
          <SelectField label="Awareness" value={text("consciousness")} options={def.AWARENESS_LEVELS} onChange={(consciousness) => set({ consciousness })} />
        </FoldingSection>

        <FoldingSection title={TITLE.aura}>
          {box("auraPresent", "Had a warning / aura before the seizure")}
          {flag("auraPresent") && (
            <>
              <CheckList legend="Aura symptoms" options={def.AURA_SYMPTOMS} value={list("auraSymptoms")} onChange={(auraSymptoms) => set({ auraSymptoms })} />
              <TextField label="Aura description" rows={2} value={text("auraDescription")} placeholder="What did the warning feel like?" onChange={(auraDescription) => set({ auraDescription })} />
            </>
          )}
        </FoldingSection>

        <FoldingSection title={TITLE.symptoms}>
          <p className="text-xs text-muted-foreground">Suggestions filtered by selected episode type.</p>
          <CheckList legend="Symptoms" options={def.getSeizureSymptoms(text("episodeType"))} value={list("symptoms")} onChange={(symptoms) => set({ symptoms })} />
          <TextField label="Other / description" value={text("symptomDescription")} placeholder="Anything else witnessed or felt during" onChange={(symptomDescription) => set({ symptomDescription })} />
        </FoldingSection>

        <FoldingSection title={TITLE.recovery}>
          <SelectField label="Time to feeling normal" value={text("recoveryTime")} options={RECOVERY_OPTIONS} placeholder="Select recovery time" onChange={(recoveryTime) => set({ recoveryTime })} />
          <CheckList legend="Postictal symptoms" options={def.POSTICTAL_SYMPTOMS} value={list("postSeizureSymptoms")} onChange={(postSeizureSymptoms) => set({ postSeizureSymptoms })} />
        </FoldingSection>

        <FoldingSection title={TITLE.safety}>
          <TextField label="Where were you?" value={text("location")} placeholder="e.g., kitchen, in bed, driving" onChange={(location) => set({ location })} />
          {box("witnessPresent", "Witness present")}
          {box("injuriesOccurred", "Injury occurred")}
          {flag("injuriesOccurred") && (
            <>
              <TextField label="Injury details" value={text("injuryDetails")} placeholder="e.g., bumped head, scrape on elbow" onChange={(injuryDetails) => set({ injuryDetails })} />
              {box("injuryRequiredER", "Injury required ER visit")}
            </>
          )}
          {box("tongueBitten", "Tongue bitten")}
          {box("incontinence", "Incontinence")}
        </FoldingSection>

        <FoldingSection title={TITLE.triggers}>
          <CheckList legend="Triggers" options={def.TRIGGERS} value={list("triggers")} onChange={(triggers) => set({ triggers })} />
          {box("medicationMissed", "⚠️ Missed an AED dose recently")}
          {flag("medicationMissed") && (
            <TextField label="Which med / when missed?" value={text("missedMedicationDetails")} placeholder="e.g., Keppra evening dose, ~6 hours late" onChange={(missedMedicationDetails) => set({ missedMedicationDetails })} />
          )}
        </FoldingSection>

        <FoldingSection title={TITLE.context}>
          <NumberField label="Hours of sleep last night" value={text("hoursOfSleepLastNight")} min={0} max={24} step={0.5} placeholder="e.g., 5.5" onChange={(hoursOfSleepLastNight) => set({ hoursOfSleepLastNight })} />
          {box("possibleDehydration", "Possibly dehydrated")}
          {box("recentIllness", "Recent illness / fever")}
          {box("flashingLights", "Exposed to flashing lights / patterns")}
        </FoldingSection>

        <FoldingSection
          title={
            severity === undefined ? (
              <em>Overall severity — not reported</em>
            ) : (
              <span className={def.getSeverityColor(severity)}>
                Overall severity: {severity} - {def.getSeverityLabel(severity)}
              </span>
            )
          }
        >
          <SeverityScale value={severity} onChange={(symptomSeverity) => set({ symptomSeverity })} max={10} title="Severity" voiceSlot="seizure:severity" allowNone={false} />
        </FoldingSection>

        <FoldingSection title={TITLE.attachments}>
          <AttachmentPicker
            value={list("attachmentImages")}
            label="EEG screenshots, video stills, photos (Optional)"
            helpText="Attach EEG report screenshots, video stills of the seizure, or other documentation. Stored locally only."
            onChange={(attachmentImages, added) => {
              if (added) onAttachmentsAdded(added);
              set({ attachmentImages });
            }}
          />
        </FoldingSection>

        <FoldingSection title={TITLE.notes}>
          <TextField label="Notes" rows={3} value={text("notes")} placeholder="Additional details..." onChange={(notes) => set({ notes })} />
        </FoldingSection>

        <FoldingSection title={TITLE.tags}>
          <TagInput value={list("tags")} placeholder="Add tags..." onChange={(tags) => set({ tags })} />
        </FoldingSection>

        <div className="flex justify-end gap-2 pt-2">
          <button type="button" className={buttonStyles.outline} onClick={onClose}>
            Cancel
          </button>
          <button type="submit" className={buttonStyles.default} disabled={saving}>
            {editing ? "Update Seizure" : "Save Seizure Event"}
          </button>
        </div>
      </form>
    </EntryDialog>
  );
}
