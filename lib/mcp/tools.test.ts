import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearSessionKey, encryptValue, unlockProfile } from "@/lib/session/crypto";
import { setPref } from "@/lib/prefs";
import { db } from "@/lib/store";
import { answerMcpRequest } from "./answerer";
import { signInAiAccess, TOKEN_PREF as PROFILE_TOKEN_PREF } from "./profileToken";
import * as T from "./tools";

const meta = (extra = {}) => ({ created_at: "2024-01-01T00:00:00.000Z", updated_at: "2024-01-01T00:00:00.000Z", user_id: "u", version: 1, ...extra });
const day = (date: string, subcategory: string, content: unknown, extra = {}) => ({
  date,
  category: "tracker",
  subcategory,
  content,
  metadata: meta(extra),
});

let added: T.AddedEntry[];
const call = (tool: string, args?: unknown) => T.handleMcpRequest({ id: 1, tool, args }, (a) => added.push(a));

async function seed(level = "readwrite") {
  await unlockProfile("2468");
  setPref(T.ACCESS_PREF, level);
  await db.daily_data.bulkAdd([
    day("2024-03-01", "pain", { entries: [{ id: "p1", painLevel: 4 }, { id: "p2", painLevel: 6, note: "x" }] }),
    day("2024-03-02", "pain", { entries: [{ id: "p3", painLevel: 5 }] }),
    day("2024-03-05", "sleep", { hours: 7 }),
    day("2024-03-09", "bathroom", { entries: JSON.stringify([{ id: "b1" }]) }),
    day("2024-03-10", "pain", { entries: [] }, { deleted_at: "2024-03-11T00:00:00.000Z" }),
  ]);
}

beforeEach(() => {
  resetBrowserStorage();
  added = [];
});

describe("gate and levels", () => {
  it("refuses while locked and when access is off", async () => {
    await expect(call("quorv_today")).rejects.toThrow(T.LOCKED);
    await seed("false");
    await expect(call("quorv_today")).rejects.toThrow(T.ACCESS_OFF);
    clearSessionKey();
    await expect(call("quorv_today")).rejects.toThrow(T.LOCKED);
  });

  it.each([
    ["read", "read"],
    ["readwrite", "readwrite"],
    ["true", "readwrite"],
    ["false", "off"],
    ["yes", "off"],
  ])("stored %s is level %s", async (stored, level) => {
    await unlockProfile("2468");
    setPref(T.ACCESS_PREF, stored);
    expect(T.getMcpAccessLevel()).toBe(level);
  });

  it("a read-only profile reads but adds nothing", async () => {
    await seed("read");
    expect(await call("quorv_today")).toMatchObject({ date: expect.stringMatching(/^\d{4}-\d{2}-\d{2}$/), time: expect.stringMatching(/^\d{2}:\d{2}$/) });
    await expect(call("quorv_add_entry", { date: "2024-03-01", subcategory: "pain", entry: { painLevel: 3 } })).rejects.toThrow(T.READ_ONLY);
    expect(await db.daily_data.count()).toBe(5);
    await expect(call("quorv_nope")).rejects.toThrow("Unknown tool: quorv_nope");
  });
});

