// Lab reports made from a seed: random choices of the kinds real reports
// come in (column set and order, dated result columns, unit spellings, flag
// and reference forms, decimal mark, date forms and collection labels in
// several languages, page furniture, comments; names hyphenated or set with
// ligatures, flags before values, tests drawn at several times, viral loads
// and titers, counts with their thousands apart by commas, footnote marks,
// references for each sex; a spreadsheet's cells pasted as text, dated by a
// column or by a line above them, or with a column left untitled), each with its truth: every
// result as a sound reader stores it, and which results it may hold for the
// review instead. labReportRender.ts prints a report as PDF pages or a paste.
import type { LabFlag } from "@/lib/labs/labResult";
import type { DateOrderChoice } from "@/lib/labs/printedDates";
import { ANALYTES, COUNTS, TIME_SERIES, TITERS, VIRAL_LOADS, WORD_ANALYTES, type Analyte, type TimeSeries, type WordAnalyte } from "./labAnalytes";
import { RIGHT_TO_LEFT_NAMES } from "./rightToLeftNames";

/** Every kind the generator can print. */
export const FEATURES = [
  // How the report reaches the reader.
  "pdf",
  "alignedPaste",
  "tabPaste",
  "copiedPaste",
  "fieldLinesPaste",
  "emailPaste",
  "spreadsheetExport",
  "savedWebPage",
  "spreadsheetPaste",
  // How a text file is saved: UTF-16 with its mark, the Windows code page, old Mac line ends.
  "utf16Text",
  "windows1252Text",
  "crOnlyLines",
  // The table.
  "columnOrder",
  "localTitles",
  "flagInValue",
  "flagBeforeValue",
  "cumulative",
  "wrappedNames",
  "wrappedNamesBelow",
  "banners",
  "patientLines",
  "comments",
  "numberComments",
  "repeatDraws",
  "repeatNextDay",
  "rowsBeforeTitles",
  "timePointSeries",
  "rowDates",
  "rightToLeftNames",
  "untitledColumns",
  // How a PDF draws its pages and texts.
  "landscape",
  "rotatedPages",
  "upwardText",
  "fontSizes",
  "letterSpacing",
  "glyphByGlyph",
  "splitTexts",
  "hyphenatedNames",
  "ligatureNames",
  "rightAlignedValues",
  "tightColumns",
  // What the cells print.
  "otherUnits",
  "flagSymbols",
  "flagWords",
  "unflaggedValues",
  "boundValues",
  "wordValues",
  "labelledReferences",
  "minusSigns",
  "fieldHeadings",
  "boundRanges",
  "decimalComma",
  "scientificValues",
  "titers",
  "thousandsSeparators",
  "footnoteMarks",
  "sexReferences",
  "oneGroupReferences",
  // The collection date.
  "dayFirstDates",
  "isoDates",
  "monthNameDates",
  "ambiguousDates",
  "undatedReports",
  "dateLabels",
  "familyLanguages",
] as const;

export type Feature = (typeof FEATURES)[number];

/** The kinds the generator picks among: every kind, since the reader reads each soundly. */
export const ENABLED_FEATURES: ReadonlySet<Feature> = new Set<Feature>(FEATURES);

export const MEDIA = ["pdf", "alignedPaste", "tabPaste", "copiedPaste", "fieldLinesPaste", "emailPaste", "spreadsheetExport", "savedWebPage", "spreadsheetPaste"] as const;
export type Medium = (typeof MEDIA)[number];

export type Language = "en" | "de" | "fr" | "es" | "it" | "nl" | "pt" | FamilyLanguage;
/** Languages families bring, whose month names the reader does not read: their dates are numeric. */
export type FamilyLanguage = "ru" | "el" | "da" | "nb" | "tr" | "pl" | "cs" | "hu" | "ro" | "fi" | "uk" | "vi" | "id";
const FAMILY_LANGUAGES: readonly FamilyLanguage[] = ["ru", "el", "da", "nb", "tr", "pl", "cs", "hu", "ro", "fi", "uk", "vi", "id"];

/** One result as a sound reader stores it. */
export type TruthResult = {
  name: string;
  value: string;
  number: number | null;
  unit: string;
  reference: string;
  low: number | null;
  high: number | null;
  /** Any of these is right; a mark that names no direction ("*") may be kept as such or read by the range. */
  flags: readonly LabFlag[];
  /** The draw's date, "YYYY-MM-DD"; empty where the report prints none. */
  collected: string;
  /** A sound reader may hold it for the review rather than store it. */
  mayHold: boolean;
};

export type ColumnKind = "name" | "value" | "flag" | "unit" | "range";
export type Column = { kind: ColumnKind; title: string; draw?: number };

/** A value as printed in its cell, with the flag printed beside it or in the flag column, and the side of its range it lies on. */
export type PrintedValue = { value: string; flag: string; side: Side };

export type ReportRow = {
  name: string;
  /** The name broken over two lines, when it is: the values on the line of its second part, or of its first. */
  wrapped?: { parts: readonly [string, string]; valuesOn: "second" | "first" };
  unit: string;
  reference: string;
  /** References for further groups, a line each under the row. */
  moreReferences?: readonly string[];
  /** One per dated result column. */
  values: readonly PrintedValue[];
  comment?: string;
  /** A line naming a later draw of the same report, or a test drawn at several times, printed alone above its rows. */
  heading?: string;
  /** A footnote mark printed after its first value ("#", "(a)", "¹"), explained in the footer. */
  mark?: string;
  /** The draw a spreadsheet's row is of, printed in its date column, where it is not the report's first. */
  drawn?: Draw;
};

export type Draw = { iso: string; printed: string };

/** `at`: the place of a column of other text among the columns; `texts`: what it prints on each row under the titles, "" where nothing. */
export type UntitledColumn = { kind: "flags" } | { kind: "other"; at: number; texts: readonly string[] };

