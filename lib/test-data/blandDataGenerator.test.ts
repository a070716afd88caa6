import { describe, expect, it } from "vitest";
import { clockTime, generateAllBlandData, generateBlandDiabetes, generateBlandHydration, generateDateRange } from "./blandDataGenerator";

type Entry = { time: string; createdAt: string };
const entriesOf = (row: { content: unknown }) => (row.content as { entries: Entry[] }).entries;

describe("bland data", () => {
  it("gives 19 rows a day over days + 1 dates", () => {
    const rows = generateAllBlandData(14);
    expect(generateDateRange(14)).toHaveLength(15);
    expect(rows).toHaveLength(285);
    for (const row of rows.filter((r) => r.subcategory === "hydration")) expect(entriesOf(row).length).toBeGreaterThanOrEqual(4);
    for (const row of rows.filter((r) => r.subcategory === "diabetes")) expect(entriesOf(row).length).toBeLessThanOrEqual(5);
    expect(new Set(rows.map((r) => r.metadata?.user_id))).toEqual(new Set(["bland-user"]));
  });

  it("times the hydration and diabetes entries of a day", () => {
    const hydration = entriesOf(generateBlandHydration("2026-01-02"));
    expect(hydration[0]).toMatchObject({ time: "8:00 AM", createdAt: "2026-01-02T08:00:00.000Z" });
    expect(hydration[2].time).toBe("12:00 PM");
    expect([8, 11, 14, 17, 20].map(clockTime)).toEqual(["8:00 AM", "11:00 AM", "2:00 PM", "5:00 PM", "8:00 PM"]);
    expect(generateBlandDiabetes("2026-01-02").metadata).toMatchObject({ created_at: "2026-01-02T08:00:00.000Z", updated_at: "2026-01-02T20:00:00.000Z" });
  });
});
