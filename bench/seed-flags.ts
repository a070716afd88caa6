// Marks a benchmark profile as past the first-visit screens, so that a run
// times the page under test and not the disclaimer and welcome dialogs.
export function skipFirstVisitScreens(namespace: string, { onboarding }: { onboarding: boolean }): void {
  if (onboarding) {
    for (const key of [`quorv-onboarding-complete-${namespace}`, `quorv-personalization-prompted-${namespace}`]) {
      localStorage.setItem(key, "true");
    }
  }
  for (const key of ["quorv-medical-disclaimer-ack", "quorv-pwa-security-ack"]) {
    localStorage.setItem(`quorv-pref:${namespace}:${key}`, "true");
  }
}