describe("reading", () => {
  it("lists trackers newest first without deleted rows", async () => {
    await seed();
    expect(await call("quorv_list_trackers", null)).toEqual({
      tracker_count: 3,
      note: T.LIST_NOTE,
      trackers: [
        { category: "tracker", subcategory: "bathroom", days: 1, first_date: "2024-03-09", last_date: "2024-03-09", keeps_entry_list: true },
        { category: "tracker", subcategory: "sleep", days: 1, first_date: "2024-03-05", last_date: "2024-03-05", keeps_entry_list: false },
        { category: "tracker", subcategory: "pain", days: 2, first_date: "2024-03-01", last_date: "2024-03-02", keeps_entry_list: true },
      ],
    });
  });

  it("lists a tracker with a row per drink or night once, and reads all its rows by its route name", async () => {
    await seed("read");
    const drink = (date: string, at: string) => day(date, `hydration-hydration-${Date.parse(`${date}T${at}:00Z`)}`, JSON.stringify({ amount: 8 }));
    const night = (date: string) => day(date, `sleep-sleep-${Date.parse(`${date}T07:00:00Z`)}`, JSON.stringify({ hours: 6 }));
    await db.daily_data.bulkAdd([
      drink("2024-03-03", "08:00"),
      drink("2024-03-03", "12:00"),
      drink("2024-03-04", "09:00"),
      night("2024-03-04"),
      { ...day("2024-03-03", "hydration-goal", { targetAmount: 64 }), category: "settings" },
    ]);
    const { trackers } = (await call("quorv_list_trackers")) as { trackers: { category: string; subcategory: string; days: number }[] };
    expect(trackers.filter((t) => t.category === "tracker").map((t) => `${t.subcategory}:${t.days}`)).toEqual(["bathroom:1", "sleep:2", "hydration:2", "pain:2"]);
    const read = async (subcategory: string) =>
      ((await call("quorv_read_entries", { start_date: "2024-03-01", end_date: "2024-03-10", subcategory })) as { count: number; records: { subcategory: string }[] }).records.map(
        (r) => r.subcategory,
      );
    expect(await read("hydration")).toHaveLength(3);
    expect((await read("hydration")).every((name) => name.startsWith("hydration-hydration-"))).toBe(true);
    expect(await read("sleep")).toEqual([`sleep-sleep-${Date.parse("2024-03-04T07:00:00Z")}`, "sleep"]);
    expect(await read("sensory-tracker")).toEqual([]);
  });

  it("reads a range with filters and refuses bad ranges", async () => {
    await seed();
    const read = (await call("quorv_read_entries", { start_date: "2024-03-01", end_date: "2024-03-10", subcategory: "pain", category: "" })) as {
      count: number;
      records: { date: string; tags: string[]; updated_at: string }[];
    };
    expect(read).toMatchObject({ count: 2, truncated: false });
    expect(read.records.map((r) => r.date)).toEqual(["2024-03-01", "2024-03-02"]);
    expect(read.records[0]).toMatchObject({ tags: [], updated_at: "2024-01-01T00:00:00.000Z" });
    expect(read).not.toHaveProperty("note");
    await expect(call("quorv_read_entries", { start_date: "2024-3-01", end_date: "2024-03-10" })).rejects.toThrow(T.BAD_RANGE);
    await expect(call("quorv_read_entries", { start_date: "2024-03-02" })).rejects.toThrow(T.BAD_RANGE);
    await expect(call("quorv_read_entries", { start_date: "2024-03-02", end_date: "2024-03-01" })).rejects.toThrow(T.START_AFTER_END);
  });

  it.each([
    [400, false],
    [401, true],
  ])("caps %i matching rows at 400 (truncated %s)", async (rows, truncated) => {
    await unlockProfile("2468");
    setPref(T.ACCESS_PREF, "read");
    const start = Date.UTC(2020, 0, 1);
    await db.daily_data.bulkAdd(
      Array.from({ length: rows }, (_, i) => day(new Date(start + i * 86_400_000).toISOString().slice(0, 10), "mood", { v: i })),
    );
    const read = (await call("quorv_read_entries", { start_date: "2020-01-01", end_date: "2030-01-01" })) as Record<string, unknown>;
    expect(read.count).toBe(400);
    expect((read.records as unknown[]).length).toBe(400);
    expect(read.truncated).toBe(truncated);
    expect(read.note).toBe(truncated ? "Only the first 400 day-records are included; narrow the date range for the rest." : undefined);
  });
});

