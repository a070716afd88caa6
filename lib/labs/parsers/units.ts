// The one table of units the lab readers know. Cell counts come in many
// spellings ("x10E3/uL", "x10^3/uL", "10*3/uL", "×10⁹/L", "10³/µL", "K/uL",
// "Thousand/uL"); longer spellings stand first so that "pg/mL" is not read
// as "pg". A body surface may be written with a decimal comma ("1,73m²").
const SUPERSCRIPTS = "⁰¹²³⁴⁵⁶⁷⁸⁹";
const SPELLINGS = [
  // Russian and Ukrainian reports write the sign with a Cyrillic "х" and the litre "л" ("х10*9/л", "10⁹/л").
  String.raw`(?:[x×*х]\s?)?10\s?(?:(?:\^|E|\*)\s?\d+|[${SUPERSCRIPTS}]+)\s?\/\s?(?:uL|µL|mcL|nL|L|mm3|mm³|cumm|л|мкл)`,
  String.raw`mL\/min\/1[.,]73\s?m(?:2|²)`,
  String.raw`mL\/min\/1[.,]73`,
  String.raw`mg\/g\s?(?:creat(?:inine)?|Cr)`,
  String.raw`Thousand\/uL`,
  String.raw`Million\/uL`,
  // A D-dimer by the fibrinogen or D-dimer units it is given in ("0.38 ug/mL FEU").
  String.raw`(?:ug|µg|mcg|mg|ng)\/(?:mL|L)[ \t]?(?:FEU|DDU)`,
  // A viral load's logarithm ("log copies/mL", "log10 IU/mL").
  String.raw`log(?:[ \t]?10)?[ \t]?(?:copies|cp|IU)\/mL`,
  String.raw`copies\/mL`,
  String.raw`cells\/mcL`,
  String.raw`cells\/uL`,
  String.raw`mOsm\/kg`,
  String.raw`mcg\/dL`,
  String.raw`mcg\/mL`,
  String.raw`mcg\/L`,
  String.raw`µg\/dL`,
  String.raw`ug\/dL`,
  String.raw`ug\/mL`,
  String.raw`µIU\/mL`,
  String.raw`uIU\/mL`,
  String.raw`µUI\/mL`,
  String.raw`uUI\/mL`,
  String.raw`mIU\/mL`,
  String.raw`mUI\/mL`,
  String.raw`mUI\/L`,
  String.raw`mmol\/mol`,
  String.raw`cells\/cumm`,
  String.raw`lakhs?\/cumm`,
  String.raw`millions?\/cumm`,
  String.raw`mL\/min`,
  String.raw`mm\/(?:1st[ \t]?)?(?:hr|h)`,
  String.raw`mm\/1[ \t]?h`,
  String.raw`gm\/dL`,
  String.raw`mIU\/L`,
  String.raw`mmol\/L`,
  String.raw`umol\/L`,
  String.raw`µmol\/L`,
  String.raw`nmol\/L`,
  String.raw`pmol\/L`,
  String.raw`mg\/dL`,
  String.raw`mEq\/L`,
  String.raw`ng\/mL`,
  String.raw`ng\/dL`,
  String.raw`ng\/L`,
  String.raw`pg\/mL`,
  String.raw`IU\/mL`,
  String.raw`IU\/L`,
  String.raw`EU\/dL`,
  String.raw`g\/dL`,
  String.raw`g\/L`,
  String.raw`mg\/L`,
  String.raw`mg\/g`,
  String.raw`K\/uL`,
  String.raw`K\/µL`,
  String.raw`K\/mcL`,
  String.raw`M\/uL`,
  String.raw`M\/mcL`,
  String.raw`U\/mL`,
  String.raw`U\/L`,
  String.raw`\/HPF`,
  String.raw`\/LPF`,
  String.raw`\/uL`,
  String.raw`\/mcL`,
  "seconds",
  "ratio",
  "mmHg",
  "sec",
  "fL",
  "pg",
  // Percent by weight, as Indian reports print it.
  "(?:mg|gm|g)%",
  "%",
];

/**
 * A known unit, as a regular-expression source (match it ignoring case); the
 * micro sign and the Greek mu are one letter there.
 */
export const UNIT_PATTERN = String.raw`(?:${SPELLINGS.join("|").replace(/µ/g, "[µμ]")})(?![\p{L}\p{N}µμ/])`;

const KNOWN_UNIT = new RegExp(`^${UNIT_PATTERN}$`, "iu");
// A unit of a spelling the table lacks still has a unit's shape: letters per
// letters ("AU/mL", "mmol/mol"), or per a volume ("/100 WBC").
const UNIT_SHAPE = /^(?:[\p{L}µ][\p{L}\p{N}µ.]*\/[\p{L}\p{N}µ./ ]*[\p{L}\p{N}µ]|\/[\p{L}\p{N} ]*\p{L}[\p{L}\p{N}]*)$/u;

/** Whether the text is a unit: one of the table, or of a unit's shape. */
export function isUnit(text: string): boolean {
  const trimmed = text.trim();
  return KNOWN_UNIT.test(trimmed) || (trimmed.length <= 16 && UNIT_SHAPE.test(trimmed));
}

