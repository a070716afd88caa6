// Column titles of lab tables by the role of their column, with the
// synonyms reports print. A column of no result role (status, site, the
// performing lab, earlier results, dates) is read as "ignore": its text is
// never a value, unit, reference or flag.
import { memoized } from "../memo";
import { readEitherWay, readPrintedDate, type DayOrder } from "../printedDates";
import { allMatches } from "../matches";
import { namedWithFluid, OTHER_FLUID } from "./fluids";
import type { ColumnRole, RoleCell } from "./rowReader";

// Titles of a column of comments on a row ("Комментарий", "Σχόλια", "Komentarz"), whose text is no part of its
// result; and of remarks, which may print a flag in words ("Observaciones": "Alto"): no column of a known role.
const COMMENT_TITLE =
  /^(?:comments?|notes?|kommentar(?:er)?|commentaires?|comentarios?|commenti|note|commentaar|comentários?|комментари[йи]|примечани[ея]|коментар(?:і)?|σχόλι[οα]|komentarz|komentář|megjegyzés)$/iu;
const NOTE_TITLE = /^(?:remarks?|bemerkungen?|remarques?|observaciones?)$/iu;

// A column of each row's collection date, or its date, in Chinese, Japanese, Korean, Thai, Persian, Arabic and Hebrew ("采样时间", "채취일").
const CJK_DATE_TITLES = String.raw`(?:采样|采集|採樣|採檢|採集)(?:日期|时间|時間)|日期|(?:採取|採血)日(?:時)?|日付|(?:채취|채혈)(?:일|일시|일자)|날짜|วันที่(?:เก็บ(?:ตัวอย่าง)?)?|تار[یي]خ|التاريخ|תאריך`;

// A column of each row's collection date, or its date, in the European languages read ("Entnahme", "Data pobrania", "Provtagningsdatum").
const ROW_DATE_WORDS = [
  String.raw`datum|entnahme(?:datum)?|abnahme(?:datum)?|date (?:de|du) prélèvement|fecha(?: de (?:toma|extracción))?|data(?: (?:prelievo|colheita|da colheita|de coleta))?|afnamedatum|datum afname`,
  String.raw`data (?:pobrania|badania)|дата(?: (?:взятия|забора|забору))?(?: (?:материала|пробы|біоматеріалу))?|ημερομηνία(?: λήψης)?`,
  String.raw`provtagningsdatum|provdatum|prøvedato|dato|prøvetakingsdato|prøvetagningsdato|tarih|numune tarihi|datum odběru|dátum odberu|mintavétel(?: dátuma| ideje)?|dátum|näytteenottopäivä`,
].join("|");

// A column of how each value moved since the last draw ("Trend": "↑").
const TREND_TITLES = String.raw`trend|change|delta|% change|tendenz|tendance|tendencia|tendência|tendenza`;
const TREND_TITLE_IN_LINE = new RegExp(String.raw`(?:^|\s)(?:${TREND_TITLES})(?=\s|$)`, "i");
/** Whether a line of column titles names a column of trends, whose arrows ("↑") are no flags. */
export const titlesTrend = (line: string) => TREND_TITLE_IN_LINE.test(line);

