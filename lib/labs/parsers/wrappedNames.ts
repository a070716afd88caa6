// A long test name wrapped over two lines without brackets ("Alkaline" over
// "Phosphatase 88 U/L 40-129", "Thyroid Stimulating" over "Hormone (TSH)
// 2.1 mIU/L", or the values on the first line and the rest of the name
// under it). A line of words above a row is the start of its name only
// when it reads as one: it ends on a word that names no test alone (an
// adjective such as "Alkaline", "Stimulating", "Total"), or the row's name
// starts with the head word of a test name ("Phosphatase", "Count"), is a
// last word and the short form in brackets ("Nitrogen (BUN)"), or is the
// short form alone ("(ALT)"). A
// section title ("Liver Function", "THYROID") or a test's own name above
// its short form ("Hemoglobin" over "Hgb 13.2 g/dL") is no part of it.

// Titles of a report's sections and panels.
export const PANEL_WORDS =
  /\b(?:panel|profile|cbc|cmp|bmp|count|differential|diff|urinalysis|chemistry|biochemistry|hematology|haematology|lipids?|metabolic|function|studies|coagulation|electrolytes|serology|immunology|endocrinology|screen|labs?|tests?|results|markers|examination)\b/i;
// A urinalysis's parts ("Macroscopic", "Microscopic") end as adjectives do, yet start no name.
const SECTION_WORDS =
  /^(?:thyroid|liver|kidney|renal|hepatic|cardiac|heart|diabetes|iron|urine|blood|inflammation|anemia|anaemia|bone|pancreas|allergy|hormones?|vitamins?|minerals?|general|routine|other|macroscopic|microscopic|microscopy|dipstick|sediment|physical|chemical)$/i;

// Words that start a name and end none: modifiers of a test name, and
// adjectives by their endings (some of which end nouns too: "Creatinine").
const NEVER_LAST = /^(?:mean|red|white|cell|blood|gamma|alpha|beta|anti|c-reactive)$/i;
const MODIFIER = /^(?:free|total|serum|plasma|fasting|random|direct|indirect|high|low|non-hdl|ldl|hdl|vitamin)$/i;
const ADJECTIVE = /(?:ing|yl|ic|ar|ed|ive|ous|ble|ent|ant)$/i;
const ADJECTIVE_OR_NOUN = /(?:ine|ate|al)$/i;
const NAME_START_WORD = (word: string) => NEVER_LAST.test(word) || MODIFIER.test(word) || ADJECTIVE.test(word) || ADJECTIVE_OR_NOUN.test(word);
// Head words a wrapped name's second line starts with, which name no test alone.
const HEAD_WORDS =
  /^(?:phosphatase|hormone|nitrogen|aminotransferase|transaminase|transferase|transpeptidase|dehydrogenase|kinase|antigen|antibod(?:y|ies)|rate|width|volume|count|concentration|clearance|peptide|factor|time|ratio|saturation|capacity|index|acid|binding|distribution|filtration|sedimentation|corpuscular|stimulating|esterase)\b/i;

// One word and the short form in brackets: the end of a long name ("Nitrogen (BUN)").
const ENDS_LONG_NAME = /^\p{L}[\p{L}-]*\s+\([\p{Lu}\p{N}/-]{2,}\)$/u;

const isCaps = (text: string) => /\p{Lu}{2}/u.test(text) && text === text.toUpperCase();

/** Whether a line of words is a section's title, not a part of a name. */
export function isSectionHeading(line: string): boolean {
  const text = line.trim();
  return PANEL_WORDS.test(text) || SECTION_WORDS.test(text);
}

// A short line of words, no section's title, in capitals only beside a name
// in capitals. A section's word may start a name whose rest starts with a
// head word ("Thyroid" over "Stimulating Hormone").
function mayWrap(line: string, name: string): boolean {
  const words = line.trim().split(/\s+/);
  if (words.length > 4 || PANEL_WORDS.test(line) || (SECTION_WORDS.test(line.trim()) && !HEAD_WORDS.test(name.trim()))) return false;
  return !isCaps(line) || isCaps(name);
}

const lastWord = (name: string) => name.trim().split(/\s+/).pop() ?? "";

/**
 * Whether the line of words `above` is the start of the name `name` of the
 * row below it. Before a table's first row or column titles a line of words
 * is as likely its title or the patient's name ("Sarah Vincent"): there only
 * the row's own name can tell.
 */
