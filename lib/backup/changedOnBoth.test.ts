// Records changed on two devices before they synced, each device on a clock
// of its own (minutes behind or ahead): journal pages and reflections keep
// both texts, an entry edited on both keeps one version and both notes,
// deletions keep their rule, records that are not text keep the newer one,
// and nothing is lost to two rows of one day with one time in a backup.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { on, pass, real, snapshotOf, sync, type Device } from "@/tests/support/syncDevices";
import { findRow, saveRow } from "@/lib/store/rows";
import { loadPage, savePage } from "@/lib/trackers/journal-store";
import { TRACKERS, newEntryId } from "@/lib/trackers/registry";
import { trackerStore, type TrackerEntry } from "@/lib/trackers/storage";
import { importData } from "./exportImport";
import { otherDeviceLine } from "./bothSides";

const MINUTE = 60_000;
const DAY = "2024-03-01";

const seizures = () => trackerStore(TRACKERS.seizure);
let n = 0;
const seizure = (notes: string): TrackerEntry => ({
  id: newEntryId(null, 1_709_280_000_000 + ++n),
  date: DAY,
  timestamp: `${DAY}T10:00:00.000Z`,
  notes,
  severity: "mild",
  tags: [],
});

async function held(dev: Device, id: string): Promise<TrackerEntry | undefined> {
  await on(dev);
  return (await seizures().loadDay(DAY)).find((e) => e.id === id);
}

async function edit(dev: Device, id: string, change: Partial<TrackerEntry>): Promise<void> {
  const entry = (await held(dev, id))!;
  await seizures().update(entry, { ...entry, ...change });
}

async function remove(dev: Device, id: string): Promise<void> {
  await seizures().remove((await held(dev, id))!);
}

beforeEach(() => {
  resetBrowserStorage();
  vi.useFakeTimers({ toFake: ["Date"] });
  real.now = Date.parse("2024-03-01T08:00:00Z");
});
afterEach(() => vi.useRealTimers());

// The second device's clock against the first's.
const SKEWS = [
  ["on time", 0],
  ["5 minutes behind", -5 * MINUTE],
  ["5 minutes ahead", 5 * MINUTE],
  ["2 minutes behind", -2 * MINUTE],
] as const;

