// What an OCR program misreads on a scanned report, where a careful reader
// can still tell: a test's name with a digit for a letter ("E5R", "Vitamin
// 812"), "rn" for "m" ("Magnesiurn") or a word cut in two ("Hemo globin"), and a value whose decimal point was
// lost ("53" beside a range of 3.5-5.1). Such a row is held, never stored as the OCR
// wrote it. A misreading that still reads as a plausible result
// (13.5 read as 135 beside 120-160) cannot be told from the page.

// Words of common tests' names, as the names print them (in lower case).
const TEST_WORDS = new Set(
  [
    "albumin microalbumin magnesium calcium potassium sodium chloride phosphorus phosphate bicarbonate glucose",
    "creatinine cholesterol triglycerides hemoglobin haemoglobin hematocrit haematocrit platelets ferritin",
    "transferrin iron folate vitamin bilirubin protein insulin cortisol testosterone estradiol prolactin",
    "thyroglobulin troponin fibrinogen prothrombin time urea nitrogen lymphocytes neutrophils monocytes",
    "eosinophils basophils lipase amylase zinc copper",
    "esr tsh alt ast ggt ldh bnp crp inr wbc rbc mcv mch mchc rdw psa hdl ldl b12 b6 b1 t4 t3 a1c hba1c",
  ].flatMap((words) => words.split(" ")),
);

// The letters an OCR reads as other characters, and what it reads them as.
const SLIPS: ReadonlyArray<readonly [string, string]> = [
  ["rn", "m"],
  ["5", "s"],
  ["8", "b"],
  ["0", "o"],
  ["1", "l"],
  ["1", "i"],
  ["l", "1"],
];

// The word with one of its slips mended: at each place it stands, and everywhere.
// A slip the word does not print mends nothing, and is not tried.
function mendings(word: string): string[] {
  const out: string[] = [];
  for (const [read, meant] of SLIPS) {
    const first = word.indexOf(read);
    if (first < 0) continue;
    for (let at = first; at >= 0; at = word.indexOf(read, at + 1)) out.push(word.slice(0, at) + meant + word.slice(at + read.length));
    out.push(word.split(read).join(meant));
  }
  return out;
}

// The mended word in the letter case the name printed it.
const inCaseOf = (word: string, meant: string) =>
  word === word.toUpperCase() ? meant.toUpperCase() : /^\p{Lu}/u.test(word) ? meant[0].toUpperCase() + meant.slice(1) : meant;

// Digits set inside a word of Latin letters ("Ai21et", "0&0"), as an OCR reads letters of a script it was
// not set for; the names that print one are few.
const DIGITS_INSIDE = /(?<![A-Za-z\d])[A-Za-z]+\d+[A-Za-z]+(?![A-Za-z\d])|\d&|&\d/g;
const NAMES_OF_DIGITS_INSIDE = new Set(["a1c", "hba1c", "g6pd", "c1q", "c1r", "c1s", "h1n1", "h3n2", "h5n1"]);
const digitsInside = (name: string) => name.match(DIGITS_INSIDE)?.find((word) => !NAMES_OF_DIGITS_INSIDE.has(word.toLowerCase()));

/** Why a test's name may be an OCR's misreading of a test's name, or nothing. */
export function misreadName(name: string): string | undefined {
  // A word cut in two by a space the OCR saw ("Hemo globin", "AL T"); a hyphen ("B-12") is printed.
  const spaced = name.split(/\s+/).filter(Boolean);
  const cut = spaced.findIndex((word, at) => at > 0 && !TEST_WORDS.has(word.toLowerCase()) && TEST_WORDS.has((spaced[at - 1] + word).toLowerCase()));
  if (cut > 0) return `its name prints "${spaced[cut - 1]} ${spaced[cut]}", as an OCR cuts "${spaced[cut - 1]}${spaced[cut]}"`;
  const words = name.split(/[\s,()/-]+/).filter(Boolean);
  for (const word of words) {
    const lower = word.toLowerCase();
    if (TEST_WORDS.has(lower)) continue;
    const meant = mendings(lower).find((mended) => mended !== lower && TEST_WORDS.has(mended));
    if (meant) return `its name prints "${word}", as an OCR misreads "${inCaseOf(word, meant)}"`;
  }
  const inside = digitsInside(name);
  return inside ? `its name prints "${inside}", digits inside a word as an OCR reads letters it does not know` : undefined;
}

const DECIMAL_RANGE = /^(\d+[.,]\d+)\s*[-–]\s*(\d+[.,]\d+)$/;

/**
 * Why a whole number beside a range of decimals may have lost its decimal
 * point ("53" for 5.3 beside 3.5-5.1), or nothing. A whole number far above a
 * range of whole numbers (a glucose of 980 beside 70-99) is a result like any
 * other.
 */
export function misreadValue(valueText: string, referenceText: string): string | undefined {
  const value = valueText.trim();
  const range = DECIMAL_RANGE.exec(referenceText.trim());
  if (!range || !/^\d{2,}$/.test(value)) return undefined;
  const [low, high] = [range[1], range[2]].map((limit) => Number(limit.replace(",", ".")));
  const number = Number(value);
  const lostPoint = low > 0 && low < high && number > 5 * high && [10, 100].some((scale) => number / scale >= low / 2 && number / scale <= high * 2);
  return lostPoint ? `its value "${value}" stands far above its range ${referenceText.trim()}, as a number that lost its decimal point does` : undefined;
}

// Marks no test's name prints, which an OCR reads from the specks, rules and
// shadows of a page: guillemets, low and curly double quotes, bars, a tilde.
const STRAY_MARK = /[«»“”„|¦~¬¤]/u;

/** Why a test's name may hold an OCR's reading of a speck ("«LIPID. PANEL"), or nothing. */
export function strayMark(name: string): string | undefined {
  const mark = STRAY_MARK.exec(name)?.[0];
  return mark ? `its name prints "${mark}", a mark no test's name prints, as an OCR reads a speck of the page` : undefined;
}