describe("adding", () => {
  it.each([
    [{ date: "2026-02-31", subcategory: "pain", entry: {} }, "Date 2026-02-31 is not a day on the calendar."],
    [{ date: "24-03-01", subcategory: "pain", entry: {} }, T.BAD_DATE],
    [{ date: "1899-03-01", subcategory: "pain", entry: {} }, "Date cannot be before 1900."],
    [{ date: "2024-03-01", subcategory: "", entry: {} }, T.NO_SUBCATEGORY],
    [{ date: "2024-03-01", subcategory: "pain", entry: [] }, T.BAD_ENTRY],
    [{ date: "2024-03-01", subcategory: "pain" }, T.BAD_ENTRY],
    [{ date: "2024-03-05", subcategory: "sleep", entry: {} }, '"tracker/sleep" has no days with an entries list yet, so nothing was added. Call quorv_list_trackers'],
    [
      { date: "2024-03-01", subcategory: "pain", entry: { note: "x" } },
      'Nothing was added to "pain". "painLevel" is missing. Every entry the app made in this tracker has it as a number. Add it if the user told you the number; if they didn\'t, send "painLevel": null so it shows as "not recorded". Never guess a number.',
    ],
    [
      { date: "2024-03-01", subcategory: "pain", entry: { painLevel: "high" } },
      'Nothing was added to "pain". "painLevel" must be a number (like painLevel: 4) or null, not "high".',
    ],
  ])("refuses %j", async (args, message) => {
    await seed();
    await expect(call("quorv_add_entry", args)).rejects.toThrow(message);
    expect(await db.daily_data.count()).toBe(5);
    expect(added).toEqual([]);
  });

  it("refuses a day that holds something other than an entries list", async () => {
    await seed();
    await db.daily_data.add(day("2024-03-20", "bathroom", { entries: "not a list" }));
    await expect(call("quorv_add_entry", { date: "2024-03-20", subcategory: "bathroom", entry: {} })).rejects.toThrow(
      'On 2024-03-20, "bathroom" holds something other than an entries list, so nothing was added. Read that day with quorv_read_entries to see it.',
    );
  });

  it("appends to the day with a fresh id and source, bumps the version and tells the page", async () => {
    await seed();
    const changed = vi.fn();
    vi.stubGlobal("dispatchEvent", (e: CustomEvent) => changed(e.type, e.detail));
    const answer = (await call("quorv_add_entry", {
      date: "2024-03-01",
      subcategory: "pain",
      entry: { painLevel: null, id: "mine", source: "me", createdAt: "2024-03-01T08:00:00Z" },
    })) as Record<string, unknown> & { entry: Record<string, unknown> };
    expect(answer).toMatchObject({ saved: true, date: "2024-03-01", category: "tracker", subcategory: "pain", entries_that_day: 3 });
    expect(answer.entry).toMatchObject({ painLevel: null, source: "ai-mcp", date: "2024-03-01", createdAt: "2024-03-01T08:00:00Z" });
    expect(answer.entry.id).toMatch(/^pain-ai-\d+-[0-9a-z]{5}$/);
    const row = (await db.daily_data.where("date").equals("2024-03-01").first())!;
    expect(row.metadata).toMatchObject({ version: 2, user_id: "u", created_at: "2024-01-01T00:00:00.000Z" });
    expect((row.content as { entries: unknown[] }).entries).toHaveLength(3);
    expect(added).toEqual([{ date: "2024-03-01", subcategory: "pain" }]);
    vi.unstubAllGlobals();
    expect(changed).toHaveBeenCalledWith("quorv:mcp-data-changed", { date: "2024-03-01", category: "tracker", subcategory: "pain" });
  });

  it("keeps the day's tags and entries, and starts a deleted day afresh where it can be read", async () => {
    await seed();
    await db.daily_data.where("date").equals("2024-03-02").modify({ tags: ["flare", "travel"] });
    await call("quorv_add_entry", { date: "2024-03-02", subcategory: "pain", entry: { painLevel: 2 } });
    const row = (await db.daily_data.where("date").equals("2024-03-02").first())!;
    expect(row.tags).toEqual(["flare", "travel"]);
    expect((row.content as { entries: { id: string }[] }).entries.map((e) => e.id)[0]).toBe("p3");

    await db.daily_data.where("date").equals("2024-03-10").modify({ content: { entries: [{ id: "gone", painLevel: 9 }] } });
    const answer = await call("quorv_add_entry", { date: "2024-03-10", subcategory: "pain", entry: { painLevel: 1 } });
    expect(answer).toMatchObject({ saved: true, entries_that_day: 1 });
    const read = (await call("quorv_read_entries", { subcategory: "pain", start_date: "2024-03-10", end_date: "2024-03-10" })) as unknown;
    expect(JSON.stringify(read)).toContain('"painLevel":1');
    expect(JSON.stringify(read)).not.toContain("gone");
    expect(await db.daily_data.where("date").equals("2024-03-10").count()).toBe(1);
  });

  it("does not count AI entries towards the 80 % rule", async () => {
    await seed();
    await db.daily_data.add(day("2024-03-03", "bathroom", { entries: [{ id: "a", urgency: 3, source: "ai-mcp" }, { id: "b", urgency: 2, source: "ai-mcp" }] }));
    await expect(call("quorv_add_entry", { date: "2024-03-04", subcategory: "bathroom", entry: { note: "ok" } })).resolves.toMatchObject({ saved: true });
  });

  it("two adds for one new day sent together end in one row with two entries", async () => {
    await seed();
    const args = { date: "2024-04-01", subcategory: "pain", entry: { painLevel: 2 } };
    const [a, b] = await Promise.all([call("quorv_add_entry", args), call("quorv_add_entry", args)]);
    expect([(a as { entries_that_day: number }).entries_that_day, (b as { entries_that_day: number }).entries_that_day]).toEqual([1, 2]);
    const rows = await db.daily_data.where("date").equals("2024-04-01").toArray();
    expect(rows).toHaveLength(1);
    expect((rows[0].content as { entries: unknown[] }).entries).toHaveLength(2);
  });

  it("writes nothing when the profile locks while the add waits", async () => {
    await seed();
    const pending = call("quorv_add_entry", { date: "2024-04-02", subcategory: "pain", entry: { painLevel: 1 } });
    clearSessionKey();
    await expect(pending).rejects.toThrow(T.LOCKED_WHILE_SAVING);
  });
});