describe.each(SKEWS)("two devices, the second's clock %s", (_, skew) => {
  const a: Device = { name: "Kitchen Laptop", pin: "1111", skew: 0 };
  const b: Device = { name: "Bedroom PC", pin: "2222", skew };

  it("a journal page written on both the same day keeps both texts on both, named by the device each came from", async () => {
    const page = { date: DAY, kind: "main" };
    await on(a);
    await savePage(page, "Morning on the laptop.");
    pass();
    await on(b);
    await savePage(page, "Evening in bed.");
    const { intoA, intoB } = await sync(a, b);
    await on(a);
    expect(await loadPage(page)).toBe(`Morning on the laptop.\n\n${otherDeviceLine("Bedroom PC")}\nEvening in bed.`);
    await on(b);
    expect(await loadPage(page)).toBe(`Evening in bed.\n\n${otherDeviceLine("Kitchen Laptop")}\nMorning on the laptop.`);
    for (const result of [intoA, intoB]) expect(result.daily_data).toMatchObject({ both_changed: 1, texts_kept: 1 });
    // Synced again, neither text grows nor is lost.
    const again = await sync(a, b);
    for (const result of [again.intoA, again.intoB]) expect(result.daily_data).toMatchObject({ both_changed: 0, updated: 0 });
    for (const dev of [a, b]) {
      await on(dev);
      const text = await loadPage(page);
      expect(text.split(otherDeviceLine(dev === a ? "Bedroom PC" : "Kitchen Laptop")).length).toBe(2);
      expect(text).toContain("Morning on the laptop.");
      expect(text).toContain("Evening in bed.");
    }
  });

  it("a page changed on one device after the sync is taken whole by the other, without a second copy", async () => {
    const page = { date: DAY, kind: "therapy" };
    await on(a);
    await savePage(page, "Session notes.");
    await sync(a, b);
    pass();
    await on(b);
    await savePage(page, "Session notes. Homework: walk daily.");
    const { intoA } = await sync(a, b);
    await on(a);
    expect(await loadPage(page)).toBe("Session notes. Homework: walk daily.");
    expect(intoA.daily_data).toMatchObject({ both_changed: 0 });
  });

  it("a daily reflection answered on both keeps both answers", async () => {
    const key = { date: DAY, category: "journal", subcategory: "daily-prompts" };
    await on(a);
    await saveRow(key, { promptId: "p1", response: "Grateful for tea.", isDismissed: false });
    pass();
    await on(b);
    await saveRow(key, { promptId: "p1", response: "Grateful for sleep.", isDismissed: false });
    await sync(a, b);
    for (const [dev, other, mine, theirs] of [
      [a, "Bedroom PC", "Grateful for tea.", "Grateful for sleep."],
      [b, "Kitchen Laptop", "Grateful for sleep.", "Grateful for tea."],
    ] as const) {
      await on(dev);
      const row = await findRow(key);
      expect(row?.content).toMatchObject({ promptId: "p1", response: `${mine}\n\n${otherDeviceLine(other)}\n${theirs}` });
    }
  });

  it("a write after a sync is stamped after every stamp the sync brought, whatever this clock says", async () => {
    await on(a);
    await savePage({ date: DAY, kind: "main" }, "From the laptop.");
    await sync(a, b);
    const seen = Date.parse((await snapshotOf(a)).match(/"updated_at": "([^"]+)"/)![1]);
    await on(b);
    await savePage({ date: "2024-03-02", kind: "main" }, "Written here afterwards.");
    const stamp = Date.parse((await findRow({ date: "2024-03-02", category: "journal", subcategory: "main" }))!.metadata.updated_at);
    expect(stamp).toBeGreaterThan(seen);
    expect(stamp).toBeGreaterThanOrEqual(real.now + skew);
  });

  it("a day's record that holds no text keeps the newer-record rule", async () => {
    const key = { date: DAY, category: "tracker", subcategory: "energy-day" };
    await on(a);
    await saveRow(key, { level: 3 });
    await sync(a, b);
    pass();
    await on(a);
    await saveRow(key, { level: 5 });
    const gap = 20_000;
    pass(gap);
    await on(b);
    await saveRow(key, { level: 2 });
    // The second device's edit is the later one only where its clock is not behind by more than the gap.
    const bLater = skew > -gap;
    await sync(a, b);
    for (const dev of [a, b]) {
      await on(dev);
      expect((await findRow(key))?.content).toEqual({ level: bLater ? 2 : 5 });
    }
  });

  it("an entry edited on both keeps one version and both notes, and says so", async () => {
    const e = seizure("Started at lunch.");
    await on(a);
    await seizures().create(e);
    await sync(a, b);
    pass();
    await edit(a, e.id, { notes: "Started at lunch. Lasted 2 min.", severity: "moderate" });
    pass();
    await edit(b, e.id, { notes: "Started at lunch; aura first.", severity: "severe" });
    const { intoA, intoB } = await sync(a, b);
    for (const result of [intoA, intoB]) expect(result.daily_data).toMatchObject({ both_changed: 1, texts_kept: 1 });
    const onA = (await held(a, e.id))!;
    const onB = (await held(b, e.id))!;
    // One version of the fields that are not text, the same on both.
    expect(onA.severity).toBe(onB.severity);
    for (const notes of [onA.notes, onB.notes]) {
      expect(notes).toContain("Started at lunch. Lasted 2 min.");
      expect(notes).toContain("Started at lunch; aura first.");
    }
    expect(onA.notes).toContain(otherDeviceLine("Bedroom PC"));
    expect(onB.notes).toContain(otherDeviceLine("Kitchen Laptop"));
    // They agree from here on: a third sync changes nothing, a later edit on one side is taken whole.
    const again = await sync(a, b);
    expect(again.intoA.daily_data).toMatchObject({ both_changed: 0 });
    expect(again.intoB.daily_data).toMatchObject({ both_changed: 0 });
    pass();
    await edit(b, e.id, { notes: "One note now." });
    await sync(a, b);
    expect((await held(a, e.id))?.notes).toBe("One note now.");
  });

  it("an edit made after the other device's edit reached it stands, whatever the clocks", async () => {
    const e = seizure("first");
    await on(a);
    await seizures().create(e);
    await sync(a, b);
    pass();
    await edit(a, e.id, { notes: "edited on the laptop", severity: "moderate" });
    await sync(a, b);
    pass();
    await edit(b, e.id, { notes: "edited in bed after", severity: "severe" });
    const { intoA } = await sync(a, b);
    expect(intoA.daily_data).toMatchObject({ both_changed: 0 });
    for (const dev of [a, b]) expect(await held(dev, e.id)).toMatchObject({ notes: "edited in bed after", severity: "severe" });
  });

  it.each([
    ["deleted on the first, edited later on the second", "first", "edit stands"],
    ["edited on the first, deleted later on the second", "second", "deleted"],
  ] as const)("%s: deletions keep their rule", async (_, deleter, outcome) => {
    const e = seizure("to go or stay");
    await on(a);
    await seizures().create(e);
    await sync(a, b);
    pass();
    if (deleter === "first") await remove(a, e.id);
    else await edit(a, e.id, { notes: "edited first" });
    pass(10 * MINUTE);
    if (deleter === "first") await edit(b, e.id, { notes: "edited later" });
    else await remove(b, e.id);
    const { intoA, intoB } = await sync(a, b);
    // The later act is the second device's only where its clock is not behind by more than the gap.
    const later = skew > -10 * MINUTE;
    const kept = deleter === "first" ? later : !later;
    for (const dev of [a, b]) expect((await held(dev, e.id)) !== undefined).toBe(kept);
    expect(outcome === "edit stands").toBe(kept);
    const removedHere = deleter === "first" ? intoB : intoA;
    if (!kept) expect(removedHere.daily_data.entries_removed).toBe(1);
  });
});

