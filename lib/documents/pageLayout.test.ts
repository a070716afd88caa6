import "@/tests/support/promiseResolvers";
import { describe, expect, it, vi } from "vitest";
import { minimalPdf, textWidth, type PdfPage, type PdfText } from "@/tests/support/minimalPdf.mjs";
import { producedPdf } from "@/tests/support/labCorpusSources";
import { extractDocumentText, type ExtractedDocument } from "./extract";
import { CUT_AT_EDGE, MIRRORED_TEXT, MIXED_DIRECTIONS } from "./pageLayout";

// In Node the reader comes from the package itself rather than the page origin.
vi.mock("./pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));

const read = (...pages: PdfPage[]): Promise<ExtractedDocument> =>
  extractDocumentText(Buffer.from(minimalPdf(pages)).toString("base64"), "application/pdf", "labs.pdf");

// A small results table as the reader sees it upright: cells at columns,
// the value column right-aligned.
const SIZE = 10;
const COLUMNS = { name: 40, valueEnd: 250, unit: 290, range: 400 };
const TABLE = [
  ["Test", "Result", "Units", "Reference Range"],
  ["Glucose", "88", "mg/dL", "70 - 99"],
  ["Platelets", "250", "x10E3/uL", "150-400"],
  // Greek mu: the reader gives the micro sign as mu, as its own text does.
  ["TSH", "2.10", "μUI/mL", "0.45 - 4.50"],
  ["Hemoglobin A1c", "5.4", "%", "4.0-5.6"],
  ["MCV", "88", "fL", "80 - 100"],
];

type Orientation = { name: string; degrees: 0 | 90 | 180 | 270; rotate: 0 | 90 | 180 | 270; landscape?: boolean };
const ORIENTATIONS: Orientation[] = [
  { name: "upright", degrees: 0, rotate: 0 },
  { name: "landscape", degrees: 0, rotate: 0, landscape: true },
  { name: "page turned, text upright", degrees: 0, rotate: 90 },
  { name: "turned 90, text upward", degrees: 90, rotate: 90 },
  { name: "turned 270, text downward", degrees: 270, rotate: 270 },
  { name: "turned 180, text upside down", degrees: 180, rotate: 180 },
  { name: "upward on an unturned page", degrees: 90, rotate: 0 },
];

// How each cell is drawn: whole, letter-spaced (one text or glyph by
// glyph), or cut into pieces.
type Drawing = { name: string; spacing: number; pieces: "whole" | "glyphs" | "cut" };
const DRAWINGS: Drawing[] = [
  { name: "whole", spacing: 0, pieces: "whole" },
  { name: "character spacing 0.08 em", spacing: 0.08, pieces: "whole" },
  { name: "character spacing 0.3 em", spacing: 0.3, pieces: "whole" },
  { name: "character spacing 0.5 em", spacing: 0.5, pieces: "whole" },
  { name: "glyph by glyph", spacing: 0, pieces: "glyphs" },
  { name: "glyph by glyph, 0.2 em apart", spacing: 0.2, pieces: "glyphs" },
  { name: "cut into pieces", spacing: 0, pieces: "cut" },
  { name: "letter-spaced pieces", spacing: 0.15, pieces: "cut" },
];

// A fixed pseudo-random sequence (mulberry32), so that every run draws the
// same pages; neighbouring seeds give unrelated sequences.
function random(seed: number) {
  let state = Math.imul(seed, 0x9e3779b9) >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}

function cuts(text: string, next: () => number): number[] {
  const count = 1 + Math.floor(next() * 3);
  const at = new Set<number>();
  for (let i = 0; i < count && text.length > 1; i++) at.add(1 + Math.floor(next() * (text.length - 1)));
  return [...at].sort((a, b) => a - b);
}

// Texts laid out on an upright page of the size, turned to the orientation:
// each upright position (x, y) goes where the text's own direction puts it,
// inside a media box that holds it.
function turned(texts: readonly PdfText[], orientation: Orientation, width: number, height: number, rotate: PdfPage["rotate"]): PdfPage {
  const turn = orientation.degrees;
  const along = [Math.round(Math.cos((turn * Math.PI) / 180)), Math.round(Math.sin((turn * Math.PI) / 180))] as const;
  const up = [-along[1], along[0]] as const;
  const sideways = turn === 90 || turn === 270;
  const origin = { 0: [0, 0], 90: [height, 0], 180: [width, height], 270: [0, width] }[turn];
  const place = (x: number, y: number) => ({ x: origin[0] + x * along[0] + y * up[0], y: origin[1] + x * along[1] + y * up[1] });
  return {
    texts: texts.map((text) => ({ ...text, ...place(text.x, text.y), matrix: [along[0], along[1], up[0], up[1]] })),
    rotate,
    mediaBox: sideways ? [height, width] : [width, height],
  };
}

function drawTable(orientation: Orientation, drawing: Drawing, seed: number): PdfPage {
  const [width, height] = orientation.landscape ? [792, 612] : [612, 792];
  const next = random(seed);
  const texts: PdfText[] = [];
  TABLE.forEach(([name, value, unit, range], row) => {
    const y = 700 - row * 20 - (orientation.landscape ? 200 : 0);
    const cells: Array<[number, string, "left" | "right"]> = [
      [COLUMNS.name, name, "left"],
      [COLUMNS.valueEnd, value, "right"],
      [COLUMNS.unit, unit, "left"],
      [COLUMNS.range, range, "left"],
    ];
    for (const [x, text, align] of cells) {
      const pieces = drawing.pieces === "whole" ? undefined : drawing.pieces === "glyphs" ? "glyphs" : cuts(text, next);
      const spacing = drawing.spacing * SIZE;
      const letterSpacing = drawing.pieces === "glyphs" ? { gap: spacing } : { charSpacing: spacing };
      texts.push({ x, y, text, size: SIZE, align, pieces, ...letterSpacing });
    }
  });
  // The stream order of the texts does not matter to the reader.
  texts.sort(() => next() - 0.5);
  return turned(texts, orientation, width, height, orientation.rotate);
}

// Generated tables: any size, font, spacing, piece drawing, alignment,
// direction and page turn, with the cells as the truth.
const NAMES = ["Glucose", "WBC", "Hemoglobin A1c", "eGFR", "Free T4", "Vitamin B12", "pH", "LDL Cholesterol", "Anti-CCP Ab", "HbA1c"];
const VALUES = ["88", "1,200", "5.4", "<0.5", "7.25", "140", ">90", "0.012", "Negative", "6,8"];
const UNITS = ["mg/dL", "x10E3/uL", "×10⁹/L", "μmol/L", "mL/min/1.73m²", "%", "fL", "U/l", "µUI/mL".normalize("NFKC"), "mmol/L"];
const RANGES = ["70 - 99", "4.0-5.6", "<5.0", "≥ 60", "0.45 – 4.50", "Negative", "12 - 16 g", "3,5 - 5,1"];

type Generated = { page: PdfPage; rows: string[][] };

function generatedTable(seed: number): Generated {
  const next = random(seed);
  const pick = <T,>(list: readonly T[]): T => list[Math.floor(next() * list.length)];
  const font = next() < 0.3 ? "Courier" : "Helvetica";
  const spacingEm = pick([0, 0, 0.04, 0.1, 0.2, 0.3, 0.45]);
  const drawing = pick(["whole", "glyphs", "cut"] as const);
  const orientation = pick(ORIENTATIONS);
  const rows = Array.from({ length: 2 + Math.floor(next() * 7) }, () => [pick(NAMES), pick(VALUES), pick(UNITS), pick(RANGES)]);
  const [width, height] = orientation.landscape ? [792, 612] : [612, 792];
  const rightAligned = next() < 0.5;
  const gapEm = 1.2 + next() * 3;
  // The largest size whose table fits across the page.
  let size = pick([14, 12, 11, 10, 9]);
  let columns: number[] = [];
  for (; size >= 6; size--) {
    const measure = { size, font, charSpacing: spacingEm * size } as const;
    const widths = [0, 1, 2, 3].map((column) => Math.max(...rows.map((row) => textWidth(row[column], measure))));
    columns = widths.reduce<number[]>((starts, _, column) => [...starts, column === 0 ? 36 : starts[column - 1] + widths[column - 1] + (gapEm + 2 * spacingEm) * size], []);
    if (columns[3] + widths[3] < width - 36) {
      if (rightAligned) columns[1] += widths[1];
      break;
    }
  }
  const pitch = size * (1.3 + next());
  const texts: PdfText[] = [];
  rows.forEach((row, line) => {
    row.forEach((text, column) => {
      const y = height - 72 - line * pitch + (next() - 0.5) * 0.2 * size;
      const pieces = drawing === "whole" ? undefined : drawing === "glyphs" ? "glyphs" : cuts(text, next);
      const spacing = spacingEm * size;
      texts.push({
        x: columns[column],
        y,
        text,
        size,
        font,
        pieces,
        align: column === 1 && rightAligned ? "right" : "left",
        ...(drawing === "glyphs" ? { gap: spacing } : { charSpacing: spacing }),
      });
    });
  });
  texts.sort(() => next() - 0.5);
  return { page: turned(texts, orientation, width, height, pick([0, 90, 180, 270] as const)), rows };
}

describe("reading a page by where its glyphs are drawn", { timeout: 60_000 }, () => {
  const cases = ORIENTATIONS.flatMap((orientation) => DRAWINGS.map((drawing) => [orientation.name, drawing.name, orientation, drawing] as const));

  it.each(cases)("%s, %s: every cell comes out as printed", async (_, __, orientation, drawing) => {
    const seed = ORIENTATIONS.indexOf(orientation) * 31 + DRAWINGS.indexOf(drawing) + 1;
    const document = await read(drawTable(orientation, drawing, seed));
    expect(document.text.split("\n")).toEqual(TABLE.map((cells) => cells.join(" ")));
    const [tokens] = document.tokens;
    expect(tokens.map((token) => token.str)).toEqual(TABLE.flat());
    // Left-aligned cells start where they were drawn, on the upright page.
    const names = tokens.filter((_, index) => index % 4 === 0);
    for (const [row, token] of names.entries()) {
      expect(token.x).toBeCloseTo(COLUMNS.name, 3);
      expect(token.y).toBeCloseTo(700 - row * 20 - (orientation.landscape ? 200 : 0), 3);
    }
    expect(document.doubtful).toEqual([]);
  });

  it("reads generated tables cell by cell, whatever their size, font, spacing, pieces, alignment and turn", async () => {
    for (let seed = 1; seed <= 160; seed++) {
      const { page, rows } = generatedTable(seed);
      const document = await read(page);
      const settings = JSON.stringify({ seed, ...page.texts[0], text: undefined, x: undefined, y: undefined, rotate: page.rotate });
      expect(document.text.split("\n"), settings).toEqual(rows.map((cells) => cells.join(" ")));
      expect(document.tokens[0].map((token) => token.str), settings).toEqual(rows.flat());
      expect(document.doubtful, settings).toEqual([]);
    }
  });

  it.each([
    ["a normal word space", 0.278, "Neg Pos"],
    ["a space under a letter's width", 0.15, "Neg Pos"],
    ["kerning", -0.05, "NegPos"],
    ["a hair apart", 0.05, "NegPos"],
  ])("joins or parts two pieces by their gap: %s", async (_, gapEm, text) => {
    const document = await read({ texts: [{ x: 72, y: 700, text: "NegPos", pieces: [3], gap: gapEm * 12 }] });
    expect(document.text).toBe(text);
  });

  it("measures a font's blank only by a blank that draws nothing, as an office suite's font subset draws a letter with a blank's code", async () => {
    // LibreOffice numbers a subset's glyphs in the order used: code 32 draws "U" here, as wide as 0.72 of an em.
    const sheet = Buffer.from(producedPdf("others/calc-cumulative.calc.pdf")).toString("base64");
    const [tokens] = (await extractDocumentText(sheet, "application/pdf", "sheet.pdf")).tokens;
    const cells = tokens.map((token) => token.str);
    expect(cells).toEqual(expect.arrayContaining(["Reference Range", "01/14/25", "05/06/25", "mmol/L", "3.5-5.2"]));
  });

  it("parts cells a blank apart where a tagged page marks each cell, and joins word pieces however marked", async () => {
    const [result, flag] = [{ x: 72, text: "Result" }, { x: 72 + textWidth("Result") + 1.5, text: "Flag" }];
    const marked = await read({ texts: [result, flag].map((text) => ({ ...text, y: 700, marked: true })) });
    const unmarked = await read({ texts: [result, flag].map((text) => ({ ...text, y: 700 })) });
    const pieces = await read({ texts: [{ x: 72, y: 700, text: "Glucose", pieces: [3], marked: true }] });
    expect(marked.tokens[0].map((token) => token.str)).toEqual(["Result", "Flag"]);
    expect(unmarked.tokens[0].map((token) => token.str)).toEqual(["Result Flag"]);
    expect(pieces.tokens[0].map((token) => token.str)).toEqual(["Glucose"]);
  });

  it("reads letter-spaced cells on a line whose other cells are not by each text's own spacing", async () => {
    const document = await read({
      texts: [
        { x: 72, y: 700, text: "Glucose fasting" },
        { x: 220, y: 700, text: "88", charSpacing: 3.6 },
        { x: 280, y: 700, text: "mg/dL" },
        { x: 360, y: 700, text: "70 - 99", charSpacing: 3.6 },
      ],
    });
    expect(document.tokens[0].map((token) => token.str)).toEqual(["Glucose fasting", "88", "mg/dL", "70 - 99"]);
  });

  it("reads single letters drawn a space apart as letters apart, unless the line is letter-spaced", async () => {
    const document = await read({
      texts: [
        { x: 72, y: 700, text: "Rh D positive A B O" },
        { x: 72, y: 680, text: "Sodium 140 mmol/L", charSpacing: 3 },
      ],
    });
    expect(document.text).toBe("Rh D positive A B O\nSodium 140 mmol/L");
  });

  it("keeps a bold copy drawn over a text once, and a raised smaller digit as a superscript on its line", async () => {
    const document = await read({
      texts: [
        { x: 72, y: 700, text: "WBC" },
        { x: 72.3, y: 700, text: "WBC" },
        { x: 200, y: 700, text: "6.1 x10" },
        { x: 200 + 40.02, y: 703.5, text: "9", size: 7 },
        { x: 200 + 43.9, y: 700, text: "/L" },
      ],
    });
    expect(document.text).toBe("WBC 6.1 x10⁹/L");
    // A smaller cell set higher, top-aligned with its row, keeps its digits.
    const topAligned = await read({ texts: [{ x: 72, y: 700, text: "Sodium 140" }, { x: 160, y: 703.5, text: "135-145", size: 8 }] });
    expect(topAligned.text).toBe("Sodium 140 135-145");
  });

  it("reads a ligature as its letters, and no text drawn off the page", async () => {
    const document = await read({
      texts: [
        { x: 72, y: 700, text: "Speciﬁc gravity 1.020" },
        { x: 72, y: 900, text: "Hidden 99" },
        { x: -300, y: 680, text: "Left 12" },
      ],
    });
    expect(document.text).toBe("Specific gravity 1.020");
    expect(document.doubtful).toEqual([]);
  });

  it("holds a page whose line runs past its edge, where a range or value would be read cut", async () => {
    const document = await read({
      texts: [
        { x: 72, y: 700, text: "Sodium 140 mmol/L 136-145" },
        { x: 72, y: 680, text: "INR" },
        { x: 590, y: 680, text: "1.1 2.0-3.0" },
      ],
    });
    expect(document.doubtful).toEqual([{ page: 1, reason: CUT_AT_EDGE }]);
  });

  it("keeps a margin label in another direction as a line of text, out of the table", async () => {
    const table = TABLE.map((cells, row) => cells.map((text, column) => ({ x: 72 + column * 120, y: 700 - row * 20, text }))).flat();
    const label: PdfText = { x: 30, y: 300, text: "Printed 12/14/2025", matrix: [0, 1, -1, 0] };
    const document = await read({ texts: [...table, label] });
    expect(document.text.split("\n").at(-1)).toBe("Printed 12/14/2025");
    expect(document.tokens[0].map((token) => token.str)).not.toContain("Printed 12/14/2025");
    expect(document.doubtful).toEqual([]);
  });

  it("sets titles turned a quarter over their columns on the line of titles beside them", async () => {
    const titles = [{ x: 72, y: 700, text: "Test" }, { x: 400, y: 700, text: "Units" }];
    const dates = ["04/02/2025", "04/09/2025"].map((text, column) => ({ x: 200 + column * 80, y: 690, text, matrix: [0, 1, -1, 0] as PdfText["matrix"] }));
    const row = [{ x: 72, y: 660, text: "Sodium" }, { x: 190, y: 660, text: "139" }, { x: 270, y: 660, text: "137" }, { x: 400, y: 660, text: "mmol/L" }];
    const document = await read({ texts: [...titles, ...dates, ...row] });
    const lines = [...new Set(document.tokens[0].map((token) => token.y))].map((y) => document.tokens[0].filter((token) => token.y === y).map((token) => token.str));
    expect(lines).toEqual([["Test", "04/02/2025", "04/09/2025", "Units"], ["Sodium", "139", "137", "mmol/L"]]);
    expect(document.doubtful).toEqual([]);
  });

  it("holds a page drawn mirrored, and reads past a small mirrored logo", async () => {
    const table = TABLE.map((cells, row) => cells.map((text, column) => ({ x: 72 + column * 120, y: 700 - row * 20, text }))).flat();
    const mirror = (text: PdfText): PdfText => ({ ...text, x: 612 - text.x, matrix: [-1, 0, 0, 1] });
    const logo: PdfText = mirror({ x: 400, y: 760, text: "LAB" });
    const mirrored = await read({ texts: table.map(mirror) });
    const withLogo = await read({ texts: [...table, logo] });
    expect(mirrored.doubtful).toEqual([{ page: 1, reason: MIRRORED_TEXT }]);
    expect(withLogo.doubtful).toEqual([]);
    expect(withLogo.tokens[0].map((token) => token.str)).toEqual(TABLE.flat());
  });

  it("says which page it cannot read when its text runs in several directions", async () => {
    const upright = TABLE.map(([name], row) => ({ x: 72, y: 700 - row * 20, text: name }));
    const upward = TABLE.map(([name], row) => ({ x: 400 - row * 20, y: 100, text: name, matrix: [0, 1, -1, 0] as PdfText["matrix"] }));
    const document = await read({ texts: [{ x: 72, y: 700, text: "Page one" }] }, { texts: [...upright, ...upward] });
    expect(document.doubtful).toEqual([{ page: 2, reason: MIXED_DIRECTIONS }]);
  });
});
