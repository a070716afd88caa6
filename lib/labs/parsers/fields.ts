// Patient-portal pages and result cards pasted or printed with one field per
// line: a test's name, then its fields in any order, each under a title of its own line
// ("Your Value" / "6.9 %") or labelled on its line ("Standard range: 4.0 -
// 5.6 %", "Flag: High"), or all under one line of their titles ("Your Value
// Standard Range Flag"). A record starts at a name title ("Component" /
// "Hemoglobin A1c") or at a name line followed by a field. Lines after a
// field that carry no title of their own ("High") are read by what they are.
import { collectedOn, isCollectionDateLine, undatedLine, type DrawLine } from "../collectionDate";
import type { DayOrder } from "../printedDates";
import { boundOf, judgingRange, sideOfRange, type ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";
import { isLabelledReference, lex } from "./cells";
import { fieldTitles, titleRole, withFluid } from "./columns";
import { heldBesideFluids, OTHER_FLUID } from "./fluids";
import { isCommentOn, isPageFurniture, isTestLike, tooShortForName } from "./furniture";
import { readRow, heldFor, type ColumnRole, type PrintedRow, type RoleCell } from "./rowReader";

const MAX_TITLE = 30;

const lineRole = (line: string) => (line.length <= MAX_TITLE ? titleRole(line) : undefined);

type Field = { role: ColumnRole; text: string };

const LABELLED = new RegExp(String.raw`^([^:]{2,${MAX_TITLE}}):\s*(\S.*)$`);

/** A column title and its field on one line ("Standard range: 4.0 - 5.6 %"), or nothing. */
export function labelledField(line: string): Field | undefined {
  const found = LABELLED.exec(line.trim());
  const role = found ? titleRole(found[1]) : undefined;
  return role ? { role, text: found![2].trim() } : undefined;
}

const isField = (line: string) => {
  const role = lineRole(line) ?? labelledField(line)?.role;
  return (role !== undefined && role !== "name" && role !== "ignore") || fieldTitles(line) !== null;
};

// A line that may name a test: it starts with a letter and holds no range
// or note; words of a result or flag may stand in a name ("Red Blood Cells",
// "Troponin I, High Sensitivity") but not alone.
const mayName = (line: string) => {
  const lexemes = lex(line);
  const alone = lexemes.length === 1 && lexemes[0].kind !== "other";
  // A letter alone is a cell ("R" beside a susceptibility's ">=32"), no test's name.
  return isTestLike(line) && !tooShortForName(line.trim()) && /^\p{L}/u.test(line) && !alone && lexemes.every((lexeme) => lexeme.kind !== "reference" && lexeme.kind !== "note");
};

/** Whether the text prints its fields one per line, under titles of their own or labelled. */
export function hasFieldLines(text: string): boolean {
  const roles = new Set<ColumnRole | undefined>();
  const found = () => (roles.has("value") || roles.has("outOfRange")) && (roles.has("name") || roles.has("range"));
  // The roles seen only grow: the lines after the first that makes them enough are not read.
  for (const line of text.split("\n")) {
    for (const role of fieldTitles(line) ?? [lineRole(line.trim()) ?? labelledField(line)?.role]) roles.add(role);
    if (found()) return true;
  }
  return false;
}

// A test's name, then its value with a unit, flag or reference after it.
function isRowOfItsOwn(line: string): boolean {
  const lexemes = lex(line);
  const value = lexemes.findIndex((lexeme) => lexeme.kind === "value");
  if (value < 1 || !lexemes.slice(0, value).every((lexeme) => lexeme.kind === "other")) return false;
  const after = lexemes.slice(value + 1);
  return isTestLike(line.slice(0, lexemes[value].start)) && after.some((lexeme) => lexeme.kind === "unit" || lexeme.kind === "reference");
}

// Records under one run of titles printed a line each, with the roles of those
// titles in their order. `titleOutOfPlace`: a title stands after the records
// under the run ("Flag" below the last result) or before its name title (a
// "Date" whose cells print before each name); `misplaced`: the roles of
// cells standing out of the titles' order, which may be another row's;
// `stray`: the roles of cells standing under the titles before any name
// ("tys/µl" / "4,00 - 10,00" over a section's heading), some row's.
type TitledTable = { roles: ColumnRole[]; titleOutOfPlace: boolean; misplaced: Set<ColumnRole>; stray: Set<ColumnRole> };

// `at`: the line the record starts on; `table`: the run of titles it was read under.
type Record = { name: string; cells: RoleCell[]; lines: string[]; at: number; table?: TitledTable };

const fluidForName = (name: string) => `"${name}" names a fluid, not a test, so which test the cells under it are of cannot be told`;
const TITLE_OUT_OF_PLACE = "its table prints a column title before its names or after its results, so which row a cell belongs to cannot be told";
const CELL_OUT_OF_ORDER = "its table prints a cell out of the order of its column titles, which may be this row's or another's";

const LEXEME_ROLES: { [kind: string]: ColumnRole | undefined } = { value: "value", flag: "flag", unit: "unit", reference: "range" };

// The columns a cell read by what it is fills, in its order ("7,1 L": a value and a flag).
const cellRoles = (text: string) => lex(text).flatMap((lexeme) => (LEXEME_ROLES[lexeme.kind] ? [LEXEME_ROLES[lexeme.kind]!] : []));

// A line of cells alone, no word of a name or a note among them.
const isLoneCell = (line: string) => lex(line).every((lexeme) => LEXEME_ROLES[lexeme.kind] !== undefined);

// Whether a result read lacks a flag, a unit or a reference its table prints where no row owns it: it may be this row's.
const lacksStrayCell = (result: ParsedLabResult, table: TitledTable | undefined) => {
  const stray = table?.stray;
  return stray !== undefined && ((stray.has("flag") && !result.flag) || (stray.has("unit") && !result.unit) || (stray.has("range") && !result.referenceText));
};

// A flag of a side its value does not lie on ("L" on 6.2 of 3.7-7.8): under
// titles printed a line each, it may be the flag of the row above.
function flagAgainstValue({ flag, value, referenceLow: low, referenceHigh: high }: ParsedLabResult): boolean {
  if (value === null) return false;
  return ((flag === "L" || flag === "LL") && low !== null && value > low) || ((flag === "H" || flag === "HH") && high !== null && value < high);
}
const flagAgainst = (result: ParsedLabResult) =>
  `its flag "${result.flag}" does not fit its value ${result.valueText} against its range ${result.referenceText}, and its table prints a cell a line, so the flag may be another row's`;

// A row held for cells that may be other rows' shows no flag it cannot own: one
// beside no value ("Basic Metabolic Panel" over the "H" of a creatinine below it),
// or a high or low its value lies on no side of against its range, is another row's.
function heldWithCellsAstray(row: PrintedRow, reason: string): ParsedLabResult {
  const result = heldFor(row, reason);
  const { flag, value, valueText, referenceText } = result;
  const { limits } = judgingRange(referenceText);
  const side = value !== null && (limits.low !== null || limits.high !== null) ? sideOfRange(value, boundOf(valueText), limits) : undefined;
  const against = side !== undefined && /^(?:HH?|LL?)$/.test(flag) && !flag.startsWith(side || "-");
  return flag && (valueText.trim() === "" || against) ? { ...result, flag: "", isAbnormal: false } : result;
}

// A value may stand under a title of results out of range.
const titledAt = (roles: readonly ColumnRole[], role: ColumnRole) => roles.findIndex((each) => each === role || (role === "value" && each === "outOfRange"));

// The roles of the cells out of the order of the table's titles: each cell
// stands after the one before it, in a column of its own. A cell of a column
// the titles do not name may stand anywhere, but once; a comparator number
// ("< 5,0") may be a value or a reference.
function misplacedRoles(record: Record, roles: readonly ColumnRole[]): ColumnRole[] {
  let last = 0;
  const untitled = new Set<ColumnRole>();
  const misplaced: ColumnRole[] = [];
  for (const cell of record.cells) {
    const lexeme = cell.role ? undefined : lex(cell.text).find((each) => LEXEME_ROLES[each.kind]);
    if (!lexeme) continue;
    const role = LEXEME_ROLES[lexeme.kind]!;
    const at = lexeme.either && titledAt(roles, role) <= last ? titledAt(roles, "range") : titledAt(roles, role);
    if (at < 0) {
      if (untitled.has(role)) misplaced.push(role);
      untitled.add(role);
    } else if (at <= last) misplaced.push(role);
    else last = at;
  }
  return misplaced;
}

/** Why a record under a run of titles is held: its table's order is broken where it may own a cell out of place. */
function outOfTitleOrder(record: Record): string | undefined {
  const table = record.table;
  if (!table) return undefined;
  if (table.titleOutOfPlace) return TITLE_OUT_OF_PLACE;
  const printed = new Set(record.cells.flatMap((cell) => (cell.role ? [cell.role] : cellRoles(cell.text))));
  if (misplacedRoles(record, table.roles).length > 0 || [...table.misplaced].some((role) => !printed.has(role))) return CELL_OUT_OF_ORDER;
  return undefined;
}

// A sentence without a number: words in small letters after its first, a full stop at its end.
const isRemark = (line: string) =>
  !/\d/.test(line) && /^\p{Lu}\p{Ll}*(?:\s+[\p{Ll}'’-]+)+.*[.!]$/u.test(line) && lex(line).every((lexeme) => lexeme.kind === "other");

// A name that prints numbers of its own ("CA 19-9", "25-OH Vitamin D") may
// read as a cell; under titles printed a line each it is a name where the
// line after it holds the cell its titles print first after the name, which
// the record above already holds (or no record stands above it).
function namesNext(line: string, next: string | undefined, record: Record | undefined, table: TitledTable | undefined): boolean {
  const firstField = table?.roles[0] === "name" ? table.roles[1] : undefined;
  if (!firstField || next === undefined || cellRoles(next)[0] !== firstField) return false;
  const lexemes = lex(line);
  const named = lexemes.some((lexeme) => lexeme.kind === "other" && /\p{L}{2}/u.test(lexeme.text)) && isTestLike(line) && !isRemark(line);
  const filled = !record || record.cells.some((cell) => (cell.role ? [cell.role] : cellRoles(cell.text)).includes(firstField));
  return named && filled && lexemes.every((lexeme) => lexeme.kind !== "note");
}

function recordsOf(lines: readonly string[]): Record[] {
  const records: Record[] = [];
  let record: Record | undefined;
  // The title whose field the next line is; "fields" when the next line
  // holds the fields of a line of titles, read by what they are.
  let waiting: ColumnRole | "fields" | undefined;
  let lastRole: ColumnRole | undefined;
  // Set under titles printed one to a line before any field ("Component" /
  // "Your Value" / "Standard Range" / "Flag", then "Glucose" / "105 mg/dL"
  // / …): each record is then a name and its fields, read by what they are.
  let byKind = false;
  // The last line of such a run of titles; a name title whose next line is a title starts one.
  let runEnd = -1;
  let table: TitledTable | undefined;
  const isTitle = (other: string | undefined) => other !== undefined && lineRole(other) !== undefined;
  const start = (name: string, at: number) => {
    record = { name, cells: [], lines: [], at, table };
    records.push(record);
  };
  const add = (text: string, role?: ColumnRole) => {
    record!.cells.push({ text, role });
    record!.lines.push(text);
    lastRole = role;
  };
  lines.forEach((line, at) => {
    if (waiting) {
      // A title waiting for its field takes the next line whatever it reads ("Flag" / "Abnormal").
      if (waiting === "name") start(line, at);
      else add(line, waiting === "fields" ? undefined : waiting);
      waiting = undefined;
      return;
    }
    const titled = lineRole(line) ?? (fieldTitles(line) ? "fields" : undefined);
    if (titled) {
      const startsRun = titled === "name" && isTitle(lines[at + 1]);
      const extendsRun = byKind && runEnd === at - 1;
      // A title after the records under its run ("Flag" below the last result), or a title of
      // cells printed before each name ("Date" over "Test"), breaks the order its cells are read in.
      if (startsRun) table = { roles: [titled], titleOutOfPlace: lineRole(lines[at - 1] ?? "") === "ignore", misplaced: new Set(), stray: new Set() };
      else if (extendsRun && table && titled !== "fields") table.roles.push(titled);
      else if (table) table.titleOutOfPlace = true;
      byKind = startsRun || extendsRun;
      // A section word over a name title ("Results" over "Component") is no field's title.
      if (!byKind && lineRole(lines[at + 1] ?? "") === "name") {
        record = undefined;
        return;
      }
      if (byKind) {
        runEnd = at;
        record = undefined;
        lastRole = undefined;
      } else if (titled === "name" || record) waiting = titled;
      return;
    }
    const field = labelledField(line);
    if (field?.role === "name") return start(field.text, at);
    // A reference's first group labelled as a title reads ("Normal: <150" over "Borderline: 150-199") keeps its label.
    if (field?.role === "range" && record && isLabelledReference(line) && isLabelledReference(lines[at + 1] ?? "")) return add(line, "range");
    if (field && record) return add(field.text, field.role);
    const next = lines[at + 1];
    // The heading a portal prints over each result ("Glucose" over
    // "Component" / "Glucose"): the record above has ended, and the heading
    // is none of its fields. A reference for a further group ends the record
    // above instead ("Age 60 and over: <190").
    if (next !== undefined && lineRole(next) === "name" && isTestLike(line) && !(lastRole === "range" && isLabelledReference(line))) {
      record = undefined;
      lastRole = undefined;
      return;
    }
    // Under titles whose column after the name's is of words of no result's role ("Specimen"), the line under each name is that cell ("Serum").
    if (byKind && record?.at === at - 1 && record.cells.length === 0 && table?.roles[1] === "ignore") return add(line, "ignore");
    if (byKind && (mayName(line) || namesNext(line, next, record, table)) && !isRowOfItsOwn(line)) return start(line, at);
    if (next !== undefined && isField(next) && mayName(line) && (!record || record.cells.length > 0)) return start(line, at);
    if (!record || !record.name) {
      if (byKind && table && isLoneCell(line)) for (const role of cellRoles(line)) table.stray.add(role);
      return;
    }
    // A comment on the result repeating its name with a number of its own
    // ("Potassium repeated: 0.58 difference."), or a sentence of none
    // ("Please note new reference interval.").
    if (isCommentOn(line, record.name) || isRemark(line)) return;
    // A row of its own ("Glucose 212 H mg/dL 70-99") is no field of the record above: that record has ended.
    if (isRowOfItsOwn(line)) {
      record = undefined;
      return;
    }
    // "Female: 11.6 - 15.0 g/dL" on the line after "Male: …".
    if (lastRole === "range" && isLabelledReference(line)) add(line, "range");
    else add(line);
  });
  return records;
}

export function parseFields(text: string, gate: NameGate, dayOrder: DayOrder | null = null): ParsedLabResult[] {
  // Each line of fields with the collection line last printed above it.
  const lines: string[] = [];
  const drawOf: Array<DrawLine | undefined> = [];
  let draw: DrawLine | undefined;
  for (const line of text.split("\n").map((each) => each.trim())) {
    draw = collectedOn(line, dayOrder) ?? draw;
    if (!line || isPageFurniture(line) || isCollectionDateLine(line)) continue;
    lines.push(line);
    drawOf.push(draw);
  }
  // A report of several draws dates each record by the draw above it, or holds it where that date reads either way.
  const severalDraws = new Set(drawOf.flatMap((each) => (each ? [each.printed] : []))).size > 1;
  const results: ParsedLabResult[] = [];
  const records = recordsOf(lines);
  for (const record of records) {
    for (const role of record.table ? misplacedRoles(record, record.table.roles) : []) record.table!.misplaced.add(role);
  }
  for (const record of records) {
    if (!isTestLike(record.name) || lineRole(record.name) || gate.blocked(record.name)) continue;
    const row: PrintedRow = {
      // A fluid printed as a field of its own ("Specimen: Urine") goes on with the name.
      name: withFluid(record.name, record.cells),
      cells: record.cells,
      printed: [record.name, ...record.lines].join(" "),
      layout: "text",
      context: "Portal fields: " + [record.name, ...record.lines].join(" · ").slice(0, 200),
    };
    const drawn = severalDraws ? drawOf[record.at] : undefined;
    if (drawn && !drawn.date) {
      results.push({ ...heldFor(row, undatedLine(drawn.printed)), undatedDraw: true });
      continue;
    }
    if (drawn?.date) row.date = drawn.date;
    const outOfOrder = outOfTitleOrder(record);
    if (outOfOrder) {
      results.push(heldWithCellsAstray(row, outOfOrder));
      continue;
    }
    const result = readRow(row);
    // A fluid's heading copied among a table's cells ("ORINA" over the row above's reference) names no test.
    if (result && OTHER_FLUID.test(record.name.trim())) results.push(heldFor(row, fluidForName(record.name.trim())));
    else if (result && record.table && flagAgainstValue(result)) results.push(heldFor(row, flagAgainst(result)));
    else if (result && lacksStrayCell(result, record.table)) results.push(heldWithCellsAstray(row, CELL_OUT_OF_ORDER));
    else if (result) results.push(result);
    else if (record.cells.some((cell) => /\d/.test(cell.text))) results.push(heldFor(row, "its cells could not be read"));
  }
  return heldBesideFluids(results, lines);
}
