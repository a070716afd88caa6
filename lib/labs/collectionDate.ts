// The day a lab report's specimens were taken, as printed near its label
// ("Collected: 12/01/2026", "Entnahme: 03.11.2025", "Date de prélèvement :
// 11/08/2025", "your blood was drawn on 3 June 2025"), in the labels of
// English, German, French, Spanish, Italian, Dutch and Portuguese reports,
// and of Russian, Greek, Scandinavian, Turkish, Polish, Czech, Hungarian,
// Romanian, Finnish, Ukrainian, Vietnamese, Indonesian, Japanese, Chinese, Korean, Thai,
// Serbian and Persian ones.
import { DATE_FORM, dayOrderOf, readEitherWay, readPrintedDate, type DateOrderChoice, type DayOrder } from "./printedDates";

/** Words that name a further draw of one report ("Repeat draw", "Second sample", "Redrawn", "Kontrollabnahme"). */
export const FURTHER_DRAW = String.raw`(?:repeat(?:ed)?|second|third|2nd|3rd)(?:\s+(?:draw|sample|specimen|collection|test))?|(?:further|follow[- ]?up)\s+(?:draw|sample|specimen|collection)|re-?(?:draw[ns]?|collect\p{L}*)|wiederholung|kontrollabnahme|repetición|ripetizione|herhaling|repetição`;

const COLLECTED_LABELS = [
  String.raw`date\s+(?:of\s+)?(?:collection|draw)|(?:date|time)\s+(?:collected|drawn)|collected|collection|drawn|draw\s+date`,
  String.raw`(?:specimen|sample)\s+(?:date|collected|taken|drawn)|(?:sample|specimen|blood)s?\s+(?:was|were)\s+(?:taken|collected|drawn)`,
  // In a letter: "your blood test on 24/06/2025", "the lab work from June 3, 2025", "your draw on 03/03/2025".
  String.raw`(?:your|the)\s+(?:(?:blood|lab)\s*(?:tests?|work|draw)|draw)\s+(?:on|from|of|dated)`,
  // "the bloods you had taken on 06/10/2025", "blood tests we took on …"
  String.raw`(?:bloods?|samples?|specimens?)(?:\s+tests?)?(?:\s+\p{L}+){0,3}?\s+(?:taken|took|collected|drawn)`,
  // Abbreviated as laboratory systems print them: "Coll. Date", "Coll Date/Time", "Spec Coll", "COLL:".
  String.raw`coll\.?\s+(?:date|dt|time)|spec(?:imen)?\.?\s+coll(?:ected|\.)?|coll\.?(?=[^\S\n]*:)`,
  String.raw`entnommen|abgenommen|(?:proben)?entnahme\p{L}*|probenahme\p{L}*|abnahme\p{L}*`,
  String.raw`prélevée?s?|prélèvements?`,
  String.raw`extraíd[oa]s?|extracción|toma\s+de\s+(?:la\s+)?muestra|fecha\s+de\s+toma|recolección|recogida|obtención`,
  String.raw`prelievo|prelevat[oa]`,
  String.raw`afname\p{L}*|afgenomen`,
  String.raw`colheita|coleta|colhid[oa]`,
  // Russian, Greek, Danish, Norwegian, Swedish, Turkish, Polish, Czech, Hungarian.
  String.raw`(?:дата\s+)?взяти[яе]|взят[оа]?|(?:дата\s+)?забора?(?:\s+биоматериала)?`,
  String.raw`(?:ημερομηνία\s+)?λήψη[ςσ]?|αιμοληψία[ςσ]?`,
  String.raw`prøvetagning\p{L}*|prøvetaking\p{L}*|prøve\s+tage?t|prøvetatt|provtagning\p{L}*|provtaget`,
  String.raw`numune\s+(?:alım|alma|alınma)\s+tarihi|(?:numune\s+)?alınma\s+tarihi`,
  String.raw`(?:data\s+)?pobrani[ae]|pobrano`,
  String.raw`(?:datum\s+)?odběr\p{L}*`,
  String.raw`mintavétel\p{L}*|levétel\p{L}*`,
  // Japanese and Chinese.
  String.raw`(?:検体)?採(?:取|血)日(?:時)?|采(?:样|集|血)(?:日期|时间)|採(?:檢|樣|集|血)(?:日期|時間)`,
  // Serbian and Croatian, Persian.
  String.raw`(?:datum\s+)?(?:uzorkovanja|uzimanja\s+uzorka|vađenja\s+krvi)|(?:датум\s+)?(?:узорковања|узимања\s+узорка)|تار[یي]خ\s+نمونه(?:\u200c|\s)?گ[یي]ر[یي]`,
  // Korean and Thai.
  String.raw`(?:검체\s*)?(?:채취|채혈)(?:일(?:시|자)?|\s*일시)|วันที่เก็บ(?:ตัวอย่าง|สิ่งส่งตรวจ)`,
  // Romanian, Finnish, Ukrainian, Vietnamese, Indonesian.
  String.raw`(?:data\s+)?recolt[aă]rii|recoltat[ăa]?|recoltare`,
  String.raw`näytteenotto\p{L}*|näyte\s+otettu`,
  String.raw`(?:дата\s+)?(?:забору|взяття)(?:\s+(?:біоматеріалу|зразка|крові))?`,
  String.raw`(?:ngày\s+)?lấy\s+mẫu`,
  String.raw`(?:tgl\.?|tanggal)\s+(?:pengambilan|sampling)(?:\s+sampel)?|pengambilan\s+sampel`,
  // Hebrew and Arabic.
  String.raw`(?:תאריך\s+)?(?:לקיחה|לקיחת\s+(?:ה)?דגימה|דגימה)|נלקחה?`,
  String.raw`(?:تاريخ\s+)?(?:السحب|سحب\s+العينة|أخذ\s+العينة|جمع\s+العينة)`,
].join("|");
const RECEIVED_LABELS = String.raw`received|registered|eingang\p{L}*|eingegangen|reçue?|réception|recibid[oa]|recepción|ricevut[oa]|accettazione|ontvangen|ontvangst|recebid[oa]|rece(?:p)?ção`;
const REPORTED_LABELS = String.raw`reported|resulted|report\s+date|result\s+date|befund(?:datum|et)|édité|validé|fecha\s+de(?:l)?\s+informe|informad[oa]|refertat[oa]|data\s+(?:del\s+)?referto|rapportdatum|uitslagdatum|emitid[oa]|emissão`;

