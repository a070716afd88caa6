import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { nullLlmRunner, registerLlmRunner } from "@/lib/llm/runner";
import { splitAnswerLists } from "./answerLists";
import { groundLine } from "./grounding";
import { chunkDocument, scanDocumentWithLlm } from "./scan";
import { routeDocumentPrompt } from "./scanPrompts";

type Call = { system: string; user: string; maxTokens?: number };

// Stands in for the model: answers from a script, one entry per call, and
// records what it was asked.
function scriptedModel(answers: Array<string | null>) {
  const calls: Call[] = [];
  registerLlmRunner({
    isReady: () => true,
    run: async (system, user, options) => {
      calls.push({ system, user, maxTokens: options?.maxTokens });
      return answers[calls.length - 1] ?? null;
    },
  });
  return calls;
}

let warnings: string[];
beforeEach(() => {
  warnings = [];
  vi.spyOn(console, "warn").mockImplementation((...parts: unknown[]) => void warnings.push(parts.join(" ")));
  vi.spyOn(console, "info").mockImplementation(() => {});
});
afterEach(() => {
  registerLlmRunner(nullLlmRunner);
  vi.restoreAllMocks();
});

const padded = (length: number, breakAt: number) => "x".repeat(breakAt) + "\n\n" + "y".repeat(length - breakAt - 2);

describe("chunking", () => {
  it("keeps 24,000 characters whole and cuts 24,001 after the paragraph break's first character", () => {
    expect(chunkDocument("a".repeat(24_000))).toHaveLength(1);
    const text = padded(24_001, 20_000);
    const chunks = chunkDocument(text);
    expect(chunks.map((chunk) => chunk.length)).toEqual([20_001, 4_000]);
    expect(chunks.join("")).toBe(text);
  });

  it("falls back to a line break, then to the hard limit, and reads only 100,000 characters", () => {
    const lineBreak = "x".repeat(18_000) + "\n" + "y".repeat(10_000);
    expect(chunkDocument(lineBreak)[0].length).toBe(18_001);
    expect(chunkDocument("z".repeat(130_000)).map((chunk) => chunk.length)).toEqual([24_000, 24_000, 24_000, 24_000, 4_000]);
  });
});

describe("scanDocumentWithLlm", () => {
  const source = [
    "EMERGENCY DEPARTMENT NOTE",
    "Chief  Complaint: chest pain radiating to the left arm.",
    "Potassium 7.1 mmol/L (H)",
    "Glucose 19 mg/dL Low",
    "Assessment: Acute coronary syndrome, ruled in by troponin elevation.",
  ].join("\n");

  it("sends each chunk with its prompt and a 2,048-token limit, and cuts chunk one at the break", async () => {
    const text = padded(24_001, 20_000);
    const calls = scriptedModel(["FIRST\n", "FIRST\n"]);
    const progress: string[] = [];
    await scanDocumentWithLlm(text, (step) => progress.push(`${step.progress} ${step.status}`));
    expect(calls).toHaveLength(2);
    const { prompt } = routeDocumentPrompt(text);
    expect(calls[0]).toEqual({ system: "", user: prompt + "\n\n" + text.slice(0, 20_001), maxTokens: 2_048 });
    expect(calls[1].user.endsWith(text.slice(20_001))).toBe(true);
    expect(progress).toEqual(["0 AI reading document (part 1/2)...", "50 AI reading document (part 2/2)...", "100 AI scan complete"]);
  });

  it("keeps grounded lines with their lab verdicts and drops invented ones with a log line", async () => {
    scriptedModel([
      [
        "**FIRST - ABNORMAL FINDINGS AND VALUES:**",
        "- Potassium 7.1 mmol/L",
        "**1. Glucose 19 mg/dL Low**",
        "* Potassium 7.1 mmol/L (High)",
        "- Hemoglobin 6.2 g/dL Low",
        "- chest pain radiating to the left arm",
        "**SECOND - DIAGNOSES AND ASSESSMENT:**",
        "1. Acute coronary syndrome",
        "2) Pulmonary embolism confirmed on imaging",
      ].join("\n"),
    ]);
    const result = await scanDocumentWithLlm(source);
    expect(result?.findings.map((finding) => [finding.text, finding.route, finding.lab?.verdict.label])).toEqual([
      ["Potassium 7.1 mmol/L", "ed", "CRITICAL High"],
      // The printed flag is the source's, but the number is past a critical limit.
      ["Glucose 19 mg/dL Low", "ed", "CRITICAL Low"],
      ["chest pain radiating to the left arm", "ed", undefined],
    ]);
    const pain = result!.findings[2];
    expect(source.slice(pain.start, pain.end)).toBe("chest pain radiating to the left arm");
    expect(result?.impressionItems).toEqual([{ number: "1", text: "Acute coronary syndrome" }]);
    expect(result?.droppedUngrounded).toEqual(["Hemoglobin 6.2 g/dL Low", "Pulmonary embolism confirmed on imaging"]);
    // The log says what was dropped, never the document's words.
    expect(warnings).toEqual([
      "🧠 doc-scan: DROPPED ungrounded finding line (not in source)",
      "🧠 doc-scan: DROPPED ungrounded impression line",
    ]);
  });

  it("answers null when chunk one gets no answer", async () => {
    const calls = scriptedModel([null]);
    expect(await scanDocumentWithLlm(padded(30_000, 20_000))).toBeNull();
    expect(calls).toHaveLength(1);
  });

  it("returns what was read when a later chunk gets no answer", async () => {
    const text = "Impression: small renal cyst.\n\n" + "filler ".repeat(5_000);
    const calls = scriptedModel(["FIRST\nsmall renal cyst", null, "FIRST\nnever asked"]);
    const result = await scanDocumentWithLlm(text);
    expect(calls).toHaveLength(2);
    expect(result?.findings.map((finding) => [finding.text, finding.route])).toEqual([["small renal cyst", "report"]]);
    expect(warnings).toContain("🧠 doc-scan: model unavailable on chunk 2/2 — returning partial scan");
  });

  it("keeps one finding for a value two chunks report, and both of two different values", async () => {
    const text = "Potassium 7.1 mmol/L\n\nPotassium 3.9 mmol/L\n\n" + "filler ".repeat(5_000);
    scriptedModel(["FIRST\nPotassium 7.1 mmol/L", "FIRST\nPotassium 7.1 mmol/L\nPotassium 3.9 mmol/L"]);
    const result = await scanDocumentWithLlm(text);
    expect(result?.findings.map((finding) => finding.lab?.value)).toEqual([7.1, 3.9]);
  });
});

