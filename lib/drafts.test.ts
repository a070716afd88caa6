import { describe, expect, it } from "vitest";
import { clearDrafts, draftKey, dropDraft, hasTyping, keepDraftIfTyped, readDraft } from "./drafts";

describe("hasTyping", () => {
  const start = { when: { date: "2026-03-01", time: "09:00" }, values: { severity: 3, tags: [], notes: "" } };
  it.each([
    ["the untouched form", start, false],
    ["a field emptied again", { ...start, values: { ...start.values, notes: "  " } }, false],
    ["a box ticked and unticked, a list emptied", { ...start, values: { ...start.values, scalp: false, symptoms: [] } }, false],
    ["the same fields in another order", { values: { notes: "", tags: [], severity: 3 }, when: { time: "09:00", date: "2026-03-01" } }, false],
    ["a note", { ...start, values: { ...start.values, notes: "itchy" } }, true],
    ["a ticked box", { ...start, values: { ...start.values, scalp: true } }, true],
    ["a changed scale", { ...start, values: { ...start.values, severity: 0 } }, true],
    ["a cleared scale", { ...start, values: { ...start.values, severity: undefined } }, true],
    ["a tag", { ...start, values: { ...start.values, tags: ["flare"] } }, true],
    ["another time", { ...start, when: { ...start.when, time: "10:30" } }, true],
  ])("%s: %s", (_, now, expected) => {
    expect(hasTyping(start, now)).toBe(expected);
  });
});

describe("drafts", () => {
  it("are kept only with typing, per dialog and entry, until dropped or logged out", () => {
    const fresh = { notes: "" };
    const [newOne, edited] = [draftKey("pain"), draftKey("pain", "entry-1")];
    expect(keepDraftIfTyped(newOne, fresh, { notes: "sharp" })).toBe(true);
    expect(keepDraftIfTyped(edited, fresh, { notes: "dull" }, { form: { notes: "dull" }, added: ["blob-1"] })).toBe(true);
    expect(readDraft(newOne)).toEqual({ notes: "sharp" });
    expect(readDraft(edited)).toEqual({ form: { notes: "dull" }, added: ["blob-1"] });
    // Dismissed again untouched: nothing is left to restore.
    expect(keepDraftIfTyped(newOne, fresh, fresh)).toBe(false);
    expect(readDraft(newOne)).toBeUndefined();
    dropDraft(edited);
    expect(readDraft(edited)).toBeUndefined();
    keepDraftIfTyped(newOne, fresh, { notes: "sharp" });
    clearDrafts();
    expect(readDraft(newOne)).toBeUndefined();
  });
});
