// Leaving the onboarding: by "Skip" (nothing but the done flags) or by
// "Set Up My Trackers" (the hubs' hidden lists and the answers as well).
// The answers are health data, so they stay with the profile; the device-wide
// key older versions wrote is removed at login.
import { setPref } from "@/lib/prefs";
import { ONBOARDING_DONE_KEY, PROMPTED_KEY, markFlag } from "@/lib/session/firstRun";
import { hiddenListsFor } from "./results";

export const SYMPTOM_ANSWERS_KEY = "quorv-onboarding-symptoms";

export function skipOnboarding(): void {
  try {
    localStorage.setItem(ONBOARDING_DONE_KEY, "true");
  } catch {
    // The profile's own flag below is what the first-run check reads first.
  }
  markFlag(ONBOARDING_DONE_KEY);
  markFlag(PROMPTED_KEY);
}

export function finishOnboarding(ticked: ReadonlySet<string>): void {
  for (const { storageKey, hidden } of hiddenListsFor(ticked)) setPref(storageKey, JSON.stringify(hidden));
  skipOnboarding();
  setPref(SYMPTOM_ANSWERS_KEY, JSON.stringify([...ticked]));
}

export function forgetDeviceWideAnswers(): void {
  try {
    localStorage.removeItem(SYMPTOM_ANSWERS_KEY);
  } catch {
    // Tried again at the next login.
  }
}
