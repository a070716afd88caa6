import { unlockProfile } from "@/lib/session/crypto";
import { DEFAULT_USER_ID, initDatabase, nowIso } from "@/lib/store";

// Marks a benchmark profile as past the first-visit screens, so that a run
// times the page under test and not the disclaimer and welcome dialogs.
function skipFirstVisitScreens(namespace: string, { onboarding }: { onboarding: boolean }): void {
  if (onboarding) {
    for (const key of [`quorv-onboarding-complete-${namespace}`, `quorv-personalization-prompted-${namespace}`]) {
      localStorage.setItem(key, "true");
    }
  }
  for (const key of ["quorv-medical-disclaimer-ack", "quorv-pwa-security-ack"]) {
    localStorage.setItem(`quorv-pref:${namespace}:${key}`, "true");
  }
}

/**
 * Opens `pin`'s profile for seeding, its store ready and past the first-visit
 * screens; returns the metadata of rows written now.
 */
export async function openSeedProfile(pin: string, options: { onboarding: boolean }) {
  const namespace = await unlockProfile(pin);
  await initDatabase(namespace);
  skipFirstVisitScreens(namespace, options);
  const now = nowIso();
  return { created_at: now, updated_at: now, user_id: DEFAULT_USER_ID, version: 1 };
}
