// What the texts of a lab row are: each printed cell, or each stretch of a
// text line, is read as a value, a note standing where the value should be
// ("See Note"), a flag in any printed form, a unit, a reference, or other
// text. One reader for the grid's cells and the text layouts' lines alike.
import { FLAG_IN_WORDS } from "../flagWords";
import { SUPERSCRIPT_LETTERS } from "../footnotes";
import { ABOVE_WORDS, BELOW_WORDS, LOWER_AFTER, NUM, RANGE_WORDS, UPPER_AFTER, WORDED_RANGE } from "../labResult";
import { memoized } from "../memo";
import { isUnit, UNIT_PATTERN } from "./units";

export type Lexeme = {
  // "earlier": an earlier result printed with its date ("3,10 (14/03/2025)").
  // "gloss": a number's result in words beside it ("<20 (Not detected)").
  kind: "value" | "note" | "flag" | "unit" | "reference" | "earlier" | "gloss" | "other";
  text: string;
  start: number;
  end: number;
  // A value that may as well be a reference: a comparator number ("<0.04")
  // or a result word ("Negative"). Which one it is, its place decides.
  either?: boolean;
  // A reference printed for one group ("Female: 15-150", "Luteal phase 43.8-211").
  labelled?: boolean;
};

// A lexeme ends at a blank, the end, or list punctuation.
const END = String.raw`(?=[\s,;]|$)`;
const COMPARATOR = String.raw`(?:<=|>=|[<>≤≥]=?)`;
const RESULT_WORDS = [
  // A blood group with its Rh factor ("O Rh Positive", "A RhD Negative").
  String.raw`(?:ab|a|b|o)[ \t]+rh(?:\(d\)|d)?[ \t]+(?:positive|negative|pos|neg)`,
  // A finding of none, in the words microbiology reports print.
  "no growth",
  "no organisms seen",
  "not seen",
  "not found",
  // Printed with a hyphen, a blank or neither ("Non-Reactive", "Non Reactive").
  String.raw`non[- ]?reactive`,
  String.raw`non[- ]?immune`,
  // What a molecular assay prints where it found none of its target, and its short form.
  "target not detected",
  "tnd",
  "not detected",
  "none detected",
  "not immune",
  "none seen",
  "pale yellow",
  "dark yellow",
  "light yellow",
  // What an assessment column prints for a value within its range ("Within range", "In range", "Within normal limits").
  String.raw`within(?:[ \t]+the)?(?:[ \t]+(?:normal|reference))?[ \t]+range`,
  String.raw`within[ \t]+normal[ \t]+limits`,
  String.raw`in[ \t]+range`,
  // And as Polish, Czech, Russian and Ukrainian reports print it ("w normie", "v normě", "в норме", "в нормі").
  String.raw`w[ \t]+normie`,
  String.raw`v[ \t]+normě`,
  String.raw`в[ \t]+норме`,
  String.raw`в[ \t]+нормі`,
  "positive",
  "negative",
  "detected",
  "reactive",
  "equivocal",
  "indeterminate",
  "borderline",
  "immune",
  "present",
  "absent",
  "normal",
  "trace",
  "yellow",
  "straw",
  "amber",
  "orange",
  "red",
  "brown",
  "clear",
  "cloudy",
  "hazy",
  "turbid",
  "small",
  "moderate",
  "large",
  "many",
  "few",
  "rare",
  "occasional",
  "too numerous to count",
  "tntc",
  "none",
  "neg",
  "pos",
  // The same words in German, French, Spanish, Italian, Portuguese and Dutch reports.
  "nicht nachweisbar",
  "schwach positiv",
  "nachweisbar",
  "negativ",
  "positiv",
  "grenzwertig",
  "non détectée?",
  "détectée?",
  String.raw`négati(?:f|ve)`,
  "positif",
  "présente?",
  "absence",
  "présence",
  "douteux",
  "no detectad[oa]",
  "não detectad[oa]",
  "non rilevat[oa]",
  "detectad[oa]",
  "rilevat[oa]",
  "no reactiv[oa]",
  "não reagente",
  "non reattiv[oa]",
  "reactiv[oa]",
  "reagente",
  "reattiv[oa]",
  "negativ[oa]",
  "positiv[oa]",
  "ausente",
  "assente",
  "presente",
  "dudos[oa]",
  "indeterminad[oa]",
  "niet aangetoond",
  "aangetoond",
  "negatief",
  "positief",
  "afwezig",
  "aanwezig",
].join("|");
// How much of a finding ("Slightly cloudy"): a part of the result, not of the name.
const RESULT_QUALIFIERS = "(?:slightly|mildly|moderately|very|markedly|faintly)";
const NOTE_WORDS = [
  "see note",
  "see comment",
  "see comments",
  "see below",
  "see report",
  "see interpretation",
  "test not performed",
  "not performed",
  "pending",
  "cancelled",
  "canceled",
  "tnp",
  "qns",
].join("|");
const FLAG_LETTERS = "HH|LL|HI|LO|AA|CH|CL|H|L|A";
const FLAG_WORDS = String.raw`(?:critical|panic)[ \t]+(?:high|low)|critical|panic|crit|abnormal|abn|${FLAG_IN_WORDS}`;
// Portals print arrows: up or down, doubled for a critical value, perhaps
// beside a flag letter ("H↑", "↓L").
const ARROWS = String.raw`(?:HH|H)[ \t]?[↑▲]{1,2}|(?:LL|L)[ \t]?[↓▼]{1,2}|[↑▲]{1,2}(?:[ \t]?(?:HH|H)(?![\p{L}]))?|[↓▼]{1,2}(?:[ \t]?(?:LL|L)(?![\p{L}]))?`;
// Plus signs mark a value abnormal ("+", "++", "(+)"); a grade glued to its
// number ("2+") is a value of its own.
const PLUSES = String.raw`\+{1,3}|[(\[]\+{1,3}[)\]]`;
const WORD_REFERENCES = String.raw`not estab(?:lished|\.)?|not applicable`;
// A number and a range of a negative lower limit ("3.8 -2.0 - 2.0") are no
// range "3.8 -2.0": a minus glued to its number after a blank starts the range.
// Ranges are also written with the word for "to" ("12,0 a 15,5", "3,5 bis 5,1").
// Chinese, Japanese and Korean reports write the dash as a tilde or wave ("3.5~9.5", "13〜30").
const BETWEEN = String.raw`-?(?:${NUM})(?![ \t]+-\d[\d.,]*[ \t]*[-–][ \t]*-?\d)(?:[ \t]*(?:[-–~～〜]|to)[ \t]*|[ \t]+(?:${RANGE_WORDS})[ \t]+)-?(?:${NUM})`;
const UP_TO = String.raw`(?:(?:${BELOW_WORDS}|${ABOVE_WORDS})[ \t]+(?:${NUM})|(?:${NUM})[ \t]*(?:${UPPER_AFTER}|${LOWER_AFTER}))`;
const ONE_SIDED = String.raw`(?:(?:${COMPARATOR}|[<>][ \t]*or[ \t]*=)[ \t]*-?(?:${NUM})|${UP_TO})`;
// Plus signs glued to a number flag it when they cannot be part of it: two
// or three ("980++"), or one after decimals ("6.8+"); "10+" may mean ten or
// more, and is held as a note.
// The plus is looked for before the decimals behind it, which a long run of digits would make a long look back from each.
const GLUED_PLUSES = String.raw`\+{2,3}${END}|\+(?<=[.,]\d+\+)${END}`;
// Footnote marks set against a number ("245#", "2.1¹", "5.4†", "6.6ᵃ").
const GLUED_MARKS = `[#†‡§¹²³⁴⁵⁶⁷⁸⁹⁰Δ${SUPERSCRIPT_LETTERS}]`;
// What may stand right after a number and end it: a blank, a unit, or a
// flag printed against it.
const GLUED = String.raw`(?=[\s,;%]|$|${UNIT_PATTERN}|(?:${FLAG_LETTERS})${END}|(?:${ARROWS})${END}|[(\[][ \t]*(?:${FLAG_LETTERS}|${FLAG_WORDS})[ \t]*[)\]]|\*|!|[↑▲↓▼]|${GLUED_PLUSES}|${GLUED_MARKS})`;
// A count in scientific notation, as viral loads print it ("1.2E+05", "3,4E+03", "3.4e6").
const SCIENTIFIC = String.raw`\d+(?:[.,]\d+)?[Ee][+-]?\d{1,3}`;
// The label of a reference printed for a group ("Male:", "Borderline High:").
const LABEL = String.raw`[A-Z][A-Za-z'-]*(?:[ \t][A-Za-z'-]+){0,2}[ \t]*:`;
// Words naming a group of people ("Luteal phase", "Males", "Pregnancy"):
// which of them a person is in, the report does not say.
const PEOPLE_WORDS = [
  "phase",
  "follicular",
  "luteal",
  String.raw`ovulat\p{L}*`,
  "mid-?cycle",
  String.raw`(?:pre|post|peri)?-?menopaus\p{L}*`,
  String.raw`pregnan\p{L}*`,
  String.raw`(?:1st|2nd|3rd|first|second|third)[ \t]+trimester`,
  "trimester",
  "males?",
  "females?",
  "men",
  "women",
  "adults?",
  "child(?:ren)?",
  "infants?",
  "newborns?",
  "neonates?",
];
// Labels reports print without a colon, naming a group by a word of this
// kind ("Follicular phase", "Target on anticoagulation", "Postmenopausal"),
// or an age band before a colon ("Age 40-44:", "18-49 years:").
const GROUP_WORDS = [
  ...PEOPLE_WORDS,
  "target",
  "therapeutic",
  "anticoagulation",
  "desirable",
  "optimal",
  String.raw`deficien\p{L}*`,
  String.raw`insufficien\p{L}*`,
  String.raw`sufficien\p{L}*`,
  "toxic",
  "goal",
].join("|");
const LABEL_WORD = String.raw`[\p{L}][\p{L}'-]*`;
const GROUP_LABEL = String.raw`(?:${LABEL_WORD}[ \t]+){0,3}(?:${GROUP_WORDS})(?![\p{L}])(?:[ \t]+${LABEL_WORD}){0,3}[ \t]*:?`;
const AGE_LABEL = String.raw`(?:age[ \t]+)?(?:\d+[ \t]*(?:[-–]|to)[ \t]*\d+|[<>≤≥]=?[ \t]*\d+|\d+[ \t]*\+|\d+[ \t]+(?:and|or)[ \t]+(?:over|older|above|under))(?:[ \t]*(?:years?|yrs?|y))?[ \t]*:`;
// A reference labelled for a group of people: by sex ("Male:", "F:"), age ("Age 40-59:") or phase ("Follicular 0.1-0.9").
const FOR_PEOPLE = new RegExp(String.raw`^(?:${AGE_LABEL}|[MF][ \t]*:|(?:${LABEL_WORD}[ \t]+){0,3}(?:${PEOPLE_WORDS.join("|")})(?![\p{L}]))`, "iu");

