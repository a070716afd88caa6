// The PDF reader shipped with the pages ("/pdf.min.mjs" and its worker),
// fetched once per page load from the page's own origin.
import type * as PdfJs from "pdfjs-dist";

export type PdfReader = typeof PdfJs;

let reader: Promise<PdfReader> | null = null;

export function loadPdfReader(): Promise<PdfReader> {
  if (!reader) {
    const origin = globalThis.location.origin;
    reader = (import(/* @vite-ignore */ origin + "/pdf.min.mjs") as Promise<PdfReader>).then((module) => {
      module.GlobalWorkerOptions.workerSrc = origin + "/pdf.worker.min.mjs";
      return module;
    });
    reader.catch(() => {
      reader = null;
    });
  }
  return reader;
}
