// Appointment plan and review rows (undated "user" rows, content JSON text)
// and what a plan brings along: its entry on the daily calendar and its
// in-app reminder.
import { deleteData, saveData } from "@/lib/daily-data";
import { deleteReminder, scheduleReminder } from "@/lib/reminders";
import { Category, type DailyDataRecord } from "@/lib/store";
import { UNDATED, storeRecordEdit } from "../recordRows";
import { readUserRows, recordsOf } from "../providers/storage";
import { PLAN_PREFIX, REVIEW_PREFIX, planSchema, reviewSchema, type AppointmentPlan, type AppointmentReview } from "./appointment";
import { planCalendarEntry, planReminder } from "./rules";

/** `unreadable`: plan and review rows that could not be read. */
export type Appointments = { plans: AppointmentPlan[]; reviews: AppointmentReview[]; unreadable: number };

const calendarSubcategory = (plan: AppointmentPlan) => "appointment-" + plan.id;
const reminderId = (plan: AppointmentPlan) => "appointment-" + plan.id;

export function appointmentsOf(rows: readonly DailyDataRecord[], failureLog = "Failed to parse appointment record:"): Appointments {
  const plans = recordsOf(rows, PLAN_PREFIX, (value) => planSchema.parse(value), failureLog);
  const reviews = recordsOf(rows, REVIEW_PREFIX, (value) => reviewSchema.parse(value), failureLog);
  return { plans: plans.records, reviews: reviews.records, unreadable: plans.unreadable + reviews.unreadable };
}

export async function loadAppointments(): Promise<Appointments> {
  return appointmentsOf(await readUserRows());
}

// Given the record as its form loaded it, an edit stores only the change made in the form (storeRecordEdit).
export async function storePlan(plan: AppointmentPlan, previous?: AppointmentPlan): Promise<AppointmentPlan> {
  if (previous) return storeRecordEdit(PLAN_PREFIX + plan.id, (value) => planSchema.parse(value), previous, plan);
  await saveData(UNDATED, Category.USER, PLAN_PREFIX + plan.id, JSON.stringify(plan));
  return plan;
}

export async function storeReview(review: AppointmentReview, previous?: AppointmentReview): Promise<AppointmentReview> {
  if (previous) return storeRecordEdit(REVIEW_PREFIX + review.id, (value) => reviewSchema.parse(value), previous, review);
  await saveData(UNDATED, Category.USER, REVIEW_PREFIX + review.id, JSON.stringify(review));
  return review;
}

export type SideEffects = { calendar?: "added" | "failed"; reminder?: "scheduled" | "failed" };

/**
 * After the plan's row was stored: its calendar entry and reminder follow the
 * plan. A moved appointment leaves no entry or reminder at its old date, and
 * one switched off is removed. Failures here are logged, not thrown: the plan
 * itself is saved.
 */
export async function syncPlanExtras(plan: AppointmentPlan, previous?: AppointmentPlan): Promise<SideEffects> {
  const done: SideEffects = {};
  try {
    if (plan.addToCalendar) {
      await saveData(plan.appointmentDate, Category.DAILY, calendarSubcategory(plan), JSON.stringify(planCalendarEntry(plan)));
      done.calendar = "added";
      console.log("✅ Added appointment to calendar");
    }
    if (previous && (!plan.addToCalendar || previous.appointmentDate !== plan.appointmentDate)) {
      await deleteData(previous.appointmentDate, Category.DAILY, calendarSubcategory(previous));
    }
  } catch (error) {
    done.calendar = "failed";
    console.error("Failed to add to calendar:", error);
  }
  try {
    // One pending reminder per plan: an earlier one (maybe on another day) goes first.
    if (previous) await deleteReminder(reminderId(previous));
    if (plan.reminderEnabled) {
      await scheduleReminder(planReminder(plan));
      done.reminder = "scheduled";
      console.log("✅ Scheduled appointment reminder");
    }
  } catch (error) {
    done.reminder = "failed";
    console.error("Failed to create reminder:", error);
  }
  return done;
}

/** Stores the plan, then its calendar entry and reminder. */
export async function savePlan(plan: AppointmentPlan, previous?: AppointmentPlan): Promise<SideEffects> {
  return syncPlanExtras(await storePlan(plan, previous), previous);
}

/** Deletes the plan's row, then its calendar entry and pending reminder. */
export async function deletePlan(plan: AppointmentPlan): Promise<void> {
  await deleteData(UNDATED, Category.USER, PLAN_PREFIX + plan.id);
  try {
    await deleteData(plan.appointmentDate, Category.DAILY, calendarSubcategory(plan));
  } catch (error) {
    console.warn("Could not delete calendar entry:", error);
  }
  try {
    await deleteReminder(reminderId(plan));
  } catch (error) {
    console.warn("Could not delete reminder:", error);
  }
  console.log("✅ Deleted appointment and related entries");
}

export async function deleteReview(review: AppointmentReview): Promise<void> {
  await deleteData(UNDATED, Category.USER, REVIEW_PREFIX + review.id);
  console.log("✅ Deleted appointment review");
}
