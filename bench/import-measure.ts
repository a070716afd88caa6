// Times the import of a 20-page lab PDF by stage — text extraction, lab
// parsing, the model scan and the review rows — next to a bare read of the
// same file's text items, and prints each stage's ratio to the bare read.
// Node has no host, so the model is a stand-in that answers at once with a
// list of the document's own lines: what is timed is the page's side of the
// scan (prompting, splitting, grounding, judging), not the generation.
import "../lib/testing/promiseResolvers";
import * as reader from "pdfjs-dist/legacy/build/pdf.mjs";
import { readPdf } from "../lib/documents/extract";
import { scanDocumentWithLlm } from "../lib/documents/scan";
import { mostFrequentDate, toLabResult } from "../lib/import/readDocument";
import { findCollectionDate } from "../lib/labs/collectionDate";
import { parseLabReport } from "../lib/labs/parseLabReport";
import { registerLlmRunner } from "../lib/llm/runner";
import { minimalPdf } from "../lib/testing/minimalPdf.mjs";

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

function labPdf(pageCount: number): Uint8Array {
  const pages = Array.from({ length: pageCount }, (_, page) => {
    const header = [
      [72, "Test"],
      [250, "Result"],
      [320, "Flag"],
      [380, "Units"],
      [450, "Reference Interval"],
    ].map(([x, text]) => ({ x: x as number, y: 720, text: text as string }));
    const rows = Array.from({ length: 40 }, (_, line) => {
      const [name, unit, range] = TESTS[line % TESTS.length];
      const value = (3 + ((page * 40 + line) % 17) * 0.7).toFixed(1);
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

async function bareRead(bytes: Uint8Array): Promise<number> {
  const loading = reader.getDocument({ data: bytes.slice(), useWorkerFetch: false });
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

const pdf = labPdf(20);
console.info = () => {};
console.warn = () => {};
const ROUNDS = 3;
const totals = { bare: 0, extract: 0, parse: 0, scan: 0, review: 0 };
await bareRead(pdf);
for (let round = 0; round < ROUNDS; round++) {
  totals.bare += (await elapsed(() => bareRead(pdf)))[1];
  const [document, extract] = await elapsed(() => readPdf(reader, pdf.slice()));
  const lines = document.text.split("\n");
  registerLlmRunner({
    isReady: () => true,
    run: async () => ["FIRST - ABNORMAL FINDINGS", ...lines.filter((_, n) => n % 3 === 0).slice(0, 200).map((l) => "- " + l)].join("\n"),
  });
  const [parsed, parse] = await elapsed(() => parseLabReport(document.tokens, document.text, null, { cleanNames: false }));
  const [, scan] = await elapsed(() => scanDocumentWithLlm(document.text));
  const [rows, review] = await elapsed(() => {
    const date = findCollectionDate(document.text);
    const labs = parsed.map((result) => toLabResult(result, date));
    return { labs, date: mostFrequentDate(labs, "2024-01-01") };
  });
  if (rows.labs.length !== 800) throw new Error(`expected 800 lab rows, got ${rows.labs.length}`);
  Object.assign(totals, {
    extract: totals.extract + extract,
    parse: totals.parse + parse,
    scan: totals.scan + scan,
    review: totals.review + review,
  });
}
const bare = totals.bare / ROUNDS;
for (const stage of ["extract", "parse", "scan", "review"] as const) {
  const ms = totals[stage] / ROUNDS;
  console.log(`import 20 pages, ${stage}: ${ms.toFixed(1)} ms, ratio to bare extraction ${(ms / bare).toFixed(2)}`);
}
const all = (totals.extract + totals.parse + totals.scan + totals.review) / ROUNDS;
console.log(`import 20 pages, all stages: ${all.toFixed(1)} ms, bare extraction ${bare.toFixed(1)} ms, ratio ${(all / bare).toFixed(2)}`);
