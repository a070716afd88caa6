import { describe, expect, it } from "vitest";
import { changedList, changedRecord } from "./recordChange";

type Fields = Record<string, unknown>;

const entry = (fields: Record<string, unknown>) => ({ id: "e1", date: "2024-03-01", ...fields });

describe("a dialog's change made on the record as stored", () => {
  it.each([
    ["a field the dialog left alone keeps the merged value", { severity: 2 }, { severity: 2, notes: "x" }, { severity: 4 }, { severity: 4, notes: "x" }],
    ["a field the dialog changed takes the dialog's value", { severity: 2 }, { severity: 3 }, { severity: 4 }, { severity: 3 }],
    ["a list changed in the dialog is the dialog's", { triggers: ["heat"] }, { triggers: ["heat", "noise"] }, { triggers: [] }, { triggers: ["heat", "noise"] }],
    ["notes changed on both keep both changes", { notes: "Slept." }, { notes: "Slept badly." }, { notes: "Slept. Woke at 3." }, { notes: "Slept badly. Woke at 3." }],
    ["a field the dialog removed goes", { location: "home" }, {}, { location: "work" }, {}],
    ["a field only the merge added stays", {}, {}, { checkedOnA: true }, { checkedOnA: true }],
    ["an object field changed on both keeps each side's fields", { address: { city: "Leeds", street: "1 Elm" } }, { address: { city: "York", street: "1 Elm" } }, { address: { city: "Leeds", street: "2 Oak" } }, { address: { city: "York", street: "2 Oak" } }],
  ])("%s", (_, loaded, saved, stored, expected) => {
    expect(changedRecord(entry(stored), entry(loaded), entry(saved))).toEqual(entry(expected));
  });

  it("writes a field the reading added (a date taken from the row) where the stored entry has none", () => {
    const stored: Fields = { id: "e1", status: "Normal" };
    const loaded = entry({ status: "Normal" });
    expect(changedRecord(stored, loaded, { ...loaded, bowelCount: 2 })).toEqual(entry({ status: "Normal", bowelCount: 2 }));
  });

  it("brings a record deleted meanwhile back as the dialog holds it", () => {
    const saved = entry({ notes: "kept" });
    expect(changedRecord(undefined, entry({ notes: "" }), saved)).toBe(saved);
  });
});

describe("a list's change made on the list as stored", () => {
  const item = (id: string, checked = false) => ({ id, checked });
  it.each([
    ["an item the person added is appended after those a merge added", [item("a")], [item("a"), item("b")], [item("a"), item("m")], [item("a"), item("m"), item("b")]],
    ["an item the person removed goes, one a merge changed stays", [item("a"), item("b")], [item("b")], [item("a"), item("b", true)], [item("b", true)]],
    ["an item the person changed keeps the merge's other changes", [item("a"), item("b")], [item("a", true), item("b")], [item("a"), item("b", true)], [item("a", true), item("b", true)]],
    ["an item removed meanwhile and left alone stays removed", [item("a"), item("b")], [item("a"), item("b")], [item("a")], [item("a")]],
    ["an item removed meanwhile and changed by the person comes back", [item("a"), item("b")], [item("a"), item("b", true)], [item("a")], [item("a"), item("b", true)]],
  ])("%s", (_, loaded, saved, stored, expected) => {
    expect(changedList(stored, loaded, saved)).toEqual(expected);
  });
});
