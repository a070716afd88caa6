// Two (and three) devices of one person, each with its own clock, logging,
// editing and deleting on the same days and syncing in every order: what each
// device holds afterwards, for every storage model and for dose ticks.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { on, pass, real, send, snapshotOf, sync, type Device } from "@/tests/support/syncDevices";
import { formatLocalDate } from "@/lib/store";
import { findRow, saveRow } from "@/lib/store/rows";
import { setPref } from "@/lib/prefs";
import { TRACKERS, newEntryId, type TrackerId } from "@/lib/trackers/registry";
import { trackerStore, type TrackerEntry } from "@/lib/trackers/storage";
import type { Medication } from "@/lib/records/medications";
import { carryOverDeviceTicks, changeDoseTicks, loadDoseTicks, slotsOfDay, tickStamp, withDose } from "@/lib/records/adherence";
import { addTag, loadTags, removeTag } from "@/lib/settings/tags";
import { importData } from "./exportImport";

const device = (pin: string, skew = 0): Device => ({ pin, skew });
const HOUR = 3_600_000;

beforeEach(() => {
  resetBrowserStorage();
  vi.useFakeTimers({ toFake: ["Date"] });
  real.now = Date.parse("2024-03-01T08:00:00Z");
});
afterEach(() => vi.useRealTimers());

