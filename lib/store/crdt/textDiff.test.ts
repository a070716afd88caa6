import { describe, expect, it } from "vitest";
import { textChanges, type TextChange } from "./textDiff";

const applied = (text: string, changes: readonly TextChange[]) =>
  [...changes].reverse().reduce((out, { index, remove, insert }) => out.slice(0, index) + insert + out.slice(index + remove), text);

describe("the changes from one text to another", () => {
  it.each([
    ["a line added above and one below", "b", "a\nb\nc", [{ index: 0, remove: 0, insert: "a\n" }, { index: 1, remove: 0, insert: "\nc" }]],
    ["two lines changed apart", "one\ntwo\nthree", "One\ntwo\nthree!", [{ index: 0, remove: 1, insert: "O" }, { index: 13, remove: 0, insert: "!" }]],
    ["a line deleted with its break", "a\nb\nc", "a\nc", [{ index: 2, remove: 2, insert: "" }]],
    ["no change", "same", "same", []],
  ])("%s: one change for each place", (_, from, to, changes) => {
    expect(textChanges(from, to)).toEqual(changes);
  });

  // Texts of a few lines drawn from a small set, so that lines repeat and shift.
  it.each(Array.from({ length: 200 }, (_, seed) => seed + 1))("turn the one into the other (seed %i)", (seed) => {
    let state = seed;
    const random = () => (state = (state * 1103515245 + 12345) % 2 ** 31) / 2 ** 31;
    const words = ["", "a", "b", "ab", "🙂", "a b", "\n"];
    const text = () => Array.from({ length: Math.floor(random() * 8) }, () => words[Math.floor(random() * words.length)]).join(random() < 0.7 ? "\n" : "");
    const [from, to] = [text(), text()];
    const changes = textChanges(from, to);
    expect(applied(from, changes)).toBe(to);
    changes.slice(1).forEach((change, i) => expect(change.index).toBeGreaterThanOrEqual(changes[i].index + changes[i].remove));
  });
});
