import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearNamespace, clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { getPref, getPrefInt, migratePrefKeys, removePref, setPref } from "./prefs";

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
});

describe("getPref and setPref", () => {
  it("use the global key while no profile is known", () => {
    setPref("quorv-theme", "theme-amber");
    expect(storage.getItem("quorv-theme")).toBe("theme-amber");
    expect(getPref("quorv-theme")).toBe("theme-amber");
    expect(getPref("missing", "fallback")).toBe("fallback");
  });

  it("let a profile adopt the global value once and then keep its own copy", async () => {
    storage.setItem("quorv-theme", "theme-amber");
    const namespace = await unlockProfile("4321");
    expect(getPref("quorv-theme")).toBe("theme-amber");
    storage.setItem("quorv-theme", "theme-night");
    expect(getPref("quorv-theme")).toBe("theme-amber");
    setPref("quorv-theme", "theme-rose");
    expect(storage.getItem(`quorv-pref:${namespace}:quorv-theme`)).toBe("theme-rose");
    removePref("quorv-theme");
    expect(getPref("quorv-theme")).toBe("theme-night");
  });

  it("follow the last unlocked profile after the key is gone, until the namespace is cleared", async () => {
    await unlockProfile("4321");
    setPref("quorv-theme", "theme-rose");
    clearSessionKey();
    expect(getPref("quorv-theme")).toBe("theme-rose");
    clearNamespace();
    expect(getPref("quorv-theme")).toBeUndefined();
  });

  it.each([
    ["12px", 12],
    ["-3", -3],
    ["abc", 7],
    [undefined, 7],
  ])("getPrefInt of %s gives %s", (stored, expected) => {
    if (stored !== undefined) setPref("quorv-size", stored);
    expect(getPrefInt("quorv-size", 7)).toBe(expected);
  });
});

describe("migratePrefKeys", () => {
  it.each([
    ["scoped preference", "quorv-pref:1234:quorv-theme", "quorv-pref:NS:quorv-theme"],
    ["family with a day", "selfcare-state-1234-2024-05-01", "selfcare-state-NS-2024-05-01"],
    ["family alone", "quorv-onboarding-complete-1234", "quorv-onboarding-complete-NS"],
    ["longer id is not this profile", "gear-items-12345", "gear-items-12345"],
    ["unknown family", "other-key-1234", "other-key-1234"],
    ["prefix of a family name", "schedule-x-1234", "schedule-x-1234"],
  ])("%s", (_name, from, to) => {
    storage.setItem(from, "value");
    migratePrefKeys("1234", "NS");
    expect(storage.getItem(to)).toBe("value");
    if (from !== to) expect(storage.getItem(from)).toBeNull();
  });

  it("never overwrites a value under the new id, and removes the old key", () => {
    storage.setItem("daily-tasks-1234", "old");
    storage.setItem("daily-tasks-NS", "new");
    migratePrefKeys("1234", "NS");
    expect(storage.getItem("daily-tasks-NS")).toBe("new");
    expect(storage.getItem("daily-tasks-1234")).toBeNull();
  });

  it("does nothing for equal ids", () => {
    storage.setItem("daily-tasks-NS", "kept");
    migratePrefKeys("NS", "NS");
    expect(storage.getItem("daily-tasks-NS")).toBe("kept");
  });
});
