// The seizure entry form.
import type { EntryFormSchema, FormField } from "./schema";

const f = (kind: FormField["kind"], ...names: string[]): FormField[] => names.map((name) => ({ name, kind }));

export const SEIZURE_FORM: EntryFormSchema = {
  fields: [
    { name: "episodeType", kind: "choice" },
    { name: "durationCategory", kind: "choice", unset: "unknown" },
    ...f("number", "durationMinutes", "hoursOfSleepLastNight"),
    ...f("integer", "consecutiveCount"),
    { name: "consciousness", kind: "choice", unset: "unknown" },
    { name: "recoveryTime", kind: "choice" },
    { name: "symptoms", kind: "list", keepEmpty: true },
    ...f("list", "auraSymptoms", "postSeizureSymptoms", "triggers", "attachmentImages", "tags"),
    ...f(
      "flag",
      "statusEpilepticus", "multipleConsecutive", "noRecoveryBetween", "rescueMedicationUsed", "emergencyServicesCalled",
      "auraPresent", "witnessPresent", "injuriesOccurred", "injuryRequiredER", "tongueBitten", "incontinence",
      "medicationMissed", "possibleDehydration", "recentIllness", "flashingLights",
    ),
    ...f(
      "text",
      "rescueMedicationDetails", "auraDescription", "symptomDescription", "location", "injuryDetails",
      "missedMedicationDetails", "notes",
    ),
    { name: "symptomSeverity", kind: "scale" },
  ],
  sections: [
    { id: "type", title: "Episode Type" },
    { id: "duration", title: "Duration" },
    { id: "emergency", title: "Emergency markers (Optional)" },
    { id: "awareness", title: "Awareness (Optional)" },
    { id: "aura", title: "Aura / Pre-seizure warning (Optional)" },
    { id: "symptoms", title: "Symptoms during seizure" },
    { id: "recovery", title: "Recovery / Post-seizure (Optional)" },
    { id: "safety", title: "Safety / Injury (Optional)" },
    { id: "triggers", title: "Triggers (Optional)" },
    { id: "context", title: "Pre-event context (Optional)" },
    { id: "severity", title: "Overall severity" },
    { id: "attachments", title: "Attachments — EEG screenshots, video stills, photos (Optional)" },
    { id: "notes", title: "Notes (Optional)" },
    { id: "tags", title: "Tags (Optional)" },
  ],
};
