import { useState } from "react";
import { useLocation, useSearchParams } from "react-router";
import { CalendarDays, CheckCircle2, Pencil, Star, Trash2 } from "lucide-react";
import { Tabs } from "radix-ui";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BackLink } from "@/components/hubs/BackLink";
import { AppointmentDialogs, type OpenForm } from "@/components/records/appointments/AppointmentDialogs";
import { shortDate } from "@/components/records/appointments/ProviderAppointments";
import { useAppointments } from "@/components/records/appointments/useAppointments";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { isUpcoming, latestFirst } from "@/lib/records/appointments/rules";
import { formatLocalDate } from "@/lib/store";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";
import { ClampedText, labelOf } from "@/components/ui/ClampedText";

const TAB = "min-h-11 rounded-md px-4 text-sm font-medium data-[state=active]:bg-primary data-[state=active]:text-primary-foreground";
const ICON = "h-4 w-4";

function Empty({ title, text, action }: { title: string; text: string; action?: { label: string; run: () => void } }) {
  return (
    <Card className="p-8 text-center">
      <h2 className="text-lg font-semibold">{title}</h2>
      <p className="mt-1 text-muted-foreground">{text}</p>
      {action && (
        <button type="button" className={`${buttonStyles.default} mt-4`} onClick={action.run}>
          {action.label}
        </button>
      )}
    </Card>
  );
}