export type LabReport = {
  seed: number;
  features: ReadonlySet<Feature>;
  medium: Medium;
  language: Language;
  /** The date order the user chose, as one who gets such reports would. */
  dateOrder: DateOrderChoice;
  /** The dates of the result columns, in the order printed. */
  draws: readonly Draw[];
  /** The line naming the collection date (a cumulative report dates its columns instead; an undated report has none). */
  dateLine?: string;
  columns: readonly Column[];
  rows: readonly ReportRow[];
  /** How many of the first rows are printed as lines of their own above the column titles. */
  beforeTitles: number;
  /** A spreadsheet's rows each print their draw's date in a column of their own. */
  datedRows: boolean;
  /** A column a spreadsheet or web page prints without a title: its flag column, or one of other text. */
  untitled?: UntitledColumn;
  /** Lines above the table and below it (lab, patient, page). */
  banner: readonly string[];
  footer: readonly string[];
  truth: readonly TruthResult[];
};

/** A small seeded generator (mulberry32): the same seed gives the same report. */
export class Random {
  private state: number;
  constructor(seed: number) {
    this.state = seed >>> 0;
  }
  next(): number {
    this.state = (this.state + 0x6d2b79f5) >>> 0;
    let t = this.state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }
  int(low: number, high: number): number {
    return low + Math.floor(this.next() * (high - low + 1));
  }
  pick<T>(items: readonly T[]): T {
    return items[Math.floor(this.next() * items.length)];
  }
  chance(probability: number): boolean {
    return this.next() < probability;
  }
  shuffle<T>(items: readonly T[]): T[] {
    const out = [...items];
    for (let i = out.length - 1; i > 0; i--) {
      const j = Math.floor(this.next() * (i + 1));
      [out[i], out[j]] = [out[j], out[i]];
    }
    return out;
  }
}

// ---- dates

const MONTHS: Readonly<Partial<Record<Language, readonly string[]>>> = {
  en: ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"],
  de: ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"],
  fr: ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre"],
  es: ["enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"],
  it: ["gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre"],
  nl: ["januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober", "november", "december"],
  pt: ["janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"],
};

// Labels of English reports that name the collection less plainly.
const OTHER_ENGLISH_LABELS = ["Sample taken:", "Specimen collected:", "Date of collection:", "Received:"];

const COLLECTION_LABELS: Readonly<Record<Language, readonly string[]>> = {
  en: ["Collected:", "Date Collected:", "Collection Date:", "Specimen Date:", "Drawn:"],
  de: ["Entnahme:", "Probenentnahme:", "Entnahmedatum:", "Abnahmedatum:"],
  fr: ["Prélevé le :", "Date de prélèvement :", "Prélèvement :"],
  es: ["Fecha de toma:", "Fecha de extracción:", "Toma de muestra:"],
  it: ["Data prelievo:", "Prelievo:", "Data del prelievo:"],
  nl: ["Afnamedatum:", "Afgenomen:", "Datum afname:"],
  pt: ["Data da colheita:", "Colheita:", "Data de coleta:"],
  ru: ["Дата взятия:", "Взятие биоматериала:"],
  el: ["Ημερομηνία λήψης:", "Λήψη δείγματος:"],
  da: ["Prøvetagning:", "Prøve taget:"],
  nb: ["Prøvetaking:", "Prøvetatt:"],
  tr: ["Numune alınma tarihi:", "Alınma tarihi:"],
  pl: ["Data pobrania:", "Pobrano:"],
  cs: ["Datum odběru:", "Odběr:"],
  hu: ["Mintavétel:", "Mintavétel ideje:"],
  ro: ["Data recoltării:", "Recoltat:"],
  fi: ["Näytteenottoaika:", "Näytteenotto:"],
  uk: ["Дата забору:", "Дата взяття біоматеріалу:"],
  vi: ["Ngày lấy mẫu:", "Lấy mẫu:"],
  id: ["Tgl. Pengambilan:", "Tanggal Sampling:"],
};

type DateForm = "us" | "dayFirst" | "iso" | "monthName";

const pad = (n: number) => String(n).padStart(2, "0");

function printDate(iso: string, form: DateForm, language: Language, random: Random): string {
  const [year, month, day] = iso.split("-").map(Number);
  switch (form) {
    case "us":
      return `${pad(month)}/${pad(day)}/${year}`;
    case "iso":
      return iso;
    case "dayFirst": {
      const mark = random.pick(language === "de" || FAMILY_LANGUAGES.includes(language as FamilyLanguage) ? ["."] : language === "nl" ? ["-", "."] : ["/", ".", "-"]);
      return [pad(day), pad(month), year].join(mark);
    }
    case "monthName": {
      const name = MONTHS[language]![month - 1];
      if (language === "en") {
        const short = name.slice(0, 3);
        return random.pick([`${name} ${day}, ${year}`, `${day} ${short} ${year}`, `${pad(day)}-${short.toUpperCase()}-${year}`, `${pad(day)}/${short}/${year}`]);
      }
      if (language === "de") return `${day}. ${name} ${year}`;
      if (language === "es" || language === "pt") return `${day} de ${name} de ${year}`;
      return `${day} ${name} ${year}`;
    }
  }
}

const isoOf = (date: Date) => date.toISOString().slice(0, 10);

const DAY = 86_400_000;

// Draw dates within the last few years, several weeks apart, newest first;
// each on a day above 12 when asked.
function drawDates(random: Random, count: number, dayAbove12: boolean): string[] {
  const onDay = (ms: number) => (dayAbove12 && new Date(ms).getUTCDate() <= 12 ? ms + 12 * DAY : ms);
  const dates = [onDay(Date.UTC(2023 + random.int(0, 2), random.int(0, 11), random.int(1, 28)))];
  for (let i = 1; i < count; i++) dates.push(onDay(dates[i - 1] - random.int(20, 120) * DAY));
  return dates.map((ms) => isoOf(new Date(ms)));
}

// ---- values, references and flags

export type Side = "" | "L" | "H";

const roundTo = (value: number, decimals: number) => Number(value.toFixed(decimals));

function limitsOf(analyte: Analyte): { low: number | null; high: number | null } {
  if (analyte.bound === "<") return { low: null, high: analyte.high };
  if (analyte.bound === ">") return { low: analyte.low, high: null };
  return { low: analyte.low, high: analyte.high };
}

const sideOf = (value: number, limits: { low: number | null; high: number | null }): Side =>
  limits.low !== null && value < limits.low ? "L" : limits.high !== null && value > limits.high ? "H" : "";

