import "@/tests/support/promiseResolvers";
import { describe, expect, it, vi } from "vitest";
import { minimalPdf, textWidth, type PdfText } from "@/tests/support/minimalPdf.mjs";
import { textBytes } from "@/tests/support/textBytes";
import { extractDocumentText, IMAGE_REFUSED, joinPageItems, LOCKED_PDF } from "./extract";
import { MIXED_DIRECTIONS } from "./pageLayout";
import { pageGlyphs } from "./pdfGlyphs";

// In Node the reader comes from the package itself rather than the page origin.
vi.mock("./pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));
// The glyphs as placed, unless a test says they cannot be.
vi.mock("./pdfGlyphs", async (original) => {
  const actual = await original<typeof import("./pdfGlyphs")>();
  return { ...actual, pageGlyphs: vi.fn(actual.pageGlyphs) };
});

const base64 = (bytes: Uint8Array) => Buffer.from(bytes).toString("base64");
const pdf = (...pages: PdfText[][]) => base64(minimalPdf(pages));

// Loading the reader and its worker in Node takes a while on a busy machine.
describe("PDF extraction", { timeout: 60_000 }, () => {
  it("joins lines by position and pages with the page-break line, keeping words as drawn and tokens per page", async () => {
    const file = pdf(
      [
        { x: 72, y: 700, text: "Potassium" },
        { x: 300, y: 702, text: "7.1 mmol/L" },
        { x: 72, y: 680, text: "HgbA1c 5.4 mg/dL ,stable" },
      ],
      [{ x: 72, y: 700, text: "Impression :" }, { x: 72, y: 650, text: "ElevatedGlucose" }],
    );
    const document = await extractDocumentText(file, "application/pdf", "labs.pdf");
    expect(document.text).toBe(
      "Potassium 7.1 mmol/L\nHgbA1c 5.4 mg/dL,stable\n\n--- Page Break ---\n\nImpression:\nElevatedGlucose",
    );
    // Each token ends where its text does.
    const at = (x: number, y: number, str: string) => ({ x, y, end: expect.closeTo(x + textWidth(str), 3), str });
    expect(document.tokens).toEqual([
      [at(72, 700, "Potassium"), at(300, 702, "7.1 mmol/L"), at(72, 680, "HgbA1c 5.4 mg/dL ,stable")],
      [at(72, 700, "Impression :"), at(72, 650, "ElevatedGlucose")],
    ]);
  });

  it("reads a page whose glyphs cannot be placed by its text items, holding it unless its text is upright", async () => {
    const refusal = new Error("a font written top to bottom");
    vi.mocked(pageGlyphs).mockRejectedValueOnce(refusal).mockRejectedValueOnce(refusal);
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const file = pdf([{ x: 72, y: 700, text: "Potassium 7.1" }], [{ x: 72, y: 100, text: "Sodium 139", matrix: [0, 1, -1, 0] }]);
    const document = await extractDocumentText(file, "application/pdf", "labs.pdf");
    warn.mockRestore();
    expect(document.text).toBe("Potassium 7.1\n\n--- Page Break ---\n\nSodium 139");
    expect(document.doubtful).toEqual([{ page: 2, reason: MIXED_DIRECTIONS }]);
  });

  it("is recognised by its name when the media type is missing", async () => {
    const document = await extractDocumentText(pdf([{ x: 10, y: 10, text: "Scan" }]), "", "REPORT.PDF");
    expect(document.text).toBe("Scan");
  });

  it("says how to import a password-protected PDF instead of the reader's own words", async () => {
    // A standard-security dictionary whose check values fit no password.
    const encrypt = `/Encrypt << /Filter /Standard /V 1 /R 2 /O <${"11".repeat(32)}> /U <${"22".repeat(32)}> /P -44 >>`;
    const id = `/ID [<${"33".repeat(16)}> <${"33".repeat(16)}>]`;
    const plain = new TextDecoder().decode(minimalPdf([[{ x: 10, y: 10, text: "Potassium 7.1" }]]));
    const locked = base64(new TextEncoder().encode(plain.replace("/Root 1 0 R >>", `/Root 1 0 R ${encrypt} ${id} >>`)));
    await expect(extractDocumentText(locked, "application/pdf", "locked.pdf")).rejects.toThrow(LOCKED_PDF);
    expect(LOCKED_PDF).toMatch(/password-protected.*save an unprotected copy.*import that copy/);
  });

  it("fails with the reader's own error on a file that is no PDF", async () => {
    await expect(extractDocumentText(base64(new TextEncoder().encode("not a pdf")), "application/pdf", "x.pdf")).rejects.toThrow();
  });
});

describe("joining text items", () => {
  it("starts a line only beyond 5 units of height, and skips blank tokens", () => {
    const item = (str: string, y: number, x = 0) => ({ str, transform: [1, 0, 0, 1, x, y], width: 6 });
    const page = joinPageItems([item("a", 100), item("b", 95), item(" ", 95), item("c", 89.9), item("d ", 89), { str: "e" }]);
    expect(page.text).toBe("a b  \nc d \ne");
    expect(page.tokens.map((token) => token.str)).toEqual(["a", "b", "c", "d", "e"]);
    expect(page.tokens[0]).toEqual({ x: 0, y: 100, end: 6, str: "a" });
    expect(page.tokens[4]).toEqual({ x: 0, y: 0, end: 0, str: "e" });
  });
});

describe("other files", () => {
  const text = (value: string) => Buffer.from(value, "utf8").toString("base64");

  it.each([
    ["text/plain", "notes.bin"],
    ["", "results.json"],
    ["application/octet-stream", "Summary.MD"],
  ])("decodes %s %s as UTF-8 without cleaning", async (type, name) => {
    const document = await extractDocumentText(text("Naïve  text\r\n\n\n end "), type, name);
    expect(document).toEqual({ text: "Naïve  text\r\n\n\n end ", tokens: [], doubtful: [] });
  });

  it.each(["utf-16le", "utf-16be", "utf-8 with mark", "utf-8", "windows-1252"] as const)("decodes a text file written as %s", async (encoding) => {
    const line = "B12\t300\tpmol/L\t133–537 µg";
    const document = await extractDocumentText(Buffer.from(textBytes(line, encoding)).toString("base64"), "text/plain", "labs.txt");
    expect(document.text).toBe(line);
  });

  it("refuses an image with the OCR sentence", async () => {
    const png = base64(new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
    await expect(extractDocumentText(png, "image/png", "scan.png")).rejects.toThrow(IMAGE_REFUSED);
    expect(IMAGE_REFUSED).toBe(
      "Image OCR not yet supported in this version. Please upload a PDF or text file, or copy-paste the text directly using the text input option.",
    );
  });

  it("refuses other types naming the type", async () => {
    const type = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
    await expect(extractDocumentText(text("x"), type, "letter.docx")).rejects.toThrow("Unsupported file type: " + type);
  });
});
