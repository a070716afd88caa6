// Appointment plans (made before a visit) and reviews (after it), as stored.
import { z } from "zod";
import { dateProblem, timeProblem } from "@/lib/dateRules";

export const PLAN_PREFIX = "appointment-plan-";
export const REVIEW_PREFIX = "appointment-review-";
export const REMINDER_DAY_CHOICES = [1, 2, 3, 7] as const;

const text = z.string().catch("");

export const planSchema = z.object({
  id: z.string().min(1),
  providerId: text,
  providerName: text,
  appointmentDate: text,
  appointmentTime: text,
  lastVisitNotes: text,
  newSymptoms: text,
  appointmentGoals: text,
  testsToDiscuss: text,
  medicationQuestions: text,
  questionsToAsk: text,
  importedFromTags: z.array(z.string()).catch([]),
  addToCalendar: z.boolean().catch(true),
  reminderEnabled: z.boolean().catch(true),
  reminderDays: z.number().int().min(0).catch(1),
  createdAt: text,
  updatedAt: text,
});

export const reviewSchema = z.object({
  id: z.string().min(1),
  providerId: text,
  providerName: text,
  appointmentDate: text,
  wentWell: text,
  couldImprove: text,
  testsOrReferrals: text,
  doctorFeeling: text,
  diagnosisMedChanges: text,
  followUpNeeded: text,
  overallRating: z.number().min(0).max(5).catch(0),
  createdAt: text,
  updatedAt: text,
});

export type AppointmentPlan = z.infer<typeof planSchema>;
export type AppointmentReview = z.infer<typeof reviewSchema>;

/** Why a plan's or review's date and time cannot be stored, as a sentence; undefined when they can. */
export function visitWhenProblem(fields: { appointmentDate: string; appointmentTime?: string }): string | undefined {
  return dateProblem("Appointment date", fields.appointmentDate, { required: true }) ?? timeProblem("Appointment time", fields.appointmentTime);
}

export type PlanFields = Omit<AppointmentPlan, "id" | "providerName" | "createdAt" | "updatedAt">;
export type ReviewFields = Omit<AppointmentReview, "id" | "providerName" | "createdAt" | "updatedAt">;

export const emptyPlanFields = (providerId = ""): PlanFields => ({
  providerId,
  appointmentDate: "",
  appointmentTime: "",
  lastVisitNotes: "",
  newSymptoms: "",
  appointmentGoals: "",
  testsToDiscuss: "",
  medicationQuestions: "",
  questionsToAsk: "",
  importedFromTags: [],
  addToCalendar: true,
  reminderEnabled: true,
  reminderDays: 1,
});

export const emptyReviewFields = (providerId = ""): ReviewFields => ({
  providerId,
  appointmentDate: "",
  wentWell: "",
  couldImprove: "",
  testsOrReferrals: "",
  doctorFeeling: "",
  diagnosisMedChanges: "",
  followUpNeeded: "",
  overallRating: 0,
});