// A value of the test: mostly within its interval, else out of it on a side the interval has.
function drawValue(analyte: Analyte, random: Random): number {
  const { low, high } = limitsOf(analyte);
  const span = (high ?? (low ?? 1) * 2) - (low ?? 0);
  const unit = 10 ** -analyte.decimals;
  const sides: Side[] = ["", "", ""];
  if (high !== null) sides.push("H");
  if (low !== null && low > 0) sides.push("L");
  const side = random.pick(sides);
  // A test whose interval spans zero (a base excess) lies on either side of it.
  if (low !== null && low < 0) return roundTo(low - 2 + random.next() * (span + 4), analyte.decimals);
  let value: number;
  if (side === "H") value = high! + unit + random.next() * span * 0.6;
  else if (side === "L") value = low! * (0.55 + random.next() * 0.4);
  else value = (low ?? span * 0.1) + unit + random.next() * Math.max(span - 2 * unit, 0);
  return Math.max(roundTo(value, analyte.decimals), unit);
}

const FLAG_LETTERS: Readonly<Record<Exclude<Side, "">, readonly string[]>> = { H: ["H", "HIGH", "High"], L: ["L", "LOW", "Low"] };
const FLAG_SYMBOLS: Readonly<Record<Exclude<Side, "">, readonly string[]>> = { H: ["↑", "▲", "H↑", "+", "++", "+++", "(+)", "*"], L: ["↓", "▼", "L↓", "*"] };
const FLAG_WORDS: Readonly<Record<Language, Readonly<Record<Exclude<Side, "">, string>>>> = {
  en: { H: "slightly high", L: "slightly low" },
  de: { H: "erhöht", L: "erniedrigt" },
  fr: { H: "élevé", L: "bas" },
  es: { H: "alto", L: "bajo" },
  it: { H: "alto", L: "basso" },
  nl: { H: "verhoogd", L: "verlaagd" },
  pt: { H: "elevado", L: "baixo" },
  ru: { H: "повышен", L: "понижен" },
  el: { H: "Υψηλό", L: "Χαμηλό" },
  da: { H: "Høj", L: "Lav" },
  nb: { H: "Høy", L: "Lav" },
  tr: { H: "Yüksek", L: "Düşük" },
  pl: { H: "podwyższony", L: "obniżony" },
  cs: { H: "zvýšený", L: "snížený" },
  hu: { H: "magas", L: "alacsony" },
  ro: { H: "crescut", L: "scăzut" },
  fi: { H: "korkea", L: "matala" },
  uk: { H: "підвищено", L: "знижено" },
  vi: { H: "Cao", L: "Thấp" },
  id: { H: "Tinggi", L: "Rendah" },
};

// What a sound reader may store for a printed mark on a value out of range on `side`.
function flagsFor(printed: string, side: Side): LabFlag[] {
  if (!side) return [""];
  if (printed === "*") return ["ABNORMAL", side];
  if (/^\(?\++\)?$/.test(printed)) return ["ABNORMAL", "H"];
  return [side];
}

// Some reports mark no value out of its range: the range alone says so.
function printFlag(side: Side, language: Language, features: ReadonlySet<Feature>, random: Random): string {
  if (!side || (features.has("unflaggedValues") && random.chance(0.4))) return "";
  const forms = [...FLAG_LETTERS[side]];
  if (features.has("flagSymbols")) forms.push(...FLAG_SYMBOLS[side]);
  if (features.has("flagWords")) forms.push(FLAG_WORDS[language][side]);
  return random.pick(forms);
}

function printNumber(value: number, decimals: number, comma: boolean): string {
  const text = value.toFixed(decimals);
  return comma ? text.replace(".", ",") : text;
}

function printReference(analyte: Analyte, comma: boolean, random: Random): string {
  const number = (value: number) => printNumber(value, analyte.decimals, comma);
  if (analyte.bound === "<") return random.pick(["<", "< "]) + number(analyte.high);
  if (analyte.bound === ">") return random.pick([">", "> "]) + number(analyte.low);
  return number(analyte.low) + random.pick(["-", " - ", "–"]) + number(analyte.high);
}

// ---- the report

// What exports print in a column they leave untitled: a row's number, a
// code of the test, a footnote letter, the result's status, a word of note, a number.
const UNTITLED_TEXTS: ReadonlyArray<(row: ReportRow, index: number) => string> = [
  (_, index) => String(index + 1),
  (row) => row.name.replace(/[^A-Za-z]/g, "").slice(0, 3).toUpperCase(),
  (_, index) => "abcdefgh"[index % 8],
  () => "Final",
  () => "see note",
  (_, index) => (4 + index / 10).toFixed(1),
];

// A spreadsheet's or a web page's flag column printed without its title, or a column of
// other text beside the titled ones, on some of its rows: those a sound reader holds.
function untitledColumn(rows: readonly ReportRow[], columns: readonly Column[], truth: TruthResult[], random: Random): UntitledColumn {
  if (columns.some((column) => column.kind === "flag") && random.chance(0.4)) return { kind: "flags" };
  const text = random.pick(UNTITLED_TEXTS);
  const texts = rows.map((row, index) => (!row.heading && truth.some((one) => one.name === row.name) && random.chance(0.6) ? text(row, index) : ""));
  for (const result of truth) if (texts.some((printed, index) => printed && rows[index].name === result.name)) result.mayHold = true;
  return { kind: "other", at: random.int(0, columns.length), texts };
}

const COLUMN_TITLES: Readonly<Record<Exclude<ColumnKind, "value">, readonly string[]>> = {
  name: ["Test", "Test Name", "Analyte", "Component"],
  flag: ["Flag"],
  unit: ["Units", "Unit"],
  range: ["Reference Range", "Reference Interval", "Normal Range", "Ref. Range", "Standard Range"],
};
const VALUE_TITLES = ["Result", "Value", "Your Value"];

type Titles = Readonly<Record<ColumnKind, readonly string[]>>;

