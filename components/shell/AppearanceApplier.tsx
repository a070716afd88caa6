import { useEffect } from "react";
import { applyAppearance, applyMotionStrength } from "@/lib/appearance/applyAppearance";
import { followSystemMotion } from "@/lib/appearance/motion";

// Applies the open profile's appearance now and after every login and logout;
// the motion strength once per start, before any profile is open; and a
// change of the system's reduced-motion setting while the app runs.
export function AppearanceApplier() {
  useEffect(() => {
    applyMotionStrength();
    applyAppearance();
    window.addEventListener("quorv-pin-changed", applyAppearance);
    const stopFollowing = followSystemMotion();
    return () => {
      window.removeEventListener("quorv-pin-changed", applyAppearance);
      stopFollowing();
    };
  }, []);
  return null;
}
