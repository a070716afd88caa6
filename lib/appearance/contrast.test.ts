// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { measurePairs } from "./contrast";

afterEach(() => document.body.removeAttribute("style"));

const dangerRow = () => measurePairs().find((row) => row.critical)!;

describe("the danger row of the contrast check", () => {
  // The emergency card draws its heading in the danger colour on a 10% wash
  // of it over the page: a red that reads on its own button can still fail there.
  it.each([
    // page background, danger colour, danger text, measured background, verdict
    ["0 0% 100%", "0 72% 42%", "0 20% 98%", "#f8e9e9", "pass"],
    ["240 28% 14%", "0 75% 58%", "0 20% 8%", "#2e1e30", "low"],
  ])("on %s with danger %s measures %s on the tint (%s)", (background, destructive, foreground, measured, verdict) => {
    document.body.style.setProperty("--background", background);
    document.body.style.setProperty("--destructive", destructive);
    document.body.style.setProperty("--destructive-foreground", foreground);
    const row = dangerRow();
    expect(row.bg).toBe(measured);
    expect(row.verdict).toBe(verdict);
  });

  it("is unknown when the page's colours cannot be read", () => {
    document.body.style.setProperty("--destructive", "0 72% 42%");
    expect(dangerRow().verdict).toBe("unknown");
  });
});
