import { afterEach, describe, expect, it } from "vitest";
import { inZone, localMoment } from "@/tests/support/zones";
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

describe("an edit that moves an entry across a clock change keeps the time typed", () => {
  // [zone, lived on, moved to]: the local time typed is the time stored, on the offset of the new date.
  it.each([
    ["America/New_York", "2026-03-07 10:00", "2026-03-09 10:00"],
    ["America/New_York", "2026-11-02 23:59", "2026-10-31 23:59"],
    ["Europe/Berlin", "2026-03-28 00:01", "2026-03-30 00:01"],
    ["Australia/Sydney", "2026-04-04 08:00", "2026-04-06 08:00"],
    ["Pacific/Chatham", "2026-09-26 21:00", "2026-09-28 21:00"],
    ["Asia/Kolkata", "2026-03-07 10:00", "2026-03-09 10:30"],
  ])("%s: an entry of %s moved to %s", (zone, lived, moved) =>
    inZone(zone, () => {
      const [date, time] = lived.split(" ");
      const [newDate, newTime] = moved.split(" ");
      const entry = entryOfForm(SCHEMA, when(date, time), null, () => "e1");
      const edited = entryOfForm(SCHEMA, when(newDate, newTime), entry, () => "unused");
      const at = localMoment(newDate, newTime);
      expect(edited).toMatchObject({ date: newDate, timestamp: at.toISOString(), utcOffset: -at.getTimezoneOffset() });
      expect([entryTime(edited), editorFormOf(SCHEMA, edited).when]).toEqual([entryTime({ timestamp: at.toISOString() }), { date: newDate, time: newTime }]);
      // Untouched, it keeps its moment, also in the hour a clock going back repeats.
      expect(entryOfForm(SCHEMA, editorFormOf(SCHEMA, edited), edited, () => "unused").timestamp).toBe(edited.timestamp);
    }),
  );

  it("keeps the moment of an entry made in the hour that repeats when clocks go back", () =>
    inZone("America/New_York", () => {
      const second = new Date("2026-11-01T06:30:00.000Z"); // 01:30 EST, after 01:30 EDT
      const entry = { id: "r", date: "2026-11-01", timestamp: second.toISOString(), utcOffset: -300, notes: "late" };
      expect(entryOfForm(SCHEMA, editorFormOf(SCHEMA, entry), entry, () => "unused")).toMatchObject({ timestamp: second.toISOString(), utcOffset: -300 });
    }));
});
