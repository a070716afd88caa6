// Builds one lab result from a printed row: its test name and its cells,
// each with the role of the column it stands in (grid columns, aligned text
// columns, labelled fields) or none (a text line, read by what its cells are
// and their order). The same rules serve every layout, whatever the order
// of its columns. A row that cannot be read with confidence is held for the
// review with what it printed and why.
import { held, isExplainedMark, judge, judgingRange, mayGroupThousandsWithPoints, nameFlag, readNumber, type LabFlag, type ParsedLabResult } from "../labResult";
import { BRACKET_LABEL, saysNoResult, isCountRange, isFindingWhereNoneExpected, isFlag, isForGroupOfPeople, isStatusWord, isUncountable, lex, type Lexeme } from "./cells";
import { titleRole } from "./columns";
import { cutAtHyphen, endsInIonCharge, isNameRestAlone } from "./wrappedNames";
import { misreadName, misreadValue, strayMark } from "./ocrSlips";
import { isPlacedUnit, isUnit, lacksVolume, UNIT_PATTERN, unitsAgree } from "./units";

// "untitled": a column a table prints without a title; what stands in it keeps its row from being read.
export type ColumnRole = "name" | "value" | "outOfRange" | "flag" | "unit" | "range" | "ignore" | "untitled";
export type RoleCell = { text: string; role?: ColumnRole };

export type PrintedRow = {
  name: string;
  cells: readonly RoleCell[];
  // The row as printed, and where it was found.
  printed: string;
  layout: keyof typeof CONFIDENCE;
  context?: string;
  date?: string;
};

type Reading = {
  value?: Lexeme;
  valueRole?: ColumnRole;
  // A range printed in the value column: a count given as one ("11-20").
  rangeValue?: Lexeme;
  extraValue?: string;
  gloss?: string;
  unknownUnit?: string;
  // A word of no unit we know in the unit column.
  wordInUnit?: string;
  flag?: string;
  // A plus sign after a number's reference, which says only that the number is out of its range.
  plusAfterRange?: true;
  // A second flag the row prints that says otherwise than the first.
  otherFlag?: string;
  units: string[];
  rangeUnits: string[];
  references: string[];
  // How many of the references name no group ("3.5-5.1", not "Female: 12.0-15.5").
  plainReferences: number;
  // A number alone in the reference column, which bounds nothing: a cell of another column, as a row's number printed beside it.
  numberInRange?: string;
  stray: Array<{ role?: ColumnRole; text: string }>;
  // The text of a column printed without a title.
  untitled?: string;
};

// How sure a layout's reading is, with its range known and without.
const CONFIDENCE = { grid: [0.94, 0.82], text: [0.92, 0.8], card: [0.92, 0.78] } as const;

const VALUE_ROLES = new Set<ColumnRole | undefined>(["value", "outOfRange"]);

// What a flag column prints for no flag: "N", "Normal", "Within range", a dash.
const NO_FLAG = /^(?:n|nl|normal|normaal|normale|norm|unauffällig|wnl|within(?: the)?(?: normal| reference)? range|within normal limits|in range|w normie|v normě|в норме|в нормі|[-–—])$/i;
const isNoFlag = (text: string) => NO_FLAG.test(text.replace(/\s+/g, " "));

// In a flag column, or after the reference at the end of a text line.
const saysNoFlag = (reading: Reading, lexeme: Lexeme, role: ColumnRole | undefined) =>
  isNoFlag(lexeme.text) && (role === "flag" || (role === undefined && reading.value !== undefined && reading.references.length > 0));

const BARE_NUMBER = /^\d+(?:[.,]\d+)?$/;

function placeValue(reading: Reading, lexeme: Lexeme, role: ColumnRole | undefined): void {
  if (saysNoFlag(reading, lexeme, role)) return;
  // A unit printed close to its range runs into one cell with it ("mL/min/1.73m2 >59").
  if (role === "range" || (role === "unit" && lexeme.either)) {
    reading.references.push(lexeme.text);
    reading.plainReferences++;
    if (role === "range" && BARE_NUMBER.test(lexeme.text)) reading.numberInRange ??= lexeme.text;
  } else if (role === "unit" || role === "flag") {
    reading.stray.push({ role, text: lexeme.text });
  } else if (!reading.value) {
    reading.value = lexeme;
    reading.valueRole = role;
  } else if (role === undefined && (lexeme.either || lexeme.kind === "note")) {
    // After the value, a comparator number, a result word or a note is the reference.
    reading.references.push(lexeme.text);
  } else {
    reading.extraValue ??= lexeme.text;
  }
}

