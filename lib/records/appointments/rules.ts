// Pure rules of appointment plans: upcoming or past, the reminder, the daily
// calendar entry and the event offered to the user's own calendar.
import type { CalendarEvent } from "@/lib/records/calendar";
import { fileSlug } from "@/lib/records/calendar";
import type { AppointmentPlan } from "./appointment";

export const REMINDER_HOUR = 9;

/** Upcoming while the appointment's calendar day is today or later. */
export function isUpcoming(plan: Pick<AppointmentPlan, "appointmentDate">, today: string): boolean {
  return plan.appointmentDate >= today;
}

function localDay(date: string, dayOffset = 0, hour = 0, minute = 0): Date {
  const [y, m, d] = date.split("-").map(Number);
  return new Date(y, m - 1, d + dayOffset, hour, minute);
}

export function reminderWhen(days: number): string {
  if (days === 0) return "today";
  if (days === 1) return "tomorrow";
  return `in ${days} day(s)`;
}

export type PlanReminder = { id: string; title: string; body: string; fireAt: string; source: string };

/** The in-app reminder: 09:00 local time, `reminderDays` calendar days before the appointment. */
export function planReminder(plan: AppointmentPlan): PlanReminder {
  const at = plan.appointmentTime ? ` at ${plan.appointmentTime}` : "";
  return {
    id: "appointment-" + plan.id,
    title: "Appointment with " + plan.providerName,
    body: `You have an appointment ${reminderWhen(plan.reminderDays)}${at}.`,
    fireAt: localDay(plan.appointmentDate, -plan.reminderDays, REMINDER_HOUR).toISOString(),
    source: "appointment-" + plan.id,
  };
}

/** The entry on the daily calendar, on the appointment's day. */
export function planCalendarEntry(plan: AppointmentPlan) {
  return {
    id: "appointment-" + plan.id,
    title: "📅 Appointment: " + plan.providerName,
    time: plan.appointmentTime,
    notes: `Goals: ${plan.appointmentGoals}\n\nSymptoms to discuss: ${plan.newSymptoms}\n\nQuestions: ${plan.questionsToAsk}`,
    category: "appointment",
    type: "appointment",
    providerId: plan.providerId,
    appointmentId: plan.id,
  };
}

/** The event for the user's own calendar: 60 minutes from the set time (09:00 without one). */
export function planCalendarEvent(plan: AppointmentPlan): CalendarEvent {
  const description = [
    plan.appointmentGoals && "Goals:\n" + plan.appointmentGoals,
    plan.newSymptoms && "Symptoms to discuss:\n" + plan.newSymptoms,
    plan.questionsToAsk && "Questions:\n" + plan.questionsToAsk,
  ]
    .filter(Boolean)
    .join("\n\n");
  return {
    title: "Appointment: " + plan.providerName,
    start: `${plan.appointmentDate}T${plan.appointmentTime || "09:00"}:00`,
    durationMinutes: 60,
    description,
    reminderMinutesBefore: 1440 * (plan.reminderDays ?? 1),
  };
}

export function planIcsName(plan: AppointmentPlan): string {
  return `appt-${fileSlug(plan.providerName || "provider")}-${plan.appointmentDate}.ics`;
}

/** "2 upcoming, 1 past, 3 reviews": the parts that are not zero. */
export function appointmentCounts(plans: readonly AppointmentPlan[], reviewCount: number, today: string): string {
  const upcoming = plans.filter((p) => isUpcoming(p, today)).length;
  const past = plans.length - upcoming;
  return [
    upcoming && `${upcoming} upcoming`,
    past && `${past} past`,
    reviewCount && `${reviewCount} review${reviewCount === 1 ? "" : "s"}`,
  ]
    .filter(Boolean)
    .join(", ");
}

export const latestFirst = <T extends { appointmentDate: string }>(list: readonly T[]) =>
  [...list].sort((a, b) => b.appointmentDate.localeCompare(a.appointmentDate));
