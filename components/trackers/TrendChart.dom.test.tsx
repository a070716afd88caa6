// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { TrendChart, type ChartPoint } from "./TrendChart";

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

const points = [{ label: "03/01", heartRate: 70 }, { label: "03/02", heartRate: 75 }];
const HR = [{ key: "heartRate", name: "HR", color: "#f43f5e" }];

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

// No scroll observer, so every chart is drawn at once at the width its area reports.
function drawAtOnce(width = 600) {
  vi.stubGlobal("IntersectionObserver", undefined);
  vi.stubGlobal(
    "ResizeObserver",
    class {
      constructor(private readonly resized: (entries: { contentRect: { width: number } }[]) => void) {}
      observe() {
        this.resized([{ contentRect: { width } }]);
      }
      disconnect() {}
    },
  );
}

const tooltip = () => screen.getAllByRole("status")[0].textContent;

describe("a trend chart", () => {
  it("shows its title at once and draws the chart when it scrolls near the screen", () => {
    const scrollNear = stubObserver();
    const { container } = render(<TrendChart title="Heart Rate" points={points} lines={HR} />);
    expect(screen.getByRole("heading", { name: "Heart Rate" })).toBeTruthy();
    const area = container.querySelector("[data-chart-drawn]")!;
    expect(area.getAttribute("data-chart-drawn")).toBe("false");
    expect(area.children).toHaveLength(0);
    scrollNear();
    expect(area.getAttribute("data-chart-drawn")).toBe("true");
    expect(area.querySelector("svg path[data-line=heartRate]")).not.toBeNull();
  });

  it("draws at once where there is no observer, and draws nothing without a reading", () => {
    drawAtOnce();
    const { container } = render(<TrendChart title="Heart Rate" points={points} lines={HR} />);
    expect(container.querySelector("[data-chart-drawn]")!.getAttribute("data-chart-drawn")).toBe("true");
    cleanup();
    const empty = render(<TrendChart title="Heart Rate" points={[{ label: "03/01" }]} lines={HR} />);
    expect(empty.container.innerHTML).toBe("");
  });

  it("names its lines in a legend only when it has more than one", () => {
    drawAtOnce();
    const bp = [{ label: "03/01", systolic: 120, diastolic: 80 }];
    const lines = [
      { key: "systolic", name: "Systolic", color: "#f43f5e" },
      { key: "diastolic", name: "Diastolic", color: "#3b82f6" },
    ];
    render(<TrendChart title="Blood Pressure" points={bp} lines={lines} />);
    expect(screen.getAllByRole("listitem").map((item) => item.textContent)).toEqual(["Diastolic", "Systolic"]);
    cleanup();
    render(<TrendChart title="Heart Rate" points={points} lines={HR} />);
    expect(screen.queryByRole("list")).toBeNull();
  });

  it("labels its value axis in round steps from zero and its date axis with labels that fit", () => {
    drawAtOnce(390);
    const year = Array.from({ length: 365 }, (_, i) => ({ label: `d${i}`, heartRate: 60 + (i % 40) }));
    const { container } = render(<TrendChart title="Heart Rate" points={year} lines={HR} />);
    const texts = [...container.querySelectorAll("svg text")].map((t) => t.textContent);
    expect(texts.filter((t) => !t!.startsWith("d"))).toEqual(["0", "25", "50", "75", "100"]);
    const dates = texts.filter((t) => t!.startsWith("d"));
    expect(dates[0]).toBe("d0");
    expect(dates.length * 56).toBeLessThanOrEqual(390 - 118);
    expect(dates.length).toBeGreaterThanOrEqual(3);
  });

  it("reads its readings with the arrow keys, skipping days with none, and names a converted value's stored one", () => {
    drawAtOnce();
    const temps: ChartPoint[] = [
      { label: "03/01", temperature: 98.6, from: { temperature: "37 °C" } },
      { label: "03/02" },
      { label: "03/03", temperature: 99.1 },
    ];
    const { container } = render(<TrendChart title="Temperature" points={temps} lines={[{ key: "temperature", name: "Temp", color: "#f59e0b", unit: "°F" }]} note="Hollow points were converted." />);
    expect(container.querySelectorAll("[data-hollow=temperature]")).toHaveLength(1);
    screen.getByText("Hollow points were converted.");
    const chart = screen.getByRole("application", { name: /^Temperature/ });
    expect(tooltip()).toBe("");
    fireEvent.keyDown(chart, { key: "ArrowRight" });
    expect(tooltip()).toBe("03/01Temp : 98.6 °F (stored as 37 °C)");
    fireEvent.keyDown(chart, { key: "ArrowRight" });
    expect(tooltip()).toBe("03/03Temp : 99.1 °F");
    fireEvent.keyDown(chart, { key: "ArrowRight" });
    expect(tooltip()).toBe("03/03Temp : 99.1 °F");
    fireEvent.keyDown(chart, { key: "Home" });
    expect(tooltip()).toContain("03/01");
    fireEvent.keyDown(chart, { key: "Escape" });
    expect(tooltip()).toBe("");
  });

  it("draws a lone reading as a dot of its own, with no line", () => {
    drawAtOnce();
    const { container } = render(<TrendChart title="ODI4" points={[{ label: "03/01", odi: 6.5 }]} lines={[{ key: "odi", name: "ODI4 (/hr)", color: "#e11d48" }]} />);
    expect(container.querySelectorAll("[data-dot=odi]")).toHaveLength(1);
    expect(container.querySelector("path[data-line]")).toBeNull();
  });
});
