// Cumulative reports (one test a row, one result column per draw, newest
// first or last) read as the importer reads a picked file: every value is
// stored under the date of its own column, or held when that date cannot be
// read; never under another column's date, never glued into the name.
import "@/tests/support/promiseResolvers";
import { describe, expect, it, vi } from "vitest";
import { minimalPdf } from "@/tests/support/minimalPdf.mjs";
import type { PdfText } from "@/tests/support/minimalPdf.mjs";
import { quietModelTests } from "@/tests/support/quietModel";
import { drawTitle } from "@/lib/labs/parsers/columns";
import { readDocument } from "./readDocument";
import { Random } from "@/tests/support/labReportGenerator";

vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));

quietModelTests();

type Medium = "pdf" | "aligned" | "tabs" | "spaced" | "bars";
type DateForm = (iso: string) => string;

const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
const parts = (iso: string) => iso.split("-").map(Number);
const two = (n: number) => String(n).padStart(2, "0");
const FORMS: Record<string, DateForm> = {
  "mm/dd/yy": (iso) => {
    const [y, m, d] = parts(iso);
    return `${two(m)}/${two(d)}/${String(y).slice(2)}`;
  },
  "Mon d, yyyy": (iso) => {
    const [y, m, d] = parts(iso);
    return `${MONTHS[m - 1]} ${d}, ${y}`;
  },
  "dd-Mon-yy": (iso) => {
    const [y, m, d] = parts(iso);
    return `${two(d)}-${MONTHS[m - 1]}-${String(y).slice(2)}`;
  },
  "dd.mm.yyyy": (iso) => {
    const [y, m, d] = parts(iso);
    return `${two(d)}.${two(m)}.${y}`;
  },
  "yyyy-mm-dd": (iso) => iso,
};

const TESTS = [
  { name: "Hemoglobin", unit: "g/dL", range: "12.0-15.5", low: 12, high: 15.5, decimals: 1 },
  { name: "Creatinine", unit: "mg/dL", range: "0.57-1.00", low: 0.57, high: 1, decimals: 2 },
  { name: "Sodium", unit: "mmol/L", range: "136-145", low: 136, high: 145, decimals: 0 },
  { name: "Platelets", unit: "x10E3/uL", range: "150-450", low: 150, high: 450, decimals: 0 },
  { name: "TSH", unit: "uIU/mL", range: "0.45-4.50", low: 0.45, high: 4.5, decimals: 2 },
];

type Case = { medium: Medium; text: string; bytes: Uint8Array; type: string; truth: Map<string, string | null> };

/** A cumulative report of 2 to 4 draws from a seed, with each value's date (null: held for its unreadable date). */
function cumulative(seed: number, medium: Medium): Case {
  const random = new Random(seed);
  const pick = (n: number) => random.int(0, n - 1);
  const form = Object.values(FORMS)[pick(5)];
  const count = 2 + pick(3);
  // Draws some weeks apart, on days above 12 so that their order is plain; newest first or last.
  const draws = Array.from({ length: count }, (_, i) => new Date(Date.UTC(2025, 10 - i * 2 - pick(2), 13 + pick(15))).toISOString().slice(0, 10));
  if (pick(2)) draws.reverse();
  const tests = TESTS.slice(0, 3 + pick(3));
  const truth = new Map<string, string | null>();
  const rows = tests.map((test) => {
    const values = draws.map((draw) => {
      const value = (test.low + (pick(1000) / 1000) * (test.high - test.low) * 1.4).toFixed(test.decimals);
      truth.set(`${test.name} ${value}`, draw);
      return value;
    });
    return [test.name, ...values, test.unit, test.range];
  });
  const header = ["Test", ...draws.map(form), "Units", medium === "pdf" ? "Range" : "Reference Range"];
  const lines = [header, ...rows];
  if (medium === "pdf") {
    // Columns as wide as their longest text at about 7 points a character, 16 points apart.
    const x = header.map((_, column) => 30 + header.slice(0, column).reduce((sum, __, i) => sum + Math.max(...lines.map((cells) => cells[i].length)) * 7 + 16, 0));
    // A table of four draws is wider than an upright page: it is printed on a landscape one, as such reports are.
    const cell = (text: string, row: number, column: number) => ({ x: x[column], y: 540 - row * 18, text });
    const texts: PdfText[] = [{ x: 40, y: 580, text: "Cumulative Report" }, ...lines.flatMap((cells, row) => cells.map((text, column) => cell(text, row, column)))];
    return { medium, text: "", bytes: minimalPdf([{ texts, mediaBox: [792, 612] }]), type: "application/pdf", truth };
  }
  const widths = header.map((_, column) => Math.max(...lines.map((cells) => cells[column].length)));
  const spaced = (cells: string[]) => (medium === "bars" ? `| ${cells.join(" | ")} |` : cells.join(medium === "tabs" ? "\t" : " "));
  const printed = lines.map((cells) => (medium === "aligned" ? cells.map((cell, i) => cell.padEnd(widths[i] + 3)).join("").trimEnd() : spaced(cells)));
  const text = ["Cumulative Report", ...printed].join("\n");
  return { medium, text, bytes: new TextEncoder().encode(text), type: "text/plain", truth };
}

