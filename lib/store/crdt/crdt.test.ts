// Row documents: built alike on every device, merged by Yjs, deletions by
// what they had seen, and the settling of versions that share no history.
import { describe, expect, it } from "vitest";
import * as Y from "yjs";
import { toBase64 } from "lib0/buffer";
import { contentOf, editText, memberOf, mergeRowDocs, mergeTexts, rowDoc, rowIsLive, writeRow, type KeyedRow, type NamedTexts } from ".";

const KEY = { date: "2024-03-01", category: "journal", subcategory: "main" };
const row = (content: unknown, metadata: KeyedRow["metadata"] = {}): KeyedRow => ({ ...KEY, content, metadata });
const at = (minute: number) => `2024-03-01T10:${String(minute).padStart(2, "0")}:00.000Z`;

// A device's copy of a row after it wrote `content` over `from`.
function edited(from: KeyedRow, content: unknown, minute: number, deleted = false, texts?: NamedTexts): KeyedRow {
  const { doc } = rowDoc(from);
  writeRow(doc, content, deleted, texts);
  return row(contentOf(doc), { updated_at: at(minute), crdt: memberOf(doc), ...(deleted ? { deleted_at: at(minute) } : {}) });
}

// Both orders of merging two versions: the content each side then holds.
function mergedBothWays(a: KeyedRow, b: KeyedRow) {
  const intoA = mergeRowDocs({ row: a, at: rowDoc(a) }, { row: b, at: rowDoc(b) }).doc;
  const intoB = mergeRowDocs({ row: b, at: rowDoc(b) }, { row: a, at: rowDoc(a) }).doc;
  expect(contentOf(intoA)).toEqual(contentOf(intoB));
  expect(rowIsLive(intoA)).toBe(rowIsLive(intoB));
  return { content: contentOf(intoA), live: rowIsLive(intoA), doc: intoA, bytes: [Y.encodeStateAsUpdateV2(intoA), Y.encodeStateAsUpdateV2(intoB)] };
}

