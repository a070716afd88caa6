import { afterEach, describe, expect, it } from "vitest";
import { entryTime } from "./entry-fields";
import { editorFormOf, entryOfForm } from "./forms/editorForm";
import type { EntryFormSchema } from "./forms/schema";
import { stampTimedEntry, withTimestamp } from "./timed-entry";
import { splitTimestamp } from "./when";

const zone = process.env.TZ;
afterEach(() => {
  process.env.TZ = zone;
});

const SCHEMA: EntryFormSchema = { sections: [], fields: [{ name: "notes", kind: "text", label: "Notes" }] };
const when = (date: string, time: string) => ({ when: { date, time }, values: { notes: "late" } });

describe("an entry keeps the time it was lived after a flight", () => {
  it("shows 11:40 PM of June 14 in Auckland for an entry made then in Los Angeles, and an untouched edit keeps the moment", () => {
    process.env.TZ = "America/Los_Angeles";
    const entry = entryOfForm(SCHEMA, when("2026-06-14", "23:40"), null, () => "e1");
    expect(entry).toMatchObject({ date: "2026-06-14", timestamp: "2026-06-15T06:40:00.000Z", utcOffset: -420 });

    process.env.TZ = "Pacific/Auckland";
    expect(entryTime(entry)).toBe("11:40 PM");
    const form = editorFormOf(SCHEMA, entry);
    expect(form.when).toEqual({ date: "2026-06-14", time: "23:40" });
    expect(entryOfForm(SCHEMA, form, entry, () => "unused")).toMatchObject({ timestamp: entry.timestamp, utcOffset: -420 });
    // Moved to 10 PM in the edit, still on the Los Angeles clock it was lived on.
    expect(entryOfForm(SCHEMA, when("2026-06-14", "22:00"), entry, () => "unused").timestamp).toBe("2026-06-15T05:00:00.000Z");
  });

  it("keeps the lived clock of an entry stored with its own date and time", () => {
    process.env.TZ = "America/Los_Angeles";
    const now = new Date("2026-06-15T06:45:00.000Z");
    const stored = stampTimedEntry(entryOfForm(SCHEMA, when("2026-06-14", "23:40"), null, () => "t1", now), null, now, {});
    expect(stored).toMatchObject({ date: "2026-06-14", time: "23:40", utcOffset: -420 });
    process.env.TZ = "Pacific/Auckland";
    const editing = withTimestamp(stored);
    expect(editorFormOf(SCHEMA, editing).when).toEqual({ date: "2026-06-14", time: "23:40" });
    expect(stampTimedEntry(entryOfForm(SCHEMA, editorFormOf(SCHEMA, editing), editing, () => "unused", now), stored, now, {}).time).toBe("23:40");
  });

  it("shows an older entry without its clock on this computer's clock, as before", () => {
    process.env.TZ = "Pacific/Auckland";
    const older = { id: "o", date: "2026-06-14", timestamp: "2026-06-15T06:40:00.000Z" };
    expect(entryTime(older)).toBe("6:40 PM");
    expect(splitTimestamp(older.timestamp, older.date)).toEqual({ date: "2026-06-14", time: "18:40" });
  });
});
