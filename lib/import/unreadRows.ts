// Rows of a report that look like results but that no reader took, neither
// read nor held for a look ("Glucose 212 H mg/dL 70-99" under no column
// titles, on a page of its own): they are counted, so that a report of
// which only some rows were read never passes for complete.
import { isLabelledReference, lex } from "@/lib/labs/parsers/cells";
import { isColumnTitleLine } from "@/lib/labs/parsers/columns";
import { labelledField } from "@/lib/labs/parsers/fields";
import { isLabLikeRow, isTestLike } from "@/lib/labs/parsers/furniture";
import { isTimePoint } from "@/lib/labs/parsers/timePoints";
import { printsName, printsValue, resultFinder, type NamedValue } from "./resultFinder";

type Taken = { test_name: string; value_text: string };

export type UnreadRows = { count: number; flagged: number };

const wordsOf = (text: string) => text.replace(/[^\p{L}\p{N}]+/gu, " ").trim();

// The name a row prints before its first value.
function printedName(line: string): string {
  const first = lex(line).find((lexeme) => lexeme.kind === "value" || lexeme.kind === "note");
  return (first ? line.slice(0, first.start) : line).trim().toLowerCase();
}

// A result's cells without its name, its name printed on lines above and below it ("11800  4000 - 11000" between "Total Leucocyte" and "Count").
function isNamelessResult(line: string): boolean {
  const [first, second, third] = lex(line);
  // A value and its unit alone may be a reference printed on a line of its own (">59 mL/min/1.73m2").
  return first?.kind === "value" && (second?.kind === "reference" || (second?.kind === "unit" && third?.kind === "reference"));
}

// A value alone on its line, perhaps with its flag ("131 L"), or a unit or a
// reference alone, under a line that may name a test and prints no number nor
// a column's title: a row copied one cell a line.
function isCellUnderName(line: string, above: string): boolean {
  // Most lines above one print a number: that look is cheap, a line's lexemes are not.
  if (!/^\p{L}/u.test(above) || /\d/.test(above)) return false;
  const [first, second, ...rest] = lex(line);
  const lone =
    first?.start === 0 &&
    ((first.kind === "value" && (second === undefined || (second.kind === "flag" && rest.length === 0))) ||
      ((first.kind === "unit" || first.kind === "reference") && second === undefined));
  return lone && lex(above).every((lexeme) => lexeme.kind === "other") && isTestLike(above) && !isColumnTitleLine(above);
}

// A time a series was drawn at and values alone ("60 min   551"): a row of
// a table titled by its tests. A time point is short, and may print a number
// of its own: the values start after the first short start that is one.
const TIME_POINT_LENGTH = 24;
function timePointOfRow(line: string): string | undefined {
  const lexemes = lex(line);
  const indent = line.length - line.trimStart().length;
  for (let start = 1; start < lexemes.length && lexemes[start - 1].end - indent <= TIME_POINT_LENGTH; start++) {
    const time = line.slice(0, lexemes[start].start).trim();
    if (lexemes[start].kind !== "value" || !isTimePoint(time)) continue;
    const valuesOnly = lexemes.slice(start).every((lexeme) => lexeme.kind === "value" || lexeme.kind === "flag");
    return valuesOnly ? time.toLowerCase() : undefined;
  }
  return undefined;
}

/** The lines of the text (in its plain forms) that read like a result and give none of the results taken. */
export function unreadRows(text: string, taken: readonly Taken[]): UnreadRows {
  const results = taken.map((lab) => ({ name: lab.test_name.toLowerCase(), value: lab.value_text.toLowerCase() }));
  const found = resultFinder(results);
  // A result's name may be longer than its line's (a name wrapped over two lines) or shorter (a code cut off).
  const gave = (line: string) => {
    const lower = line.toLowerCase();
    if (found.anywhere(lower)) return true;
    // Compared by its words: a time point printed in a column of its own is stored after a comma ("Glucose, Fasting").
    const name = wordsOf(printedName(line));
    return name !== "" && results.some((result) => printsValue(lower, result.value) && printsName(wordsOf(result.name), name));
  };
  // A line of a result without its name gave one where a result taken prints its value (portals print a field a line).
  const namelessUntaken = (line: string) => isNamelessResult(line) && !results.some((result) => result.value === lex(line)[0].text.toLowerCase());
  // A name over its value gave a result where a result taken bears the name.
  const namedUntaken = (line: string, above: string) =>
    isCellUnderName(line, above) && !results.some((result) => printsName(wordsOf(result.name), wordsOf(above.toLowerCase())));
  let count = 0;
  let flagged = 0;
  const lines = text.split("\n").map((part) => part.trim()).filter(Boolean);
  // A row prints a digit, and most rows gave a result beside its value
  // (`printed`, the results the line prints so); whether any other line gave
  // one is asked last, of rows only.
  // A series' row gave a result where one taken at its time prints a value of it ("Glucose, 30 min" 168).
  const seriesUntaken = (line: string) => {
    const time = timePointOfRow(line);
    const lower = line.toLowerCase();
    return time !== undefined && !results.some((result) => result.name.endsWith(`, ${time}`) && printsValue(lower, result.value));
  };
  const untakenRow = (line: string, printed: readonly NamedValue[]) =>
    /\d/.test(line) && printed.length === 0 && (isLabLikeRow(line) || namelessUntaken(line) || seriesUntaken(line)) && !isLabelledReference(line) && !labelledField(line) && !gave(line);
  // Each result taken gives one row: a second row printing only results given
  // already gave none (a row above the column titles beside a repeat draw's row
  // of the same name and value).
  const given = new Set<NamedValue>();
  const givenBefore = (line: string, printed: readonly NamedValue[]) => {
    if (printed.length === 0 || !isLabLikeRow(line) || isLabelledReference(line) || labelledField(line)) return false;
    const first = printed.find((result) => !given.has(result));
    if (first) given.add(first);
    return !first;
  };
  lines.forEach((line, at) => {
    const printed = /\d/.test(line) ? found.allBeside(line.toLowerCase()) : [];
    if (!namedUntaken(line, lines[at - 1] ?? "") && !untakenRow(line, printed) && !givenBefore(line, printed)) return;
    count++;
    if (lex(line).some((lexeme) => lexeme.kind === "flag")) flagged++;
  });
  return { count, flagged };
}