async function read(bytes: Uint8Array, type: string) {
  const reading = await readDocument(Buffer.from(bytes).toString("base64"), type, type === "application/pdf" ? "trend.pdf" : "trend.txt", { mode: "lab", aiEnabled: false });
  return reading;
}

describe("cumulative reports", { timeout: 60_000 }, () => {
  const seeds = Array.from({ length: 40 }, (_, n) => n + 1);
  it.each((["pdf", "aligned", "tabs", "spaced", "bars"] as const).flatMap((medium) => seeds.map((seed) => [medium, seed] as const)))(
    "%s, seed %i: each value under its own column's date",
    async (medium, seed) => {
      const { bytes, type, truth } = cumulative(seed, medium);
      const reading = await read(bytes, type);
      const stored = new Map(reading.labs.map((lab) => [`${lab.test_name} ${lab.value_text}`, lab.collection_date ?? null]));
      // Nothing glued into a name, nothing under another draw's date, nothing lost.
      expect(Object.fromEntries(stored)).toEqual(Object.fromEntries(truth));
      expect(reading.held).toEqual([]);
    },
  );

  it("holds the values of a column whose date reads either way, and dates the others", async () => {
    const text = ["Test         12/20/25   03/04/25   Units    Reference Range", "Hemoglobin   10.9       12.8       g/dL     12.0-15.5", "Sodium       139        140        mmol/L   136-145"].join("\n");
    const reading = await read(new TextEncoder().encode(text), "text/plain");
    expect(reading.labs.map((lab) => [lab.test_name, lab.value_text, lab.collection_date])).toEqual(
      expect.arrayContaining([
        ["Hemoglobin", "10.9", "2025-12-20"],
        ["Sodium", "139", "2025-12-20"],
      ]),
    );
    // The report tells the month first by "12/20/25": "03/04/25" is the 4th of March.
    expect(reading.labs.filter((lab) => lab.value_text === "12.8" || lab.value_text === "140").map((lab) => lab.collection_date)).toEqual(["2025-03-04", "2025-03-04"]);

    const open = text.replace("12/20/25", "20/12/25") + "\nPrinted 12/21/2025";
    const held = await read(new TextEncoder().encode(open), "text/plain");
    expect(held.held.map(({ lab, reason }) => [lab.test_name, lab.value_text, reason])).toEqual([
      ["Hemoglobin", "12.8", `its column's date "03/04/25" may be read with the day or the month first`],
      ["Sodium", "140", `its column's date "03/04/25" may be read with the day or the month first`],
    ]);
    expect(held.labs.map((lab) => [lab.value_text, lab.collection_date])).toEqual([
      ["10.9", "2025-12-20"],
      ["139", "2025-12-20"],
    ]);
  });

  it("holds a single-spaced row whose values cannot be matched to the dated columns one to one", async () => {
    const text = ["Test 12/14/25 09/14/25 06/15/25 Units Range", "Hemoglobin 10.9 L 12.8 13.4 g/dL 12.0-15.5", "Sodium 139 140 mmol/L 136-145"].join("\n");
    const reading = await read(new TextEncoder().encode(text), "text/plain");
    expect(reading.labs.map((lab) => [lab.test_name, lab.value_text, lab.collection_date])).toEqual([
      ["Hemoglobin", "10.9", "2025-12-14"],
      ["Hemoglobin", "12.8", "2025-09-14"],
      ["Hemoglobin", "13.4", "2025-06-15"],
    ]);
    expect(reading.held.map(({ lab, reason }) => [lab.test_name, reason])).toEqual([["Sodium", "its values cannot be matched to its dated columns one to one"]]);
  });

  it("holds a single-spaced row whose flag stands between two values where its table prints flags before values", async () => {
    const text = ["Test 06/13/2024 02/18/2024 11/07/2023 Units Reference Interval", "Phosphorus 3.7 3.5 Low 2.6 mg/dL 2.8-4.1", "Sodium High 147 142 142 mEq/L 136-145"].join("\n");
    const reading = await read(new TextEncoder().encode(text), "text/plain");
    expect(reading.labs.filter((lab) => lab.test_name === "Phosphorus")).toEqual([]);
    expect(reading.held.filter(({ lab }) => lab.test_name === "Phosphorus").map(({ reason }) => reason)).toEqual(["its values cannot be matched to its dated columns one to one"]);
  });

  it("holds a single-spaced row whose flag stands after all its values, among the cells its draws share", async () => {
    const text = ["Component 17/04/2025 17/07/2025 19/08/2025 Units Reference", "eGFR 99 91 70 mL/min/1.73m² >60", "Alkaline Phosphatase 108 75 123† High IU/L 44 - 121"].join("\n");
    const reading = await read(new TextEncoder().encode(text), "text/plain");
    expect(reading.labs.filter((lab) => lab.test_name === "Alkaline Phosphatase")).toEqual([]);
    expect(reading.held.filter(({ lab }) => lab.test_name === "Alkaline Phosphatase").map(({ reason }) => reason)).toEqual(["its values cannot be matched to its dated columns one to one"]);
  });

  it("holds a row of result words whose reference would print several of them", async () => {
    const text = ["Analyse 17/06/2025 15.09.2025 Unité Valeurs", "Ferritin 149 85 ng/mL 15-150", "Urine Protein Positive Negative Negative", "Nitrite Negative Negative Negative"].join("\n");
    const reading = await read(new TextEncoder().encode(text), "text/plain");
    expect(reading.labs.filter((lab) => lab.test_name !== "Ferritin").map((lab) => [lab.test_name, lab.reference_text])).toEqual([]);
    expect(reading.held.filter(({ lab }) => lab.test_name !== "Ferritin").map(({ lab, reason }) => [lab.test_name, reason])).toEqual([
      ["Nitrite", "its reference prints several result words, of which other results may be"],
      ["Urine Protein", "its reference prints several result words, of which other results may be"],
    ]);
  });

  it("dates a result column without a date by the report, the dated columns beside it by theirs, and holds rows whose flag column serves several", async () => {
    const current = ["Collected: 12/14/2025", "Test\tResult\t09/16/2025\t06/17/2025\tUnits\tRange", "Hemoglobin\t10.9 L\t12.8\t13.4\tg/dL\t12.0-15.5"].join("\n");
    const reading = await read(new TextEncoder().encode(current), "text/plain");
    expect(reading.labs.map((lab) => [lab.value_text, lab.collection_date])).toEqual([
      ["10.9", "2025-12-14"],
      ["12.8", "2025-09-16"],
      ["13.4", "2025-06-17"],
    ]);
    const flagged = ["Test\t12/14/2025\t09/16/2025\tFlag\tUnits\tRange", "Hemoglobin\t10.9\t12.8\tL\tg/dL\t12.0-15.5"].join("\n");
    const held = await read(new TextEncoder().encode(flagged), "text/plain");
    expect([held.labs, held.held.map(({ lab, reason }) => [lab.value_text, reason])]).toEqual([
      [],
      [
        ["10.9", "its flag column does not say which of its results it flags"],
        ["12.8", "its flag column does not say which of its results it flags"],
      ],
    ]);
  });

  it("holds the rows of a draw whose collection line reads either way, never giving them the draw's above", async () => {
    const text = [
      "Collected: 13/04/2025",
      "Glucose 212 mg/dL 70-99 H",
      "Collected: 03/04/2025",
      "Glucose 98 mg/dL 70-99",
      "Printed 04/14/2025",
    ].join("\n");
    const reading = await read(new TextEncoder().encode(text), "text/plain");
    expect(reading.labs.map((lab) => [lab.value_text, lab.collection_date])).toEqual([["212", "2025-04-13"]]);
    // Held with no date of its own, and so with no other draw's either.
    expect(reading.held.map(({ lab, reason, undatable }) => [lab.value_text, reason, lab.collection_date, undatable])).toEqual([
      ["98", `the collection date above it, "03/04/2025", may be read with the day or the month first`, undefined, true],
    ]);
  });

  it("takes a patient line printing a date for no header of dated columns", async () => {
    const line = (y: number, cells: Array<[number, string]>) => cells.map(([x, text]) => ({ x, y, text }));
    const pdf = minimalPdf([
      [
        ...line(770, [[60, "Collected: 03/04/2026"]]),
        ...line(740, [[60, "Test"], [250, "Result"], [320, "Flag"], [370, "Units"], [450, "Reference Interval"]]),
        ...line(720, [[60, "Glucose"], [250, "99"], [370, "mg/dL"], [450, "70-99"]]),
        ...line(700, [[60, "Name:"], [250, "Jane Doe"], [370, "DOB"], [450, "01/02/1980"]]),
        ...line(680, [[60, "Sodium"], [250, "128"], [320, "L"], [370, "mmol/L"], [450, "136-145"]]),
      ],
    ]);
    const reading = await read(pdf, "application/pdf");
    expect(reading.labs.map((lab) => [lab.test_name, lab.value_text, lab.flag, lab.collection_date])).toEqual(
      expect.arrayContaining([
        ["Glucose", "99", "", "2026-03-04"],
        ["Sodium", "128", "L", "2026-03-04"],
      ]),
    );
  });

  it("reads a portal trend table whose reference and units come before the dated columns", async () => {
    const text = [
      "Component        Latest Ref Rng & Units   12/1/25    9/14/25    6/2/25",
      "Hemoglobin       12.0 - 15.5 g/dL         10.9 (L)   12.8       13.4",
      "Creatinine       0.57 - 1.00 mg/dL        1.45 (H)   1.10 (H)   0.95",
    ].join("\n");
    const reading = await read(new TextEncoder().encode(text), "text/plain");
    expect(reading.labs.map((lab) => [lab.test_name, lab.value_text, lab.unit, lab.flag, lab.collection_date]).sort()).toEqual([
      ["Creatinine", "0.95", "mg/dL", "", "2025-06-02"],
      ["Creatinine", "1.10", "mg/dL", "H", "2025-09-14"],
      ["Creatinine", "1.45", "mg/dL", "H", "2025-12-01"],
      ["Hemoglobin", "10.9", "g/dL", "L", "2025-12-01"],
      ["Hemoglobin", "12.8", "g/dL", "", "2025-09-14"],
      ["Hemoglobin", "13.4", "g/dL", "", "2025-06-02"],
    ]);
  });
});

describe("column titles naming a draw", () => {
  it.each([
    ["12/01/25", "month-first", { title: "12/01/25", date: "2025-12-01" }],
    ["12/01/25 0815", "month-first", { title: "12/01/25 0815", date: "2025-12-01" }],
    ["12/01/2025 8:15 AM", "day-first", { title: "12/01/2025 8:15 AM", date: "2025-01-12" }],
    ["01/12/2025 2:30 pm", "month-first", { title: "01/12/2025 2:30 pm", date: "2025-01-12" }],
    ["Jun 2 2025", null, { title: "Jun 2 2025", date: "2025-06-02" }],
    ["02-Jun-25", null, { title: "02-Jun-25", date: "2025-06-02" }],
    ["03/04/25", null, { title: "03/04/25", date: null }],
    ["Result", "month-first", undefined],
    ["Previous 12/01/25", "month-first", undefined],
  ] as const)("%j read %s", (title, order, draw) => {
    expect(drawTitle(title, order)).toEqual(draw);
  });
});

