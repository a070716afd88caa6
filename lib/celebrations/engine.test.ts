// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { clearOf } from "./engine";
import { fireCelebration } from "./index";

afterEach(() => document.body.replaceChildren());

describe("particle engine", () => {
  it("bursts fired while the engine loads share one engine and its two layers", async () => {
    vi.stubGlobal("requestAnimationFrame", () => 1);
    for (let i = 0; i < 3; i++) fireCelebration({ particleCount: 5 });
    await vi.waitFor(() => expect(document.querySelectorAll("canvas").length).toBeGreaterThan(0));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(document.querySelectorAll("canvas")).toHaveLength(2);
    vi.unstubAllGlobals();
  });

  it.each([
    ["#8b5cf6", "rgba(139, 92, 246, 0)"],
    ["#fff", "rgba(255, 255, 255, 0)"],
    ["teal", "transparent"],
  ])("a trail of %s fades to %s", (color, clear) => {
    expect(clearOf(color)).toBe(clear);
  });
});
