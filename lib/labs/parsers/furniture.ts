// What a lab report prints around its tables: page banners and footers
// (the patient with record number and print date, page numbers, the
// laboratory's address and contacts, collection stamps, a repeat draw's
// heading), comments under a result, and the test-like names a row must
// have to be held when it cannot be read.
import { FURTHER_DRAW } from "../collectionDate";
import { memoized } from "../memo";
import { DATE_FORM } from "../printedDates";
import { allMatches } from "../matches";
import { isFlag, isNote, lex } from "./cells";

const FURNITURE = [
  /\bpage\s+\d+\s*(?:of|\/)\s*\d+\b/i,
  /\b(?:patient(?: name)?|name|MRN|med(?:ical)? rec(?:ord)?(?: no\.?| number| #)?|DOB|date of birth|acct|account|printed|print date|printed on|phone|fax|tel|CLIA|director|ordering(?: physician| provider)?|physician|provider|specimen id|accession(?: no\.?| #)?|requisition|sex|gender|age|(?:patient|lab(?:oratory)?|hospital|NHS) (?:no\.?|number|id)|ward|bed)\s*[:#]/i,
  /\b\d{1,6}\s+(?:[A-Z][a-z]+\s+){1,3}(?:St|Street|Ave|Avenue|Rd|Road|Blvd|Boulevard|Dr|Drive|Ln|Lane|Way|Pkwy|Parkway|Ct|Court|Suite|Ste)\b\.?/,
  /,\s*[A-Z]{2}\s+\d{5}(?:-\d{4})?\b/,
  // The patient's and the signing staff's labels of Chinese, Japanese, Korean and Thai reports ("姓名：", "등록번호:", "检验者：").
  /(?<!\p{L})(?:姓名|患者(?:氏)?名|病(?:歷|历)(?:號碼|号码|号)|(?:住院|门诊|門診)(?:号|號)|カルテ番号|患者ID|환자(?:명|번호)|등록번호|성별(?:\/나이)?|ชื่อ(?:ผู้ป่วย)?|(?:检验|審核|审核|檢驗|報告)者|医(?:检|師)师?|醫檢師|검사자|확인자)\s*[:：]/u,
  /^\s*(?:date\s+)?(?:collected|received|reported|resulted|drawn|collection date|report date|result date|specimen collected)\b/i,
  /\bfor in vitro diagnostic\b|\bresults relate only\b/i,
  // The same labels printed without a colon before their number or date ("Printed 12/02/2026", "CLIA 05D0642827").
  /\b(?:MRN|DOB|CLIA|NPI|accession(?: no\.?)?|printed(?: on)?|print date|requisition)\s+#?\d/i,
  // A page number alone, or at the end of a banner after a run of blanks ("NORTHFIELD LAB      Page 2").
  /(?:^\s*|\t|(?<! ) {2,})(?:page|seite|página|pagina|blad)\s+\d+\s*$/i,
  // The name of the text file a line printer's header or footer prints ("lineprinter-it.txt   1/1").
  /(?<![\p{L}\p{N}_−-])[\p{L}\p{N}_−-]+\.(?:txt|text|prn|lst|rpt|log)(?![\p{L}\p{N}])/iu,
  // A telephone number: "(555) 123-4567", "555-123-4567".
  /(?:\(\d{3}\)\s*|\b\d{3}[-.])\d{3}[-.]\d{4}\b/,
];

/** A printed date or time of day. */
export const DATE_OR_TIME = new RegExp(String.raw`(?:${DATE_FORM})|(?<!\d)\d{1,2}:\d{2}(?::\d{2})?(?:\s*[ap]\.?m\.?)?`, "giu");
const DRAW_WORD = new RegExp(String.raw`^(?:${FURTHER_DRAW})(?!\p{L})`, "iu");
const MAX_HEADING_WORDS = 5;

/** A heading naming a repeat or further draw by its date or time ("Repeat draw 03/11/2025 14:32", "SECOND SAMPLE - 12/01/2025"). */
export function isDrawHeading(line: string): boolean {
  const text = line.trim();
  if (!DRAW_WORD.test(text)) return false;
  const rest = text.replace(DATE_OR_TIME, " ");
  return rest !== text && /^[\p{L}\s:()\-–—,.#@]*$/u.test(rest) && rest.trim().split(/\s+/).length <= MAX_HEADING_WORDS;
}

// A legend's code and what it stands for ("TNP = …", "H: …").
const LEGEND_CODE = /(?<![\p{L}\p{N}])(\p{Lu}{1,5}|Δ)[ \t]*([=:])[ \t]*/gu;

/**
 * A line of nothing but a legend of the report's codes, each with the words
 * it stands for ("TNP = test not performed; QNS = quantity not sufficient",
 * "H: Cao hơn bình thường L: Thấp hơn bình thường"): it prints no result.
 * A code is a flag, a note standing for a result ("QNS"), or a mark of one
 * letter before "="; a test's name with its result ("HIV = Not detected") is none.
 */
export function isLegendLine(line: string): boolean {
  const text = line.trim();
  const codes = allMatches(LEGEND_CODE, text);
  if (codes.length === 0 || codes[0].index !== 0) return false;
  return codes.every((code, index) => {
    const explanation = text.slice(code.index + code[0].length, codes[index + 1]?.index ?? text.length);
    const known = isFlag(code[1]) || isNote(code[1]) || (code[2] === "=" && [...code[1]].length === 1);
    return known && /\p{L}/u.test(explanation) && !/\d/.test(explanation);
  });
}

/** A banner, footer or stamp line of a report page, a draw's heading or a legend: never a result. */
// Each layout asks this of the same lines.
export const isPageFurniture = memoized((text) => FURNITURE.some((pattern) => pattern.test(text)) || isDrawHeading(text) || isLegendLine(text));

// What a comment under a result adds to the test's name before a number of
// its own: a signal-to-cutoff ratio, an index, a dilution.
const COMMENT_WORDS = /(?:^|[\s(])(?:signal|cut-?off|s\/co|index|dilution|diluted|dil\.)(?![\p{L}])/iu;
const firstWord = (name: string) => name.trim().split(/[\s,]+/)[0].toLowerCase();

/**
 * Whether a line without a reference of its own names the test of the result
 * above it with what a comment on it adds ("HCV Antibody S/CO ratio 0.12"
 * under "HCV Antibody", "HIV Ag/Ab signal to cutoff 0.21" under "HIV 1/2
 * Ag/Ab Screen").
 */
export function isResultComment(name: string, above: string | undefined): boolean {
  if (!above || !name.trim()) return false;
  return firstWord(name) === firstWord(above) && COMMENT_WORDS.test(name) && !COMMENT_WORDS.test(above);
}

// The test's name, then a sentence about it with a number: a colon before
// the number, or a full stop at its end ("MCH repeated: 0.82 difference.").
const SENTENCE_ON_IT = /^\s[^\d]*:\s*\S|\.\s*$/;

/** A line commenting on the result `name` above it with a number of its own, and no reference. */
export function isCommentOn(line: string, name: string): boolean {
  const text = line.trim();
  if (!/\d/.test(text)) return false;
  const repeats = name.length > 0 && text.toLowerCase().startsWith(name.toLowerCase() + " ");
  const comments = (repeats && SENTENCE_ON_IT.test(text.slice(name.length))) || isResultComment(text.split(/\s(?=[<>≤≥]?\d)/)[0], name);
  // Lexing the whole line costs the most: only for a line that reads as a comment otherwise.
  return comments && !lex(text).some((lexeme) => lexeme.kind === "reference");
}

// Labels of report lines that are no tests, alone or before a colon.
const NOT_TESTS =
  /^(?:impression|findings?|results?|comments?|notes?|history|indication|technique|conclusion|page|specimen|status|reference|interpretation|method|source|remarks?)(?:$|\s*:)/i;
const MAX_WORDS = 8;
const MAX_LENGTH = 60;

// A sentence about a number ("Values above 126 mg/dL …", "may be elevated
// by 0.5 mmol/L") puts a word of this kind, in lower case, before the number.
const LEADS_A_NUMBER =
  /(?:^|[\s(])(?:under|above|below|over|than|by|of|to|at|from|is|are|was|were|be|been|exceeds?|exceeding|with|and|or|for|when|if|as|in|on|between|within|the|a|an)$/u;

// A sentence ends inside the text; the point after a short abbreviation
// the name starts with ("S. Creatinine", "Abs. Neutrophils", "Vit. D") ends
// none, unless it is a person's title ("Dr. Hart").
const SENTENCE_END = /[.!?;]\s+\p{L}/u;
const ABBREVIATED_FIRST_WORD = /^(?!(?:Dr|Mr|Mrs|Ms|Mx|St)\.)\p{Lu}\p{L}{0,2}\.\s+/u;

/** Whether a name is too short to be a test's: one letter, unless a Chinese character, which names an element alone ("钾", "鈉"). */
export const tooShortForName = (name: string) => name.length < 2 && !/\p{Script=Han}/u.test(name);

/** A name that could be a test's: short, with a letter, no sentence and no label of a line. */
export function isTestLike(name: string): boolean {
  const text = name.trim();
  return (
    /\p{L}/u.test(text) &&
    text.length <= MAX_LENGTH &&
    text.split(/\s+/).length <= MAX_WORDS &&
    !SENTENCE_END.test(text.replace(ABBREVIATED_FIRST_WORD, "")) &&
    !LEADS_A_NUMBER.test(text) &&
    !NOT_TESTS.test(text)
  );
}

/**
 * A row of a lab table whether or not it could be read: a test-like name,
 * then only values, flags, units and references, with a value and a unit,
 * a flag or a reference among them ("Platelet Count 96 Low Thousand/uL
 * 140 - 400"); the unit and reference may come first ("CRP mg/L <5 38 H 4").
 */
export function isLabLikeRow(line: string): boolean {
  const lexemes = lex(line);
  const first = lexemes.findIndex((lexeme) => lexeme.kind !== "other");
  if (first < 1) return false;
  const name = line.slice(0, lexemes[first].start);
  const tail = lexemes.slice(first);
  return (
    isTestLike(name) &&
    tail.every((lexeme) => lexeme.kind !== "other") &&
    tail.some((lexeme) => lexeme.kind === "value" || lexeme.kind === "note") &&
    tail.some((lexeme) => lexeme.kind === "unit" || lexeme.kind === "flag" || lexeme.kind === "reference")
  );
}
