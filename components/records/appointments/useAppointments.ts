// The plans and reviews a page shows, and the page's part of saving and
// deleting them (calendar entry and reminder after a plan is stored).
import { useCallback, useEffect, useState } from "react";
import type { AppointmentPlan, AppointmentReview } from "@/lib/records/appointments/appointment";
import { deletePlan, deleteReview, loadAppointments, syncPlanExtras, type Appointments } from "@/lib/records/appointments/storage";
import { errorText } from "@/lib/feedback/errorText";

const replaceOrAdd = <T extends { id: string }>(list: readonly T[], item: T) =>
  list.some((x) => x.id === item.id) ? list.map((x) => (x.id === item.id ? item : x)) : [...list, item];

export type Failures = { planDelete: string; reviewDelete: string };

export function useAppointments(failures: Failures) {
  const [data, setData] = useState<Appointments>({ plans: [], reviews: [], unreadable: 0 });
  const reload = useCallback(async () => {
    try {
      setData(await loadAppointments());
    } catch (error) {
      console.error("Failed to load data:", error);
    }
  }, []);
  useEffect(() => void reload(), [reload]);

  const planSaved = async (plan: AppointmentPlan) => {
    await syncPlanExtras(plan, data.plans.find((p) => p.id === plan.id));
    setData((d) => ({ ...d, plans: replaceOrAdd(d.plans, plan) }));
  };
  const reviewSaved = (review: AppointmentReview) => setData((d) => ({ ...d, reviews: replaceOrAdd(d.reviews, review) }));

  const report = (words: string, error: unknown) => {
    console.error(words, error);
    window.alert(`${words} ${errorText(error)}`);
  };
  const removePlan = async (plan: AppointmentPlan) => {
    try {
      await deletePlan(plan);
      setData((d) => ({ ...d, plans: d.plans.filter((p) => p.id !== plan.id) }));
    } catch (error) {
      report(failures.planDelete, error);
    }
  };
  const removeReview = async (review: AppointmentReview) => {
    try {
      await deleteReview(review);
      setData((d) => ({ ...d, reviews: d.reviews.filter((r) => r.id !== review.id) }));
    } catch (error) {
      report(failures.reviewDelete, error);
    }
  };
  return { ...data, reload, planSaved, reviewSaved, removePlan, removeReview };
}
