// Dates as lab reports print them across the world: "24/06/2025",
// "03.11.2025", "2025-06-24", "11/Aug/2025", "11-AUG-2025", "Jun 2, 2025",
// "3. Juni 2025", "3 de junio de 2025", with month names in English, German,
// French, Spanish, Italian, Dutch and Portuguese. Whether "03/04/2025" is
// the 3rd of April or the 4th of March is told by the document itself (a
// part above 12 in any of its dates, its language, its units), then by the
// user's date-format choice; a date that stays ambiguous is read as none.

import { writesDecimalCommas } from "./labResult";
import { allMatches } from "./matches";
import { memoized } from "./memo";

// "unchosen": the user never chose a date format, so it settles no date.
export type DateOrderChoice = "us" | "international" | "unchosen";
export type DayOrder = "day-first" | "month-first";

const MONTH_WORDS: ReadonlyArray<readonly string[]> = [
  ["january", "jan", "januar", "janner", "janvier", "janv", "enero", "ene", "gennaio", "gen", "januari", "janeiro"],
  ["february", "feb", "febr", "februar", "fevrier", "fevr", "fev", "febrero", "febbraio", "februari", "fevereiro"],
  ["march", "mar", "marz", "maerz", "mrz", "mars", "marzo", "maart", "mrt", "marco"],
  ["april", "apr", "avril", "avr", "abril", "abr", "aprile"],
  ["may", "mai", "mayo", "maggio", "mag", "mei", "maio"],
  ["june", "jun", "juni", "juin", "junio", "giugno", "giu", "junho"],
  ["july", "jul", "juli", "juillet", "juil", "julio", "luglio", "lug", "julho"],
  ["august", "aug", "aout", "agosto", "ago", "augustus"],
  ["september", "sep", "sept", "septembre", "septiembre", "setiembre", "settembre", "set", "setembro"],
  ["october", "oct", "okt", "oktober", "octobre", "octubre", "ottobre", "ott", "outubro", "out"],
  ["november", "nov", "novembre", "noviembre", "novembro"],
  ["december", "dec", "dez", "dezember", "decembre", "diciembre", "dic", "dicembre", "dezembro"],
];

const plain = (word: string) =>
  word
    .normalize("NFD")
    .replace(/\p{M}/gu, "")
    .toLowerCase();

const MONTH_OF = new Map(MONTH_WORDS.flatMap((words, index) => words.map((word) => [word, index + 1] as const)));

/** The month a month word names (any of the languages, with or without accents and a point), or null. */
export function monthNumber(word: string): number | null {
  return MONTH_OF.get(plain(word).replace(/\.$/, "")) ?? null;
}

// Letters of a month word; which words name a month is decided by `monthNumber`.
const MONTH = String.raw`\p{L}{3,10}\.?`;
const YEAR = String.raw`\d{4}|\d{2}`;
// Parts of a date never run on into other digits or letters.
const START = String.raw`(?<![\p{L}\p{N}.,/-])`;
const END = String.raw`(?![\p{N}]|[.,/-]\p{N}|\p{L})`;

// `needs`: a plain look for what every date of the form prints, so that the
// many lines of a report that print none are not searched for it.
const FORMS: ReadonlyArray<{ pattern: string; parts: "ymd" | "numeric" | "dMy" | "Mdy"; needs?: RegExp }> = [
  { pattern: String.raw`(\d{4})([-/.])(\d{1,2})\2(\d{1,2})`, parts: "ymd", needs: /\d{4}[-/.]\d/ },
  // "2025年10月07日", "2025년 8월 27일".
  { pattern: String.raw`(\d{4})([年년])[ \t]?(\d{1,2})[月월][ \t]?(\d{1,2})[日일]?`, parts: "ymd", needs: /\d{4}[年년]/ },
  { pattern: String.raw`(\d{1,2})([-/.])(\d{1,2})\2(${YEAR})`, parts: "numeric", needs: /\d[-/.]\d\d?[-/.]\d\d/ },
  // "3 June 2025", "11/Aug/2025", "02-Jun-25", "3. Juni 2025", "3 de junio de 2025", "1er juin 2025".
  { pattern: String.raw`(\d{1,2})(?:er|st|nd|rd|th)?\.?(?:\s+de\s+|\s*[-/]\s*|\s+)(${MONTH})(?:\s+del?\s+|\s*[-/]\s*|,?\s+)(${YEAR})`, parts: "dMy" },
  // "Jun 2, 2025", "June 3rd 2025", "Jun-03-2025".
  { pattern: String.raw`(${MONTH})(?:\s+|-)(\d{1,2})(?:st|nd|rd|th)?(?:,?\s+|-)(\d{4})`, parts: "Mdy", needs: /\d{4}/ },
];

