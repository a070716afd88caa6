// Text copied from a portal page or a PDF carries characters that print as
// a blank (no-break and thin spaces), as nothing (zero-width spaces, soft
// hyphens) or as a minus of their own, and Windows line ends. The lab
// readers read them as the plain blank, nothing, the hyphen-minus and "\n".
import type { PageToken } from "@/lib/documents/pageLayout";

const BLANKS = /[\u00A0\u2002-\u200A\u202F\u205F\u3000]/g;
const INVISIBLE = /[\u200B-\u200D\u2060\uFEFF\u00AD]/g;
const MINUS = /[\u2212\u2010\u2011]/g;
// Any of the above, or a carriage return.
const UNPLAIN = /[\uFB00-\uFB06\r\u00A0\u2002-\u200A\u202F\u205F\u3000\u200B-\u200D\u2060\uFEFF\u00AD\u2212\u2010\u2011]/;

// A soft hyphen shows only where a line or a cell breaks the word, as the hyphen of a word cut there ("amino\u00AD" over "transferase").
const SOFT_HYPHEN_AT_BREAK = /\u00AD(?=\s|$)/g;
// Typeset ligatures ("ﬁ", "ﬂ", "ﬃ") are the letters they join.
const LIGATURES = /[\uFB00-\uFB06]/g;

/** The text with its blanks, invisible characters, minus signs, ligatures and line ends in their plain forms. */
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
    .replace(LIGATURES, (ligature) => ligature.normalize("NFKC"));
}
