// A reading that fails in the worker is read again in the page only when the
// failure comes of what the worker lacks; a reading's own failure is its answer.
import { describe, expect, it } from "vitest";
import { needsPage } from "./readingJobs";

const wrapped = (cause: unknown) => new Error("PDF text extraction failed: " + String(cause), { cause });

describe("a failure away from the page", () => {
  it.each([
    ["a reading's own sentence", new Error("This PDF has no readable text"), false],
    ["a reading's sentence over a reader's failure", wrapped(new Error("Invalid PDF structure.")), false],
    ["a page feature missing", new ReferenceError("DOMParser is not defined"), true],
    ["a page feature missing under the reading's sentence", wrapped(new ReferenceError("DOMParser is not defined")), true],
    ["a call on what the worker lacks", wrapped(wrapped(new TypeError("document.createElement is not a function"))), true],
    ["no error at all", "stopped", false],
  ])("%s: read again in the page is %s", (_, error, again) => {
    expect(needsPage(error)).toBe(again);
  });
});