// To find dates in a text, and to read one date whole. (Two sets: a global
// pattern keeps where its last match ended, and matchAll would start there.)
const FORM_PATTERNS = FORMS.map(({ pattern, parts, needs }) => ({ parts, needs, regex: new RegExp(`${START}(?:${pattern})${END}`, "giu") }));
const WHOLE_FORMS = FORMS.map(({ pattern, parts }) => ({ parts, regex: new RegExp(`^(?:${pattern})$`, "iu") }));

/** Any date form, for use inside larger patterns (no groups of its own). */
export const DATE_FORM = FORMS.map(({ pattern }) => pattern.replace(/\((?!\?)/g, "(?:").replace(/\\2/g, "[-/.]")).join("|");

const fullYear = (year: string) => (year.length <= 2 ? (Number(year) > 50 ? 1900 : 2000) + Number(year) : Number(year));

function iso(year: number, month: number, day: number): string | null {
  if (month < 1 || month > 12 || day < 1) return null;
  const days = new Date(Date.UTC(year, month, 0)).getUTCDate();
  return day <= days ? `${year}-${String(month).padStart(2, "0")}-${String(day).padStart(2, "0")}` : null;
}

type FormMatch = { parts: (typeof FORMS)[number]["parts"]; found: RegExpExecArray };

// Column titles and stamps repeat on every row and page: the form of each is found once.
const formOf = memoized((printed): FormMatch | null => {
  for (const { parts, regex } of WHOLE_FORMS) {
    const found = regex.exec(printed.trim());
    if (found) return { parts, found };
  }
  return null;
});

function dateIn(form: FormMatch | null, order: DayOrder | null): string | null {
  if (!form) return null;
  const { found } = form;
  switch (form.parts) {
    case "ymd":
      return iso(Number(found[1]), Number(found[3]), Number(found[4]));
    case "numeric": {
      const [a, b, year] = [Number(found[1]), Number(found[3]), fullYear(found[4])];
      // A part above 12 can only be the day, whatever the order elsewhere; equal parts read alike either way.
      const dayFirst = a > 12 || a === b ? true : b > 12 ? false : order === null ? null : order === "day-first";
      if (dayFirst === null) return null;
      return dayFirst ? iso(year, b, a) : iso(year, a, b);
    }
    case "dMy": {
      const month = monthNumber(found[2]);
      return month ? iso(fullYear(found[3]), month, Number(found[1])) : null;
    }
    case "Mdy": {
      const month = monthNumber(found[1]);
      return month ? iso(Number(found[3]), month, Number(found[2])) : null;
    }
  }
}

// Every form ends in a digit, or the day's sign: most texts asked about are no dates at all.
const printedForm = (printed: string) => (/[\d日일]/.test(printed.trimEnd().slice(-1)) ? formOf(printed) : null);

/** A date as printed, read in the given order of day and month; null when it is no real date or its order is unknown. */
export function readPrintedDate(printed: string, order: DayOrder | null): string | null {
  return dateIn(printedForm(printed), order);
}

/** A date as printed read with the day first, else with the month first: null when it is a real date neither way. */
export function readEitherWay(printed: string): string | null {
  const form = printedForm(printed);
  return dateIn(form, "day-first") ?? dateIn(form, "month-first");
}

/** A date form as printed, where it stands in its text, and whether it is written in digits alone. */
export type PrintedDate = { text: string; at: number; numeric: boolean };

/** Every date form printed in the text, with where it stands, in text order. */
export function printedDates(text: string): PrintedDate[] {
  const found: PrintedDate[] = [];
  // Every form prints a year of two or four digits: a text without two digits running holds no date.
  if (!/\d\d/.test(text)) return found;
  for (const { parts, needs, regex } of FORM_PATTERNS) {
    if (needs && !needs.test(text)) continue;
    for (const match of allMatches(regex, text)) {
      const overlaps = found.some((date) => match.index < date.at + date.text.length && date.at < match.index + match[0].length);
      const named = parts === "dMy" ? monthNumber(match[2]) : parts === "Mdy" ? monthNumber(match[1]) : 1;
      if (!overlaps && named) found.push({ text: match[0], at: match.index, numeric: parts === "numeric" });
    }
  }
  return found.sort((a, b) => a.at - b.at);
}

// Reports written in these languages, or printing these units and
// spellings, write the day first. Words are matched whole; a German or
// Dutch collection word also inside a compound ("Probenentnahme",
// "Entnahmedatum", "Afnamedatum").
const DAY_FIRST_WORDS = [
  // German
  "befund", "ergebnis", "referenzbereich", "normbereich", "einheit", String.raw`\p{L}*entnahme\p{L}*`, "entnommen", String.raw`abnahme\p{L}*`, "eingang", "blutbild", "untersuchung",
  // French
  "résultat", "résultats", "valeurs de référence", "unité", "unités", "prélevé", "prélèvement", "hémoglobine", "créatinine", "analyse", "antériorités",
  // Spanish
  "resultado", "resultados", "valores de referencia", "unidades", "extraído", "extracción", "toma de muestra", "fecha", "hemograma", "bioquímica",
  // Italian
  "risultato", "valori di riferimento", "unità", "prelievo", "prelevato", "emocromo", "referto", "esame",
  // Dutch
  "uitslag", "referentiewaarde", "referentiewaarden", "eenheid", String.raw`afname\p{L}*`, "afgenomen", "datum", "bloedbeeld",
  // Portuguese
  "valores de referência", "colheita", "coleta", "colhido", "hemoglobina",
  // Russian, Greek, Danish, Norwegian, Swedish, Turkish, Polish, Czech, Hungarian
  "результат", "результаты", "референсные значения", "норма", "единицы", "анализ",
  "αποτέλεσμα", "αποτελέσματα", "τιμές αναφοράς", "μονάδες", "εξέταση",
  "resultat", "referenceinterval", "referanseområde", "referensintervall", "enhed", "enhet", "analyse",
  "sonuç", "sonuçlar", "referans aralığı", "birim", "tetkik",
  "wynik", "wyniki", "jednostka", "zakres referencyjny", "badanie",
  "výsledek", "jednotka", "referenční meze", "vyšetření",
  "eredmény", "referencia tartomány", "egység", "vizsgálat",
  // Hebrew and Arabic
  "תוצאה", "תוצאות", "בדיקה", "טווח תקין", "ערכי ייחוס", "יחידות", "النتيجة", "النتائج", "الفحص", "المعدل الطبيعي", "القيم المرجعية", "الوحدة",
  // Serbian and Croatian, Persian, Thai
  "rezultat", "jedinica", "referentne vrednosti", "referentni interval", "резултат", "јединица", "референтне вредности",
  "نتیجه", "محدوده مرجع", "ผลการตรวจ", "ค่าอ้างอิง", "รายการตรวจ",
  // Spellings and units of laboratories that write the day first
  "haemoglobin", "haematology", "haematocrit", "full blood count", "fbc", "anaemia", "oestradiol", "colour", "cumm", "lakhs", "lakh",
];
const DAY_FIRST_TEXT = new RegExp(`(?<!\\p{L})(?:${DAY_FIRST_WORDS.join("|")})(?!\\p{L})`, "iu");
// Counts in ×10⁹/L (also x10^9/L, 10*9/L, 10E9/L) and an HbA1c in
// mmol/mol. (Sodium, ammonia and even glucose in mmol/L or µmol/L are
// printed in reports that write the month first too.)
const DAY_FIRST_UNITS = [/(?:10\s*(?:\^|\*|e)?\s*(?:9|12)|10[⁹¹²]+)\s*\/\s*l\b/iu, /mmol\s*\/\s*mol\b/iu];
// Month names only the other languages write ("Juni", "juin", "junio", …).
const FOREIGN_MONTH = new RegExp(String.raw`(?<!\p{L})(?:${MONTH})(?!\p{L})`, "giu");
const ENGLISH_MONTHS = new Set(MONTH_WORDS.flatMap((words) => words.filter((word) => /^(?:january|february|march|april|may|june|july|august|september|october|november|december|jan|feb|mar|apr|jun|jul|aug|sep|sept|oct|nov|dec)$/.test(word))));

/**
 * The dates of a document's every line, read once for all its readers: by
 * the line as printed, where each date stands in it. A line that prints no
 * date is not among them.
 */
export function printedDatesByLine(text: string): ReadonlyMap<string, readonly PrintedDate[]> {
  const byLine = new Map<string, readonly PrintedDate[]>();
  for (const line of text.split("\n")) {
    if (byLine.has(line)) continue;
    const dates = printedDates(line);
    if (dates.length > 0) byLine.set(line, dates);
  }
  return byLine;
}

function writesForeignMonths(dates: readonly PrintedDate[]): boolean {
  return dates
    .filter((date) => !date.numeric)
    .some((date) => allMatches(FOREIGN_MONTH, date.text).some(([word]) => monthNumber(word) !== null && !ENGLISH_MONTHS.has(plain(word).replace(/\.$/, ""))));
}

// A pasted text is asked for its order by each reader of it in turn (its
// notes, its events, its collection date): the last few answers are kept.
const RECENT_ORDERS = 4;
const recentOrders: Array<{ text: string; choice: DateOrderChoice; order: DayOrder | null }> = [];

/** The order of day and month the text writes its dates in, or null when it cannot be told (its own dates disagree). */
export function dayOrderOf(text: string, choice: DateOrderChoice = "us"): DayOrder | null {
  const known = recentOrders.find((recent) => recent.text === text && recent.choice === choice);
  if (known) return known.order;
  const order = dayOrderFrom(text, printedDates(text), choice);
  recentOrders.unshift({ text, choice, order });
  recentOrders.length = Math.min(recentOrders.length, RECENT_ORDERS);
  return order;
}

/** The order of day and month of a text whose printed dates were read already. */
export function dayOrderFrom(text: string, dates: readonly PrintedDate[], choice: DateOrderChoice = "us"): DayOrder | null {
  let dayFirst = false;
  let monthFirst = false;
  for (const date of dates.filter((found) => found.numeric)) {
    const [a, b] = date.text.split(/[-/.]/).map(Number);
    if (a > 12 && b <= 12) dayFirst = true;
    if (b > 12 && a <= 12) monthFirst = true;
  }
  if (dayFirst && monthFirst) return null;
  if (dayFirst) return "day-first";
  if (monthFirst) return "month-first";
  // Dates written with dots ("11.02.2025") put the day first wherever they are printed.
  const dotted = dates.some((date) => date.numeric && date.text.includes("."));
  if (dotted || DAY_FIRST_TEXT.test(text) || DAY_FIRST_UNITS.some((units) => units.test(text)) || writesDecimalCommas(text) || writesForeignMonths(dates)) return "day-first";
  return choice === "international" ? "day-first" : choice === "us" ? "month-first" : null;
}
