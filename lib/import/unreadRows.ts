// Rows of a report that look like results but that no reader took, neither
// read nor held for a look ("Glucose 212 H mg/dL 70-99" under no column
// titles, on a page of its own): they are counted, so that a report of
// which only some rows were read never passes for complete.
import { firstLexemes, isLabelledReference, lex } from "@/lib/labs/parsers/cells";
import { isColumnTitleLine } from "@/lib/labs/parsers/columns";
import { labelledField } from "@/lib/labs/parsers/fields";
import { isFootnoteMark } from "@/lib/labs/footnotes";
import { isLabLikeRow, isTestLike } from "@/lib/labs/parsers/furniture";
import { isTimePoint } from "@/lib/labs/parsers/timePoints";
import { DATE_FORM } from "@/lib/labs/printedDates";
import { isVitalSign } from "@/lib/labs/vitalSigns";
import { printsName, printsValue, resultFinder, type NamedValue } from "./resultFinder";

type Taken = { test_name: string; value_text: string; reference_text?: string };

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

// A line that may name the row of the cells under it: it starts with a
// letter and prints no value, unit or reference ("HbA1c" prints a digit in
// its name) nor a column's title.
function namesCellsBelow(line: string): boolean {
  if (!/^\p{L}/u.test(line)) return false;
  return lex(line).every((lexeme) => lexeme.kind === "other") && isTestLike(line) && !isColumnTitleLine(line);
}

// A dated column's title alone on its line ("02/11/2025", "Mo 14.04.2025",
// "11/20/2025 06:10", "Current"), or the clock time under it: the cells
// under it, copied a column at a time, are its draw's values.
const DRAW_TITLE = new RegExp(String.raw`^(?:(?:\p{L}{2,3}\.?,?\s+)?(?:${DATE_FORM})(?:\s+\d{1,2}:\d{2})?|\d{1,2}:\d{2}|current|latest)$`, "iu");

type LoneCell = { value?: string; flagged: boolean; flagOnly?: true };

// A cell alone on its line, as some PDF viewers copy a table: a value,
// perhaps with its flag ("131 L"), or a flag, a unit or a reference alone.
// Every line is asked: one without a digit is lexed no further than its
// third lexeme, as nothing else here needs more of it; one with a digit is
// lexed whole below anyway.
function loneCell(line: string): LoneCell | undefined {
  const [first, second, ...rest] = /\d/.test(line) ? lex(line) : firstLexemes(line, 3);
  if (first?.start !== 0 || rest.length > 0) return undefined;
  if (first.kind === "value" && (second === undefined || second.kind === "flag")) return { value: first.text.toLowerCase(), flagged: second !== undefined };
  const alone = second === undefined && (first.kind === "unit" || first.kind === "reference" || first.kind === "flag");
  if (!alone) return undefined;
  return first.kind === "flag" ? { flagged: true, flagOnly: true } : { flagged: false };
}

// A value alone on its line but for its flag and a footnote's mark ("H 211 (a)", "87 #"), lower-cased.
function loneValue(line: string): string | undefined {
  const lexemes = lex(line);
  const values = lexemes.filter((lexeme) => lexeme.kind !== "flag" && !isFootnoteMark(lexeme.text));
  const flags = lexemes.length - values.length;
  return values.length === 1 && values[0].kind === "value" && flags <= 2 ? values[0].text.toLowerCase() : undefined;
}

// Values alone on lines of their own, this many running: a table printed a
// column after another (a grid a typesetter could not lay out lists its
// names, then its values), whose values no row beside them names.
const VALUE_RUN = 3;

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
  // A value under the name or the time point of its row gave a result where
  // a result taken bears that name and prints it, as its value or its reference.
  const byCell = new Map<string, string[]>();
  for (const lab of taken) {
    for (const cell of new Set([lab.value_text, lab.reference_text ?? ""])) {
      const key = cell.toLowerCase();
      const names = byCell.get(key) ?? [];
      names.push(wordsOf(lab.test_name.toLowerCase()));
      byCell.set(key, names);
    }
  }
  const bears = (names: readonly string[] | undefined, head: string) => names?.some((name) => printsName(name, head)) ?? false;
  let count = 0;
  let flagged = 0;
  const lines = text.split("\n").map((part) => part.trim()).filter(Boolean);
  // Each run of cells a line under the name or time point of its row: a
  // value none of the results taken under that name gave is a result not read
  // (a table of several dated columns prints several); a row whose cells
  // give no value under a name none bears is one row not read.
  const inRuns = new Set<number>();
  lines.forEach((head, at) => {
    // Most lines have no cell alone under them: that look comes first.
    if (at + 1 >= lines.length || !loneCell(lines[at + 1])) return;
    const dated = DRAW_TITLE.test(head);
    if (!dated && !namesCellsBelow(head) && !isTimePoint(head)) return;
    const cells: LoneCell[] = [];
    for (let next = at + 1; next < lines.length; next++) {
      const cell = loneCell(lines[next]);
      if (!cell) break;
      cells.push(cell);
      inRuns.add(next);
    }
    if (cells.length === 0) return;
    const words = wordsOf(head.toLowerCase());
    // Under a dated column's title, the value of any result taken gave it: its name stands elsewhere.
    const gave = (value: string) => (dated ? byCell.has(value) : bears(byCell.get(value), words));
    const untaken = cells.filter((cell) => cell.value !== undefined && !gave(cell.value));
    const rowUntaken = namesCellsBelow(head) && !cells[0].flagOnly && !results.some((result) => printsName(wordsOf(result.name), words));
    if (untaken.length === 0 && rowUntaken) untaken.push(cells[0]);
    count += untaken.length;
    flagged += untaken.filter((cell) => cell.flagged).length;
  });
  // Runs of values alone that no run under a name or a draw took: each value no result taken printed is a result not read.
  for (let start = 0; start < lines.length; ) {
    let end = start;
    while (end < lines.length && !inRuns.has(end) && loneValue(lines[end]) !== undefined) end++;
    if (end - start >= VALUE_RUN) {
      for (let at = start; at < end; at++) {
        inRuns.add(at);
        if (byCell.has(loneValue(lines[at])!)) continue;
        count++;
        if (lex(lines[at]).some((lexeme) => lexeme.kind === "flag")) flagged++;
      }
    }
    start = Math.max(end, start + 1);
  }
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
    /\d/.test(line) &&
    printed.length === 0 &&
    (isLabLikeRow(line) || namelessUntaken(line) || seriesUntaken(line)) &&
    !isLabelledReference(line) &&
    !labelledField(line) &&
    !isVitalSign(printedName(line)) &&
    !gave(line);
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
    if (inRuns.has(at) || (!untakenRow(line, printed) && !givenBefore(line, printed))) return;
    count++;
    if (lex(line).some((lexeme) => lexeme.kind === "flag")) flagged++;
  });
  return { count, flagged };
}
