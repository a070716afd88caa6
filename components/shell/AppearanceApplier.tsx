import { useEffect } from "react";
import { applyAppearance } from "@/lib/appearance/applyAppearance";

// Applies the open profile's appearance now and after every login and logout.
export function AppearanceApplier() {
  useEffect(() => {
    applyAppearance();
    window.addEventListener("quorv-pin-changed", applyAppearance);
    return () => window.removeEventListener("quorv-pin-changed", applyAppearance);
  }, []);
  return null;
}
