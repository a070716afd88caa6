import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { resetOnboarding } from "./onboarding";

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
});

describe("resetOnboarding", () => {
  it("forgets the computer's and the open profile's completion", async () => {
    const namespace = await unlockProfile("4321");
    storage.setItem("quorv-onboarding-complete", "true");
    storage.setItem(`quorv-onboarding-complete-${namespace}`, "true");
    storage.setItem("quorv-onboarding-complete-other", "true");
    resetOnboarding();
    expect(storage.getItem("quorv-onboarding-complete")).toBeNull();
    expect(storage.getItem(`quorv-onboarding-complete-${namespace}`)).toBeNull();
    expect(storage.getItem("quorv-onboarding-complete-other")).toBe("true");
  });

  it("with no profile unlocked removes only the computer's flag", async () => {
    const namespace = await unlockProfile("4321");
    clearSessionKey();
    storage.setItem("quorv-onboarding-complete", "true");
    storage.setItem(`quorv-onboarding-complete-${namespace}`, "true");
    resetOnboarding();
    expect(storage.getItem("quorv-onboarding-complete")).toBeNull();
    expect(storage.getItem(`quorv-onboarding-complete-${namespace}`)).toBe("true");
  });
});
