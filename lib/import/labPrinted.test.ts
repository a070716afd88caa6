// Generated lab reports set as web pages and printed to PDF by Chromium, as
// portals print them, read as the importer reads a picked file and held
// against their truth: nothing stored wrong, nothing lost without a word,
// nothing invented, and of the results no sound reader needs to hold, at
// least 99 in 100 stored right. One browser prints the whole set.
import "@/tests/support/promiseResolvers";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { FEATURES, generateLabReport, type Feature, type LabReport } from "@/tests/support/labReportGenerator";
import { contentWidth, printable, printedTruth, reportHtml, type PrintKind } from "@/tests/support/labReportHtml";
import { CHROMIUM, hasChromium, printWithChromium, type Printed } from "@/tests/support/htmlPrinters";
import { faults, judgeReading, tally, type ReadingJudgement } from "@/tests/support/labReadingJudge";
import { quietModelTests } from "@/tests/support/quietModel";
import { emptyDemographics } from "@/lib/records/demographics/demographics";
import { readDocument } from "./readDocument";

vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));

quietModelTests();

// The page looks and report kinds the reader reads soundly once a browser has
// printed them; the rest (cells wrapping over lines, names in columns of a
// set width, cells set in the middle of their rows, cumulative tables) it does not yet.
const KINDS: ReadonlySet<PrintKind> = new Set<PrintKind>(["smallPages", "pageBreaks", "besideHeader", "fixedLayout", "cellGrid"]);
const REPORT_KINDS: ReadonlySet<Feature> = new Set(FEATURES.filter((feature) => feature !== "cumulative"));
const COUNT = 40;

const reports: LabReport[] = [];
for (let seed = 3000; reports.length < COUNT; seed++) {
  const report = generateLabReport(seed, REPORT_KINDS);
  if (printable(report)) reports.push(report);
}

describe.skipIf(!hasChromium())(`generated lab reports printed by Chromium (${CHROMIUM})`, { timeout: 120_000 }, () => {
  let printed: Printed[] = [];
  const judged: ReadingJudgement[] = [];

  // Printing the set takes a busy machine well past a hook's default 10 s.
  beforeAll(async () => {
    printed = await printWithChromium(reports.map((report) => ({ html: reportHtml(report, KINDS), width: contentWidth(report, KINDS) })));
  }, 300_000);

  it.each(reports.map((report, index) => [report.seed, index]))("seed %i", async (seed, index) => {
    const report = reports[index];
    const reading = await readDocument(Buffer.from(printed[index].pdf).toString("base64"), "application/pdf", "labs.pdf", {
      mode: "lab",
      aiEnabled: false,
      details: { ...emptyDemographics(), legalName: "Jane Doe" },
      dateOrder: report.dateOrder,
    });
    const judgement = judgeReading(printedTruth(report, printed[index]), reading);
    judged.push(judgement);
    expect({ seed, features: [...report.features], faults: faults(judgement) }).toEqual({ seed, features: [...report.features], faults: [] });
  });

  it("stores at least 99 % of the readable results right", () => {
    console.log(tally(judged));
    const [readable, right] = [judged.reduce((sum, one) => sum + one.readable, 0), judged.reduce((sum, one) => sum + one.rightReadable, 0)];
    expect(judged).toHaveLength(reports.length);
    expect(right / readable).toBeGreaterThanOrEqual(0.99);
  });
});

if (!hasChromium()) {
  describe("generated lab reports printed by Chromium", () => {
    it.skip(`needs Chromium at ${CHROMIUM}, which the set-up installs`, () => {});
  });
}
