// What the importer has read away from the page (lib/import/readingWorker.ts)
// or, where no worker can start, in it: a picked file, or pasted text with
// the lines of its lab tables. Both sides run the same reading.
import type { DateOrderChoice } from "@/lib/labs/printedDates";
import type { LlmRunOptions } from "@/lib/llm/runner";
import { splitLabTables, type PastedParts } from "./labTableLines";
import { parsePastedNotes, type PastedEvent } from "./pastedNotes";
import { readDocument, readPastedLabs, type DocumentReading, type LabReading, type ReadOptions } from "./readDocument";

export type ReadingJob =
  | { kind: "document"; base64: string; type: string; name: string; options: ReadOptions }
  | { kind: "pasted"; text: string; dateOrder?: DateOrderChoice };

/** Pasted text read for its lab results, its lines split into lab tables and notes, and the events its notes give without the model. */
export type PastedReading = { reading: LabReading; parts: PastedParts; noteEvents: PastedEvent[] };

// Past this many lines a paste is no report or note a person wrote, and
// reading it would keep the importer busy for long: it is refused.
export const MAX_PASTED_LINES = 20_000;

/** Why a paste is not read, or undefined when it is. */
export function pasteRefusal(text: string): string | undefined {
  let lines = 1;
  for (let at = text.indexOf("\n"); at >= 0 && lines <= MAX_PASTED_LINES; at = text.indexOf("\n", at + 1)) lines++;
  if (lines <= MAX_PASTED_LINES) return undefined;
  return `This text has more than ${MAX_PASTED_LINES.toLocaleString("en-US")} lines, more than a paste is read in: paste the part with the results.`;
}

export async function runReading(job: ReadingJob): Promise<DocumentReading | PastedReading> {
  if (job.kind === "document") return readDocument(job.base64, job.type, job.name, job.options);
  // The paste's plain text and its dates, made once, serve its notes as they served its results.
  const { reading, document } = await readPastedLabs(job.text, job.dateOrder);
  const noted = (reading.notes ?? []).map(({ test, note }) => ({ test_name: test, value_text: note }));
  const parts = splitLabTables(document.text, [...reading.labs, ...reading.held.map(({ lab }) => lab), ...noted]);
  return { reading, parts, noteEvents: parsePastedNotes(parts.notes, new Date(), document.dates) };
}

/**
 * Whether a failure comes of something only the page has (a document
 * parser, a canvas), anywhere in its causes: the page then reads the job
 * again itself, where any other failure is the reading's own answer.
 */
export function needsPage(error: unknown): boolean {
  for (let cause = error; cause instanceof Error; cause = cause.cause) if (cause instanceof ReferenceError || cause instanceof TypeError) return true;
  return false;
}

// Page to worker: a job, or the model's answer to what the worker asked.
export type ToWorker =
  | { type: "read"; id: number; job: ReadingJob; modelReady: boolean }
  | { type: "answer"; asking: number; answer: string | null };

// Worker to page: a reading, its failure (`plain`: a failure of the reading
// itself, as the page would meet it), or a prompt for the model.
export type FromWorker =
  | { type: "done"; id: number; result: DocumentReading | PastedReading }
  | { type: "failed"; id: number; message: string; plain: boolean }
  | { type: "ask"; asking: number; system: string; user: string; options?: LlmRunOptions };