export function startsWrappedName(above: string, name: string, inTable = true): boolean {
  if (cutAtHyphen(above)) return /^\p{L}/u.test(name.trim());
  if (!above.trim().split(/\s+/).every((word) => /^\p{L}[\p{L}'-]*$/u.test(word)) || !mayWrap(above, name)) return false;
  const rest = name.trim();
  return HEAD_WORDS.test(rest) || ENDS_LONG_NAME.test(rest) || rest.startsWith("(") || (inTable && NAME_START_WORD(lastWord(above)));
}

/**
 * Whether the line of words `below` is the rest of the name `name` of the row
 * above it ("Alkaline 88 U/L" over "Phosphatase"). A line there may as well be
 * the next section's title, so it must follow a word no name ends with
 * ("White Blood" over "Cell Count"), or start with a head word or end a long
 * name and be no title. A sentence's end ("Specimen slightly hemolyzed.")
 * makes it the lab's comment.
 */
export function endsWrappedName(name: string, below: string): boolean {
  const rest = below.trim();
  if (cutAtHyphen(name)) return /^\p{L}/u.test(rest) && !/[.!?]$/.test(rest);
  if (!/^[\p{L}(]/u.test(rest) || /[.!?]$/.test(rest) || rest.split(/\s+/).length > 4 || (isCaps(rest) && !isCaps(name))) return false;
  if (NEVER_LAST.test(lastWord(name))) return true;
  return !isSectionHeading(rest) && (HEAD_WORDS.test(rest) || ENDS_LONG_NAME.test(rest));
}

/** Whether a line of words may be a line of a name wrapped in its cell, where it is printed says so: a few words, no sentence. */
export function mayBeNamePart(line: string): boolean {
  const words = line.trim().split(/\s+/);
  return words.length <= 4 && words.every((word) => /^[\p{L}(][\p{L}\p{N}'(),/-]*$/u.test(word));
}

// Head words that also start tests of their own ("Factor V Leiden", "Antibody Screen", "Acid Phosphatase").
const STARTS_TESTS = /^(?:factor|antibod|antigen|acid)/i;

/**
 * Whether the line of words `below` can only be the rest of the name `name`
 * above it, never a test of its own: the second half of a word cut at a
 * hyphen, a line starting in lower case, or a head word no test starts with.
 */
export function onlyRestOf(name: string, below: string): boolean {
  const rest = below.trim();
  return cutAtHyphen(name) || /^\p{Ll}/u.test(rest) || (HEAD_WORDS.test(rest) && !STARTS_TESTS.test(rest));
}

// A narrow column breaks a long word at a hyphen ("Alanine amino-" over "transferase", "Vitamin D, 25-" over "Hydroxy").
const CUT_AT_HYPHEN = /[\p{L}\p{N}]-$/u;
/** Whether a name's line ends in a word broken at a hyphen: it goes on below, and is no name alone. */
export const cutAtHyphen = (name: string) => CUT_AT_HYPHEN.test(name.trim());

// An anion printed with its charge, as blood gas prints name it ("Cl-", "cHCO3-"): element symbols, perhaps counted.
const ION_CHARGE = /(?:^|\s)c?(?:\p{Lu}\p{Ll}?\d*)+-$/u;
/** Whether a name ends in an anion's charge, not in a word cut at a hyphen: nothing of it is missing. */
export const endsInIonCharge = (name: string) => ION_CHARGE.test(name.trim());

/**
 * A name wrapped over two lines as one: a word broken by hyphenation joins
 * whole ("amino-" and "transferase" give "aminotransferase"), a hyphen before
 * a capital or digit stays ("Anti-" and "Xa" give "Anti-Xa").
 */
export function joinedName(first: string, rest: string): string {
  const [start, end] = [first.trim(), rest.trim()];
  if (!cutAtHyphen(start)) return start + " " + end;
  return /\p{L}-$/u.test(start) && /^\p{Ll}/u.test(end) ? start.slice(0, -1) + end : start + end;
}

// Words of a right-to-left script alone, as Hebrew and Arabic names print them.
const RIGHT_TO_LEFT_WORDS = /^[\p{Script=Hebrew}\p{Script=Arabic}\p{M}]+(?: [\p{Script=Hebrew}\p{Script=Arabic}\p{M}]+){0,3}$/u;

/**
 * Whether a line of right-to-left words may be part of the right-to-left
 * name beside it: they print no capitals and no head words the reader knows,
 * so only where the line is printed can tell whose name it goes on, or
 * whether it is a note.
 */
export const mayBeRightToLeftNamePart = (line: string, name: string) => RIGHT_TO_LEFT_WORDS.test(line.trim()) && printsRightToLeft(name);

/** Whether a text prints letters of a right-to-left script. */
export const printsRightToLeft = (text: string) => /[\p{Script=Hebrew}\p{Script=Arabic}]/u.test(text);

/** Whether a name is the second half of a word broken at a hyphen, its first half lost ("transferase (ALT)"). */
export const isNameRestAlone = (name: string) => /^\p{Ll}/u.test(name.trim()) && HEAD_WORDS.test(name.trim());

// A name's first word in small letters alone ("na czczo"): the rest of a name whose cell broke over two lines, never a
// name of its own in a table ("pH", "eGFR" and "hs-CRP" print a capital or a hyphen in it).
const SMALL_FIRST_WORD = /^\p{Ll}{2,}(?:\s|$)/u;

/**
 * Why a row is held whose name opens on a word in small letters under a line
 * of words ("Glukoza" over "na czczo 104"), as a cell of two lines is copied:
 * the line may be its name's start, which no list tells. Undefined for any
 * other row.
 */
export function nameMayBeginAbove(above: string, name: string): string | undefined {
  if (!SMALL_FIRST_WORD.test(name.trim()) || isSectionHeading(above)) return undefined;
  return `its name may begin on the line above it ("${above.trim()}")`;
}
