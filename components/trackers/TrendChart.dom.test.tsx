// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, render, screen } from "@testing-library/react";
import { labelInterval, TrendChart } from "./TrendChart";

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

const points = [{ label: "03/01", heartRate: 70 }, { label: "03/02", heartRate: 75 }];

// An observer the test moves on screen by hand.
function stubObserver() {
  type Seen = (entries: { isIntersecting: boolean; boundingClientRect: { width: number } }[]) => void;
  const seen: Seen[] = [];
  vi.stubGlobal(
    "IntersectionObserver",
    class {
      constructor(callback: Seen) {
        seen.push(callback);
      }
      observe() {}
      disconnect() {}
    },
  );
  return () => act(() => seen.forEach((callback) => callback([{ isIntersecting: true, boundingClientRect: { width: 600 } }])));
}

describe("a trend chart", () => {
  it("shows its title at once and draws the chart when it scrolls near the screen", () => {
    const scrollNear = stubObserver();
    const { container } = render(<TrendChart title="Heart Rate" points={points} lines={[{ key: "heartRate", name: "HR", color: "#f43f5e" }]} />);
    expect(screen.getByRole("heading", { name: "Heart Rate" })).toBeTruthy();
    const area = container.querySelector("[data-chart-drawn]")!;
    expect(area.getAttribute("data-chart-drawn")).toBe("false");
    expect(area.children).toHaveLength(0);
    scrollNear();
    expect(area.getAttribute("data-chart-drawn")).toBe("true");
    expect(area.querySelector(".recharts-responsive-container")).not.toBeNull();
  });

  it("draws at once where there is no observer", () => {
    vi.stubGlobal("IntersectionObserver", undefined);
    const { container } = render(<TrendChart title="Heart Rate" points={points} lines={[{ key: "heartRate", name: "HR", color: "#f43f5e" }]} />);
    expect(container.querySelector("[data-chart-drawn]")!.getAttribute("data-chart-drawn")).toBe("true");
  });

  it("names its lines in a legend only when it has more than one", () => {
    vi.stubGlobal("IntersectionObserver", undefined);
    const bp = [{ label: "03/01", systolic: 120, diastolic: 80 }];
    const lines = [
      { key: "systolic", name: "Systolic", color: "#f43f5e" },
      { key: "diastolic", name: "Diastolic", color: "#3b82f6" },
    ];
    render(<TrendChart title="Blood Pressure" points={bp} lines={lines} />);
    expect(screen.getAllByRole("listitem").map((item) => item.textContent)).toEqual(["Diastolic", "Systolic"]);
    cleanup();
    render(<TrendChart title="Heart Rate" points={points} lines={[{ key: "heartRate", name: "HR", color: "#f43f5e" }]} />);
    expect(screen.queryByRole("list")).toBeNull();
  });

  // Every (interval + 1)th point is labelled; the labels must fit side by side.
  it.each([
    [91, 390],
    [91, 1280],
    [365, 390],
    [365, 1280],
    [2, 390],
  ])("labels %i points at %i px without overlap", (count, width) => {
    const every = labelInterval(count, width);
    if (typeof every !== "number") throw new Error("expected a numeric interval");
    const shown = Math.ceil(count / (every + 1));
    expect(shown * 56).toBeLessThanOrEqual(width - 118);
    expect(shown).toBeGreaterThanOrEqual(Math.min(count, 3));
  });

  it("leaves label spacing to the chart while its width is unknown", () => {
    expect(labelInterval(91, null)).toBe("preserveEnd");
  });
});