describe.each([
  "seizure", // a day list
  "neuro", // a day list listed in another tracker too
  "mental-health", // a day list that also reads older rows
  "gu", // a row per entry, deleted softly
  "sleep", // a row per entry as text, deleted for good
  "self-care-tracker", // a row per entry
  "diabetes", // a day record holding a list
  "coping-regulation", // rows of a plain list as text
  "journal", // rows of a plain list
] as TrackerId[])("%s on two devices", (id) => {
  const DAY = "2024-03-01";
  const storage = TRACKERS[id].storage;
  const kind = storage.model === "entryRow" ? storage.kinds[0] : null;
  const store = () => trackerStore(TRACKERS[id]);
  let n = 0;
  const entry = (notes: string): TrackerEntry => ({
    id: newEntryId(kind, 1_709_280_000_000 + ++n),
    date: DAY,
    timestamp: `${DAY}T10:00:00.000Z`,
    notes,
    tags: [],
  });
  const notesOn = async (dev: Device) => {
    await on(dev);
    return (await store().loadDay(DAY)).map((e) => e.notes).sort();
  };
  const edit = async (dev: Device, e: TrackerEntry, notes: string) => {
    await on(dev);
    const [held] = (await store().loadDay(DAY)).filter((x) => x.id === e.id);
    await store().update(held, { ...held, notes });
  };
  const remove = async (dev: Device, e: TrackerEntry) => {
    await on(dev);
    const [held] = (await store().loadDay(DAY)).filter((x) => x.id === e.id);
    await store().remove(held);
  };
  const create = async (dev: Device, notes: string) => {
    await on(dev);
    const e = entry(notes);
    await store().create(e);
    return e;
  };

  it("counts an edit that reaches the other device as one entry updated", async () => {
    const [a, b] = [device("1111"), device("2222")];
    const e = await create(a, "first");
    await send(a, b);
    pass();
    await edit(a, e, "edited on A");
    pass();
    expect((await send(a, b)).daily_data).toMatchObject({ entries_added: 0, entries_updated: 1, entries_removed: 0 });
  });

  it.each([
    ["an edit", "on time", 0],
    ["an edit", "an hour behind", -HOUR],
    ["an edit", "ten minutes behind", -10 * 60_000],
    ["an edit", "an hour ahead", HOUR],
    ["a deletion", "an hour behind", -HOUR],
    ["a deletion", "ten minutes behind", -10 * 60_000],
  ])("%s made after the other device's edit reached it stands on both, its clock %s", async (act, _, skew) => {
    const a = device("1111");
    const b = device("2222", skew);
    const e = await create(a, "first");
    await sync(a, b);
    pass();
    await edit(a, e, "edited on A");
    await sync(a, b);
    pass();
    if (act === "an edit") await edit(b, e, "edited on B after");
    else await remove(b, e);
    await sync(a, b);
    await sync(b, a);
    const want = act === "an edit" ? ["edited on B after"] : [];
    expect(await notesOn(a)).toEqual(want);
    expect(await notesOn(b)).toEqual(want);
  });

  // Neither act had seen the other, whichever clock says which came first:
  // the edit keeps the entry on both, and the merge says so.
  it.each([
    ["edited, then deleted on the other device", "edit", ["edited on A"]],
    ["deleted, then edited on the other device", "delete", ["edited on A"]],
  ])("an entry %s before either saw the other's act is kept with the edit on both", async (_, first, expected) => {
    const a = device("1111");
    const b = device("2222");
    const e = await create(a, "first");
    const kept = await create(a, "kept");
    await sync(a, b);
    pass();
    if (first === "edit") await edit(a, e, "edited on A");
    else await remove(b, e);
    pass();
    if (first === "edit") await remove(b, e);
    else await edit(a, e, "edited on A");
    const { intoB } = await sync(a, b);
    expect(intoB.daily_data.kept_over_deletion).toBe(1);
    await sync(b, a);
    const want = [...expected, kept.notes].sort();
    expect(await notesOn(a)).toEqual(want);
    expect(await notesOn(b)).toEqual(want);
  });

  it("an entry open in a dialog while a merge changed it saves the dialog's change into the merged entry, on both", async () => {
    const a = device("1111");
    const b = device("2222", -5 * 60_000);
    const e = await create(a, "first");
    await sync(a, b);
    await on(b);
    const [opened] = (await store().loadDay(DAY)).filter((x) => x.id === e.id);
    pass();
    await on(a);
    const [held] = (await store().loadDay(DAY)).filter((x) => x.id === e.id);
    await store().update(held, { ...held, notes: "first, then A", checkedOnA: true });
    pass();
    await send(a, b);
    await store().update(opened, { ...opened, notes: "B's first" });
    await sync(b, a);
    for (const dev of [a, b]) {
      await on(dev);
      expect((await store().loadDay(DAY)).find((x) => x.id === e.id)).toMatchObject({ notes: "B's first, then A", checkedOnA: true });
    }
  });

  it("three devices passing changes round (A→B, B→C, C→A) converge with nothing doubled", async () => {
    const [a, b, c] = [device("1111"), device("2222", -5 * 60_000), device("3333", 5 * 60_000)];
    const shared = await create(a, "shared");
    const gone = await create(a, "deleted on C");
    pass();
    await send(a, b);
    pass();
    await send(b, c);
    pass();
    await create(a, "new on A");
    await create(b, "new on B");
    await create(c, "new on C");
    await edit(b, shared, "edited on B");
    await remove(c, gone);
    for (const [from, to] of [
      [a, b],
      [b, c],
      [c, a],
      [a, b],
      [b, c],
    ]) {
      pass();
      await send(from, to);
    }
    const want = ["edited on B", "new on A", "new on B", "new on C"];
    for (const dev of [a, b, c]) expect(await notesOn(dev)).toEqual(want);
    // Merging the same snapshot again changes nothing.
    pass();
    const again = await send(a, c);
    expect(again.daily_data).toMatchObject({ added: 0, updated: 0, entries_added: 0, entries_updated: 0 });
  });

  it("a backup taken before a deletion and restored after it brings the entry back once, and sync keeps it", async () => {
    const a = device("1111");
    const b = device("2222");
    const e = await create(a, "deleted, then restored");
    await create(a, "kept");
    await sync(a, b);
    const backup = await snapshotOf(a);
    pass();
    await remove(a, e);
    await sync(a, b);
    expect(await notesOn(b)).toEqual(["kept"]);
    pass();
    await on(a);
    await importData(backup, { mode: "restore" });
    await importData(backup, { mode: "restore" });
    await sync(a, b);
    await sync(b, a);
    expect(await notesOn(a)).toEqual(["deleted, then restored", "kept"]);
    expect(await notesOn(b)).toEqual(["deleted, then restored", "kept"]);
  });
});

describe("a day record (one record a day)", () => {
  const DAY = "2024-03-01";
  const store = () => trackerStore(TRACKERS.energy);
  const record = (notes: string): TrackerEntry => ({ id: "energy-1", date: DAY, notes, tags: [] });
  const notesOn = async (dev: Device) => {
    await on(dev);
    return (await store().loadDay(DAY)).map((e) => e.notes);
  };

  it.each([
    ["on time", 0],
    ["an hour behind", -HOUR],
  ])("rewritten after the other device's version reached it, its clock %s: the rewrite stands", async (_, skew) => {
    const a = device("1111");
    const b = device("2222", skew);
    await on(a);
    await store().create(record("from A"));
    await sync(a, b);
    pass();
    await on(b);
    await store().update(record("from A"), record("from B after"));
    await sync(b, a);
    await sync(a, b);
    expect(await notesOn(a)).toEqual(["from B after"]);
    expect(await notesOn(b)).toEqual(["from B after"]);
  });

  it("written again an hour behind after the other device deleted it: the new record stands on both", async () => {
    const a = device("1111");
    const b = device("2222", -HOUR);
    await on(a);
    await store().create(record("first"));
    await sync(a, b);
    pass();
    await on(a);
    await store().remove(record("first"));
    await sync(a, b);
    pass();
    await on(b);
    await store().create(record("written again on B"));
    await sync(b, a);
    await sync(a, b);
    expect(await notesOn(a)).toEqual(["written again on B"]);
    expect(await notesOn(b)).toEqual(["written again on B"]);
  });
});

