// Lab values written in sentences, as a doctor's letter or a portal message
// gives them: "Your cholesterol came back at 245", "the A1c is 6.8 %, up
// from 6.1 %". A sentence says less than a row (no range, its words may
// qualify the number), so each value found is held for the review, never
// stored as read. The value is the first number after the test's name and
// its verb; a later one ("up from 6.1") is an earlier result.
import { NUM, RANGE_WORDS, type ParsedLabResult } from "../labResult";
import { allMatches } from "../matches";
import { memoized } from "../memo";
import type { NameGate } from "../personalInfo";
import { isLabLikeRow } from "./furniture";
import { heldFor, type PrintedRow } from "./rowReader";
import { UNIT_PATTERN } from "./units";

// Tests a letter names in words, as patients and doctors write them.
const TESTS = [
  "total cholesterol",
  "ldl(?:[ -]cholesterol)?",
  "hdl(?:[ -]cholesterol)?",
  "cholesterol",
  "triglycerides?",
  "hemoglobin a1c",
  "haemoglobin a1c",
  "hba1c",
  "hgba1c",
  "a1c",
  "fasting glucose",
  "blood sugar",
  "glucose",
  "tsh",
  "free t4",
  "t4",
  "vitamin d",
  "vitamin b-?12",
  "b12",
  "folate",
  "ferritin",
  "iron",
  "hemoglobin",
  "haemoglobin",
  "hematocrit",
  "platelets?(?: count)?",
  "white (?:blood )?(?:cell )?count",
  "(?:white|red) blood cells?(?: count)?",
  "wbc",
  "rbc",
  "creatinine",
  "e?gfr",
  "kidney function",
  "potassium",
  "sodium",
  "calcium",
  "magnesium",
  "psa",
  "alt",
  "ast",
  "bilirubin",
  "albumin",
  "inr",
  "crp",
  "esr",
  "uric acid",
  "insulin",
  "cortisol",
  "testosterone",
  "estradiol",
  "bun",
  "urea",
  "troponin",
  "bnp",
].join("|");
const NOUN = String.raw`(?:[ \t]+(?:level|levels|count|value|result|reading|number))?`;
// A change to the value: "rose to", "has come down to", "has improved to", "is down to".
const CHANGE = String.raw`(?:(?:has|have|had)[ \t]+)?(?:rose|risen|fell|fallen|dropped|climbed|improved|increased|decreased|gone[ \t]+(?:up|down)|went[ \t]+(?:up|down)|come[ \t]+(?:up|down)|came[ \t]+(?:up|down)|is[ \t]+(?:up|down)|was[ \t]+(?:up|down))[ \t]+to`;
const VERB = String.raw`(?:${CHANGE}|is|was|were|are|came[ \t]+back(?:[ \t]+(?:at|as))?|came[ \t]+in[ \t]+at|measured(?:[ \t]+at)?|reads?|of|at|is[ \t]+now|was[ \t]+now|now|=|:)`;
// How the sentence qualifies the number before it: "about 245", "a bit high at 245", "elevated at 245".
const QUALIFIER = String.raw`(?:(?:a[ \t]+bit|a[ \t]+little|slightly|mildly|very|still)[ \t]+)?(?:high|low|elevated|raised|normal|up|down)[ \t]+(?:at|to)[ \t]+`;
const ABOUT = String.raw`(?:${QUALIFIER})?(?:(?:about|around|approximately|just|only|still)[ \t]+)?`;
const VALUE = String.raw`((?:[<>≤≥][ \t]?)?-?(?:${NUM}))`;
// The whole number, perhaps with its unit; a number counting something else
// ("3 months", "2 tablets", "3 times higher") is no value.
const OTHER_COUNTS = String.raw`times?|months?|weeks?|days?|years?|hours?|minutes?|tablets?|pills?|doses?|capsules?|units?|mg|mcg|g|kg|lbs?|pounds?|points?|percent`;
// The first limit of a range ("150-400") is no value either.
const AFTER = String.raw`(?![\d.,]*\d)(?![ \t]*(?:[-–]|to)[ \t]*\d)(?:[ \t]*(${UNIT_PATTERN}))?(?![ \t]*(?:${OTHER_COUNTS})(?![\p{L}]))`;
// A test's abbreviation in brackets after its name in words names it: "thyroid (TSH) was 6.2".
// The verb may be left out, as notes are written: "Potassium 5.4 - slightly high".
// Which of the test a list after its name gives: "Cholesterol: total 224, LDL 151".
const WHICH = String.raw`(?:(total|free|fasting|random|direct|indirect)[ \t]+)?`;
// Without a verb, "up to" before a number gives a limit ("valid for triglycerides up to 800 mg/dL").
const NO_VERB = String.raw`[ \t]+(?!up[ \t]+to[ \t])`;
const SENTENCE_VALUE = new RegExp(String.raw`(?<![\p{L}\p{N}])(${TESTS})\)?${NOUN}(?:[ \t]+${VERB}[ \t]*|:[ \t]*|${NO_VERB})${WHICH}${ABOUT}${VALUE}${AFTER}`, "giu");
// The short forms notes and messages write tests in ("Na 139, K 4.1, Cr 1.1", "Hgb 10.8 stable"), as
// written: in other letters they are words of their own ("na czczo", "ok").
const SHORT_FORMS = ["Na", "K", "Cl", "Cr", "Mg", "Hgb", "Hb", "Hct", "Plts?", "Trigs?", "TG", "Chol", "Alb"].join("|");
const SHORT_FORM_VALUE = new RegExp(String.raw`(?<![\p{L}\p{N}])(${SHORT_FORMS})(?:[ \t]+(?:is|was|=|of|at)[ \t]*|:[ \t]*|${NO_VERB})()${ABOUT}${VALUE}${AFTER}`, "gu");