describe("row documents", () => {
  it("are built from an old row's content as the same bytes on every device", () => {
    const old = row("Slept badly.\nHeadache at noon.\n", { updated_at: at(0) });
    expect(memberOf(rowDoc(old).doc)).toBe(memberOf(rowDoc({ ...old }).doc));
    // Both devices edit the old text: the text they started from is held once.
    const a = edited(old, "Slept badly.\nHeadache at noon.\nBetter by evening.\n", 1);
    const b = edited(old, "Slept badly, woke twice.\nHeadache at noon.\n", 2);
    expect(mergedBothWays(a, b).content).toBe("Slept badly, woke twice.\nHeadache at noon.\nBetter by evening.\n");
  });

  it.each([
    [
      "two texts of one new page",
      row(""),
      (r: KeyedRow) => edited(r, "Line from A\n", 1),
      (r: KeyedRow) => edited(r, "Line from B\n", 2),
      (content: unknown) => expect([...String(content).matchAll(/Line from/g)]).toHaveLength(2),
    ],
    [
      "two fields of a provider, and its notes on both",
      row(JSON.stringify({ id: "p1", name: "Dr Hart", phone: "1", address: "Old St", notes: "Kind." })),
      (r: KeyedRow) => edited(r, JSON.stringify({ id: "p1", name: "Dr Hart", phone: "2", address: "Old St", notes: "Kind. Late." }), 1),
      (r: KeyedRow) => edited(r, JSON.stringify({ id: "p1", name: "Dr Hart", phone: "1", address: "New St", notes: "Very kind." }), 2),
      (content: unknown) =>
        expect(JSON.parse(String(content))).toEqual({ id: "p1", name: "Dr Hart", phone: "2", address: "New St", notes: "Very kind. Late." }),
    ],
    [
      "an entry deleted on one device and edited on the other",
      row({ entries: [{ id: "e1", severity: 3, notes: "aura" }, { id: "e2", severity: 1 }] }),
      (r: KeyedRow) => edited(r, { entries: [{ id: "e2", severity: 1 }] }, 1),
      (r: KeyedRow) => edited(r, { entries: [{ id: "e1", severity: 5, notes: "aura" }, { id: "e2", severity: 1 }] }, 2),
      (content: unknown) => expect(content).toEqual({ entries: [{ id: "e1", severity: 5, notes: "aura" }, { id: "e2", severity: 1 }] }),
    ],
    [
      "a row deleted on one device and edited on the other",
      row({ id: "m1", notes: "twice a day" }),
      (r: KeyedRow) => edited(r, { id: "m1", notes: "twice a day" }, 1, true),
      (r: KeyedRow) => edited(r, { id: "m1", notes: "twice a day with food" }, 2),
      (content: unknown) => expect(content).toEqual({ id: "m1", notes: "twice a day with food" }),
    ],
  ])("merge %s, the same in both orders and again", (_, start, onA, onB, check) => {
    const base = edited(start, start.content, 0);
    const merged = mergedBothWays(onA(base), onB(base));
    check(merged.content);
    expect(merged.live).toBe(true);
    const again = mergedBothWays(row(merged.content, { crdt: memberOf(rowDoc(onA(base)).doc) }), row(merged.content));
    expect(again.content).toEqual(merged.content);
  });

  // A save that changed two places, and a concurrent edit of a line between them.
  const PAGE = "Woke at six.\nHeadache at noon.\nWalked in the evening.\n";
  const OUTER = "Woke at seven.\nHeadache at noon.\nWalked in the evening, slowly.\n";
  const MIDDLE = "Woke at six.\nHeadache at noon, gone by two.\nWalked in the evening.\n";
  const ALL = "Woke at seven.\nHeadache at noon, gone by two.\nWalked in the evening, slowly.\n";
  it.each([
    ["a journal page", (text: string) => text, (content: unknown) => content],
    ["a provider's notes", (text: string) => ({ id: "p1", notes: text }), (content: unknown) => (content as { notes: string }).notes],
  ])("keeps each device's changes to %s where they were made, when one changed its first and last line", (_, holding, textOf) => {
    const base = edited(row(holding(PAGE)), holding(PAGE), 0);
    expect(textOf(mergedBothWays(edited(base, holding(OUTER), 1), edited(base, holding(MIDDLE), 2)).content)).toBe(ALL);
  });

  it("keeps deleted what was deleted after its last edit was seen", () => {
    const base = edited(row({ entries: [{ id: "e1", notes: "x" }] }), { entries: [{ id: "e1", notes: "x" }] }, 0);
    const edit = edited(base, { entries: [{ id: "e1", notes: "x y" }] }, 1);
    const deleted = edited(edit, { entries: [] }, 2);
    expect(mergedBothWays(edit, deleted).content).toEqual({ entries: [] });
    const rowGone = edited(edit, edit.content, 3, true);
    expect(mergedBothWays(edit, rowGone).live).toBe(false);
  });

  // An older version wrote the bare update as base64; rows it stored or sends still merge.
  const bareMember = (doc: Y.Doc) => toBase64(Y.encodeStateAsUpdateV2(doc));
  it.each([
    ["a journal page", "Woke at six.\n", "Woke at six.\nNap at two.\n", "Woke early, at six.\n", "Woke early, at six.\nNap at two.\n"],
    [
      "a day list",
      { entries: [{ id: "e1", severity: 3, notes: "aura" }] },
      { entries: [{ id: "e1", severity: 3, notes: "aura, then pain" }, { id: "e2", severity: 6, notes: "at noon" }] },
      { entries: [{ id: "e1", severity: 4, notes: "aura" }] },
      { entries: [{ id: "e1", severity: 4, notes: "aura, then pain" }, { id: "e2", severity: 6, notes: "at noon" }] },
    ],
  ])("read %s written by an older version and merge it with this version's", (_, start, onOld, onNew, expected) => {
    const base = edited(row(start), start, 0);
    const { doc } = rowDoc(base);
    writeRow(doc, onOld);
    const old = row(contentOf(doc), { updated_at: at(1), crdt: bareMember(doc) });
    expect(Y.encodeStateAsUpdateV2(rowDoc(old).doc)).toEqual(Y.encodeStateAsUpdateV2(doc));
    const merged = mergedBothWays(old, edited(base, onNew, 2));
    expect(merged.content).toEqual(expected);
    expect(merged.bytes[0]).toEqual(merged.bytes[1]);
    // This version's member holds the same state in fewer bytes.
    const member = memberOf(merged.doc);
    expect(Y.encodeStateAsUpdateV2(rowDoc(row(merged.content, { crdt: member })).doc)).toEqual(merged.bytes[0]);
    expect(member.length).toBeLessThan(bareMember(merged.doc).length);
  });

  it("settles two old texts that share no history as the later one, never both", () => {
    const a = row("Old text on A\n", { updated_at: at(5) });
    const b = row("Old text on B\n", { updated_at: at(6) });
    const bEdited = edited(b, "Old text on B\nand more\n", 7);
    for (const [x, y, expected] of [
      [a, b, "Old text on B\n"],
      [a, bEdited, "Old text on B\nand more\n"],
      [edited(a, "Old text on A, changed\n", 9), b, "Old text on A, changed\n"],
    ] as const) {
      const merged = mergedBothWays(x, y);
      expect(merged.content).toBe(expected);
      expect(merged.bytes[0]).toEqual(merged.bytes[1]);
    }
  });
});

