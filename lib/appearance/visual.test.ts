// @vitest-environment happy-dom
// A sheet "loads" here (nothing is fetched), so that a failure is only the one a test raises.
// @vitest-environment-options {"settings": {"handleDisabledFileLoadingAsSuccess": true}}
import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { verdictOf } from "./contrast";
import { hexToHslTokens, hslTokensToHex, tokenToHex } from "./colors";
import { applyThemeColors, clearColorOverrides, getThemeColors, setThemeColors } from "./customColors";
import { chooseAnimations, chooseBounce, chooseFont, chooseTextScale, chooseTheme } from "./visual";

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
  document.head.innerHTML = "";
  document.body.className = "theme-calm font-atkinson";
  document.documentElement.removeAttribute("style");
});

const body = () => document.body.classList;

describe("appearance choices", () => {
  it("loads a theme's sheet, and calm removes it without adding one", () => {
    chooseTheme("theme-amber");
    expect(document.head.querySelector("link[data-theme]")?.getAttribute("href")).toBe("/styles/themes/theme-amber.css");
    expect(body().contains("theme-amber")).toBe(true);
    chooseTheme("theme-calm");
    expect(document.head.querySelector("link[data-theme]")).toBeNull();
    expect([...body()].filter((name) => name.startsWith("theme-"))).toEqual(["theme-calm"]);
    expect(storage.getItem("quorv-theme")).toBe("theme-calm");
  });

  it("falls back to calm when a theme's sheet fails to load: the sheet leaves the head, calm is stored and the caller told", () => {
    const told = vi.fn();
    chooseTheme("theme-amber", told);
    document.head.querySelector("link[data-theme]")?.dispatchEvent(new Event("error"));
    expect(document.head.querySelector("link[data-theme]")).toBeNull();
    expect([...body()].filter((name) => name.startsWith("theme-"))).toEqual(["theme-calm"]);
    expect(storage.getItem("quorv-theme")).toBe("theme-calm");
    expect(told).toHaveBeenCalledOnce();
  });

  it("lets a sheet that fails after another theme was chosen change nothing", () => {
    const told = vi.fn();
    chooseTheme("theme-amber", told);
    const replaced = document.head.querySelector("link[data-theme]");
    chooseTheme("theme-lavender", told);
    replaced?.dispatchEvent(new Event("error"));
    expect(document.head.querySelector("link[data-theme]")?.getAttribute("data-theme")).toBe("theme-lavender");
    expect(body().contains("theme-lavender")).toBe(true);
    expect(storage.getItem("quorv-theme")).toBe("theme-lavender");
    expect(told).not.toHaveBeenCalled();
  });

  it("turns motion off at intensity 0 and back on above it, with bounce-low up to 25", () => {
    chooseBounce(0);
    expect(body().contains("no-animations")).toBe(true);
    expect(storage.getItem("quorv-animations")).toBe("false");
    chooseBounce(5);
    expect(body().contains("no-animations")).toBe(false);
    expect(body().contains("bounce-low")).toBe(true);
    expect(storage.getItem("quorv-animations")).toBe("true");
    chooseBounce(30);
    expect(body().contains("bounce-low")).toBe(false);
    expect(document.documentElement.style.getPropertyValue("--bounce-scale")).toBe("0.3");
  });

  it("keeps the stored intensity while motion is off and restores it when on", () => {
    chooseBounce(40);
    chooseAnimations(false);
    expect(body().contains("no-animations")).toBe(true);
    expect(storage.getItem("quorv-bounce-intensity")).toBe("40");
    expect(chooseAnimations(true)).toBe(40);
    expect(body().contains("no-animations")).toBe(false);
  });

  it("sets the root text size, also at 100", () => {
    chooseTextScale(100);
    expect(document.documentElement.style.fontSize).toBe("100%");
    chooseTextScale(200);
    expect(storage.getItem("quorv-text-scale")).toBe("200");
  });

  it("leaves only the chosen font class on the body", () => {
    chooseFont("font-jetbrains");
    chooseFont("font-inter");
    expect([...body()].filter((name) => name.startsWith("font-"))).toEqual(["font-inter"]);
  });
});

describe("custom colours", () => {
  it("keep each theme's overrides to that theme", () => {
    setThemeColors("theme-calm", { bg: "#112233" });
    expect(getThemeColors("theme-phosphor")).toEqual({});
    clearColorOverrides();
    applyThemeColors(getThemeColors("theme-calm"));
    expect(document.body.style.getPropertyValue("--background")).toBe(hexToHslTokens("#112233"));
  });

  it("read a theme token back as the colour the picker shows, and that colour back as nearly the token", () => {
    document.body.style.setProperty("--background", "205 87% 94%");
    const hex = tokenToHex("--background");
    expect(hex).toBe(hslTokensToHex("205 87% 94%"));
    const [h, s, l] = hexToHslTokens(hex!)!.split(" ").map((part) => parseFloat(part));
    expect([Math.abs(h - 205) <= 1, Math.abs(s - 87) <= 1, Math.abs(l - 94) <= 1]).toEqual([true, true, true]);
  });
});

describe("contrast verdict", () => {
  it.each([
    [4.5, 4.5, "pass"],
    [4.49, 4.5, "low"],
    [3, 4.5, "low"],
    [2.99, 4.5, "fail"],
    [3, 3, "pass"],
    [2.97, 3, "fail"],
    [undefined, 4.5, "unknown"],
  ] as const)("%s against %s is %s", (ratio, threshold, verdict) => {
    expect(verdictOf(ratio, threshold)).toBe(verdict);
  });
});