// A mark that only says abnormal ("*", "+") goes with a flag that says
// which way ("H *"); two flags saying different things leave the row unsure.
function addFlag(reading: Reading, text: string): void {
  if (reading.flag === undefined) {
    reading.flag = text;
    return;
  }
  const [first, second] = [nameFlag(reading.flag), nameFlag(text)];
  if (first === second || second === "ABNORMAL") return;
  if (first === "ABNORMAL" && second !== "") reading.flag = text;
  else reading.otherFlag ??= text;
}

const ARROWS_ONLY = /^[↑↓▲▼]{1,2}$/u;
const UPPER_LIMIT_ALONE = /^[ \t]*[-–][ \t]+\d/;
// The longest mark a report explains ("Δ", "D", "#", "(a)").
const MARK_LENGTHS = [3, 2, 1];

// A Greek keyboard types the flag "H" as the capital eta, alike in print ("Η", "ΗΗ").
const latinFlag = (text: string) => (/^Η{1,2}$/u.test(text) ? text.replace(/Η/gu, "H") : undefined);

// The flag of a flag printed against a mark the report explains ("HΔ", or
// "LD" under "D = delta check failed"), or nothing.
function flagBeforeMark(text: string): string | undefined {
  for (const length of MARK_LENGTHS) {
    const [flag, mark] = [text.slice(0, -length), text.slice(-length)];
    if (flag && isExplainedMark(mark) && !isFlag(mark) && isFlag(flag)) return flag;
  }
  return undefined;
}