const GAP = String.raw`[^\n\d]{0,15}?`;
// In a document a label may end its line, its date starting the next ("Collected:" over "03/27/2025").
const GAP_OR_BREAK = String.raw`(?:${GAP}|[^\S\n]*:?[^\S\n]*\n[^\S\n]*)`;
const labelled = (labels: string, flags: string, gap = GAP) =>
  new RegExp(String.raw`(?<!\p{L})(?:${labels})(?!\p{L})${gap}(?<![\p{N}])(${DATE_FORM})(?![\p{N}])`, flags);
// Strongest first: the collection, then the receipt, then the report.
const COLLECTED_AT = labelled(COLLECTED_LABELS, "iuy", GAP_OR_BREAK);
const WEAKER_LABELS = [RECEIVED_LABELS, REPORTED_LABELS].map((labels) => labelled(labels, "giu", GAP_OR_BREAK));
// A collection label ending its line with no date or only the start of one
// ("Collection Date: 2023-", "Afnamedatum:"), its date set apart where a
// narrow column wrapped it: the report's other dates are no collection date.
const CUT_COLLECTION = new RegExp(String.raw`(?<!\p{L})(?:${COLLECTED_LABELS})(?!\p{L})(?:[^\S\n]+\p{L}+){0,2}[^\S\n]*:[^\S\n]*(?:\d{1,4}[./-]){0,2}[^\S\n]*$`, "imuy");
// A collection label's words alone: both patterns above start with them, so they match only where these do.
const COLLECTED_WORDS = new RegExp(String.raw`(?<!\p{L})(?:${COLLECTED_LABELS})(?!\p{L})`, "giu");

