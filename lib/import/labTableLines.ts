// The lines of pasted text that belong to a lab table: its rows (read or
// not), its column titles, its title ("COMPREHENSIVE METABOLIC PANEL",
// "CBC"), its date line and the report's banners. They are lab results or
// the furniture around them, never timeline events.
import { isCollectionDateLine } from "@/lib/labs/collectionDate";
import { isLabelledReference, isStatusWord, lex } from "@/lib/labs/parsers/cells";
import { fieldTitles, isColumnTitleLine, titleLine, titleRoles } from "@/lib/labs/parsers/columns";
import { labelledField } from "@/lib/labs/parsers/fields";
import { DATE_OR_TIME, isCommentOn, isDrawHeading, isLabLikeRow, isPageFurniture, isTestLike } from "@/lib/labs/parsers/furniture";
import { plainLabText } from "@/lib/labs/plainText";
import { resultFinder } from "./resultFinder";

// What a line of a pasted lab report is made of besides test names: values,
// ranges, units, flags and the labels of a results layout.
const LAB_CELL =
  /^(?:[<>≤≥]?=?-?\d[\d.,]*(?:[-–]\d[\d.,]*)?%?|[-–]|\S*[/%^]\S*|HH|LL|H|L|A|high|low|critical|abnormal|normal|range|reference|result|results|value|flag|units?|interpretation|ref)$/i;

const cellsOf = (line: string) =>
  line
    .split(/\s+/)
    .map((cell) => cell.replace(/^[([]+|(?<![)\],;:])[)\],;:]+$/g, ""))
    .filter(Boolean);

/** A field under its column title on one line ("Standard range: 70 - 99 mg/dL", "Flag: High", "Result: Pending"). */
function isLabelledCell(line: string): boolean {
  const field = labelledField(line);
  return field !== undefined && lex(field.text).every((lexeme) => lexeme.kind !== "other" || isStatusWord(lexeme.text));
}

// A table's title: a short line without digits. Above a column-title or
// date line any such line is one; above rows only one naming a panel, so
// that a note such as "ASTHMA" just before a pasted result stays a note.
const PANEL_WORDS =
  /\b(?:panel|profile|cbc|cmp|bmp|count|differential|diff|urinalysis|chemistry|hematology|lipids?|metabolic|function|studies|coagulation|electrolytes|serology|immunology|screen|labs?|tests?|results)\b/i;
const isShortTitle = (line: string) => !/\d/.test(line) && line.length <= 60 && line.split(/\s+/).length <= 6 && /\p{L}/u.test(line);
// A title may print its code in brackets ("Basic Metabolic Panel (8)") or
// its collection date beside it ("HEMATOLOGY    Collected: 12/14/2025").
// The gap starts where its blanks start, so that a long run of them is searched once.
const GAP = /(?<!\s)(?:\t|\s{2,})(?=\S)/;
const LINE_END = /[\n\r\u2028\u2029]/;
function titleOf(line: string): string {
  const gap = GAP.exec(line);
  const [title, beside] = gap ? [line.slice(0, gap.index), line.slice(gap.index + gap[0].length)] : [line, ""];
  const dated = gap && !LINE_END.test(title) && !LINE_END.test(beside) && isCollectionDateLine(beside);
  return withoutEndBrackets(dated ? title : line);
}

// The text without a bracketed part that ends it and the blanks before it.
function withoutEndBrackets(text: string): string {
  if (!/[)\]]$/.test(text)) return text;
  let open = -1;
  for (let at = text.length - 2; at >= 0 && !")]".includes(text[at]); at--) if ("([".includes(text[at])) open = at;
  return open < 0 ? text : text.slice(0, open).trimEnd();
}

