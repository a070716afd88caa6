import { describe, expect, it } from "vitest";
import { TRIGGER_CORRELATION, hasAffectedArea } from "./autoimmune-log";
import { triggerPatterns } from "./entry-log";
import { AUTOIMMUNE_FORM } from "./forms/autoimmune";
import { emptyForm } from "./forms/schema";
import type { TrackerEntry } from "./storage";

const event = (n: number, fields: Record<string, unknown>): TrackerEntry => ({ id: String(1_700_000_000_000 + n), date: "2024-05-01", ...fields });

describe("autoimmune events", () => {
  it.each([
    ["an empty form", {}, false],
    ["everything but an area", { severity: 7, triggers: ["Stress"], notes: "bad day", erVisitRequired: true }, false],
    ["one area", { affectedAreas: ["Eyes"] }, true],
  ])("%s can be saved: %s", (_case, patch, expected) => {
    expect(hasAffectedArea({ ...emptyForm(AUTOIMMUNE_FORM), ...patch })).toBe(expected);
  });

  it("a new form starts on Dry Eyes and stores the lists and the ER box even when empty", () => {
    const form = emptyForm(AUTOIMMUNE_FORM);
    expect(form.episodeType).toBe("sicca-eyes");
    expect(form.erVisitRequired).toBe(false);
  });

  it("a trigger in two events, one rated 6 and one unrated, averages 3; a trigger met once is left out", () => {
    const entries = [
      event(1, { episodeType: "raynauds", severity: 6, triggers: ["Cold exposure", "Stress"] }),
      event(2, { episodeType: "raynauds", triggers: ["Cold exposure"] }),
      event(3, { episodeType: "sicca-eyes", severity: 9, triggers: ["Stress", "Dehydration"] }),
      event(4, { episodeType: "myalgia", severity: 2, triggers: ["Stress"] }),
    ];
    const [stress, cold, ...rest] = triggerPatterns(entries, TRIGGER_CORRELATION);
    expect(stress).toMatchObject({ trigger: "Stress", count: 3, mean: 5.7 });
    expect(stress.alongside.map((a) => [a.label, a.share])).toEqual([["raynauds", 33], ["sicca-eyes", 33], ["myalgia", 33]]);
    expect(cold).toMatchObject({ trigger: "Cold exposure", count: 2, mean: 3, alongside: [{ label: "raynauds", count: 2, share: 100 }] });
    expect(rest).toEqual([]);
  });
});
