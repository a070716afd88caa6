// Tables copied one cell to a line, as some PDF viewers copy them, generated
// from seeds: the column titles one to a line, then each row's name and
// cells in the titles' order. Viewers may also give a column after all the
// rows, its title with it, move a row's cell after the next one's, or give
// it under the titles before any name: a cell is then read with another row
// as well as its own. Every result stored is
// right, and the table read in order is read whole.
import { describe, expect, it } from "vitest";
import { parseLabText } from "../parseLabReport";
import { Random } from "@/tests/support/labReportGenerator";

type Test = { name: string; value: string; flag: string; unit: string; range: string };

const TESTS: Test[] = [
  { name: "Glucose", value: "141", flag: "H", unit: "mg/dL", range: "70-99" },
  { name: "BUN", value: "18", flag: "", unit: "mg/dL", range: "7-20" },
  { name: "Calcium", value: "8.1", flag: "L", unit: "mg/dL", range: "8.5-10.5" },
  { name: "Sodium", value: "139", flag: "", unit: "mmol/L", range: "136-145" },
  { name: "Potassium", value: "5.9", flag: "H", unit: "mmol/L", range: "3.5-5.3" },
  { name: "Albumin", value: "38", flag: "", unit: "g/L", range: "35-50" },
  { name: "Hemoglobin", value: "10.2", flag: "L", unit: "g/dL", range: "12.0-16.0" },
];
const COLUMNS = [
  { title: "Flag", cell: (test: Test) => test.flag },
  { title: "Units", cell: (test: Test) => test.unit },
  { title: "Reference", cell: (test: Test) => test.range },
];
// How a viewer's copy departs from the printed order.
const DISORDERS = ["column after the rows", "cell after the next row's", "cell before the names"] as const;

function copiedTable(seed: number, disorder?: (typeof DISORDERS)[number]) {
  const random = new Random(seed);
  const pick = (n: number) => random.int(0, n - 1);
  const tests = [...TESTS].sort(() => pick(3) - 1).slice(0, 3 + pick(4));
  const moved = pick(COLUMNS.length);
  const titles = ["Test", "Result", ...COLUMNS.map(({ title }) => title)];
  const rows = tests.map((test) => [test.name, test.value, ...COLUMNS.map(({ cell }) => cell(test))]);
  let after: string[] = [];
  let before: string[] = [];
  if (disorder === "column after the rows") {
    after = [titles.splice(2 + moved, 1)[0], ...rows.map((cells) => cells.splice(2 + moved, 1)[0])];
  } else if (disorder === "cell after the next row's") {
    const at = pick(rows.length - 1);
    rows[at + 1].push(rows[at].splice(2 + moved, 1, "")[0]);
  } else if (disorder === "cell before the names") {
    before = rows[pick(rows.length)].splice(2 + moved, 1, "");
  }
  const lines = ["Collected: 09/23/2025 06:50", ...titles, ...before, ...rows.flat(), ...after].filter(Boolean);
  return { text: lines.join("\n"), tests };
}

const readOf = (text: string) =>
  parseLabText(text).map((result) => ({ name: result.testName, value: result.valueText, flag: result.flag, unit: result.unit, range: result.referenceText, held: result.heldReason }));
const SEEDS = Array.from({ length: 40 }, (_, n) => n + 1);

describe("tables copied one cell to a line", () => {
  it.each(SEEDS)("seed %i in the titles' order reads every result whole", (seed) => {
    const { text, tests } = copiedTable(seed);
    const byName = (a: { name: string }, b: { name: string }) => a.name.localeCompare(b.name);
    expect(readOf(text).sort(byName), text).toEqual(tests.map((test) => ({ ...test, held: undefined })).sort(byName));
  });

  it.each(DISORDERS.flatMap((disorder) => SEEDS.map((seed) => [disorder, seed] as const)))("with a %s, seed %i stores no result wrong", (disorder, seed) => {
    const { text, tests } = copiedTable(seed, disorder);
    for (const result of readOf(text)) {
      const test = tests.find(({ name }) => name === result.name);
      if (!result.held) expect(result, text).toEqual({ ...test, held: undefined });
    }
  });
});

describe("a flag copied after the next row's cells", () => {
  it("holds the row whose value lies on the other side of its range, never stores it flagged", () => {
    const text = ["Test", "Result", "Units", "Reference", "Flag", "HDL Cholesterol", "38", "mg/dL", "40-90", "Uric Acid", "6.2", "mg/dL", "3.7-7.8", "L"].join("\n");
    const uric = readOf(text).find(({ name }) => name === "Uric Acid");
    expect(uric?.held).toMatch(/flag "L" does not fit its value 6\.2/);
  });
});
