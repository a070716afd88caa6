// Reads one document for the importer: its text, the events the model scan
// finds in it (AI parsing on), its lab results, and whether the user's name
// is on it. Nothing is saved here.
import { extractDocumentText, isPdfFile, textDocument, type ExtractedDocument } from "@/lib/documents/extract";
import { extractMedicalEvents } from "@/lib/documents/events/extractMedicalEvents";
import { AI_VALIDATION_UNAVAILABLE, type ImportedEvent } from "@/lib/documents/events/importedEvent";
import { labDocument, type LabDocument } from "@/lib/labs/labDocument";
import type { DateOrderChoice } from "@/lib/labs/printedDates";
import type { DocumentDates } from "@/lib/labs/documentDates";
import type { ParsedLabResult } from "@/lib/labs/labResult";
import { parseLabReport } from "@/lib/labs/parseLabReport";
import { holdUnsure } from "@/lib/labs/unsureCharacters";
import type { Demographics } from "@/lib/records/demographics/demographics";
import type { LabResult } from "@/lib/records/labs/labReport";
import { unreadRows, type UnreadRows } from "./unreadRows";
import { modelFailureText, pdfFailureText } from "./failureText";

export type ImportMode = "auto" | "lab";

/** A result the parser could not read with confidence, and why; `undatable` when its own draw's date cannot be read. */
export type HeldLab = { lab: LabResult; reason: string; undatable?: true };

export type DocumentReading = {
  text: string;
  events: ImportedEvent[];
  labs: LabResult[];
  /** Rows for the review only: never stored without the user's look. */
  held: HeldLab[];
  nameMismatch: boolean;
  // Why some of its results have no collection date: they wait for the user's.
  dateProblem?: string;
  // Rows that read like results but that gave none, not even a held one.
  unread?: UnreadRows;
  // Tests the report lists without a result, and what it prints instead ("QNS", "Cancelled").
  notes?: ReportNote[];
  // Why a saved web page may show more results than were read from it (a frame it was saved without).
  unsaved?: string;
};

/** A test the report lists with no result: its name and what it prints in the result's place. */
export type ReportNote = { test: string; note: string };

/** The tests of no result as the review and the file list name them: "Lactate (QNS), Ammonia (Cancelled)". */
export const noResultList = (notes: readonly ReportNote[]) => notes.map(({ test, note }) => `${test} (${note})`).join(", ");

const MIN_TEXT = 50;

const OTHER_WAYS = "A text PDF re-downloaded from your patient portal, or Paste Text with the values, works instead.";

export const AI_UNAVAILABLE_MESSAGE =
  "AI parsing is on, but the medical-event extractor returned nothing, so extraction was skipped rather than show unreviewed results. This can mean the model is still loading, or that it failed mid-run — the console logs (lines beginning 🧠) say which. Lab-panel parsing and manual entry still work.";

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error ?? "")) || "Unknown error";

export function toLabResult(parsed: ParsedLabResult, documentDate: string | null): LabResult {
  // A result whose own draw cannot be dated takes no other draw's date.
  const collection = parsed.undatedDraw ? undefined : (parsed.date ?? documentDate ?? undefined);
  return {
    test_name: parsed.testName,
    value: parsed.value,
    value_text: parsed.valueText,
    unit: parsed.unit,
    reference_low: parsed.referenceLow,
    reference_high: parsed.referenceHigh,
    reference_text: parsed.referenceText,
    flag: parsed.flag,
    is_abnormal: parsed.isAbnormal,
    context: parsed.context,
    confidence: parsed.confidence,
    ...(collection ? { collection_date: collection } : {}),
    ...(parsed.needs_typo_check
      ? {
          needs_typo_check: true,
          typo_check_reason: parsed.typo_check_reason,
          typo_check_severity: parsed.typo_check_severity,
        }
      : {}),
  };
}

/**
 * The parsed results as stored, the ones read with confidence apart from
 * those held for a look, and the tests the report gives no result for.
 */
export function sortHeld(parsed: readonly ParsedLabResult[], documentDate: string | null): { labs: LabResult[]; held: HeldLab[]; notes: ReportNote[] } {
  const labs: LabResult[] = [];
  const held: HeldLab[] = [];
  const notes: ReportNote[] = [];
  for (const result of parsed) {
    const lab = toLabResult(result, documentDate);
    if (result.noResult) notes.push({ test: result.testName, note: result.valueText });
    else if (result.heldReason) held.push({ lab, reason: result.heldReason, ...(result.undatedDraw ? { undatable: true as const } : {}) });
    else labs.push(lab);
  }
  return { labs, held, notes };
}

