import { describe, expect, it } from "vitest";
import { SESSION_FORM, SPOT_FORM } from "./forms/pulse-oximetry";
import { VITALS_FORM } from "./forms/vitals";
import { possibleEntries, trackerOfSubcategory } from "./possible-readings";
import { oximetryTiles } from "./pulse-oximetry-log";
import type { TrackerEntry } from "./storage";
import { vitalsFigures } from "./vitals-log";

const entry = (fields: Record<string, unknown>, n = 0): TrackerEntry => ({ id: `e${n}`, timestamp: "2026-01-02T09:00:00", date: "2026-01-02", ...fields });

describe("stored readings no body can have", () => {
  it("are left out of the pulse-oximetry averages, and counted, while the entries stay", () => {
    const stored = [entry({ kind: "spot", spo2: 250, pulse: -40 }, 1), entry({ kind: "spot", spo2: 93, pulse: 70 }, 2)];
    const { entries, leftOut } = possibleEntries([SPOT_FORM, SESSION_FORM], stored);
    expect(leftOut).toBe(2);
    expect(entries).toHaveLength(2);
    expect(entries[0]).toEqual({ id: "e1", timestamp: "2026-01-02T09:00:00", date: "2026-01-02", kind: "spot" });
    expect(oximetryTiles(entries)).toMatchObject({ avgSpo2: 93, lowestSpo2: 93 });
    expect(stored[0].spo2).toBe(250);
  });

  it("are judged in the unit stored with them, or in any unit when none is", () => {
    const stored = [
      entry({ temperature: 98.6, tempUnit: "F", weight: 99999, weightUnit: "lb" }, 1),
      entry({ temperature: 98.6, tempUnit: "C", heartRate: 0 }, 2),
      entry({ temperature: 98.6, weight: 70, spo2: 50 }, 3),
    ];
    const { entries, leftOut } = possibleEntries([VITALS_FORM], stored);
    expect(leftOut).toBe(3);
    expect(entries.map((e) => [e.temperature, e.weight, e.heartRate])).toEqual([
      [98.6, undefined, undefined],
      [undefined, undefined, undefined],
      [98.6, 70, undefined],
    ]);
    // Alarming is not impossible: SpO2 50 % is averaged like any other.
    expect(vitalsFigures(entries).avgSpo2).toBe(50);
  });

  it("are found for a row by the tracker that stores it", () => {
    expect(trackerOfSubcategory("pulse-oximetry")?.id).toBe("pulse-oximetry");
    expect(trackerOfSubcategory("vitals")?.id).toBe("vitals");
    expect(trackerOfSubcategory("no-such-tracker")).toBeUndefined();
  });
});
