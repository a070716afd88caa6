// Reads results tables by their geometry: a header row is found by its
// column titles, and every token below it goes to the nearest column, so
// value, unit, range and flag come from where they are printed. A header
// row may hold several panels side by side (each starts with its own name
// column); a row takes its cells only from its own panel's columns. A row
// whose columns cannot be told apart is held for the review as printed.
import type { PageToken } from "@/lib/documents/extract";
import { held, isoDate, judge, judgingRange, nameFlag, NUM, readNumber, type ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";

type Role = "ignore" | "name" | "flag" | "value" | "unit" | "range";
type Column = { role: Role; x: number; panel: number };

const COLUMN_TITLES: ReadonlyArray<[Role, RegExp]> = [
  ["ignore", /previous/i],
  ["name", /\btests?\b|analyte|component|^lab\b|^name\b/i],
  ["flag", /^flags?\b/i],
  ["value", /current|your|^value|^result/i],
  ["unit", /^units?\b/i],
  ["range", /reference|normal|range|interval/i],
];

const QUALITATIVE = /^(?:Positive|Negative|Trace|Detected|Not Detected|Reactive|Non-?Reactive|Equivocal|Indeterminate)$/i;
const NUMBER_TOKEN = new RegExp(String.raw`^[<>]?=?\s*(?:${NUM})$`);
const FLAGS = String.raw`HH|LL|H|L|A|High|Low|Abnormal|Critical|\*`;
const VALUE_WITH_FLAG = new RegExp(String.raw`^([<>]?=?\s*(?:${NUM}))\s*(${FLAGS})$`, "i");
const FLAG_TOKEN = new RegExp(String.raw`^(?:${FLAGS})$`, "i");
const WORD_RANGES = String.raw`not estab|not applicable|negative|non-?reactive|not detected|none seen`;
const WORD_RANGE = new RegExp(`^(?:${WORD_RANGES})`, "i");
const RANGE_TOKEN = new RegExp(
  String.raw`^(?:[<>]=?\s*(?:${NUM})|>\s*or\s*=\s*(?:${NUM})|(?:${NUM})\s*[-–]\s*(?:${NUM})|${WORD_RANGES})`,
  "i",
);
const MENTIONS_RANGE = /reference|range|interval|normal/i;
const UNIT_TOKEN = /^(?:%|[A-Za-zµ][A-Za-z0-9µ.]*\/[A-Za-z0-9µ./]+|x?10[\^E]\d+\/[A-Za-zµ]+|\/[A-Za-z]+|ratio|sec|seconds|fL|pg|mmHg)$/;
const NOISE_TOKEN = /^0\d$/;
const RANGE_IN_TEXT = new RegExp(String.raw`(?:${NUM})\s*[-–]\s*(?:${NUM})|[<>]\s*=?\s*(?:${NUM})`);
const STAMP = /\b(?:Date\/Time|DateTime)\s*:?\s*(\d{1,2})\/(\d{1,2})\/(\d{4}|\d{2})(?:\s+\d{1,2}:\d{2}(?::\d{2})?(?:\s*[AP]M)?)?/i;
// Rows further apart than this vertically are different rows.
const SAME_ROW_Y = 3;
// A token whose two nearest columns are closer than this to being equally
// near stands between them.
const BETWEEN_COLUMNS = 6;

function rowsOf(tokens: readonly PageToken[]): PageToken[][] {
  const sorted = tokens.filter((token) => token.str.trim()).sort((a, b) => b.y - a.y || a.x - b.x);
  const rows: PageToken[][] = [];
  let previousY: number | undefined;
  for (const token of sorted) {
    if (previousY === undefined || Math.abs(token.y - previousY) > SAME_ROW_Y) rows.push([]);
    rows[rows.length - 1].push(token);
    previousY = token.y;
  }
  return rows.map((row) => row.sort((a, b) => a.x - b.x));
}

// A second name title after a panel's value or range title starts the next panel.
function headerOf(row: readonly PageToken[]): Column[] | null {
  const columns: Column[] = [];
  let panel = 0;
  let roles = new Set<Role>();
  for (const token of row) {
    const role = COLUMN_TITLES.find(([, title]) => title.test(token.str))?.[0];
    if (!role) continue;
    if (role === "name" && (roles.has("value") || roles.has("range"))) {
      panel++;
      roles = new Set();
    }
    if (roles.has(role)) continue;
    roles.add(role);
    columns.push({ role, x: token.x, panel });
  }
  const readable = (index: number) => {
    const own = new Set(columns.filter((column) => column.panel === index).map((column) => column.role));
    return own.has("name") && (own.has("value") || own.has("range"));
  };
  return Array.from({ length: panel + 1 }, (_, index) => index).some(readable) ? columns : null;
}

function fits(role: Role, text: string): boolean {
  switch (role) {
    case "name":
      return /\p{L}/u.test(text) && !FLAG_TOKEN.test(text) && !UNIT_TOKEN.test(text) && !QUALITATIVE.test(text);
    case "value":
      return NUMBER_TOKEN.test(text) || VALUE_WITH_FLAG.test(text) || QUALITATIVE.test(text);
    case "flag":
      return FLAG_TOKEN.test(text);
    case "unit":
      return UNIT_TOKEN.test(text);
    case "range":
      return RANGE_TOKEN.test(text);
    case "ignore":
      return false;
  }
}

type Cells = Record<Role, string[]>;
// One panel's part of a printed row: its cells, the row's text as printed,
// and whether a token stood between this panel's columns and another's.
type PanelRow = { cells: Cells; printed: string[]; between: boolean };

const emptyRow = (): PanelRow => ({
  cells: { ignore: [], name: [], flag: [], value: [], unit: [], range: [] },
  printed: [],
  between: false,
});

const samePlace = (a: Column, b: Column) => a.panel === b.panel && a.role === b.role;
const distinctPlaces = (columns: readonly Column[]) =>
  columns.filter((column, index) => columns.findIndex((other) => samePlace(other, column)) === index);

function panelRows(row: readonly PageToken[], header: readonly Column[]): Map<number, PanelRow> {
  const panels = new Map<number, PanelRow>();
  const panelRow = (panel: number) => panels.get(panel) ?? panels.set(panel, emptyRow()).get(panel)!;
  for (const token of row) {
    if (NOISE_TOKEN.test(token.str)) continue;
    const distance = (column: Column) => Math.abs(column.x - token.x);
    const ranked = [...header].sort((a, b) => distance(a) - distance(b));
    const close = distinctPlaces(ranked.filter((column) => distance(column) - distance(ranked[0]) < BETWEEN_COLUMNS));
    const fitting = close.length > 1 ? close.filter((column) => fits(column.role, token.str)) : close;
    if (fitting.length !== 1) {
      for (const column of close) {
        panelRow(column.panel).between = true;
        panelRow(column.panel).printed.push(token.str);
      }
      continue;
    }
    const target = panelRow(fitting[0].panel);
    target.cells[fitting[0].role].push(token.str);
    target.printed.push(token.str);
  }
  return panels;
}

function nameAndDate(cell: string): { name: string; date?: string } {
  const stamp = STAMP.exec(cell);
  if (!stamp) return { name: cell };
  const name = cell.replace(stamp[0], " ").replace(/\s{2,}/g, " ").trim();
  return { name, date: isoDate(stamp[1], stamp[2], stamp[3]) };
}

// A range cell may carry its unit after the numbers ("70-99 mg/dL"). Other
// words after them are stray: text of the next column run into this one.
type SplitRange = { rangeText: string; unit?: string; stray?: string };

function splitRange(token: string): SplitRange | null {
  if (WORD_RANGE.test(token)) return { rangeText: token };
  const text = token.replace(/^.*reference range\s*:?/i, "");
  const range = RANGE_IN_TEXT.exec(text);
  if (!range) return null;
  const rest = text.slice(range.index + range[0].length).trim();
  if (!/[A-Za-z%]/.test(rest)) return { rangeText: range[0] };
  return UNIT_TOKEN.test(rest) ? { rangeText: range[0], unit: rest } : { rangeText: range[0], stray: rest };
}

// A unit cell may hold the range too when the two were printed close ("mg/dL <200").
function splitUnitCell(tokens: readonly string[]): { unit: string; rangeText?: string } {
  const units: string[] = [];
  let rangeText: string | undefined;
  for (const token of tokens) {
    const parts = /^(\S+)\s+(.+)$/.exec(token);
    if (parts && UNIT_TOKEN.test(parts[1]) && RANGE_TOKEN.test(parts[2]) && !rangeText) {
      units.push(parts[1]);
      rangeText = parts[2];
    } else units.push(token);
  }
  return { unit: units.join(" ").trim(), rangeText };
}

type Reading = { valueText?: string; flagText?: string; rangeText?: string; unit?: string; values: number };

function readValueCell(tokens: readonly string[]): Reading {
  const reading: Reading = { values: 0 };
  for (const token of tokens) {
    const withFlag = VALUE_WITH_FLAG.exec(token);
    if (withFlag || NUMBER_TOKEN.test(token) || QUALITATIVE.test(token)) reading.values++;
    if (withFlag) {
      reading.valueText ??= withFlag[1];
      reading.flagText ??= withFlag[2];
    } else if (NUMBER_TOKEN.test(token) || QUALITATIVE.test(token)) {
      reading.valueText ??= token;
    } else if (FLAG_TOKEN.test(token)) {
      reading.flagText ??= token;
    } else if (MENTIONS_RANGE.test(token) || RANGE_TOKEN.test(token)) {
      const range = splitRange(token);
      if (range) {
        reading.rangeText ??= range.rangeText;
        if (range.unit) reading.unit ??= range.unit;
      }
    } else if (UNIT_TOKEN.test(token)) {
      reading.unit ??= token;
    }
  }
  return reading;
}

function readRangeCell(tokens: readonly string[], reading: Reading): { rangeText?: string; unit: string; stray: boolean } {
  let unit = reading.unit ?? "";
  let rangeText = reading.rangeText;
  let stray = false;
  for (const token of tokens) {
    const range = !rangeText && RANGE_TOKEN.test(token) ? splitRange(token) : null;
    if (range) {
      rangeText = range.rangeText;
      if (range.unit && !unit) unit = range.unit;
      stray ||= range.stray !== undefined;
    } else if (/[A-Za-z%]/.test(token)) unit = (unit + " " + token).trim();
  }
  return { rangeText, unit, stray };
}

// Why a row cannot be read with confidence, or nothing.
function doubt(row: PanelRow, reading: Reading, name: string): string | undefined {
  if (row.between) return "a cell stands between two columns";
  if (!/\p{L}/u.test(name)) return "its name column is empty";
  if (reading.values > 1) return "its value column holds more than one value";
  if (!reading.valueText) return "nothing stands in its value column";
  if (readRangeCell(row.cells.range, reading).stray) return "its reference column holds more than a range";
  return undefined;
}

// A row without a value is a result only when its other cells look like one.
const looksLikeResult = (cells: Cells) =>
  [...cells.unit, ...cells.range, ...cells.flag, ...cells.value].some((token) => /\d/.test(token) || UNIT_TOKEN.test(token));

function readRow(row: PanelRow, gate: NameGate): ParsedLabResult | null {
  const { cells } = row;
  const { name: cellName, date } = nameAndDate(cells.name.join(" ").trim());
  const asPrinted = row.printed.join(" ");
  const reading = readValueCell(cells.value);
  const unsure = doubt(row, reading, cellName);
  // A value and a unit or range without a name is a result whose name ran
  // into another column; anything else without a name is not a result.
  const nameless = !/\p{L}/u.test(cellName);
  if (nameless && !(reading.valueText && looksLikeResult({ ...cells, value: [] }))) return null;
  const name = nameless ? asPrinted : cellName;
  if (name.length < 2 || gate.blocked(name)) return null;
  if (!reading.valueText && !(unsure && (row.between || looksLikeResult(cells)))) return null;
  if (unsure) {
    const valueText = cells.value.join(" ");
    const rangeText = cells.range.join(" ");
    const unit = cells.unit.join(" ");
    return held(
      {
        testName: name,
        value: readNumber(valueText),
        valueText,
        unit,
        referenceLow: null,
        referenceHigh: null,
        referenceText: rangeText,
        flag: "",
        isAbnormal: false,
        context: "Geometry grid, held as printed: " + asPrinted,
        confidence: 0,
        ...(date ? { date } : {}),
      },
      unsure,
    );
  }
  const valueText = reading.valueText!;
  const flagText = reading.flagText ?? cells.flag.find((token) => FLAG_TOKEN.test(token));
  const range = readRangeCell(cells.range, reading);
  const unitCell = splitUnitCell(cells.unit);
  const unit = unitCell.unit || range.unit;
  const rangeText = range.rangeText ?? unitCell.rangeText ?? "";
  const value = readNumber(valueText);
  const judging = judgingRange(rangeText);
  const { limits } = judging;
  const printedFlag = flagText === "*" ? "ABNORMAL" : nameFlag(flagText);
  const known = limits.low !== null || limits.high !== null;
  const result: ParsedLabResult = {
    testName: name,
    value,
    valueText,
    unit,
    referenceLow: limits.low,
    referenceHigh: limits.high,
    referenceText: rangeText,
    ...judge(value, limits, printedFlag),
    context:
      "Geometry grid: " + name + " = " + valueText + (unit ? " " + unit : "") + (rangeText ? " (ref: " + rangeText + ")" : ""),
    confidence: known ? 0.94 : 0.82,
    ...(date ? { date } : {}),
  };
  return judging.problem ? held({ ...result, context: "Geometry grid, held as printed: " + asPrinted }, judging.problem) : result;
}

export function parseGridPage(tokens: readonly PageToken[], gate: NameGate): ParsedLabResult[] {
  const results: ParsedLabResult[] = [];
  let header: Column[] | null = null;
  for (const row of rowsOf(tokens)) {
    const rowHeader = headerOf(row);
    if (rowHeader) {
      header = rowHeader;
      continue;
    }
    if (!header) continue;
    for (const [, panelRow] of [...panelRows(row, header)].sort(([a], [b]) => a - b)) {
      const result = readRow(panelRow, gate);
      if (result) results.push(result);
    }
  }
  return results;
}
