// A large set of generated lab reports read as the importer reads them
// (extraction, lab parsing, the review rows), each held against its truth,
// with the PDFs' reading timed next to a bare read of their text items.
import type { PdfReader } from "../lib/documents/pdfReader";
import "../tests/support/domParser";
import { readOtherFile, readPdf } from "../lib/documents/extract";
import { readLabDocument } from "../lib/import/readDocument";
import { emptyDemographics } from "../lib/records/demographics/demographics";
import { generateLabReport, type LabReport } from "../tests/support/labReportGenerator";
import { reportFile } from "../tests/support/labReportRender";
import { faults, judgeReading, tally, type ReadingJudgement } from "../tests/support/labReadingJudge";
import { bareRead } from "./import-stages";

const GOAL = 1.5;
// Seeds of their own, apart from those the tests read.
const FIRST_SEED = 100_000;
const DETAILS = { ...emptyDemographics(), legalName: "Jane Doe" };

type Generated = { report: LabReport; file: ReturnType<typeof reportFile>; pdf: boolean };

export type GeneratedRun = { judgements: ReadingJudgement[]; faults: string[]; pdfs: number; bare: number; extraction: number; importer: number };

// The importer's read of one report; a PDF's extraction and the whole read timed into the run.
async function importerRead(reader: PdfReader, { report, file, pdf }: Generated, run: GeneratedRun) {
  const started = performance.now();
  const document = pdf ? await readPdf(reader, file.bytes.slice()) : readOtherFile(file.bytes, file.type, file.name);
  const extracted = performance.now();
  const reading = await readLabDocument(document, { details: DETAILS, dateOrder: report.dateOrder });
  if (pdf) {
    run.extraction += extracted - started;
    run.importer += performance.now() - started;
    run.pdfs++;
  }
  return reading;
}

// Enough of the faults found to start from.
const FAULTS_SHOWN = 10;

/** Reads `count` generated reports once, timing the PDFs' reads and a bare read of each PDF just before. */
export async function readGenerated(reader: PdfReader, count: number): Promise<GeneratedRun> {
  const run: GeneratedRun = { judgements: [], faults: [], pdfs: 0, bare: 0, extraction: 0, importer: 0 };
  for (let seed = FIRST_SEED; seed < FIRST_SEED + count; seed++) {
    const report = generateLabReport(seed);
    const generated = { report, file: reportFile(report), pdf: report.medium === "pdf" };
    if (generated.pdf) {
      const started = performance.now();
      await bareRead(reader, generated.file.bytes);
      run.bare += performance.now() - started;
    }
    const reading = await importerRead(reader, generated, run);
    const judgement = judgeReading(report.truth, reading);
    run.judgements.push(judgement);
    run.faults.push(...faults(judgement).map((fault) => `seed ${seed} (${[...report.features].join(", ")}): ${fault}`));
  }
  return run;
}

export function generatedLines(run: GeneratedRun): string[] {
  const shown = run.faults.slice(0, FAULTS_SHOWN);
  if (run.faults.length > shown.length) shown.push(`… and ${run.faults.length - shown.length} more faults`);
  return [
    tally(run.judgements),
    ...shown,
    `generated lab reports, ${run.pdfs} PDFs, extraction + parsing + review: ${run.importer.toFixed(1)} ms ` +
      `(extraction ${run.extraction.toFixed(1)} ms), bare extraction ${run.bare.toFixed(1)} ms, ratio ${(run.importer / run.bare).toFixed(2)} (goal at most ${GOAL})`,
  ];
}
