// Text copied from a portal page or a PDF carries characters that print as
// a blank (no-break and thin spaces), as nothing (zero-width spaces, soft
// hyphens) or as a minus of their own, and Windows line ends. The lab
// readers read them as the plain blank, nothing, the hyphen-minus and "\n".
import type { PageToken } from "@/lib/documents/pageLayout";

const BLANKS = /[\u00A0\u2002-\u200A\u202F\u205F\u3000]/g;
const INVISIBLE = /[\u200B-\u200D\u2060\uFEFF\u00AD]/g;
const MINUS = /[\u2212\u2010\u2011]/g;
// Digits of the Arabic, Persian, Indian and Thai scripts, with the Arabic
// decimal and thousands separators and percent sign ("١٠٫٩", "۱۱۸"), and the
// full-width digits, Latin letters and signs of numbers and units of Japanese
// and Chinese text ("１３２", "Ｕ／Ｌ", "７３－１０９"): the same numbers and units.
const DIGIT_ZEROS = [0x0660, 0x06f0, 0x0966, 0x09e6, 0x0e50];
const OTHER_DIGITS = /[\u0660-\u066C\u06F0-\u06F9\u0966-\u096F\u09E6-\u09EF\u0E50-\u0E59]/g;
const ARABIC_SIGNS: Readonly<Record<string, string>> = { "\u066A": "%", "\u066B": ".", "\u066C": "," };
const asciiDigit = (char: string) => {
  const code = char.charCodeAt(0);
  const zero = DIGIT_ZEROS.find((start) => code >= start && code <= start + 9);
  return zero === undefined ? (ARABIC_SIGNS[char] ?? char) : String(code - zero);
};
const FULL_WIDTH = /[\uFF05\uFF0B\uFF0D-\uFF1A\uFF1C-\uFF1E\uFF21-\uFF3A\uFF41-\uFF5A]/g;
// Any of the above, or a carriage return.
const UNPLAIN =
  /[\uFB00-\uFB06\r\u00A0\u2002-\u200A\u202F\u205F\u3000\u200B-\u200D\u2060\uFEFF\u00AD\u2212\u2010\u2011\u0660-\u066C\u06F0-\u06F9\u0966-\u096F\u09E6-\u09EF\u0E50-\u0E59\uFF05\uFF0B\uFF0D-\uFF1A\uFF1C-\uFF1E\uFF21-\uFF3A\uFF41-\uFF5A]/;

// A soft hyphen shows only where a line or a cell breaks the word, as the hyphen of a word cut there ("amino\u00AD" over "transferase").
const SOFT_HYPHEN_AT_BREAK = /\u00AD(?=\s|$)/g;
// Typeset ligatures ("ﬁ", "ﬂ", "ﬃ") are the letters they join.
const LIGATURES = /[\uFB00-\uFB06]/g;

/** The text with its blanks, invisible characters, minus signs, ligatures, digits of other scripts and line ends in their plain forms. */
export const plainLabText = (text: string): string => plainForms(text);

/** The texts of a document's pages in their plain forms, each placed where it was. */
export function plainPages(pages: readonly (readonly PageToken[])[]): PageToken[][] {
  // Most cells are plain already: those are kept as they are, not copied.
  return pages.map((tokens) =>
    tokens.map((token) => {
      const str = plainForms(token.str);
      return str === token.str ? token : { ...token, str };
    }),
  );
}

function plainForms(text: string): string {
  // Most texts and cells hold none of them: those are given back as they are.
  if (!UNPLAIN.test(text)) return text;
  return text
    .replace(/\r\n?/g, "\n")
    .replace(BLANKS, " ")
    .replace(SOFT_HYPHEN_AT_BREAK, "-")
    .replace(INVISIBLE, "")
    .replace(MINUS, "-")
    .replace(LIGATURES, (ligature) => ligature.normalize("NFKC"))
    .replace(OTHER_DIGITS, asciiDigit)
    .replace(FULL_WIDTH, (char) => char.normalize("NFKC"));
}
