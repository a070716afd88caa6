// Step 0: theme, motion, celebration level and three opt-ins. Every choice is
// stored and applied as it is made.
import { useState } from "react";
import { Palette } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { applyTheme } from "@/lib/appearance/applyAppearance";
import { DEFAULT_THEME, PREF_BOUNCE, PREF_THEME } from "@/lib/appearance/themes";
import { CONFETTI_LEVEL_PREF } from "@/lib/celebrations/config";
import { isAutoUpdateCheckEnabled, setAutoUpdateCheck } from "@/lib/dashboard/updateCheck";
import {
  CELEBRATION_LEVELS,
  ONBOARDING_THEMES,
  announceNotificationSettings,
  medicationRemindersOn,
  setMedicationReminders,
} from "@/lib/onboarding/firstChoices";
import { getPref, getPrefInt, setPref } from "@/lib/prefs";
import { ensureNotificationPermission } from "@/lib/reminders";
import { isAutoSyncEnabled, setAutoSyncEnabled } from "@/lib/sync/client";
import { StepCard, StepHeading } from "./StepCard";

const choice = (selected: boolean) =>
  `grid gap-1 rounded-lg border-2 p-3 text-center text-sm transition-colors ${
    selected ? "border-primary bg-primary/10" : "border-border hover:border-primary/50"
  }`;

const MEDS_TEXT =
  'Off by default. Turn this on to let Quorvane send you medication reminders. For privacy, popups never show the drug name unless you ask them to — by default they just say "time for your medication." You\'ll set the times per-med later; this just allows reminders. Change anytime in Settings → Notifications.';
const UPDATES_TEXT =
  "Off by default. When on, it rides on your daily survival check and asks the update server at most once every 12 hours whether a newer version exists; a toast tells you if one does. No background polling, no telemetry, no identifier. Switch it off anytime in Settings → Updates.";
const SYNC_TEXT =
  "Off by default. When on, your daily survival click silently syncs with every device you've paired (max once per hour). Local-WiFi only — your data never leaves your network. You'll need to pair devices first via the Sync page; turning this on now without paired devices is harmless.";

function OptIn(props: { id: string; title: string; text: string; checked: boolean; onChange: (checked: boolean) => void }) {
  return (
    <label htmlFor={props.id} className="flex cursor-pointer items-start gap-3 rounded-lg border border-border p-3">
      <input
        id={props.id}
        type="checkbox"
        className="mt-1 h-5 w-5 shrink-0"
        checked={props.checked}
        onChange={(event) => props.onChange(event.target.checked)}
      />
      <span className="grid gap-1">
        <span className="font-semibold">{props.title}</span>
        <span className="text-sm text-muted-foreground">{props.text}</span>
      </span>
    </label>
  );
}

export function FirstChoicesStep({ onNext }: { onNext: () => void }) {
  const [theme, setTheme] = useState(() => getPref(PREF_THEME) || DEFAULT_THEME);
  const [motion, setMotion] = useState(() => getPrefInt(PREF_BOUNCE, 10));
  const [level, setLevel] = useState(() => getPref(CONFETTI_LEVEL_PREF, "medium"));
  const [updates, setUpdates] = useState(isAutoUpdateCheckEnabled);
  const [sync, setSync] = useState(isAutoSyncEnabled);
  const [meds, setMeds] = useState(medicationRemindersOn);

  const chooseTheme = (id: string) => {
    setTheme(id);
    applyTheme(id);
    setPref(PREF_THEME, id);
  };
  const chooseMotion = (value: number) => {
    setMotion(value);
    setPref(PREF_BOUNCE, String(value));
    document.documentElement.style.setProperty("--bounce-scale", String(value / 100));
  };
  const chooseLevel = (value: string) => {
    setLevel(value);
    setPref(CONFETTI_LEVEL_PREF, value);
  };
  const chooseUpdates = (enabled: boolean) => {
    setUpdates(enabled);
    setAutoUpdateCheck(enabled);
  };
  const chooseSync = (enabled: boolean) => {
    setSync(enabled);
    setAutoSyncEnabled(enabled);
  };
  const chooseMeds = (enabled: boolean) => {
    setMeds(enabled);
    setMedicationReminders(enabled);
    // Announced once the permission is settled, so the arming sees it.
    const asked = enabled ? ensureNotificationPermission().catch(() => false) : Promise.resolve(false);
    void asked.then(announceNotificationSettings);
  };

  return (
    <StepCard>
      <StepHeading
        icon={<Palette className="h-8 w-8 text-primary" aria-hidden="true" />}
        title="First Things First"
        line="Pick the vibe that feels right. You can always change this later."
      />
      <fieldset className="grid grid-cols-2 gap-2">
        <legend className="sr-only">Theme</legend>
        {ONBOARDING_THEMES.map((option) => (
          <button key={option.id} type="button" aria-pressed={theme === option.id} className={choice(theme === option.id)} onClick={() => chooseTheme(option.id)}>
            <span className="font-medium">
              <span aria-hidden="true">{option.emoji}</span> {option.name}
            </span>
            <span className="text-xs text-muted-foreground">{option.description}</span>
          </button>
        ))}
      </fieldset>
      <div className="grid gap-2">
        <label htmlFor="onboarding-motion" className="flex justify-between font-medium">
          <span>Screen Motion</span>
          <span>{motion === 0 ? "Off" : `${motion}%`}</span>
        </label>
        <input id="onboarding-motion" type="range" min={0} max={100} step={5} value={motion} onChange={(event) => chooseMotion(Number(event.target.value))} />
        <p className="text-xs text-muted-foreground">
          Controls bouncing, floating, and motion effects.{motion === 0 && " (Reduced motion — migraine safe)"}
        </p>
      </div>
      <fieldset className="grid gap-2">
        <legend className="mb-2 font-medium">Celebrations</legend>
        <div className="grid grid-cols-4 gap-2">
          {CELEBRATION_LEVELS.map((option) => (
            <button key={option.value} type="button" aria-pressed={level === option.value} className={choice(level === option.value)} onClick={() => chooseLevel(option.value)}>
              <span aria-hidden="true" className="text-xl">
                {option.emoji}
              </span>
              <span>{option.label}</span>
            </button>
          ))}
        </div>
        <p className="text-xs italic text-muted-foreground">You can change these anytime in Settings → Visual.</p>
      </fieldset>
      <div className="grid gap-2">
        <OptIn id="onboarding-meds" title="Remind me to take my meds" text={MEDS_TEXT} checked={meds} onChange={chooseMeds} />
        <OptIn id="onboarding-updates" title="Check for updates automatically" text={UPDATES_TEXT} checked={updates} onChange={chooseUpdates} />
        <OptIn id="onboarding-sync" title="Auto-sync between my devices" text={SYNC_TEXT} checked={sync} onChange={chooseSync} />
      </div>
      <div className="flex justify-end">
        <button type="button" className={buttonStyles.default} onClick={onNext}>
          Next
        </button>
      </div>
    </StepCard>
  );
}