export const NO_COLLECTION_DATE = "No collection date was found in this report; enter the date the sample was taken.";
const eitherDay = (printed: string) =>
  `The collection date "${printed}" may be read with the day or the month first, and this report does not tell which; enter the date the sample was taken.`;

export type LabReading = Pick<DocumentReading, "labs" | "held" | "dateProblem" | "unread" | "notes" | "unsaved">;

/**
 * The results of a report as stored, each dated by its own printed date or
 * the report's collection date. Results left without a date say why: they
 * are never dated today without a word.
 */
export function readLabs(parsed: readonly ParsedLabResult[], document: Pick<LabDocument, "text" | "dates">): LabReading {
  const { text, dates } = document;
  const found = dates.collection;
  const sorted = sortHeld(parsed, found.date);
  const { labs, held } = holdUndatedDraws(sorted.labs, sorted.held, dates);
  const { notes } = sorted;
  const taken = [...labs, ...held.map(({ lab }) => lab), ...notes.map(({ test, note }) => ({ test_name: test, value_text: note }))];
  const unread = unreadRows(text, taken);
  // Rows whose own draw cannot be dated say so themselves; the report's date is asked for the others.
  const undated = [...labs, ...held.filter((row) => !row.undatable).map(({ lab }) => lab)].some((lab) => !lab.collection_date);
  return {
    labs,
    held,
    ...(undated ? { dateProblem: found.ambiguous ? eitherDay(found.ambiguous) : NO_COLLECTION_DATE } : {}),
    ...(unread.count > 0 ? { unread } : {}),
    ...(notes.length > 0 ? { notes } : {}),
  };
}

export const UNDATED_DRAWS = "the report prints results of several draws (a test more than once) and not their dates";

// A test printed twice without a date, in a report that prints several dates,
// comes from several draws (a letter quoting the results on admission and on
// discharge): the one date the user gives for the report fits none of them
// surely, so every undated result is held. Repeats in a report of no date
// (a repeat draw in an emergency panel) are of the day the user gives.
function holdUndatedDraws(labs: readonly LabResult[], held: readonly HeldLab[], dates: DocumentDates): Pick<LabReading, "labs" | "held"> {
  const undated = labs.filter((lab) => !lab.collection_date);
  const names = new Set(undated.map((lab) => lab.test_name.trim().toLowerCase()));
  const printed = new Set([...dates.byLine.values()].flat().map((date) => date.text));
  if (names.size === undated.length || printed.size < 2) return { labs: [...labs], held: [...held] };
  return {
    labs: labs.filter((lab) => lab.collection_date),
    held: [...held, ...undated.map((lab) => ({ lab, reason: UNDATED_DRAWS }))],
  };
}

/** The most frequent collection date of the results (the first on a tie), else the fallback. */
export function mostFrequentDate(results: readonly LabResult[], fallback: string): string {
  const counts = new Map<string, number>();
  for (const result of results) {
    if (result.collection_date) counts.set(result.collection_date, (counts.get(result.collection_date) ?? 0) + 1);
  }
  let best: string | undefined;
  for (const [date, count] of counts) if (best === undefined || count > counts.get(best)!) best = date;
  return best ?? fallback;
}

/**
 * The date most of a reading's results were drawn on: the date its review
 * asks about. Empty when some have no date (the user gives it).
 */
export function mainDate(reading: LabReading): string {
  return reading.dateProblem ? "" : mostFrequentDate([...reading.labs, ...reading.held.map(({ lab }) => lab)], "");
}

/** The date of the result's own draw, where it is not the reading's main date; else nothing. */
export const ownDraw = (lab: LabResult, main: string) => (lab.collection_date && lab.collection_date !== main ? lab.collection_date : undefined);

