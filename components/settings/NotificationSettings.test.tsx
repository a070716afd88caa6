// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { installStandInHost, removeStandInHost } from "@/tests/support/standInHost";
import { backupThresholdOf } from "@/lib/settings/notifications";
import NotificationSettings from "./NotificationSettings";

// A stand-in desktop host: launch at login as given, notification permission not asked yet.
function standInHost(autostartOn: boolean) {
  return installStandInHost((command) => (command === "plugin:autostart|is_enabled" ? autostartOn : null));
}

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
});
afterEach(() => {
  cleanup();
  removeStandInHost();
});

const switchNamed = (name: string) => screen.getByRole("switch", { name });
const openDialog = () => render(<NotificationSettings open onClose={() => {}} />);

describe("notification settings", () => {
  it("keeps the feature switches locked while the master switch is off, but not the computer's reminders", async () => {
    const invoke = standInHost(true);
    storage.setItem("quorv-desktop-background", "true");
    openDialog();
    for (const name of ["Medication Reminders", "Appointment Alerts", "Daily Check-ins"]) {
      expect(switchNamed(name).hasAttribute("disabled")).toBe(true);
    }
    expect(screen.queryByRole("button", { name: "Test Notification" })).toBeNull();
    await userEvent.click(switchNamed("Remind me on this computer"));
    expect(storage.getItem("quorv-desktop-background")).toBe("false");
    await waitFor(() => expect(invoke).toHaveBeenCalledWith("plugin:autostart|disable", {}));
    expect(invoke).toHaveBeenCalledWith("set_background_mode", { enabled: false });
    expect(await screen.findByText("Not asked yet")).toBeTruthy();
  });

  it("turns launch at login off only when it is on", async () => {
    const invoke = standInHost(false);
    storage.setItem("quorv-desktop-background", "true");
    openDialog();
    await userEvent.click(switchNamed("Remind me on this computer"));
    await waitFor(() => expect(invoke).toHaveBeenCalledWith("plugin:autostart|is_enabled", {}));
    expect(invoke).not.toHaveBeenCalledWith("plugin:autostart|disable", {});
  });

  it("leaves out the computer's reminders in the web build", () => {
    openDialog();
    expect(screen.queryByRole("switch", { name: "Remind me on this computer" })).toBeNull();
  });

  it("shows a stored cadence 'never' as the entry count without rewriting it", () => {
    storage.setItem("quorv-backup-reminder-enabled", "true");
    storage.setItem("quorv-backup-reminder-cadence", "never");
    openDialog();
    expect((screen.getByRole("radio", { name: "After a number of new entries" }) as HTMLInputElement).checked).toBe(true);
    expect(storage.getItem("quorv-backup-reminder-cadence")).toBe("never");
  });

  it("stores a typed entry count only once it is a whole number of at least 1, and says why until then", async () => {
    storage.setItem("quorv-backup-reminder-enabled", "true");
    storage.setItem("quorv-backup-reminder-threshold", "30");
    openDialog();
    const box = screen.getByRole("textbox", { name: "Nudge me after this many new entries" });
    for (const [typed, sentence] of [
      ["2.5", "Nudge me after this many new entries must be a whole number of at least 1."],
      ["0", "Nudge me after this many new entries must be a whole number of at least 1."],
      ["", "Nudge me after this many new entries must be a whole number of at least 1."],
      ["1,5", "Nudge me after this many new entries is written with a decimal point here (for example 70.5); “1,5” has a comma."],
    ]) {
      await userEvent.clear(box);
      if (typed) await userEvent.type(box, typed);
      await userEvent.tab();
      expect(screen.getByText(sentence)).toBeTruthy();
      expect((box as HTMLInputElement).value).toBe(typed);
      expect(storage.getItem("quorv-backup-reminder-threshold")).toBe("30");
    }
    await userEvent.clear(box);
    await userEvent.type(box, "٤٥");
    expect(storage.getItem("quorv-backup-reminder-threshold")).toBe("45");
  });

  it.each([
    ["", 20],
    ["abc", 20],
    ["0", 1],
    ["-4", 1],
    ["35", 35],
  ])("stores the backup threshold %j as %d", (typed, stored) => {
    expect(backupThresholdOf(typed)).toBe(stored);
  });
});
