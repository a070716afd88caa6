// Turns a lab report into lab results without trusting a model with the
// numbers: the table geometry of a PDF first, then the text layouts.
import { PAGE_SEPARATOR, type DoubtfulPage, type PageToken } from "@/lib/documents/extract";
import type { LabDocument } from "./labDocument";
import { cleanLabNamesWithLlm } from "./cleanLabNames";
import { finishResults, held, readingReport, type ParsedLabResult } from "./labResult";
import { lex, printsSeveralResultWords, wordBeforeResultLabel } from "./parsers/cells";
import { heldBesideUnplacedFluid, namedBySections } from "./parsers/fluids";
import { NameGate, personalInfoTerms, type PersonalDetails } from "./personalInfo";
import { plainLabText } from "./plainText";
import { delimitersAsTabs } from "@/lib/documents/sources/delimitedTable";
import { hasFieldLines, parseFields } from "./parsers/fields";
import { finishGridPages, parseGridPage, type GridState } from "./parsers/grid";
import { parseHorizontal } from "./parsers/horizontal";
import { sentencesBeside } from "./parsers/prose";
import { NORMAL_RANGE, parseMayo } from "./parsers/mayo";
import { parseVertical, VERTICAL_SIGNATURE } from "./parsers/vertical";
import { captionsDate, readDocumentDates, type DocumentDates } from "./documentDates";
import type { DateOrderChoice, DayOrder } from "./printedDates";

type TextParser = {
  name: string;
  detect: (text: string) => boolean;
  parse: (text: string, gate: NameGate, dates: DocumentDates) => ParsedLabResult[];
};

// The layouts that need only how the report writes its dates.
const inDayOrder =
  (parse: (text: string, gate: NameGate, dayOrder: DayOrder | null) => ParsedLabResult[]) =>
  (text: string, gate: NameGate, dates: DocumentDates) =>
    parse(text, gate, dates.dayOrder);

const TEXT_PARSERS: readonly TextParser[] = [
  { name: "vertical", detect: (text) => VERTICAL_SIGNATURE.test(text), parse: inDayOrder(parseVertical) },
  {
    name: "mayo",
    detect: (text) => !VERTICAL_SIGNATURE.test(text) && text.split(NORMAL_RANGE).length > 2,
    parse: inDayOrder(parseMayo),
  },
  { name: "fields", detect: hasFieldLines, parse: inDayOrder(parseFields) },
  { name: "horizontal", detect: () => true, parse: parseHorizontal },
];

// A reference of several result words ("Negative Negative") holds other draws' results read beside the value.
const SEVERAL_RESULT_WORDS = "its reference prints several result words, of which other results may be";
const heldOfSeveralWords = (result: ParsedLabResult) =>
  !result.heldReason && printsSeveralResultWords(result.referenceText) ? held(result, SEVERAL_RESULT_WORDS) : result;
// A copy that runs an interpretation column into the reference ("Nonreactive <1.00", "Immune >=10.0") gives
// a reference of a result word and a limit: the word may be another column's.
const WORD_BEFORE_LIMIT = "its reference prints a result word before its limit, which may be the row's interpretation in a column of its own";
function heldOfWordBeforeLimit(result: ParsedLabResult): ParsedLabResult {
  const lexemes = lex(result.referenceText);
  const [word, limit] = lexemes;
  const wordThenLimit = lexemes.length === 2 && word.either && !/\d/.test(word.text) && limit.either && /\d/.test(limit.text);
  return !result.heldReason && wordThenLimit ? held(result, WORD_BEFORE_LIMIT) : result;
}
function heldOfStrayWord(result: ParsedLabResult): ParsedLabResult {
  const stray = result.heldReason ? undefined : wordBeforeResultLabel(result.referenceText);
  return stray ? held(result, `its reference prints "${stray}", which is no unit nor a reference's word, before a result's label: it may be another column's`) : result;
}
const finished = (results: readonly ParsedLabResult[], text: string) =>
  finishResults(namedBySections(heldBesideUnplacedFluid(results, text)).map(heldOfSeveralWords).map(heldOfWordBeforeLimit).map(heldOfStrayWord));

const valuesRead = (results: readonly ParsedLabResult[]) => results.filter((result) => result.valueText.trim() !== "").length;

function tryParser(parser: TextParser, text: string, gate: NameGate, dates: DocumentDates): ParsedLabResult[] {
  try {
    return parser.detect(text) ? parser.parse(text, gate, dates) : [];
  } catch (error) {
    console.warn(`🧪 Lab parser ${parser.name} failed:`, error);
    return [];
  }
}