/** What a report prints about its collection date: the date, or the printed date whose day and month cannot be told apart. */
export type CollectionDate = { date: string | null; ambiguous?: string };


/**
 * The collection date of a report by the strongest label that prints a real
 * date. When that date may be read either way ("03/04/2025") and the report
 * does not tell which, no date: the printed text says what was found.
 */
export function readCollectionDate(text: string, choice: DateOrderChoice = "us"): CollectionDate {
  return collectionDateIn(text, dayOrderOf(text, choice));
}

// A collection label whose date the text does not tell: the date stands
// under two labels, or the label ends its line cut from its date.
const UNTOLD = Symbol("a collection date not told");

/** The collection date of a report whose order of day and month is known (or known to be unknown). */
export function collectionDateIn(text: string, order: DayOrder | null): CollectionDate {
  const collected = collectedDate(text);
  if (collected === UNTOLD || (collected === null && misreadCollectionLabel(text))) return { date: null };
  const printed = collected ?? firstOf(WEAKER_LABELS, text);
  if (printed === null) return { date: null };
  const date = readPrintedDate(printed, order);
  return date ? { date } : { date: null, ambiguous: printed };
}

// An OCR reads a label's letter as a digit and drops its accents ("Fecha de
// extracci6n: 21/10/2025", "Co11ected"): where such a label, its digits read
// as the letters they look like, is a collection label, the report's dates of
// receipt or report do not stand for its collection.
const DIGIT_IN_WORD = /(?<=\p{L})\d+(?=\p{L})/u;
const DIGITS_IN_WORD = new RegExp(DIGIT_IN_WORD.source, "gu");
const LOOK_ALIKES: Readonly<Record<string, string>> = { 0: "o", 1: "l", 5: "s", 6: "o", 8: "b" };
const withoutAccents = (text: string) => text.normalize("NFD").replace(/\p{M}/gu, "");
const PLAIN_COLLECTED = new RegExp(String.raw`(?<!\p{L})(?:${withoutAccents(COLLECTED_LABELS)})(?!\p{L})[^\S\n]*:?[^\S\n]*\d`, "iu");
function misreadCollectionLabel(text: string): boolean {
  return text.split("\n").some((line) => {
    if (!DIGIT_IN_WORD.test(line)) return false;
    const mended = line.replace(DIGITS_IN_WORD, (digits) => [...digits].map((digit) => LOOK_ALIKES[digit] ?? digit).join(""));
    return PLAIN_COLLECTED.test(withoutAccents(mended));
  });
}

function firstOf(labels: readonly RegExp[], text: string): string | null {
  for (const label of labels) {
    const printed = firstRealDate(label, text);
    if (printed !== null && printed !== UNTOLD) return printed;
  }
  return null;
}

/**
 * The first real date a collection label prints; UNTOLD where that date
 * stands under two labels, or where no label prints a real date and one
 * ends its line cut from its date. The collection labels are many: the text
 * is searched for their words once, and each place found is asked for a
 * date after it, then for a line cut after it.
 */
function collectedDate(text: string): string | typeof UNTOLD | null {
  // Every date prints two digits running: a text without them holds none, and a cut label then changes nothing.
  if (!/\d\d/.test(text)) return null;
  const places: number[] = [];
  // Where a label's date was read, the next one is looked for after it, as a global search goes on.
  let from = 0;
  COLLECTED_WORDS.lastIndex = 0;
  for (let found = COLLECTED_WORDS.exec(text); found; found = COLLECTED_WORDS.exec(text)) {
    const at = found.index;
    places.push(at);
    // Every place is found, those inside a label already read too: a cut line may start at any.
    COLLECTED_WORDS.lastIndex = at + ((text.codePointAt(at) ?? 0) > 0xffff ? 2 : 1);
    if (at < from) continue;
    COLLECTED_AT.lastIndex = at;
    const dated = COLLECTED_AT.exec(text);
    if (!dated) continue;
    from = at + dated[0].length;
    const printed = dated[1].replace(/\s+/g, " ");
    if (readEitherWay(printed)) {
      COLLECTED_WORDS.lastIndex = 0;
      return underTwoLabels(text, dated) ? UNTOLD : printed;
    }
  }
  return places.some((at) => cutAt(text, at)) ? UNTOLD : null;
}

