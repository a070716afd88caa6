// Bundled into a script that bench/import-host.mjs runs in the desktop page:
// the import of the 20-page lab PDF by stage with the pages' own reader and
// the native runner answering with the model the host holds, next to a bare
// read of the same file in the same page.
import { extractDocumentText, PAGE_SEPARATOR } from "@/lib/documents/extract";
import { loadPdfReader } from "@/lib/documents/pdfReader";
import { isModelLoaded, loadModel } from "@/lib/llm/modelControl";
import { registerNativeRunner } from "@/lib/llm/nativeRunner";
import { labPdf, PAGES, stageLines, timeImport, type ImportRun, type StageTimes } from "./import-stages";

function base64Of(bytes: Uint8Array): string {
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary);
}

const firstPages = (text: string, count: number) => text.split(PAGE_SEPARATOR).slice(0, count).join(PAGE_SEPARATOR);

/** The printed lines of `rounds` imports; the scan reads the first `scanPages` pages only. */
export async function measureImport(rounds: number, scanPages: number): Promise<string[]> {
  // Loading the model is not part of an import: the importer waits for it before a file can be picked.
  await loadModel();
  if (!isModelLoaded()) throw new Error("the host did not load the model");
  registerNativeRunner();
  // The runner's and the scan's log lines are kept out of the timing; the last
  // warning says why the model gave no answer if it did not.
  const warnings: string[] = [];
  console.info = () => {};
  console.warn = (...parts: unknown[]) => warnings.push(parts.map(String).join(" "));
  const pdf = labPdf();
  const base64 = base64Of(pdf);
  const run: ImportRun = {
    reader: await loadPdfReader(),
    pdf,
    extract: () => extractDocumentText(base64, "application/pdf", "labs.pdf"),
    scanText: scanPages < PAGES ? (text) => firstPages(text, scanPages) : undefined,
  };
  await run.extract();
  const times: StageTimes[] = [];
  try {
    for (let round = 0; round < rounds; round++) times.push(await timeImport(run));
  } catch (error) {
    const message = error instanceof Error ? error.message : String(error);
    throw new Error(`${message} (last warning: ${warnings.at(-1) ?? "none"})`, { cause: error });
  }
  const note = scanPages < PAGES ? ` (first ${scanPages} of ${PAGES} pages: a full chunk of this report is too long for the model's context)` : "";
  return stageLines(`import ${PAGES} pages in the host, test model`, times, note);
}
