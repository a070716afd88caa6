// Three to five devices of one person, each on a clock of its own, writing at
// random (lines added, pasted several at once, changed whole or in the middle
// of a word and deleted in one day's journal page and reflection and a custom
// tracker's text field, fields of entries changed, entries added and deleted,
// tags added and removed, backups taken and restored on any device) and
// syncing at random between pairs, round rings and through a hub, over the
// real store and merge. After everyone has synced with everyone and nobody
// writes: every device holds the same, every line typed and left alone is
// there exactly once and no line twice, an entry deleted after all its edits
// were seen never comes back (unless a restore brought it back), an edit no
// deletion had seen keeps its entry, and a tag removed stays removed.
//
// Seeds: CONVERGE_SEEDS="5005" or "5001-5200,7" replays or widens a run (CI
// runs the fixed ones below); a failing seed is in the failing test's name,
// and a seed replays exactly: the documents' client ids follow it too.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
// Before anything that loads Yjs.
import { seedClientIds } from "@/tests/support/seededClientIds";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { Random } from "@/tests/support/labReportGenerator";
import { on, pass, real, sync, type Device } from "@/tests/support/syncDevices";
import { db } from "@/lib/store";
import { findRow, saveRow } from "@/lib/store/rows";
import { FRESH, memberOf, rowDoc } from "@/lib/store/crdt";
import { MOVE_QUIET_MS } from "@/lib/store/unsharedRows";
import { loadPage, savePage } from "@/lib/trackers/journal-store";
import { TRACKERS, newEntryId } from "@/lib/trackers/registry";
import { trackerStore, type TrackerEntry } from "@/lib/trackers/storage";
import { addTag, loadTags, removeTag } from "@/lib/settings/tags";
import { exportAllData, importData } from "./exportImport";
import { customField, type CustomTrackerDef } from "@/lib/customTrackers/definitions";
import { loadDayValues, saveCustomEntry } from "@/lib/customTrackers/entries";
import type { FieldValues } from "@/lib/customTrackers/values";

const DAY = "2024-03-01";
const PAGE = { date: DAY, kind: "main" };
const REFLECTION = { date: DAY, category: "journal", subcategory: "daily-prompts" };
const seizures = () => trackerStore(TRACKERS.seizure);
const TAG_NAMES = ["flare", "travel", "new meds"];
// A tracker of the person's own with a text field and a 1-10 field.
const KNEES: CustomTrackerDef = {
  id: "custom-knees",
  name: "Knees",
  category: "custom",
  fields: [{ ...customField("Notes", "text"), id: "field-notes" }, { ...customField("Ache", "severity"), id: "field-ache" }],
};
const kneeNotes = async () => String((await loadDayValues(KNEES, DAY))?.["field-notes"] ?? "");

// The seeds of a run: CONVERGE_SEEDS ("a-b" ranges and single seeds, by commas), or `fallback`.
function seedsOf(fallback: readonly number[]): number[] {
  const given = process.env.CONVERGE_SEEDS?.trim();
  if (!given) return [...fallback];
  return given.split(",").flatMap((part) => {
    const [from, to = from] = part.split("-").map((n) => Number(n.trim()));
    if (!Number.isInteger(from) || !Number.isInteger(to) || to < from) throw new Error(`CONVERGE_SEEDS: "${part}" is no seed nor range of seeds`);
    return Array.from({ length: to - from + 1 }, (_, i) => from + i);
  });
}
const range = (from: number, count: number) => Array.from({ length: count }, (_, i) => from + i);

type Vector = Map<string, number>;
type Event = { device: string; clock: number };
const covers = (seen: Vector, e: Event) => (seen.get(e.device) ?? 0) >= e.clock;