describe("dose ticks on two devices", () => {
  const MEDS: Medication[] = [
    { id: "m1", brandName: "Keppra", dailyMaintain: true, reminderTimes: ["8:00 AM", "9:00 PM"] },
    { id: "m2", brandName: "Lamictal", dailyMaintain: true },
  ];
  const [MORNING, NIGHT, PLAIN] = ["m1@8:00 AM", "m1@9:00 PM", "m2"];

  // The checklist's tick or untick of a dose on the device's own local day.
  async function toggle(dev: Device, slot: string, day?: string): Promise<string> {
    await on(dev);
    const today = formatLocalDate();
    const shown = day ?? today;
    const taken = !(await loadDoseTicks(shown)).some((t) => t.id === slot);
    await changeDoseTicks(shown, slotsOfDay(MEDS, shown), (ticks) => withDose(ticks, slot, taken, tickStamp(shown, today)));
    return shown;
  }
  // What the device's checklist shows as taken on a day, and what a reader of the older `taken` map sees.
  async function takenOn(dev: Device, day: string): Promise<{ ticks: string[]; map: string[] }> {
    await on(dev);
    const row = await findRow({ date: day, category: "tracker", subcategory: "medication-adherence" });
    const map = Object.keys((row?.content as { taken?: object } | undefined)?.taken ?? {}).sort();
    return { ticks: (await loadDoseTicks(day)).map((t) => t.id).sort(), map };
  }

  it("doses ticked on each device on the same day show on both, in the entries and the older map alike", async () => {
    const a = device("1111");
    const b = device("2222", -HOUR);
    const day = await toggle(a, MORNING);
    pass();
    await toggle(b, PLAIN);
    await sync(a, b);
    const want = { ticks: [MORNING, PLAIN].sort(), map: [MORNING, PLAIN].sort() };
    expect(await takenOn(a, day)).toEqual(want);
    expect(await takenOn(b, day)).toEqual(want);
  });

  it.each([
    ["untick and tick again on the other device", [["b", MORNING], ["b", MORNING]], [MORNING]],
    ["untick on the other device, tick again here after the sync", [["b", MORNING], ["sync"], ["a", MORNING]], [MORNING]],
    ["untick on a device an hour ahead, tick again here after the sync", [["b", MORNING], ["sync"], ["a", MORNING]], [MORNING], HOUR],
    ["untick there an hour behind after the tick reached it", [["b", MORNING]], []],
    ["tick again here while the other device, not having seen it, unticks later", [["a", MORNING], ["a", MORNING], ["b", MORNING]], [MORNING], 0],
  ] as [string, string[][], string[], number?][])("%s", async (_, steps, want, skew = -HOUR) => {
    const a = device("1111");
    const b = device("2222", skew);
    const day = await toggle(a, MORNING);
    await sync(a, b);
    for (const [who, slot] of steps) {
      pass();
      if (who === "sync") await sync(a, b);
      else await toggle(who === "a" ? a : b, slot, day);
    }
    await sync(a, b);
    await sync(b, a);
    expect((await takenOn(a, day)).ticks).toEqual(want);
    expect((await takenOn(b, day)).ticks).toEqual(want);
    expect((await takenOn(b, day)).map).toEqual(want);
  });

  // Local times of the ticks, each device in its own zone, around midnight
  // and on the days the clocks change.
  describe.each([
    ["America/New_York", "2024-03-09T23:55", "2024-03-10T00:05"],
    ["America/New_York", "2024-11-02T23:55", "2024-11-03T00:05"],
    ["America/New_York", "2024-03-10T01:55", "2024-03-10T03:05"],
    ["Europe/Berlin", "2024-03-30T23:55", "2024-03-31T00:05"],
    ["Europe/Berlin", "2024-10-26T23:55", "2024-10-27T00:05"],
    ["Europe/Berlin", "2024-10-27T02:55", "2024-10-27T23:59"],
  ])("in %s: ticks at %s and %s", (zone, before, after) => {
    const saved = process.env.TZ;
    beforeEach(() => {
      process.env.TZ = zone;
    });
    afterEach(() => {
      process.env.TZ = saved;
    });

    it("each lands in its local day's row and shows taken on both devices", async () => {
      const a = device("1111");
      const b = device("2222");
      real.now = new Date(before).getTime();
      const first = await toggle(a, NIGHT);
      real.now = new Date(after).getTime();
      const second = await toggle(b, NIGHT);
      expect([first, second]).toEqual([before.slice(0, 10), after.slice(0, 10)]);
      await sync(a, b);
      for (const dev of [a, b]) {
        for (const day of new Set([first, second])) expect((await takenOn(dev, day)).ticks).toEqual([NIGHT]);
      }
    });
  });

  it("a device in another time zone files its tick under its own date; the other device shows it under that date", async () => {
    const saved = process.env.TZ;
    try {
      const a = device("1111");
      const b = device("2222");
      real.now = Date.parse("2024-06-01T22:30:00Z");
      process.env.TZ = "Europe/Berlin";
      const day = await toggle(a, PLAIN);
      expect(day).toBe("2024-06-02");
      process.env.TZ = "America/New_York";
      await sync(a, b);
      expect((await takenOn(b, "2024-06-02")).ticks).toEqual([PLAIN]);
      expect((await takenOn(b, "2024-06-01")).ticks).toEqual([]);
    } finally {
      process.env.TZ = saved;
    }
  });

  it.each([
    ["the older device's row is the newer", 1],
    ["the new device's row is the newer", -1],
  ])("a row an older version wrote (a taken map only) and a new row of the same day: %s; both ticks stay", async (_, order) => {
    const a = device("1111");
    const b = device("2222");
    const day = "2024-03-01";
    const older = { date: day, expected: [{ id: MORNING, name: "Keppra" }], taken: { [MORNING]: "2024-03-01T08:05:00.000Z" } };
    pass(order > 0 ? 0 : HOUR);
    await on(a);
    await saveRow({ date: day, category: "tracker", subcategory: "medication-adherence" }, older);
    real.now = Date.parse("2024-03-01T08:30:00Z");
    await toggle(b, PLAIN, day);
    real.now = Date.parse("2024-03-01T09:30:00Z");
    await sync(a, b);
    const want = { ticks: [MORNING, PLAIN].sort(), map: [MORNING, PLAIN].sort() };
    expect(await takenOn(a, day)).toEqual(want);
    expect(await takenOn(b, day)).toEqual(want);
    await sync(b, a);
    expect(await takenOn(a, day)).toEqual(want);
  });

  it("ticks kept in this device's settings are carried into the day's record once; an untick elsewhere then holds", async () => {
    const a = device("1111");
    const b = device("2222");
    const day = "2024-02-28";
    await on(a);
    setPref(`med-taken-${day}`, JSON.stringify({ [MORNING]: "2024-02-28T13:05:00.000Z" }));
    await on(b);
    setPref(`med-taken-${day}`, JSON.stringify({ [MORNING]: "2024-02-28T13:06:00.000Z", [PLAIN]: "2024-02-28T13:06:00.000Z" }));
    for (const dev of [a, b]) {
      pass();
      await on(dev);
      await carryOverDeviceTicks(MEDS);
    }
    await sync(a, b);
    expect((await takenOn(a, day)).ticks).toEqual([MORNING, PLAIN].sort());
    pass();
    await toggle(b, PLAIN, day);
    await sync(b, a);
    for (const dev of [a, b]) {
      await on(dev);
      await carryOverDeviceTicks(MEDS);
    }
    await sync(a, b);
    expect((await takenOn(a, day)).ticks).toEqual([MORNING]);
    expect((await takenOn(b, day)).ticks).toEqual([MORNING]);
  });
});

