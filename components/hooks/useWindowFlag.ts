import { useEffect, useState } from "react";

// A flag computed from the window, false at first and re-evaluated on mount
// and on every resize.
export function useWindowFlag(compute: () => boolean): boolean {
  const [flag, setFlag] = useState(false);
  useEffect(() => {
    const update = () => setFlag(compute());
    update();
    window.addEventListener("resize", update);
    return () => window.removeEventListener("resize", update);
  }, [compute]);
  return flag;
}