function place(reading: Reading, lexeme: Lexeme, role: ColumnRole | undefined): void {
  switch (lexeme.kind) {
    case "value":
    case "note":
      return placeValue(reading, lexeme, role);
    case "reference":
      // A unit printed close to its range runs into one cell with it ("mg/dL <200").
      if (role === "flag") reading.stray.push({ role, text: lexeme.text });
      else if (!reading.value && !reading.rangeValue && (VALUE_ROLES.has(role) || (role === undefined && reading.references.length === 0 && isCountRange(lexeme))))
        reading.rangeValue = lexeme;
      else {
        // A reference in brackets may carry its unit inside ("(70-99 mg/dL)").
        const bracketed = /^[([]/.test(lexeme.text);
        const inside = insideBrackets(lexeme.text);
        const [reference, unit] = splitUnit(unlabelled(bracketed ? inside.replace(BRACKETED_LABEL, "") : inside));
        reading.references.push(reference);
        if (!lexeme.labelled) reading.plainReferences++;
        if (unit) reading.rangeUnits.push(unit);
      }
      return;
    case "unit":
      // A reference's unit (in its column, or after it in a text line)
      // stands for the value's only when nothing else gives one.
      if (role === "range" || (role === undefined && reading.references.length > 0)) reading.rangeUnits.push(lexeme.text);
      else if (!reading.units.includes(lexeme.text)) reading.units.push(lexeme.text);
      return;
    case "flag":
      // An arrow is never a unit: one standing in the unit column, from a column of no title before it, flags the row.
      if (role === "unit" && reading.value && ARROWS_ONLY.test(lexeme.text)) return addFlag(reading, lexeme.text);
      // Plus signs before any value may be the result itself ("Protein + Negative").
      if (role === "range" || role === "unit" || (!reading.value && role !== "flag" && lexeme.text.includes("+")))
        reading.stray.push({ role, text: lexeme.text });
      else addFlag(reading, lexeme.text);
      return;
    case "gloss":
      // Words after a reference say what its bound means (">=10 (immune)"): the reference's, not the value's.
      if (reading.references.length > 0 && (role === "range" || role === undefined)) {
        reading.references.push(`${reading.references.pop()} ${lexeme.text}`);
        return;
      }
      // A number's result in words says again what the number says; beside no number it is none.
      if (!reading.value || !/\d/.test(reading.value.text) || reading.gloss !== undefined) reading.stray.push({ role, text: lexeme.text });
      else reading.gloss = insideBrackets(lexeme.text);
      return;
    case "earlier":
      // An earlier result with its date is accounted for beside the value; alone it is none.
      if (!reading.value) reading.stray.push({ role, text: lexeme.text });
      return;
    case "other":
      if (isStatusWord(lexeme.text) || saysNoFlag(reading, lexeme, role)) return;
      // A footnote mark after the value, explained where the report explains its marks.
      if (reading.value && role !== "name" && isExplainedMark(lexeme.text)) return;
      if (reading.value && (role === undefined || role === "flag" || role === "value")) {
        const flag = flagBeforeMark(lexeme.text) ?? latinFlag(lexeme.text);
        if (flag) return addFlag(reading, flag);
      }
      // A unit column prints the unit as it is, of a spelling we know or not;
      // a text of no letter there ("3.5-5.", a range cut short) is no unit.
      if (role === "unit" && /[\p{L}%]/u.test(lexeme.text)) {
        reading.units.push(lexeme.text);
        reading.wordInUnit ??= lexeme.text;
      }
      // In a text line, a word between the value and its reference is a unit we do not know.
      else if (role === undefined && reading.value && reading.units.length === 0 && reading.references.length === 0) {
        reading.units.push(lexeme.text);
        reading.unknownUnit = lexeme.text;
      } else reading.stray.push({ role, text: lexeme.text });
  }
}

// A text without its brackets and the blanks inside them ("( 70-99 )").
function insideBrackets(text: string): string {
  const opened = /^[([]/.test(text) ? text.slice(1).trimStart() : text;
  return /[)\]]$/.test(opened) ? opened.slice(0, -1).trimEnd() : opened;
}

const UNIT_AFTER = new RegExp(String.raw`^(.*\d)[ \t]+(${UNIT_PATTERN})$`, "iu");
const splitUnit = (text: string): [string, string?] => {
  const found = UNIT_AFTER.exec(text);
  return found ? [found[1], found[2]] : [text];
};

// "Reference: 70-99" is the range 70-99, in any language a reference
// column is titled in ("Valori di riferimento: 12,0 - 16,0"); a group's
// label ("Male: …", "Normal: <150", "Target: 2.0-3.0") stays.
const REFERENCE_LABEL = /^([^:\d]{2,40}):[ \t]*/;
const GROUP_LIKE_TITLE = /^(?:normal|standard|expected|target)$/i;
const unlabelled = (reference: string) => {
  const found = REFERENCE_LABEL.exec(reference);
  const label = found?.[1].trim() ?? "";
  return found && titleRole(label) === "range" && !GROUP_LIKE_TITLE.test(label) ? reference.slice(found[0].length) : reference;
};
// A bracket's label says only that it holds the reference: "(normal 12.0-15.5)" is 12.0-15.5.
const BRACKETED_LABEL = new RegExp(String.raw`^${BRACKET_LABEL}`, "i");

// A plus sign may be a result's grade ("Protein +"): after the reference of a number ("5,4   3,5 - 5,1 +") it marks the number out of range.
const measured = (reading: Reading) => reading.value?.kind === "value" && /\d/.test(reading.value.text) && !reading.value.text.includes("+");

function readCells(cells: readonly RoleCell[]): Reading {
  const reading: Reading = { units: [], rangeUnits: [], references: [], plainReferences: 0, stray: [] };
  // A flag printed after the reference at the end of a line falls in the reference's column.
  let referenced = false;
  for (const cell of cells) {
    if (cell.role === "ignore" || cell.role === "name") continue;
    if (cell.role === "untitled") {
      reading.untitled ??= cell.text;
      continue;
    }
    // A reference of its upper limit alone after a dash ("- 150", from a "High" column beside an empty "Low") is no whole range.
    if (cell.role === "range" && UPPER_LIMIT_ALONE.test(cell.text)) {
      reading.stray.push({ role: "range", text: cell.text });
      continue;
    }
    const lexemes = lex(cell.text);
    // A unit column may print the flag beside the unit ("mg/dL H", "H mmol/L").
    const flagsUnit = cell.role === "unit" && lexemes.some((lexeme) => lexeme.kind === "unit");
    for (const lexeme of lexemes) {
      if (((cell.role === "range" && referenced) || flagsUnit) && lexeme.kind === "flag" && (!lexeme.text.includes("+") || measured(reading))) {
        if (lexeme.text.includes("+")) reading.plusAfterRange = true;
        addFlag(reading, lexeme.text);
        continue;
      }
      const references = reading.references.length;
      place(reading, lexeme, cell.role);
      // A one-sided reference ("< 2,00") is read as a reference here too.
      referenced ||= cell.role === "range" && reading.references.length > references;
    }
  }
  // A range in the value column is the value only beside a reference of its
  // own: alone it may be a reference printed off its column.
  if (reading.rangeValue) {
    if (!reading.value && reading.references.length > 0) {
      reading.value = reading.rangeValue;
      reading.valueRole = "value";
    } else reading.references.unshift(reading.rangeValue.text);
  }
  return reading;
}

// Why a row cannot be read with confidence, or nothing.
function doubt(reading: Reading): string | undefined {
  if (reading.untitled !== undefined) return `it prints "${reading.untitled}" in a column with no title`;
  if (!reading.value) return "nothing stands in its value column";
  if (reading.value.kind === "note") return `its result reads "${reading.value.text}", not a value`;
  if (reading.extraValue !== undefined) return "its value column holds more than one value";
  const grouped = unsureGrouping(reading);
  if (grouped) return `its number "${grouped}" may group thousands with points or mark decimals`;
  const stray = reading.stray[0];
  if (stray?.role === "range") return "its reference column holds more than a range";
  if (stray) return `it prints "${stray.text}" where no value, unit, flag or reference stands`;
  // Two references naming no group each ("3,5-5,1 positiv negativ"): one of them is another test's.
  if (reading.plainReferences > 1 || (reading.numberInRange !== undefined && reading.references.length > 1)) return "its reference column holds more than one reference";
  // A word taken for a unit of a spelling we lack, beside a unit we know, was none
  // (in a text line, or in the unit column, where a column printed without a title ran into it).
  if (reading.unknownUnit && reading.units.length > 1) return `it prints "${reading.unknownUnit}" where no value, unit, flag or reference stands`;
  const { wordInUnit } = reading;
  if (wordInUnit && reading.units.some((unit) => unit !== wordInUnit && isUnit(unit))) return `it prints "${wordInUnit}" where no value, unit, flag or reference stands`;
  // A word of a text line taken for a unit is one where it is made of a unit's words per a unit's words ("10^9/л").
  const placedWord = reading.unknownUnit !== undefined && reading.unknownUnit.includes("/") && isPlacedUnit(reading.unknownUnit);
  const unknownUnit = (placedWord ? undefined : reading.unknownUnit) ?? [...reading.units, ...reading.rangeUnits].find((unit) => !isPlacedUnit(unit));
  if (unknownUnit) return `its unit "${unknownUnit}" is not one the reader knows`;
  const volumeless = reading.units.find(lacksVolume);
  if (volumeless) return `its unit "${volumeless}" names no volume, as a unit cut short at its slash does`;
  if (reading.flag !== undefined && nameFlag(reading.flag) === "") return `its flag "${reading.flag}" is not one the reader knows`;
  if (reading.otherFlag !== undefined) return `it prints two flags, "${reading.flag}" and "${reading.otherFlag}"`;
  const [unit, rangeUnit] = [reading.units.join(" "), reading.rangeUnits[0]];
  if (unit && rangeUnit && !unitsAgree(unit, rangeUnit)) return `its value is in ${unit} but its range in ${rangeUnit}`;
  const trailing = NUMBER_AFTER_REFERENCE.exec(reading.references.join(" "))?.[1];
  if (trailing) return `its reference column prints "${trailing}" after its reference, as a column printed without a title beside it gives`;
  return undefined;
}

// A decimal number set after a reference's last number ("Female: 150-450 4.0", "> 60 4.7").
const NUMBER_AFTER_REFERENCE = /\d[^\S\n]+(\d+[.,]\d{1,2})$/;

// A count per volume ("/mm3", "cells/µL") is a whole number: "7.800 /mm3" groups thousands with a point, whatever else the report writes.
const countsPerVolume = (unit: string) => /^(?:cells)?\/(?:mm3|mm³|cumm|[uµμ]l|mcl)$/iu.test(unit.replace(/\s+/g, ""));
const POINT_GROUPED_COUNT = /(?<![\d.,])[1-9]\d{0,2}(?:\.\d{3})+(?![\d.,])/;
const pointedNumbers = (text: string) => text.split(/[^\d.]+/).filter((number) => /\d\.\d/.test(number));
const GROUPED_BY_POINTS = /^[1-9]\d{0,2}(?:\.\d{3})+$/;
const groupsCounts = (reading: Reading, texts: readonly string[]) =>
  countsPerVolume(unitOf(reading)) && texts.some((text) => POINT_GROUPED_COUNT.test(text));

// The number of a row whose points may group thousands or mark decimals, or nothing. A count per
// volume grouped by points reads as thousands where every pointed number of its row is grouped so
// ("7.800" in "4.500 - 11.000"); beside a decimal ("4.5-11.0") its points may be either.
function unsureGrouping(reading: Reading): string | undefined {
  const texts = [reading.value!.text, ...reading.references];
  if (!groupsCounts(reading, texts)) return texts.find(mayGroupThousandsWithPoints);
  const everyGrouped = texts.every((text) => pointedNumbers(text).every((number) => GROUPED_BY_POINTS.test(number)));
  return everyGrouped ? undefined : texts.find((text) => POINT_GROUPED_COUNT.test(text));
}

// The points between a count's groups of three digits, for reading its number ("245.000" is 245000).
const GROUPING_POINT = /(?<=\d)\.(?=\d{3}(?!\d))/g;

const unitOf = (reading: Reading) => reading.units.join(" ") || (reading.rangeUnits[0] ?? "");

// A row with no value is a result only when its other cells look like one.
const looksLikeResult = (reading: Reading) =>
  reading.units.length > 0 || reading.rangeUnits.length > 0 || reading.references.length > 0 || reading.flag !== undefined || reading.value !== undefined;

const joined = (cells: readonly RoleCell[], roles: ReadonlySet<ColumnRole | undefined>) =>
  cells
    .filter((cell) => roles.has(cell.role))
    .map((cell) => cell.text)
    .join(" ")
    .trim();

// What a held row shows: in a table each column's text as printed, in a
// text line what its cells were read as.
function heldCells(row: PrintedRow, reading: Reading): Pick<ParsedLabResult, "valueText" | "unit" | "referenceText"> {
  if (row.cells.some((cell) => cell.role !== undefined && cell.role !== "name")) {
    return {
      valueText: joined(row.cells, VALUE_ROLES),
      unit: joined(row.cells, new Set(["unit"])),
      referenceText: joined(row.cells, new Set(["range"])),
    };
  }
  return { valueText: reading.value?.text ?? "", unit: unitOf(reading), referenceText: reading.references.join(" ") };
}

function heldRow(row: PrintedRow, reading: Reading, reason: string): ParsedLabResult {
  const cells = heldCells(row, reading);
  const flag = nameFlag(reading.flag);
  return held({
    testName: row.name,
    value: readNumber(cells.valueText),
    ...cells,
    referenceLow: null,
    referenceHigh: null,
    flag,
    isAbnormal: flag !== "",
    context: (row.layout === "grid" ? "Geometry grid, held as printed: " : "Held as printed: ") + row.printed,
    confidence: 0,
    ...(row.date ? { date: row.date } : {}),
  }, reason);
}

// The printed flag; a value in an out-of-range column, or a finding where
// the reference expects none, is abnormal even without one (in the
// direction its range says when it says one).
function flagFor(reading: Reading, valueText: string, limits: { low: number | null; high: number | null }): LabFlag {
  const printed = nameFlag(reading.flag);
  if (printed) return printed;
  if (reading.valueRole === "outOfRange") return judge(valueText, limits, "").flag || "ABNORMAL";
  // A count too high to count, or printed as a range ("21-50"), is high when even its least is.
  const least = isUncountable(valueText) ? Infinity : Number(/^(\d+)\s*[-–]\s*\d+$/.exec(valueText)?.[1] ?? NaN);
  if (limits.high !== null && least > limits.high) return "H";
  const [reference] = reading.references;
  const found = reading.references.length === 1 && [valueText, reading.gloss ?? ""].some((said) => isFindingWhereNoneExpected(said, reference));
  return found ? "ABNORMAL" : "";
}

/** The row held for the review with the reason given. */
export const heldFor = (row: PrintedRow, reason: string) => heldRow(row, readCells(row.cells), reason);

// Trend tables print a test's unit in brackets after its name ("Hemoglobin
// A1c (%)", "eGFR (mL/min/1.73m2)"). Only a unit no name part could be
// taken for (with a slash, a per cent or a power) is split off: "(U)" or
// "(25-OH)" stay in the name.
const NAME_UNIT = /^(.*\S)\s*\(([^()]*[/%^×][^()]*)\)$/u;

/** The row with a unit its name printed taken into the reading as its unit. */
function withNameUnit(row: PrintedRow, reading: Reading): PrintedRow {
  const found = NAME_UNIT.exec(row.name);
  if (!found || !isUnit(found[2].trim()) || reading.units.length > 0 || reading.rangeUnits.length > 0) return row;
  reading.units.push(found[2].trim());
  return { ...row, name: found[1] };
}

// A word of Hebrew or Arabic letters is of them alone: others inside it
// ("Կןיטירפ", "ᓮᒋبول") are glyphs a text layer mapped to wrong characters.
const RIGHT_TO_LEFT_LETTER = /[\p{Script=Hebrew}\p{Script=Arabic}]/u;
const OTHER_LETTER = /[^\P{L}\p{Script=Hebrew}\p{Script=Arabic}]/u;
const mixesScripts = (name: string) => (name.match(/\p{L}+/gu) ?? []).some((word) => RIGHT_TO_LEFT_LETTER.test(word) && OTHER_LETTER.test(word));

const SEVERAL_BARE_REFERENCES = (references: readonly string[]) => `it prints ${references.map((reference) => `"${reference}"`).join(" and ")} where one reference stands, naming no group for either`;

// A word of negation alone in a name ("HIV-1/2 Non- Non-Antibody"): a result's
// first word ("Non-Reactive", "Not Detected"), cut by a narrow cell onto the name's line.
const NEGATION_IN_NAME = /(?<![\p{L}\p{N}-])(?:non-|not)(?=\s|$)/iu;
const negationInName = (name: string) => {
  const found = NEGATION_IN_NAME.exec(name);
  return found ? `its name prints "${found[0]}", a word its results may begin with` : undefined;
};

/** The result a printed row gives, held when unsure, or null when the row holds no result. */
export function readRow(printed: PrintedRow): ParsedLabResult | null {
  const reading = readCells(printed.cells);
  const row = withNameUnit(printed, reading);
  const unsure = cutAtHyphen(row.name) && !endsInIonCharge(row.name)
    ? "its name is cut short at a hyphen, and the rest of it was not found"
    : isNameRestAlone(row.name)
      ? "its name is the end of a word broken at a hyphen, and its start was not found"
      : /,$/.test(row.name.trim())
        ? "its name ends on a comma, and the rest of it was not found"
        : mixesScripts(row.name)
          ? "its name mixes letters of other scripts into a right-to-left word, as a PDF whose text layer maps its glyphs wrongly gives"
          : (doubt(reading) ?? misreadName(row.name) ?? strayMark(row.name) ?? negationInName(row.name));
  if (!reading.value && !looksLikeResult(reading)) return null;
  if (reading.value?.kind === "note" && saysNoResult(reading.value.text)) return { ...heldRow(row, reading, unsure!), noResult: true };
  if (unsure) return heldRow(row, reading, unsure);
  const valueText = reading.value!.text;
  const unit = unitOf(reading);
  const referenceText = reading.references.join(" ");
  // Counts grouped by points are read without them; their texts stay as printed.
  const pointGrouped = groupsCounts(reading, [valueText, ...reading.references]);
  const ungrouped = (text: string) => (pointGrouped ? text.replace(GROUPING_POINT, "") : text);
  const value = readNumber(ungrouped(valueText));
  // References printed for several groups ("Male: …", "Female: …"), or for
  // one group of people ("Follicular 0.1-0.9"), are kept as printed: whether
  // the person is in that group is not ours to know, only a printed flag judges.
  const judging = reading.references.length === 1 && !isForGroupOfPeople(referenceText) ? judgingRange(ungrouped(referenceText)) : { limits: { low: null, high: null } };
  if (judging.problem) return heldRow(row, reading, judging.problem);
  // Limits side by side that name no group each ("<1.30 <20", a count's log10 beside its reference): which is the reference, the row does not say.
  if (reading.references.length > 1 && reading.references.every((reference) => !/\p{L}/u.test(reference))) return heldRow(row, reading, SEVERAL_BARE_REFERENCES(reading.references));
  const misread = misreadValue(valueText, referenceText);
  if (misread) return heldRow(row, reading, misread);
  const { limits } = judging;
  if (reading.plusAfterRange && value !== null && judge(valueText, limits, "").flag === "") return heldRow(row, reading, `its mark "${reading.flag}" says out of range beside a value within its range`);
  // A text line is sure of its range only with both limits above zero; a table or card with either.
  const known = row.layout === "text" ? Boolean(limits.low && limits.high) : limits.low !== null || limits.high !== null;

  return {
    testName: row.name,
    value,
    valueText,
    unit,
    referenceLow: limits.low,
    referenceHigh: limits.high,
    referenceText,
    ...judge(ungrouped(valueText), limits, flagFor(reading, ungrouped(valueText), limits)),
    context:
      row.context ??
      "Geometry grid: " + row.name + " = " + valueText + (unit ? " " + unit : "") + (referenceText ? " (ref: " + referenceText + ")" : ""),
    confidence: CONFIDENCE[row.layout][known ? 0 : 1],
    ...(row.date ? { date: row.date } : {}),
  };
}
