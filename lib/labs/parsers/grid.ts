// Reads a results table by its geometry: the header row is found by its
// column titles, and every token below it goes to the nearest column, so
// value, unit, range and flag come from where they are printed.
import type { PageToken } from "@/lib/documents/extract";
import { isoDate, judge, nameFlag, NUM, readNumber, readRange, type ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";

type Role = "ignore" | "name" | "flag" | "value" | "unit" | "range";
type Column = { role: Role; x: number };

const COLUMN_TITLES: ReadonlyArray<[Role, RegExp]> = [
  ["ignore", /previous/i],
  ["name", /\btests?\b|analyte|component|^lab\b|^name\b/i],
  ["flag", /^flags?\b/i],
  ["value", /current|your|^value|^result/i],
  ["unit", /^units?\b/i],
  ["range", /reference|normal|range|interval/i],
];

const NUMBER_TOKEN = new RegExp(String.raw`^[<>]?=?\s*(?:${NUM})$`);
const VALUE_WITH_FLAG = new RegExp(String.raw`^([<>]?=?\s*(?:${NUM}))\s+(HH|LL|H|L|A|High|Low|Abnormal)$`, "i");
const FLAG_TOKEN = /^(?:High|Low|Abnormal|HH|LL|H|L|A)$/i;
const RANGE_TOKEN = new RegExp(String.raw`^(?:[<>]=?\s*(?:${NUM})|>\s*or\s*=\s*(?:${NUM})|(?:${NUM})\s*[-–]\s*(?:${NUM})|not estab|not applicable)`, "i");
const MENTIONS_RANGE = /reference|range|interval|normal/i;
const UNIT_TOKEN = /^(?:%|[A-Za-zµ][A-Za-z0-9µ.]*\/[A-Za-z0-9µ./]+)$/;
const NOISE_TOKEN = /^0\d$/;
const RANGE_IN_TEXT = new RegExp(String.raw`(?:${NUM})\s*[-–]\s*(?:${NUM})|[<>]\s*=?\s*(?:${NUM})`);
const STAMP = /\b(?:Date\/Time|DateTime)\s*:?\s*(\d{1,2})\/(\d{1,2})\/(\d{4}|\d{2})(?:\s+\d{1,2}:\d{2}(?::\d{2})?(?:\s*[AP]M)?)?/i;
// Rows further apart than this vertically are different rows.
const SAME_ROW_Y = 3;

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

function headerOf(row: readonly PageToken[]): Column[] | null {
  const columns: Column[] = [];
  for (const token of row) {
    const role = COLUMN_TITLES.find(([, title]) => title.test(token.str))?.[0];
    if (role && !columns.some((column) => column.role === role)) columns.push({ role, x: token.x });
  }
  const roles = new Set(columns.map((column) => column.role));
  return roles.has("name") && (roles.has("value") || roles.has("range")) ? columns : null;
}

function bucketsOf(row: readonly PageToken[], header: readonly Column[]): Record<Role, string[]> {
  const buckets: Record<Role, string[]> = { ignore: [], name: [], flag: [], value: [], unit: [], range: [] };
  for (const token of row) {
    if (NOISE_TOKEN.test(token.str)) continue;
    let nearest = header[0];
    for (const column of header) {
      if (Math.abs(column.x - token.x) < Math.abs(nearest.x - token.x)) nearest = column;
    }
    buckets[nearest.role].push(token.str);
  }
  return buckets;
}

function nameAndDate(cell: string): { name: string; date?: string } {
  const stamp = STAMP.exec(cell);
  if (!stamp) return { name: cell };
  const name = cell.replace(stamp[0], " ").replace(/\s{2,}/g, " ").trim();
  return { name, date: isoDate(stamp[1], stamp[2], stamp[3]) };
}

// A range cell may carry its unit after the numbers ("70-99 mg/dL").
function splitRange(token: string): { rangeText: string; unit?: string } | null {
  const text = token.replace(/^.*reference range\s*:?/i, "");
  const range = RANGE_IN_TEXT.exec(text);
  if (!range) return null;
  const rest = text.slice(range.index + range[0].length).trim();
  return { rangeText: range[0], unit: /[A-Za-z%]/.test(rest) ? rest : undefined };
}

type Reading = { valueText?: string; flagText?: string; rangeText?: string; unit?: string };

function readValueBucket(tokens: readonly string[]): Reading {
  const reading: Reading = {};
  for (const token of tokens) {
    const withFlag = VALUE_WITH_FLAG.exec(token);
    if (withFlag) {
      reading.valueText ??= withFlag[1];
      reading.flagText ??= withFlag[2];
    } else if (NUMBER_TOKEN.test(token)) {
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

function readRow(buckets: Record<Role, string[]>, gate: NameGate): ParsedLabResult | null {
  const { name, date } = nameAndDate(buckets.name.join(" ").trim());
  if (!/\p{L}/u.test(name) || name.length < 2 || gate.blocked(name)) return null;
  const reading = readValueBucket(buckets.value);
  if (!reading.valueText) return null;
  const flagText = reading.flagText ?? buckets.flag.find((token) => FLAG_TOKEN.test(token));
  let rangeUnit = reading.unit ?? "";
  let rangeText = reading.rangeText;
  for (const token of buckets.range) {
    const range = !rangeText && RANGE_TOKEN.test(token) ? splitRange(token) : null;
    if (range) {
      rangeText = range.rangeText;
      if (range.unit && !rangeUnit) rangeUnit = range.unit;
    } else if (/[A-Za-z%]/.test(token)) rangeUnit = (rangeUnit + " " + token).trim();
  }
  const unit = buckets.unit.join(" ").trim() || rangeUnit;
  gate.accept(name);
  const valueText = reading.valueText;
  const value = readNumber(valueText);
  const limits = readRange(rangeText ?? "");
  const judged = judge(value, limits, nameFlag(flagText));
  const known = limits.low !== null || limits.high !== null;
  return {
    testName: name,
    value,
    valueText,
    unit,
    referenceLow: limits.low,
    referenceHigh: limits.high,
    referenceText: rangeText ?? "",
    ...judged,
    context:
      "Geometry grid: " + name + " = " + valueText + (unit ? " " + unit : "") + (rangeText ? " (ref: " + rangeText + ")" : ""),
    confidence: known ? 0.94 : 0.82,
    ...(date ? { date } : {}),
  };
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
    const result = readRow(bucketsOf(row, header), gate);
    if (result) results.push(result);
  }
  return results;
}
