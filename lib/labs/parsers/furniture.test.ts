import { describe, expect, it } from "vitest";
import { isLegendLine } from "./furniture";

describe("a legend line", () => {
  it.each([
    ["TNP = test not performed; QNS = quantity not sufficient.", true],
    ["H: Cao hơn bình thường L: Thấp hơn bình thường", true],
    ["H = High  L = Low  D = Delta", true],
    ["Δ = delta check: changed significantly", true],
    // A test's name with its result, a heading, a note, or a code standing for a number.
    ["HIV = Not detected", false],
    ["HBSAG = NEGATIVE", false],
    ["HBsAg: Negative", false],
    ["CBC: complete blood count", false],
    ["NOTE: see comment", false],
    ["K = 4.5 mmol/L", false],
    ["H: above 140 mmol/L", false],
    ["Glucose 105 H mg/dL 70-99 H = High", false],
  ])("%j is one: %s", (line, legend) => {
    expect(isLegendLine(line)).toBe(legend);
  });
});
