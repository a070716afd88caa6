import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { utcOffsetAt } from "./when";
import { TRACKERS, TRACKER_IDS } from "./registry";
import { RowNotFoundError, trackerStore, type TrackerEntry } from "./storage";
import { averageSeverity, countsByType, severityBuckets, severityByDate } from "./template-log";
import { GU_RULES } from "./gu-log";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
});

const TEMPLATE_IDS = TRACKER_IDS.filter((id) => TRACKERS[id].storage.model === "softDeleteRow");
const rowsOf = async (prefix: string) => (await db.daily_data.toArray()).filter((r) => r.subcategory.startsWith(`${prefix}-`));

describe.each(TEMPLATE_IDS)("the %s tracker's rows", (id) => {
  const record = TRACKERS[id];
  const store = trackerStore(record);
  const timestamp = "2024-03-04T10:00:00.000Z";
  const entry: TrackerEntry = { id: "1700000000000", date: "2024-03-04", timestamp, utcOffset: utcOffsetAt(timestamp), severity: 4, notes: "first", tags: ["t"] };

  it("keeps one row per entry: created, edited in place, moved, deleted softly", async () => {
    await store.create(entry);
    const [row] = await rowsOf(id);
    expect(row).toMatchObject({ date: "2024-03-04", category: "tracker", subcategory: `${id}-1700000000000`, content: entry, tags: ["t"] });

    await store.update(entry, { ...entry, notes: "edited" });
    expect((await rowsOf(id)).map((r) => [r.content, r.metadata.version])).toEqual([[{ ...entry, notes: "edited" }, 2]]);

    // A move writes the new date's row and soft-deletes the old one, so a peer merging by date drops it too.
    const moved = { ...entry, date: "2024-03-03", notes: "moved" };
    await store.update({ ...entry, notes: "edited" }, moved);
    const rows = await rowsOf(id);
    expect(rows.map((r) => [r.date, Boolean(r.metadata.deleted_at)])).toEqual([["2024-03-04", true], ["2024-03-03", false]]);
    expect(await store.listRange("2000-01-01", "2024-12-31")).toEqual([moved]);

    await store.remove(moved);
    expect(await store.listRange("2000-01-01", "2024-12-31")).toEqual([]);
    const deleted = (await rowsOf(id)).find((r) => r.date === "2024-03-03")!;
    expect(deleted.content).toEqual(moved);
    expect(deleted.metadata.deleted_at).toBeTruthy();
  });

  it("reports a delete that finds no row", async () => {
    await expect(store.remove(entry)).rejects.toBeInstanceOf(RowNotFoundError);
  });
});

describe("the template's figures", () => {
  const e = (date: string, episodeType: string, severity?: number): TrackerEntry => ({
    id: `${date}-${episodeType}-${severity}`,
    date,
    timestamp: `${date}T10:00:00.000Z`,
    episodeType,
    ...(severity === undefined ? {} : { severity }),
  });
  const list = [e("2024-03-01", "pain", 2), e("2024-03-01", "voiding"), e("2024-03-02", "pain", 9), e("2024-03-03", "voiding", 5), e("2024-03-03", "retention")];

  it("leave entries without a severity out of the mean, the chart's average and the distribution", () => {
    expect(averageSeverity(list)).toBe(5.3);
    expect(averageSeverity([e("2024-03-01", "pain")])).toBe(0);
    expect(severityBuckets(list).map((b) => b.count)).toEqual([1, 1, 1]);
    expect(severityByDate(list).map((p) => [p.date, p.average, p.count])).toEqual([
      ["2024-03-01", 2, 1],
      ["2024-03-02", 9, 1],
      ["2024-03-03", 5, 1],
    ]);
    expect(severityByDate([e("2024-03-05", "pain")])[0]).toMatchObject({ average: null, count: 0 });
  });

  it("count types by number, equal counts in the list's order", () => {
    expect(countsByType(list, GU_RULES.types, "episodeType").map((r) => [r.type.id, r.count, r.percent])).toEqual([
      ["voiding", 2, 40],
      ["pain", 2, 40],
      ["retention", 1, 20],
    ]);
  });
});
