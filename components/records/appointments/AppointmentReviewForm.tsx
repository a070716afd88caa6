// The review recorded after a visit: stored here, then handed to `onSave`.
import { useState } from "react";
import { Star } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { TextField } from "@/components/trackers/FormControls";
import { emptyReviewFields, type AppointmentReview, type ReviewFields } from "@/lib/records/appointments/appointment";
import { storeReview } from "@/lib/records/appointments/storage";
import { ProviderSelect } from "./ProviderSelect";
import { useProviderList } from "./useProviderList";
import { useVisitRecordSave } from "./useVisitRecordSave";

type Props = { onSave: (review: AppointmentReview) => void; existingReview?: AppointmentReview; preSelectedProviderId?: string };

const TEXTS: [label: string, field: keyof ReviewFields][] = [
  ["What Went Well?", "wentWell"],
  ["What Could Have Improved?", "couldImprove"],
  ["Tests or Referrals", "testsOrReferrals"],
  ["How Did the Doctor Seem?", "doctorFeeling"],
  ["Diagnosis & Medication Changes", "diagnosisMedChanges"],
  ["Follow-Up Needed", "followUpNeeded"],
];

export function AppointmentReviewForm({ onSave, existingReview, preSelectedProviderId = "" }: Props) {
  const providers = useProviderList();
  const [fields, setFields] = useState<ReviewFields>(() => ({ ...emptyReviewFields(preSelectedProviderId), ...existingReview }));
  const { save, saving, problem } = useVisitRecordSave({ existing: existingReview, store: storeReview, onSave, what: "appointment review" });
  const set = (field: keyof ReviewFields) => (value: string) => setFields((f) => ({ ...f, [field]: value }));

  return (
    <form
      className="space-y-4"
      onSubmit={(e) => {
        e.preventDefault();
        void save(fields);
      }}
    >
      <div>
        <h3 className="font-semibold">Appointment Review</h3>
        <p className="text-sm text-muted-foreground">Record details about your recent appointment</p>
      </div>
      <ProviderSelect providers={providers} value={fields.providerId} onChange={set("providerId")} />
      <TextField type="date" label="Appointment Date" value={fields.appointmentDate} onChange={set("appointmentDate")} />
      <fieldset>
        <legend className="text-sm font-medium">Overall Rating</legend>
        <div className="flex items-center gap-1">
          {[1, 2, 3, 4, 5].map((n) => (
            <button
              key={n}
              type="button"
              className="min-h-11 min-w-11 rounded-md hover:bg-accent"
              aria-label={`${n} star${n === 1 ? "" : "s"}`}
              aria-pressed={fields.overallRating === n}
              onClick={() => setFields((f) => ({ ...f, overallRating: n }))}
            >
              <Star aria-hidden className={`mx-auto h-6 w-6 ${n <= fields.overallRating ? "fill-yellow-400 text-yellow-500" : "text-muted-foreground"}`} />
            </button>
          ))}
          {fields.overallRating > 0 && <span className="ml-2 text-sm">{fields.overallRating} out of 5 stars</span>}
        </div>
      </fieldset>
      {TEXTS.map(([label, field]) => (
        <TextField key={field} label={label} rows={3} value={String(fields[field])} onChange={set(field)} />
      ))}
      {problem && (
        <p role="alert" className="text-sm font-medium text-destructive">
          {problem}
        </p>
      )}
      <div className="flex justify-end">
        <button type="submit" className={buttonStyles.default} disabled={saving}>
          {existingReview ? "Update Review" : "Save Appointment Review"}
        </button>
      </div>
    </form>
  );
}
