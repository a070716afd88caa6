import { useEffect, useRef } from "react";
import { useNavigate } from "react-router";
import { isDesktopApp } from "@/lib/host";
import { notification as notificationPlugin } from "@/lib/desktop";
import {
  ACTION_ROUTES,
  armDailyCheckin,
  armMedicationReminders,
  desktopLoopTick,
  ensureNotificationPermission,
  sendBackgroundMode,
  setReminderRowStore,
  startReminderTicker,
  watchLocalDate,
  type ReminderMedication,
} from "@/lib/reminders";
import { profileReminderRows } from "@/lib/reminders/profileRowStore";

const MINUTE_MS = 60_000;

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
      const route = ACTION_ROUTES[actionTypeId as keyof typeof ACTION_ROUTES];
      if (route) navigate(route);
    });
    return () => void stop.then((unlisten) => unlisten());
  }, [navigate]);

  return null;
}