// What the devices did, and what each had seen when it did it.
class World {
  readonly clocks = new Map<string, Vector>();
  // Lines changed or deleted, with how many times; the line each line was typed over.
  readonly touched = new Map<string, number>();
  readonly typedOver = new Map<string, string>();
  readonly typed = new Set<string>();
  readonly entryEdits = new Map<string, Event[]>();
  readonly entryDeletions = new Map<string, Vector[]>();
  // The backups taken, with the entries and tags each held; entries a restore brought back.
  readonly backups: { text: string; entries: string[]; tags: string[] }[] = [];
  readonly restored = new Set<string>();
  // Each creation and removal of a tag, with what its device had seen.
  readonly tagActs = new Map<string, { made: boolean; event: Event; seen: Vector }[]>();
  private tokens = 0;

  constructor(readonly devices: readonly Device[]) {
    for (const d of devices) this.clocks.set(d.pin, new Map());
  }

  event(dev: Device): Event {
    const vector = this.clocks.get(dev.pin)!;
    const clock = (vector.get(dev.pin) ?? 0) + 1;
    vector.set(dev.pin, clock);
    return { device: dev.pin, clock };
  }

  seenBy = (dev: Device): Vector => new Map(this.clocks.get(dev.pin)!);

  synced(a: Device, b: Device): void {
    const [va, vb] = [this.clocks.get(a.pin)!, this.clocks.get(b.pin)!];
    for (const [k, v] of [...va, ...vb]) {
      const top = Math.max(v, va.get(k) ?? 0, vb.get(k) ?? 0);
      va.set(k, top);
      vb.set(k, top);
    }
  }

  touch(line: string): void {
    this.touched.set(line, (this.touched.get(line) ?? 0) + 1);
  }

  // Changed or deleted on two devices at once: the letters of both edits mix,
  // and the deletion may take the line break the change kept.
  private clashed = (line: string | undefined) => line !== undefined && (this.touched.get(line) ?? 0) >= 2;

  get anyClashed(): boolean {
    return [...this.touched.keys()].some(this.clashed);
  }

  // Never changed or deleted since it was typed, nor typed over a line that clashed or over one typed so.
  leftAlone(token: string): boolean {
    if (this.touched.has(token)) return false;
    for (let over = this.typedOver.get(token); over !== undefined; over = this.typedOver.get(over)) if (this.clashed(over)) return false;
    return true;
  }

  token(): string {
    const token = `line ${++this.tokens} ${"abcdefghij"[this.tokens % 10]}`;
    this.typed.add(token);
    return token;
  }

  // A line with letters typed into it at `at`, a word's middle as often as not.
  retyped(line: string, at: number): string {
    const token = `${line.slice(0, at)}${++this.tokens}${line.slice(at)}`;
    this.typed.add(token);
    return token;
  }
}

const linesOf = (text: string) => text.split("\n").filter((line) => line !== "");

type LineAct = "add" | "paste" | "change" | "retype" | "delete";
const LINE_ACTS: readonly LineAct[] = ["add", "add", "paste", "change", "retype", "delete"];

// A change of the lines of a text: one added, a few pasted at once, one
// changed whole or in the middle of a word, or one deleted.
function changeLines(random: Random, world: World, text: string, acts: readonly LineAct[] = LINE_ACTS): string {
  const lines = linesOf(text);
  const at = random.int(0, lines.length);
  const act = lines.length === 0 ? "add" : random.pick(acts);
  const adds = act === "add" || act === "paste";
  const place = adds ? at : Math.min(at, lines.length - 1);
  const typed = Array.from({ length: act === "paste" ? random.int(2, 3) : adds ? 1 : 0 }, () => world.token());
  if (!adds) world.touch(lines[place]);
  if (act === "delete") lines.splice(place, 1);
  else if (adds) lines.splice(place, 0, ...typed);
  else {
    const old = lines[place];
    const token = act === "change" ? world.token() : world.retyped(old, random.int(1, old.length - 1));
    world.typedOver.set(token, old);
    lines[place] = token;
  }
  // A line typed at the end may be saved before its line break was typed; otherwise the text ends as it did.
  const wasOpen = text !== "" && !text.endsWith("\n");
  const typedLast = adds && place + typed.length === lines.length;
  const open = typedLast ? random.chance(0.5) : wasOpen && !(act === "delete" && place === lines.length);
  const written = lines.map((line) => line + "\n").join("");
  return open ? written.slice(0, -1) : written;
}

