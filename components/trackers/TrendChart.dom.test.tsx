// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, render, screen } from "@testing-library/react";
import { TrendChart } from "./TrendChart";

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

const points = [{ label: "03/01", heartRate: 70 }, { label: "03/02", heartRate: 75 }];

// An observer the test moves on screen by hand.
function stubObserver() {
  const seen: ((entries: { isIntersecting: boolean }[]) => void)[] = [];
  vi.stubGlobal(
    "IntersectionObserver",
    class {
      constructor(callback: (entries: { isIntersecting: boolean }[]) => void) {
        seen.push(callback);
      }
      observe() {}
      disconnect() {}
    },
  );
  return () => act(() => seen.forEach((callback) => callback([{ isIntersecting: true }])));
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
});