// Column titles as the laboratories of the other languages print them; many print "Flag" in English.
const LOCAL_TITLES: Readonly<Record<Exclude<Language, "en">, Titles>> = {
  de: { name: ["Untersuchung", "Analyt", "Parameter"], value: ["Ergebnis", "Messwert"], flag: ["Bewertung", "Kennzeichen"], unit: ["Einheit"], range: ["Referenzbereich", "Normbereich"] },
  fr: { name: ["Analyse", "Examen", "Paramètre"], value: ["Résultat", "Valeur"], flag: ["Flag", "Indicateur"], unit: ["Unité", "Unités"], range: ["Valeurs de référence", "Valeurs normales"] },
  es: { name: ["Prueba", "Determinación", "Análisis"], value: ["Resultado"], flag: ["Flag", "Indicador"], unit: ["Unidades", "Unidad"], range: ["Valores de referencia", "Rango de referencia"] },
  it: { name: ["Esame", "Analisi"], value: ["Risultato"], flag: ["Flag", "Indicatore"], unit: ["Unità", "Unità di misura"], range: ["Valori di riferimento", "Intervallo di riferimento"] },
  nl: { name: ["Bepaling", "Onderzoek"], value: ["Uitslag", "Resultaat"], flag: ["Flag", "Vlag"], unit: ["Eenheid"], range: ["Referentiewaarden", "Normaalwaarden"] },
  pt: { name: ["Exame", "Análise"], value: ["Resultado"], flag: ["Flag", "Indicador"], unit: ["Unidades"], range: ["Valores de referência"] },
  ru: { name: ["Исследование", "Показатель"], value: ["Результат"], flag: ["Flag", "Флаг"], unit: ["Единицы"], range: ["Референсные значения", "Норма"] },
  el: { name: ["Εξέταση"], value: ["Αποτέλεσμα"], flag: ["Flag", "Ένδειξη"], unit: ["Μονάδες"], range: ["Τιμές αναφοράς"] },
  da: { name: ["Analyse"], value: ["Resultat"], flag: ["Flag", "Markering"], unit: ["Enhed"], range: ["Referenceinterval"] },
  nb: { name: ["Analyse"], value: ["Resultat"], flag: ["Flag", "Flagg"], unit: ["Enhet"], range: ["Referanseområde"] },
  tr: { name: ["Tetkik", "Test Adı"], value: ["Sonuç"], flag: ["Durum", "Uyarı"], unit: ["Birim"], range: ["Referans Aralığı"] },
  pl: { name: ["Badanie", "Parametr"], value: ["Wynik"], flag: ["Flag", "Flaga"], unit: ["Jednostka"], range: ["Zakres referencyjny"] },
  cs: { name: ["Vyšetření"], value: ["Výsledek"], flag: ["Flag", "Příznak"], unit: ["Jednotka"], range: ["Referenční meze"] },
  hu: { name: ["Vizsgálat"], value: ["Eredmény"], flag: ["Flag", "Jelzés"], unit: ["Egység"], range: ["Referencia tartomány"] },
  ro: { name: ["Denumire analiză", "Analiza"], value: ["Rezultat"], flag: ["Flag", "Interpretare"], unit: ["UM"], range: ["Interval biologic de referință", "Valori de referință"] },
  fi: { name: ["Tutkimus"], value: ["Tulos"], flag: ["Flag", "Huom."], unit: ["Yksikkö"], range: ["Viitearvot", "Viitealue"] },
  uk: { name: ["Показник", "Дослідження"], value: ["Результат"], flag: ["Flag", "Примітка"], unit: ["Одиниці виміру"], range: ["Референтні значення"] },
  vi: { name: ["Tên xét nghiệm", "Xét nghiệm"], value: ["Kết quả"], flag: ["Flag", "Ghi chú"], unit: ["Đơn vị"], range: ["Chỉ số bình thường", "Giá trị tham chiếu"] },
  id: { name: ["Pemeriksaan"], value: ["Hasil"], flag: ["Flag", "Keterangan"], unit: ["Satuan"], range: ["Nilai Rujukan", "Nilai Normal"] },
};

const COMMENTS = [
  "Specimen slightly hemolyzed.",
  "Fasting sample.",
  "Result verified by repeat analysis.",
  "Please note new reference interval.",
];

function chooseColumns(features: ReadonlySet<Feature>, draws: readonly Draw[], flagColumn: boolean, language: Language, random: Random): Column[] {
  const titles: Titles = language !== "en" && features.has("localTitles") ? LOCAL_TITLES[language] : { ...COLUMN_TITLES, value: VALUE_TITLES };
  const title = (kind: Exclude<ColumnKind, "value">) => ({ kind, title: random.pick(titles[kind]) });
  // A cumulative report prints its newest draw first or last.
  const dated = draws.map((draw, index) => ({ kind: "value" as const, title: draw.printed, draw: index }));
  const values: Column[] = draws.length > 1 ? (random.chance(0.5) ? dated : dated.reverse()) : [{ kind: "value", title: random.pick(titles.value), draw: 0 }];
  const after: Column[] = [...(flagColumn ? [title("flag")] : []), title("unit"), title("range")];
  // The values stay together after the name; the flag, unit and range columns come in any order.
  return [title("name"), ...values, ...(features.has("columnOrder") ? random.shuffle(after) : after)];
}

const SAVED_TABLES: readonly Medium[] = ["spreadsheetExport", "savedWebPage"];

// A table pasted as text may reach the reader as a spreadsheet's export or
// a saved web page instead, or as a spreadsheet's cells copied and pasted;
// that is drawn apart from the other kinds.
function chooseMedium(features: ReadonlySet<Feature>, random: Random, takeSource: Chooser["take"], takeCopied: Chooser["take"]): LabReport["medium"] {
  const pasted = random.pick(MEDIA.filter((medium) => features.has(medium) && !SAVED_TABLES.includes(medium) && medium !== "spreadsheetPaste"));
  if (pasted !== "alignedPaste" && pasted !== "tabPaste" && pasted !== "copiedPaste") return pasted;
  return SAVED_TABLES.find((saved) => takeSource(saved, 0.3)) ?? (takeCopied("spreadsheetPaste", 0.25) ? "spreadsheetPaste" : pasted);
}

/** Where a report comes from: its language, and how it writes dates and decimals. */
type Locale = { language: Language; dayFirst: boolean; comma: boolean };

// Chance and the kinds enabled: `take` draws a kind and notes it as taken.
type Chooser = { random: Random; enabled: ReadonlySet<Feature>; take: (feature: Feature, probability?: number) => boolean };

// An American report writes the month first; a British or international
// English one and one in another language write the day first.
function chooseLocale({ random, enabled, take }: Chooser): Locale {
  if (take("dateLabels", 0.45)) {
    const language = take("familyLanguages", 0.4) ? random.pick(FAMILY_LANGUAGES) : random.pick(["de", "fr", "es", "it", "nl", "pt"] as const);
    return { language, dayFirst: true, comma: take("decimalComma", 0.7) };
  }
  return { language: "en", dayFirst: enabled.has("dayFirstDates") && random.chance(0.4), comma: false };
}