function cutAt(text: string, at: number): boolean {
  CUT_COLLECTION.lastIndex = at;
  return CUT_COLLECTION.test(text);
}

// A label ending its line after another label ("DOB: Data del prelievo:"),
// as a narrow column beside the patient's lines wraps them: the dates on the
// next line stand under their labels, in columns the text does not keep, and
// the first of them may be the other label's.
const AFTER_OTHER_LABEL = /:[^\S\n]*(?:\p{L}+[^\S\n]+){0,3}$/u;
function underTwoLabels(text: string, found: RegExpExecArray): boolean {
  const dateAt = found.index + found[0].length - found[1].length;
  const labelLine = text.slice(text.lastIndexOf("\n", found.index) + 1, found.index);
  if (!text.slice(found.index, dateAt).includes("\n") || !AFTER_OTHER_LABEL.test(labelLine)) return false;
  const nextLine = text.slice(dateAt, (text.indexOf("\n", dateAt) + 1 || text.length + 1) - 1);
  return (nextLine.match(DATES) ?? []).filter((date) => readEitherWay(date.replace(/\s+/g, " "))).length >= 2;
}

// The first date the label prints that is a real date either way, searched no further than it: a report prints its label near the top.
function firstRealDate(label: RegExp, text: string): string | typeof UNTOLD | null {
  // Every label is asked with its date, and every date prints two digits running: a text without them holds none.
  if (!/\d\d/.test(text)) return null;
  label.lastIndex = 0;
  try {
    for (let found = label.exec(text); found; found = label.exec(text)) {
      const printed = found[1].replace(/\s+/g, " ");
      if (readEitherWay(printed)) return underTwoLabels(text, found) ? UNTOLD : printed;
    }
    return null;
  } finally {
    label.lastIndex = 0;
  }
}

/** The collection date of a report ("YYYY-MM-DD"), by the strongest label that prints a real date; else null. */
export function findCollectionDate(text: string, choice: DateOrderChoice = "us"): string | null {
  return readCollectionDate(text, choice).date;
}

// The collection labels alone, without the global flag: a shared global
// pattern keeps where its last match ended, and matchAll would start there.
const COLLECTED = labelled(COLLECTED_LABELS, "iu");
// A further draw's heading line, its date right after its words ("Repeat draw 03/11/2025 14:32", "REDRAWN: 03/11/2025"):
// a sentence such as "Repeat labs on 06/15/2025" names no draw taken.
const FURTHER_DRAW_LINE = new RegExp(String.raw`^\s*(?:${FURTHER_DRAW})(?!\p{L})[\s:#–—-]*(${DATE_FORM})(?![\p{N}])`, "iu");
const MAY_BE_COLLECTED = new RegExp(
  String.raw`coll|probenah|drawn|draw|taken|entn|abn|abg|prél|extra|toma|recol|prel|afn|afg|colh|colet|repeat|second|third|2nd|3rd|further|follow|wiederhol|kontroll|repeti|ripetiz|herhal|взят|забор|λήψ|αιμοληψ|prøve|prov|alın|pobran|odběr|mintavét|levét|לקיח|דגימ|נלקח|السحب|العينة|recolt|näyte|забору|взяття|lấy mẫu|pengambil|sampling|採|采|채취|채혈|เก็บ|uzork|uzim|vađen|узорк|узим|نمونه`,
  "iu",
);

/** A draw's collection line: its date as printed, and read (null when its day and month cannot be told apart). */
export type DrawLine = { printed: string; date: string | null };

