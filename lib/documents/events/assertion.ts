// Decides whether a phrase of a report is affirmed, negated, only suspected,
// historical or about a relative, from the cue words around it in its sentence.

export type Assertion = "affirmed" | "negated" | "speculative" | "historical" | "family";
export type AssertionResult = { assertion: Assertion; cue: string };

const cues = (entries: string) => new RegExp(String.raw`\b(?:${entries})\b`, "gi");

const PSEUDO_NEGATION = cues(
  String.raw`no(?: significant)?(?: interval)? (?:change|increase|decrease|progression|worsening)|no new|not (?:significantly|substantially|necessarily|only|drained)|no significant|without (?:difficulty|change|interval change)|not (?:entirely|completely) (?:excluded|ruled out)|cannot be(?: entirely)? excluded|cannot (?:exclude|rule out)|not well (?:seen|visualized|evaluated)`,
);
const NEGATION_BEFORE = cues(
  String.raw`no evidence of|no signs? of|no|without|absence of|denies|denied|deny|negative for|free of|fails? to (?:reveal|demonstrate|show)|ruled? out|rules out|not`,
);
const NEGATION_AFTER = cues(
  String.raw`is ruled out|were ruled out|not (?:seen|identified|present|appreciated|visualized|demonstrated)|are absent|is absent`,
);
const SCOPE_BREAKER = cues(
  String.raw`but|however|except|although|though|yet|nevertheless|aside from|apart from|other than|secondary to|as well as|which|cause for`,
);
const SPECULATION = cues(
  String.raw`may|might|could|possible|possibly|probable|probably|suspect|suspected|suspects|suspicious for|concern|concerning|concerned for|worrisome for|questionable|differential|consider|cannot exclude|cannot rule out|not (?:entirely|completely) (?:excluded|ruled out)|suggestive of|appears? to`,
);
const HISTORY = /\b(?:history of|h\/o|hx of|hx|status post|s\/p|remote|previous(?:ly)?|prior|old)\b|\bpost(?=[-\s])/gi;
const FAMILY = /\b(?:family history|familial|mother|father|sister|brother|sibling|parent|maternal|paternal|grandmother|grandfather)\b|\bfh:/gi;

function first(pattern: RegExp, text: string): RegExpExecArray | null {
  pattern.lastIndex = 0;
  return pattern.exec(text);
}

function last(pattern: RegExp, text: string): RegExpExecArray | null {
  let found: RegExpExecArray | null = null;
  pattern.lastIndex = 0;
  for (const match of text.matchAll(pattern)) found = match as RegExpExecArray;
  return found;
}

const isBoundary = (text: string, at: number) =>
  /[\n;!?.]/.test(text[at]) && !(text[at] === "." && /\d/.test(text[at - 1] ?? "") && /\d/.test(text[at + 1] ?? ""));

/** Where the sentence holding start..end begins and ends (a line break ends one too). */
export function sentenceBounds(text: string, start: number, end: number): { start: number; end: number } {
  let from = start - 1;
  while (from > 0 && !isBoundary(text, from)) from--;
  let to = end;
  while (to < text.length && !isBoundary(text, to)) to++;
  return { start: from > 0 ? from + 1 : 0, end: to };
}

function sentenceAround(text: string, start: number, end: number): { before: string; after: string } {
  const sentence = sentenceBounds(text, start, end);
  return { before: text.slice(sentence.start, start), after: text.slice(end, sentence.end) };
}

/** The assertion of the span start..end of the text. */
export function assertionOfSpan(text: string, start: number, end: number): AssertionResult {
  const { before, after } = sentenceAround(text, start, end);
  const family = first(FAMILY, before) ?? first(FAMILY, after);
  if (family) return { assertion: "family", cue: family[0] };
  const breaker = last(SCOPE_BREAKER, before);
  const scoped = breaker ? before.slice((breaker.index ?? 0) + breaker[0].length) : before;
  const pseudo = first(PSEUDO_NEGATION, scoped);
  const negationBefore = pseudo ? null : first(NEGATION_BEFORE, scoped);
  const afterBreaker = first(SCOPE_BREAKER, after);
  const afterScope = afterBreaker ? after.slice(0, afterBreaker.index) : after;
  const negation = negationBefore ?? first(NEGATION_AFTER, afterScope);
  if (negation) return { assertion: "negated", cue: negation[0] };
  if (pseudo && /exclud|rule/i.test(pseudo[0])) return { assertion: "speculative", cue: pseudo[0] };
  const speculation = first(SPECULATION, scoped);
  if (speculation) return { assertion: "speculative", cue: speculation[0] };
  const history = first(HISTORY, before);
  if (history) return { assertion: "historical", cue: history[0] };
  return { assertion: "affirmed", cue: "" };
}

const ORDER: readonly Assertion[] = ["negated", "speculative", "historical", "family"];

export function classifyAssertion(phrase: string): AssertionResult {
  const text = phrase.trim();
  if (!text) return { assertion: "affirmed", cue: "" };
  const firstWord = /^\S+/.exec(text)![0];
  const lastWord = /\S+$/.exec(text)![0];
  const anchors = [
    assertionOfSpan(text, 0, firstWord.length),
    assertionOfSpan(text, text.length - lastWord.length, text.length),
  ];
  for (const kind of ORDER) {
    const found = anchors.find((anchor) => anchor.assertion === kind);
    if (found) return found;
  }
  return { assertion: "affirmed", cue: "" };
}