describe("answering the host", () => {
  it("answers once with the result, and again with ok false when the host refuses it", async () => {
    await seed();
    const calls: unknown[] = [];
    let refuse = true;
    (globalThis as { __QUORV__?: unknown }).__QUORV__ = {
      invoke: async (command: string, args: Record<string, unknown>) => {
        if (command === "mcp_open_session") return { session: 4 };
        calls.push([command, args]);
        if (refuse && args.ok) throw "result too large";
      },
      listen: () => () => {},
    };
    try {
      setPref(PROFILE_TOKEN_PREF, await encryptValue("t".repeat(64)));
      await signInAiAccess();
      await answerMcpRequest({ id: 7, tool: "quorv_list_trackers", session: 4 });
      expect(calls).toEqual([
        ["mcp_respond", { id: 7, ok: true, result: expect.objectContaining({ tracker_count: 3 }) }],
        ["mcp_respond", { id: 7, ok: false, result: "result too large" }],
      ]);
      calls.length = 0;
      refuse = false;
      setPref(T.ACCESS_PREF, "false");
      await answerMcpRequest({ id: 8, tool: "quorv_today", session: 4 });
      expect(calls).toEqual([["mcp_respond", { id: 8, ok: false, result: T.ACCESS_OFF }]]);
    } finally {
      delete (globalThis as { __QUORV__?: unknown }).__QUORV__;
    }
  });

  it.each([
    ["a lock", async () => clearSessionKey()],
    ["a member switch", async () => void (await unlockProfile("1357"))],
  ])("a read cut short by %s is answered with the locked sentence", async (_, cut) => {
    await seed();
    const calls: unknown[] = [];
    (globalThis as { __QUORV__?: unknown }).__QUORV__ = {
      invoke: async (command: string, args: Record<string, unknown>) => {
        if (command === "mcp_open_session") return { session: 5 };
        calls.push([command, args]);
      },
      listen: () => () => {},
    };
    try {
      setPref(PROFILE_TOKEN_PREF, await encryptValue("t".repeat(64)));
      await signInAiAccess();
      for (const tool of ["quorv_list_trackers", "quorv_read_entries"]) {
        calls.length = 0;
        if (tool !== "quorv_list_trackers") await unlockProfile("2468");
        const answered = answerMcpRequest({ id: 9, tool, args: { start_date: "2024-03-01", end_date: "2024-03-31" }, session: 5 });
        clearSessionKey();
        await cut();
        await answered;
        expect(calls).toEqual([["mcp_respond", { id: 9, ok: false, result: T.LOCKED }]]);
      }
    } finally {
      delete (globalThis as { __QUORV__?: unknown }).__QUORV__;
    }
  });
});
