// The importer reads a picked file or pasted text in a worker, so that the
// page keeps answering through a long reading. Where no worker can start,
// or a reading needs what only the page has, it reads in the page.
import { isLlmRunnerReady, runImpressionLLMRaw } from "@/lib/llm/runner";
import type { DateOrderChoice } from "@/lib/labs/printedDates";
import { runReading, type FromWorker, type PastedReading, type ReadingJob, type ToWorker } from "./readingJobs";
import type { DocumentReading, ReadOptions } from "./readDocument";

type Waiting = { job: ReadingJob; resolve: (result: DocumentReading | PastedReading) => void; reject: (error: unknown) => void };

// Not tried yet (undefined), or none to be had (null).
let worker: Worker | null | undefined;
let lastId = 0;
const waiting = new Map<number, Waiting>();

const inPage = ({ job, resolve, reject }: Waiting) => void runReading(job).then(resolve, reject);

// A worker that could not load or that stopped: its readings are done in the page, as all later ones.
function lost(gone: Worker) {
  gone.terminate();
  worker = null;
  for (const entry of waiting.values()) inPage(entry);
  waiting.clear();
}

function heard(from: Worker, message: FromWorker) {
  if (message.type === "ask") {
    void runImpressionLLMRaw(message.system, message.user, message.options).then((answer) =>
      from.postMessage({ type: "answer", asking: message.asking, answer } satisfies ToWorker),
    );
    return;
  }
  const entry = waiting.get(message.id);
  // Nothing else is ours: where the PDF reader cannot start a worker of its
  // own inside this one (WebKitGTK), its stand-in talks over this channel too.
  if (!entry) return;
  waiting.delete(message.id);
  if (message.type === "done") entry.resolve(message.result);
  else if (message.plain) entry.reject(new Error(message.message));
  else {
    console.warn("Reading away from the page failed, reading in the page:", message.message);
    inPage(entry);
  }
}

function readingWorker(): Worker | null {
  if (worker !== undefined) return worker;
  if (typeof Worker === "undefined") return (worker = null);
  try {
    const started = new Worker(new URL("./readingWorker.ts", import.meta.url), { type: "module", name: "document reader" });
    started.addEventListener("message", (event: MessageEvent<FromWorker>) => heard(started, event.data));
    started.addEventListener("error", (event) => {
      event.preventDefault();
      console.warn("The document reader's worker stopped, reading in the page:", event.message);
      lost(started);
    });
    return (worker = started);
  } catch (error) {
    console.warn("The document reader's worker could not start, reading in the page:", error);
    return (worker = null);
  }
}

function read(job: ReadingJob): Promise<DocumentReading | PastedReading> {
  return new Promise((resolve, reject) => {
    const entry = { job, resolve, reject };
    const away = readingWorker();
    if (!away) return inPage(entry);
    const id = ++lastId;
    waiting.set(id, entry);
    away.postMessage({ type: "read", id, job, modelReady: isLlmRunnerReady() } satisfies ToWorker);
  });
}

/** `readDocument`, away from the page where it can be. */
export const readDocumentAway = (base64: string, type: string, name: string, options: ReadOptions) =>
  read({ kind: "document", base64, type, name, options }) as Promise<DocumentReading>;

/** Pasted text's lab results and lab-table lines, away from the page where they can be. */
export const readPastedAway = (text: string, dateOrder?: DateOrderChoice) => read({ kind: "pasted", text, dateOrder }) as Promise<PastedReading>;
