// A table titled by its tests, each row a time they were drawn at: each
// value is read as its column's test at its row's time, with the unit its
// title or a units column gives and the flag beside it; a row printing a
// cell the table cannot place is held whole, and a table of the usual kind
// is left to the other readers.
import { describe, expect, it } from "vitest";
import { NameGate } from "../personalInfo";
import { cellsOfLine, readAnalyteColumns } from "./analyteColumns";

const read = (lines: readonly string[], pageStarts?: ReadonlySet<number>) => {
  const { results, taken } = readAnalyteColumns(lines.map(cellsOfLine), new NameGate(new Set()), "text", { pageStarts });
  return { rows: results.map((result) => [result.testName, result.valueText, result.unit, result.flag, result.heldReason ?? ""]), taken: [...taken] };
};

describe("tables titled by their tests, a row for each time", () => {
  it("read each value as its test at its row's time, with its title's unit and the flag beside it", () => {
    expect(
      read([
        "Time point   Glucose (mg/dL)   Flag   Insulin (uIU/mL)",
        "Fasting      94                       11.8",
        "60 min       201               H      96.5",
        "Glucose reference: Fasting 70-99 mg/dL",
      ]),
    ).toEqual({
      rows: [
        ["Glucose, Fasting", "94", "mg/dL", "", ""],
        ["Insulin, Fasting", "11.8", "uIU/mL", "", ""],
        ["Glucose, 60 min", "201", "mg/dL", "H", ""],
        ["Insulin, 60 min", "96.5", "uIU/mL", "", ""],
      ],
      taken: [0, 1, 2],
    });
  });

  it("read clock times under a Time column after sample numbers, one test's unit from a units column", () => {
    expect(
      read([
        "Sample   Time    Cortisol   Units    Comment",
        "1        08:00   42         nmol/L   pre-dose",
        "2        09:00   612        nmol/L",
      ]).rows,
    ).toEqual([
      ["Cortisol, 08:00", "42", "nmol/L", "", ""],
      ["Cortisol, 09:00", "612", "nmol/L", "", ""],
    ]);
  });

  it("hold a row whose cell stands between two columns or is no value", () => {
    const { rows } = read([
      "Time point   Glucose (mg/dL)   Insulin (uIU/mL)",
      "Fasting      94            11.8",
      "60 min       see note          96.5",
    ]);
    expect(rows.map(([name, , , , held]) => [name, held !== ""])).toEqual([
      ["Glucose, Fasting", true],
      ["Glucose, 60 min", true],
      ["Insulin, 60 min", true],
    ]);
  });

  it("go on past a line of words, and end at other column titles or where a text's page starts", () => {
    const names = (lines: readonly string[], pageStarts?: ReadonlySet<number>) => read(lines, pageStarts).rows.map(([name]) => name);
    const curve = ["Time      Cortisol (nmol/L)", "0 min     212", "Patient: Varga, Eszter", "30 min    486"];
    expect(names(curve)).toEqual(["Cortisol, 0 min", "Cortisol, 30 min"]);
    expect(names([...curve, "Test      Result   Units", "60 min    551"])).toEqual(["Cortisol, 0 min", "Cortisol, 30 min"]);
    expect(names(curve, new Set([2]))).toEqual(["Cortisol, 0 min"]);
  });

  it("hold the results of a time printed twice, two draws named alike", () => {
    const { rows } = read(["Time     Glucose (mmol/L)", "08:00    5.4", "12:00    7.9", "08:00    6.1"]);
    expect(rows.map(([name, value, , , held]) => [name, value, held !== ""])).toEqual([
      ["Glucose, 08:00", "5.4", true],
      ["Glucose, 12:00", "7.9", false],
      ["Glucose, 08:00", "6.1", true],
    ]);
  });

  it.each([
    ["a table with a column of test names", ["Test      Time    Result", "Glucose   08:00   94"]],
    ["a units column beside two tests", ["Time      Glucose   Insulin   Units", "Fasting   94        11.8      mg/dL"]],
    ["rows named by no time", ["Time point   Glucose (mg/dL)", "Sodium       140"]],
    ["a title in brackets that is no unit", ["Time point   Glucose (venous)", "Fasting      94"]],
    ["cells set by tabs", ["Time point\tGlucose (mg/dL)", "Fasting\t94"]],
  ])("leave %s to the other readers", (_, lines) => {
    expect(read(lines)).toEqual({ rows: [], taken: [] });
  });
});

describe("sheets titled by their tests, a row for each day", () => {
  const readDated = (lines: readonly string[], dayOrder: "month-first" | "day-first" | null) =>
    readAnalyteColumns(lines.map(cellsOfLine), new NameGate(new Set()), "text", { dayOrder }).results.map((result) => [result.testName, result.valueText, result.unit, result.date ?? null, result.heldReason ?? ""]);

  it("read each value as its test on its row's day, in the report's order, a number set flush right in its column", () => {
    // Numbers set flush right in a sheet's cells end just short of the next title.
    const sheet = ["Date         Glucose (mg/dL)   Hemoglobin A1c (%)", "02/11/2025                 131                7.2", "05/20/2025                 118                6.8"];
    expect(readDated(sheet, "month-first")).toEqual([
      ["Glucose", "131", "mg/dL", "2025-02-11", ""],
      ["Hemoglobin A1c", "7.2", "%", "2025-02-11", ""],
      ["Glucose", "118", "mg/dL", "2025-05-20", ""],
      ["Hemoglobin A1c", "6.8", "%", "2025-05-20", ""],
    ]);
  });

  it("hold a row whose day and month cannot be told apart, and a day printed twice", () => {
    const unsure = readDated(["Datum      Kalium (mmol/l)", "02.11.2025        4,1"], null);
    expect(unsure).toEqual([["Kalium", "4,1", "mmol/l", null, `its row's date "02.11.2025" may be read with the day or the month first`]]);
    const twice = readDated(["Date       Glucose (mg/dL)", "03/14/2025      101", "03/14/2025       96"], "month-first");
    expect(twice.map(([, , , , held]) => held !== "")).toEqual([true, true]);
  });
});
