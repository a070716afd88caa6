// What went wrong in reading a document, said so that a person knows what to
// do next. The PDF reader's and the model's own texts ("Maximum call stack
// size exceeded", "model load: null result from llama cpp") mean nothing to
// them: those go to the console, a sentence goes on the screen.

// The PDF reader's failures by the name of its error. Failures of our own
// (plain errors) already say what happened in a person's words.
const PDF_FAILURES: Readonly<Record<string, string>> = {
  InvalidPDFException:
    "this file is damaged or is not really a PDF. Download it again from where it came from, or use Paste Text with the values.",
  MissingPDFException: "the file could not be opened. Pick it again, or use Paste Text with the values.",
};
const PDF_OTHER =
  "the PDF reader could not make sense of this file. Print it to a new PDF (Print → Save as PDF) and import that, or use Paste Text with the values.";

const MODEL_START = "the on-device AI model could not be started (its file may be damaged, or the computer ran out of memory). Close other programs and try again";
const MODEL_LOAD = `${MODEL_START}; switch AI parsing off to import lab values without it.`;
const MODEL_RUN =
  "the on-device AI model stopped while reading this document. Try again; switch AI parsing off to import lab values without it.";

const isLoadFailure = (text: string) => text.startsWith("model load:");

const textOf = (error: unknown) => (error instanceof Error ? error.message : String(error ?? "")) || "Unknown error";

/** The PDF step's failure: our own sentence as it stands, the reader's own error as a sentence. */
export function pdfFailureText(error: unknown): string {
  const name = error instanceof Error ? error.name : "";
  if (name === "Error") return textOf(error);
  console.warn("📄 PDF reader failed:", name || "(no name)", textOf(error));
  return PDF_FAILURES[name] ?? PDF_OTHER;
}

/** The model step's failure as a sentence; the host's "step: cause" text is logged. */
export function modelFailureText(error: unknown): string {
  const text = textOf(error);
  console.warn("🧠 Model reading failed:", text);
  return isLoadFailure(text) ? MODEL_LOAD : MODEL_RUN;
}

/**
 * A failed bring-up of the model (download, then load) as what to do. A load
 * that failed says so, and names the model file: deleted, it is downloaded
 * anew at the next bring-up. The download's own texts already say what to do.
 */
export function modelStartFailureText(error: unknown, modelPath?: string): string {
  const text = textOf(error);
  if (!isLoadFailure(text)) return text;
  console.warn("🧠 Model start failed:", text);
  const again = modelPath ? `If it fails again, delete ${modelPath} and open this page again to download it anew.` : "";
  return `${MODEL_START}. ${again}`.trim();
}
