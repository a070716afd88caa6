// Which code page a text file that is no UTF-8 was saved in. The file does
// not say: each code page gives its bytes other letters ("č" of Windows-1250
// is "è" of Windows-1252; Russian of Windows-1251 read as KOI8-R swaps its
// capitals and small letters). Every code page people's computers write is
// tried, and those whose letters cannot be what anyone printed are dropped:
// a control character, a symbol between two letters ("ca³kowity"), a letter
// between two digits ("133ñ537"), scripts
// mixed in one word ("Hдmoglobin"), capitals inside small letters
// ("CrŽatinine", "кЛИНИКО"), Latin words made of accented letters alone
// ("Ãåìîãëîáèí"). Of those left, the ones reading the most words the
// reader knows (column titles: "Vizsgálat", never "Vizsgįlat") are kept;
// where those give a character otherwise, that character is not sure.

// Tried in this order; the first left is the one read.
const CODE_PAGES = [
  "windows-1252",
  "windows-1250",
  "iso-8859-2",
  "windows-1254",
  "windows-1257",
  "windows-1251",
  "koi8-r",
  "koi8-u",
  "windows-1253",
  "iso-8859-7",
  "windows-1255",
  "windows-1256",
  "windows-874",
  "macintosh",
  "shift_jis",
  "euc-jp",
  "gbk",
  "big5",
  "euc-kr",
] as const;
// Code pages few computers still write (ISO Cyrillic, DOS Cyrillic), tried
// only where none of those above gives letters anyone printed: their letters
// stand where the common ones print other letters, and would leave those unsure.
const RARE_CODE_PAGES = ["iso-8859-5", "ibm866"] as const;
// One byte a character: the characters of two readings stand at the same places.
const MULTI_BYTE = new Set<string>(["shift_jis", "euc-jp", "gbk", "big5", "euc-kr"]);

/** The characters of a reading another code page reads otherwise, each with what it may also be. */
export type UnsureCharacters = ReadonlyMap<string, readonly string[]>;

export type CodePageReading = { text: string; codePage: string; unsure: UnsureCharacters };

// Control characters but tabs, line and page ends; a replacement character; characters of private use.
const isControl = (code: number) =>
  (code < 0x20 && ![0x09, 0x0a, 0x0c, 0x0d].includes(code)) || (code >= 0x7f && code <= 0x9f) || code === 0xfffd || (code >= 0xe000 && code <= 0xf8ff);
// Box drawing, blocks and shapes, and a root sign, as a code page of terminals
// gives them for a Windows dash ("4.0√11.0"): no report prints them.
const GRAPHICS = /[\u2190\u2192\u2194-\u21ff\u221a\u2300-\u23ff\u2500-\u25ff\u2320\u2321]/u;
// Latin first; Chinese characters and the Japanese syllabaries are one script here, as a Japanese word mixes them.
const SCRIPT_PATTERNS = [
  /\p{Script=Latin}/u,
  /\p{Script=Cyrillic}/u,
  /\p{Script=Greek}/u,
  /\p{Script=Hebrew}/u,
  /\p{Script=Arabic}/u,
  /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\u30fc\u3005]/u,
  /\p{Script=Hangul}/u,
  /\p{Script=Thai}/u,
  /\p{Script=Devanagari}/u,
];
const [LATIN, GREEK] = [0, 2];
// Chinese, Japanese and Korean, whose words print Latin abbreviations beside their own letters.
const IDEOGRAPHIC = new Set([5, 6]);
const scriptOf = (char: string) => SCRIPT_PATTERNS.findIndex((pattern) => pattern.test(char));

// The letters of one script, or of Latin beside Chinese, Japanese or Korean
// ones in runs of two or more ("LDLコレステロール", "维生素B12"): a code page of
// two bytes a character reads a Latin file's accented letter or micro sign as
// one such character alone among Latin letters ("µg" as "祄g").
function scriptsFit(chars: readonly string[], scripts: ReadonlySet<number>): boolean {
  if (scripts.size <= 1) return true;
  const [other] = [...scripts].filter((script) => script !== LATIN);
  if (scripts.size > 2 || !scripts.has(LATIN) || !IDEOGRAPHIC.has(other)) return false;
  const runs = chars.map((char) => (scriptOf(char) === other ? "x" : " ")).join("").match(/x+/g) ?? [];
  return runs.every((run) => run.length >= 2);
}
const LETTER = /\p{L}/u;
const DIGIT = /^\d$/;
const MARK = /\p{M}/u;
const UPPER = /\p{Lu}/u;
const LOWER = /\p{Ll}/u;
// The full-width punctuation of Chinese, Japanese and Korean text ("姓名：王丽华", "（空腹）").
const FULL_WIDTH_MARKS = "：；，、。（）［］「」『』【】〔〕・～〜％／＋－＝＜＞";
// Marks between letters that words print: an apostrophe, a middle dot, a hyphen that does not break.
// The joiners of Persian and Indian words ("نمونه‌گیری") too.
const IN_WORD = new Set(["’", "·", "\u2011", "\u200c", "\u200d", ...FULL_WIDTH_MARKS]);
// Symbols printed beside a letter: quotes, a degree, powers, dashes, a times sign ("×10^9/L").
const BESIDE_LETTERS = new Set([..."«»„“”‘’‹›°²³¹–—×…·™®©¿¡§", ...IN_WORD]);
// Spacing accents ("¯", "´", "¨"): a letter's accent alone, never printed beside a letter.
const SPACING_ACCENT = /\p{Sk}/u;
// The micro sign is the Greek letter μ, printed beside Latin units ("μg/dL").
const MICRO = new Set(["µ", "μ"]);