async function reflectionText(): Promise<string> {
  const row = await findRow(REFLECTION);
  return row && !row.metadata.deleted_at ? String((row.content as { response?: string }).response ?? "") : "";
}

async function write(random: Random, world: World, dev: Device): Promise<void> {
  await on(dev);
  const entries = await seizures().loadDay(DAY);
  const act = random.pick(["page", "page", "reflection", "custom", "custom", "entry", "field", "field", "delete", "tag", "backup", "restore"] as const);
  if (act === "backup" || (act === "restore" && world.backups.length === 0)) {
    world.backups.push({ text: await exportAllData(), entries: entries.map((e) => e.id), tags: (await loadTags()).custom.map((tag) => tag.name) });
  } else if (act === "restore") {
    // A backup of any device of the person brings back its entries this device no longer holds and its tags, made again.
    const backup = random.pick(world.backups);
    const held = new Set(entries.map((e) => e.id));
    for (const id of backup.entries) if (!held.has(id)) world.restored.add(id);
    const tags = new Set((await loadTags()).custom.map((tag) => tag.name));
    const seen = world.seenBy(dev);
    for (const name of backup.tags) if (!tags.has(name)) world.tagActs.set(name, [...(world.tagActs.get(name) ?? []), { made: true, event: world.event(dev), seen }]);
    await importData(backup.text, { mode: "restore" });
  } else if (act === "page") {
    world.event(dev);
    await savePage(PAGE, changeLines(random, world, await loadPage(PAGE)));
  } else if (act === "reflection") {
    world.event(dev);
    await saveRow(REFLECTION, { promptId: "p1", response: changeLines(random, world, await reflectionText()), isDismissed: false });
  } else if (act === "custom") {
    world.event(dev);
    const values: FieldValues = { ...(await loadDayValues(KNEES, DAY)), "field-notes": changeLines(random, world, await kneeNotes()) };
    if (random.chance(0.5)) values["field-ache"] = random.int(1, 10);
    await saveCustomEntry(KNEES, DAY, values);
  } else if (act === "entry" || entries.length === 0) {
    const id = newEntryId(null, 1_709_280_000_000 + random.int(0, 1e9));
    world.entryEdits.set(id, [world.event(dev)]);
    const entry: TrackerEntry = { id, date: DAY, timestamp: `${DAY}T10:00:00.000Z`, notes: "", severity: "mild", tags: [] };
    await seizures().create(entry);
  } else if (act === "field") {
    const held = random.pick(entries);
    const change = random.chance(0.5) ? { severity: random.pick(["mild", "moderate", "severe"]) } : { notes: `${held.notes ?? ""} ${dev.pin}`.trim() };
    // A save that changes nothing (the severity it had picked again) is no edit: a deletion it never saw still deletes the entry.
    if (change.severity !== undefined ? change.severity !== held.severity : change.notes !== held.notes) world.entryEdits.get(held.id)!.push(world.event(dev));
    await seizures().update(held, { ...held, ...change });
  } else if (act === "delete") {
    const held = random.pick(entries);
    world.entryDeletions.set(held.id, [...(world.entryDeletions.get(held.id) ?? []), world.seenBy(dev)]);
    world.event(dev);
    await seizures().remove(held);
  } else {
    const name = random.pick(TAG_NAMES);
    const held = (await loadTags()).custom.find((tag) => tag.name === name);
    const seen = world.seenBy(dev);
    world.tagActs.set(name, [...(world.tagActs.get(name) ?? []), { made: !held, event: world.event(dev), seen }]);
    if (held) await removeTag(held);
    else await addTag(name, "#888888");
  }
}

