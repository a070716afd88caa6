import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPref } from "@/lib/prefs";
import { memoryStorage } from "@/tests/support/memoryStorage";
import { getThemeConfig } from "./config";
import {
  familiarImages,
  fireSparkleCelebration,
  getCelebrationDisabled,
  getChosenEmoji,
  isCelebrationEnabled,
  nextFamiliar,
  setCelebrationDisabled,
  toggleCelebration,
} from "./index";

const NS = "f".repeat(32);

beforeEach(() => {
  vi.useFakeTimers();
  vi.stubGlobal("localStorage", memoryStorage());
  localStorage.setItem("qv.ns", NS);
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("sparkle celebration", () => {
  it.each([
    ["none", [], 0],
    ["low", [45, 30, 30], 2],
    ["medium", [90, 60, 60], 5],
    ["high", [150, 100, 100], 8],
    ["unknown", [150, 100, 100], 8],
  ])("level %s sends %j confetti and floats %i emoji", (level, confetti, emojiCount) => {
    setPref("quorv-confetti-level", level);
    const fired = fireSparkleCelebration();
    expect(fired.confetti).toEqual(confetti);
    expect(fired.emojis).toHaveLength(emojiCount);
  });

  it("ignores a stored favourite that is not one of the offered emoji", () => {
    setPref("quorv-celebration-emoji", "🍕");
    expect(getChosenEmoji()).toBeUndefined();
    setPref("quorv-celebration-emoji", "🦭");
    expect(getChosenEmoji()).toBe("🦭");
    vi.spyOn(Math, "random").mockReturnValue(0.1);
    expect(new Set(fireSparkleCelebration().emojis)).toEqual(new Set(["🦭"]));
  });
});

describe("per-tracker switches", () => {
  it("a fresh profile has crisis, mood and anxiety off and everything else on", () => {
    for (const id of ["crisis-support", "mental-health-general", "anxiety-tracker"]) {
      expect(isCelebrationEnabled(id, "1234")).toBe(false);
    }
    expect(isCelebrationEnabled("cardiac", "1234")).toBe(true);
  });

  it("once cleared, the defaults do not come back", () => {
    setCelebrationDisabled("1234", new Set());
    expect(getCelebrationDisabled("1234")).toEqual(new Set());
    toggleCelebration("cardiac", "1234", false);
    expect([...getCelebrationDisabled("1234")]).toEqual(["cardiac"]);
  });

  it("everything celebrates while nobody is signed in", () => {
    expect(isCelebrationEnabled("crisis-support", undefined)).toBe(true);
  });

  it("moves a list left under the raw PIN to the namespace and drops the PIN key", () => {
    localStorage.setItem("quorv-celebration-disabled-1234", '["skin"]');
    localStorage.setItem("quorv-celebration-defaults-applied-1234", "1");
    expect([...getCelebrationDisabled("1234")]).toEqual(["skin"]);
    expect(localStorage.getItem("quorv-celebration-disabled-1234")).toBeNull();
    expect(localStorage.getItem(`quorv-celebration-disabled-${NS}`)).toBe('["skin"]');
  });
});

describe("familiars", () => {
  it.each([
    ["all", 33],
    ["cheer", 19],
    ["sports-games", 14],
    ["something-else", 33],
  ])("the set %s has %i images", (set, count) => {
    setPref("quorv-familiar-set", set);
    expect(familiarImages()).toHaveLength(count);
  });

  it("sports and games never give a cheer image, nor the one already shown", () => {
    setPref("quorv-familiar-set", "sports-games");
    const images = familiarImages();
    for (let i = 0; i < 200; i++) {
      const current = images[i % images.length];
      const next = nextFamiliar(current);
      expect(next).not.toBe(current);
      expect(next).toMatch(/\/familiars\/(cat|corgi|penguin)\d\.png$/);
    }
  });
});

describe("theme looks", () => {
  it.each([
    [["theme-quorv", "font-inter"], 0.4, "penguin"],
    [["font-inter"], 0.25, "butterfly"],
    [["theme-taupe"], 0.4, "circle"],
  ])("%j has gravity %d and starts with %s", (classes, gravity, shape) => {
    const look = getThemeConfig(classes);
    expect(look.gravity).toBe(gravity);
    expect(look.shapes[0]).toBe(shape);
  });
});
