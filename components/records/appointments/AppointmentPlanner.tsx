// The plan made before a visit: stored here, then handed to `onSave`, which
// adds the calendar entry and the reminder.
import { useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { CheckBox, SelectField, TextField } from "@/components/trackers/FormControls";
import { emptyPlanFields, REMINDER_DAY_CHOICES, type AppointmentPlan, type PlanFields } from "@/lib/records/appointments/appointment";
import { importRecentTags, IMPORT_DAYS } from "@/lib/records/appointments/autoImport";
import { planPrintHtml } from "@/lib/records/appointments/printPlan";
import { storePlan } from "@/lib/records/appointments/storage";
import { printHtml } from "@/lib/records/print";
import { ProviderSelect } from "./ProviderSelect";
import { useProviderList } from "./useProviderList";
import { useVisitRecordSave } from "./useVisitRecordSave";

type Props = { onSave: (plan: AppointmentPlan) => void; existingPlan?: AppointmentPlan; preSelectedProviderId?: string };

const TEXTS: [label: string, field: keyof PlanFields][] = [
  ["Notes from Last Visit", "lastVisitNotes"],
  ["New Symptoms to Discuss", "newSymptoms"],
  ["Goals for This Appointment", "appointmentGoals"],
  ["Tests I'd Like to Discuss", "testsToDiscuss"],
  ["Medication Questions", "medicationQuestions"],
  ["Other Questions to Ask", "questionsToAsk"],
];
const REMIND_OPTIONS = REMINDER_DAY_CHOICES.map((days) => ({ value: String(days), label: days === 7 ? "1 week before" : `${days} day${days === 1 ? "" : "s"} before` }));

export function AppointmentPlanner({ onSave, existingPlan, preSelectedProviderId = "" }: Props) {
  const providers = useProviderList();
  const [fields, setFields] = useState<PlanFields>(() => ({ ...emptyPlanFields(preSelectedProviderId), ...existingPlan }));
  const [importNote, setImportNote] = useState("");
  const { save, saving, problem } = useVisitRecordSave({ existing: existingPlan, store: storePlan, onSave, what: "appointment plan" });
  const set = <K extends keyof PlanFields>(field: K) => (value: PlanFields[K]) => setFields((f) => ({ ...f, [field]: value }));

  const autoImport = async () => {
    try {
      const found = await importRecentTags();
      if (found.length === 0) {
        setImportNote(`Nothing tagged or tracked in the last ${IMPORT_DAYS} days to import.`);
        return;
      }
      setImportNote("");
      setFields((f) => ({ ...f, importedFromTags: found, newSymptoms: [f.newSymptoms.trim(), found.join(", ")].filter(Boolean).join("\n") }));
    } catch (error) {
      console.error("Failed to import tags:", error);
      setImportNote("Your recent entries could not be read.");
    }
  };

  const print = () => {
    const provider = providers.find((p) => p.id === fields.providerId);
    if (!provider) {
      window.alert("Please select a provider first");
      return;
    }
    printHtml(planPrintHtml(fields, provider));
  };

  return (
    <form
      className="space-y-4"
      onSubmit={(e) => {
        e.preventDefault();
        void save(fields);
      }}
    >
      <div>
        <h3 className="font-semibold">Appointment Planner</h3>
        <p className="text-sm text-muted-foreground">Prepare for your upcoming appointment with smart data import</p>
      </div>
      <ProviderSelect providers={providers} value={fields.providerId} onChange={set("providerId")} />
      {fields.importedFromTags.length === 0 ? (
        <button type="button" className={buttonStyles.outline} onClick={() => void autoImport()}>
          Auto-Import from Tags
        </button>
      ) : (
        <div className="text-sm">
          <p className="font-medium">Auto-Imported from Tags:</p>
          <ul className="mt-1 flex flex-wrap gap-1">
            {fields.importedFromTags.map((tag) => (
              <li key={tag} className="rounded-full bg-secondary px-2 py-0.5 text-xs text-secondary-foreground">
                {tag}
              </li>
            ))}
          </ul>
        </div>
      )}
      {importNote && (
        <p role="status" className="text-sm text-muted-foreground">
          {importNote}
        </p>
      )}
      <fieldset className="space-y-3">
        <legend className="font-semibold">Appointment Details</legend>
        <div className="grid gap-3 sm:grid-cols-2">
          <TextField type="date" label="Date *" value={fields.appointmentDate} onChange={set("appointmentDate")} />
          <TextField type="time" label="Time" value={fields.appointmentTime} onChange={set("appointmentTime")} />
        </div>
        {TEXTS.map(([label, field]) => (
          <TextField key={field} label={label} rows={3} value={String(fields[field])} onChange={set(field) as (value: string) => void} />
        ))}
      </fieldset>
      <fieldset className="space-y-2">
        <legend className="font-semibold">Calendar & Reminders</legend>
        <CheckBox label="📅 Add to my daily calendar" checked={fields.addToCalendar} onChange={set("addToCalendar")} />
        <CheckBox label="🔔 Set reminder" checked={fields.reminderEnabled} onChange={set("reminderEnabled")} />
        {fields.reminderEnabled && (
          <SelectField label="Remind me" value={String(fields.reminderDays)} options={REMIND_OPTIONS} onChange={(v) => set("reminderDays")(Number(v))} />
        )}
        <div className="rounded-md bg-muted p-3 text-xs text-muted-foreground">
          <p className="font-medium text-foreground">How reminders actually work:</p>
          <p>
            The in-app reminder only fires while Quorvane is open. Once the plan is saved, use its "Add to Calendar" button to put the appointment
            into your own calendar, so it reminds you even when the app is closed. Tip: make a separate "Quorvane" calendar in your calendar app.
          </p>
        </div>
      </fieldset>
      {problem && (
        <p role="alert" className="text-sm font-medium text-destructive">
          {problem}
        </p>
      )}
      <div className="flex flex-wrap justify-end gap-2">
        <button type="button" className={buttonStyles.outline} disabled={!fields.providerId} onClick={print}>
          Print / Export PDF
        </button>
        <button type="submit" className={buttonStyles.default} disabled={!fields.providerId || !fields.appointmentDate || saving}>
          {existingPlan ? "Update Plan" : "Save Appointment Plan"}
        </button>
      </div>
    </form>
  );
}