// A test the list above lacks, named in capitals after "your" or "the" as a
// letter names a result it copies ("Your Vitamin D, 25-Hydroxy came back at
// 52.9 ng/mL", "The Neutrophils (Absolute) was 5.2"): a value to hold too.
const NAME_WORD = String.raw`[\p{L}\p{N}(][\p{L}\p{N}'()/-]*`;
const NAMED_VALUE = new RegExp(
  String.raw`(?<![\p{L}\p{N}])(?:[Yy]our|[Tt]he)[ \t]+(\p{Lu}[\p{L}\p{N}'()/-]*(?:,?[ \t]+${NAME_WORD}){0,4}?)[ \t]+(?:came[ \t]+back(?:[ \t]+(?:at|as))?|came[ \t]+in[ \t]+at|was|is|were|measured(?:[ \t]+at)?)[ \t]*${ABOUT}${VALUE}${AFTER}`,
  "gu",
);

// Tests as letters in the other languages the reader knows name them
// (German, French, Spanish, Italian), and a few more in English.
const TESTS_IN_WORDS = [
  TESTS,
  "lactate",
  "nt-?pro-?bnp",
  "hb",
  // German
  "kreatinin",
  "kalium",
  "natrium",
  "h[äa]moglobin",
  "blutzucker",
  "glukose",
  "n[üu]chternglukose",
  "leukozyten",
  "thrombozyten",
  "harnstoff",
  "harns[äa]ure",
  "(?:ldl-|hdl-)?cholesterin",
  "triglyzeride",
  "laktat",
  // French
  "cr[ée]atinine",
  "cr[ée]atinin[ée]mie",
  "kali[ée]mie",
  "natr[ée]mie",
  "calc[ée]mie",
  "h[ée]moglobine",
  "glyc[ée]mie",
  "ferritine",
  "leucocytes",
  "plaquettes",
  "ur[ée]e",
  "(?:ldl-|hdl-)?cholest[ée]rol",
  "triglyc[ée]rides",
  "troponine",
  "albumine",
  // Spanish and Italian
  "creatinina",
  "potasio",
  "potassio",
  "potasemia",
  "sodio",
  "hemoglobina",
  "emoglobina",
  "glucemia",
  "glicemia",
  "glucosa",
  "ferritina",
  "leucocitos",
  "leucociti",
  "plaquetas",
  "piastrine",
  "colesterol(?:o)?",
  "triglic[ée]ridos",
  "trigliceridi",
  "lactato",
  "troponina",
  "alb[úu]mina",
].join("|");
// A sentence of a language whose verbs the pattern above does not know: the
// test's name, a few words ("stieg am dritten Tag auf", "était à"), then a
// value printed with its unit. A word of the gap naming a test of its own
// ends it ("Kreatinin und Harnstoff lagen bei 2,1 mg/dl"), as a comma or any
// mark but a blank does.
const GAP_WORDS = 8;
const GAP_WORD = String.raw`(?!(?:${TESTS_IN_WORDS})(?![\p{L}]))\p{L}[\p{L}'’-]*`;
// A change gives the later value: "fell from 6840 to 2150 pg/mL", "fiel von 5400 auf 1900 pg/ml".
const CHANGED_FROM = String.raw`(?:(?:${NUM})(?:[ \t]*(?:${UNIT_PATTERN}))?[ \t]+(?:to|auf|à|a|al)[ \t]+)?`;
// A test named in words of any of those languages, its value after it and
// then a mark that ends a note's item ("emoglobina 12,4; glicemia 95;", "Kalium 5,3 ↑ (vorher 4,9)").
const NAMED_ITEM = new RegExp(
  String.raw`(?<![\p{L}\p{N}])(${TESTS_IN_WORDS})(?:[ \t]*:[ \t]*|[ \t]+)${VALUE}(?![\d.,]*\d)(?=[ \t]*(?:[;.]|,[ \t]|[↑↓][ \t]*\(|\((?:alt|bass|hoch|niedrig|élevé|bas|alto|bajo)|$))`,
  "giu",
);
const WORDS_THEN_VALUE = new RegExp(
  String.raw`(?<![\p{L}\p{N}])(${TESTS_IN_WORDS})((?:[ \t]+${GAP_WORD}){0,${GAP_WORDS}}?)[ \t]+${CHANGED_FROM}${VALUE}(?![\d.,]*\d)(?![ \t]*[-–][ \t]*\d)[ \t]*(${UNIT_PATTERN})`,
  "giu",
);
// Words that make the number a goal, wherever they stand in the gap ("keep
// your LDL-Cholesterin unter 70"), or a limit, right before it ("if the
// potassium rises above 5.5 mmol/L", "la glucemia entre 80 y 130 mg/dL"), a
// small word after them ("up to", "less than", "inférieure à", "por debajo de").
const GOAL_WORDS = new Set(["goal", "target", "aim", "keep", "ziel", "zielwert", "halten", "objectif", "cible", "maintenir", "objetivo", "mantener", "obiettivo", "mantenere"]);
const LIMIT_WORDS = new Set(
  [
    "above below under over up less greater more than between within beyond exceed exceeds exceeding",
    "unter über oberhalb unterhalb zwischen bis überschreitet",
    "sous dessus dessous inférieur inférieure supérieur supérieure moins plus entre dépasse",
    "debajo encima menor mayor inferior superior más supera sotto sopra inferiore superiore oltre meno più tra fra",
  ]
    .join(" ")
    .split(" "),
);
const AFTER_LIMIT = new Set(["to", "than", "als", "à", "a", "de", "di", "del"]);

