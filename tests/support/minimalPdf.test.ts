import "@/tests/support/promiseResolvers";
import { describe, expect, it } from "vitest";
import { minimalPdf, textWidth, type PdfPage, type PdfText } from "./minimalPdf.mjs";

type Item = { str: string; transform: number[]; width: number };

async function readBack(pages: Array<PdfText[] | PdfPage>) {
  const pdfjs = await import("pdfjs-dist/legacy/build/pdf.mjs");
  const loading = pdfjs.getDocument({ data: minimalPdf(pages), verbosity: 0 });
  const document = await loading.promise;
  const read = [];
  for (let number = 1; number <= document.numPages; number++) {
    const page = await document.getPage(number);
    const items = (await page.getTextContent()).items as Item[];
    read.push({ rotate: page.rotate, view: page.view, items: items.filter((item) => item.str !== "") });
  }
  await loading.destroy();
  return read;
}

describe("the tests' PDF writer", { timeout: 60_000 }, () => {
  it("writes every character as given, those outside its encoding too", async () => {
    const text = "Glucose (fasting) ×10⁹/L μmol/L ↑ −2.1 ≥ 60 – 2,5 é ü ° ±";
    const [page] = await readBack([[{ x: 72, y: 700, text }]]);
    expect(page.items.map((item) => item.str)).toEqual([text]);
  });

  it.each<[string, PdfText]>([
    ["Helvetica", { x: 72, y: 700, text: "Hemoglobin A1c 5.4 % (4.0-5.6)" }],
    ["a larger size", { x: 72, y: 700, text: "TSH 2.10 mIU/L", size: 18 }],
    ["Courier", { x: 72, y: 700, text: "Sodium 140", font: "Courier" }],
    ["character spacing", { x: 72, y: 700, text: "Ab12", charSpacing: 1 }],
  ])("measures a text as the reader does: %s", async (_, text) => {
    // The reader may cut a text at its blanks; the text reaches from its first item to the end of its last.
    const [page] = await readBack([[text]]);
    const last = page.items[page.items.length - 1];
    expect(last.transform[4] + last.width - page.items[0].transform[4]).toBeCloseTo(textWidth(text.text, text), 1);
  });

  it.each<[string, PdfText, number]>([
    ["upright", { x: 72, y: 700, text: "Iron 80" }, 0],
    ["upward", { x: 72, y: 100, text: "Iron 80", matrix: [0, 1, -1, 0] }, 90],
    ["downward", { x: 500, y: 700, text: "Iron 80", matrix: [0, -1, 1, 0] }, -90],
    ["upside down", { x: 500, y: 700, text: "Iron 80", matrix: [-1, 0, 0, -1] }, 180],
  ])("runs a text along its matrix: %s", async (_, text, degrees) => {
    const [page] = await readBack([[text]]);
    const [a, b] = page.items[0].transform;
    expect(Math.round((Math.atan2(b, a) * 180) / Math.PI)).toBe(degrees);
    expect(page.items[0].transform.slice(4)).toEqual([text.x, text.y]);
  });

  it("places pieces one after another, right-aligned texts ending at x", async () => {
    const right: PdfText = { x: 300, y: 700, text: "140", align: "right" };
    const pieces: PdfText = { x: 72, y: 650, text: "Glucose", pieces: [3], gap: 20 };
    const [page] = await readBack([[right, pieces]]);
    const [value, first, second] = page.items.filter((item) => item.str.trim());
    expect(value.transform[4] + value.width).toBeCloseTo(300, 1);
    expect([first.str, second.str]).toEqual(["Glu", "cose"]);
    expect(second.transform[4]).toBeCloseTo(72 + textWidth("Glu") + 20, 1);
  });

  it("draws glyph by glyph, and keeps plain pages as they were", async () => {
    const glyphs: PdfText = { x: 72, y: 700, text: "K 4", pieces: "glyphs", gap: 6 };
    const [page] = await readBack([[glyphs]]);
    expect(page.items.map((item) => item.str.trim()).join("")).toBe("K4");
    expect(page.items.length).toBeGreaterThan(1);
    expect(page).toMatchObject({ rotate: 0, view: [0, 0, 612, 792] });
  });

  it("turns pages and sets their media box", async () => {
    const texts = [{ x: 72, y: 500, text: "Iron 80" }];
    const pages = await readBack([
      { texts, rotate: 90 },
      { texts, mediaBox: [792, 612] },
      { texts, rotate: 270, mediaBox: [0, 0, 792, 612] },
    ]);
    expect(pages.map((page) => [page.rotate, page.view])).toEqual([
      [90, [0, 0, 612, 792]],
      [0, [0, 0, 792, 612]],
      [270, [0, 0, 792, 612]],
    ]);
  });
});
