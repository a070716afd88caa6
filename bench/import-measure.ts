// Times the import of a 20-page lab PDF by stage — text extraction, lab
// parsing, the model scan and the review rows — next to a bare read of the
// same file's text items, and prints each stage's ratio to the bare read;
// then the lab report corpus through extraction, parsing and review, and a
// large set of generated reports with the share of their results read right.
// Node has no host, so the model is a stand-in that answers at once with a
// list of the document's own lines: what is timed is the page's side of the
// scan (prompting, splitting, grounding, judging), not the generation
// (bench/import-host.bench.sh times that with the generated model).
import "../tests/support/promiseResolvers";
import * as reader from "pdfjs-dist/legacy/build/pdf.mjs";
import { readPdf } from "../lib/documents/extract";
import { registerLlmRunner } from "../lib/llm/runner";
import { corpusLines, timeCorpus } from "./import-corpus";
import { generatedLines, readGenerated } from "./import-generated";
import { labPdf, PAGES, stageLines, timeImport, type ImportRun, type StageTimes } from "./import-stages";

const ROUNDS = 3;
const CORPUS_ROUNDS = 30;
const GENERATED_REPORTS = 3000;
const pdf = labPdf();
const run: ImportRun = { reader, pdf, extract: () => readPdf(reader, pdf.slice()) };
console.info = () => {};
console.warn = () => {};
// The first read warms the reader up and gives the stand-in its lines.
const lines = (await run.extract()).text.split("\n");
registerLlmRunner({
  isReady: () => true,
  run: async () => ["FIRST - ABNORMAL FINDINGS", ...lines.filter((_, n) => n % 3 === 0).slice(0, 200).map((l) => "- " + l)].join("\n"),
});
const rounds: StageTimes[] = [];
for (let round = 0; round < ROUNDS; round++) rounds.push(await timeImport(run));
for (const line of stageLines(`import ${PAGES} pages`, rounds)) console.log(line);
// The corpus once untimed, so that both sides start warm.
await timeCorpus(reader, 1);
for (const line of corpusLines(await timeCorpus(reader, CORPUS_ROUNDS), CORPUS_ROUNDS)) console.log(line);
for (const line of generatedLines(await readGenerated(reader, GENERATED_REPORTS))) console.log(line);
