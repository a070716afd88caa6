// The generated lab reports print what their truth says, whatever kinds are
// chosen, and a seed always gives the same report.
import { describe, expect, it } from "vitest";
import { FEATURES, generateLabReport } from "./labReportGenerator";
import { printable, reportHtml } from "./labReportHtml";
import { escaped, reportPages, reportText } from "./labReportRender";
import { textWidth } from "./minimalPdf.mjs";

const ALL = new Set(FEATURES);
const SEEDS = Array.from({ length: 300 }, (_, n) => 7000 + n);

const printedText = (seed: number) => {
  const report = generateLabReport(seed, ALL);
  // A copied table's no-break spaces, zero-width spaces and minus signs stand for blanks, nothing and hyphens.
  const copied: Record<string, string> = { "\u00a0": " ", "\u200b": "", "\u2212": "-" };
  // A saved web page escapes its comparators.
  const entities: Record<string, string> = { "&lt;": "<", "&gt;": ">", "&amp;": "&" };
  if (report.medium !== "pdf") return reportText(report).text.replace(/[\u00a0\u200b\u2212]/g, (mark) => copied[mark]).replace(/&(?:lt|gt|amp);/g, (entity) => entities[entity]);
  return reportPages(report)
    .flatMap((page) => page.texts)
    .map((item) => item.text)
    .join("\n");
};

describe("generated lab reports", () => {
  it("give the same report for the same seed", () => {
    for (const seed of SEEDS.slice(0, 20)) {
      expect(generateLabReport(seed, ALL)).toEqual(generateLabReport(seed, ALL));
      expect(printedText(seed)).toBe(printedText(seed));
    }
  });

  it("print every result's value, unit and reference, and a result for every value of every row", () => {
    for (const seed of SEEDS) {
      const report = generateLabReport(seed, ALL);
      const text = printedText(seed);
      const missing = report.truth.flatMap((result) =>
        // A reference for several groups prints a line each: each of its words is printed.
        [result.value, result.unit, ...result.reference.split(" ")].filter((part) => part && !text.includes(part)).map((part) => `${result.name}: ${part}`),
      );
      expect({ seed, missing }).toEqual({ seed, missing: [] });
      const tests = report.rows.filter((row) => !row.heading);
      expect(tests.every((row) => row.values.length === report.draws.length || report.features.has("repeatDraws"))).toBe(true);
      expect(report.truth).toHaveLength(tests.reduce((count, row) => count + row.values.length, 0));
      // A test printed twice for one draw could be told apart by nothing (a repeat draw later that day is a draw of its own).
      const drawn = report.features.has("repeatDraws") ? [] : report.truth.map((result) => `${result.name} ${result.collected}`);
      expect({ seed, twice: drawn.filter((one, index) => drawn.indexOf(one) !== index) }).toEqual({ seed, twice: [] });
    }
  });

  it("set every result's value, unit and reference in the page a browser prints, in each of its looks", () => {
    for (const report of SEEDS.map((seed) => generateLabReport(seed, ALL)).filter(printable)) {
      const page = reportHtml(report);
      const missing = report.truth.flatMap((result) =>
        [result.value, result.unit, ...result.reference.split(" ")].filter((part) => part && !page.includes(escaped(part))).map((part) => `${result.name}: ${part}`),
      );
      expect({ seed: report.seed, missing }).toEqual({ seed: report.seed, missing: [] });
    }
  });

  it("draw every text of a PDF inside its page", () => {
    // Reports of all kinds, and of those read today.
    for (const report of SEEDS.flatMap((seed) => [generateLabReport(seed, ALL), generateLabReport(seed - 6000)])) {
      const { seed } = report;
      if (report.medium !== "pdf") continue;
      const outside = reportPages(report).flatMap((page) => {
        const [width, height] = page.mediaBox ?? [612, 792];
        return page.texts.filter((item) => {
          const [a, b] = item.matrix ?? [1, 0];
          const length = textWidth(item.text, { size: item.size, charSpacing: item.charSpacing }) * (item.align === "right" ? -1 : 1);
          const ends = [
            [item.x, item.y],
            [item.x + a * length, item.y + b * length],
          ];
          return ends.some(([x, y]) => x < 0 || y < 0 || x > width || y > height);
        });
      });
      expect({ seed, outside: outside.map((item) => item.text) }).toEqual({ seed, outside: [] });
    }
  });
});
