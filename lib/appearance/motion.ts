// Whether anything on the page may move. The profile's own choice wins; a
// profile that never chose follows the system's reduced-motion setting. Motion
// is off exactly while the body carries "no-animations", which every theme
// sheet, the celebrations and the familiars obey.
import { getPref } from "@/lib/prefs";
import { PREF_ANIMATIONS } from "./themes";

export const NO_MOTION_CLASS = "no-animations";
const REDUCED_MOTION = "(prefers-reduced-motion: reduce)";

export function systemReducesMotion(): boolean {
  return typeof window !== "undefined" && !!window.matchMedia?.(REDUCED_MOTION).matches;
}

// From the stored "quorv-animations": "false" off, "true" on, absent the system's.
export function motionWanted(stored: string | null | undefined = getPref(PREF_ANIMATIONS)): boolean {
  if (stored === "false") return false;
  if (stored === "true") return true;
  return !systemReducesMotion();
}

export function motionOff(): boolean {
  return typeof document !== "undefined" && document.body.classList.contains(NO_MOTION_CLASS);
}

// Follows a change of the system's setting for a profile that never chose;
// returns the function that stops following it.
export function followSystemMotion(): () => void {
  if (typeof window === "undefined" || !window.matchMedia) return () => undefined;
  const query = window.matchMedia(REDUCED_MOTION);
  const onChange = () => {
    const stored = getPref(PREF_ANIMATIONS);
    if (stored !== "true" && stored !== "false") document.body.classList.toggle(NO_MOTION_CLASS, query.matches);
  };
  query.addEventListener("change", onChange);
  return () => query.removeEventListener("change", onChange);
}
