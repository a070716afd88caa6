// Lab rows printed one to a line in the many forms reports and portals print
// them, each made from a seed together with what it says, read back field by
// field. A row whose every token has a role is read exactly; a row printing
// a token of no role is held, never stored.
import { describe, expect, it } from "vitest";
import { quietModelTests } from "@/tests/support/quietModel";
import { parseLabText } from "../parseLabReport";

quietModelTests();

// A small deterministic generator, so that a failing seed can be read again.
function randomOf(seed: number) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { next, pick: <T>(items: readonly T[]): T => items[Math.floor(next() * items.length)] };
}

// Each test with spellings of its unit that mean the same unit, and its range.
const TESTS = [
  { name: "WBC", units: ["×10⁹/L", "x10^9/L", "10^9/L", "x10*9/L", "10⁹/L"], low: 4, high: 11, decimals: 1 },
  { name: "Platelet Count", units: ["10³/µL", "10³/μL", "x10E3/uL", "K/uL", "x10^3/uL"], low: 150, high: 400, decimals: 0 },
  { name: "Creatinine", units: ["µmol/L", "μmol/L", "umol/L"], low: 62, high: 106, decimals: 0 },
  { name: "eGFR", units: ["mL/min/1.73m²", "ml/min/1,73m²", "mL/min/1.73m2"], low: 60, high: 120, decimals: 0 },
  { name: "ALT", units: ["U/L", "U/l", "IU/L"], low: 7, high: 56, decimals: 0 },
  { name: "C-Reactive Protein", units: ["mg/L", "mg/l"], low: 0.1, high: 5, decimals: 1 },
  { name: "TSH", units: ["mIU/L", "µUI/mL", "uIU/mL", "µIU/mL"], low: 0.4, high: 4, decimals: 2 },
  { name: "Hemoglobin A1c", units: ["%"], low: 4, high: 5.6, decimals: 1 },
  { name: "Ferritin", units: ["ng/mL", "µg/L", "ug/L"], low: 15, high: 150, decimals: 0 },
  { name: "Total Leucocyte Count", units: ["cells/cumm", "/cumm"], low: 4000, high: 11000, decimals: 0 },
  { name: "Sodium", units: ["mmol/L", "mmol/l", "mEq/L"], low: 135, high: 145, decimals: 0 },
  { name: "Vitamin B12", units: ["pg/mL", "pmol/L"], low: 232, high: 1245, decimals: 0 },
  { name: "Glucose 2 Hr Post", units: ["mg/dL"], low: 70, high: 139, decimals: 0 },
  { name: "CO2", units: ["mmol/L"], low: 22, high: 29, decimals: 0 },
  { name: "HbA1c (IFCC)", units: ["mmol/mol"], low: 20, high: 42, decimals: 0 },
  { name: "Vitamin D, 25-OH", units: ["ng/mL", "nmol/L"], low: 30, high: 100, decimals: 1 },
  { name: "T4, Free", units: ["ng/dL", "pmol/L"], low: 0.8, high: 1.8, decimals: 2 },
];

type Side = "L" | "H" | "";
// Printed flags by the side they point to, and marks that say only "abnormal".
const FLAGS: Record<"L" | "H", readonly string[]> = {
  H: ["H", "(H)", "[H]", "*H", "H*", "↑", "▲", "H↑", "High", "HIGH", "slightly high", "élevé", "erhöht", "alto", "hoog"],
  L: ["L", "(L)", "[L]", "*L", "↓", "▼", "↓L", "Low", "LOW", "bas", "niedrig", "bajo", "baixo", "verlaagd"],
};
const MARKS = ["*", "**", "+", "++", "+++", "(+)", "!"];

// Blanks as pages and portals print them between cells.
const GAPS = [" ", "  ", "      ", "\t", "\u00A0", " \u00A0 "];
const DASHES = ["-", " - ", "–", " – ", "\u00A0-\u00A0", "\u200B-\u200B"];

// Tokens that fit no role of a row, some of them flag-like marks that say
// no one thing: a reader that stores the row anyway drops what they say.
const STRAYS = ["??", "#", "~", "§", "xq7", "ToDo", "↑↓", "H↓", "+-"];

// What may follow a row's last cell and is no part of its result: a word of
// no flag, or the row's own date (with the date it gives).
const ENDINGS: ReadonlyArray<[string, string | undefined]> = [
  ["Normal", undefined],
  ["N", undefined],
  ["25/11/2025", "2025-11-25"],
  ["2025-03-04 08:15", "2025-03-04"],
];
// References of further groups printed a line each under the row: the row keeps them all and is judged by none.
const GROUP_LINES = ["Adult males 10-20\nAdult females 5-15", "Age 18-49: 10-20\nAge 50-99: 12-25", "Target on therapy 2.0-3.0"];