export default function AppointmentsPage() {
  const [params] = useSearchParams();
  const location = useLocation();
  const fromProviders = params.has("provider") || (location.state as { from?: string } | null)?.from === "/providers";
  const appointments = useAppointments({ planDelete: "Failed to delete appointment plan:", reviewDelete: "Failed to delete appointment review:" });
  const [form, setForm] = useState<OpenForm>(null);
  const today = formatLocalDate();
  const upcoming = latestFirst(appointments.plans.filter((p) => isUpcoming(p, today))).reverse();
  const past = latestFirst(appointments.plans.filter((p) => !isUpcoming(p, today)));
  const reviews = latestFirst(appointments.reviews);
  const planNew = () => setForm({ kind: "plan" });
  const reviewNew = () => setForm({ kind: "review" });
  const actions = (label: string, onEdit: (() => void) | undefined, onDelete: () => void) => (
    <span className="ml-auto flex">
      {onEdit && (
        <button type="button" className={buttonStyles.ghost} aria-label={`Edit ${label}`} onClick={onEdit}>
          <Pencil aria-hidden className={ICON} />
        </button>
      )}
      <button type="button" className={buttonStyles.ghost} aria-label={`Delete ${label}`} onClick={onDelete}>
        <Trash2 aria-hidden className={ICON} />
      </button>
    </span>
  );

  return (
    <PageContainer currentPage="appointments">
      <div className="mx-auto max-w-[72rem] space-y-6">
        <header className="flex flex-wrap items-center justify-between gap-4">
          <div>
            <h1 className="flex items-center gap-2 text-3xl font-bold">
              <CalendarDays aria-hidden className="h-8 w-8 text-primary" /> Appointments
            </h1>
            <p className="text-muted-foreground">Plan and review your healthcare appointments</p>
          </div>
          <div className="flex flex-wrap gap-2">
            <button type="button" className={buttonStyles.default} onClick={planNew}>
              Plan Appointment
            </button>
            <button type="button" className={buttonStyles.outline} onClick={reviewNew}>
              Review Appointment
            </button>
          </div>
        </header>
        <UnreadableRowsNote count={appointments.unreadable} noun={{ one: "saved appointment", many: "saved appointments" }} />
        <Tabs.Root defaultValue="upcoming">
          <Tabs.List className="mb-4 flex flex-wrap gap-2" aria-label="Appointments">
            <Tabs.Trigger className={TAB} value="upcoming">
              Upcoming Plans
            </Tabs.Trigger>
            <Tabs.Trigger className={TAB} value="past">
              Past Plans
            </Tabs.Trigger>
            <Tabs.Trigger className={TAB} value="reviews">
              Reviews
            </Tabs.Trigger>
          </Tabs.List>
          <Tabs.Content value="upcoming" className="space-y-3">
            {upcoming.length === 0 ? (
              <Empty title="No upcoming appointments planned" text="Plan your next appointment to stay prepared" action={{ label: "Plan Your First Appointment", run: planNew }} />
            ) : (
              upcoming.map((plan) => (
                <Card key={plan.id} className="space-y-2 p-4">
                  <div className="flex flex-wrap items-center gap-2">
                    <ClampedText as="h2" text={plan.providerName} className="font-semibold" lines={2} />
                    <span className="text-sm">{shortDate(plan.appointmentDate)}</span>
                    {plan.appointmentTime && <span className="text-sm">{plan.appointmentTime}</span>}
                    {actions(`appointment with ${labelOf(plan.providerName)} on ${shortDate(plan.appointmentDate)}`, () => setForm({ kind: "plan", existing: plan }), () => void appointments.removePlan(plan))}
                  </div>
                  {plan.importedFromTags.length > 0 && (
                    <ul className="flex flex-wrap gap-1 text-xs">
                      {plan.importedFromTags.slice(0, 3).map((tag) => (
                        <li key={tag} className="rounded-full bg-secondary px-2 py-0.5 text-secondary-foreground">
                          {tag}
                        </li>
                      ))}
                      {plan.importedFromTags.length > 3 && <li className="px-1 text-muted-foreground">+{plan.importedFromTags.length - 3} more</li>}
                    </ul>
                  )}
                  {plan.appointmentGoals && <p className="line-clamp-2 text-sm text-muted-foreground">Goals: {plan.appointmentGoals}</p>}
                </Card>
              ))
            )}
          </Tabs.Content>
          <Tabs.Content value="past" className="space-y-3">
            {past.length === 0 ? (
              <Empty title="No past appointment plans" text="Your completed appointment plans will appear here" />
            ) : (
              past.map((plan) => (
                <Card key={plan.id} className="flex flex-wrap items-center gap-2 p-4 opacity-75">
                  <ClampedText as="h2" text={plan.providerName} className="font-semibold" lines={2} />
                  <span className="text-sm">{shortDate(plan.appointmentDate)}</span>
                  <CheckCircle2 aria-label="Done" className={`${ICON} text-green-800`} />
                  {actions(`appointment with ${labelOf(plan.providerName)} on ${shortDate(plan.appointmentDate)}`, undefined, () => void appointments.removePlan(plan))}
                </Card>
              ))
            )}
          </Tabs.Content>
          <Tabs.Content value="reviews" className="space-y-3">
            {reviews.length === 0 ? (
              <Empty title="No appointment reviews yet" text="Review your appointments to track your healthcare journey" action={{ label: "Review Your First Appointment", run: reviewNew }} />
            ) : (
              reviews.map((review) => (
                <Card key={review.id} className="space-y-2 p-4">
                  <div className="flex flex-wrap items-center gap-2">
                    <ClampedText as="h2" text={review.providerName} className="font-semibold" lines={2} />
                    <span className="text-sm">{shortDate(review.appointmentDate)}</span>
                    {review.overallRating > 0 && (
                      <span className="flex" role="img" aria-label={`${review.overallRating} out of 5 stars`}>
                        {[1, 2, 3, 4, 5].map((n) => (
                          <Star key={n} aria-hidden className={`${ICON} ${n <= review.overallRating ? "fill-yellow-400 text-yellow-500" : "text-muted-foreground"}`} />
                        ))}
                      </span>
                    )}
                    {actions(`review of ${labelOf(review.providerName)} on ${shortDate(review.appointmentDate)}`, () => setForm({ kind: "review", existing: review }), () => void appointments.removeReview(review))}
                  </div>
                  {review.wentWell && <p className="line-clamp-2 text-sm text-muted-foreground">{review.wentWell}</p>}
                </Card>
              ))
            )}
          </Tabs.Content>
        </Tabs.Root>
        {fromProviders ? <BackLink text="← Back to Providers" to="/providers" /> : <BackLink />}
      </div>
      <AppointmentDialogs
        open={form}
        onClose={() => setForm(null)}
        onPlanSaved={async (plan) => {
          await appointments.planSaved(plan);
          setForm(null);
          await appointments.reload();
        }}
        onReviewSaved={async (review) => {
          appointments.reviewSaved(review);
          setForm(null);
          await appointments.reload();
        }}
      />
    </PageContainer>
  );
}