async function syncPair(world: World, a: Device, b: Device): Promise<void> {
  await sync(a, b);
  world.synced(a, b);
}

// A random exchange: one pair, a ring passed round, or every device with a hub.
async function exchange(random: Random, world: World): Promise<void> {
  const { devices } = world;
  const shape = random.pick(["pair", "pair", "pair", "ring", "star", "again"] as const);
  const order = random.shuffle([...devices]);
  if (shape === "ring") for (let i = 0; i < order.length; i++) await syncPair(world, order[i], order[(i + 1) % order.length]);
  else if (shape === "star") for (const dev of order.slice(1)) await syncPair(world, order[0], dev);
  else {
    await syncPair(world, order[0], order[1]);
    if (shape === "again") await syncPair(world, order[1], order[0]);
  }
}

// What a device holds, in a form to compare.
async function heldOn(dev: Device) {
  await on(dev);
  const entries = (await seizures().loadDay(DAY)).map(({ id, notes, severity }) => ({ id, notes, severity })).sort((x, y) => (x.id < y.id ? -1 : 1));
  const tags = (await loadTags()).custom.map((tag) => tag.name).sort();
  return { page: await loadPage(PAGE), reflection: await reflectionText(), knees: await loadDayValues(KNEES, DAY), entries, tags };
}

// Rows an older version wrote, the same on every device: no documents; a page whose last line may have no break.
async function seedOlderRows(random: Random, devices: readonly Device[], world: World): Promise<void> {
  const page = [world.token(), world.token()].join("\n") + (random.chance(0.5) ? "\n" : "");
  const response = world.token();
  const metadata = { created_at: `${DAY}T07:00:00.000Z`, updated_at: `${DAY}T07:00:00.000Z`, user_id: "default-user", version: 1 };
  for (const dev of devices) {
    await on(dev);
    await db.daily_data.bulkAdd([
      { date: DAY, category: "journal", subcategory: "main", content: page, tags: [], metadata },
      { ...REFLECTION, content: { promptId: "p1", response, isDismissed: false }, tags: [], metadata },
    ]);
  }
}

// Every line typed is there at most once, and once where it was left alone:
// as a line of its own or, where a line clashed, with letters that the
// change left of it run on into it (never with another line typed).
function expectEachLineOnce(world: World, texts: readonly string[]): void {
  const lines = texts.flatMap(linesOf);
  const runOn = (line: string, token: string) => {
    const rest = line.startsWith(token) ? line.slice(token.length) : line.endsWith(token) ? line.slice(0, -token.length) : undefined;
    return rest !== undefined && ![...world.typed].some((other) => rest.includes(other));
  };
  for (const token of world.typed) {
    expect(lines.filter((line) => line === token).length, token).toBeLessThanOrEqual(1);
    if (!world.leftAlone(token)) continue;
    const held = lines.filter((line) => line === token || (world.anyClashed && runOn(line, token)));
    expect(held, token).toHaveLength(1);
  }
}

const devicesOf = (random: Random, fewest: number): Device[] =>
  Array.from({ length: random.int(fewest, 5) }, (_, i) => ({ pin: String(i + 1).repeat(4), name: `Device ${i + 1}`, skew: random.int(-5, 5) * 60_000 }));

// Everyone with everyone, nobody writing.
async function settle(world: World): Promise<void> {
  const { devices } = world;
  for (let round = 0; round < 2; round++) for (let i = 0; i < devices.length; i++) await syncPair(world, devices[i], devices[(i + 1) % devices.length]);
}

beforeEach(() => {
  resetBrowserStorage();
  vi.useFakeTimers({ toFake: ["Date"] });
  real.now = Date.parse(`${DAY}T08:00:00Z`);
});
afterEach(() => vi.useRealTimers());