function namesALimit(gap: string): boolean {
  const words = gap.toLowerCase().trim().split(/[ \t]+/);
  const [last, before] = [words[words.length - 1] ?? "", words[words.length - 2] ?? ""];
  return words.some((word) => GOAL_WORDS.has(word)) || LIMIT_WORDS.has(last) || (AFTER_LIMIT.has(last) && LIMIT_WORDS.has(before));
}

/** A sentence's value as a row to hold, with the test's name, or nothing. */
export type ProseRow = PrintedRow;

const capitalised = (name: string) => name.charAt(0).toUpperCase() + name.slice(1);

// A sentence listing a test's values with one unit at its end: "Hb on
// admission was 8.9, after transfusion 9.6 and on discharge 10.4 g/dL",
// "Kalium 5,9 - 5,1 - 4,4 mmol/l", "creatinine 2.4 → 1.8 → 1.3". The unit
// is each value's. A number of a date, a time or a ratio ("12/03", "08:00")
// is none of them.
const LISTED = String.raw`(?:${NUM})(?![\d.,]*\d)(?![ \t]*[/:][ \t]*\d)`;
// The first limit of a range ("3.5-5.1") ends a list of words or arrows.
const NO_RANGE = String.raw`(?![ \t]*[-–][ \t]*\d)`;
// A list may date its values ("Kalium am 12.03.2025 5,9, am 14.03.2025 5,1 mmol/l", "HbA1c 03/2025 7.9, 06/2025 7.1 %").
const LIST_DATE = String.raw`\d{1,2}[./]\d{1,2}[./](?:\d{4}|\d{2})?|\d{1,2}/\d{4}`;
const LIST_DATES = new RegExp(String.raw`(?<![\d.,/])(?:${LIST_DATE})(?![\d.,/]*\d)`, "g");
const LIST_LEAD = String.raw`(?<![\p{L}\p{N}])(${TESTS_IN_WORDS})((?:[ \t]+(?:${GAP_WORD}|${LIST_DATE})){0,${GAP_WORDS}}?)[ \t]*:?[ \t]+`;
const LIST_UNIT = String.raw`[ \t]*(${UNIT_PATTERN})`;
// Between values of words, a comma or "and", and perhaps the words or the date of when each was drawn ("à l'entrée, puis à").
const LIST_GAP = String.raw`,?[ \t]+(?:(?:\p{L}[\p{L}'’-]*|${LIST_DATE}),?[ \t]+){0,5}`;
// Each with what every list of its kind prints, so that a line printing none is not searched for it.
const ARROW = /[→⟶➔⇒]|->|=>/u;
const DASH = /[ \t][-–—][ \t]/g;
const dashes = (line: string) => line.match(DASH)?.length ?? 0;
const LISTS: ReadonlyArray<{ regex: RegExp; printedIn: (line: string) => boolean }> = [
  { regex: new RegExp(String.raw`${LIST_LEAD}(${LISTED}${NO_RANGE}(?:${LIST_GAP}${LISTED}${NO_RANGE}){1,7})${LIST_UNIT}`, "giu"), printedIn: () => true },
  // Two numbers between dashes are a range: a list of dashes has three at least.
  { regex: new RegExp(String.raw`${LIST_LEAD}(${LISTED}(?:[ \t]+[-–—][ \t]+${LISTED}){2,7})${LIST_UNIT}`, "giu"), printedIn: (line) => dashes(line) >= 2 },
  // Arrows give a value's course, with its unit or none.
  {
    regex: new RegExp(
      String.raw`${LIST_LEAD}((?:[<>≤≥][ \t]?)?${LISTED}${NO_RANGE}(?:[ \t]*(?:→|⟶|➔|->|=>|⇒)[ \t]*(?:[<>≤≥][ \t]?)?${LISTED}${NO_RANGE}){1,7})(?:${LIST_UNIT})?`,
      "giu",
    ),
    printedIn: (line) => ARROW.test(line),
  },
];
// A value of a list found whole already; a comparator is a value's, never an arrow's head ("->").
const LISTED_VALUE = /(?:(?<![-=])[<>≤≥][ \t]?)?\d(?:[\d.,\u202F\u2009]*\d)?/gu;
// What may stand between two values of a list: "and", "then", and when the next was drawn ("after transfusion", "on discharge").
const LIST_WORDS = new Set(
  [
    "and then later after before on at in of the a an day days week weeks month next following last repeat repeated repeats follow-up admission discharge transfusion dialysis treatment surgery today yesterday now morning evening night second third fourth",
    "und dann danach später nach vor bei am im der die dem den tag tage tagen woche wochen kontrolle aufnahme entlassung transfusion dialyse behandlung operation heute gestern morgens abends zweiten dritten",
    "et puis ensuite après avant à au la le les l'entrée l'admission lors de du jour jours semaine contrôle entrée sortie transfusion dialyse traitement aujourd'hui hier matin soir",
    "y e luego después antes tras al a en el la los del día días semana control ingreso alta transfusión diálisis tratamiento hoy ayer mañana tarde poi dopo prima il lo giorno giorni settimana controllo ricovero dimissione trasfusione oggi ieri sera",
  ]
    .join(" ")
    .split(" "),
);
// Or words of any kind after one of when ("nach Rehydrierung bei", "after the second transfusion").
const WHEN_WORDS = new Set("after before on at in nach vor bei am im après avant à au lors tras después antes al en dopo prima".split(" "));
const JOINING_WORDS = new Set("and then und dann danach et puis ensuite y e luego poi".split(" "));
function saysWhen(words: readonly string[]): boolean {
  const rest = words.slice(words.findIndex((word) => !JOINING_WORDS.has(word)));
  return words.every((word) => LIST_WORDS.has(word)) || WHEN_WORDS.has(rest[0]);
}
// Words that make a sentence's numbers a reference: "El rango de referencia de glucemia es de 3,9 a 5,5 mmol/L".
const REFERENCE_WORDS = new Set(["reference", "referenz", "referenzbereich", "referenzwert", "référence", "usuelles", "referencia", "riferimento"]);
// And a list's numbers limits or goals too: "Normal range 3.5 - 4.5 - 5.5 mmol/L", "targets of 7, 7.5 and 8 %".
const NO_LIST_WORDS = new Set(["range", "normal", "targets", "goals", "limits", "norm", "normbereich", "normwert", "normale", "normales", "normali"]);
const RANGE_WORD = new RegExp(String.raw`^(?:${RANGE_WORDS}|to)$`);
const wordsOf = (text: string) => text.toLowerCase().match(/\p{L}[\p{L}'’-]*/gu) ?? [];
const namesAReference = (words: readonly string[]) => words.some((word) => REFERENCE_WORDS.has(word));
const namesGoals = (words: readonly string[]) => namesAReference(words) || words.some((word) => NO_LIST_WORDS.has(word) || GOAL_WORDS.has(word));

// The values of a list, if the words between them only join them or say when each was drawn.
function listedValues(printed: string): string[] | undefined {
  // A date is no value; it says when the value after it was drawn, as words may.
  const list = printed.replace(LIST_DATES, (date) => " ".repeat(date.length));
  const values = allMatches(LISTED_VALUE, list);
  const gaps = values.slice(1).map((value, index) => list.slice(values[index].index + values[index][0].length, value.index));
  // A word between limits alone makes a range ("3,5 à 5,1", "80 a 130").
  const joins = (gap: string) => {
    const words = wordsOf(gap);
    const range = !/,/.test(gap) && words.length === 1 && RANGE_WORD.test(words[0]);
    return /[,→⟶➔>⇒–—-]|\p{L}/u.test(gap) && !range && saysWhen(words) && gap.search(TEST_IN_WORDS) < 0;
  };
  return gaps.every(joins) ? values.map((value) => value[0]) : undefined;
}

// The sentence's words before the test's name: "aim to keep your glucose 80 and 130 mg/dL" names no values.
const clauseBefore = (line: string, at: number) => line.slice(0, at).split(/[.;!?]/).pop() ?? "";

// Every list joins its values by a comma, an arrow, a word of joining, or dashes.
const LIST_JOIN = /,[ \t]|[→⟶➔⇒]|->|=>|[ \t](?:and|und|et|y|e|then|dann|danach|puis|ensuite|luego|poi)[ \t]/iu;
const mayList = (line: string) => LIST_JOIN.test(line) || dashes(line) >= 2;

// A line is asked for its lists and sentences by each reader of it (the
// table reader's look for prose beside its rows, the text layouts, the look
// for a sentence over rows, a sentence wrapped onto the next line): each
// line is read once.
/** Each value a list of the line gives (see LISTS), as rows of the test's name. */
const listRows: (line: string) => readonly ProseRow[] = memoized((line) => {
  if (!mayList(line)) return [];
  return LISTS.flatMap(({ regex, printedIn }) => (printedIn(line) ? allMatches(regex, line) : [])).flatMap((found) => {
    const [printed, test, lead, list, unit = ""] = found;
    // A limit's word stands between the test's name and its numbers ("glucose between 80 and 130"), a goal's anywhere before them.
    const leadWords = wordsOf(lead);
    if (leadWords.some((word) => LIMIT_WORDS.has(word)) || namesGoals([...leadWords, ...wordsOf(clauseBefore(line, found.index))])) return [];
    const values = listedValues(list);
    if (!values) return [];
    const name = capitalised(test.replace(/\s+/g, " "));
    return values.map((value) => ({ name, cells: [{ text: value + (unit ? " " + unit : "") }], printed: printed.trim(), layout: "text" as const, context: "Sentence: " + line.trim().slice(0, 200) }));
  });
});

/** The values a line of prose gives, one per test it names or each of a list, each a row to hold. */
export const proseRows: (line: string) => readonly ProseRow[] = memoized((line) => {
  // Every pattern ends in a number: a line without a digit gives none.
  if (!/\d/.test(line)) return [];
  // A list gives all its values; a value a sentence names alone of the same test is the list's first.
  const rows = [...listRows(line)];
  const named = new Set(rows.map((row) => row.name.toLowerCase()));
  // Each match as the test's name, which of it, the value and its unit.
  const sentences = [SENTENCE_VALUE, SHORT_FORM_VALUE].flatMap((pattern) => allMatches(pattern, line).map((found) => [found[0], found[1], found[2] || undefined, found[3], found[4]] as const));
  const namedValues = allMatches(NAMED_VALUE, line).map((found) => [found[0], found[1], undefined, found[2], found[3]] as const);
  const inWords = allMatches(WORDS_THEN_VALUE, line)
    .filter((found) => !namesALimit(found[2]) && !namesAReference([...wordsOf(found[2]), ...wordsOf(clauseBefore(line, found.index))]))
    .map((found) => [found[0], found[1], undefined, found[3], found[4]] as const);
  const items = allMatches(NAMED_ITEM, line).map((found) => [found[0], found[1], undefined, found[2], undefined] as const);
  for (const [printed, test, which, value, unit] of [...sentences, ...namedValues, ...inWords, ...items]) {
    const spaced = test.replace(/\s+/g, " ");
    const name = which ? `${capitalised(which)} ${spaced.toLowerCase()}` : capitalised(spaced);
    if (named.has(name.toLowerCase())) continue;
    named.add(name.toLowerCase());
    const cells = [{ text: value + (unit ? " " + unit : "") }];
    rows.push({ name, cells, printed: printed.trim(), layout: "text", context: "Sentence: " + line.trim().slice(0, 200) });
  }
  return rows;
});

/**
 * The values a sentence wrapped from this line onto the next gives ("Your
 * hemoglobin A1c was" over "7.2%, which is down"): those of neither line alone.
 */
// A line of a sentence, not a test's name over its cells ("Gamma Glutamyl Transferase" over "212 HH U/L 8-61").
const SENTENCE_WORDS = 6;

export function wrappedProseRows(line: string, next: string): ProseRow[] {
  if (/[.!?:]\s*$/.test(line) || !/\d/.test(next) || line.trim().split(/\s+/).length < SENTENCE_WORDS) return [];
  const [first, second] = [line.trimEnd(), next.trim()];
  const alone = new Set(proseRows(first).map((row) => row.printed));
  // A value the next line gives alone is its own ("your vitamin" over "B12 was 180 pg/mL" gives "B12" there).
  const nextValues = new Set(proseRows(second).map((row) => row.cells[0].text));
  return proseRows(`${first} ${second}`).filter((row) => !alone.has(row.printed) && !second.includes(row.printed) && !nextValues.has(row.cells[0].text));
}

/** The values a line's sentences give, with those of a sentence it wraps onto the next line. */
export const sentenceRows = (line: string, next: string): ProseRow[] => [...proseRows(line), ...wrappedProseRows(line, next)];

/** Why a value read from a sentence is held. */
export const SENTENCE_REASON = "it is written in a sentence, not printed as a result";

/** A value read from a sentence, held for the review with its whole sentence, which may give more ("…, and 4.9 mmol/L when repeated"). */
export const heldSentence = (row: ProseRow): ParsedLabResult => ({ ...heldFor(row, SENTENCE_REASON), ...(row.context ? { context: row.context } : {}) });

const lower = (text: string) => text.toLowerCase();

// A result already read gives the sentence's value where it bears the value
// and names the test: a line of prose the table reader held as one text
// across its columns ("Your potassium was" "5.3").
const givenBy = (sentence: ParsedLabResult, result: ParsedLabResult) =>
  result.valueText === sentence.valueText && [result.testName, result.context].some((text) => lower(text).includes(lower(sentence.testName)));

// Words of small letters, as a sentence is made of and a table's row is not
// (its units and flags aside: "mg/dL", "mmol/L" are no words).
const SMALL_WORD = /(?<![\p{L}\p{N}/])\p{Ll}{2,}(?![\p{L}\p{N}/])/gu;
const SENTENCE_LEAST_WORDS = 2;
// Counted only as far as they must be: most lines of prose are long.
function sentenceWords(text: string): boolean {
  let words = 0;
  SMALL_WORD.lastIndex = 0;
  while (words < SENTENCE_LEAST_WORDS && SMALL_WORD.exec(text)) words++;
  SMALL_WORD.lastIndex = 0;
  return words >= SENTENCE_LEAST_WORDS;
}
const readsAsSentence = (line: string) => sentenceWords(line) && !isLabLikeRow(line);

const TEST_IN_WORDS = new RegExp(String.raw`(?<![\p{L}\p{N}])(?:${TESTS_IN_WORDS})(?![\p{L}\p{N}])`, "giu");
// Words in small letters of any length: a sentence's "à", "y", "de" among them.
const WORD_IN_SMALL = /(?<![\p{L}\p{N}/])\p{Ll}+(?![\p{L}\p{N}/])/gu;

/**
 * Whether a row's name is the words of a sentence around a test's name ("La
 * kaliémie était à", "Das Kreatinin stieg auf"), not a test's name of words
 * in small letters ("White cell count", "Glucose, fasting", "Potassium serum").
 */
const namedInWords = (name: string) => (name.replace(TEST_IN_WORDS, " ").match(WORD_IN_SMALL)?.length ?? 0) >= SENTENCE_LEAST_WORDS;

const spacedLower = (text: string) => lower(text).replace(/\s+/g, " ");
// Rows named by a list's test, perhaps with its first values or the words
// before it ("Kalium 5,9 - 5,1" 4,4 mmol/l, "Im Verlauf Harnstoff" 96,1), are the list's.
function namedByList(line: string, names: readonly string[]): boolean {
  const lists = listRows(line).map((row) => ({ test: spacedLower(row.name), printed: spacedLower(row.printed) }));
  const ofList = (name: string) => lists.some((list) => list.printed.includes(name) || name.endsWith(list.test));
  return lists.length > 0 && names.every((name) => ofList(spacedLower(name)));
}

/**
 * Whether a line the row reader read rows from (their `names`) is a sentence
 * instead: a row is named by a list's first values, or by a sentence's words around a test's name ("La
 * kaliémie était à" 5,8 mmol/l), or its rows could only be held (`allHeld`)
 * and miss a test the sentence names ("contre" 7,1 % of "L'HbA1c était de
 * 7,9 % contre 7,1 %"). A row named as the sentence names its test stays.
 */
export function isSentenceOverRows(line: string, names: readonly string[], allHeld: () => boolean): boolean {
  if (names.length === 0) return false;
  if (namedByList(line, names)) return true;
  const inWords = names.some(namedInWords);
  if (!inWords && !sentenceWords(line)) return false;
  const sentences = proseRows(line);
  if (sentences.length === 0) return false;
  const rowNames = new Set(names.map(lower));
  return inWords || (!isLabLikeRow(line) && sentences.some((row) => !rowNames.has(lower(row.name))) && allHeld());
}

/**
 * The values the sentences of a text give beside the results a table reader
 * took from its pages (a letter's "the creatinine rose to 2.4 mg/dL" above
 * its table of results), each held as the text layouts hold them. A line that
 * reads as a table's row is the table's, read or counted there.
 */
export function sentencesBeside(text: string, read: readonly ParsedLabResult[], gate: NameGate): ParsedLabResult[] {
  const lines = text.split("\n");
  return lines.flatMap((line, index) => {
    const next = lines[index + 1] ?? "";
    // The value of a sentence may stand on the next line ("Das Kreatinin stieg bis auf" over "2,4 mg/dl an").
    // A list of a test's values may print no word in small letters ("Kalium 5,9 - 5,1 - 4,4 mmol/l").
    if (!/\d/.test(line + next) || !(readsAsSentence(line) || listRows(line).length > 0)) return [];
    const sentences = sentenceRows(line, next).filter((row) => !gate.blocked(row.name)).map(heldSentence);
    return sentences.filter((sentence) => !read.some((result) => givenBy(sentence, result)));
  });
}
