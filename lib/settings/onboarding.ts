// Restarting the welcome flow: forget that onboarding was completed, on this
// computer and for the open profile.
import { currentNamespace, hasSessionKey } from "@/lib/session/crypto";
import { ONBOARDING_DONE_KEY } from "@/lib/session/firstRun";

export const ONBOARDING_ROUTE = "/onboarding";

export function resetOnboarding(): void {
  try {
    localStorage.removeItem(ONBOARDING_DONE_KEY);
    const namespace = hasSessionKey() ? currentNamespace() : undefined;
    if (namespace) localStorage.removeItem(`${ONBOARDING_DONE_KEY}-${namespace}`);
  } catch {
    // A storage that refuses removal leaves onboarding as it was.
  }
}
