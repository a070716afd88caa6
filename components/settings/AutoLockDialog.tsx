import { useEffect, useState } from "react";
import { AUTO_LOCK_PREF } from "@/components/AppWrapper/UserProvider";
import { getPref, setPref } from "@/lib/prefs";
import { PanelDialog } from "./PanelDialog";
import { SwitchRow } from "./SwitchRow";
import type { PanelProps } from "./panels";

export default function AutoLockDialog({ open, onClose }: PanelProps) {
  const [on, setOn] = useState(false);
  useEffect(() => {
    if (open) setOn(getPref(AUTO_LOCK_PREF) === "true");
  }, [open]);

  const toggle = (next: boolean) => {
    setOn(next);
    setPref(AUTO_LOCK_PREF, next ? "true" : "false");
  };

  return (
    <PanelDialog
      open={open}
      onClose={onClose}
      title="Auto-lock in background"
      description="Require your PIN again whenever you switch away from the app — not just when you fully close it."
    >
      <SwitchRow
        id="auto-lock-switch"
        label="Lock when I switch away"
        description={
          on
            ? "On: minimizing or switching to another app logs you out immediately."
            : "Off: you stay logged in while switching apps, and only lock when you fully close the app."
        }
        checked={on}
        onChange={toggle}
      />
      <p role="note" className="rounded-md border border-warning bg-warning/10 p-3 text-sm">
        ⚠️ Medication and reminder notifications can't fire while the app is locked: the schedule can only be read
        while you're logged in.
      </p>
      <p className="text-sm text-muted-foreground">
        Fully closing the app (swipe it away / close the window) logs you out, no matter this setting. The one
        exception: with “Remind me on this computer” on, closing the window only hides it to the tray and your profile
        stays unlocked.
      </p>
    </PanelDialog>
  );
}
