// The lab report corpus read as the importer reads it — extraction, lab
// parsing and the review rows — next to a bare read of the same PDFs' text
// items. The pasted fixtures have no PDF to read bare; their parsing still
// counts on the importer's side.
import type { PdfReader } from "../lib/documents/pdfReader";
import { readPdf } from "../lib/documents/extract";
import { mostFrequentDate, sortHeld } from "../lib/import/readDocument";
import { readDocumentDates, type DocumentDates } from "../lib/labs/documentDates";
import { labDocument } from "../lib/labs/labDocument";
import { parseLabReport, parseLabText } from "../lib/labs/parseLabReport";
import { plainLabText } from "../lib/labs/plainText";
import { fixtureFile, LAB_CORPUS } from "../tests/support/labCorpus";
import { bareRead } from "./import-stages";

const GOAL = 1.5;

// The document's dates are read once, for its rows and their dating alike, as the importer reads them.
function reviewRows(parsed: Awaited<ReturnType<typeof parseLabReport>>, dates: DocumentDates) {
  const { labs, held } = sortHeld(parsed, dates.collection.date);
  return { labs, held, date: mostFrequentDate(labs, "2024-01-01") };
}

async function importerRead(reader: PdfReader, bytes: Uint8Array | null, text: string): Promise<number> {
  if (!bytes) {
    const dates = readDocumentDates(plainLabText(text));
    return reviewRows(parseLabText(text, null, "us", dates), dates).labs.length;
  }
  const document = labDocument(await readPdf(reader, bytes.slice()));
  const parsed = await parseLabReport(document, null, { cleanNames: false });
  return reviewRows(parsed, document.dates).labs.length;
}

/** Milliseconds of the bare reads and of the importer's reads over the rounds. */
export async function timeCorpus(reader: PdfReader, rounds: number): Promise<{ bare: number; importer: number }> {
  const files = LAB_CORPUS.map((fixture) => ({ fixture, bytes: fixture.pages ? fixtureFile(fixture).bytes : null }));
  let bare = 0;
  let importer = 0;
  for (let round = 0; round < rounds; round++) {
    for (const { fixture, bytes } of files) {
      if (bytes) {
        const started = performance.now();
        await bareRead(reader, bytes);
        bare += performance.now() - started;
      }
      const started = performance.now();
      await importerRead(reader, bytes, fixture.text ?? "");
      importer += performance.now() - started;
    }
  }
  return { bare, importer };
}

export function corpusLine(times: { bare: number; importer: number }, rounds: number): string {
  const ratio = times.importer / times.bare;
  return (
    `lab corpus (${LAB_CORPUS.length} reports, ${rounds} rounds), extraction + parsing + review: ${times.importer.toFixed(1)} ms, ` +
    `bare extraction ${times.bare.toFixed(1)} ms, ratio ${ratio.toFixed(2)} (goal at most ${GOAL})`
  );
}