describe("a whole-row deletion against an entry added later on the other device", () => {
  const DAY = "2024-03-01";
  const key = { date: DAY, category: "tracker", subcategory: "seizure" };
  const store = () => trackerStore(TRACKERS.seizure);
  const item = (id: string, notes: string) => ({ id, date: DAY, notes });
  const notesOn = async (dev: Device) => {
    await on(dev);
    return (await store().loadDay(DAY)).map((e) => e.notes).sort();
  };

  it.each([
    ["recorded by this version", undefined],
    ["written by an older version (no seen state)", "older"],
  ])("a tombstone %s: the new entry survives, the deleted ones stay deleted", async (_, form) => {
    const a = device("1111");
    const b = device("2222");
    await on(a);
    await saveRow(key, { entries: [item("1", "deleted with the day")] });
    await sync(a, b);
    pass();
    await on(a);
    const { deleteRows } = await import("@/lib/store/rows");
    await deleteRows(key);
    if (form === "older") {
      const names = Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i) ?? "");
      const name = names.find((k) => k.startsWith("quorv-tombstones-"))!;
      const list = JSON.parse(localStorage.getItem(name)!) as Record<string, unknown>[];
      localStorage.setItem(name, JSON.stringify(list.map(({ seen: _s, ...t }) => t)));
    }
    pass();
    await on(b);
    await store().create({ ...item("2", "added on B later"), tags: [] });
    await sync(a, b);
    await sync(b, a);
    const want = form === "older" ? ["added on B later", "deleted with the day"] : ["added on B later"];
    expect(await notesOn(a)).toEqual(want);
    expect(await notesOn(b)).toEqual(want);
  });
});

