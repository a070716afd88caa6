// Names a row reader may take from a line of notes or a message that name no
// test: a goal or a target ("Streefwaarde LDL < 2,6 mmol/l", "Goal LDL 70"),
// or a word comparing with an earlier value ("…, previously 1.1 mg/dL",
// "vorher 4,9"). The value beside such a name is no result of the test.
const GOAL_FIRST_WORDS =
  "goal|goals|target|aim|keep|ziel|zielwert|zielbereich|objectif|cible|objetivo|meta|obiettivo|streefwaarde|streven|doel|cel|docelowy|docelowa";
const COMPARISON_WORDS =
  "previously|previous|before|earlier|last|was|prior|vorher|zuvor|vorwert|davor|avant|précédemment|antes|anteriormente|previo|prima|precedente|precedentemente|eerder|vorige|vorig|poprzednio|wcześniej";
// A goal's word before the test's name; "Target cells" are a blood film's finding.
const GOAL_NAME = new RegExp(String.raw`^(?:${GOAL_FIRST_WORDS})(?:[ \t]*:|[ \t]+(?!cells?\b))`, "iu");
const COMPARISON_NAME = new RegExp(String.raw`^(?:${COMPARISON_WORDS})(?:[ \t]+(?:${COMPARISON_WORDS}|time|value|result|wert))?[ \t:,]*$`, "iu");

export const GOAL_REASON = "its name says it is a goal or a target, not a result";
export const COMPARISON_REASON = "its name is a word comparing with an earlier value, not a test's";

/** Why a row's name names no test, or undefined for a name that may be a test's. */
export function nameOfNoTest(name: string): string | undefined {
  const text = name.trim();
  if (GOAL_NAME.test(text)) return GOAL_REASON;
  if (COMPARISON_NAME.test(text)) return COMPARISON_REASON;
  return undefined;
}
