// Every lab report of the corpus read as the importer reads a picked file
// (extraction, lab parsing, the rows handed to the review), each stored
// field held against what the report prints.
import "@/tests/support/promiseResolvers";
import { describe, expect, it, vi } from "vitest";
import { fixtureFile, LAB_CORPUS, type LabFixture, type TruthRow } from "@/tests/support/labCorpus";
import { producedPdf, UNREADABLE_PRODUCED } from "@/tests/support/labCorpusSources";
import { PAGES_SAVED_WITHOUT_RESULTS, SCRAMBLED_COPIES } from "@/tests/support/labCorpusRealProducers";
import { UNSAVED_PARTS } from "@/lib/documents/sources/htmlLines";
import { printedText } from "@/tests/support/labCorpusProbed";
import { DRAWN_RIGHT_TO_LEFT, LOCKED_PDF } from "@/lib/documents/extract";
import { PICTURES_ONLY } from "@/tests/support/labCorpusOutside";
import { UNMAPPED_GLYPHS } from "@/lib/documents/pageLayout";
import { LOCKED_BY_USER_PASSWORD } from "@/tests/support/labCorpusOtherProducers";
import { storedRow } from "@/tests/support/labReadingJudge";
import { quietModelTests } from "@/tests/support/quietModel";
import { emptyDemographics } from "@/lib/records/demographics/demographics";
import type { LabResult } from "@/lib/records/labs/labReport";
import { readDocument } from "./readDocument";

vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));

quietModelTests();

const stored = (lab: LabResult, held?: string) => ({ ...storedRow(lab), abnormal: lab.is_abnormal, held });

// Only a plain number, perhaps with a comparator, has a number: no titer ("1:160"), grade ("2+") or word.
// A comma is a thousands separator before groups of three digits ("1,450", or lakhs "1,50,000"), else a decimal comma ("11,4").
const printedNumber = (value: string) => {
  const bare = value.replace(/[<>=\s]/g, "");
  const pointed = /^-?(?:[1-9]\d{0,2}(?:,\d{3})+|[1-9]\d?(?:,\d{2})+,\d{3})(?:\.\d+)?$/.test(bare) ? bare.replace(/,/g, "") : bare.replace(",", ".");
  return /^-?\d+(?:\.\d+)?$/.test(pointed) ? Number(pointed) : null;
};

const expected = (row: TruthRow, fixture: LabFixture): ReturnType<typeof stored> => ({
  name: row.name,
  value: row.value,
  number: row.number !== undefined ? row.number : printedNumber(row.value),
  unit: row.unit,
  reference: row.reference,
  low: row.low,
  high: row.high,
  flag: row.flag,
  abnormal: row.flag !== "",
  collected: row.collected ?? fixture.collected,
  held: row.held,
});

// Rows in a fixed order, so that a missed or invented row shows as one.
const inOrder = (rows: ReturnType<typeof stored>[]) =>
  [...rows].sort((a, b) => (a.name + "|" + a.value).localeCompare(b.name + "|" + b.value));

describe("the lab report corpus", { timeout: 60_000 }, () => {
  it.each(LAB_CORPUS.map((fixture) => [fixture.name, fixture] as const))("%s", async (_, fixture) => {
    const file = fixtureFile(fixture);
    const reading = await readDocument(Buffer.from(file.bytes).toString("base64"), file.type, file.name, {
      mode: "auto",
      aiEnabled: false,
      details: { ...emptyDemographics(), legalName: "Jane Doe" },
    });
    const found = [...reading.labs.map((lab) => stored(lab)), ...reading.held.map(({ lab, reason }) => stored(lab, reason))];
    expect(inOrder(found)).toEqual(inOrder(fixture.rows.map((row) => expected(row, fixture))));
    const notes = (reading.notes ?? []).map(({ test, note }) => [test, note]);
    expect(notes.sort()).toEqual([...(fixture.notes ?? [])].sort());
  });
});

describe("text a PDF viewer copied with each column's cells apart from their rows", () => {
  it.each(SCRAMBLED_COPIES.map(({ file, printed }) => [file, printed] as const))("%s holds every result for a look and stores none", async (file, printed) => {
    const reading = await readDocument(Buffer.from(producedPdf(file)).toString("base64"), "text/plain", "copied.txt", { mode: "lab", aiEnabled: false });
    expect(reading.labs).toEqual([]);
    const held = reading.held.map(({ lab }) => lab.test_name);
    expect(printed.filter(({ name }) => !held.some((heldName) => heldName !== "" && name.startsWith(heldName)))).toEqual([]);
  });

  it.each(SCRAMBLED_COPIES.map(({ file }) => file))("%s shows a held row's flag only beside a value it fits", async (file) => {
    const reading = await readDocument(Buffer.from(producedPdf(file)).toString("base64"), "text/plain", "copied.txt", { mode: "lab", aiEnabled: false });
    // "Basic Metabolic Panel" over the "H" of a creatinine below it, "Hematology" over a hemoglobin's "L".
    expect(reading.held.filter(({ lab }) => lab.flag !== "" && lab.value === null).map(({ lab }) => `${lab.test_name} ${lab.flag}`)).toEqual([]);
  });
});