function chooseDateForm(locale: Locale, { take }: Chooser): DateForm {
  if (take("isoDates", 0.2)) return "iso";
  if (MONTHS[locale.language] && take("monthNameDates", 0.35)) return "monthName";
  if (!locale.dayFirst) return "us";
  // Without numeric day-first dates enabled, a report in another language prints the year first.
  if (locale.language === "en" ? take("dayFirstDates", 1) : take("dayFirstDates", 0.8)) return "dayFirst";
  return "iso";
}

// What the rows of a report share: its place, its draws and the kinds it prints.
type RowContext = {
  random: Random;
  features: ReadonlySet<Feature>;
  locale: Locale;
  draws: readonly Draw[];
  wrapping: ReadonlyArray<"wrappedNames" | "wrappedNamesBelow">;
  undated: boolean;
  // Draws for kinds added later, so that a report of none of them is printed as before them.
  later: Random;
};

const has = (context: RowContext, feature: Feature) => context.features.has(feature);

function unitOf(analyte: Analyte, context: RowContext): string {
  const other = has(context, "otherUnits");
  return context.random.pick([
    ...analyte.units,
    ...(other ? (analyte.otherUnits ?? []) : []),
    ...(other && context.locale.dayFirst ? (analyte.dayFirstUnits ?? []) : []),
  ]);
}

// A narrow column breaks the long word starting a name's second line at a
// hyphen, or at a soft hyphen that shows only there ("Amino-" over "transferase (ALT)").
function hyphenated(parts: readonly [string, string], random: Random): readonly [string, string] {
  const word = /^\p{L}{7,}/u.exec(parts[1])?.[0];
  if (!word) return parts;
  const at = random.int(3, word.length - 3);
  const hyphen = random.chance(0.3) ? "\u00AD" : "-";
  return [`${parts[0]} ${word.slice(0, at)}${hyphen}`, parts[1].slice(at)];
}

function nameOf(analyte: Analyte, context: RowContext): Pick<ReportRow, "name" | "wrapped"> {
  const { random, wrapping, locale } = context;
  const rightToLeft = RIGHT_TO_LEFT_NAMES[analyte.name];
  if (rightToLeft && has(context, "rightToLeftNames")) return { name: random.pick(rightToLeft) };
  const wrapKind = analyte.longName && wrapping.length > 0 && random.chance(0.6) ? random.pick(wrapping) : undefined;
  if (wrapKind) {
    const whole = analyte.longName!;
    const parts = has(context, "hyphenatedNames") && random.chance(0.6) ? hyphenated(whole, random) : whole;
    return { name: whole.join(" "), wrapped: { parts, valuesOn: wrapKind === "wrappedNames" ? "second" : "first" } };
  }
  return { name: locale.dayFirst && analyte.britishName && random.chance(0.7) ? analyte.britishName : analyte.name };
}

// A value of one draw: a number, or now and then the bound the method reaches.
function valueOf(analyte: Analyte, context: RowContext): { value: string; number: number; bounded: boolean } {
  if (analyte.boundValue && has(context, "boundValues") && context.random.chance(0.4)) {
    const number = Number(analyte.boundValue.replace(/[<>]/g, ""));
    return { value: context.locale.comma ? analyte.boundValue.replace(".", ",") : analyte.boundValue, number, bounded: true };
  }
  const number = drawValue(analyte, context.random);
  return { value: printNumber(number, analyte.decimals, context.locale.comma), number, bounded: false };
}

// A comment under a result: a note of the lab's, or one that names the test
// again with a number of its own (a dilution, a signal-to-cutoff ratio) and is no result.
function commentFor(name: string, kind: "number" | "word", { random, features }: RowContext): { comment?: string } {
  if (features.has("numberComments") && random.chance(0.25)) {
    const ratio = (random.int(5, 90) / 100).toFixed(2);
    return {
      comment: kind === "word" ? `${name} signal-to-cutoff ratio ${ratio}` : random.pick([`${name} measured on a 1:${random.int(2, 10)} dilution.`, `${name} repeated: ${ratio} difference.`]),
    };
  }
  return features.has("comments") && random.chance(0.3) ? { comment: random.pick(COMMENTS) } : {};
}

/** One printed row of a test, with the truth of each of its values. */
function numericRow(analyte: Analyte, context: RowContext): { row: ReportRow; truth: TruthResult[] } {
  const { random, features, locale, draws } = context;
  // A trend table of several draws prints one reference a row.
  const groups = analyte.groups && has(context, "labelledReferences") && draws.length === 1 ? analyte.groups : undefined;
  const bySex = !groups && !analyte.bound && analyte.low > 0 && has(context, "sexReferences") && random.chance(0.3) ? sexReference(analyte, locale.comma, random) : undefined;
  const forOneGroup = !groups && !bySex && !analyte.bound && analyte.low > 0 && has(context, "oneGroupReferences") && context.later.chance(0.4);
  const reference = groups ? groups[0] : (bySex ?? (forOneGroup ? oneGroupReference(analyte, locale.comma, context.later) : printReference(analyte, locale.comma, random)));
  // References printed for several groups, or for one group of people: only a printed flag judges the value.
  const judgedByFlag = groups !== undefined || bySex !== undefined || forOneGroup;
  const limits = judgedByFlag ? { low: null, high: null } : limitsOf(analyte);
  const unit = unitOf(analyte, context);
  const { name, wrapped } = nameOf(analyte, context);
  const truth: TruthResult[] = [];
  const values = draws.map((draw, index) => {
    const { value, number, bounded } = valueOf(analyte, context);
    // A bound is out of range only when all it allows is; the values drawn here never are.
    const side = bounded ? "" : sideOf(number, limitsOf(analyte));
    // A letter says in words where a value lies.
    const flag = has(context, "emailPaste") ? "" : printFlag(side, locale.language, features, random);
    truth.push({
      name,
      value,
      number,
      unit,
      reference: groups ? groups.join(" ") : reference,
      ...limits,
      // With references for groups only a printed flag judges the value.
      flags: judgedByFlag && !flag ? [""] : flagsFor(flag, side),
      collected: context.undated ? "" : draw.iso,
      // A wrapped name may be held; so may the older columns of a cumulative report (said so), a sentence of a letter and an undated result.
      mayHold: wrapped !== undefined || index > 0 || has(context, "emailPaste") || context.undated,
    });
    return { value, flag, side };
  });
  const comment = commentFor(name, "number", context);
  const mark = has(context, "footnoteMarks") && random.chance(0.3) ? { mark: random.pick(FOOTNOTE_MARKS) } : {};
  return { row: { name, wrapped, unit, reference, ...(groups ? { moreReferences: groups.slice(1) } : {}), values, ...comment, ...mark }, truth };
}

