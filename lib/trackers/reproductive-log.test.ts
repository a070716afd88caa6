import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { on, pass, real, send, sync, type Device } from "@/tests/support/syncDevices";
import { unlockProfile } from "@/lib/session/crypto";
import { getDateRange, getSpecificData, saveData } from "@/lib/daily-data";
import { NEW_DAY, type CycleEntry } from "./definitions/reproductive-health";
import { bbtDays, calendarMarks, cycleFigures, dayProblems, deleteAllDays, fertilityHidden, lmpInUse, loadAllDays, loadDay, saveDay, searchDays } from "./reproductive-log";

const entry = (date: string, fields: Partial<CycleEntry> = {}): CycleEntry => ({ ...NEW_DAY, id: date, date, ...fields });

describe("reproductive-health days in the store", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  it("save the day object alone under the date, with its tags, and read it back over the defaults", async () => {
    await saveDay("2024-05-01", { ...entry("2024-05-01", { flow: "heavy", tags: ["pms"] }) });
    const row = await getSpecificData("2024-05-01", "tracker", "reproductive-health");
    expect(row?.content).toEqual({ ...NEW_DAY, flow: "heavy", tags: ["pms"] });
    expect(row?.tags).toEqual(["pms"]);
    // An older row stored as JSON text, missing fields.
    await saveData("2024-05-02", "tracker", "reproductive-health", JSON.stringify({ opk: "peak" }));
    expect(await loadDay("2024-05-02")).toEqual({ ...NEW_DAY, opk: "peak" });
    const all = await loadAllDays("2024-05-31");
    expect(all.map((d) => [d.date, d.flow, d.opk])).toEqual([["2024-05-02", "none", "peak"], ["2024-05-01", "heavy", null]]);
    expect(all[0].id).toMatch(/^\d+$/);
  });

  it("delete every reproductive day and leave every other row untouched", async () => {
    await saveDay("2024-05-01", NEW_DAY);
    await saveDay("2024-05-03", NEW_DAY);
    await saveData("2024-05-01", "tracker", "seizure", { entries: [] });
    await saveData("2024-05-01", "user", "reproductive-health", { kept: true });
    expect(await deleteAllDays("2024-05-31")).toEqual({ deleted: 2, failed: 0 });
    const left = await getDateRange("2000-01-01", "2024-05-31");
    expect(left.map((r) => `${r.category}/${r.subcategory}`).sort()).toEqual(["tracker/seizure", "user/reproductive-health"]);
  });

  it("report the days a failing delete left behind", async () => {
    await saveDay("2024-05-01", NEW_DAY);
    await saveDay("2024-05-02", NEW_DAY);
    const writes = await import("@/lib/daily-data/writes");
    const real = writes.deleteData;
    const spy = vi.spyOn(writes, "deleteData").mockImplementation(async (date, ...rest) => (date === "2024-05-02" ? Promise.reject(new Error("disk")) : real(date, ...rest)));
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const result = await deleteAllDays("2024-05-31").finally(() => spy.mockRestore());
    expect(result).toEqual({ deleted: 1, failed: 1 });
  });
});

describe("a cycle day saved on a device that read it before a merge", () => {
  const a: Device = { name: "Kitchen Laptop", pin: "1111", skew: 0 };
  const b: Device = { name: "Bedroom PC", pin: "2222", skew: 3 * 60_000 };
  const DAY = "2024-05-01";
  beforeEach(() => {
    resetBrowserStorage();
    vi.useFakeTimers({ toFake: ["Date"] });
    real.now = Date.parse("2024-05-01T08:00:00Z");
  });
  afterEach(() => vi.useRealTimers());

  it("keeps both devices' changes, each device's words once, on both devices", async () => {
    await on(a);
    await saveDay(DAY, { ...NEW_DAY, flow: "light", notes: "Cramps." });
    await sync(a, b);
    await on(b);
    const seenOnB = await loadDay(DAY);
    pass();
    await on(a);
    const seenOnA = await loadDay(DAY);
    await saveDay(DAY, { ...seenOnA, pain: 4, tags: ["pms"], notes: "Cramps. Took ibuprofen." }, seenOnA);
    pass();
    await send(a, b);
    const written = await saveDay(DAY, { ...seenOnB, flow: "heavy", notes: "Cramps. Tired all day." }, seenOnB);
    expect(written).toMatchObject({ flow: "heavy", pain: 4, tags: ["pms"] });
    await sync(b, a);
    for (const dev of [a, b]) {
      await on(dev);
      const row = await getSpecificData(DAY, "tracker", "reproductive-health");
      expect(row?.content).toMatchObject({ flow: "heavy", pain: 4, tags: ["pms"] });
      expect(row?.tags).toEqual(["pms"]);
      const notes = (row?.content as { notes: string }).notes;
      for (const words of ["Cramps.", "Took ibuprofen.", "Tired all day."]) expect(notes.split(words).length - 1, notes).toBe(1);
    }
  });
});

