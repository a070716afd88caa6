import { useEffect, useRef } from "react";
import { useNavigate } from "react-router";
import { isDesktopApp } from "@/lib/host";
import { notification as notificationPlugin } from "@/lib/desktop";
import { toast } from "@/lib/feedback/toast";
import { currentNamespace } from "@/lib/session/crypto";
import {
  armDailyCheckin,
  armMedicationReminders,
  desktopLoopTick,
  ensureNotificationPermission,
  sendBackgroundMode,
  setReminderRowStore,
  startReminderTicker,
  targetOfAction,
  watchLocalDate,
  type ReminderMedication,
} from "@/lib/reminders";
import { profileReminderRows } from "@/lib/reminders/profileRowStore";

const MINUTE_MS = 60_000;
// Names no one: the reminder's owner is not told to whoever is logged in.
const OTHER_PROFILE_NOTICE = {
  title: "That reminder is for another profile",
  description: "It isn't for the profile logged in now. To see it, lock the app and log in with that profile's PIN.",
};

type Props = { loadMedications?: () => Promise<ReminderMedication[]> };

// The reminder services of an open profile: the ticker, the check-in and
// medication arming (again whenever the local date changes, so a session left
// open for days keeps reminding), the desktop loop and notification routing.
export function ReminderServices({ loadMedications }: Props) {
  const navigate = useNavigate();
  const meds = useRef<ReminderMedication[]>([]);

  useEffect(() => {
    setReminderRowStore(profileReminderRows);
    let stopTicker: (() => void) | undefined;
    let stopped = false;
    const armMeds = async (force: boolean) => {
      if (!loadMedications) return;
      meds.current = await loadMedications();
      const count = await armMedicationReminders(meds.current, force);
      if (count > 0) console.log(`Medication reminders: armed ${count} alarm(s)`);
    };
    const armAll = async (force: boolean) => {
      const count = await armDailyCheckin(force);
      if (count > 0 && !force) console.log(`Daily check-in: armed ${count} schedule(s) on startup`);
      await armMeds(force);
    };
    const safely = (work: Promise<unknown>) => work.catch((error) => console.error("[reminders] arming failed:", error));

    void ensureNotificationPermission().then(() => {
      if (!stopped) stopTicker = startReminderTicker();
    });
    void safely(armAll(false));

    const stopDayWatch = watchLocalDate(() => void safely(armAll(true)));

    const onMedsChanged = () => void safely(armMeds(false));
    window.addEventListener("quorv-medications-changed", onMedsChanged);
    window.addEventListener("quorv-notif-settings-changed", onMedsChanged);

    let desktopLoop: ReturnType<typeof setInterval> | undefined;
    if (isDesktopApp()) {
      void sendBackgroundMode();
      const tick = () => void desktopLoopTick(meds.current).catch((error) => console.error("[reminders] desktop loop:", error));
      tick();
      desktopLoop = setInterval(tick, MINUTE_MS);
    }
    return () => {
      stopped = true;
      stopTicker?.();
      stopDayWatch();
      clearInterval(desktopLoop);
      window.removeEventListener("quorv-medications-changed", onMedsChanged);
      window.removeEventListener("quorv-notif-settings-changed", onMedsChanged);
    };
  }, [loadMedications]);

  useEffect(() => {
    if (!isDesktopApp()) return;
    // On the desktop only a click navigates: a reminder arriving while the page
    // is visible leaves the user where they are.
    const stop = notificationPlugin.onAction(({ actionTypeId }) => {
      const target = targetOfAction(actionTypeId, currentNamespace());
      if (target.kind === "open") navigate(target.route);
      if (target.kind === "otherProfile") toast(OTHER_PROFILE_NOTICE);
    });
    return () => void stop.then((unlisten) => unlisten());
  }, [navigate]);

  return null;
}
