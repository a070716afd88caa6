import { describe, expect, it, vi } from "vitest";
import { type Block, Blocks } from "./blocks";
import { pdfText } from "./testPdf";
import { clipCellLines, rowHeight, tableStartNeed } from "./tableLayout";
import { PAGE, ReportPdfWriter } from "./writer";

describe("table layout", () => {
  it("keeps four lines of a long cell and cuts the fourth after a whole word", () => {
    const lines = ["one two", "three four", "five six", "seven eight, nine", "ten", "eleven", "twelve", "thirteen"];
    expect(clipCellLines(lines)).toEqual(["one two", "three four", "five six", "seven eight…"]);
    expect(clipCellLines(["a/b", "c", "d", "mg/dL; more", "e"])[3]).toBe("mg/dL…");
    expect(clipCellLines(["a", "b"])).toEqual(["a", "b"]);
  });

  it.each([
    [[1], 16],
    [[0], 16],
    [[1, 2], 26],
    [[4, 1, 3], 46],
  ])("a row with %j lines is %i pt high", (counts, height) => {
    expect(rowHeight(counts)).toBe(height);
  });

  it("asks for the whole of a short table and 64 pt of a long one", () => {
    expect(tableStartNeed(1)).toBe(36);
    expect(tableStartNeed(2)).toBe(52);
    expect(tableStartNeed(10)).toBe(64);
  });
});

describe("ReportPdfWriter", () => {
  const nearBottom = (writer: ReportPdfWriter, room: number) => {
    writer.y = PAGE.height - PAGE.bottom - room;
  };

  it("starts a table that does not fit on a new page before its header band", () => {
    const writer = new ReportPdfWriter();
    nearBottom(writer, 20);
    writer.table(["A", "B"], [["1", "2"]], [100, 100]);
    expect(writer.doc.getNumberOfPages()).toBe(2);
    expect(writer.y).toBe(PAGE.top + 16 + 16 + 14);
  });

  it("splits a long table between rows", () => {
    const writer = new ReportPdfWriter();
    nearBottom(writer, 70);
    const rows = Array.from({ length: 10 }, (_, i) => [`row ${i}`]);
    writer.table(["Only"], rows, [200]);
    expect(writer.doc.getNumberOfPages()).toBe(2);
    // The header and three rows fit in the 70 pt left; seven rows follow on page two.
    expect(writer.y).toBe(PAGE.top + 7 * 16 + 14);
  });

  it("carries a paragraph that reaches the bottom over to the next page", () => {
    const writer = new ReportPdfWriter();
    nearBottom(writer, 30);
    writer.body("word ".repeat(400));
    expect(writer.doc.getNumberOfPages()).toBe(2);
    expect(writer.y).toBeLessThan(PAGE.height - PAGE.bottom);
  });

  // The pages the texts were drawn on.
  const pagesDrawnOn = (writer: ReportPdfWriter) => {
    const pages = new Set<number>();
    const draw = writer.doc.text.bind(writer.doc);
    vi.spyOn(writer.doc, "text").mockImplementation((...args) => {
      pages.add(writer.doc.getCurrentPageInfo().pageNumber);
      return draw(...args);
    });
    return pages;
  };
  const section: Block = { kind: "sectionHeader", text: "Report Part" };
  const sub: Block = { kind: "subSection", text: "Types" };
  const line: Block = { kind: "body", text: "First line" };
  const note: Block = { kind: "note", text: "First line" };
  const table: Block = { kind: "table", headers: ["Type", "Count"], rows: [["First line", "1"]], widths: [100, 50] };

  it.each([
    ["a sub-heading whose first line does not fit", 25, [sub, line], 2],
    ["a sub-heading whose first table row does not fit", 40, [sub, table], 2],
    ["a heading whose note does not fit", 38, [section, note], 2],
    ["a heading over a sub-heading and its table", 70, [section, sub, table], 2],
    ["a sub-heading with room for its first line", 40, [sub, line], 1],
    ["a heading with room for its sub-heading and table", 120, [section, sub, table], 1],
    ["a last sub-heading with nothing under it", 25, [sub], 1],
  ])("draws %s (room %i pt) on one page", (_, room, blocks, page) => {
    const writer = new ReportPdfWriter();
    const pages = pagesDrawnOn(writer);
    nearBottom(writer, room);
    writer.render(blocks);
    expect([...pages]).toEqual([page]);
  });

  it("prints every block kind with the signs the fonts can draw", () => {
    const blocks = new Blocks()
      .title("Report 🤕 title")
      .subtitle("Patient: Sam | Period: 2026-01-01 to 2026-03-31")
      .hr()
      .sectionHeader("Tracked Symptoms")
      .subSection("Current medications (2)")
      .body("Pain ≥ 7 on 3 days → worse")
      .bulletBody("Sleep", "12 entries")
      .finding("Glucose: 250 [H]")
      .note("A note")
      .spacer(4)
      .table(["Date", "Note"], [["2026-01-02", "cell ≤ text"]], [100, 200], "painHeader");
    const writer = new ReportPdfWriter();
    writer.render(blocks.list);
    const text = pdfText(writer.bytes());
    for (const expected of ["Report ? title", "Patient: Sam", "Tracked Symptoms", "CURRENT MEDICATIONS (2)", "Pain >= 7 on 3 days to worse", "Sleep:", "12 entries", "Glucose: 250 [H]", "A note", "cell <= text"])
      expect(text).toContain(expected);
  });
});
