// What a report says about its dates, read once for the whole report: how
// it writes day and month, and the date its samples were collected. The
// table reader, the text layouts and the dating of the results all take it
// from here.
import { collectionDateIn, type CollectionDate } from "./collectionDate";
import { plainLabText } from "./plainText";
import { dayOrderOf, type DateOrderChoice, type DayOrder } from "./printedDates";

/** `dayOrder`: null where the report's own dates disagree. */
export type DocumentDates = { dayOrder: DayOrder | null; collection: CollectionDate };

/** The dates of a report's text, read in the user's date format where the report leaves the order open. */
export function readDocumentDates(text: string, choice: DateOrderChoice = "us"): DocumentDates {
  const plain = plainLabText(text);
  const dayOrder = dayOrderOf(plain, choice);
  return { dayOrder, collection: collectionDateIn(plain, dayOrder) };
}