// The words a unit of a spelling the table lacks is made of, each perhaps
// with a metric prefix, a count before it ("/100 WBC") or a power after it
// ("mm3"), in Latin or Cyrillic letters ("AU/mL", "S/CO", "мкмоль/л"), an
// international unit as "IU", "UI" or "IE" ("mIE/L"). A slash between other
// words is no unit anyone printed: an OCR's "ng/dk", "mg/dI".
const PREFIX = "(?:mc|mk|[mµμunpfkd])?";
const BASES = "g|gm|gr|mol|eq|osm|iu|ui|ie|u|l|au|eu|kat|s|sec|min|h|hr|hrs|hour|d|day|m";
// Counts in thousands or millions as Polish, German and Portuguese reports write them ("tys/µl", "tys./µl", "Tsd./µl", "milhões/mm³"), in tera per litre as Vietnamese, French and Russian ones do ("T/L", "Т/л"),
// in ten thousands or thousands as Japanese ones do ("万/μL", "千/μL").
const WORDS = "log|log10|copies|kopien|cop|cells?|hpf|lpf|wbcs?|rbcs?|field|cumm|co|cutoff|creat|crea|cr|hb|hgb|index|ratio|titer|titre|kg|mm|cm|tys\\.?|tsd\\.?|mln\\.?|mil|milh(?:ões|oes)|t|万|千";
const CYRILLIC = "(?:мк|м|н|п|к|д)?(?:г|л|моль|ед|ме|мо|од)|тыс|млн|кл|клеток|мм|ч|год|т";
// A power of ten counting the cells ("10^9/л", "E9/l", "×10⁹/L").
const POWER = String.raw`[x×*х]?10(?:\^|\*|E)?\d{1,2}|[x×*х]?10[${SUPERSCRIPTS}]+|E\d{1,2}`;
const UNIT_WORD = new RegExp(String.raw`^(?:\d*(?:[.,]\d+)?(?:(?:${PREFIX}(?:${BASES})|${WORDS}|${CYRILLIC})[23²³]?)?|${POWER})$`, "iu");

/** Whether a unit of a unit's shape is made of words a unit is made of: "AU/mL" is, "ng/dk" is not. */
export function isPlacedUnit(text: string): boolean {
  const trimmed = text.trim();
  if (KNOWN_UNIT.test(trimmed)) return true;
  if (!trimmed.includes("/")) return trimmed.split(/\s+/).every((word) => UNIT_WORD.test(word));
  // A unit cut at its slash ("nmol/" with its "L" wrapped onto the line below) is no unit yet.
  if (trimmed.endsWith("/")) return false;
  // An OCR reads the micro sign as "p": no report prints "pg/dL" or "pIU/mL" where "µg/dL" and "µIU/mL" are units.
  if (/^p/i.test(trimmed) && KNOWN_UNIT.test("µ" + trimmed.slice(1))) return false;
  return trimmed
    .split("/")
    .flatMap((part) => part.trim().split(/\s+/))
    .every((word) => word === "" || UNIT_WORD.test(word));
}

// Units of activity, international or enzymatic, with no volume ("U", "IU", "mU"): a result counts
// them per litre or millilitre, so such a unit lost its volume, as an OCR reads "U/l" as "U".
const ACTIVITY_ALONE = /^[mµμk]?(?:I?U|UI)$/iu;

/** Whether a unit counts units of activity in no volume. */
export const lacksVolume = (unit: string) => ACTIVITY_ALONE.test(unit.trim());

// Tests a result of which is printed without a unit: an acidity, a specific
// gravity, a ratio of two results, an index or a score, in the languages reports are written in.
const PRINTED_WITHOUT_UNIT =
  /(?<![\p{L}])(?:ph|inr|sg|ratio|index|indice|índice|quotient|verhältnis|rapport|rapporto|quoziente|cociente|razão|score|gravity|densidad|densidade|densità|densité|dichte|gewicht|gęstość|ciężar|soortelijk)(?![\p{L}])|\p{L}\/\p{L}/iu;

/** Whether a test's name is of a result printed without a unit ("pH", "Specific Gravity", "A/G Ratio"). */
export const printsNoUnit = (name: string) => PRINTED_WITHOUT_UNIT.test(name);

const SUPERSCRIPT_RUN = new RegExp(`[${SUPERSCRIPTS}]+`, "g");

/**
 * A unit in one form for comparing spellings: lower case, no blanks, Greek mu
 * and the micro sign as "u", one spelling of a power of ten ("x10E3/uL",
 * "10^3/µL" and "x10^3/ul" compare alike).
 */
export function sameUnitForm(unit: string): string {
  return unit
    .toLowerCase()
    .replace(/\s+/g, "")
    .replace(/[µμ]/g, "u")
    .replace(/×|х(?=10)/g, "x")
    .replace(SUPERSCRIPT_RUN, (digits) => "^" + [...digits].map((digit) => SUPERSCRIPTS.indexOf(digit)).join(""))
    .replace(/^[x*]?10[\^e*]+(\d)/, "10^$1");
}

// Spellings of one unit beyond its form: counts per microlitre ("K/uL",
// "Thousand/uL", "x10E3/uL") and the body surface of a filtration rate.
const SYNONYMS: ReadonlyArray<[RegExp, string]> = [
  [/^(?:k|thousand)\//, "10^3/"],
  [/^(?:m|million)\/(?=u|mc)/, "10^6/"],
  [/\/mcl$/, "/ul"],
  [/\/(?:mm3|mm\^3|cumm)$/, "/ul"],
  [/\/1[.,]73m(?:2|\^2)$/, "/1.73"],
  [/\/1,73$/, "/1.73"],
  // The French order of the letters of an international unit ("µUI/mL", "mUI/L").
  [/^(u|m)?ui\//, "$1iu/"],
];

/** Whether two printed units name the same unit. */
export function unitsAgree(a: string, b: string): boolean {
  const canonical = (unit: string) => SYNONYMS.reduce((form, [spelling, to]) => form.replace(spelling, to), sameUnitForm(unit));
  return canonical(a) === canonical(b);
}

/** Digits, blanks and points only: a number or a date, never a test name. */
export const NOT_A_NAME = /^[\d\s.]+$/;