/** The collection date a line prints beside its label ("Collected: 12/01/2026 08:15"), read in the report's order; or null for no such line. */
export function collectedOn(line: string, order: DayOrder | null): DrawLine | null {
  // Most lines print no such label, or no date (of two digits running at least): plain looks first.
  if (!/\d\d/.test(line) || !MAY_BE_COLLECTED.test(line)) return null;
  const found = COLLECTED.exec(line) ?? FURTHER_DRAW_LINE.exec(line);
  if (!found) return null;
  const printed = found[1].replace(/\s+/g, " ");
  return readEitherWay(printed) ? { printed, date: readPrintedDate(printed, order) } : null;
}

// A table's caption: words naming tests or results, then the date they were
// drawn on ending the line, perhaps with a time ("Blood tests on admission,
// 03/03/2025 10:20", "Laborwerte vom 03.03.2025", "Bilan biologique du
// 02/04/2025"). A colon makes the words a label of some other date ("Admitted: 03/03/2025").
const CAPTION_WORDS = String.raw`bloods?|labs?|laboratory|tests?|results?|panel|chemistry|ha?ematology|labor\p{L}*|blutwerte|blutbild|befunde?|bilan|biolog\p{L}*|analyses?|anal[ií]tica|an[aá]lisis|resultados?|pruebas|esami|analisi|uitslagen|bloedonderzoek`;
const CAPTION_TIME = String.raw`\d{1,2}[:h]\d{2}(?::\d{2})?(?:\s*[ap]\.?m\.?|\s*uhr)?`;
const CAPTION_WORD = new RegExp(String.raw`(?<!\p{L})(?:${CAPTION_WORDS})(?!\p{L})`, "iu");
const CAPTION = new RegExp(String.raw`^(\p{L}[^\d:\n]{0,60}?)[\s,–—-]+(${DATE_FORM})(?:[\s,]+${CAPTION_TIME})?$`, "iu");

/** The draw a table's caption names, read in the report's order; null for a line that is no such caption. */
export function captionDate(line: string, order: DayOrder | null): DrawLine | null {
  const found = CAPTION.exec(line.trim());
  if (!found || !CAPTION_WORD.test(found[1])) return null;
  const printed = found[2].replace(/\s+/g, " ");
  return readEitherWay(printed) ? { printed, date: readPrintedDate(printed, order) } : null;
}

/** The draw dating a table's rows, and whether its caption gave it. */
export type TableDraw = { drawn?: DrawLine; captioned?: true };

/**
 * The draw of a table whose column titles stand under the line `above`: its
 * caption's, where the report prints no collection date that could compete
 * (`captions`). Titles under no caption of their own take no earlier table's,
 * unless they are the same table's printed again over the page (`goesOn`).
 */
export function underTitles(before: TableDraw, above: string, order: DayOrder | null, captions: boolean, goesOn: boolean): TableDraw {
  const caption = captions ? captionDate(above, order) : null;
  if (caption) return { drawn: caption, captioned: true };
  return before.captioned && !goesOn ? {} : before;
}

/** Why a row under a collection line whose day and month cannot be told apart is held. */
export const undatedLine = (printed: string) => `the collection date above it, "${printed}", may be read with the day or the month first`;

const ANY_LABEL = labelled([COLLECTED_LABELS, RECEIVED_LABELS, REPORTED_LABELS].join("|"), "giu");
const DATES = new RegExp(DATE_FORM, "giu");
const TIMES = /T?\d{1,2}[:h]\d{2}(?::\d{2})?(?:\s*[ap]\.?m\.?|\s*uhr)?/giu;
const FILLER = /(?<!\p{L})(?:specimen|sample|date|datum|fecha|data|time|of|on|at|am|um|le|el|il|op|em|de|du|da|do|del|der|des|la|à|h)(?!\p{L})/giu;

const labelledDates = (line: string) => firstRealDate(ANY_LABEL, line) !== null;

/** A line that prints only a collection (or receipt, report) date with its label, and perhaps a time. */
export function isCollectionDateLine(line: string): boolean {
  if (!labelledDates(line)) return false;
  const rest = line.replace(ANY_LABEL, " ").replace(DATES, " ").replace(TIMES, " ").replace(FILLER, " ");
  return !/[\p{L}\p{N}]/u.test(rest);
}