// A count's thousands apart by commas, in its values and its reference ("7,800", "150,000-400,000").
function groupedThousands({ row, truth }: { row: ReportRow; truth: TruthResult[] }): { row: ReportRow; truth: TruthResult[] } {
  const grouped = (text: string) => text.replace(/\d{4,}/g, (digits) => Number(digits).toLocaleString("en-US"));
  return {
    row: { ...row, reference: grouped(row.reference), values: row.values.map((printed) => ({ ...printed, value: grouped(printed.value) })) },
    truth: truth.map((result) => ({ ...result, value: grouped(result.value), reference: grouped(result.reference) })),
  };
}

// Marks set after a value, glued or apart, and the footnote explaining each.
const FOOTNOTE_MARKS = ["#", " #", " (a)", "¹", " ¹", "†"];
const FOOTNOTES: Readonly<Record<string, string>> = {
  "#": "# Result verified by repeat analysis.",
  "(a)": "(a) Specimen slightly hemolyzed.",
  "¹": "¹ Performed at Northfield reference laboratory.",
  "†": "† Critical value called to the ward.",
};

/** The footnotes explaining the marks the rows print, one a mark. */
const footnotesOf = (rows: readonly ReportRow[]) => [...new Set(rows.flatMap((row) => (row.mark ? [row.mark.trim()] : [])))].map((mark) => FOOTNOTES[mark]);

// References of one cell for men and for women, the women's the analyte's own ("M: 13.5-17.5 F: 12.0-15.5").
function sexReference(analyte: Analyte, comma: boolean, random: Random): string {
  const number = (value: number) => printNumber(value, analyte.decimals, comma);
  const [men, women] = random.pick([["M", "F"], ["Male", "Female"]]);
  const menRange = `${number(analyte.low * 1.1)}-${number(analyte.high * 1.12)}`;
  return `${men}: ${menRange} ${women}: ${number(analyte.low)}-${number(analyte.high)}`;
}

// A reference for one group of people only, as a report printing that group's range alone does ("Female: 12.0-15.5", "Age 18-49: 1.2-3.4").
function oneGroupReference(analyte: Analyte, comma: boolean, random: Random): string {
  const number = (value: number) => printNumber(value, analyte.decimals, comma);
  return `${random.pick(["Female:", "Male:", "Adult:", "Age 18-49:", "Premenopausal"])} ${number(analyte.low)}-${number(analyte.high)}`;
}

// A test whose result is a word ("Negative"): abnormal when it finds what the reference expects none of.
function wordRow(analyte: WordAnalyte, context: RowContext): { row: ReportRow; truth: TruthResult[] } {
  const truth: TruthResult[] = [];
  const values = context.draws.map((draw) => {
    const abnormal = context.random.chance(0.3);
    const value = context.random.pick(abnormal ? analyte.abnormal : analyte.normal);
    truth.push({
      name: analyte.name,
      value,
      number: null,
      unit: "",
      reference: analyte.reference,
      low: null,
      high: null,
      flags: abnormal ? ["ABNORMAL"] : [""],
      collected: context.undated ? "" : draw.iso,
      mayHold: context.undated,
    });
    return { value, flag: "", side: "" as const };
  });
  return { row: { name: analyte.name, unit: "", reference: analyte.reference, values, ...commentFor(analyte.name, "word", context) }, truth };
}

// A viral load printed in scientific notation above its bound ("3.4E+05 copies/mL", "<20").
function viralLoadRow(load: (typeof VIRAL_LOADS)[number], context: RowContext): { row: ReportRow; truth: TruthResult[] } {
  const { random, locale, features } = context;
  // A report of decimal commas may print the mantissa either way.
  const mantissa = (random.int(10, 99) / 10).toFixed(1);
  const value = `${locale.comma && random.chance(0.5) ? mantissa.replace(".", ",") : mantissa}E+0${random.int(2, 7)}`;
  const flag = has(context, "emailPaste") ? "" : printFlag("H", locale.language, features, random);
  const reference = `<${load.below}`;
  const truth: TruthResult = { name: load.name, value, number: Number(value.replace(",", ".")), unit: load.unit, reference, low: null, high: load.below, flags: flagsFor(flag, "H"), collected: context.undated ? "" : context.draws[0].iso, mayHold: context.undated };
  return { row: { name: load.name, unit: load.unit, reference, values: [{ value, flag, side: "H" }] }, truth: [truth] };
}

// A titer, printed as its dilution: a reader reads it as printed and judges it by no range, only by a printed flag.
function titerRow(name: string, context: RowContext): { row: ReportRow; truth: TruthResult[] } {
  const { random, locale, features } = context;
  const raised = random.chance(0.6);
  const value = raised ? `1:${random.pick([20, 40, 80, 160, 320, 640])}` : "<1:10";
  const flag = raised ? printFlag("H", locale.language, features, random) : "";
  const truth: TruthResult = { name, value, number: null, unit: "", reference: "<1:10", low: null, high: null, flags: flag ? flagsFor(flag, "H") : [""], collected: context.undated ? "" : context.draws[0].iso, mayHold: context.undated };
  return { row: { name, unit: "", reference: "<1:10", values: [{ value, flag, side: raised ? "H" : "" }] }, truth: [truth] };
}