// Layouts overlap (a portal page may print a "Normal range:" line too): the layout that reads the most rows of the text is its
// layout, the first listed on a tie, so that no reader keeps a part of a
// report that another reads whole. Rows held with no value read from them
// count only on a tie: a page title read as column titles ("Test Results")
// makes a row of every line, of which nothing could be read.
function readText(plain: string, gate: NameGate, dates: DocumentDates): ParsedLabResult[] {
  const tabbed = delimitersAsTabs(plain);
  const source = tabbed.endsWith("\n") ? tabbed : tabbed + "\n";
  let best: { name: string; results: ParsedLabResult[] } = { name: "none", results: [] };
  readingReport(source, () => {
    for (const parser of TEXT_PARSERS) {
      const results = tryParser(parser, source, gate, dates);
      const [read, bestRead] = [valuesRead(results), valuesRead(best.results)];
      if (read > bestRead || (read === bestRead && results.length > best.results.length)) best = { name: parser.name, results };
    }
  });
  console.info(`🧪 Lab parser: ${best.results.length} results via ${best.name}`);
  return best.results.length > 0 ? finished(best.results, source) : [];
}

/** The results of a text read by the text layouts alone; `dates`, those of its plain text where they were read already. */
export function parseLabText(text: string, details?: PersonalDetails | null, dateOrder: DateOrderChoice = "us", dates?: DocumentDates): ParsedLabResult[] {
  const plain = plainLabText(text);
  return readText(plain, new NameGate(personalInfoTerms(details)), dates ?? readDocumentDates(plain, dateOrder));
}

export type LabReportOptions = {
  // Whether the model, when already resident, may shorten messy name cells.
  cleanNames?: boolean;
};

async function readReport(
  pages: readonly (readonly PageToken[])[],
  text: string,
  gate: NameGate,
  dates: DocumentDates,
  options: LabReportOptions,
): Promise<ParsedLabResult[]> {
  // A page without its own header goes on under the columns of the page before.
  const state: GridState = { header: null, dayOrder: dates.dayOrder, captions: captionsDate(dates) };
  let results = readingReport(text, () => [...pages.flatMap((tokens) => parseGridPage(tokens, gate, state)), ...finishGridPages(gate, state)]);
  if (results.length > 0 && options.cleanNames) results = await cleanLabNamesWithLlm(results);
  if (results.length > 0) {
    console.info(`🧪 Lab parser: ${results.length} results via geometry`);
    // The table reader reads no prose: the values the text gives in sentences are held beside its rows.
    return finished([...results, ...readingReport(text, () => sentencesBeside(text, results, gate))], text);
  }
  return readText(text, gate, dates);
}

// Line breaks before the marker are taken from the first of them only, so that a
// long run of them is not searched again from each.
const PAGE_BREAK = /(?:(?<!\n)\n+)?--- Page Break ---\n*/;

// A page's doubt is the first reason for any of its rows: its own reason may come of it ("more than one value" among letters that are none).
const holdAll = (results: readonly ParsedLabResult[], why: string) => results.map((result) => held(result, why));

/** The results of a document: its pages of placed cells read by the table reader, else its text by the text layouts. */
export async function parseLabReport(document: LabDocument, details?: PersonalDetails | null, options: LabReportOptions = {}): Promise<ParsedLabResult[]> {
  const { pages, text, doubtful, dates } = document;
  const gate = new NameGate(personalInfoTerms(details));
  if (doubtful.length === 0) return readReport(pages, text, gate, dates, options);
  const why = (doubt: DoubtfulPage) => `on page ${doubt.page}, ${doubt.reason}`;
  const texts = text.split(PAGE_BREAK);
  // Where the text cannot be cut into its pages, every row read from it is held.
  if (texts.length !== pages.length) return holdAll(await readReport(pages, text, gate, dates, options), why(doubtful[0]));
  // A doubtful page is read from its text, every direction of it, and all it gives is held.
  const isDoubtful = (index: number) => doubtful.some((doubt) => doubt.page === index + 1);
  const surePages = pages.map((tokens, index) => (isDoubtful(index) ? [] : tokens));
  const sure = await readReport(surePages, texts.filter((_, index) => !isDoubtful(index)).join(PAGE_SEPARATOR), gate, dates, options);
  const heldPages = doubtful.flatMap((doubt) => holdAll(readText(texts[doubt.page - 1] ?? "", gate, dates), why(doubt)));
  return [...sure, ...heldPages];
}