const isLetter = (char: string | undefined) => char !== undefined && LETTER.test(char);
const isAscii = (char: string) => char.charCodeAt(0) < 0x80;

// A unit's prefix of one or two small letters before a unit of one or two capitals ends a word ("мкМЕ", "мМЕ").
const unitPrefixed = (word: readonly string[], at: number) => at <= 2 && word.length - at <= 2 && word.slice(at).every((char) => UPPER.test(char));

// A word of a bicameral script has its capitals first: a small letter before
// a capital, or a capital after another and before a small one, where one of
// them is no ASCII letter, is no word anyone printed ("CrŽatinine", "HŽmoglobine").
// The micro sign is a unit's prefix, no small letter ("µL", "µIU/mL").
function casedWrongly(word: readonly string[]): boolean {
  for (let at = 1; at < word.length; at++) {
    const [before, char, after] = [word[at - 1], word[at], word[at + 1]];
    if (isAscii(before) && isAscii(char)) continue;
    if (MICRO.has(before)) continue;
    if (LOWER.test(before) && UPPER.test(char) && !unitPrefixed(word, at)) return true;
    if (UPPER.test(before) && UPPER.test(char) && !isAscii(char) && after !== undefined && LOWER.test(after)) return true;
  }
  return false;
}

// A Latin word of accented letters alone, or more than two in three: another script's letters read as Latin-1 ("Ãåìîãëîáèí", never "Şükrü").
function accentedThrough(word: readonly string[]): boolean {
  const accented = word.filter((char) => !isAscii(char) && scriptOf(char) === 0).length;
  return accented >= 2 && accented * 3 > word.length * 2;
}

function wordFits(word: readonly string[]): boolean {
  const scripts = new Set(word.filter((char) => !MICRO.has(char)).map(scriptOf).filter((script) => script >= 0));
  if (!scriptsFit(word, scripts)) return false;
  if (MARK.test(word[0])) return false;
  return !casedWrongly(word) && !(scripts.has(0) && accentedThrough(word));
}

// A token (a run of no blanks) prints letters of one script, besides Greek
// ones, which name tests and units in any ("γ-GTP", "β2-Mikroglobulin", "μg/dL").
function tokenFits(token: string): boolean {
  const chars = [...token];
  const scripts = new Set(chars.filter(isLetter).map(scriptOf).filter((script) => script >= 0 && script !== GREEK));
  if (!scriptsFit(chars, scripts)) return false;
  for (let at = 0; at < chars.length; at++) {
    const char = chars[at];
    const [before, after] = [chars[at - 1], chars[at + 1]];
    // No letter stands between two digits ("133ñ537" is a range's dash read in another code page), but a
    // Chinese or Japanese date's ("2025年10月07日"): no code page reads a digit as part of such a character.
    if (!isAscii(char) && isLetter(char) && !IDEOGRAPHIC.has(scriptOf(char)) && DIGIT.test(before ?? "") && DIGIT.test(after ?? "")) return false;
    if (isAscii(char) || isLetter(char) || MARK.test(char)) continue;
    // A closing quote opens no word ("’ζωτο" is Greek "Άζωτο" of Windows-1253 read as ISO-8859-7).
    if (char === "’" && before === undefined && isLetter(after)) return false;
    if (SPACING_ACCENT.test(char) && (isLetter(before) || isLetter(after))) return false;
    if (!IN_WORD.has(char) && isLetter(before) && isLetter(after)) return false;
    if (!BESIDE_LETTERS.has(char) && (isLetter(before) || isLetter(after))) return false;
  }
  const words = token.match(/[\p{L}\p{M}]+/gu) ?? [];
  return words.every((word) => wordFits([...word]));
}

/** Whether a reading's letters may be what was printed. */
export function mayBePrinted(text: string): boolean {
  for (let at = 0; at < text.length; at++) if (isControl(text.charCodeAt(at))) return false;
  if (GRAPHICS.test(text)) return false;
  // Only tokens printing a character past ASCII can tell one reading from another.
  return text.split(/\s+/).every((token) => [...token].every(isAscii) || tokenFits(token));
}