describe("lines typed at one place at the same moment on two devices", () => {
  const asPage = (text: string) => text;
  const asReflection = (text: string) => ({ promptId: "p1", response: text, isDismissed: false });
  const asNotes = (text: string) => ({ entries: [{ id: "e1", severity: 3, notes: text }] });
  const textIn = (content: unknown): string =>
    typeof content === "string" ? content : ((content as { response?: string }).response ?? (content as ReturnType<typeof asNotes>).entries[0].notes);
  it.each([
    ["an empty page", asPage, ""],
    ["a page, after its last line break", asPage, "Morning.\n"],
    ["a page, after a last line without its break", asPage, "Morning.\nNoon."],
    ["an empty reflection", asReflection, ""],
    ["an entry's notes, after their last line break", asNotes, "Aura first.\n"],
  ])("stay lines of their own in %s", (_, holding, start) => {
    const base = edited(row(holding(start)), holding(start), 0);
    const lineAfter = (typed: string) => (start === "" || start.endsWith("\n") ? start : start + "\n") + typed;
    const a = edited(base, holding(lineAfter("A's line")), 1);
    const b = edited(base, holding(lineAfter("B's line")), 2);
    // Each device reads back what it wrote.
    expect(textIn(a.content)).toBe(lineAfter("A's line"));
    const both = mergedBothWays(a, b);
    const merged = textIn(both.content);
    expect(merged.split("\n").sort()).toEqual([...start.split("\n").filter(Boolean), "A's line", "B's line"].sort());
    // Typed on at the end, and the last line break typed: the text as written.
    const on = edited(row(both.content, { crdt: memberOf(both.doc) }), holding(merged + " More.\n"), 3);
    expect(textIn(on.content)).toBe(merged + " More.\n");
  });

  it.each([
    ["a page", asPage],
    ["a reflection", asReflection],
    ["an entry's notes", asNotes],
  ])("stay lines of their own in %s that each device created before either synced", (_, holding) => {
    // A new row stands for the document of its content: every line of it is new.
    const created = (text: string, minute: number) => row(holding(text), { created_at: at(minute), updated_at: at(minute), crdt: "~" });
    for (const [onA, onB] of [
      ["A's line", "B's line"],
      ["A's line\n", "B's line"],
      ["A's first\nA's line", "B's line\n"],
    ]) {
      const merged = textIn(mergedBothWays(created(onA, 1), created(onB, 2)).content);
      expect(merged.split("\n").filter(Boolean).sort()).toEqual([...onA.split("\n"), ...onB.split("\n")].filter(Boolean).sort());
    }
    // A line typed after the last line on each device, one of which then deletes the line above its own.
    const base = created("First\nSecond", 1);
    const a = edited(edited(base, holding("First\nSecond\nA's line"), 2), holding("First\nA's line"), 3);
    const b = edited(base, holding("First\nSecond\nB's line"), 4);
    expect(textIn(mergedBothWays(a, b).content).split("\n").sort()).toEqual(["A's line", "B's line", "First"]);
    // A document of one device's new row, read on every device, holds what it was written with.
    expect(textIn(contentOf(rowDoc(created("A's line", 1)).doc))).toBe("A's line");
  });
});

