// What both import benchmarks share (in node with a stand-in model, and in the
// desktop page with the generated test model): the 20-page lab PDF, one timed
// import by stage next to a bare read of the same file's text items, and the
// printed lines with each stage's ratio to the bare read.
import type { ExtractedDocument } from "../lib/documents/extract";
import type { PdfReader } from "../lib/documents/pdfReader";
import { scanDocumentWithLlm } from "../lib/documents/scan";
import { mostFrequentDate, toLabResult } from "../lib/import/readDocument";
import { findCollectionDate } from "../lib/labs/collectionDate";
import { labDocument } from "../lib/labs/labDocument";
import { parseLabReport } from "../lib/labs/parseLabReport";
import { minimalPdf } from "../tests/support/minimalPdf.mjs";

export const PAGES = 20;
const ROWS_PER_PAGE = 40;

const TESTS: ReadonlyArray<[string, string, string]> = [
  ["Potassium", "mmol/L", "3.5-5.1"],
  ["Sodium", "mmol/L", "135-145"],
  ["Glucose", "mg/dL", "70-99"],
  ["Creatinine", "mg/dL", "0.6-1.3"],
  ["Hemoglobin", "g/dL", "12.0-16.0"],
  ["Platelets", "K/uL", "150-400"],
  ["TSH", "mIU/L", "0.4-4.0"],
  ["Vitamin B12", "pg/mL", "200-900"],
];

export function labPdf(): Uint8Array {
  const pages = Array.from({ length: PAGES }, (_, page) => {
    const header = [
      [72, "Test"],
      [250, "Result"],
      [320, "Flag"],
      [380, "Units"],
      [450, "Reference Interval"],
    ].map(([x, text]) => ({ x: x as number, y: 720, text: text as string }));
    const rows = Array.from({ length: ROWS_PER_PAGE }, (_, line) => {
      const [name, unit, range] = TESTS[line % TESTS.length];
      const value = (3 + ((page * ROWS_PER_PAGE + line) % 17) * 0.7).toFixed(1);
      const y = 700 - line * 16;
      return [
        { x: 72, y, text: `${name} ${page + 1}-${line + 1}` },
        { x: 250, y, text: value },
        { x: 380, y, text: unit },
        { x: 450, y, text: range },
      ];
    }).flat();
    return [{ x: 72, y: 760, text: "Collected: 03/04/2024" }, ...header, ...rows];
  });
  return minimalPdf(pages);
}

export async function bareRead(reader: PdfReader, bytes: Uint8Array): Promise<number> {
  // No code compiled at run time, as the importer's own read (the desktop page forbids it).
  const options = { data: bytes.slice(), useWorkerFetch: false, isEvalSupported: false };
  const loading = reader.getDocument(options as Parameters<PdfReader["getDocument"]>[0]);
  const document = await loading.promise;
  let length = 0;
  for (let number = 1; number <= document.numPages; number++) {
    const content = await (await document.getPage(number)).getTextContent();
    for (const item of content.items) if ("str" in item) length += item.str.length;
  }
  await loading.destroy();
  return length;
}

async function elapsed<T>(run: () => Promise<T> | T): Promise<[T, number]> {
  const started = performance.now();
  const value = await run();
  return [value, performance.now() - started];
}

export const STAGES = ["extract", "parse", "scan", "review"] as const;

export type StageTimes = Record<"bare" | (typeof STAGES)[number], number>;

export type ImportRun = {
  reader: PdfReader;
  pdf: Uint8Array;
  /** The importer's own extraction of the same file. */
  extract: () => Promise<ExtractedDocument>;
  /** The part of the document's text the scan reads: all of it unless the model is too slow for that. */
  scanText?: (text: string) => string;
};

/** One import of the PDF by stage, and a bare read of the same file just before it. */
export async function timeImport(run: ImportRun): Promise<StageTimes> {
  const [, bare] = await elapsed(() => bareRead(run.reader, run.pdf));
  const [document, extract] = await elapsed(run.extract);
  const [parsed, parse] = await elapsed(() => parseLabReport(labDocument(document), null, { cleanNames: false }));
  const scanned = run.scanText ? run.scanText(document.text) : document.text;
  const [found, scan] = await elapsed(() => scanDocumentWithLlm(scanned));
  if (!found) throw new Error("the scan got no answer from the model");
  const [rows, review] = await elapsed(() => {
    const date = findCollectionDate(document.text);
    const labs = parsed.map((result) => toLabResult(result, date));
    return { labs, date: mostFrequentDate(labs, "2024-01-01") };
  });
  const expected = PAGES * ROWS_PER_PAGE;
  if (rows.labs.length !== expected) throw new Error(`expected ${expected} lab rows, got ${rows.labs.length}`);
  return { bare, extract, parse, scan, review };
}

/** The mean of each stage over the rounds, one line per stage (`scanNote` tells how much the scan read). */
export function stageLines(label: string, rounds: readonly StageTimes[], scanNote = ""): string[] {
  const mean = (stage: keyof StageTimes) => rounds.reduce((sum, round) => sum + round[stage], 0) / rounds.length;
  const bare = mean("bare");
  const lines = STAGES.map((stage) => {
    const ms = mean(stage);
    const name = stage === "scan" ? stage + scanNote : stage;
    return `${label}, ${name}: ${ms.toFixed(1)} ms, ratio to bare extraction ${(ms / bare).toFixed(2)}`;
  });
  const all = STAGES.reduce((sum, stage) => sum + mean(stage), 0);
  lines.push(`${label}, all stages: ${all.toFixed(1)} ms, bare extraction ${bare.toFixed(1)} ms, ratio ${(all / bare).toFixed(2)}`);
  return lines;
}
