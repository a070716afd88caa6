import { describe, expect, it } from "vitest";
import { isLegendLine, isPageFurniture } from "./furniture";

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

describe("a banner line", () => {
  it.each([
    ["MOUNT ALDER PATHOLOGY        Patient No: 40021876", true],
    ["Department of Clinical Biochemistry     Lab No: 25.1170442", true],
    ["Ward: CCU Bed 4", true],
    ["NHS Number: 512 884 0931", true],
    // A line printer's footer naming the file it printed.
    ["Friday December 18, 2026        sources/lineprinter-it.txt        1/1", true],
    ["Dec 18, 26 6:02      RESULTS.TXT      Page 1/1", true],
    // A test's name with its result is none.
    ["Lab ALT 41 U/L 7-56", false],
    ["Patient's glucose 105 mg/dL 70-99", false],
  ])("%j is one: %s", (line, banner) => {
    expect(isPageFurniture(line)).toBe(banner);
  });
});
