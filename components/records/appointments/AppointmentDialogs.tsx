// The plan and review forms in their dialogs, as both appointment pages open them.
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import type { AppointmentPlan, AppointmentReview } from "@/lib/records/appointments/appointment";
import { AppointmentPlanner } from "./AppointmentPlanner";
import { AppointmentReviewForm } from "./AppointmentReviewForm";

export type OpenForm =
  | { kind: "plan"; existing?: AppointmentPlan; providerId?: string }
  | { kind: "review"; existing?: AppointmentReview; providerId?: string }
  | null;

type Props = {
  open: OpenForm;
  onClose: () => void;
  onPlanSaved: (plan: AppointmentPlan) => void;
  onReviewSaved: (review: AppointmentReview) => void;
};

export function AppointmentDialogs({ open, onClose, onPlanSaved, onReviewSaved }: Props) {
  const close = (isOpen: boolean) => !isOpen && onClose();
  return (
    <>
      <SimpleDialog
        open={open?.kind === "plan"}
        onOpenChange={close}
        widthClass="max-w-2xl"
        title={open?.existing ? "Edit Appointment Plan" : "Plan New Appointment"}
        description={open?.existing ? "Update your appointment preparation" : "Prepare for your upcoming appointment with smart data import"}
      >
        {open?.kind === "plan" && <AppointmentPlanner existingPlan={open.existing} preSelectedProviderId={open.providerId} onSave={onPlanSaved} />}
      </SimpleDialog>
      <SimpleDialog
        open={open?.kind === "review"}
        onOpenChange={close}
        widthClass="max-w-2xl"
        title={open?.existing ? "Edit Appointment Review" : "Review Recent Appointment"}
        description={open?.existing ? "Update your appointment review" : "Record details about your recent appointment"}
      >
        {open?.kind === "review" && <AppointmentReviewForm existingReview={open.existing} preSelectedProviderId={open.providerId} onSave={onReviewSaved} />}
      </SimpleDialog>
    </>
  );
}
