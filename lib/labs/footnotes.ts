// Marks a report sets after a value and explains on a line of their own:
// a footnote ("# Result repeated and verified.", "(a) Specimen hemolyzed.",
// "¹ Performed at …") or a legend ("D = Delta check", "H=High  D=Delta").
// A mark is accounted for only where the report explains it: elsewhere it
// says something the reader cannot know, and its row is held.

import { allMatches } from "./matches";

/** Small letters set as superscripts ("6.6ᵃ"), as footnote marks. */
export const SUPERSCRIPT_LETTERS = "ᵃᵇᶜᵈᵉᶠᵍʰⁱʲᵏˡᵐⁿᵒᵖʳˢᵗᵘᵛʷˣʸᶻ";

// Symbols, bracketed or closed letters and digits, superscript digits and letters, and
// a capital letter in a legend (its "=" keeps "C Reactive Protein" or "Vitamin D: …" no legend).
const SYMBOL = String.raw`[#†‡§¶@^~]|\([a-z\d]\)|\[\d{1,2}\]|[¹²³⁴⁵⁶⁷⁸⁹⁰]+|[${SUPERSCRIPT_LETTERS}]`;
const FOOTNOTE = new RegExp(String.raw`^[ \t]*(${SYMBOL})(?:[ \t]*[=:–-])?[ \t]*\p{L}`, "gmu");
const LEGEND = new RegExp(String.raw`(?<![\p{L}\p{N}/])([A-Z]|Δ)[ \t]*=[ \t]*\p{L}`, "gu");
const MARK = new RegExp(String.raw`^(?:${SYMBOL}|Δ)$`, "u");

/** Whether a text is a mark of the kinds footnotes explain ("¹", "(a)", "#"), explained or not. */
export const isFootnoteMark = (text: string) => MARK.test(text.trim());

// A delta mark says only that the value moved far from the last one: no flag, nothing to hold.
const DELTA = "Δ";

/** The marks a report explains in a footnote or legend line, and the delta mark. */
export function explainedMarks(text: string): ReadonlySet<string> {
  const marks = new Set<string>([DELTA]);
  for (const found of allMatches(FOOTNOTE, text)) marks.add(found[1]);
  // Every legend prints its "=".
  if (text.includes("=")) for (const found of allMatches(LEGEND, text)) marks.add(found[1]);
  return marks;
}
