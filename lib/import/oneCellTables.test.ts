// Tables of several results a row copied one cell a line, as some PDF viewers
// copy them: tables of dated columns (a draw a column, cells left empty where
// a test was not drawn) and tables titled by their tests with a row for each
// time point. Viewers may give a row's cells after its name or each column
// after the last; every result printed is stored right, held, or counted
// among the rows not read, never lost without a word.
import { describe, expect, it } from "vitest";
import { textDocument } from "@/lib/documents/extract";
import { labDocument } from "@/lib/labs/labDocument";
import { parseLabText } from "@/lib/labs/parseLabReport";
import { Random, type TruthResult } from "@/tests/support/labReportGenerator";
import { faults, judgeReading } from "@/tests/support/labReadingJudge";
import { readLabs } from "./readDocument";

type Test = { name: string; unit: string; reference: string; values: readonly string[] };

const DATED_TESTS: Test[] = [
  { name: "Sodium", unit: "mmol/L", reference: "136-145", values: ["139", "131 L", "141", "134 L"] },
  { name: "Potassium", unit: "mmol/L", reference: "3.5-5.1", values: ["4.9", "5.4 H", "3.2 L", "4.1"] },
  { name: "Creatinine", unit: "mg/dL", reference: "0.5-1.0", values: ["2.1 H", "1.1 H", "0.9", "1.6 H"] },
  { name: "HbA1c", unit: "%", reference: "4.0-5.6", values: ["7.4 H", "6.9 H", "8.6 H", "5.4"] },
  { name: "Free T4", unit: "ng/dL", reference: "0.8-1.8", values: ["1.2", "0.7 L", "0.9", "1.4"] },
];
const DATES = [
  ["01/14/2025", "2025-01-14"],
  ["02/18/2025", "2025-02-18"],
  ["03/25/2025", "2025-03-25"],
  ["05/27/2025", "2025-05-27"],
] as const;

const truthOf = (name: string, printed: string, unit: string, collected: string): TruthResult => {
  const [value, flag = ""] = printed.split(" ");
  return { name, value, number: Number(value), unit, reference: "", low: null, high: null, flags: [flag as TruthResult["flags"][number]], collected, mayHold: true };
};

// `byColumn`: every name with its unit and reference first, then each draw's date over its values.
function datedTable(seed: number, byColumn: boolean) {
  const random = new Random(seed);
  const draws = DATES.slice(0, random.int(2, DATES.length));
  const tests = DATED_TESTS.filter(() => random.chance(0.7));
  if (tests.length === 0) tests.push(DATED_TESTS[0]);
  // A cell left empty where the test was not drawn; each test drawn at least once.
  const drawn = tests.map((test) => draws.map((_, at) => at === 0 || random.chance(0.75)).map((on, at) => (on ? test.values[at] : "")));
  const truth = tests.flatMap((test, row) => draws.flatMap(([, iso], at) => (drawn[row][at] ? [truthOf(test.name, drawn[row][at], test.unit, iso)] : [])));
  const lines = byColumn
    ? ["Test", "Units", "Range", ...tests.flatMap((test) => [test.name, test.unit, test.reference]), ...draws.flatMap(([date], at) => [date, ...drawn.map((cells) => cells[at])])]
    : ["Test", ...draws.map(([date]) => date), "Units", "Reference", ...tests.flatMap((test, row) => [test.name, ...drawn[row], test.unit, test.reference])];
  return { text: ["Riverside Clinic — Cumulative Results", ...lines].filter(Boolean).join("\n"), truth };
}

const ANALYTES = [
  { name: "Glucose", unit: "mg/dL", values: ["94", "168", "201", "152", "118"] },
  { name: "Insulin", unit: "uIU/mL", values: ["11.8", "74.2", "96.5", "81.0", "40.3"] },
  { name: "C-Peptide", unit: "ng/mL", values: ["2.1", "6.8", "9.4", "10.2", "7.7"] },
];
const TIMES = ["Fasting", "30 min", "60 min", "90 min", "120 min"];

// `titleAmong`: the first time point copied among the column titles, as a viewer may place it.
function timePointTable(seed: number, titleAmong: boolean) {
  const random = new Random(seed);
  const analytes = ANALYTES.slice(0, random.int(2, ANALYTES.length));
  const times = TIMES.slice(0, random.int(3, TIMES.length));
  const truth = analytes.flatMap((analyte) => times.map((time, at) => truthOf(`${analyte.name}, ${time}`, analyte.values[at], analyte.unit, "2025-06-11")));
  const titles = ["Time point", ...analytes.map((analyte) => `${analyte.name} (${analyte.unit})`)];
  const rows = times.map((time, at) => [time, ...analytes.map((analyte) => analyte.values[at])]);
  if (titleAmong) titles.splice(2, 0, rows[0].shift()!);
  const lines = ["Oral Glucose Tolerance Test, 75 g", "Collected: 06/11/2025 07:30", ...titles, ...rows.flat()];
  return { text: lines.join("\n"), truth };
}

function judged(text: string, truth: readonly TruthResult[]) {
  const reading = readLabs(parseLabText(text), labDocument(textDocument(text)));
  return faults(judgeReading(truth, reading));
}

const SEEDS = Array.from({ length: 30 }, (_, n) => n + 1);

describe("tables of several results a row copied one cell a line", () => {
  it.each(SEEDS.flatMap((seed) => [[seed, false] as const, [seed, true] as const]))("dated columns, seed %i, a column at a time %s: nothing lost without a word", (seed, byColumn) => {
    const { text, truth } = datedTable(seed, byColumn);
    expect(judged(text, truth), text).toEqual([]);
  });

  it.each(SEEDS.flatMap((seed) => [[seed, false] as const, [seed, true] as const]))("time points, seed %i, the first among the titles %s: nothing lost without a word", (seed, titleAmong) => {
    const { text, truth } = timePointTable(seed, titleAmong);
    expect(judged(text, truth), text).toEqual([]);
  });
});