describe("reproductive-health rules", () => {
  const days = [
    entry("2024-05-03", { cervicalFluid: "egg-white", opk: "peak", notes: "Felt a twinge", tags: ["ttc"] }),
    entry("2024-05-02", { flow: "light", mood: ["Irritable"], lmpDate: "2024-05-02" }),
    entry("2024-05-01", { flow: "heavy", pain: 7, bbt: 97.6, opk: "negative", lmpDate: "2024-04-04" }),
  ];

  it.each([
    ["twinge", ["2024-05-03"]],
    ["TTC", ["2024-05-03"]],
    ["irritable", ["2024-05-02"]],
    ["egg", ["2024-05-03"]],
    ["", ["2024-05-03", "2024-05-02", "2024-05-01"]],
    ["nothing like it", []],
  ])("search %j finds %j", (query, dates) => {
    expect(searchDays(days, query).map((d) => d.date)).toEqual(dates);
  });

  it.each<[number | null, string[]]>([
    [null, []],
    [93.2, []],
    [117, []],
    [986, ["Basal body temperature must be between 50 and 117 °F; 986 is outside that range."]],
  ])("save a BBT of %s with problems %j", (bbt, problems) => {
    expect(dayProblems({ ...NEW_DAY, bbt })).toEqual(problems);
  });

  it("refuses a last period dated on no calendar day", () => {
    expect(dayProblems({ ...NEW_DAY, lmpDate: "2026-02-30" })).toEqual(["Date of LMP 2026-02-30 is not a day on the calendar."]);
    expect(dayProblems({ ...NEW_DAY, lmpDate: "2026-02-28" })).toEqual([]);
  });

  it("chart the stored BBTs a body can have, oldest first, and count the rest", () => {
    const stored = [entry("2024-03-02", { bbt: 986 }), entry("2024-03-03", { bbt: 97.9 }), entry("2024-03-01", { bbt: 97.4 }), entry("2024-03-04")];
    const { days: kept, leftOut } = bbtDays(stored);
    expect(kept.map((d) => d.bbt)).toEqual([97.4, 97.9]);
    expect(leftOut).toBe(1);
  });

  it("mark fertile and ovulation days only while fertility is shown", () => {
    const shown = calendarMarks(days, true);
    expect([shown.menstrual.length, shown.fertile.length, shown.ovulation.length]).toEqual([2, 1, 1]);
    expect(shown.menstrual[0].getDate()).toBe(2);
    const hidden = calendarMarks(days, false);
    expect([hidden.menstrual.length, hidden.fertile.length, hidden.ovulation.length]).toEqual([2, 0, 0]);
  });

  it.each([
    ["true", true],
    ["false", false],
    [undefined, false],
    ["not json", false],
  ])("reads the hide preference %j as %s", (stored, hidden) => {
    expect(fertilityHidden(stored)).toBe(hidden);
  });

  it("take the open day's LMP, else the newest stored one", () => {
    expect(lmpInUse({ ...NEW_DAY, lmpDate: "2024-05-10" }, days)).toBe("2024-05-10");
    expect(lmpInUse(NEW_DAY, days)).toBe("2024-05-02");
  });

  it("count flow days, readings, tests and their positives, and the pain bins", () => {
    const f = cycleFigures(days);
    expect(f).toMatchObject({ total: 3, flowDays: 2, bbtReadings: 1, opkTests: 2 });
    expect(f.pain.map((b) => b.count)).toEqual([2, 0, 0, 1]);
    expect(f.insights).toEqual(["• You've tracked 2 menstrual flow days", "• You have 1 BBT temperature readings", "• You've done 2 OPK tests (1 positive)"]);
  });
});
