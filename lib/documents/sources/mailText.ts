// Text copied out of an e-mail: a raw message's body left in quoted-printable
// ("Kreatinin 1,3 mg/dl erh=C3=B6ht", lines cut by a soft break "=" at their
// end), and a reply's quoted lines behind their marks ("> Potassium 5.4").
// The readers read it as the message shows it.
import { quotedPrintable } from "./webArchive";

// A message says how its body is written; a body copied without its headers
// shows it by a character of two bytes or more written as "=XX" ("=C3=BC"),
// which no lab text prints otherwise.
const DECLARED = /^content-transfer-encoding:[ \t]*quoted-printable[ \t]*$/im;
const ENCODED_CHARACTER = /=[C-Fc-f][0-9A-Fa-f]=[89ABab][0-9A-Fa-f]/;
const ENCODED_RUN = /(?:=[0-9A-Fa-f]{2})+/g;
const SOFT_BREAK = /=[ \t]*\r?\n/g;

const UTF8 = new TextDecoder("utf-8", { fatal: true });
const WINDOWS_1252 = new TextDecoder("windows-1252");

function decodedRun(run: string): string {
  const bytes = quotedPrintable(run);
  try {
    return UTF8.decode(bytes);
  } catch {
    return WINDOWS_1252.decode(bytes);
  }
}

/** The text with a quoted-printable body decoded, where it declares one or shows one. */
export function decodedQuotedPrintable(text: string): string {
  if (!text.includes("=") || !(DECLARED.test(text) || ENCODED_CHARACTER.test(text))) return text;
  return text.replace(SOFT_BREAK, "").replace(ENCODED_RUN, decodedRun);
}

// A reply's quote marks, one per level ("> ", ">> ", "> > "), before a word
// or nothing; a comparator before a number (">59", "> 60") is a value's.
const QUOTE_MARKS = /^[ \t]*>(?:[ \t]?>)*(?:[ \t]+|(?=\p{L})|$)(?![<>≤≥]?[ \t]*\d)/gmu;
const QUOTED_LINE = /^[ \t]*>(?:[ \t]?>)*(?:[ \t]+\p{L}|\p{L}|[ \t]*$)/gmu;
// A reply quotes lines on end: one such line is no quote.
const QUOTED_AT_LEAST = 2;

/** The text with a reply's quote marks taken off its quoted lines, where it quotes lines as a reply does. */
export function unquotedReply(text: string): string {
  if (!text.includes(">") || (text.match(QUOTED_LINE)?.length ?? 0) < QUOTED_AT_LEAST) return text;
  return text.replace(QUOTE_MARKS, "");
}

/** A text as the message it was copied from shows it. */
export const mailText = (text: string): string => unquotedReply(decodedQuotedPrintable(text));
