// A PDF draws right-to-left text (Hebrew, Arabic) in the order it is seen,
// left to right on the page: "המוגלובין" comes out of its glyphs as
// "ןיבולגומה", and a table laid out from the right prints its name column
// last. Each token's text is put back in the order it is read, and a page
// whose words are mostly of a right-to-left script is read mirrored, so that
// its first column is the one at its right edge, as a left-to-right page's
// is at its left.
import type { PageToken } from "./pageLayout";

const RIGHT_TO_LEFT = /[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufeff]/u;
// Arabic letters as shaped for print (initial, medial, final forms): the letters themselves.
const PRESENTATION_FORMS = /[\ufb50-\ufdff\ufe70-\ufeff]+/gu;
const LETTER_OR_DIGIT = /[\p{L}\p{N}]/u;
const MIRRORED: Record<string, string> = { "(": ")", ")": "(", "[": "]", "]": "[", "{": "}", "}": "{", "<": ">", ">": "<" };

type Direction = "rtl" | "ltr";
const directionOf = (char: string): Direction | null => (RIGHT_TO_LEFT.test(char) ? "rtl" : LETTER_OR_DIGIT.test(char) ? "ltr" : null);

/**
 * A text drawn left to right in reading order: the runs of one direction, a
 * blank or mark between two runs of one direction being of theirs, else of
 * the paragraph's; on a right-to-left page the runs are read from the right,
 * and a right-to-left run's characters always are.
 */
export function readingOrder(drawn: string, paragraph: Direction): string {
  if (!RIGHT_TO_LEFT.test(drawn)) return drawn;
  const chars = [...drawn];
  const strong = chars.map(directionOf);
  const resolved = strong.map((direction, at) => {
    if (direction) return direction;
    const before = strong.slice(0, at).reverse().find(Boolean);
    const after = strong.slice(at + 1).find(Boolean);
    return before && before === after ? before : paragraph;
  });
  const runs: Array<{ direction: Direction; chars: string[] }> = [];
  chars.forEach((char, at) => {
    const last = runs[runs.length - 1];
    if (last?.direction === resolved[at]) last.chars.push(char);
    else runs.push({ direction: resolved[at], chars: [char] });
  });
  const read = runs.map(({ direction, chars: run }) => (direction === "rtl" ? run.reverse().map((char) => MIRRORED[char] ?? char) : run).join(""));
  // A ligature's glyph ("ﻼ", lam with alef) is turned into its letters once in reading order, as it stands for them in that order.
  return (paragraph === "rtl" ? read.reverse() : read).join("").replace(PRESENTATION_FORMS, (forms) => forms.normalize("NFKC"));
}

const countOf = (lines: readonly (readonly PageToken[])[], pattern: RegExp) =>
  lines.reduce((sum, line) => sum + line.reduce((inLine, token) => inLine + (token.str.match(pattern)?.length ?? 0), 0), 0);

const isRightToLeftWords = (text: string) => RIGHT_TO_LEFT.test(text) && [...text].every((char) => directionOf(char) !== "ltr");
const characterWidth = (token: PageToken) => (token.end - token.x) / Math.max(1, [...token.str].length);

// On a left-to-right page, the words of a right-to-left phrase drawn as
// texts of their own ("حداد" "سامي", each in its own run of the font) stand
// in the order they are seen: set this close together, they are one text,
// read from the right. Texts further apart are cells of their own.
function joinRightToLeftWords(line: readonly PageToken[]): PageToken[] {
  const joined: PageToken[] = [];
  for (const token of line) {
    const last = joined[joined.length - 1];
    const phrase = last && isRightToLeftWords(last.str) && isRightToLeftWords(token.str) && token.x - last.end < Math.min(characterWidth(last), characterWidth(token));
    if (phrase) joined[joined.length - 1] = { ...last, end: token.end, str: `${token.str} ${last.str}` };
    else joined.push(token);
  }
  return joined;
}

/** The page's lines of tokens in reading order; `left` and `right`: the page's edges. */
export function linesInReadingOrder(lines: readonly PageToken[][], left: number, right: number): PageToken[][] {
  // Most pages print no right-to-left letter, which a look at each text tells without counting.
  if (!lines.some((line) => line.some((token) => RIGHT_TO_LEFT.test(token.str)))) return lines as PageToken[][];
  const rightToLeft = countOf(lines, new RegExp(RIGHT_TO_LEFT.source, "gu"));
  const paragraph: Direction = rightToLeft > countOf(lines, /[\p{L}]/gu) - rightToLeft ? "rtl" : "ltr";
  return lines.map((line) => {
    const read = line.map((token) => ({ ...token, str: readingOrder(token.str, paragraph) }));
    if (paragraph === "ltr") return joinRightToLeftWords(read);
    return read.map((token) => ({ ...token, x: left + right - token.end, end: left + right - token.x })).reverse();
  });
}
