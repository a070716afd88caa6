// Generated lab reports of many kinds, each read as the importer reads a
// picked file (extraction, lab parsing, the rows for the review) and held
// field by field against its truth: nothing stored wrong, nothing lost
// without a word, nothing invented.
import "@/tests/support/promiseResolvers";
import { afterAll, describe, expect, it, vi } from "vitest";
import { generateLabReport } from "@/tests/support/labReportGenerator";
import { reportFile, reportText } from "@/tests/support/labReportRender";
import { faults, judgeReading, tally, type ReadingJudgement } from "@/tests/support/labReadingJudge";
import { quietModelTests } from "@/tests/support/quietModel";
import { emptyDemographics } from "@/lib/records/demographics/demographics";
import { readDocument, readPastedLabs } from "./readDocument";

vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));

quietModelTests();

// Beside the set, seeds past it that once read a result wrong or lost it:
// a name alone above time points printed with their flag before the value
// (3582), a footnote mark glued to a value under a dated column (10914), a
// flag and unit before one group's reference on a line above the titles (4442, 5685).
const FOUND_PAST_THE_SET = [3582, 10914, 4442, 5685];
const SEEDS = [...Array.from({ length: 1500 }, (_, n) => 1000 + n), ...FOUND_PAST_THE_SET];
const judged: ReadingJudgement[] = [];

afterAll(() => {
  console.log(tally(judged));
});

describe("generated lab reports", { timeout: 60_000 }, () => {
  it.each(SEEDS)("seed %i", async (seed) => {
    const report = generateLabReport(seed);
    const file = reportFile(report);
    const reading = await readDocument(Buffer.from(file.bytes).toString("base64"), file.type, file.name, {
      mode: "lab",
      aiEnabled: false,
      details: { ...emptyDemographics(), legalName: "Jane Doe" },
      dateOrder: report.dateOrder,
    });
    const judgement = judgeReading(report.truth, reading);
    judged.push(judgement);
    expect({ seed, features: [...report.features], faults: faults(judgement) }).toEqual({ seed, features: [...report.features], faults: [] });
  });

  // A spreadsheet's export pasted as text rather than picked as a file reads as the file does.
  const exports = SEEDS.filter((seed) => generateLabReport(seed).medium === "spreadsheetExport");
  it.each(exports)("seed %i pasted", async (seed) => {
    const report = generateLabReport(seed);
    const { reading } = await readPastedLabs(reportText(report).text, report.dateOrder);
    const judgement = judgeReading(report.truth, reading);
    expect({ seed, features: [...report.features], faults: faults(judgement) }).toEqual({ seed, features: [...report.features], faults: [] });
  });

  // Run after every seed: of the results no sound reader needs to hold, at least 99 in 100 are stored right.
  it("stores at least 99 % of the readable results right", () => {
    const [readable, right] = [judged.reduce((sum, one) => sum + one.readable, 0), judged.reduce((sum, one) => sum + one.rightReadable, 0)];
    expect(judged).toHaveLength(SEEDS.length);
    expect(right / readable).toBeGreaterThanOrEqual(0.99);
  });
});