describe("web pages saved without the parts that show their results", () => {
  it.each(PAGES_SAVED_WITHOUT_RESULTS)("%s is refused with a sentence, never read as nothing", async (file) => {
    const page = Buffer.from(producedPdf(file)).toString("base64");
    await expect(readDocument(page, "text/html", "Results.html", { mode: "lab", aiEnabled: false })).rejects.toThrow(UNSAVED_PARTS);
  });

  it("reads the results the page holds itself, and says the parts left out may show more", async () => {
    const table = "<table><tr><th>Test</th><th>Result</th><th>Units</th><th>Reference</th></tr><tr><td>Glucose</td><td>112</td><td>mg/dL</td><td>70-99</td></tr></table>";
    const page = `<html><body><p>Collected: 03/04/2025</p>${table}<h2>Lipids</h2><lab-results></lab-results></body></html>`;
    const reading = await readDocument(Buffer.from(page).toString("base64"), "text/html", "Results.html", { mode: "lab", aiEnabled: false });
    expect([reading.labs.map((lab) => [lab.test_name, lab.value_text]), reading.unsaved]).toEqual([[["Glucose", "112"]], UNSAVED_PARTS]);
  });
});

describe("printed PDFs whose text cannot be read", () => {
  const read = (name: string) => readDocument(Buffer.from(producedPdf(name)).toString("base64"), "application/pdf", name, { mode: "lab", aiEnabled: false });

  it("are refused with the page's reason where nothing else is read from them", async () => {
    await expect(read(UNREADABLE_PRODUCED.refused)).rejects.toThrow(UNMAPPED_GLYPHS);
  });

  it("are refused as a scan is where they are pictures of their pages alone", async () => {
    await expect(read(PICTURES_ONLY)).rejects.toThrow(/no readable text — it looks like a scan/);
  });

  it("are refused with the way to import them where qpdf locked them with a password that opening asks for", async () => {
    await expect(read(LOCKED_BY_USER_PASSWORD)).rejects.toThrow(LOCKED_PDF);
  });

  it("give only rows held for a look where their numbers still read", async () => {
    const reading = await read(UNREADABLE_PRODUCED.held);
    expect(reading.labs).toEqual([]);
    expect(reading.held.map(({ reason }) => reason)).toContain(`on page 1, ${UNMAPPED_GLYPHS}`);
  });
});

describe("text copied from a right-to-left page in the order its lines are drawn", () => {
  it.each(["kinds/he-english-names.txt", "kinds/ar-flags.txt"])("%s is refused with the reason, never read as nothing", async (name) => {
    const text = Buffer.from(printedText(name), "utf8").toString("base64");
    await expect(readDocument(text, "text/plain", "labs.txt", { mode: "lab", aiEnabled: false })).rejects.toThrow(DRAWN_RIGHT_TO_LEFT);
  });

  // Hebrew letters stand at 0xE0 to 0xFA in the Hebrew code pages (ISO-8859-8 "visual", Windows-1255).
  const hebrewCodePage = (text: string) => Uint8Array.from(text, (char) => (char >= "\u05d0" && char <= "\u05ea" ? 0xe0 + char.charCodeAt(0) - 0x5d0 : char.charCodeAt(0)));
  const shown = ["ןיקת חווט\tתודיחי\tהאצות\tהקידב", "12.0-16.0\tg/dL\t11.2\tןיבולגומה", "70-100\tmg/dL\t118\tזוקולג"].join("\n");
  // In a code page, such a file reads no title in any, and was read as Cyrillic letters: nothing at all, without a word.
  it.each([
    ["in UTF-8", Buffer.from(shown, "utf8")],
    ["in a Hebrew code page, apart by tabs", hebrewCodePage(shown)],
    ["in a Hebrew code page, apart by blanks", hebrewCodePage(shown.replaceAll("\t", "   "))],
  ])("Hebrew saved in the order it is shown %s is refused with the reason", async (_, bytes) => {
    const text = Buffer.from(bytes).toString("base64");
    await expect(readDocument(text, "text/plain", "labs.txt", { mode: "lab", aiEnabled: false })).rejects.toThrow(DRAWN_RIGHT_TO_LEFT);
  });

  it("Hebrew in a Hebrew code page saved in reading order is read", async () => {
    const read = ["בדיקה\tתוצאה\tיחידות\tטווח תקין", "המוגלובין\t11.2\tg/dL\t12.0-16.0", "גלוקוז\t118\tmg/dL\t70-100"].join("\n");
    const reading = await readDocument(Buffer.from(hebrewCodePage(read)).toString("base64"), "text/plain", "labs.txt", { mode: "lab", aiEnabled: false });
    expect(reading.labs.map((lab) => [lab.test_name, lab.value_text, lab.unit, lab.reference_text])).toEqual(
      expect.arrayContaining([
        ["המוגלובין", "11.2", "g/dL", "12.0-16.0"],
        ["גלוקוז", "118", "mg/dL", "70-100"],
      ]),
    );
    expect(reading.labs).toHaveLength(2);
  });
});
