import { useEffect, useRef, useState } from "react";
import { getBackupReminderSettings, setBackupReminderSettings, type BackupCadence } from "@/lib/backup/nudge";
import { NumberField } from "@/components/trackers/FormControls";
import { typedNumberValue } from "@/lib/quantities/typedNumber";
import { backupThresholdOf, backupThresholdProblem } from "@/lib/settings/notifications";
import { PanelSection } from "./PanelSection";
import { SwitchRow } from "./SwitchRow";

const CADENCES: readonly { value: BackupCadence; label: string }[] = [
  { value: "entries", label: "After a number of new entries" },
  { value: "weekly", label: "Weekly" },
  { value: "monthly", label: "Monthly" },
];

const THRESHOLD_LABEL = "Nudge me after this many new entries";
const thresholdProblem = (text: string) => backupThresholdProblem(THRESHOLD_LABEL, text);

// The profile's backup nudge. A stored "never" shows as the entry count and
// stays stored until the user picks another cadence.
export function BackupReminderSection({ open }: { open: boolean }) {
  const [settings, setSettings] = useState(getBackupReminderSettings);
  const [threshold, setThreshold] = useState(String(settings.entryThreshold));
  // The count stored when the panel opened: it stays while the box holds none.
  const opened = useRef(settings.entryThreshold);
  useEffect(() => {
    if (!open) return;
    const stored = getBackupReminderSettings();
    setSettings(stored);
    setThreshold(String(stored.entryThreshold));
    opened.current = stored.entryThreshold;
  }, [open]);

  const cadence = settings.cadence === "never" ? "entries" : settings.cadence;
  const change = (next: Partial<typeof settings>) => {
    setBackupReminderSettings(next);
    setSettings((was) => ({ ...was, ...next }));
  };

  return (
    <PanelSection title="Back-up reminders" className="grid gap-2 rounded-md border border-border p-3">
      <p className="text-sm text-muted-foreground">
        A gentle nudge to export a copy of your data so you never lose it. Off by default — your call. Shows as a
        dismissible banner in the app (no OS notification needed).
      </p>
      <SwitchRow id="backup-reminder" label="Remind me to back up" checked={settings.enabled} onChange={(enabled) => change({ enabled })} />
      {settings.enabled && (
        <fieldset className="grid gap-2">
          <legend className="text-sm font-medium">Remind me…</legend>
          {CADENCES.map((option) => (
            <label key={option.value} className="flex items-center gap-2 text-sm">
              <input type="radio" name="backup-cadence" checked={cadence === option.value} onChange={() => change({ cadence: option.value })} />
              {option.label}
            </label>
          ))}
          {cadence === "entries" && (
            <div className="max-w-xs">
              <NumberField
                label={THRESHOLD_LABEL}
                value={threshold}
                problem={thresholdProblem(threshold)}
                onChange={(text) => {
                  setThreshold(text);
                  const isCount = thresholdProblem(text) === undefined && typedNumberValue(text) !== undefined;
                  change({ entryThreshold: isCount ? backupThresholdOf(text) : opened.current });
                }}
              />
            </div>
          )}
        </fieldset>
      )}
      <p className="text-xs text-muted-foreground">
        Backing up = any export (encrypted or plain) from Data Management. Doing one resets the reminder.
      </p>
    </PanelSection>
  );
}
