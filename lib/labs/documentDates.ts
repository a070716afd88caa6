// What a report says about its dates, read once for the whole report: the
// dates each of its lines prints, how it writes day and month, and the date
// its samples were collected. The table reader, the text layouts and the
// dating of the results all take it from here.
import { collectionDateIn, type CollectionDate } from "./collectionDate";
import { dayOrderFrom, printedDatesByLine, type DateOrderChoice, type DayOrder, type PrintedDate } from "./printedDates";

/** `dayOrder`: null where the report's own dates disagree. */
export type DocumentDates = {
  dayOrder: DayOrder | null;
  collection: CollectionDate;
  // The dates of each line of the report's text that prints one.
  byLine: ReadonlyMap<string, readonly PrintedDate[]>;
};

/** The dates of a report's plain text, read in the user's date format where the report leaves the order open. */
export function readDocumentDates(plain: string, choice: DateOrderChoice = "us"): DocumentDates {
  const byLine = printedDatesByLine(plain);
  const dayOrder = dayOrderFrom(plain, [...byLine.values()].flat(), choice);
  return { dayOrder, collection: collectionDateIn(plain, dayOrder), byLine };
}

/** The dates a line of the report prints, where each stands in the line; none for a line that is not the report's. */
export const datesOnLine = (dates: DocumentDates, line: string): readonly PrintedDate[] => dates.byLine.get(line) ?? [];

/** Whether a table's caption may date its rows: the report prints no collection, receipt or report date that could compete. */
export const captionsDate = (dates: DocumentDates): boolean => dates.collection.date === null && dates.collection.ambiguous === undefined;
