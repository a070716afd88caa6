// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { applyAppearance, applyMotionStrength } from "./applyAppearance";
import { followSystemMotion, motionWanted } from "./motion";
import { applyStoredVisuals } from "./visual";

// The system's reduced-motion setting, changeable while the page runs.
function systemReduces(reduce: boolean) {
  const listeners = new Set<() => void>();
  const query = {
    matches: reduce,
    addEventListener: (_: string, listener: () => void) => listeners.add(listener),
    removeEventListener: (_: string, listener: () => void) => listeners.delete(listener),
  };
  vi.stubGlobal("matchMedia", () => query);
  return (next: boolean) => {
    query.matches = next;
    listeners.forEach((listener) => listener());
  };
}

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
  document.head.innerHTML = "";
  document.body.className = "theme-calm font-atkinson";
});
afterEach(() => {
  vi.unstubAllGlobals();
  document.body.replaceChildren();
});

const moving = () => document.body.querySelectorAll("canvas, span[aria-hidden]").length;

describe("motion", () => {
  it.each([
    // stored choice, system reduces motion, motion on
    [undefined, false, true],
    [undefined, true, false],
    ["false", false, false],
    ["false", true, false],
    ["true", true, true],
    ["true", false, true],
  ])("stored %s with the system reducing motion %s is on: %s, at start, after a login and when the panel opens", (stored, reduce, on) => {
    systemReduces(reduce);
    if (stored) storage.setItem("quorv-animations", stored);
    expect(motionWanted()).toBe(on);
    for (const apply of [applyMotionStrength, applyAppearance, applyStoredVisuals]) {
      document.body.classList.remove("no-animations");
      apply();
      expect(document.body.classList.contains("no-animations")).toBe(!on);
    }
    // Opening the panel stores no choice the user did not make.
    expect(storage.getItem("quorv-animations") ?? undefined).toBe(stored);
  });

  it("follows a change of the system's setting only for a profile that never chose", () => {
    const change = systemReduces(false);
    const stop = followSystemMotion();
    change(true);
    expect(document.body.classList.contains("no-animations")).toBe(true);
    change(false);
    expect(document.body.classList.contains("no-animations")).toBe(false);
    storage.setItem("quorv-animations", "true");
    change(true);
    expect(document.body.classList.contains("no-animations")).toBe(false);
    stop();
  });

  type Celebrations = typeof import("@/lib/celebrations");
  it.each<[string, (celebrations: Celebrations) => void]>([
    ["a tracker save", (c) => c.fireCelebration()],
    ["the survival tick", (c) => c.fireCelebration({ particleCount: 60 })],
    ["the penguin party", (c) => c.firePenguinParty()],
    ["a ticked day-list item", (c) => c.fireListCelebration()],
  ])("with motion off, %s puts no canvas and no floating emoji on the page; with motion on it does", async (_what, celebrate) => {
    vi.stubGlobal("requestAnimationFrame", () => 1);
    // A fresh engine each time: the page's one engine keeps its canvases while it runs.
    vi.resetModules();
    const celebrations = await import("@/lib/celebrations");
    const fire = () => celebrate(celebrations);
    document.body.classList.add("no-animations");
    fire();
    await new Promise((resolve) => setTimeout(resolve, 500));
    expect(moving()).toBe(0);
    document.body.classList.remove("no-animations");
    fire();
    // The engine loads its pieces before its canvases go up, which can take a while on a busy machine.
    await vi.waitFor(() => expect(document.querySelectorAll("canvas")).toHaveLength(2), { timeout: 10_000 });
  });
});