// A test drawn at several times of the day: its name alone on a line above
// rows named by their time point, or on its first row ("Cortisol, Baseline").
function timeSeriesRows(series: TimeSeries, context: RowContext): { rows: ReportRow[]; truth: TruthResult[] } {
  const onFirstRow = context.random.chance(0.4);
  const made = series.points.map((point, index) => {
    const printed = onFirstRow && index === 0 ? `${series.test}, ${point.time}` : point.time;
    const analyte: Analyte = { name: printed, units: [series.unit], low: point.low, high: point.high, decimals: series.decimals, ...(point.bound ? { bound: point.bound } : {}) };
    const { row, truth } = numericRow(analyte, { ...context, wrapping: [] });
    return { row: { ...row, comment: undefined }, truth: truth.map((result) => ({ ...result, name: `${series.test}, ${point.time}` })) };
  });
  const heading: ReportRow[] = onFirstRow ? [] : [{ name: "", unit: "", reference: "", values: [], heading: series.test }];
  return { rows: [...heading, ...made.map(({ row }) => row)], truth: made.flatMap((one) => one.truth) };
}

// The patient's lines of a banner: the name, and with that kind the date of
// birth (on a day above 12, so that it tells the report's order as its other
// dates do), a line of the name alone, and the day the report was printed.
function patientLines(first: Draw, dateForm: DateForm, undated: boolean, context: RowContext): string[] {
  if (!has(context, "patientLines")) return ["Patient: Jane Doe"];
  const { random, locale } = context;
  const birth = `19${random.int(40, 99)}-${pad(random.int(1, 12))}-${pad(random.int(13, 28))}`;
  const printed = (iso: string) => printDate(iso, dateForm === "monthName" ? "monthName" : dateForm, locale.language, random);
  const lines = [`Patient: Jane Doe    DOB: ${printed(birth)}`];
  if (random.chance(0.5)) lines.unshift("DOE, JANE");
  // An undated report prints no other day its results could be taken for.
  if (!undated) lines.push(`Reported: ${printed(isoOf(new Date(Date.parse(first.iso) + random.int(1, 3) * DAY)))}`);
  return lines;
}

// A heading naming a repeat draw later that day (or, with that kind, the
// next day) with its time, over some tests drawn again: its rows are of that draw.
function repeatDraw(tested: readonly Analyte[], first: Draw, dateForm: DateForm, context: RowContext): { rows: ReportRow[]; truth: TruthResult[] } {
  const { random, locale } = context;
  const later = new Date(Date.parse(first.iso) + (has(context, "repeatNextDay") && random.chance(0.5) ? DAY : 0));
  const iso = isoOf(later);
  const draw = { iso, printed: printDate(iso, dateForm, locale.language, random) };
  const time = `${random.int(9, 17)}:${pad(random.int(0, 59))}`;
  const heading = random.pick([`Repeat draw ${draw.printed} ${time}`, `Second specimen ${draw.printed} ${time}`, `REPEAT ${draw.printed} ${time}`]);
  const again = random.shuffle(tested.filter((analyte) => !analyte.groups && !analyte.longName)).slice(0, random.int(1, 2));
  const made = again.map((analyte) => numericRow(analyte, { ...context, draws: [draw], wrapping: [] }));
  return {
    rows: [{ name: "", unit: "", reference: "", values: [], heading }, ...made.map(({ row }) => row)],
    // A second result of a test in one report may be held for a look.
    truth: made.flatMap((one) => one.truth.map((result) => ({ ...result, mayHold: true }))),
  };
}

// Some tests drawn again days or weeks later, as a spreadsheet of results
// lists them: each row of that draw dated in its own cell.
function laterDraw(tested: readonly Analyte[], first: Draw, dateForm: DateForm, context: RowContext): { rows: ReportRow[]; truth: TruthResult[] } {
  const { random, locale } = context;
  const iso = isoOf(new Date(Date.parse(first.iso) + random.int(1, 60) * DAY));
  const draw = { iso, printed: printDate(iso, dateForm, locale.language, random) };
  const again = random.shuffle(tested.filter((analyte) => !analyte.groups)).slice(0, random.int(1, 3));
  const made = again.map((analyte) => numericRow(analyte, { ...context, draws: [draw], wrapping: [] }));
  return { rows: made.map(({ row }) => ({ ...row, drawn: draw })), truth: made.flatMap((one) => one.truth) };
}

