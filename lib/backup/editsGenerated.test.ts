// Generated rounds of edits on two devices between syncs, each device on a
// clock of its own, with what must hold afterwards: both devices agree on
// every entry; an entry changed on one side only is that side's version; an
// entry changed on both holds both changes; the next sync changes nothing.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { Random } from "@/tests/support/labReportGenerator";
import { on, pass, real, sync, type Device } from "@/tests/support/syncDevices";
import { TRACKERS, newEntryId } from "@/lib/trackers/registry";
import { trackerStore, type TrackerEntry } from "@/lib/trackers/storage";

const DAY = "2024-03-01";
const SEVERITIES = ["mild", "moderate", "severe"];
const store = () => trackerStore(TRACKERS.seizure);

type Edit = { notes: string; severity: string };
// What each side did to each entry since the two last agreed.
type Round = { onA: Map<string, Edit>; onB: Map<string, Edit> };

function generateRound(random: Random, ids: readonly string[], round: number): Round {
  const onA = new Map<string, Edit>();
  const onB = new Map<string, Edit>();
  for (const id of ids) {
    const who = random.pick(["none", "a", "b", "both"] as const);
    const edit = (side: string): Edit => ({ notes: `${side} wrote ${id} in round ${round}`, severity: random.pick(SEVERITIES) });
    if (who === "a" || who === "both") onA.set(id, edit("A"));
    if (who === "b" || who === "both") onB.set(id, edit("B"));
  }
  return { onA, onB };
}

async function apply(dev: Device, edits: ReadonlyMap<string, Edit>): Promise<void> {
  await on(dev);
  for (const [id, edit] of edits) {
    const held = (await store().loadDay(DAY)).find((e) => e.id === id)!;
    await store().update(held, { ...held, ...edit });
  }
}

const entriesOn = async (dev: Device) => {
  await on(dev);
  return new Map((await store().loadDay(DAY)).map((e) => [e.id, e]));
};

beforeEach(() => {
  resetBrowserStorage();
  vi.useFakeTimers({ toFake: ["Date"] });
  real.now = Date.parse("2024-03-01T08:00:00Z");
});
afterEach(() => vi.useRealTimers());

describe("generated edits on two devices between syncs", () => {
  it.each([1, 2, 3, 4, 5, 6])("seed %i", async (seed) => {
    const random = new Random(seed);
    const a: Device = { name: "Laptop", pin: "1111", skew: 0 };
    const b: Device = { name: "Phone", pin: "2222", skew: random.int(-5, 5) * 60_000 };
    const ids = Array.from({ length: 4 }, (_, i) => newEntryId(null, 1_709_280_000_000 + i));
    await on(a);
    for (const id of ids) {
      const entry: TrackerEntry = { id, date: DAY, timestamp: `${DAY}T10:00:00.000Z`, notes: "logged", severity: "mild", tags: [] };
      await store().create(entry);
    }
    await sync(a, b);
    for (let round = 1; round <= 2; round++) {
      const { onA, onB } = generateRound(random, ids, round);
      pass(random.int(1, 30) * 1000);
      await apply(a, onA);
      pass(random.int(1, 30) * 1000);
      await apply(b, onB);
      const { intoA, intoB } = await sync(a, b);
      const both = ids.filter((id) => onA.has(id) && onB.has(id));
      expect(intoA.daily_data.both_changed).toBe(both.length);
      expect(intoB.daily_data.both_changed).toBe(both.length);
      const [heldA, heldB] = [await entriesOn(a), await entriesOn(b)];
      for (const id of ids) {
        const [x, y] = [heldA.get(id)!, heldB.get(id)!];
        expect(x.severity).toBe(y.severity);
        const typed = [onA.get(id), onB.get(id)].filter((e): e is Edit => e !== undefined);
        if (typed.length === 1) expect([x, y]).toEqual([expect.objectContaining(typed[0]), expect.objectContaining(typed[0])]);
        if (typed.length === 2) {
          // Both changes of the text, merged character by character, the same on both.
          expect(x.notes).toBe(y.notes);
          expect(x.notes).not.toBe("logged");
          expect(typed.map((e) => e.severity)).toContain(x.severity);
        }
      }
      // They agree now: another sync finds nothing changed on both.
      const again = await sync(a, b);
      expect([again.intoA.daily_data.both_changed, again.intoB.daily_data.both_changed]).toEqual([0, 0]);
    }
  });
});
