// Flags printed in words, in the languages reports come in: "High",
// "slightly high", "élevé", "erhöht", "alto", "bajo", "niedrig". One list
// serves the lexer of row cells and the naming of a flag.
const HIGH = [
  "high",
  "elevated",
  "increased",
  "raised",
  "élevée?",
  "augmentée?",
  "haute?",
  "erhöht",
  "erhoeht",
  "hoch",
  "alt[oa]",
  "elevad[oa]",
  "aumentad[oa]",
  "elevat[oa]",
  "aumentat[oa]",
  "hoog",
  "verhoogd",
];
const LOW = [
  "low",
  "decreased",
  "reduced",
  "bas(?:se)?",
  "diminuée?",
  "baj[oa]",
  "disminuid[oa]",
  "niedrig",
  "erniedrigt",
  "vermindert",
  "tief",
  "bass[oa]",
  "ridott[oa]",
  "diminuit[oa]",
  "baix[oa]",
  "diminuíd[oa]",
  "laag",
  "verlaagd",
];
// How far out a value lies, which names no flag of its own: "slightly high" is high.
const QUALIFIERS = [
  "slightly",
  "mildly",
  "moderately",
  "markedly",
  "very",
  "leicht",
  "stark",
  "deutlich",
  "légèrement",
  "ligeramente",
  "levemente",
  "muy",
  "très",
  "sehr",
  "molto",
  "lievemente",
];
const QUALIFIED = (words: readonly string[]) => String.raw`(?:(?:${QUALIFIERS.join("|")})[ \t]+)?(?:${words.join("|")})`;

/** A flag in words pointing high or low, as a regular-expression source (match it ignoring case, with the u flag). */
export const DIRECTION_WORDS = `${QUALIFIED(HIGH)}|${QUALIFIED(LOW)}`;

const HIGH_WORD = new RegExp(`^${QUALIFIED(HIGH)}$`, "iu");
const LOW_WORD = new RegExp(`^${QUALIFIED(LOW)}$`, "iu");

/** The direction a flag in words points, or nothing for any other text. */
export function wordDirection(text: string): "H" | "L" | undefined {
  const words = text.trim().replace(/\s+/g, " ");
  return HIGH_WORD.test(words) ? "H" : LOW_WORD.test(words) ? "L" : undefined;
}