/** The report a seed gives, from the kinds enabled (all of ENABLED_FEATURES unless told). */
export function generateLabReport(seed: number, enabled: ReadonlySet<Feature> = ENABLED_FEATURES): LabReport {
  const random = new Random(seed);
  const features = new Set<Feature>();
  // Each kind is drawn from a sequence: the report's own, or one of its own.
  const takerFrom = (draws: Random) => (feature: Feature, probability = 0.5) => {
    const taken = enabled.has(feature) && draws.chance(probability);
    if (taken) features.add(feature);
    return taken;
  };
  const take = takerFrom(random);
  const chooser: Chooser = { random, enabled, take };
  // The kinds of file a report is saved as are drawn from a sequence of
  // their own, so that a seed prints every other kind as it did before them;
  // so are kinds added later.
  const takeSource = takerFrom(new Random(seed ^ 0x50c3));
  const later = new Random(seed ^ 0x1a7e);
  const takeLater = takerFrom(later);
  // Kinds added since, from a sequence of their own again.
  const newer = new Random(seed ^ 0x7ab5);
  const takeNewer = takerFrom(newer);
  const medium = chooseMedium(enabled, random, takeSource, takeNewer);
  features.add(medium);
  const locale = chooseLocale(chooser);
  const { language } = locale;
  const table = medium !== "fieldLinesPaste" && medium !== "emailPaste";
  const spreadsheet = medium === "spreadsheetExport" || medium === "spreadsheetPaste";
  const cumulative = table && !spreadsheet && take("cumulative", 0.35);
  const dateForm = chooseDateForm(locale, chooser);
  // Numeric dates of an English report that writes the day first tell their
  // order only by a day above 12; the reader cannot be told otherwise.
  // An English reader who chose the day first is told by that choice: a day of 12 or less is theirs to read.
  const englishDayFirst = dateForm === "dayFirst" && language === "en";
  const isos = drawDates(random, cumulative ? random.int(2, 4) : 1, englishDayFirst && !take("ambiguousDates", 0.5));
  // A report may print no date at all: its results wait for the user's.
  const undated = medium !== "emailPaste" && !cumulative && take("undatedReports", 0.1);
  // An export dates each row in a column of its own; cells copied from a sheet may leave the date to a line above them.
  const datedRows = spreadsheet && !undated && (medium === "spreadsheetExport" || newer.chance(0.5));
  const draws = isos.map((iso) => ({ iso, printed: printDate(iso, dateForm, language, random) }));
  // A cumulative report prints each flag beside its value; others may have a flag column.
  const flagColumn = !cumulative && !take("flagInValue", 0.4);
  if (!flagColumn) take("flagBeforeValue", 0.4);
  take("columnOrder", 0.6);
  if (language !== "en" && table) take("localTitles", 0.6);
  const columns = chooseColumns(features, draws, flagColumn, language, random);
  take("otherUnits", 0.5);
  take("boundValues", 0.3);
  if (medium !== "emailPaste") take("labelledReferences", 0.3);
  if (medium === "copiedPaste") take("minusSigns", 0.5);
  if (medium === "fieldLinesPaste") take("fieldHeadings", 0.5);
  const boundRanges = take("boundRanges", 0.7);
  take("flagSymbols", 0.4);
  take("flagWords", 0.3);
  take("unflaggedValues", 0.3);
  // Only a page or a fixed-width export wraps a long name; a copied table keeps it in its cell.
  const wraps = medium === "pdf" || medium === "alignedPaste";
  const wrapping = (["wrappedNames", "wrappedNamesBelow"] as const).filter((feature) => wraps && take(feature, 0.3));
  if (wrapping.length > 0) take("hyphenatedNames", 0.5);
  if (medium === "pdf") take("ligatureNames", 0.3);
  if (table && !cumulative) take("sexReferences", 0.25);
  if (table && !cumulative) takeLater("oneGroupReferences", 0.2);
  if (medium === "pdf") takeLater("tightColumns", 0.25);
  if (table) take("footnoteMarks", 0.25);
  take("comments", 0.3);
  if (medium !== "emailPaste") take("numberComments", 0.25);
  const banners = take("banners", 0.6);
  if (banners) take("patientLines", 0.5);
  if (medium === "pdf") {
    if (!take("rotatedPages", 0.15) && !take("upwardText", 0.1)) take("landscape", 0.2);
    take("fontSizes", 0.4);
    take("letterSpacing", 0.15);
    take("glyphByGlyph", 0.15);
    take("splitTexts", 0.2);
    take("rightAlignedValues", 0.3);
  } else {
    if (!takeSource("utf16Text", 0.15)) takeSource("windows1252Text", 0.15);
    takeSource("crOnlyLines", 0.1);
    if (table) takeSource("rightToLeftNames", 0.12);
  }

  const context: RowContext = { random, features, locale, draws, wrapping, undated, later };
  const candidates = ANALYTES.filter((analyte) => (boundRanges || !analyte.bound) && (locale.dayFirst || !analyte.dayFirstOnly));
  const count = medium === "emailPaste" ? random.int(2, 5) : random.int(4, 18);
  const chosen = random.shuffle(candidates).slice(0, count);
  const made = chosen.map((analyte) => numericRow(analyte, context));
  if (medium !== "emailPaste" && take("wordValues", 0.3)) {
    made.push(...random.shuffle(WORD_ANALYTES).slice(0, random.int(1, 3)).map((analyte) => wordRow(analyte, context)));
  }
  const single = !cumulative && medium !== "emailPaste";
  // Each test once: a report printing one test twice for one draw tells neither apart.
  if (single && take("scientificValues", 0.2)) made.push(...random.shuffle(VIRAL_LOADS).slice(0, random.int(1, 2)).map((load) => viralLoadRow(load, context)));
  if (single && take("titers", 0.2)) made.push(...random.shuffle(TITERS).slice(0, random.int(1, 2)).map((name) => titerRow(name, context)));
  if (single && !locale.comma && takeNewer("thousandsSeparators", 0.25)) {
    made.push(...newer.shuffle(COUNTS).slice(0, newer.int(1, 2)).map((analyte) => groupedThousands(numericRow(analyte, { ...context, random: newer, wrapping: [] }))));
  }
  const rows = made.map(({ row }) => row);
  const truth = made.flatMap((one) => one.truth);
  if (table && !cumulative && take("timePointSeries", 0.15)) {
    for (const series of random.shuffle(TIME_SERIES).slice(0, random.int(1, 2))) {
      const drawn = timeSeriesRows(series, context);
      rows.push(...drawn.rows);
      truth.push(...drawn.truth);
    }
  }
  if (datedRows && take("rowDates", 0.6)) {
    const later = laterDraw(chosen, draws[0], dateForm, context);
    rows.push(...later.rows);
    truth.push(...later.truth);
  }
  if (!cumulative && !undated && (medium === "pdf" || medium === "alignedPaste" || medium === "tabPaste") && take("repeatDraws", 0.2)) {
    const repeat = repeatDraw(chosen, draws[0], dateForm, context);
    rows.push(...repeat.rows);
    truth.push(...repeat.truth);
  }
  const labels = language === "en" && take("dateLabels", 0.4) ? OTHER_ENGLISH_LABELS : COLLECTION_LABELS[language];
  // A spreadsheet dates each row in a column of its own.
  const dateLine = cumulative || undated || datedRows ? undefined : `${random.pick(labels)} ${draws[0].printed}`;
  const banner = banners ? ["Northfield Clinical Laboratory", ...patientLines(draws[0], dateForm, undated, { ...context, features })] : [];
  const footer = [...(banners ? ["Results relate only to the sample tested."] : []), ...footnotesOf(rows)];
  const dateOrder = locale.dayFirst ? "international" : "us";
  const untitledDraws = new Random(seed ^ 0x3c1d);
  const sheet = spreadsheet || medium === "savedWebPage";
  const untitled = sheet && takerFrom(untitledDraws)("untitledColumns", 0.3) ? untitledColumn(rows, columns, truth, untitledDraws) : undefined;
  // A result or two printed above the column titles, as a line each: a reader may leave them unread, if it says so.
  const wanted = table && !cumulative && medium !== "copiedPaste" && !spreadsheet && take("rowsBeforeTitles", 0.15) ? random.int(1, 2) : 0;
  const oneLine = rows.findIndex((row) => row.wrapped || row.moreReferences || row.heading);
  const beforeTitles = Math.min(wanted, oneLine < 0 ? rows.length : oneLine);
  for (const row of rows.slice(0, beforeTitles)) for (const result of truth.filter((one) => one.name === row.name)) result.mayHold = true;
  return { seed, features, medium, language, dateOrder, draws, dateLine, columns, rows, beforeTitles, datedRows, untitled, banner, footer, truth };
}
