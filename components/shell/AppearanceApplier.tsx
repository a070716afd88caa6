import { useEffect } from "react";
import { applyAppearance, applyMotionStrength } from "@/lib/appearance/applyAppearance";

// Applies the open profile's appearance now and after every login and logout;
// the motion strength once per start, before any profile is open.
export function AppearanceApplier() {
  useEffect(() => {
    applyMotionStrength();
    applyAppearance();
    window.addEventListener("quorv-pin-changed", applyAppearance);
    return () => window.removeEventListener("quorv-pin-changed", applyAppearance);
  }, []);
  return null;
}
