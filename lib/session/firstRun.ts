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

// A profile that finished onboarding gets the personalisation prompt once (it
// is marked shown at once); one without rows and flags gets the welcome.
export async function firstRunScreen(): Promise<FirstRunScreen> {
  const namespace = currentNamespace() ?? "";
  if (read(`${ONBOARDING_DONE_KEY}-${namespace}`) === "true" || read(ONBOARDING_DONE_KEY) === "true") {
    if (read(`${PROMPTED_KEY}-${namespace}`) === "true") return null;
    markFlag(PROMPTED_KEY);
    return "personalization";
  }
  try {
    return (await db.daily_data.count()) === 0 ? "welcome" : null;
  } catch {
    return null;
  }
}
