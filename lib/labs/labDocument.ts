// A document as the lab readers take it, whatever its source: its text and
// its pages of placed cells in their plain forms, and what it says of its
// dates. Each is worked out here once for the document, and every reader of
// its rows is handed them.
import type { DoubtfulPage, ExtractedDocument, PageToken } from "@/lib/documents/extract";
import { readDocumentDates, type DocumentDates } from "./documentDates";
import { plainLabText, plainPages } from "./plainText";
import type { DateOrderChoice } from "./printedDates";

export type LabDocument = {
  text: string;
  pages: PageToken[][];
  // Pages whose text could not be joined with confidence: what is read from them is held.
  doubtful: readonly DoubtfulPage[];
  dates: DocumentDates;
};

/** The document in plain forms, its dates read in the user's date format where it leaves the order open. */
export function labDocument(document: ExtractedDocument, dateOrder?: DateOrderChoice): LabDocument {
  const text = plainLabText(document.text);
  return { text, pages: plainPages(document.tokens), doubtful: document.doubtful, dates: readDocumentDates(text, dateOrder) };
}
