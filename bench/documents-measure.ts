// Times text extraction and cleaning of a 50-page generated PDF next to a
// plain read of the same pages' text items, and the grounding of a 2,000-line
// answer against a 100,000-character source next to a plain search of each
// line, and prints the ratios.
import "../tests/support/promiseResolvers";
import * as reader from "pdfjs-dist/legacy/build/pdf.mjs";
import { readPdf } from "../lib/documents/extract";
import { groundLine } from "../lib/documents/grounding";
import { minimalPdf } from "../tests/support/minimalPdf.mjs";

const WORDS = ["Potassium", "7.1", "mmol/L", "HgbA1c", "mild", "foramin al", "stenosis", "ElevatedGlucose", "cfDNA", "disc", "L4-L5", ":", "12 mIU/L", "nodule"];

function word(index: number): string {
  return WORDS[(index * 7919) % WORDS.length];
}

function generatedPdf(pageCount: number): Uint8Array {
  const pages = Array.from({ length: pageCount }, (_, page) =>
    Array.from({ length: 60 }, (_, line) =>
      Array.from({ length: 4 }, (_, column) => ({
        x: 40 + column * 130,
        y: 760 - line * 12,
        text: [0, 1, 2].map((k) => word(page * 997 + line * 31 + column * 3 + k)).join(" "),
      })),
    ).flat(),
  );
  return minimalPdf(pages);
}

async function time(run: () => Promise<unknown> | unknown, rounds: number): Promise<number> {
  await run();
  const started = performance.now();
  for (let round = 0; round < rounds; round++) await run();
  return (performance.now() - started) / rounds;
}

async function plainRead(bytes: Uint8Array): Promise<string> {
  const loading = reader.getDocument({ data: bytes.slice(), useWorkerFetch: false });
  const document = await loading.promise;
  let text = "";
  for (let number = 1; number <= document.numPages; number++) {
    const content = await (await document.getPage(number)).getTextContent();
    for (const item of content.items) if ("str" in item) text += item.str;
  }
  await loading.destroy();
  return text;
}

const pdf = generatedPdf(50);
const plainPdf = await time(() => plainRead(pdf), 3);
const ours = await time(() => readPdf(reader, pdf.slice()), 3);
console.log(`extract+clean 50 pages: ${ours.toFixed(1)} ms, plain read ${plainPdf.toFixed(1)} ms, ratio ${(ours / plainPdf).toFixed(2)}`);

const sentences = Array.from({ length: 4_000 }, (_, n) => `Finding ${n}: ${word(n)} ${word(n + 1)} near ${word(n + 2)} segment ${n % 97}.`);
const source = sentences.join("\n").slice(0, 100_000);
const lowerSource = source.toLowerCase();
const answer = Array.from({ length: 2_000 }, (_, n) =>
  n % 2 ? sentences[n * 2].slice(0, 40) : `invented ${word(n)} lesion of the ${word(n + 3)} region`,
);
const plainGround = await time(() => answer.filter((line) => lowerSource.includes(line.toLowerCase())).length, 5);
const grounded = await time(() => answer.filter((line) => groundLine(line, source, lowerSource)).length, 5);
console.log(
  `grounding 2,000 lines in 100,000 characters: ${grounded.toFixed(1)} ms, plain search ${plainGround.toFixed(1)} ms, ratio ${(grounded / plainGround).toFixed(2)}`,
);
