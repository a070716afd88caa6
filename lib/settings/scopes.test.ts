// @vitest-environment happy-dom
// What the settings write is either the open profile's own or the computer's.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { getPref } from "@/lib/prefs";
import { chooseFont, chooseTextScale, chooseTheme } from "@/lib/appearance/visual";
import { setBackupReminderSettings } from "@/lib/backup/nudge";
import { setAutoUpdateCheck } from "@/lib/dashboard/updateCheck";
import { setMcpAccessLevel } from "@/lib/mcp/status";
import { readDevicePref, writeDeviceFlag, writeDevicePref } from "./devicePrefs";
import { chooseDateFormat, chooseUnits } from "./localization";
import { NOTIFY_KEYS } from "./notifications";

beforeEach(() => {
  resetBrowserStorage();
  vi.spyOn(console, "warn").mockImplementation(() => {});
});

function chooseEverything() {
  chooseTheme("theme-amber");
  chooseFont("font-inter");
  chooseTextScale(150);
  setMcpAccessLevel("read");
  setBackupReminderSettings({ enabled: true, cadence: "weekly" });
  chooseUnits("metric");
  chooseDateFormat("international");
  writeDeviceFlag(NOTIFY_KEYS.enabled, true);
  writeDevicePref(NOTIFY_KEYS.time, "07:30");
  writeDeviceFlag(NOTIFY_KEYS.background, true);
  setAutoUpdateCheck(true);
}

describe("preference scopes", () => {
  it("keep appearance, AI access and backup reminders per profile, and share the computer's settings", async () => {
    await unlockProfile("1111");
    chooseEverything();
    await unlockProfile("2222");
    for (const key of ["quorv-theme", "quorv-font", "quorv-text-scale", "quorv-mcp-profile-allowed", "quorv-backup-reminder-enabled"]) {
      expect(getPref(key), key).toBeUndefined();
    }
    expect(
      ["quorv-unit-system", "quorv-temperature-unit", "quorv-date-format", NOTIFY_KEYS.enabled, NOTIFY_KEYS.time, NOTIFY_KEYS.background, "quorv-auto-update-check"].map(
        (key) => readDevicePref(key, ""),
      ),
    ).toEqual(["metric", "celsius", "international", "true", "07:30", "true", "true"]);
    await unlockProfile("1111");
    expect(getPref("quorv-theme")).toBe("theme-amber");
    expect(getPref("quorv-mcp-profile-allowed")).toBe("read");
  });
});