// Tried in this order; the first that matches the whole title decides.
const TITLES: ReadonlyArray<[ColumnRole, RegExp]> = [
  // A time is a column's only after words of when ("Collection Time"): "Prothrombin Time" is a test.
  ["ignore", /^(?:previous|prior|last|prev\.?)(?=\s|$)|^(?:[a-z]+ ){0,2}(?:date|date\/time)$|^(?:(?:collection|collected|draw|drawn|specimen|sample|result|resulted|report|reported|received|order|ordered|verified) )?time$|^(?:lab|site|location|method|specimen|performed at|performing (?:lab|site)|performed by|lab site|date|collected|collection date|date collected|reported|resulted|ordered by|provider|comments?|notes?|(?:test )?panel|group|section|department|category|patient(?: name| id)?|mrn|dob|date of birth|accession(?: number| no\.?| #)?|specimen id|order (?:id|number))$/i],
  // The method a value was measured by, in the languages reports print it ("Metode": "Enzimatik").
  ["ignore", /^(?:metode|metoda|metod|método|metodo|phương pháp|menetelmä|метод|μέθοδος|yöntem|módszer)$/iu],
  // How a value moved since the last draw ("Trend": "↑"), which says nothing of its range.
  // Comments on the row ("Kommentar": "hämolytisch"), which are no part of its result.
  ["ignore", COMMENT_TITLE],
  ["ignore", new RegExp(`^(?:${TREND_TITLES})$`, "i")],
  // A count's logarithm beside it ("Log10": "4.62"), the same result on another scale.
  ["ignore", /^log(?:10)?(?: value| result)?(?: (?:iu|copies|cp)\/ml)?$/i],
  ["outOfRange", /^(?:out of range|outside range|abnormal result|out of normal range)$/i],
  ["value", /^(?:in range|within range|results?|values?|your (?:value|result)|current(?: result| value)?|result value|observation|reading)$/i],
  ["name", /^(?:tests?|test name|test description|lab test|analyte|analytes|components?|name|description|procedure|exam|measurement)$/i],
  // A status column prints the flag ("High", "Critical High") or the result's state ("Final"), which is none.
  ["flag", /^(?:flags?|abnormal|abnormal flag|abn|h\/l|hi\/lo|indicator|interpretation|interp|status|assessment|evaluation)$/i],
  ["unit", /^(?:units?|unit of measure|uom)$/i],
  ["range", /^(?:(?:reference|ref\.?|normal|standard|expected|target)(?: range| interval| value| values)?|range|interval|reference ranges?)$/i],
  // The titles Indian laboratories print ("Investigation", "Observed Value", "Biological Reference Interval").
  ["name", /^investigations?$/i],
  ["value", /^observed values?$/i],
  ["range", /^(?:biological|bio\.?) (?:reference|ref\.?) (?:range|interval)$/i],
  // The same titles as German, French, Spanish, Italian, Dutch and Portuguese reports print them.
  ["ignore", /^(?:antériorités?|résultats? antérieurs?|vorwerte?|vorbefund|resultados? anterior(?:es)?|anterior(?:es)?|risultat[oi] precedent[ei]|precedente|vorige(?: uitslag| waarde)?|méthode|methode|método|metodo)$/i],
  ["ignore", new RegExp(`^(?:${ROW_DATE_WORDS})$`, "iu")],
  ["value", /^(?:ergebnis(?:se)?|messwert|résultats?|valeur|resultados?|risultat[oi]|uitslag|resultaat)$/i],
  ["name", /^(?:untersuchung|analyt|parameter|analyses?|examens?|paramètres?|pruebas?|determinaci[oó]n(?:es)?|análisis|esame|analisi|bepaling|onderzoek|exame|análise)$/i],
  ["flag", /^(?:bewertung|kennzeichen|indicateur|interprétation|anomalie|indicador|interpretación|interpretação|indicatore|interpretazione|vlag|markering|afwijkend)$/i],
  ["unit", /^(?:einheit(?:en)?|unités?|unidad(?:es)?|unit(?:à|a['’])(?: di misura)?|eenheid|unidades?)$/i],
  [
    "range",
    /^(?:referenz(?:bereich|werte?|intervall)?|normbereich|normwerte?|valeurs? (?:de référence|normales|usuelles)|valor(?:es)? (?:de referencia|normales|de referência)|(?:intervalo|rango) de referencia|intervalo de referência|intervalle de référence|valori (?:di riferimento|normali)|intervallo di riferimento|referentiewaarden?|normaalwaarden?)$/i,
  ],  // Russian, Greek, Danish, Norwegian, Swedish, Turkish, Polish, Czech and Hungarian titles.
  ["value", /^(?:результат|αποτέλεσμα|resultat|svar|sonuç|wynik|výsledek|hodnota|eredmény)$/iu],
  ["flag", /^(?:флаг|отметка|ένδειξη|σήμανση|flagg|flagga|avvik|avvikelse|flaga|ocena|příznak|jelzés|durum|uyari|bayrak)$/iu],
  // An earlier result, in the other languages read.
  ["ignore", /^(?:προηγούμεν(?:ο|η|ες)(?: τιμή| αποτέλεσμα)?|forrige(?: svar| resultat| prøve)?|tidligere(?: svar| resultat)?|föregående(?: resultat)?|предыдущ(?:ий|ее|ая)(?: результат)?|попередні(?:й|я)(?: результат)?|poprzedni(?: wynik)?|předchozí(?: výsledek)?|előző(?: eredmény)?|önceki(?: sonuç)?|rezultat anterior|edellinen(?: tulos)?|kết quả trước|lần trước|hasil sebelumnya|sebelumnya|תוצאה קודמת|קודם|النتيجة السابقة|السابق)$/iu],
  // Romanian, Finnish, Ukrainian, Vietnamese and Indonesian titles.
  ["name", /^(?:denumire(?: analiză| analiza)?|analiz[aăe]|parametru|tutkimus|tutkimukset|показник|дослідження|тест|аналіз|tên xét nghiệm|xét nghiệm|pemeriksaan|jenis pemeriksaan)$/iu],
  ["value", /^(?:rezultat(?:e)?|tulos|tulokset|kết quả|hasil(?: pemeriksaan)?)$/iu],
  ["unit", /^(?:um|u\.m\.|unitate(?: de măsură)?|unități|yksikkö|одиниці(?: виміру)?|од\. ?вим\.?|đơn vị|satuan)$/iu],
  ["range", /^(?:interval(?: biologic)? de referin[țţ][aă]|valori (?:de referin[țţ][aă]|normale)|viitearvot?|viitealue|референтні значення|референтний інтервал|chỉ số bình thường|trị số bình thường|giá trị (?:tham chiếu|bình thường)|khoảng tham chiếu|nilai (?:rujukan|normal|acuan))$/iu],
  ["flag", /^(?:interpretare|huom\.?|poikkeama|позначка|примітка|ghi chú|đánh giá|keterangan|ket\.?)$/iu],
  // Hebrew and Arabic titles.
  ["value", /^(?:תוצאה|תוצאות|ערך|النتيجة|النتائج|القيمة)$/u],
  ["name", /^(?:בדיקה|שם הבדיקה|הבדיקה|الفحص|اسم الفحص|التحليل|الاختبار)$/u],
  ["unit", /^(?:יחידות|יחידה|יחידות מידה|الوحدة|الوحدات|وحدة القياس)$/u],
  ["range", /^(?:טווח תקין|ערכי ייחוס|טווח ייחוס|ערכים תקינים|المعدل الطبيعي|القيم المرجعية|المدى المرجعي|النطاق الطبيعي)$/u],
  ["flag", /^(?:סימון|הערה|دلالة|العلامة|الملاحظة|ملاحظة)$/u],
  // Serbian and Croatian titles, in Latin and Cyrillic letters, and Persian ones.
  ["name", /^(?:analiza|анализа|pretraga|pretrage|ispitivanje|испитивање|آزمایش|نام آزمایش)$/iu],
  ["value", /^(?:rezultat|резултат|nalaz|налаз|نتیجه|نتيجه|جواب)$/iu],
  ["unit", /^(?:jedinic[ae](?: mere)?|јединиц[ае](?: мере)?|واحد)$/iu],
  ["range", /^(?:referentn(?:e vrednosti|e vrijednosti|i interval)|референтн(?:е вредности|и интервал)|محدوده (?:مرجع|طبیعی|طبيعي|نرمال)|مقادیر (?:مرجع|طبیعی)|مقادير (?:مرجع|طبيعي))$/iu],
  ["flag", /^(?:napomena|напомена|تفسیر|تفسير|توضیحات|توضيحات)$/iu],
  // Chinese (simplified and traditional), Japanese, Korean, Thai and Hindi titles.
  ["ignore", new RegExp(`^(?:${CJK_DATE_TITLES})$`, "u")],
  // An earlier result ("前回", "上次结果", "이전결과").
  ["ignore", /^(?:前回(?:値|結果)?|前々回|上次(?:结果)?|上回(?:结果)?|前次(?:結果)?|이전 ?결과|지난 ?결과|ผลครั้งก่อน)$/u],
  // The number of a row ("序号") and the test's abbreviation beside its name ("缩写": "ALT"): no part of its result.
  ["ignore", /^(?:序号|序號|番号|순번|번호|ลำดับ|क्रम ?सं\.?|क्रमांक|(?:英文)?(?:缩写|縮寫)|代号|代號|略称|略号|약어|약칭)$/u],
  ["name", /^(?:(?:检验|检测|檢驗|檢查|检查)?项目(?:名称)?|(?:檢驗|檢查)?項目(?:名稱)?|検査(?:項目|名)|項目名|검사(?:명| ?항목)|항목|รายการ(?:ตรวจ)?|การทดสอบ|जांच|जाँच|परीक्षण)$/u],
  ["value", /^(?:(?:检验|检测|檢驗|檢測|検査|測定)?(?:结果|結果)|測定値|今回(?:値|結果)?|本次(?:结果)?|결과(?:값)?|이번 ?결과|ผล(?:การตรวจ)?|परिणाम)$/u],
  ["unit", /^(?:单位|單位|単位|단위|หน่วย|इकाई)$/u],
  ["range", /^(?:参考(?:范围|值|区间)|參考(?:值|範圍|區間)|基準(?:値|範囲)|参考基準値|참고(?:치|범위| 범위|치 ?범위)|정상(?:치|범위)|ค่า(?:อ้างอิง|ปกติ)|संदर्भ (?:सीमा|मान)|सामान्य (?:सीमा|मान))$/u],
  ["flag", /^(?:提示|标志|標誌|异常|異常|註記|判定|フラグ|판정|비고|หมายเหตุ|การแปลผล|टिप्पणी)$/u],
  ["name", /^(?:исследование|показатель|тест|анализ|εξέταση|εξετάσεις|analyse|analys|undersøgelse|komponent|tetkik|test adi|badanie|parametr|vyšetření|vizsgálat|paraméter)$/iu],
  ["unit", /^(?:единицы(?: измерения)?|ед\. ?изм\.?|ед\.?|μονάδ(?:α|ες)|enhed|enhet|birim|jednostk[ai]|jednotk[ay]|egység|mértékegység)$/iu],
  [
    "range",
    /^(?:референсные значения|референсный интервал|норма|τιμές αναφοράς|φυσιολογικές τιμές|referenceinterval|ref\.? ?interval|referanseområde|ref\.? ?område|referensintervall|referans (?:araliği|değerleri?)|zakres referencyjny|wartości referencyjne|(?:referenční|ref\.) ?(?:meze|rozmezí)|referencia(?: tartomány| értékek?)?|normál érték)$/iu,
  ],
];

// A reference printed as two columns, its lower and its upper limit ("Low" "High", "Reference Range Low" "Reference Range High").
const LIMIT = String.raw`^(?:(?:reference|ref\.?|normal|standard)(?: range| interval)? )?`;
const LOW_LIMIT = new RegExp(LIMIT + String.raw`(?:low|lower(?: limit)?|min(?:imum)?)$`, "i");
const HIGH_LIMIT = new RegExp(LIMIT + String.raw`(?:high|upper(?: limit)?|max(?:imum)?)$`, "i");

/** Whether two titles side by side title a reference's lower limit and its upper. */
export const titleLimits = (low: string, high: string) => LOW_LIMIT.test(low.trim()) && HIGH_LIMIT.test(high.trim());

/** A reference printed as its two limits apart, as one ("100 - 199"); one limit alone keeps its dash ("40 -"), which no reader takes for a whole range. */
export function joinedLimits(low: string, high: string): string {
  const [from, to] = [low.trim(), high.trim()];
  return from || to ? `${from} - ${to}`.trim() : "";
}

/** What a table's column printed without a title is titled where it holds text that is no flag: its text is no part of any result. */
export const NO_TITLE = "(no title)";

// Titles of a column that prints each row's collection date: its text is no
// result, but it dates the row.
const ROW_DATE_TITLE = new RegExp(
  String.raw`^(?:collected|collection(?: date)?(?:\/time)?|date(?:\/time)? (?:collected|drawn)|draw(?:n)?(?: date)?|(?:specimen|sample) date|date|${ROW_DATE_WORDS}|${CJK_DATE_TITLES})$`,
  "iu",
);

// Titles of a column of a test's earlier results ("Previous Result", "Antériorité", "Vorwert").
const EARLIER_RESULT_TITLE =
  /^(?:previous|prior|last|prev\.?)(?=\s|$)|^(?:antériorités?|résultats? antérieurs?|vorwerte?|vorbefund|resultados? anterior(?:es)?|anterior(?:es)?|risultat[oi] precedent[ei]|precedente|vorige(?: uitslag| waarde)?)$/iu;

/** Whether a column title is that of a test's earlier results. */
export const isEarlierResultTitle = (title: string) => EARLIER_RESULT_TITLE.test(title.trim().replace(/\s+/g, " ").replace(/:$/, ""));

/** Whether a column title is that of comments on each row. */
export const isNoteTitle = (title: string) => {
  const text = title.trim().replace(/:$/, "");
  return COMMENT_TITLE.test(text) || NOTE_TITLE.test(text);
};

/** Whether a column title is that of each row's collection date. */
export const isRowDateTitle = (title: string) => ROW_DATE_TITLE.test(title.trim().replace(/\s+/g, " ").replace(/:$/, ""));

/** Why a row whose own collection date cannot be told apart by day and month is held. */
export const undatedCell = (printed: string) => `its collection date "${printed}" may be read with the day or the month first`;

/** The role of a column by its title, or nothing when the text is no column title. */
// Each "(" up to the next ")" put as `by`, found by one scan: a pattern
// would search from every "(" of a long run of them to the end for a ")".
export function replaceBracketed(text: string, by: string): string {
  let kept = "";
  let at = 0;
  for (let open = text.indexOf("("); open >= 0; open = text.indexOf("(", at)) {
    const close = text.indexOf(")", open + 1);
    if (close < 0) break;
    kept += text.slice(at, open) + by;
    at = close + 1;
  }
  return kept + text.slice(at);
}

// A title without the bars and underscores standing alone at its ends.
function withoutRuleMarks(title: string): string {
  const words = title.trim().split(/\s+/);
  const isMark = (word: string) => /^[|_]+$/.test(word);
  let [start, end] = [0, words.length];
  while (start < end && isMark(words[start])) start++;
  while (end > start && isMark(words[end - 1])) end--;
  return words.slice(start, end).join(" ");
}

export const titleRole: (title: string) => ColumnRole | undefined = memoized((title) => {
  if (title === NO_TITLE) return "untitled";
  // "Normal Range (Adult)", "Units:" are titles of their first words. Turkish
  // dotted and dotless I fold to no other case, so both are read as "i"
  // ("BİRİM", "ARALIĞI"), as the titles are written.
  // A table's rule an OCR read beside a title ("| Result") is none of its words.
  const text = withoutRuleMarks(replaceBracketed(title, " ")).replace(/\s+/g, " ").replace(/:$/, "").replace(/[İı]/g, "i");
  const role = (part: string) => TITLES.find(([, pattern]) => pattern.test(part))?.[0];
  // A title printed in two languages ("जांच / Test", "Résultat / Result") is the role both name.
  const [first, second, ...more] = text.split(" / ");
  if (second === undefined || more.length > 0) return role(text);
  const roles = [role(first), role(second)];
  return roles[0] === roles[1] ? roles[0] : role(text);
});

// Longer titles a table may print, read by their leading or telling words
// ("Reference Interval & Units", "Result Value (SI)", "Test Description/Code").
const LOOSE_TITLES: ReadonlyArray<[ColumnRole, RegExp]> = [
  ["ignore", /previous|prior|^prev\b|\b(?:date|status|site|location|performed|performing)$/i],
  ["outOfRange", /out of (?:normal )?range/i],
  ["name", /\btests?\b|analyte|component/i],
  ["flag", /^flags?\b|^abnormal\b/i],
  ["value", /current|\byour\b|^values?\b|^results?\b|in range/i],
  ["unit", /^units?\b/i],
  // "Latest Ref Rng & Units" titles a trend table's references.
  ["range", /reference|normal|range|interval|\bref\.? rng\b/i],
];
const LOOSE_LENGTH = 40;

/** The role of a table cell's title, read more loosely than a line's: or nothing. */
export function cellTitleRole(title: string): ColumnRole | undefined {
  const exact = titleRole(title);
  if (exact || title.length > LOOSE_LENGTH || /\d/.test(title)) return exact;
  return LOOSE_TITLES.find(([, pattern]) => pattern.test(title))?.[0];
}

/**
 * The panel of each column of a header that may print panels side by side:
 * a name title after a value or reference title starts the next panel.
 */
export function panelsOf(roles: readonly ColumnRole[]): number[] {
  let panel = 0;
  let seen = new Set<ColumnRole>();
  return roles.map((role) => {
    if (role === "name" && (seen.has("value") || seen.has("outOfRange") || seen.has("range"))) {
      panel++;
      seen = new Set();
    }
    seen.add(role);
    return panel;
  });
}

/** A header has a name column and a value or reference column. */
export function isHeader(roles: readonly (ColumnRole | undefined)[]): boolean {
  const set = new Set(roles);
  return set.has("name") && (set.has("value") || set.has("outOfRange") || set.has("range"));
}

// Title phrases of a header printed as one text line, longest first, so that
// a line of single-blank-separated titles can be cut into its titles.
const PHRASE_LENGTHS = [4, 3, 2, 1];

// Each line is asked by several layouts whether it is made of titles.
const rolesOfLine = memoized(lineRoles);

/** The roles of the column titles a text line is made of, in order; null for a line of anything else. */
export function titleRoles(line: string): ColumnRole[] | null {
  const roles = rolesOfLine(line);
  return roles && [...roles];
}

function lineRoles(line: string): ColumnRole[] | null {
  // Column titles print no digits; a row's line nearly always does.
  if (/\d/.test(line)) return null;
  const words = line.trim().split(/\s+/).filter(Boolean);
  const roles: ColumnRole[] = [];
  for (let at = 0; at < words.length; ) {
    const length = PHRASE_LENGTHS.find((n) => at + n <= words.length && titleRole(words.slice(at, at + n).join(" ")));
    if (!length) return null;
    roles.push(titleRole(words.slice(at, at + length).join(" "))!);
    at += length;
  }
  return roles.length > 0 ? roles : null;
}

/** The roles of a text line of column titles that make a header, in order; null for any other line. */
export function titleLine(line: string): ColumnRole[] | null {
  const roles = titleRoles(line);
  return roles && isHeader(roles) ? roles : null;
}

/**
 * The titles of a record's fields printed on one line above them ("Your
 * Value Standard Range Flag"), the test's name standing on its own line
 * above; null for any other line.
 */
export function fieldTitles(line: string): ColumnRole[] | null {
  const roles = titleRoles(line);
  return roles && roles.length > 1 && !roles.includes("name") && roles.some((role) => role === "value" || role === "outOfRange") ? roles : null;
}

/**
 * The draw a result column stands for where its title is a date ("12/01/25",
 * "Jun 2, 2025", "02-Jun-25"), as cumulative reports print one column per
 * draw: its date, or null when its day and month cannot be told apart.
 */
export type Draw = { title: string; date: string | null };

// A time after a title's date: "08:15", "8:15 AM", or "0815" as hospitals print it.
const TITLE_TIME = /(?<!\s)\s+(?:\d{1,2}:\d{2}(?::\d{2})?(?:\s*[AP]M)?|[0-2]\d[0-5]\d)$/i;
const ENDS_DATE_OR_TIME = /(?:\d|m)$/i;

/** The draw a column title names when it is a date alone (perhaps with a time); undefined for any other title. */
// A day of the week printed before a column's date, shortened as reports across Europe print it ("Mo", "Po", "Pn", "lun."); never one a month is also shortened to ("Mar").
const WEEKDAY =
  /^(?:mon|tue|wed|thu|fri|sat|sun|mo|di|mi|do|fr|sa|so|po|út|st|čt|pá|ne|pn|wt|śr|cz|pt|sb|nd|lun|mer|jeu|ven|sam|dim|mié|jue|vie|sáb|dom|gio|sab|ma|wo|vr|za|zo)[.,]?[ \t]+(?=\d)/iu;

export function drawTitle(title: string, order: DayOrder | null): Draw | undefined {
  // "Jun 2 2025" is a date whole; "12/01/25 0815" once its time is gone; "Po 14.03.2025" once its day of the week is.
  const whole = title.trim();
  // Both end in a digit, or in the "AM" or "PM" of the time, and print a year of two digits or four: most cells of a row do not.
  if (!ENDS_DATE_OR_TIME.test(whole) || !/\d\d/.test(whole)) return undefined;
  const dated = whole.replace(WEEKDAY, "");
  const date = readEitherWay(dated) ? dated : dated.replace(TITLE_TIME, "");
  return readEitherWay(date) ? { title: whole, date: readPrintedDate(date, order) } : undefined;
}

/** The date a cell prints, a time after it left off ("03/14/25 07:42 AM": "03/14/25"); undefined for a cell of no date. */
export function cellDate(text: string): string | undefined {
  const whole = text.trim();
  if (readEitherWay(whole)) return whole;
  const date = whole.replace(TITLE_TIME, "");
  return date !== whole && readEitherWay(date) ? date : undefined;
}

/** A cell of a row under a header, with the draw of its column (if dated) and which column that is. */
/** `note`: a cell of a comment column, whose words ("Fasting") are no part of the result. */
export type DrawCell = RoleCell & { column?: number; draw?: Draw; note?: true };

/** The name with the fluid its row prints in a column of no result's role ("Creatinine, Urine"), as a time point goes on with it. */
export function withFluid(name: string, cells: readonly DrawCell[]): string {
  const fluid = cells.find((cell) => cell.role === "ignore" && !cell.note && OTHER_FLUID.test(cell.text.trim()))?.text.trim();
  return namedWithFluid(name, fluid);
}

/** Why a value under a dated column whose day and month cannot be told apart is held. */
export const undatedDraw = (title: string) => `its column's date "${title}" may be read with the day or the month first`;

const RESULT_ROLES = new Set<ColumnRole | undefined>(["value", "outOfRange"]);

/** One draw's part of a row under dated result columns; `draw` is none for an undated result column (the report's own draw). */
export type DrawRow = { draw?: Draw; cells: RoleCell[]; heldWhy?: string };

/**
 * A row of a table whose result columns are dated, as one row per draw: the
 * cells of that draw's column with those of the columns of no result (name,
 * unit, reference). A result column without a date beside them is a draw of
 * its own, the report's. A draw whose cell is empty gives no row; so does a
 * row of no dated column (null). A flag column shared by several draws
 * flags none of them for sure: such rows are held.
 */
export function rowsPerDraw(cells: readonly DrawCell[]): DrawRow[] | null {
  if (!cells.some((cell) => cell.draw)) return null;
  const plain = ({ text, role }: RoleCell) => ({ text, role });
  const shared = cells.filter((cell) => !cell.draw && !RESULT_ROLES.has(cell.role)).map(plain);
  const undated = cells.filter((cell) => !cell.draw && RESULT_ROLES.has(cell.role) && cell.text.trim());
  const columns = [...new Set(cells.filter((cell) => cell.draw).map((cell) => cell.column))];
  const rows: DrawRow[] = columns.map((column) => {
    const own = cells.filter((cell) => cell.draw && cell.column === column);
    return { draw: own[0].draw!, cells: [...shared, ...own.map(plain)] };
  });
  if (undated.length > 0) rows.unshift({ cells: [...shared, ...undated.map(plain)] });
  const flagged = rows.length > 1 && shared.some((cell) => cell.role === "flag" && cell.text.trim());
  return flagged ? rows.map((row) => ({ ...row, heldWhy: "its flag column does not say which of its results it flags" })) : rows;
}

/**
 * A column of a header kept by tabs or by runs of blanks: its title's role,
 * where it starts on its line, its draw when dated, and whether it prints
 * each row's collection date.
 */
export type TextColumn = { role: ColumnRole; at: number; draw?: Draw; datesRows?: true };
const CELL = /[^\s](?:[^\s]| (?=[^\s]))*/g;

/** The cells of a line kept apart by tabs or runs of blanks, with where each starts. */
export function cellsOf(line: string): Array<{ text: string; at: number }> {
  return allMatches(CELL, line).map((found) => ({ text: found[0].trim(), at: found.index ?? 0 })).filter((cell) => cell.text);
}

/**
 * A header whose titles are kept apart by tabs or runs of blanks, each read
 * as a table's cell is ("Current Result and Flag", "Previous Result and
 * Date"); null for any other line.
 */
export function alignedHeader(line: string, order: DayOrder | null = "month-first"): TextColumn[] | null {
  if (!/\t| {2,}/.test(line.trim())) return null;
  const columns: TextColumn[] = [];
  // Every cell must be a title: a row's line is given up at its first cell that is none.
  for (const cell of cellsOf(line)) {
    const role = cellTitleRole(cell.text);
    const draw = role ? undefined : drawTitle(cell.text, order);
    if (!role && !draw) return null;
    // Only the first column of dates dates the rows: a later one may date an earlier result beside them.
    const datesRows = role === "ignore" && isRowDateTitle(cell.text) && !columns.some((column) => column.datesRows);
    columns.push({ role: role ?? "value", at: cell.at, ...(draw ? { draw } : {}), ...(datesRows ? { datesRows } : {}) });
  }
  // Titles set in with none over the names: the blank they stand after is the name column.
  const namesUntitled = /^[ \t]{2,}/.test(line) && !columns.some((column) => column.role === "name");
  const titled: TextColumn[] = namesUntitled ? [{ role: "name", at: 0 }, ...columns] : columns;
  return titled.length >= 3 && isHeader(titled.map((column) => column.role)) ? titled : null;
}

// A time under a dated column's title: "08:15", "8:15 AM", "0815".
const TIME_CELL = /^(?:\d{1,2}:\d{2}(?::\d{2})?(?:\s*[AP]M)?|[0-2]\d[0-5]\d)$/i;
const SAME_COLUMN = 3;

/**
 * A header of dated columns whose titles go on over a second line, as
 * cumulative reports print each draw's time under its date ("12/01/25"
 * over "08:15") with the other titles on that line ("Test", "Units",
 * "Range"), or under a label of its own each draw's lab number or time
 * ("Lab No  4471223  3319876"): the header with those titles, or null when
 * the line is no such further line of this header.
 */
export function headerGoesOn(line: string, header: readonly TextColumn[]): TextColumn[] | null {
  if (!header.some((column) => column.draw)) return null;
  const cells = cellsOf(line);
  const underOf = (cell: { at: number }) => header.find((column) => Math.abs(column.at - cell.at) <= SAME_COLUMN);
  // A line labelled under the header's own label ("Date" over "Lab No"), each draw's number or time under its date.
  const label = underOf(cells[0] ?? { at: -SAME_COLUMN - 1 });
  if (label?.role === "ignore" && !label.draw && !/\d/.test(cells[0].text) && cells.length > 1 && cells.slice(1).every((cell) => underOf(cell)?.draw)) return [...header];
  const columns = [...header];
  let titled = false;
  for (const cell of cells) {
    const under = underOf(cell);
    if (TIME_CELL.test(cell.text)) {
      if (!under?.draw) return null;
      continue;
    }
    const role = cellTitleRole(cell.text);
    if (!role || (under && under.role !== role)) return null;
    titled = true;
    if (!under) columns.push({ role, at: cell.at });
  }
  return titled ? columns.sort((a, b) => a.at - b.at) : null;
}

/** A line of a lab table's column titles: a header, a record's field titles, or one title standing alone as portals print them. */
export const isColumnTitleLine = (line: string) => {
  const text = line.trim();
  return titleLine(text) !== null || fieldTitles(text) !== null || alignedHeader(line) !== null || (text.length <= 30 && titleRole(text) !== undefined && /\p{L}/u.test(text));
};
