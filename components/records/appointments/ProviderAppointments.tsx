// A provider card's appointments: "Plan Appointment" and "Review", and the
// provider's plans and reviews behind a toggle.
import { useState } from "react";
import { CalendarCheck, CalendarClock, Pencil, Trash2 } from "lucide-react";
import { AddToCalendarButton } from "@/components/records/calendar/AddToCalendarButton";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { confirmDialog } from "@/lib/feedback/confirm";
import type { AppointmentPlan, AppointmentReview } from "@/lib/records/appointments/appointment";
import { appointmentCounts, isUpcoming, latestFirst, planCalendarEvent, planIcsName } from "@/lib/records/appointments/rules";
import { dayAtNoon } from "@/lib/records/print";
import { formatLocalDate } from "@/lib/store";

type Props = {
  plans: AppointmentPlan[];
  reviews: AppointmentReview[];
  onPlan: (existing?: AppointmentPlan) => void;
  onReview: (existing?: AppointmentReview) => void;
  onDeletePlan: (plan: AppointmentPlan) => void;
  onDeleteReview: (review: AppointmentReview) => void;
};

export const shortDate = (day: string) => (day ? dayAtNoon(day).toLocaleDateString() : "");
const firstLine = (text: string) => text.split("\n")[0];
const ICON = "h-4 w-4";

async function confirmed(title: string): Promise<boolean> {
  return confirmDialog({ title, description: "This action cannot be undone.", confirmText: "Delete", destructive: true });
}

export function ProviderAppointments({ plans, reviews, onPlan, onReview, onDeletePlan, onDeleteReview }: Props) {
  const [open, setOpen] = useState(false);
  const today = formatLocalDate();
  return (
    <div className="space-y-2 border-t border-border pt-3">
      <div className="flex flex-wrap gap-2">
        <button type="button" className={buttonStyles.outline} onClick={() => onPlan()}>
          Plan Appointment
        </button>
        <button type="button" className={buttonStyles.outline} onClick={() => onReview()}>
          Review
        </button>
      </div>
      {plans.length + reviews.length > 0 && (
        <button type="button" aria-expanded={open} className="min-h-11 text-left text-sm font-medium text-primary" onClick={() => setOpen(!open)}>
          {open ? "▼" : "▶"} {appointmentCounts(plans, reviews.length, today)}
        </button>
      )}
      {open && (
        <div className="space-y-2 text-sm">
          <ul className="space-y-2">
            {latestFirst(plans).map((plan) => (
              <li key={plan.id} className="rounded-md border border-border p-2">
                <div className="flex flex-wrap items-center gap-2">
                  {isUpcoming(plan, today) ? (
                    <CalendarClock aria-label="Upcoming" className={`${ICON} text-primary`} />
                  ) : (
                    <CalendarCheck aria-label="Past" className={`${ICON} text-muted-foreground`} />
                  )}
                  <span>{shortDate(plan.appointmentDate)}</span>
                  {plan.appointmentTime && <span>{plan.appointmentTime}</span>}
                  <span className="ml-auto flex items-center gap-1">
                    <AddToCalendarButton compact event={planCalendarEvent(plan)} filename={planIcsName(plan)} />
                    <button type="button" className={buttonStyles.ghost} aria-label={`Edit appointment on ${shortDate(plan.appointmentDate)}`} onClick={() => onPlan(plan)}>
                      <Pencil aria-hidden className={ICON} />
                    </button>
                    <button
                      type="button"
                      className={buttonStyles.ghost}
                      aria-label={`Delete appointment on ${shortDate(plan.appointmentDate)}`}
                      onClick={async () => (await confirmed("Delete this appointment?")) && onDeletePlan(plan)}
                    >
                      <Trash2 aria-hidden className={ICON} />
                    </button>
                  </span>
                </div>
                {plan.appointmentGoals && <p className="mt-1 truncate text-muted-foreground">{firstLine(plan.appointmentGoals)}</p>}
              </li>
            ))}
          </ul>
          {reviews.length > 0 && (
            <>
              <p className="font-medium">📝 Reviews</p>
              <ul className="space-y-2">
                {latestFirst(reviews).map((review) => (
                  <li key={review.id} className="rounded-md border border-border p-2">
                    <div className="flex flex-wrap items-center gap-2">
                      <span>{shortDate(review.appointmentDate)}</span>
                      <span>({review.overallRating}/5 stars)</span>
                      <span className="ml-auto flex gap-1">
                        <button type="button" className={buttonStyles.ghost} aria-label={`Edit review of ${shortDate(review.appointmentDate)}`} onClick={() => onReview(review)}>
                          <Pencil aria-hidden className={ICON} />
                        </button>
                        <button
                          type="button"
                          className={buttonStyles.ghost}
                          aria-label={`Delete review of ${shortDate(review.appointmentDate)}`}
                          onClick={async () => (await confirmed("Delete this appointment review?")) && onDeleteReview(review)}
                        >
                          <Trash2 aria-hidden className={ICON} />
                        </button>
                      </span>
                    </div>
                    {review.wentWell && <p className="mt-1 truncate text-muted-foreground">✅ {firstLine(review.wentWell)}</p>}
                  </li>
                ))}
              </ul>
            </>
          )}
        </div>
      )}
    </div>
  );
}
