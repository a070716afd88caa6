// A failure of the PDF reader or of the model reaches the person as a
// sentence that says what to do, never as the engine's own text.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { quietModelTests } from "@/tests/support/quietModel";
import { MIXED_DIRECTIONS } from "@/lib/documents/pageLayout";
import { EMPTY_FILE, readDocument } from "./readDocument";
import { modelStartFailureText } from "./failureText";

const engine = vi.hoisted(() => ({ extract: vi.fn(), events: vi.fn() }));
vi.mock("@/lib/documents/extract", async (original) => ({ ...(await original<typeof import("@/lib/documents/extract")>()), extractDocumentText: engine.extract }));
vi.mock("@/lib/documents/events/extractMedicalEvents", () => ({ extractMedicalEvents: engine.events }));

quietModelTests();

const named = (name: string, message: string) => Object.assign(new Error(message), { name });
const failureOf = (aiEnabled = false) =>
  readDocument("", "application/pdf", "labs.pdf", { mode: "auto", aiEnabled }).then(
    () => new Error("read"),
    (caught: Error) => caught,
  );
const REPORT = { text: "Glucose 88 mg/dL 70-99 ".repeat(5), tokens: [], doubtful: [] };

beforeEach(() => {
  engine.extract.mockReset();
  engine.events.mockReset();
});

describe("a document that cannot be read", () => {
  it.each([
    ["the reader overflows its stack", new RangeError("Maximum call stack size exceeded"), "Print it to a new PDF"],
    ["the reader finds no PDF structure", named("InvalidPDFException", "Invalid PDF structure."), "damaged or is not really a PDF"],
    ["the reader fails in its own way", named("UnknownErrorException", "xref broken"), "Print it to a new PDF"],
    ["our own refusal", new Error("This PDF is locked with a password."), "This PDF is locked with a password."],
  ])("%s", async (_, failure, says) => {
    engine.extract.mockRejectedValue(failure);
    const error = await failureOf();
    expect(error.message).toMatch(/^PDF text extraction failed: /);
    expect(error.message).toContain(says);
    if (failure.name !== "Error") expect(error.message).not.toContain(failure.message);
  });

  it("reads a short text file, where a PDF of as little text is a scan, and refuses an empty one with a sentence of its own", async () => {
    engine.extract.mockResolvedValue({ text: "Glucose 88 mg/dL 70-99", tokens: [], doubtful: [] });
    const short = await readDocument("", "text/plain", "labs.txt", { mode: "lab", aiEnabled: false });
    expect(short.labs.map((lab) => lab.test_name)).toEqual(["Glucose"]);
    await expect(failureOf()).resolves.toHaveProperty("message", expect.stringContaining("This PDF has no readable text"));
    engine.extract.mockResolvedValue({ text: " \r\n ", tokens: [], doubtful: [] });
    await expect(readDocument("", "text/plain", "labs.txt", { mode: "lab", aiEnabled: false })).rejects.toThrow(`The file could not be read: ${EMPTY_FILE}`);
  });

  it.each([
    ["the model does not load", "model load: null result from llama cpp", "could not be started"],
    ["the model stops while generating", "generation: context overflow", "stopped while reading"],
  ])("%s", async (_, hostText, says) => {
    engine.extract.mockResolvedValue(REPORT);
    engine.events.mockRejectedValue(hostText);
    const error = await failureOf(true);
    expect(error.message).toMatch(/^NER model failed: /);
    expect(error.message).toContain(says);
    expect(error.message).toContain("switch AI parsing off");
    expect(error.message).not.toContain(hostText);
  });
});

describe("a failed bring-up of the model", () => {
  it.each([
    ["an unreadable model file", "model load: null result from llama cpp", "/data/models/m.gguf", ["could not be started", "delete /data/models/m.gguf"]],
    ["a load without a known file", "model load: out of memory", undefined, ["could not be started", "Close other programs"]],
    ["a download cut short", "download incomplete: 10 of 20 bytes — will resume on retry", "/data/models/m.gguf", ["will resume on retry"]],
  ])("%s says what to do", (_, hostText, path, says) => {
    const text = modelStartFailureText(hostText, path);
    for (const words of says) expect(text).toContain(words);
    if (hostText.startsWith("model load:")) expect(text).not.toContain(hostText);
  });
});

describe("a PDF no page of which can be read with confidence", () => {
  const doubtful = [
    { page: 1, reason: MIXED_DIRECTIONS },
    { page: 2, reason: MIXED_DIRECTIONS },
  ];

  it("is refused with a sentence naming the page when nothing can be read from it", async () => {
    engine.extract.mockResolvedValue({ text: "Northfield Clinical Laboratory, cumulative summary of the year".repeat(2), tokens: [[], []], doubtful });
    const error = await failureOf();
    expect(error.message).toBe(
      `PDF text extraction failed: nothing could be read from this PDF: on page 1, ${MIXED_DIRECTIONS}. A text PDF re-downloaded from your patient portal, or Paste Text with the values, works instead.`,
    );
  });

  it("holds the rows it reads instead", async () => {
    engine.extract.mockResolvedValue({ ...REPORT, tokens: [[], []], doubtful });
    const reading = await readDocument("", "application/pdf", "labs.pdf", { mode: "lab", aiEnabled: false });
    expect(reading.labs).toEqual([]);
    expect(reading.held.map((row) => row.reason)).toContain(`on page 1, ${MIXED_DIRECTIONS}`);
  });
});
