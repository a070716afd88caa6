import "@/tests/support/promiseResolvers";
import { describe, expect, it, vi } from "vitest";
import { minimalPdf } from "@/tests/support/minimalPdf.mjs";
import { quietModelTests } from "@/tests/support/quietModel";
import { textDocument } from "@/lib/documents/extract";
import { labDocument } from "@/lib/labs/labDocument";
import { parseLabText } from "@/lib/labs/parseLabReport";
import { readDocument, readLabs } from "./readDocument";
import { unreadRows } from "./unreadRows";

vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));

quietModelTests();

const taken = [
  { test_name: "Sodium", value_text: "131" },
  { test_name: "Alanine Aminotransferase (ALT/SGPT)", value_text: "88" },
  { test_name: "MCHC", value_text: "33.0" },
  { test_name: "Glucose, Fasting", value_text: "70" },
  { test_name: "HbA1c", value_text: "5.2" },
];

describe("rows that look like results but gave none", () => {
  it.each([
    ["Glucose 212 H mg/dL 70-99", { count: 1, flagged: 1 }],
    ["Potassium 4.2 mmol/L 3.5-5.1", { count: 1, flagged: 0 }],
    // Read, also where the name was joined from two lines.
    ["Sodium 131 L mmol/L 135-145", { count: 0, flagged: 0 }],
    ["Alanine Aminotransferase 88 H U/L 7-56", { count: 0, flagged: 0 }],
    ["MCHC 33.0 g/dL 31.5-35.7", { count: 0, flagged: 0 }],
    ["Glucose 70 mg/dL 65-99", { count: 0, flagged: 0 }],
    // The unit and reference before the values, as a cumulative table prints them.
    ["CRP   mg/L   <5   38 H   4", { count: 1, flagged: 1 }],
    ["Ferritin ug/L 15-300", { count: 0, flagged: 0 }],
    // A taken result's name inside a longer one, or its value inside a range.
    ["MCH 33.7 HIGH pg 26.6-33.0", { count: 1, flagged: 1 }],
    ["Glucose 80 mg/dL 70-99", { count: 1, flagged: 0 }],
    ["MCHC 36.1 H g/dL 33.0 - 35.7", { count: 1, flagged: 1 }],
    // A second row of a result taken once (a row above the titles, and a repeat draw's of the same value).
    ["HbA1c 5.2 % 4.8 - 5.6\nHbA1c 5.2 % Female: 4.8-5.6", { count: 1, flagged: 0 }],
    // A labelled field, a reference for a group, a sentence, a title line.
    ["Your value: 4.2 mmol/L", { count: 0, flagged: 0 }],
    ["Female: 11.6 - 15.0 g/dL", { count: 0, flagged: 0 }],
    ["Values above 126 mg/dL indicate diabetes", { count: 0, flagged: 0 }],
    ["Test Result Flag Units Reference", { count: 0, flagged: 0 }],
    // A result whose name stands on the lines above and below it; a reference on a line of its own, or a taken value's.
    ["11800    4000 - 11000    Impedance", { count: 1, flagged: 0 }],
    ["11800 cells/cumm 4000 - 11000", { count: 1, flagged: 0 }],
    [">59 mL/min/1.73m2", { count: 0, flagged: 0 }],
    ["131 135-145", { count: 0, flagged: 0 }],
    // A series' time and its values alone, a row of a table titled by its tests; one taken.
    ["60 min    551    12", { count: 1, flagged: 0 }],
    ["   90 min                                                 538", { count: 1, flagged: 0 }],
    ["Fasting   70", { count: 0, flagged: 0 }],
    // Rows copied one cell a line, as some PDF viewers copy a table.
    ["Fasting Blood Sugar\n126\nmg/dL\n70 - 100", { count: 1, flagged: 0 }],
    // Two values of one test, as a table of dated columns prints them: each is a result not read.
    ["Potassium\n3.2 L\n3.6", { count: 2, flagged: 1 }],
    ["Ferritin\nug/L\n15-300", { count: 1, flagged: 0 }],
    ["Creatinine (mg/dL)\n0.7-1.3\n1.1", { count: 1, flagged: 0 }],
    // Taken; under a unit, a title or a line of titles; under a line printing a number.
    ["Sodium\n131\nmmol/L", { count: 0, flagged: 0 }],
    ["mmHg\n35-45", { count: 0, flagged: 0 }],
    ["Units\nmmol/L\nReference Range\n136-145", { count: 0, flagged: 0 }],
    ["Test Result Units Reference\n98", { count: 0, flagged: 0 }],
    ["Page 1 of 2\n98", { count: 0, flagged: 0 }],
    // A table printed a column after another, its names listed before its values (each with its flag or mark); one taken.
    ["MCV\nTSH\nGlucose\nSodium\n87 #\n6,70 H↑\nH 211 (a)\n131\nfL\nuIU/mL", { count: 3, flagged: 2 }],
    ["Test Result\nNegative\nPositive\nNot Detected", { count: 3, flagged: 0 }],
    // Two values alone are no such run.
    ["Albumin see below\n4.1\n3.9", { count: 0, flagged: 0 }],
  ])("%j", (line, expected) => {
    expect(unreadRows(line, taken)).toEqual(expected);
  });

  it("counts the rows of a PDF printed above its column titles, which the table reader never reaches", async () => {
    const line = (y: number, cells: string[]) => cells.map((text, i) => ({ x: [60, 250, 320, 370, 450][i], y, text })).filter((cell) => cell.text);
    const pdf = minimalPdf([
      [
        { x: 60, y: 770, text: "Collected: 03/04/2026" },
        ...line(740, ["Troponin I", "2.41", "HH", "ng/mL", "<0.04"]),
        ...line(710, ["Test", "Result", "Flag", "Units", "Reference Interval"]),
        ...line(690, ["Glucose", "99", "", "mg/dL", "70-99"]),
        ...line(672, ["Sodium", "139", "", "mmol/L", "136-145"]),
      ],
    ]);
    const reading = await readDocument(Buffer.from(pdf).toString("base64"), "application/pdf", "labs.pdf", { mode: "lab", aiEnabled: false });
    expect(reading.labs.map((lab) => lab.test_name).sort()).toEqual(["Glucose", "Sodium"]);
    expect(reading.unread).toEqual({ count: 1, flagged: 1 });
  });

  it("counts a pasted row the field reader of a portal page leaves, and makes no test of a field's title", () => {
    const text = [
      "Sodium",
      "Your value: 131 mmol/L",
      "Standard range: 135 - 145 mmol/L",
      "Flag: Low",
      "Glucose 212 H mg/dL 70-99",
    ].join("\n");
    const reading = readLabs(parseLabText(text), labDocument(textDocument(text)));
    expect(reading.labs.map((lab) => [lab.test_name, lab.value_text])).toEqual([["Sodium", "131"]]);
    expect(reading.unread).toEqual({ count: 1, flagged: 1 });
  });
});
