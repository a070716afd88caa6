import { describe, expect, it } from "vitest";
import { labelInterval, monotonePath, slotAt, slotX, valueTicks } from "./chartGeometry";

describe("chart geometry", () => {
  it.each([
    [[88, 99], [0, 25, 50, 75, 100]],
    [[65, 160], [0, 40, 80, 120, 160]],
    [[0.4, 14.9], [0, 4, 8, 12, 16]],
    [[36.6, 38.2], [0, 10, 20, 30, 40]],
    [[0], [0, 1]],
    [[7, 7], [0, 2, 4, 6, 8]],
    [[-3, 5], [-4, -2, 0, 2, 4, 6]],
  ])("ticks readings %j at %j", (values, ticks) => {
    expect(valueTicks(values)).toEqual(ticks);
  });

  // Every (interval + 1)th point is labelled; the labels must fit side by side.
  it.each([
    [91, 390],
    [91, 1280],
    [365, 390],
    [365, 1280],
    [2, 390],
  ])("labels %i points at %i px without overlap", (count, width) => {
    const shown = Math.ceil(count / (labelInterval(count, width) + 1));
    expect(shown * 56).toBeLessThanOrEqual(width - 118);
    expect(shown).toBeGreaterThanOrEqual(Math.min(count, 3));
  });

  it("bends through every reading without rising above or dipping below the readings on either side", () => {
    const readings = [50, 90, 20, 20, 80, 81, 10, 95].map((y, i) => ({ x: i * 30, y }));
    const path = monotonePath(readings);
    const segments = path.split("C").slice(1).map((s) => s.split(/[ ,]/).map(Number));
    expect(segments).toHaveLength(readings.length - 1);
    segments.forEach(([, c1, , c2, x, y], i) => {
      const [a, b] = [readings[i].y, readings[i + 1].y];
      expect([x, y]).toEqual([readings[i + 1].x, b]);
      for (const c of [c1, c2]) {
        expect(c).toBeGreaterThanOrEqual(Math.min(a, b));
        expect(c).toBeLessThanOrEqual(Math.max(a, b));
      }
    });
    expect(monotonePath(readings.slice(0, 2))).toBe("M0,50L30,90");
  });

  it("finds the slot under a pixel, the inverse of placing it", () => {
    for (const count of [1, 2, 91]) {
      for (let slot = 0; slot < count; slot++) expect(slotAt(slotX(slot, count, 65, 1000), count, 65, 1000)).toBe(slot);
    }
    expect(slotAt(0, 91, 65, 1000)).toBe(0);
    expect(slotAt(5000, 91, 65, 1000)).toBe(90);
  });
});