/** The user's first names (legal first word, preferred words), lower-cased, at least 2 characters. */
export function firstNames(details: Demographics | null | undefined): string[] {
  const words = [(details?.legalName ?? "").trim().split(/\s+/)[0] ?? "", ...(details?.preferredName ?? "").trim().split(/\s+/)];
  const names = words.map((word) => word.replace(/[^\p{L}\p{N}'-]/gu, "").toLowerCase()).filter((word) => word.length >= 2);
  return [...new Set(names)];
}

export const EMPTY_FILE = "This file holds no text to read. Check that it is the file you meant, or use Paste Text with the values.";

// A PDF with almost no text is a scan; a short text file is read as it is.
async function extractText(base64: string, type: string, name: string) {
  const pdf = isPdfFile(type, name);
  try {
    const document = await extractDocumentText(base64, type, name);
    const found = document.text.replace(/\s/g, "").length;
    if (pdf && found < MIN_TEXT) {
      throw new Error(
        `This PDF has no readable text — it looks like a scan or a photo saved as a PDF (only ${found} characters found). ${OTHER_WAYS}`,
      );
    }
    if (found === 0) throw new Error(EMPTY_FILE);
    return document;
  } catch (error) {
    throw new Error((pdf ? "PDF text extraction failed: " : "The file could not be read: ") + pdfFailureText(error), { cause: error });
  }
}

type LabDocumentOptions = Pick<ReadOptions, "details" | "dateOrder"> & { cleanNames?: boolean };

/**
 * The results of a document of any source, as the review takes them: its
 * pages of placed cells read by the table reader, else its text by the text
 * layouts; then dated, sorted into stored and held, and its unread rows counted.
 */
export async function readLabDocument(document: ExtractedDocument, options: LabDocumentOptions = {}, lab = labDocument(document, options.dateOrder)): Promise<LabReading> {
  const { details, cleanNames } = options;
  // Its plain forms and its dates are worked out once (`lab`), for its rows and for its results' dating alike.
  const parsed = holdUnsure(await parseLabReport(lab, details, { cleanNames }), document.unsure);
  // A saved page that shows its results in parts it does not hold says so, rather than finding nothing.
  if (parsed.length === 0 && document.unsaved) throw new Error(document.unsaved);
  // No page of it read with confidence and nothing read at all: refused with a sentence, as a scan is.
  // A text of no pages of cells is one page.
  const [doubt] = document.doubtful;
  if (parsed.length === 0 && doubt && document.doubtful.length === Math.max(document.tokens.length, 1)) {
    const what = document.tokens.length > 0 ? "PDF text extraction failed: nothing could be read from this PDF" : "Nothing could be read from this text";
    throw new Error(`${what}: on page ${doubt.page}, ${doubt.reason}. ${OTHER_WAYS}`);
  }
  const reading = readLabs(parsed, lab);
  // Results read beside the parts it was saved without: the others those parts show go unread, and it says so.
  return document.unsaved ? { ...reading, unsaved: document.unsaved } : reading;
}

/**
 * The results of a pasted text, read as a text file's (a spreadsheet's rows
 * pasted among them as a table), and the paste in its plain forms with its
 * dates, for the reading of its notes.
 */
export async function readPastedLabs(text: string, dateOrder?: DateOrderChoice): Promise<{ reading: LabReading; document: LabDocument }> {
  const cells = textDocument(text);
  const document = labDocument(cells, dateOrder);
  return { reading: await readLabDocument(cells, { dateOrder }, document), document };
}

export type ReadOptions = { mode: ImportMode; aiEnabled: boolean; details?: Demographics | null; dateOrder?: DateOrderChoice };

export async function readDocument(base64: string, type: string, name: string, options: ReadOptions): Promise<DocumentReading> {
  const { mode, aiEnabled, details, dateOrder } = options;
  const document = await extractText(base64, type, name);
  let events: ImportedEvent[] = [];
  const useModel = mode !== "lab" && aiEnabled;
  if (useModel) {
    try {
      events = await extractMedicalEvents(document.text, name, details, undefined, { validateWithLLM: true });
    } catch (error) {
      const text = messageOf(error);
      throw new Error(text.includes(AI_VALIDATION_UNAVAILABLE) ? AI_UNAVAILABLE_MESSAGE : "NER model failed: " + modelFailureText(error), {
        cause: error,
      });
    }
  }
  const labs = await readLabDocument(document, { details, dateOrder, cleanNames: useModel });
  const names = firstNames(details);
  const lower = document.text.toLowerCase();
  const nameMismatch = names.length > 0 && !names.some((first) => lower.includes(first));
  return { text: document.text, events, ...labs, nameMismatch };
}

export { messageOf };