type Truth = { name: string; value: number; unit: string; low: number | null; high: number | null; flag: string; date?: string; held: boolean };

function printedNumber(value: number, decimals: number, comma: boolean): string {
  const text = value.toFixed(decimals);
  return comma ? text.replace(".", ",") : text;
}

function variant(seed: number): { line: string; truth: Truth } {
  const random = randomOf(seed);
  const test = random.pick(TESTS);
  const side = random.pick<Side>(["", "", "L", "H"]);
  const span = test.high - test.low;
  const raw = side === "L" ? test.low - span * (0.05 + random.next() * 0.3) : side === "H" ? test.high + span * (0.05 + random.next() * 2) : test.low + span * (0.1 + random.next() * 0.8);
  const value = Math.max(Number(raw.toFixed(test.decimals)), 10 ** -test.decimals);
  const outside: Side = value < test.low ? "L" : value > test.high ? "H" : "";
  // A decimal comma only where the number has decimals and no thousands.
  const comma = test.decimals > 0 && value < 1000 && random.next() < 0.3;
  const valueText = printedNumber(value, test.decimals, comma);
  const unit = random.pick(test.units);
  const refDecimals = Number.isInteger(test.low) && Number.isInteger(test.high) ? 0 : 1;
  const reference = printedNumber(test.low, refDecimals, comma) + random.pick(DASHES) + printedNumber(test.high, refDecimals, comma);
  // A range, or a bound of one side ("<5.0", "≥ 60").
  const refKind = random.pick(["range", "range", "below", "above"]);
  const below = random.pick(["<", "< ", "≤", "<="]) + printedNumber(test.high, refDecimals, comma);
  const above = random.pick([">", "> ", "≥", ">="]) + printedNumber(test.low, refDecimals, comma);
  const refText = refKind === "range" ? reference : refKind === "below" ? below : above;
  const bracketed = random.pick([refText, refText, `(${refText})`, `[${refText}]`]);
  // The side the printed reference puts the value on: a bound judges one side only.
  const shownSide: Side = refKind === "below" ? (outside === "H" ? "H" : "") : refKind === "above" ? (outside === "L" ? "L" : "") : outside;
  const flagKind = shownSide === "" ? random.pick(["none", "none", "mark"]) : random.pick(["none", "side", "side", "mark"]);
  const flagText = flagKind === "side" ? random.pick(FLAGS[shownSide as "L" | "H"]) : flagKind === "mark" ? random.pick(MARKS) : "";
  const flag = flagKind === "side" ? shownSide : flagKind === "mark" ? "ABNORMAL" : shownSide;
  const order = random.pick([
    ["value", "flag", "unit", "range"],
    ["value", "unit", "flag", "range"],
    ["value", "unit", "range", "flag"],
  ]);
  const cells: Record<string, string> = { value: valueText, flag: flagText, unit, range: bracketed };
  const printed = order.map((cell) => cells[cell]).filter(Boolean);
  const stray = random.next() < 0.25;
  if (stray) printed.splice(1 + Math.floor(random.next() * printed.length), 0, random.pick(STRAYS));
  const gap = random.pick(GAPS);
  const [ending, date] = random.next() < 0.2 && !flagText ? random.pick(ENDINGS) : ["", undefined];
  const grouped = random.next() < 0.15;
  const line = [test.name, ...printed, ending].filter(Boolean).join(gap) + (grouped ? "\n" + random.pick(GROUP_LINES) : "");
  // Judged by no range, a row keeps only the flag it prints.
  const judged = refKind === "below" ? { low: null, high: test.high } : refKind === "above" ? { low: test.low, high: null } : { low: test.low, high: test.high };
  const limits = grouped ? { low: null, high: null, flag: flagKind === "none" ? "" : flag } : { ...judged, flag };
  return { line, truth: { name: test.name, value, unit, ...limits, ...(date ? { date } : {}), held: stray } };
}

const SEEDS = Array.from({ length: 400 }, (_, index) => index + 1);

describe("lab rows printed in their many forms", () => {
  it.each(SEEDS)("seed %i", (seed) => {
    const { line, truth } = variant(seed);
    const results = parseLabText(line);
    expect(results, line).toHaveLength(1);
    const [result] = results;
    if (truth.held) {
      expect(result.heldReason, line).toBeDefined();
      return;
    }
    expect(
      {
        name: result.testName,
        value: result.value,
        unit: result.unit,
        low: result.referenceLow,
        high: result.referenceHigh,
        flag: result.flag,
        date: result.date,
        held: result.heldReason,
      },
      line,
    ).toEqual({ name: truth.name, value: truth.value, unit: truth.unit, low: truth.low, high: truth.high, flag: truth.flag, date: truth.date, held: undefined });
  });
});
