// Which first-run screen a freshly opened profile needs, if any.
import { currentNamespace } from "./crypto";
import { db } from "@/lib/store";

export const ONBOARDING_DONE_KEY = "quorv-onboarding-complete";
export const PROMPTED_KEY = "quorv-personalization-prompted";

export type FirstRunScreen = "welcome" | "personalization" | null;

function read(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function markFlag(prefix: string): void {
  try {
    localStorage.setItem(`${prefix}-${currentNamespace() ?? ""}`, "true");
  } catch {
    // The screen comes back next time; nothing else depends on it.
  }
}

// Leaving the welcome screen either way. The personalisation prompt announces
// a feature to people who set up their profile before it existed; someone
// who just met the welcome screen is not one of them.
export function markWelcomeSeen(): void {
  markFlag(ONBOARDING_DONE_KEY);
  markFlag(PROMPTED_KEY);
}

// A count failure counts as holding data: better no first run than a
// welcome over someone's records.
async function holdsNoRows(): Promise<boolean> {
  try {
    return (await db.daily_data.count()) === 0;
  } catch {
    return false;
  }
}

// The prompt is shown once: it is marked shown as soon as it is due.
function personalisationDue(namespace: string): FirstRunScreen {
  if (read(`${PROMPTED_KEY}-${namespace}`) === "true") return null;
  markFlag(PROMPTED_KEY);
  return "personalization";
}

// A profile that finished onboarding gets the personalisation prompt once. An
// empty profile without its own flag gets the welcome: the device-wide flag
// (all that versions before the per-profile one kept) spares only profiles
// that already hold data, so a new family member on a shared device still
// gets the first run.
export async function firstRunScreen(): Promise<FirstRunScreen> {
  const namespace = currentNamespace() ?? "";
  if (read(`${ONBOARDING_DONE_KEY}-${namespace}`) === "true") return personalisationDue(namespace);
  if (await holdsNoRows()) return "welcome";
  return read(ONBOARDING_DONE_KEY) === "true" ? personalisationDue(namespace) : null;
}
