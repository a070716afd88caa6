// Cumulative tables pasted with single blanks between their cells:
// "Test 12/01/25 09/14/25 06/02/25 Units Range" over "Hemoglobin 10.9 L
// 12.8 13.4 g/dL 12.0-15.5". Without tabs or runs of blanks the columns
// are told by their order: after the name, one value (with its flag) per
// dated column, then the unit and the reference shared by all of them.
import type { DayOrder, PrintedDate } from "../printedDates";
import { lex, type Lexeme } from "./cells";
import { drawTitle, titleRoles, type Draw } from "./columns";

const TIME = /^\s*\d{1,2}:\d{2}(?::\d{2})?(?:\s*[AP]M)?/i;

/**
 * The draws of a line of column titles printed single-spaced with dates for
 * its result columns, or null for any other line; `dates`, the dates the line prints.
 */
export function spacedDrawHeader(line: string, dates: readonly PrintedDate[], order: DayOrder | null): Draw[] | null {
  if (dates.length === 0 || /\t| {2,}/.test(line.trim())) return null;
  const draws: Draw[] = [];
  let end = dates[0].at;
  for (const date of dates) {
    // Only blanks (or a time of day) stand between the dates.
    if (line.slice(end, date.at).trim() !== "" && draws.length > 0) return null;
    const draw = drawTitle(date.text, order);
    if (!draw) return null;
    draws.push(draw);
    end = date.at + date.text.length;
    const time = TIME.exec(line.slice(end));
    if (time) end += time[0].length;
  }
  const before = titleRoles(line.slice(0, dates[0].at));
  const after = line.slice(end).trim() ? titleRoles(line.slice(end)) : [];
  const ok = before?.length === 1 && before[0] === "name" && after !== null && after.every((role) => role !== "value" && role !== "outOfRange" && role !== "name");
  return ok ? draws : null;
}

/** One draw's part of a row: its name, its value with the flag printed beside it, and the cells after the values. */
export type DrawLine = { text: string; draw: Draw };

const isValue = (lexeme: Lexeme) => lexeme.kind === "value" || lexeme.kind === "note";

/** A single-spaced row printing a flag before its first value ("Sodium High 147 142 mEq/L"): its table may print each flag before its value. */
export function flagsFirst(line: string): boolean {
  const lexemes = lex(line);
  const first = lexemes.findIndex(isValue);
  return first >= 2 && lexemes[first - 1].kind === "flag" && lexemes.slice(0, first - 1).every((lexeme) => lexeme.kind === "other");
}

/**
 * A single-spaced row under such a header as one line per draw ("Hemoglobin
 * 10.9 L g/dL 12.0-15.5"); null when its values do not match the draws one
 * to one (a value missing, or one more), since which column is empty
 * cannot be told then, or when its table prints flags before values
 * (`flagFirst`) and a flag stands between two values, either's, or when a
 * flag stands after them all among the shared cells; undefined
 * for a line that is no row.
 */
export function drawLines(line: string, draws: readonly Draw[], flagFirst = false): DrawLine[] | null | undefined {
  const lexemes = lex(line);
  const first = lexemes.findIndex(isValue);
  if (first < 1 || !lexemes.slice(0, first).every((lexeme) => lexeme.kind === "other")) return undefined;
  const groups: Lexeme[][] = [];
  let at = first;
  while (at < lexemes.length && isValue(lexemes[at]) && !lexemes[at].either) {
    const group = [lexemes[at++]];
    while (at < lexemes.length && lexemes[at].kind === "flag") group.push(lexemes[at++]);
    groups.push(group);
  }
  const tail = lexemes.slice(at);
  const flagBetween = groups.slice(0, -1).some((group) => group.length > 1);
  // A flag among the cells every draw shares (after a value's footnote mark: "123† High IU/L") flags none of them surely.
  const sharedFlag = tail.some((lexeme) => lexeme.kind === "flag");
  if ((flagFirst && flagBetween) || sharedFlag || groups.length !== draws.length || tail.some((lexeme) => isValue(lexeme) && !lexeme.either)) return null;
  const name = line.slice(0, lexemes[first].start).trim();
  const rest = tail.length > 0 ? " " + line.slice(tail[0].start).trim() : "";
  return groups.map((group, index) => ({
    text: `${name} ${line.slice(group[0].start, group[group.length - 1].end)}${rest}`,
    draw: draws[index],
  }));
}