/** Whether a reference names the group of people it is for, which a report does not say the person is in. */
export const isForGroupOfPeople = (reference: string) => FOR_PEOPLE.test(reference.trim());

// A date in digits, day or month first or year first ("14/03/2025", "03.11.25", "2025-06-24").
const NUMERIC_DATE = String.raw`(?:\d{1,2}[./-]\d{1,2}[./-](?:\d{4}|\d{2})|\d{4}-\d{2}-\d{2})`;

// A reference in brackets may say what it is: "(normal 12.0-15.5)", "(ref: 0.45-4.5)".
export const BRACKET_LABEL = String.raw`(?:normal|ref\.?|reference|range|normal range|reference range|ref\.? range)[ \t]*:?[ \t]+`;

// Tried in this order at each place; the first that matches is taken. Each
// is tried only where its first character can stand.
// `refuse`: a match of the pattern that is none of its kind after all.
// `needs`: what a text prints somewhere wherever the pattern matches in it:
// a text without it is not tried at each place for the pattern.
type Pattern = { kind: Lexeme["kind"]; first: RegExp; pattern: RegExp; either?: true; labelled?: true; refuse?: (found: string) => boolean; needs?: RegExp };
// A unit before a group's label is the value's, never a word of the label ("sec   Male: 10.3-14.0").
const startsWithUnit = (found: string) => isUnit(found.split(/\s/, 1)[0]);
// Nor are a flag and a unit before a group of people's label ("Low  Male:
// 0.8-1.2", "HIGH sec M: …", "slightly high sec Male: …"); "High Risk:" is a label.
const flagOrUnitBeforeGroup = (found: string) => {
  const words = found.trim().split(/\s+/);
  return words.some((_, at) => at > 0 && isForGroupOfPeople(words.slice(at).join(" ")) && flagAndUnit(words.slice(0, at)));
};
// Words that are a flag (of one word or more), a unit, or a flag and then a unit.
function flagAndUnit(words: readonly string[]): boolean {
  const unitAt = words.findIndex((word) => isUnit(word));
  const flag = words.slice(0, unitAt < 0 ? words.length : unitAt).join(" ");
  return (flag === "" || isFlag(flag)) && words.slice(unitAt < 0 ? words.length : unitAt).every((word) => isUnit(word));
}
const PATTERNS: readonly Pattern[] = [
  {
    kind: "reference",
    first: /[A-Z]/,
    pattern: new RegExp(String.raw`${LABEL}[ \t]*(?:${BETWEEN}|${ONE_SIDED})${END}`, "uy"),
    labelled: true,
    refuse: flagOrUnitBeforeGroup,
    needs: /:/,
  },
  {
    kind: "reference",
    first: /[\p{L}\d<>≤≥]/u,
    pattern: new RegExp(String.raw`(?:${AGE_LABEL}|${GROUP_LABEL})[ \t]*(?:${BETWEEN}|${ONE_SIDED})${END}`, "iuy"),
    labelled: true,
    refuse: (found) => startsWithUnit(found) || flagOrUnitBeforeGroup(found),
    // An age's label ends in a colon; a group's prints one of its words.
    needs: new RegExp(`:|${GROUP_WORDS}`, "iu"),
  },
  { kind: "note", first: /[a-z]/i, pattern: new RegExp(String.raw`(?:${NOTE_WORDS})${END}`, "iuy") },
  {
    kind: "reference",
    first: /[([]/,
    pattern: new RegExp(String.raw`[(\[][ \t]*(?:${BRACKET_LABEL})?(?:${BETWEEN}|${ONE_SIDED})(?:[ \t]+${UNIT_PATTERN})?[ \t]*[)\]]${END}`, "iuy"),
  },
  {
    kind: "reference",
    // The first letters of the words a range may start with ("Up to", "less than", "bis", "hasta", "inférieur à", "de 20 à 200", "до 5,0", …).
    first: /[-\d<>nubhjfaimksgdetvzlдмбо]/iu,
    pattern: new RegExp(String.raw`(?:${BETWEEN}|${WORDED_RANGE}|[<>][ \t]*or[ \t]*=[ \t]*(?:${NUM})|${UP_TO}|${WORD_REFERENCES})${END}`, "iuy"),
  },
  { kind: "earlier", first: /[-\d]/, pattern: new RegExp(String.raw`-?(?:${NUM})[ \t]*[(\[][ \t]*${NUMERIC_DATE}[ \t]*[)\]]${END}`, "uy") },
  { kind: "unit", first: /[\p{L}µ/%\d×*]/u, pattern: new RegExp(String.raw`${UNIT_PATTERN}${END}`, "iuy") },
  // Titers ("1:160", "<1:80"), plus grades ("2+") and numbers, perhaps
  // with a unit or a flag glued on ("19mg/dL", "95L", "1.8(H)", "6.1*").
  { kind: "value", first: /[\d<>≤≥]/, pattern: new RegExp(String.raw`(?:${COMPARATOR}[ \t]?)?1[ \t]?:[ \t]?\d+${END}`, "uy"), either: true },
  { kind: "value", first: /[1-4]/, pattern: new RegExp(String.raw`[1-4]\+${END}`, "uy") },
  { kind: "note", first: /\d/, pattern: new RegExp(String.raw`(?:[5-9]|\d{2,})\+${END}`, "uy") },
  {
    kind: "value",
    first: /[<>≤≥]/,
    pattern: new RegExp(String.raw`${COMPARATOR}[ \t]?-?(?:${SCIENTIFIC}|${NUM})${GLUED}`, "uy"),
    either: true,
  },
  { kind: "value", first: /[-\d]/, pattern: new RegExp(String.raw`-?(?:${SCIENTIFIC}|${NUM})${GLUED}`, "uy") },
  // An HbA1c in the other standard's units, named, says again what the value says ("58 (DCCT 7.5%)", "6.5% [IFCC 48 mmol/mol]").
  { kind: "gloss", first: /[([]/, pattern: new RegExp(String.raw`[(\[][ \t]*(?:DCCT|NGSP|IFCC)[ \t]*:?[ \t]*\d{1,3}(?:[.,]\d{1,2})?[ \t]*(?:%|mmol\/mol)?[ \t]*[)\]]${END}`, "uy") },
  { kind: "gloss", first: /[([]/, pattern: new RegExp(String.raw`[(\[][ \t]*(?:${RESULT_QUALIFIERS}[ \t]+)?(?:${RESULT_WORDS})[ \t]*[)\]]${END}`, "iuy") },
  { kind: "value", first: /\p{L}/u, pattern: new RegExp(String.raw`(?:${RESULT_QUALIFIERS}[ \t]+)?(?:${RESULT_WORDS})${END}`, "iuy"), either: true },
  { kind: "flag", first: /[↑▲↓▼HL]/, pattern: new RegExp(String.raw`(?:${ARROWS})${END}`, "uy") },
  {
    kind: "flag",
    first: /[([*!+A-Z]/,
    pattern: new RegExp(
      String.raw`(?:[(\[][ \t]*(?:${FLAG_LETTERS})[ \t]*[)\]]|\*(?:${FLAG_LETTERS})\*|(?:${FLAG_LETTERS})\*|\*(?:${FLAG_LETTERS})|!+|\*{1,3}|${PLUSES}|${FLAG_LETTERS})${END}`,
      "uy",
    ),
  },
  { kind: "flag", first: /[([\p{L}]/u, pattern: new RegExp(String.raw`(?:[(\[][ \t]*(?:${FLAG_WORDS})[ \t]*[)\]]|(?:${FLAG_WORDS}))${END}`, "iuy") },
  // A star set against the number it marks ("*9").
  { kind: "flag", first: /\*/, pattern: /\*{1,3}(?=[<>]?\d)/uy },
];
// Between lexemes: blanks, list punctuation, a dash or bar standing alone ("212 mg/dL - Reference: 70-99"),
// and a table's rule an OCR read as underscores.
const GAP = /(?:[\s,;|]|[-–—](?=\s)|_+(?=\s|$))*/y;
const OTHER = /[^\s]+/y;

// The patterns that may start at a character, found once for each character.
const STARTING = new Map<string, readonly Pattern[]>();
function startingWith(char: string): readonly Pattern[] {
  let patterns = STARTING.get(char);
  if (!patterns) STARTING.set(char, (patterns = PATTERNS.filter(({ first }) => first.test(char))));
  return patterns;
}

// The patterns that need what the text does not print.
const NEEDING = PATTERNS.filter(({ needs }) => needs);
const lackedBy = (text: string) => NEEDING.filter(({ needs }) => !needs!.test(text));

function lexemeAt(text: string, at: number, lacked: readonly Pattern[]): Lexeme {
  for (const candidate of startingWith(text[at])) {
    if (lacked.length > 0 && lacked.includes(candidate)) continue;
    const { kind, pattern, either, labelled, refuse } = candidate;
    pattern.lastIndex = at;
    const found = pattern.exec(text);
    if (found && found[0].length > 0 && !refuse?.(found[0])) {
      // Set one by one, not spread in: a lexeme is made for every stretch of every text read.
      const lexeme: Lexeme = { kind, text: found[0].trim(), start: at, end: at + found[0].length };
      if (either) lexeme.either = either;
      if (labelled) lexeme.labelled = labelled;
      return lexeme;
    }
  }
  OTHER.lastIndex = at;
  const word = OTHER.exec(text)![0];
  return { kind: isUnit(word) ? "unit" : "other", text: word, start: at, end: at + word.length };
}

// Reports repeat the same cell texts ("mg/dL", "H", "Negative") row after
// row, and a row's cells are read more than once: each text is lexed once.
/** The lexemes of a text, in order. */
export const lex: (text: string) => readonly Lexeme[] = memoized((text) => lexemesOf(text));

/** The first lexemes of a text, no more than `most`: those `lex` gives first, the rest of the text left unread. */
export const firstLexemes = (text: string, most: number): readonly Lexeme[] => lexemesOf(text, most);

function lexemesOf(text: string, most = Infinity): readonly Lexeme[] {
  const lexemes: Lexeme[] = [];
  const lacked = lackedBy(text);
  let at = 0;
  while (lexemes.length < most) {
    GAP.lastIndex = at;
    at += GAP.exec(text)![0].length;
    if (at >= text.length) break;
    const lexeme = lexemeAt(text, at, lacked);
    lexemes.push(lexeme);
    at = lexeme.end;
  }
  return lexemes;
}

const NOTE = new RegExp(String.raw`^(?:${NOTE_WORDS})$`, "i");

/** Whether a whole text is a note standing where a value should be ("See Note", "Pending", "QNS"). */
export const isNote = (text: string) => NOTE.test(text.trim());

// Notes saying the lab gave no result at all: the test was not done, or the sample could not be tested.
const NO_RESULT = /^(?:test not performed|not performed|cancell?ed|canceled|tnp|qns)$/i;
/** Whether a note says that the test has no result ("QNS", "TNP", "Cancelled"), as "Pending" or "See Note" do not. */
export const saysNoResult = (text: string) => NO_RESULT.test(text.trim());

/** Whether a whole text is one flag. */
export function isFlag(text: string): boolean {
  const lexemes = lex(text);
  return lexemes.length === 1 && lexemes[0].kind === "flag";
}

/**
 * Why a row is held whose labelled references run on under it in a table
 * that also prints such a line with no row above it: its cells are set
 * about the middle of their lines, and the lines under a row may be the
 * next row's as well as its own.
 */
export const REFERENCE_AROUND_ROW = "its reference runs over lines above and below it, which cannot be told apart from the next row's";

/** Why a row under words its results may begin with ("Not" over "Detected"), which no row beside them took, is held. */
export const WORDS_ABOVE_RESULTS = "the line above it prints words its results may begin with";

/** Why a row whose unit is cut at its slash ("mmol/" over "L"), the rest of it apart from its row, is held. */
export const UNIT_CUT = "its unit is cut over more than one line, and the rest of it is printed apart from its row";

/** A unit's start cut at its slash ("mmol/", "x10^3/", "lakhs/"), as a narrow cell wraps it. */
export const cutAtSlash = (text: string) => text.trim().endsWith("/") && /\p{L}/u.test(text);

/** A word of negation alone, as a narrow cell cuts a result it begins ("Not" of "Not Detected", "Non-" of "Non-Reactive"). */
export const isNegationWord = (text: string) => /^(?:not|non-?|no)$/i.test(text.trim());

/** A text of labelled references only ("Female: 11.6-15.0 g/dL"), perhaps with their unit: the rest of a reference printed above. */
export function isLabelledReference(text: string): boolean {
  const labelled = (lexeme: Lexeme) => lexeme.kind === "reference" && lexeme.labelled === true;
  // Whole lines are asked, and most start with something else: the first lexeme tells them without the rest.
  const [first] = firstLexemes(text, 1);
  return first !== undefined && labelled(first) && lex(text).every((lexeme) => labelled(lexeme) || lexeme.kind === "unit");
}

/** Whether a row's text ends in a labelled reference, perhaps with a unit or flag after it: the first of a list of groups. */
export function endsInLabelledReference(text: string): boolean {
  const last = lex(text).filter((lexeme) => lexeme.kind !== "unit" && lexeme.kind !== "flag").pop();
  return last?.kind === "reference" && last.labelled === true;
}

// A finding printed against a reference that expects none: "Reactive"
// beside "Non-Reactive", "2+" beside "Negative". A lab prints its flag
// beside these, a copied portal page often loses it; either way it is abnormal.
const FINDING =
  /^(?:positive|pos|reactive|detected|present|[1-4]\+|positiv|schwach positiv|nachweisbar|positif|présente?|présence|détectée?|positiv[oa]|presente|detectad[oa]|rilevat[oa]|reactiv[oa]|reagente|reattiv[oa]|positief|aanwezig|aangetoond)$/iu;
const NONE_EXPECTED =
  /^(?:negative|neg|non[- ]?reactive|not detected|none detected|none seen|absent|negativ|nicht nachweisbar|négati(?:f|ve)|absente?|absence|non détectée?|negativ[oa]|ausente|assente|no detectad[oa]|não detectad[oa]|non rilevat[oa]|no reactiv[oa]|não reagente|non reattiv[oa]|negatief|afwezig|niet aangetoond)$/iu;
/** Whether a value is a count too high to count ("TNTC"): above any upper limit. */
export const isUncountable = (value: string) => /^(?:tntc|too numerous to count)$/i.test(value.trim());

/** A count printed as a range ("11-20", "0-2"), as urine sediments are. */
export const isCountRange = (lexeme: Lexeme) => lexeme.kind === "reference" && /^\d+[ \t]*[-–][ \t]*\d+$/.test(lexeme.text);

export const isFindingWhereNoneExpected = (value: string, reference: string) =>
  FINDING.test(value.trim()) && NONE_EXPECTED.test(reference.trim());

// Words a status, site or method column prints: never a unit, value or flag.
const STATUS_WORDS = /^(?:final|corrected|preliminary|prelim|amended|verified|completed?|resulted)$/i;
export const isStatusWord = (text: string) => STATUS_WORDS.test(text);

/** A text of two result words or more and nothing else ("Negative Negative", "Positive Negative"). */
export function printsSeveralResultWords(text: string): boolean {
  const lexemes = lex(text);
  return lexemes.length > 1 && lexemes.every((lexeme) => lexeme.either && !/\d/.test(lexeme.text));
}

const RESULT_WORD = new RegExp(String.raw`^(?:${RESULT_QUALIFIERS}|${RESULT_WORDS})$`, "iu");
/**
 * A word a reference prints before the label of a result's range that is no
 * unit, flag nor result word ("Index" of "Index Equivocal Negative: <0.90"):
 * a copy ran another column's cells into the reference.
 */
export function wordBeforeResultLabel(text: string): string | undefined {
  for (const { labelled, text: range } of lex(text)) {
    if (!labelled || !range.includes(":")) continue;
    const words = range.slice(0, range.indexOf(":")).trim().split(/\s+/);
    if (words.length < 2 || !RESULT_WORD.test(words[words.length - 1])) continue;
    const stray = words.slice(0, -1).find((word) => !RESULT_WORD.test(word) && !isUnit(word) && !isFlag(word));
    if (stray) return stray;
  }
  return undefined;
}