describe("lines typed after an old text's last line, which has no break", () => {
  // Each device's client id is random: several rounds meet both orders of the two lines.
  it.each([
    ["each on its own", (text: string) => text],
    ["one of them deleting the line above its own", (text: string) => text.replace("Second\n", "")],
  ])("stay lines of their own, %s", (_, andThen) => {
    for (let round = 0; round < 8; round++) {
      const old = row("First\nSecond", { updated_at: at(0) });
      const a = edited(edited(old, "First\nSecond\nA's line", 1), andThen("First\nSecond\nA's line"), 2);
      const b = edited(old, "First\nSecond\nB's line", 3);
      const lines = String(mergedBothWays(a, b).content).split("\n");
      expect(lines.filter((line) => line !== "Second").sort()).toEqual(["A's line", "B's line", "First"]);
    }
  });
});

describe("a custom tracker's text fields", () => {
  // One day of a tracker with a text field "t" and a severity "s".
  const day = (t: string, s: number) => ({ trackerId: "k", trackerName: "Knees", values: { s, t }, savedAt: at(0) });
  const TEXTS = { values: ["t"] };
  const START = "Ached on waking.\nBetter by noon.";
  const oldRow = row(day(START, 4), { updated_at: at(0) });
  it.each([
    ["a row from before documents", oldRow],
    ["a new row", row(day(START, 4), { created_at: at(0), updated_at: at(0), crdt: "~" })],
    ["a row whose values are already held one by one", edited(oldRow, day(START, 4), 0, false, TEXTS)],
    ["a row written as one value since", edited(oldRow, day(START, 5), 0)],
  ])("merge as text when two devices change one, starting from %s", (_, start) => {
    const values = start.content as ReturnType<typeof day>;
    const a = edited(start, day("Ached on waking, left knee.\nBetter by noon.", 6), 1, false, TEXTS);
    const b = edited(start, day(values.values.t + "\nStiff at night.", 7), 2, false, TEXTS);
    const merged = mergedBothWays(a, b);
    expect((merged.content as ReturnType<typeof day>).values.t).toBe("Ached on waking, left knee.\nBetter by noon.\nStiff at night.");
    expect(merged.bytes[0]).toEqual(merged.bytes[1]);
    // A writer that does not know the field's kind (a copy of the day, a settled merge) keeps it a text.
    const c = edited(a, day((a.content as ReturnType<typeof day>).values.t + "\nSlept well.", 8), 3);
    const lines = (mergedBothWays(c, b).content as ReturnType<typeof day>).values.t.split("\n");
    expect(lines.sort()).toEqual(["Ached on waking, left knee.", "Better by noon.", "Slept well.", "Stiff at night."]);
  });
});

describe("a person's edit applied to the row as stored now", () => {
  it.each([
    ["an unchanged text", "a\n", "a\n", "a\nb\n", "a\nb\n"],
    ["a text merged meanwhile", "a\n", "a\nfrom B\n", "a!\n", "a!\nfrom B\n"],
    ["a text emptied meanwhile", "a\nb\n", "", "a\nb\nc\n", "c\n"],
  ])("%s", (_, before, stored, after, expected) => {
    for (const [content, path, read] of [
      [stored, {}, (c: unknown) => c],
      [{ promptId: "p", response: stored }, { field: "response" }, (c: unknown) => (c as { response: string }).response],
      [{ entries: [{ id: "e1", notes: stored }] }, { entry: "e1", field: "notes" }, (c: unknown) => (c as { entries: { notes: string }[] }).entries[0].notes],
    ] as const) {
      const { doc } = rowDoc(row(content));
      editText(doc, path, before, after);
      expect(read(contentOf(doc))).toBe(expected);
    }
  });

  it("merges two changes of one text through Yjs", () => {
    expect(mergeTexts("one\ntwo\n", "one\ntwo\nthree\n", "zero\none\ntwo\n")).toBe("zero\none\ntwo\nthree\n");
    const [page, outer, middle] = ["a\nb\nc\n", "A\nb\nC\n", "a\nB\nc\n"];
    expect(mergeTexts(page, outer, middle)).toBe("A\nB\nC\n");
    expect(mergeTexts(page, middle, outer)).toBe("A\nB\nC\n");
  });
});