describe("rows and deletion records from older exports", () => {
  const DAY = "2024-03-01";
  const key = { date: DAY, category: "tracker", subcategory: "seizure" };
  const exportOf = (rows: { entries: unknown[]; metadata?: Record<string, unknown> }[], extra: Record<string, unknown> = {}) =>
    JSON.stringify({ version: "1.1", daily_data: rows.map(({ entries, metadata }) => ({ ...key, content: { entries }, ...(metadata ? { metadata } : {}) })), ...extra });
  const notesHere = async () => (await trackerStore(TRACKERS.seizure).loadDay(DAY)).map((e) => e.notes).sort();

  it("two exports of one day whose rows carry no times merge entry by entry, each entry once, however often", async () => {
    await on(device("1111"));
    const first = exportOf([{ entries: [{ id: "1", notes: "from the first" }] }]);
    const second = exportOf([{ entries: [{ id: "1", notes: "from the first" }, { id: "2", notes: "from the second" }] }]);
    for (const text of [first, second, first, second]) await importData(text, { mode: "restore" });
    expect(await notesHere()).toEqual(["from the first", "from the second"]);
  });

  it("a tombstone whose entry records are not a list is read as having none; the rest merges", async () => {
    await on(device("1111"));
    await saveRow(key, { entries: [{ id: "1", notes: "kept" }] });
    const text = exportOf([{ entries: [{ id: "2", notes: "added" }], metadata: { updated_at: "2024-03-01T09:00:00.000Z" } }], {
      tombstones: [{ ...key, date: "2024-02-01", deleted_at: "2024-02-02T00:00:00.000Z", entries: { id: "1" } }],
    });
    const result = await importData(text);
    expect(result.daily_data).toMatchObject({ unreadable: 0 });
    expect(await notesHere()).toEqual(["added", "kept"]);
  });
});

describe("a tag removed and made again on devices whose clocks differ", () => {
  const namesOn = async (dev: Device) => {
    await on(dev);
    return (await loadTags()).custom.map((tag) => tag.name);
  };
  const removeOn = async (dev: Device, name: string) => {
    await on(dev);
    const held = (await loadTags()).custom.find((tag) => tag.name === name);
    await removeTag(held!);
  };

  it.each([
    ["made on a fast clock, made again on a slow one", 10, -10],
    ["made on a slow clock, made again on a fast one", -10, 10],
  ])("%s: the tag made again stands on both, and a later removal still removes it", async (_, first, again) => {
    const [a, b] = [device("1111", first * 60_000), device("2222", again * 60_000)];
    await on(a);
    await addTag("flare", "#888888");
    await sync(a, b);
    pass();
    await removeOn(a, "flare");
    await sync(a, b);
    expect([await namesOn(a), await namesOn(b)]).toEqual([[], []]);
    pass();
    await on(b);
    await addTag("flare", "#888888");
    await sync(a, b);
    await sync(b, a);
    expect([await namesOn(a), await namesOn(b)]).toEqual([["flare"], ["flare"]]);
    pass();
    await removeOn(a, "flare");
    await sync(a, b);
    expect([await namesOn(a), await namesOn(b)]).toEqual([[], []]);
  });

  it("brought back by a restore of a backup taken before its removal, stands on both after syncs", async () => {
    const [a, b] = [device("1111", 5 * 60_000), device("2222")];
    await on(a);
    await addTag("flare", "#888888");
    await sync(a, b);
    const backup = await snapshotOf(a);
    pass();
    await removeOn(a, "flare");
    await sync(a, b);
    pass();
    await on(b);
    await importData(backup, { mode: "restore" });
    await sync(b, a);
    await sync(a, b);
    expect([await namesOn(a), await namesOn(b)]).toEqual([["flare"], ["flare"]]);
  });
});
