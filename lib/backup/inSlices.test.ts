import { describe, expect, it, vi } from "vitest";
import { parseInSlices } from "./parseInSlices";
import { rootInPieces, writeListInSlices } from "./stringifyInSlices";

const rows = [
  { date: "2024-01-02", content: { entries: [{ id: "1", notes: 'a "quoted" {brace} [bracket] \\ back\\slash' }] } },
  { date: "2024-01-03", content: "text, with } and ] and \\\"" },
  { date: "2024-01-04", content: [1, -2.5e3, true, null, { "": [] }] },
];
const backup = { version: "1.1", exported_at: "2024-01-05T00:00:00.000Z", daily_data: rows, user_tags: [], local_storage: { k: "v" } };

// The text cut into pieces of `size` characters, as it may come from the host.
const inPieces = (text: string, size: number) => Array.from({ length: Math.ceil(text.length / size) }, (_, i) => text.slice(i * size, (i + 1) * size));

const readable: [string, string][] = [
    ["pretty-printed as exported", JSON.stringify(backup, null, 2)],
    ["compact", JSON.stringify(backup)],
    ["with no rows", JSON.stringify({ ...backup, daily_data: [] })],
    ["with a later duplicate member", '{"version":"1.0","daily_data":[{"a":1}],"version":"1.1"}'],
    ["with a member named __proto__", '{"__proto__":{"x":1},"daily_data":[]}'],
    ["an empty object", " { } "],
    ["not an object at the root", "[1,2]"],
    ["rows that are not a list", '{"daily_data":"none"}'],
    ["with numbers and literals as members", '{"a": 12345, "daily_data": [1, 23, true], "b": false, "c": -0.5e-7}'],
];
const broken: [string, string][] = [
    ["a trailing comma", '{"daily_data":[{"a":1},]}'],
    ["text after the object", '{"daily_data":[]} x'],
    ["a broken row", '{"daily_data":[{"a":01}]}'],
    ["an open string", '{"daily_data":["abc]}'],
    ["nothing", ""],
    ["a number cut short at the end", '{"daily_data":[1,2'],
];

describe("a backup text read in slices", () => {
  it.each(readable)("gives what JSON.parse gives: %s", async (_, text) => {
    expect(await parseInSlices(text)).toStrictEqual(JSON.parse(text));
  });

  it.each(broken)("fails as JSON.parse fails: %s", async (_, text) => {
    await expect(parseInSlices(text)).rejects.toBeInstanceOf(SyntaxError);
  });

  it("gives the same when the text comes in pieces cut anywhere, or in none", async () => {
    for (const [, text] of readable) {
      for (const size of [1, 2, 3, 7, 64]) expect(await parseInSlices(inPieces(text, size))).toStrictEqual(JSON.parse(text));
      for (let at = 0; at <= text.length; at++)
        expect(await parseInSlices([text.slice(0, at), "", text.slice(at)])).toStrictEqual(JSON.parse(text));
    }
    for (const [, text] of broken) await expect(parseInSlices(inPieces(text, 2))).rejects.toBeInstanceOf(SyntaxError);
    await expect(parseInSlices([])).rejects.toBeInstanceOf(SyntaxError);
  });

  it("never parses a text given in pieces as one string when it reads as exported", async () => {
    const text = JSON.stringify({ ...backup, daily_data: Array.from({ length: 200 }, () => rows).flat() }, null, 2);
    const parse = vi.spyOn(JSON, "parse");
    try {
      expect(await parseInSlices(inPieces(text, 1_000))).toStrictEqual(JSON.parse(text));
      expect(Math.max(...parse.mock.calls.slice(0, -1).map(([piece]) => piece.length))).toBeLessThan(1_000);
    } finally {
      parse.mockRestore();
    }
  });

  it("reads a row nested 100,000 deep", async () => {
    const deep = '{"a":'.repeat(100_000) + "1" + "}".repeat(100_000);
    const parsed = (await parseInSlices(`{"daily_data":[${deep},{"b":2}]}`)) as { daily_data: unknown[] };
    expect(parsed.daily_data).toHaveLength(2);
    expect(parsed.daily_data[1]).toEqual({ b: 2 });
  });
});

describe("a backup text written in slices", () => {
  it.each([
    ["as exported", backup],
    ["with no rows", { ...backup, daily_data: [] }],
    ["with members that have no JSON form", { version: "1.1", skipped: undefined, daily_data: [undefined, { a: undefined, b: [undefined] }] }],
    ["with nothing", {}],
  ])("is what JSON.stringify writes: %s", async (_, value) => {
    const rows = (value as { daily_data?: unknown[] }).daily_data ?? [];
    const written = await writeListInSlices("daily_data", (async function* () {
      yield rows;
    })());
    expect(rootInPieces(value, "daily_data", written).join("")).toBe(JSON.stringify(value, null, 2));
  });

  it("is the same when the rows are written page by page as they are read", async () => {
    const many = Array.from({ length: 1_234 }, (_, i) => ({ id: i, content: { entries: [{ id: String(i) }] } }));
    async function* pages() {
      for (const size of [0, 500, 1, 0, 733]) yield many.splice(0, size);
    }
    const whole = { ...backup, daily_data: [...many] };
    const written = await writeListInSlices("daily_data", pages());
    expect(rootInPieces({ ...whole, daily_data: [] }, "daily_data", written).join("")).toBe(JSON.stringify(whole, null, 2));
  });
});
