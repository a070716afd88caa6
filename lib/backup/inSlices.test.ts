import { describe, expect, it } from "vitest";
import { parseInSlices } from "./parseInSlices";
import { rootInPieces, stringifyInSlices, writeListInSlices } from "./stringifyInSlices";

const rows = [
  { date: "2024-01-02", content: { entries: [{ id: "1", notes: 'a "quoted" {brace} [bracket] \\ back\\slash' }] } },
  { date: "2024-01-03", content: "text, with } and ] and \\\"" },
  { date: "2024-01-04", content: [1, -2.5e3, true, null, { "": [] }] },
];
const backup = { version: "1.1", exported_at: "2024-01-05T00:00:00.000Z", daily_data: rows, user_tags: [], local_storage: { k: "v" } };

describe("a backup text read in slices", () => {
  it.each([
    ["pretty-printed as exported", JSON.stringify(backup, null, 2)],
    ["compact", JSON.stringify(backup)],
    ["with no rows", JSON.stringify({ ...backup, daily_data: [] })],
    ["with a later duplicate member", '{"version":"1.0","daily_data":[{"a":1}],"version":"1.1"}'],
    ["with a member named __proto__", '{"__proto__":{"x":1},"daily_data":[]}'],
    ["an empty object", " { } "],
    ["not an object at the root", "[1,2]"],
    ["rows that are not a list", '{"daily_data":"none"}'],
  ])("gives what JSON.parse gives: %s", async (_, text) => {
    expect(await parseInSlices(text)).toStrictEqual(JSON.parse(text));
  });

  it.each([
    ["a trailing comma", '{"daily_data":[{"a":1},]}'],
    ["text after the object", '{"daily_data":[]} x'],
    ["a broken row", '{"daily_data":[{"a":01}]}'],
    ["an open string", '{"daily_data":["abc]}'],
    ["nothing", ""],
  ])("fails as JSON.parse fails: %s", async (_, text) => {
    await expect(parseInSlices(text)).rejects.toBeInstanceOf(SyntaxError);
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
    expect(await stringifyInSlices(value, "daily_data")).toBe(JSON.stringify(value, null, 2));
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