describe("routeDocumentPrompt", () => {
  it.each([
    ["Chief  Complaint: cough", "ed"],
    ["Seen by the ED\nprovider at 3am", "ed"],
    ["Disposition: home", "ed"],
    ["CT abdomen: mild hepatic steatosis", "report"],
    ["Retriage is no whole word", "report"],
    ["x".repeat(4_000) + " triage", "report"],
  ])("%s → %s", (chunk, route) => {
    expect(routeDocumentPrompt(chunk).route).toBe(route);
  });

  it("gives the prompts their fixed wording", () => {
    const ed = routeDocumentPrompt("triage").prompt.split("\n");
    expect(ed).toHaveLength(4);
    expect(ed[2]).toContain('into "hyperglycemia"/"hypokalemia"/"elevated"/"decreased" — copy the number');
    const report = routeDocumentPrompt("report").prompt.split("\n\n");
    expect(report).toHaveLength(3);
    expect(report[1]).toContain('qualified as "mild", "minimal", "slight", "small", or "early" STILL COUNTS');
  });
});

describe("splitting an answer", () => {
  it.each([
    ["no heading", "Here are the findings\nNodule 4 mm\nCyst", { first: ["Nodule 4 mm", "Cyst"], second: [] }],
    ["second heading first", "IMPRESSION\n1. Pneumonia\nFIRST list\n- effusion", { first: [], second: ["Pneumonia", "effusion"] }],
    ["preamble before both", "Sure.\n**FIRST**\n>• Atelectasis\nabc\n**SECOND**\n— Pneumonia", { first: ["Atelectasis"], second: ["Pneumonia"] }],
  ])("%s", (_, answer, lists) => {
    expect(splitAnswerLists(answer)).toEqual(lists);
  });

  it("cleans a numbered, starred line to its text", () => {
    expect(splitAnswerLists("FIRST\n** 1. Mild disc desiccation**").first).toEqual(["Mild disc desiccation"]);
  });
});

describe("groundLine", () => {
  const source = "Findings: Mild degenerative disc disease at L4-L5. Small left renal cyst.";
  const lower = source.toLowerCase();

  it("matches verbatim from 8 characters, by words below that", () => {
    expect(groundLine("Renal  Cyst.", source, lower)).toEqual({ start: 62, end: 73 });
    expect(groundLine("L4-L5. S", source, lower)).toEqual({ start: 44, end: 52 });
    expect(groundLine("l4-l5. ", source, lower)).toBeNull();
  });

  it("needs half of the longer non-stop words", () => {
    expect(groundLine("degenerative disease, spinal canal", source, lower)).not.toBeNull();
    expect(groundLine("degenerative spinal canal stenosis", source, lower)).toBeNull();
    expect(groundLine("There were noted mild findings", source, lower)).toBeNull();
  });
});
