// The lab report corpus read as the importer reads a picked file — each
// fixture's file (a PDF of our own writer or of another producer, a text,
// spreadsheet or web page in its saved encoding) through extraction, lab
// parsing and the review's rows with the unread rows counted — next to a
// bare read of the same file: a PDF's text items, a text file's decoding, a
// web page's parsed text. What the importer does beyond reading the file
// counts on its side alone.
import type { PdfReader } from "../lib/documents/pdfReader";
import "../tests/support/domParser";
import { isPdfFile, readOtherFile, readPdf } from "../lib/documents/extract";
import { decodeText, pageCharset } from "../lib/documents/sources/decodeText";
import { readLabDocument } from "../lib/import/readDocument";
import { emptyDemographics } from "../lib/records/demographics/demographics";
import { fixtureFile, LAB_CORPUS } from "../tests/support/labCorpus";
import { bareRead } from "./import-stages";

const GOAL = 1.5;
const DETAILS = { ...emptyDemographics(), legalName: "Jane Doe" };

type File = ReturnType<typeof fixtureFile>;

const isWebPage = (file: File) => file.type === "text/html" || /\.html?$/i.test(file.name);

// The file's text as its platform reader gives it, and nothing more.
async function bareFileRead(reader: PdfReader, file: File): Promise<number> {
  if (isPdfFile(file.type, file.name)) return bareRead(reader, file.bytes);
  if (!isWebPage(file)) return decodeText(file.bytes).text.length;
  const { text } = decodeText(file.bytes, pageCharset(file.bytes));
  return (new DOMParser().parseFromString(text, "text/html").body.textContent ?? "").length;
}

async function importerRead(reader: PdfReader, file: File): Promise<number> {
  const document = isPdfFile(file.type, file.name) ? await readPdf(reader, file.bytes.slice()) : readOtherFile(file.bytes, file.type, file.name);
  return (await readLabDocument(document, { details: DETAILS })).labs.length;
}

// The kinds of file the corpus reads, each timed apart too: where the time goes.
const KINDS = ["PDFs of our own writer", "PDFs other programs printed", "text files and web pages"] as const;
type Times = { bare: number; importer: number };
export type CorpusTimes = Times & { byKind: Record<(typeof KINDS)[number], Times> };

const kindOf = (fixture: (typeof LAB_CORPUS)[number], file: File) =>
  !isPdfFile(file.type, file.name) ? KINDS[2] : fixture.produced ? KINDS[1] : KINDS[0];

/** Milliseconds of the bare reads and of the importer's reads over the rounds, in all and by kind of file. */
export async function timeCorpus(reader: PdfReader, rounds: number): Promise<CorpusTimes> {
  const files = LAB_CORPUS.map((fixture) => {
    const file = fixtureFile(fixture);
    return { file, kind: kindOf(fixture, file) };
  });
  const times: CorpusTimes = { bare: 0, importer: 0, byKind: Object.fromEntries(KINDS.map((kind) => [kind, { bare: 0, importer: 0 }])) as CorpusTimes["byKind"] };
  for (let round = 0; round < rounds; round++) {
    for (const { file, kind } of files) {
      let started = performance.now();
      await bareFileRead(reader, file);
      const bare = performance.now() - started;
      started = performance.now();
      await importerRead(reader, file);
      const importer = performance.now() - started;
      for (const sum of [times, times.byKind[kind]]) {
        sum.bare += bare;
        sum.importer += importer;
      }
    }
  }
  return times;
}

/** The corpus line against its goal, then what each kind of file adds over the bare reads of all. */
export function corpusLines(times: CorpusTimes, rounds: number): string[] {
  const ratio = times.importer / times.bare;
  const kinds = KINDS.map((kind) => {
    const { bare, importer } = times.byKind[kind];
    return `${kind} ${importer.toFixed(1)} ms over bare ${bare.toFixed(1)} ms (+${((importer - bare) / times.bare).toFixed(2)})`;
  });
  return [
    `lab corpus (${LAB_CORPUS.length} reports, ${rounds} rounds), extraction + parsing + review: ${times.importer.toFixed(1)} ms, ` +
      `bare extraction ${times.bare.toFixed(1)} ms, ratio ${ratio.toFixed(2)} (goal at most ${GOAL})`,
    `lab corpus by kind, each kind's time over the bare reads of all: ${kinds.join("; ")}`,
  ];
}