// The lines of an e-mail or letter around what it says: its header fields,
// the greeting, and the sign-off with the signature under it.
const MAIL_HEADER = /^(?:(?:from|sent|to|cc|bcc|subject|date|reply-to)\s*:|-{2,}\s*original message\s*-{2,}$|on\s.{6,80}\swrote:$)/i;
const GREETING = /^(?:hi|hello|hey|dear|good (?:morning|afternoon|evening))\b(?:\s+[\p{L}.'-]+){0,4}\s*[,!:]?$/iu;
// A sign-off of a word that may as well be a note ("Best", "Thanks") ends with its comma.
const SIGN_OFF =
  /^(?:(?:(?:with\s+)?(?:best|kind|warm|warmest)\s+(?:regards|wishes)|sincerely(?: yours)?|yours(?: sincerely| truly| faithfully)|respectfully)\s*[,!.]?|(?:regards|best|all the best|thanks(?: again)?|thank you|many thanks|cheers|take care|warmly)\s*[,!])$/i;
const SENT_FROM = /^sent from my\b/i;
const SIGNATURE_LINES = 6;
const SIGNATURE_LENGTH = 80;

/** Which lines are a letter's header fields, greeting, sign-off and signature. */
function letterLines(lines: readonly string[]): boolean[] {
  const signOff = lines.findIndex((line) => SIGN_OFF.test(line));
  const after = signOff >= 0 ? lines.slice(signOff + 1).filter(Boolean) : [];
  const signature = after.length <= SIGNATURE_LINES && after.every((line) => line.length <= SIGNATURE_LENGTH);
  return lines.map((line, at) => MAIL_HEADER.test(line) || GREETING.test(line) || SENT_FROM.test(line) || (signOff >= 0 && at >= signOff && (at === signOff || signature)));
}

// A line of a table's column titles with the dates of its result columns ("Test  12/01/25  09/14/25  Units  Range").
function isDateTitleLine(line: string): boolean {
  const rest = line.replace(DATE_OR_TIME, " ").trim();
  return rest !== line.trim() && (rest === "" || titleRoles(rest) !== null);
}

type ReadLab = { test_name: string; value_text: string };

export type PastedParts = {
  /** The text without the lines of its lab tables. */
  notes: string;
  /** Those lines, trimmed. */
  tableLines: string[];
};

/** A pasted text, in its plain form (its LabDocument's), parted into its notes and the lines of its lab tables, so that these do not come back as events. */
export function splitLabTables(text: string, labs: readonly ReadLab[]): PastedParts {
  const lines = text.split("\n");
  const trimmed = lines.map((line) => line.trim());
  const nameWords = new Set(labs.flatMap((lab) => lab.test_name.toLowerCase().split(/[^\p{L}\p{N}]+/u).filter(Boolean)));
  const lowered = labs.map((lab) => ({ name: lab.test_name.toLowerCase(), value: lab.value_text.toLowerCase() }));
  const found = resultFinder(lowered);
  const readRow = (line: string) => {
    const lower = line.toLowerCase();
    return found.beside(lower) || found.anywhere(lower);
  };
  const cellLine = (line: string) => {
    const cells = cellsOf(line);
    return cells.length > 0 && cells.every((cell) => LAB_CELL.test(cell) || nameWords.has(cell.toLowerCase()));
  };
  // A comment under a result repeating its name with a number of its own ("HCV Antibody S/CO ratio 0.12").
  const commentLine = (line: string) => /\d/.test(line) && labs.some((lab) => isCommentOn(line, lab.test_name));
  const rowLine = (line: string) =>
    line !== "" &&
    (isColumnTitleLine(line) || isDateTitleLine(line) || readRow(line) || cellLine(line) || isLabLikeRow(line) || isLabelledCell(line) || isLabelledReference(line) || commentLine(line));
  const letter = letterLines(trimmed);
  const inTable = trimmed.map(rowLine);
  if (!inTable.some(Boolean)) {
    return letter.some(Boolean) ? { notes: lines.filter((_, at) => !letter[at]).join("\n"), tableLines: trimmed.filter((_, at) => letter[at]) } : { notes: text, tableLines: [] };
  }

  // A date line; and in a printed report (it has column titles) its banners
  // and footers, which in notes could as well be a sentence ("Physician: …").
  const titles = (line: string) => isColumnTitleLine(line) || isDateTitleLine(line);
  const printed = trimmed.some(titles);
  const furniture = (line: string) => isCollectionDateLine(line) || isDrawHeading(line) || (printed && isPageFurniture(line));
  // The nearest non-blank line before (step -1) or after (step 1), or -1.
  const neighbour = (at: number, step: 1 | -1) => {
    for (let i = at + step; i >= 0 && i < trimmed.length; i += step) if (trimmed[i] !== "") return i;
    return -1;
  };
  // Around a table: the report's banners and date lines, the title above a
  // table part, the comments between its rows, and in a portal page the
  // field under a title of its own and the fields of no result role.
  const dropped = trimmed.map((line, at) => {
    if (line === "") return false;
    if (inTable[at] || letter[at] || furniture(line)) return true;
    const after = neighbour(at, 1);
    // The test a line of field titles stands under ("Hemoglobin A1c" over "Your Value Standard Range").
    if (after >= 0 && fieldTitles(trimmed[after]) && isTestLike(line)) return true;
    if (after >= 0 && isShortTitle(titleOf(line))) {
      const heads = titles(trimmed[after]) || furniture(trimmed[after]);
      if (heads || (inTable[after] && PANEL_WORDS.test(line))) return true;
    }
    const before = neighbour(at, -1);
    // A comment between the rows of a printed report ("Critical result
    // called to …"), a field of no result role between a record's fields
    // ("Analysis Date: …", "Status: Final"), and one after a printed
    // report's row ("Comment: …").
    const unrolled = labelledField(line)?.role === "ignore";
    const between = before >= 0 && after >= 0 && inTable[before] && inTable[after];
    if ((between && (printed || unrolled)) || (printed && unrolled && before >= 0 && inTable[before])) return true;
    return before >= 0 && isColumnTitleLine(trimmed[before]) && titleLine(trimmed[before]) === null;
  });
  return { notes: lines.filter((_, at) => !dropped[at]).join("\n"), tableLines: trimmed.filter((_, at) => dropped[at]) };
}

/** The pasted text without the lines of its lab tables. */
export const notesBesideLabs = (text: string, labs: readonly ReadLab[]) => splitLabTables(plainLabText(text), labs).notes;
