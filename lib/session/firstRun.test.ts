import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { saveData } from "@/lib/daily-data";
import { currentNamespace, unlockProfile } from "./crypto";
import { ONBOARDING_DONE_KEY, PROMPTED_KEY, firstRunScreen, markWelcomeSeen } from "./firstRun";

let namespace = "";
const own = (prefix: string) => `${prefix}-${namespace}`;

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("24680");
  namespace = currentNamespace()!;
});

describe("first-run screen", () => {
  it.each([
    // flags set before the check, whether the profile holds a row, expected screen
    { flags: [], rows: false, screen: "welcome" },
    { flags: [], rows: true, screen: null },
    // Someone else on this device onboarded: a new, empty profile still gets the welcome.
    { flags: ["global"], rows: false, screen: "welcome" },
    { flags: ["global", "prompted"], rows: false, screen: "welcome" },
    // A profile from before the per-profile flag keeps being spared by the device-wide one.
    { flags: ["global"], rows: true, screen: "personalization" },
    { flags: ["global", "prompted"], rows: true, screen: null },
    { flags: ["own"], rows: false, screen: "personalization" },
    { flags: ["own", "prompted"], rows: true, screen: null },
  ])("flags $flags, rows $rows: $screen", async ({ flags, rows, screen }) => {
    const keys: Record<string, string> = { global: ONBOARDING_DONE_KEY, own: own(ONBOARDING_DONE_KEY), prompted: own(PROMPTED_KEY) };
    for (const flag of flags) localStorage.setItem(keys[flag], "true");
    if (rows) await saveData("2024-05-01", "tracker", "pain", { entries: [] });
    expect(await firstRunScreen()).toBe(screen);
  });

  it("shows the personalisation prompt once", async () => {
    localStorage.setItem(own(ONBOARDING_DONE_KEY), "true");
    expect(await firstRunScreen()).toBe("personalization");
    expect(await firstRunScreen()).toBeNull();
  });

  it("never offers the update prompt to someone who left the welcome screen", async () => {
    localStorage.setItem(ONBOARDING_DONE_KEY, "true");
    expect(await firstRunScreen()).toBe("welcome");
    markWelcomeSeen();
    expect(await firstRunScreen()).toBeNull();
  });
});
