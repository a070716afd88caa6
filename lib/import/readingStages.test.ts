// Each document is read through its stages once: its plain forms and its
// dates are worked out once for the whole document and handed to every
// reader of its rows, never again line by line or layout by layout.
import "@/tests/support/promiseResolvers";
import { describe, expect, it, vi } from "vitest";
import { fixtureFile, LAB_CORPUS } from "@/tests/support/labCorpus";
import { generateLabReport } from "@/tests/support/labReportGenerator";
import { reportFile, reportText } from "@/tests/support/labReportRender";
import { quietModelTests } from "@/tests/support/quietModel";
import * as documentDates from "@/lib/labs/documentDates";
import * as parseLabReport from "@/lib/labs/parseLabReport";
import * as plainText from "@/lib/labs/plainText";
import * as printedDates from "@/lib/labs/printedDates";
import { readDocument } from "./readDocument";
import { runReading } from "./readingJobs";

vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));

// Every entry into a stage from outside its module is counted.
const { spied } = vi.hoisted(() => ({
  spied: <T extends object>(module: T, names: ReadonlyArray<keyof T>) =>
    Object.fromEntries(Object.entries(module).map(([name, value]) => [name, names.includes(name as keyof T) ? vi.fn(value) : value])),
}));
vi.mock("@/lib/labs/plainText", async (original) => spied(await original<typeof plainText>(), ["plainLabText", "plainPages"]));
vi.mock("@/lib/labs/printedDates", async (original) => spied(await original<typeof printedDates>(), ["printedDates", "printedDatesByLine", "dayOrderOf"]));
vi.mock("@/lib/labs/documentDates", async (original) => spied(await original<typeof documentDates>(), ["readDocumentDates"]));
vi.mock("@/lib/labs/parseLabReport", async (original) => spied(await original<typeof parseLabReport>(), ["parseLabReport", "parseLabText"]));

quietModelTests();

const STAGES = {
  plainLabText: plainText.plainLabText,
  plainPages: plainText.plainPages,
  printedDates: printedDates.printedDates,
  printedDatesByLine: printedDates.printedDatesByLine,
  dayOrderOf: printedDates.dayOrderOf,
  readDocumentDates: documentDates.readDocumentDates,
  parseLabReport: parseLabReport.parseLabReport,
  parseLabText: parseLabReport.parseLabText,
} as Record<string, unknown> as Record<string, ReturnType<typeof vi.fn>>;

const ONCE = { plainLabText: 1, plainPages: 1, printedDates: 0, printedDatesByLine: 1, dayOrderOf: 0, readDocumentDates: 1, parseLabReport: 1, parseLabText: 0 };

// The corpus's every kind of source (PDFs, pastes, text files, spreadsheets, web pages) and generated reports.
const FILES = [
  ...LAB_CORPUS.map((fixture) => [fixture.name, fixtureFile(fixture)] as const),
  ...Array.from({ length: 40 }, (_, n) => [`generated ${2000 + n}`, reportFile(generateLabReport(2000 + n))] as const),
];

// The corpus's pastes and text files, and generated reports other than PDFs, pasted.
const PASTES = [
  ...LAB_CORPUS.flatMap((fixture) => (fixture.text !== undefined ? [[fixture.name, fixture.text] as const] : [])),
  ...Array.from({ length: 40 }, (_, n) => generateLabReport(3000 + n))
    .filter((report) => report.medium !== "pdf")
    .map((report) => [`generated ${report.seed}`, reportText(report).text] as const),
];

async function stagesEntered(read: () => Promise<unknown>) {
  const before = Object.fromEntries(Object.entries(STAGES).map(([name, stage]) => [name, stage.mock.calls.length]));
  await read();
  return Object.fromEntries(Object.entries(STAGES).map(([name, stage]) => [name, stage.mock.calls.length - before[name]]));
}

describe("reading a document", { timeout: 60_000 }, () => {
  it.each(FILES)("enters each stage once: %s", async (_, file) => {
    const entries = await stagesEntered(() => readDocument(Buffer.from(file.bytes).toString("base64"), file.type, file.name, { mode: "lab", aiEnabled: false }));
    expect(entries).toEqual(ONCE);
  });

  // Its results, the lines of its lab tables and the events of its notes alike.
  it.each(PASTES)("enters each stage once for a paste: %s", async (_, text) => {
    expect(await stagesEntered(() => runReading({ kind: "pasted", text, dateOrder: "us" }))).toEqual(ONCE);
  });
});
