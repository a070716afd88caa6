import { useEffect, useState } from "react";
import { getPref, setPref } from "@/lib/prefs";
import type { OpenFlag } from "@/lib/shell/openFlag";

// Open state of a dialog that opens by itself once per profile (until its
// acknowledgement pref is "true") and whenever its flag is raised. Every way
// of closing stores the acknowledgement.
export function useFlagDialog(flag: OpenFlag, ackPref: string, autoOpen: boolean) {
  const [open, setOpen] = useState(false);
  useEffect(() => {
    if (flag.take() || (autoOpen && getPref(ackPref) !== "true")) setOpen(true);
    return flag.subscribe(() => setOpen(flag.take()));
  }, [flag, ackPref, autoOpen]);
  const onOpenChange = (next: boolean) => {
    setOpen(next);
    if (!next) setPref(ackPref, "true");
  };
  return { open, onOpenChange };
}