describe("devices that write and sync at random", () => {
  it.each(seedsOf(range(1, 30)))("converge, seed %i", async (seed) => {
    const random = new Random(seed);
    seedClientIds(seed);
    const devices = devicesOf(random, 3);
    const world = new World(devices);
    if (random.chance(0.5)) await seedOlderRows(random, devices, world);
    for (let step = 0; step < 16; step++) {
      // Now and then long enough since the last sync for rows written alone to stand for their content.
      pass(random.chance(0.3) ? MOVE_QUIET_MS : random.int(1, 30) * 1000);
      if (random.chance(0.6)) await write(random, world, random.pick(devices));
      else await exchange(random, world);
    }
    await settle(world);

    const held = [];
    for (const dev of devices) held.push(await heldOn(dev));
    for (const state of held) expect(state).toEqual(held[0]);
    const { page, reflection, knees, entries, tags } = held[0];

    expectEachLineOnce(world, [page, reflection, String(knees?.["field-notes"] ?? "")]);
    const present = new Set(entries.map((e) => e.id));
    for (const [id, edits] of world.entryEdits) {
      // Whether a restored entry stands again depends on which deletions its device had merged before.
      if (world.restored.has(id)) continue;
      const deletions = world.entryDeletions.get(id) ?? [];
      if (deletions.length === 0) expect(present.has(id), id).toBe(true);
      else if (deletions.some((seen) => edits.every((e) => covers(seen, e)))) expect(present.has(id), id).toBe(false);
      else if (edits.some((e) => deletions.every((seen) => !covers(seen, e)))) expect(present.has(id), id).toBe(true);
    }
    for (const [name, acts] of world.tagActs) {
      const made = acts.filter((act) => act.made);
      const removed = acts.filter((act) => !act.made);
      // Removed after every creation of it was seen: gone. Made again after every removal was seen: back.
      if (removed.some((r) => made.every((m) => covers(r.seen, m.event)))) expect(tags, name).not.toContain(name);
      if (made.some((m) => removed.every((r) => covers(m.seen, r.event)))) expect(tags, name).toContain(name);
    }
  });
});

describe("a page changed on one device alone, then on several at once", () => {
  const pageKey = { date: DAY, category: "journal", subcategory: PAGE.kind };
  // Lines added and deleted: a line changed in place where another device
  // deleted it keeps only the characters the change typed.
  const changePage = async (random: Random, world: World, dev: Device) => {
    await on(dev);
    world.event(dev);
    await savePage(PAGE, changeLines(random, world, await loadPage(PAGE), ["add", "add", "paste", "delete"]));
  };

  it.each(seedsOf(range(1, 20)))("keeps each line once, seed %i", async (seed) => {
    const random = new Random(seed);
    seedClientIds(seed);
    const devices = devicesOf(random, 2);
    const world = new World(devices);
    const [first, ...others] = devices;
    for (let change = random.int(2, 4); change > 0; change--) {
      pass(MOVE_QUIET_MS);
      await changePage(random, world, first);
    }
    // No device held it: it stands for the document of its content.
    expect((await findRow(pageKey))?.metadata.crdt).toBe(FRESH);
    for (const dev of random.shuffle(others)) await syncPair(world, first, dev);
    // Every device builds the same first document from it.
    const firstStates = new Set<string>();
    for (const dev of devices) {
      await on(dev);
      firstStates.add(memberOf(rowDoc((await findRow(pageKey))!).doc));
    }
    expect(firstStates.size).toBe(1);
    // Each changes it before hearing of the others, some more than once.
    for (const dev of [...devices, ...random.shuffle(devices).slice(0, random.int(0, devices.length))]) {
      pass(random.chance(0.5) ? MOVE_QUIET_MS : 1000);
      await changePage(random, world, dev);
    }
    await exchange(random, world);
    await settle(world);

    const held = [];
    for (const dev of devices) held.push(await heldOn(dev));
    for (const state of held) expect(state).toEqual(held[0]);
    expectEachLineOnce(world, [held[0].page]);
  });
});
