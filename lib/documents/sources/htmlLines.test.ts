import { describe, expect, it } from "vitest";
import { NO_TITLE } from "@/lib/labs/parsers/columns";
import { cellPage } from "./cellLines";
import { htmlLines, leavesPartsOut } from "./htmlLines";

describe("a saved web page as lines of cells", () => {
  it("reads each table row as its cells and every other block as a line, never a script, style or the head", () => {
    const page = `<html><head><title>Results</title><style>p{}</style></head><body>
      <script>document.write("Glucose 999")</script><h1>Chemistry</h1><p>Collected: <b>03/04/2025</b><br>Ordered by Dr. Hart</p>
      <table><tr><th>Test</th><th>Result</th></tr><tr><td><a href="#">Sodium</a></td><td> 139
      </td></tr><tr><td></td><td></td></tr></table><div>Reviewed</div></body></html>`;
    expect(htmlLines(page)).toEqual([["Chemistry"], ["Collected: 03/04/2025"], ["Ordered by Dr. Hart"], ["Test", "Result"], ["Sodium", "139"], ["Reviewed"]]);
  });

  it("parts the words of a cell where a line break or a block stands in it", () => {
    const page = `<table><tr><th>Test</th><th>11/20/2025<br>06:15</th><th><div>Ref</div><div>Range</div></th></tr><tr><td>Na<wbr>trium</td><td>131</td><td>136-145</td></tr></table>`;
    expect(htmlLines(page)).toEqual([["Test", "11/20/2025 06:15", "Ref Range"], ["Natrium", "131", "136-145"]]);
  });

  it("names a table's untitled columns: one of flags its flag column, any other one of no title", () => {
    const row = (...cells: string[]) => `<tr>${cells.map((cell) => `<td>${cell}</td>`).join("")}</tr>`;
    const page = `<p>Lab</p><table><tr><th>Test</th><th></th><th>06/24/2024</th><th></th><th>Units</th></tr>${row("Sodium", "NA", "131", "L", "mmol/L")}${row("Glucose", "", "90", "", "mg/dL")}</table>`;
    expect(htmlLines(page)).toEqual([["Lab"], ["Test", NO_TITLE, "06/24/2024", "Flag", "Units"], ["Sodium", "NA", "131", "L", "mmol/L"], ["Glucose", "", "90", "", "mg/dL"]]);
  });

  it("stands a cell spanning rows in each of them, joins stacked titles and a reference printed as its two limits", () => {
    const page = `<table><thead><tr><th rowspan="2">Panel</th><th rowspan="2">Test</th><th rowspan="2">Result</th><th colspan="2">Reference Range</th></tr>
      <tr><th>Low</th><th>High</th></tr></thead><tbody><tr><td colspan="5">Fasting specimen</td></tr>
      <tr><td rowspan="2">Lipids</td><td>HDL</td><td>44</td><td>40</td><td>60</td></tr><tr><td>LDL</td><td colspan="2">see note</td><td>99</td></tr></tbody></table>`;
    expect(htmlLines(page)).toEqual([
      ["Panel", "Test", "Result", "Reference Range"],
      ["Fasting specimen"],
      ["Lipids", "HDL", "44", "40 - 60"],
      ["Lipids", "LDL", "see note", "- 99"],
    ]);
  });

  it("titles each draw's column by its date alone under a title of dates spanning them, and hides what a sheet saved beside the page hides", () => {
    const page = `<table><tr><th rowspan="2">Vyšetření</th><th colspan="2">Datum odběru</th><th rowspan="2">Jednotka</th><th rowspan="2" class="code">Kód</th></tr>
      <tr><th>12.03.2025</th><th>14.05.2025</th></tr><tr><td>Glukóza</td><td>6,9</td><td>5,8</td><td>mmol/l</td><td class="code">GLU</td></tr></table>`;
    expect(htmlLines(page, [".code { display: none }"])).toEqual([["Vyšetření", "12.03.2025", "14.05.2025", "Jednotka", ""], ["Glukóza", "6,9", "5,8", "mmol/l", ""]]);
  });

  it("reads a frame written into the page and a component's saved shadow tree where they stand", () => {
    const frame = "<table><tr><th>Test</th><th>Result</th></tr><tr><td>HDL</td><td>58</td></tr></table>";
    const page = `<h1>Results</h1><iframe srcdoc="${frame.replace(/"/g, "&quot;")}"></iframe><result-table><template shadowrootmode="open"><p>Ferritin 11 ng/mL</p></template></result-table><template><p>Iron 999</p></template>`;
    expect(htmlLines(page)).toEqual([["Results"], ["Test", "Result"], ["HDL", "58"], ["Ferritin 11 ng/mL"]]);
  });

  it.each([
    ["a frame of another page", '<iframe src="https://results.example/report"></iframe>', true],
    ["a component its script fills, saved empty", "<p>Collected 12/09/2025</p><result-table></result-table>", true],
    ["a frame saved in the same file", '<iframe src="cid:frame-1@mhtml.blink"></iframe>', false],
    ["a frame written into the page", '<iframe srcdoc="<p>HDL 58</p>"></iframe>', false],
    ["a component saved with its shadow tree", '<result-table><template shadowrootmode="open"><p>HDL 58</p></template></result-table>', false],
  ])("knows whether a page leaves parts out: %s", (_, page, leaves) => {
    expect(leavesPartsOut(page)).toBe(leaves);
  });

  it("reads a table laying out the page as its blocks, and nothing the page hides", () => {
    const page = `<style>.folded, .old { display: none } .shown { color: red } @media print { .shown { display: none } }
      .sr-only { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0, 0, 0, 0) }</style><table><tr><td><a>Home</a><br><a>Results</a></td><td>
      <table><tr><td>Test</td><td>Result</td><td>Units</td></tr><tr><td>WBC</td><td>4.9</td><td>K/uL</td></tr>
      <tr style="display:none"><td>WBC</td><td>7.7</td><td>K/uL</td></tr><tr hidden><td>MCV</td><td>79</td><td>fL</td></tr>
      <tr class="shown"><td>MCV</td><td>84<span class="old"> (was 79)</span><span class="sr-only"> normal</span></td><td>fL</td></tr></table><div class="folded">Platelets 388</div></td></tr></table>`;
    expect(htmlLines(page)).toEqual([["Home"], ["Results"], ["Test", "Result", "Units"], ["WBC", "4.9", "K/uL"], ["MCV", "84", "fL"]]);
  });

  it("reads each term of a list with its descriptions as one line", () => {
    const page = `<dl><dt>TSH</dt><dd>7.9 mIU/L</dd><dd>(0.4 - 4.0)</dd><div><dt>Free T4</dt><dd>0.8 ng/dL</dd></div><dd>orphan note</dd></dl>`;
    expect(htmlLines(page)).toEqual([["TSH 7.9 mIU/L (0.4 - 4.0)"], ["Free T4 0.8 ng/dL orphan note"]]);
  });

  it("places the cells of every table line in shared columns, lines of prose at the left", () => {
    const tokens = cellPage([["Test", "Result"], ["A line of prose between the rows"], ["Hemoglobin", "11.2"]]);
    const at = (str: string) => tokens.find((token) => token.str === str)!;
    expect(at("Result").x).toBe(at("11.2").x);
    expect(at("Result").x).toBeGreaterThan(at("Hemoglobin").end);
    expect(at("A line of prose between the rows").x).toBe(at("Test").x);
    expect(new Set(tokens.map((token) => token.y)).size).toBe(3);
  });
});
