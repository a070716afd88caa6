import { describe, expect, it } from "vitest";
import { joinTexts, keepBothRecords, keepBothTexts, otherDeviceLine, sourceName, UNNAMED_SOURCE } from "./bothSides";

const line = otherDeviceLine("Den");

describe("keeping both devices' words", () => {
  it.each([
    ["two texts of their own", "Slept badly.", "Woke at 3.", `Slept badly.\n\n${line}\nWoke at 3.`],
    ["the incoming text holds this one", "Aura", "Aura, then jerking", "Aura, then jerking"],
    ["this text holds the incoming one", "Aura, then jerking", "Aura", "Aura, then jerking"],
    ["the incoming text is empty", "Kept", "  ", "Kept"],
    ["this text is empty", "", "Theirs", "Theirs"],
  ])("%s", (_, local, incoming, joined) => {
    expect(joinTexts(local, incoming, "Den")).toBe(joined);
  });

  it("joins the text fields and leaves the others to the version that stands", () => {
    const local = { id: "1", notes: "mine", severity: "mild", therapyNotes: "talked", count: 2 };
    const incoming = { id: "1", notes: "theirs", severity: "severe", count: 3 };
    expect(keepBothTexts(incoming, local, incoming, "Den")).toEqual({
      value: { id: "1", notes: `mine\n\n${line}\ntheirs`, severity: "severe", therapyNotes: "talked", count: 3 },
      textsKept: true,
    });
  });

  it.each([
    ["journal texts", "Mine.", "Theirs.", { value: `Mine.\n\n${line}\nTheirs.`, textsKept: true }],
    ["records without text", { level: 2 }, { level: 5 }, undefined],
    ["records whose text is the same", { response: "same", mood: 1 }, { response: "same", mood: 2 }, undefined],
    ["JSON written as text", '{"level":2}', '{"level":5}', undefined],
  ])("a day's record: %s", (_, local, incoming, expected) => {
    expect(keepBothRecords(incoming, local, incoming, "Den")).toEqual(expected);
  });

  it.each([
    ["Kitchen Laptop", "Kitchen Laptop"],
    ["evil\u202Eevil\u202C", "evil evil"],
    ["two\nlines", "two lines"],
    ["", UNNAMED_SOURCE],
    [undefined, UNNAMED_SOURCE],
    ["x".repeat(500), "x".repeat(59) + "…"],
  ])("names the device %j as %j", (name, shown) => {
    expect(sourceName(name)).toBe(shown);
  });
});