describe("two rows of one day with one time in a backup", () => {
  const dev: Device = { name: "Kitchen Laptop", pin: "1111", skew: 0 };
  const at = "2024-03-01T09:00:00.000Z";
  const metadata = { created_at: at, updated_at: at, user_id: "default-user", version: 1 };
  const backupOf = (rows: { subcategory: string; category: string; content: unknown }[]) =>
    JSON.stringify({ version: "1.1", exported_at: at, daily_data: rows.map((r, i) => ({ id: i + 1, date: DAY, tags: [], metadata, ...r })) });
  const list = (...notes: string[]) => ({ entries: notes.map((text, i) => ({ id: `${text}-${i}`, notes: text })) });

  it.each([
    ["into an empty profile", false],
    ["into a profile holding the day", true],
  ])("entries of both rows are kept, %s", async (_, holding) => {
    await on(dev);
    if (holding) await saveRow({ date: DAY, category: "tracker", subcategory: "seizure" }, list("here"));
    const text = backupOf([
      { category: "tracker", subcategory: "seizure", content: list("first row") },
      { category: "tracker", subcategory: "seizure", content: list("second row", "second row again") },
    ]);
    await importData(text, { mode: "restore" });
    const notes = (await seizures().loadDay(DAY)).map((e) => e.notes).sort();
    expect(notes).toEqual([...(holding ? ["here"] : []), "first row", "second row", "second row again"].sort());
    // Merged again, nothing doubles.
    await importData(text, { mode: "restore" });
    expect((await seizures().loadDay(DAY)).length).toBe(notes.length);
  });

  it("two journal pages of one day and one time keep both texts", async () => {
    await on(dev);
    await importData(
      backupOf([
        { category: "journal", subcategory: "main", content: "Page one." },
        { category: "journal", subcategory: "main", content: "Page two." },
      ]),
    );
    const text = await loadPage({ date: DAY, kind: "main" });
    expect(text).toContain("Page one.");
    expect(text).toContain("Page two.");
  });
});