const isBlank = (byte: number) => byte === 0x20 || (byte >= 0x09 && byte <= 0x0d);
// A control byte reads as one in every code page.
const hasControlByte = (bytes: Uint8Array) => bytes.some((byte) => (byte < 0x20 && !isBlank(byte)) || byte === 0x7f);
const BYTES_AS_KEYS = new TextDecoder("windows-1252");

// The file's runs of no blanks that print a byte past ASCII, each once: only
// they read otherwise in another code page (no code page reads a blank or an
// ASCII byte otherwise, nor starts a character of two bytes with one).
function tellingRuns(bytes: Uint8Array): Uint8Array[] {
  const runs = new Map<string, Uint8Array>();
  for (let start = 0; start < bytes.length; ) {
    while (start < bytes.length && isBlank(bytes[start])) start++;
    let [end, high] = [start, false];
    for (; end < bytes.length && !isBlank(bytes[end]); end++) high ||= bytes[end] >= 0x80;
    const run = bytes.subarray(start, end);
    if (high) runs.set(BYTES_AS_KEYS.decode(run), run);
    start = end;
  }
  return [...runs.values()];
}

const CHECKED_OF_RUN = 1024;

// Each run as the code page reads it, or null where one of them cannot be what was printed.
function readRuns(runs: readonly Uint8Array[], codePage: string): string[] | null {
  const decoder = new TextDecoder(codePage, { fatal: true });
  const texts: string[] = [];
  for (const run of runs) {
    let text: string;
    try {
      text = decoder.decode(run);
    } catch {
      return null;
    }
    // A run longer than any word is judged by its start, which tells as well as the rest.
    if (!mayBePrinted(text.length > CHECKED_OF_RUN ? text.slice(0, CHECKED_OF_RUN) : text)) return null;
    texts.push(text);
  }
  return texts;
}

type RunsReading = { codePage: string; runs: string[] };

// What each character of the reading may also be, by the readings of one byte a character.
function unsureCharacters(reading: RunsReading, others: readonly RunsReading[]): UnsureCharacters {
  const unsure = new Map<string, Set<string>>();
  const add = (char: string, other: string) => unsure.set(char, (unsure.get(char) ?? new Set()).add(other));
  for (const other of others) {
    reading.runs.forEach((text, index) => {
      const [chars, otherChars] = [[...text], [...other.runs[index]]];
      const aligned = !MULTI_BYTE.has(reading.codePage) && !MULTI_BYTE.has(other.codePage) && otherChars.length === chars.length;
      if (aligned) chars.forEach((char, at) => char !== otherChars[at] && add(char, otherChars[at]));
      else if (text !== other.runs[index]) for (const char of chars) if (!isAscii(char)) add(char, "another character");
    });
  }
  return new Map([...unsure].map(([char, alternatives]) => [char, [...alternatives]]));
}

// Column titles stand near a report's top: its known words are counted there.
const KNOWN_WORDS_WITHIN = 64 * 1024;

export const NO_CODE_PAGE =
  "The letters of this file match none of the character sets it could have been saved in, so its results cannot be read with confidence. Save it again as UTF-8 text and import that.";

// Most of the lines printing a number (the rows a report prints) print a character no code page settles: a few such rows are held, a file of them refused.
function mostlyUnsure(text: string): boolean {
  const numbered = text.split(/\r\n|\r|\n/).filter((line) => /\d/.test(line));
  const unsure = numbered.filter((line) => ![...line].every(isAscii));
  return unsure.length * 2 > numbered.length;
}

/**
 * The reading of a text that is no UTF-8: of the first code page whose
 * letters may be printed and that reads the most known words (`knownWords`
 * counts them), with its characters others of them read otherwise.
 */
export function readCodePage(bytes: Uint8Array, knownWords: (text: string) => number = () => 0): CodePageReading {
  const runs = tellingRuns(bytes);
  const top = bytes.subarray(0, KNOWN_WORDS_WITHIN);
  const readable = (codePages: readonly string[]) =>
    codePages.flatMap((codePage) => {
      const read = readRuns(runs, codePage);
      return read ? [{ codePage, runs: read, known: knownWords(new TextDecoder(codePage).decode(top)) }] : [];
    });
  const common = hasControlByte(bytes) ? [] : readable(CODE_PAGES);
  const printable = common.length > 0 || hasControlByte(bytes) ? common : readable(RARE_CODE_PAGES);
  const most = Math.max(0, ...printable.map(({ known }) => known));
  const readings = printable.filter(({ known }) => known === most);
  if (readings.length === 0) {
    // No code page gives letters anyone printed: every character past ASCII is unsure.
    const text = new TextDecoder("windows-1252").decode(bytes);
    if (mostlyUnsure(text)) throw new Error(NO_CODE_PAGE);
    const unsure = new Map([...new Set(text)].filter((char) => !isAscii(char)).map((char) => [char, ["another character"]] as const));
    return { text, codePage: "windows-1252", unsure };
  }
  const [first, ...others] = readings;
  return { text: new TextDecoder(first.codePage).decode(bytes), codePage: first.codePage, unsure: unsureCharacters(first, others) };
}
