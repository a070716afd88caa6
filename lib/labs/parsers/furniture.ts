// What a lab report prints around its tables: page banners and footers
// (the patient with record number and print date, page numbers, the
// laboratory's address and contacts, collection stamps), and the test-like
// names a row must have to be held when it cannot be read.

const FURNITURE = [
  /\bpage\s+\d+\s*(?:of|\/)\s*\d+\b/i,
  /\b(?:patient(?: name)?|name|MRN|med(?:ical)? rec(?:ord)?(?: no\.?| number| #)?|DOB|date of birth|acct|account|printed|print date|printed on|phone|fax|tel|CLIA|director|ordering(?: physician| provider)?|physician|provider|specimen id|accession(?: no\.?| #)?|requisition|sex|gender|age)\s*[:#]/i,
  /\b\d{1,6}\s+(?:[A-Z][a-z]+\s+){1,3}(?:St|Street|Ave|Avenue|Rd|Road|Blvd|Boulevard|Dr|Drive|Ln|Lane|Way|Pkwy|Parkway|Ct|Court|Suite|Ste)\b\.?/,
  /,\s*[A-Z]{2}\s+\d{5}(?:-\d{4})?\b/,
  /^\s*(?:date\s+)?(?:collected|received|reported|resulted|drawn|collection date|report date|result date|specimen collected)\b/i,
  /\bfor in vitro diagnostic\b|\bresults relate only\b/i,
  // The same labels printed without a colon before their number or date ("Printed 12/02/2026", "CLIA 05D0642827").
  /\b(?:MRN|DOB|CLIA|NPI|accession(?: no\.?)?|printed(?: on)?|print date|requisition)\s+#?\d/i,
  /^\s*page\s+\d+\s*$/i,
  // A telephone number: "(555) 123-4567", "555-123-4567".
  /(?:\(\d{3}\)\s*|\b\d{3}[-.])\d{3}[-.]\d{4}\b/,
];

/** A banner, footer or stamp line of a report page: never a result. */
export const isPageFurniture = (text: string) => FURNITURE.some((pattern) => pattern.test(text));

// Labels of report lines that are no tests, alone or before a colon.
const NOT_TESTS =
  /^(?:impression|findings?|results?|comments?|notes?|history|indication|technique|conclusion|page|specimen|status|reference|interpretation|method|source|remarks?)(?:$|\s*:)/i;
const MAX_WORDS = 8;
const MAX_LENGTH = 60;

// A sentence about a number ("Values above 126 mg/dL …", "may be elevated
// by 0.5 mmol/L") puts a word of this kind, in lower case, before the number.
const LEADS_A_NUMBER =
  /\s(?:under|above|below|over|than|by|of|to|at|from|is|are|was|were|be|been|exceeds?|exceeding|with|and|or|for|when|if|as|in|on|between|within|the|a|an)$/u;

/** A name that could be a test's: short, with a letter, no sentence and no label of a line. */
export function isTestLike(name: string): boolean {
  const text = name.trim();
  return (
    /\p{L}/u.test(text) &&
    text.length <= MAX_LENGTH &&
    text.split(/\s+/).length <= MAX_WORDS &&
    !/[.!?;]\s+\p{L}/u.test(text) &&
    !LEADS_A_NUMBER.test(text) &&
    !NOT_TESTS.test(text)
  );
}
