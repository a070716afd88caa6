import { describe, expect, it } from "vitest";
import { getWarnings, lastSideHint } from "./definitions/postpartum";
import { changeValues } from "./forms/editorForm";
import { emptyForm } from "./forms/schema";
import { POSTPARTUM_FORM, postpartumRules } from "./forms/postpartum";
import { lastFeedSide, POSTPARTUM_RULES } from "./postpartum-log";

const levels = (values: Record<string, unknown>) => getWarnings(values).map((w) => `${w.level}: ${w.lines[0].split(" ").slice(0, 3).join(" ")}`);
const badges = (entry: Record<string, unknown>) => POSTPARTUM_RULES.historyFlags.filter((f) => f.when(entry)).map((f) => f.label);

describe("the postpartum warnings and badges at their edges", () => {
  it.each([
    ["soaking alone", { lochiaFlow: "soaking" }, ["destructive: These can signal"], []],
    ["one pad per hour", { padsSoakedPerHour: "1" }, ["destructive: These can signal"], ["⚠ Hemorrhage"]],
    ["5 wet diapers", { wetDiapers24h: "5" }, ["warning: Too few wet"], []],
    ["6 wet diapers", { wetDiapers24h: "6" }, [], []],
    ["a blank wet-diaper count", { wetDiapers24h: "" }, [], []],
    ["a baby at 100.4", { infantFeverTempF: "100.4" }, ["destructive: A fever of"], ["⚠ Newborn fever"]],
    ["a baby at 100.3", { infantFeverTempF: "100.3" }, [], []],
    ["low mood", { moodLow: true }, ["warning: Persistent low mood,"], []],
    ["low mood with intrusive thoughts", { moodLow: true, intrusiveThoughts: true }, ["destructive: Intrusive thoughts, or"], ["⚠ Mood crisis"]],
    ["mastitis signs with fever", { recoverySymptoms: ["mastitis-signs"], feverPresent: true }, ["warning: A red, hot,"], ["Mastitis flag", "Fever"]],
  ])("%s", (_case, values: Record<string, unknown>, expected, flags) => {
    expect(levels(values)).toEqual(expected);
    // Stored entries hold numbers where the dialog holds typed text.
    const stored = { ...values, padsSoakedPerHour: Number(values.padsSoakedPerHour), infantFeverTempF: Number(values.infantFeverTempF) };
    expect(badges(stored)).toEqual(flags);
  });
});

describe("the postpartum dialog's couplings", () => {
  it("ticks the mood check with any mood box and keeps the started side as the last side", () => {
    let form = changeValues(POSTPARTUM_FORM, postpartumRules, emptyForm(POSTPARTUM_FORM), { moodAnxious: true, feedSideStarted: "left" });
    expect(form).toMatchObject({ moodCheck: true, feedSideLast: "left" });
    form = changeValues(POSTPARTUM_FORM, postpartumRules, form, { moodAnxious: false });
    expect(form.moodCheck).toBe(false);
  });

  it("hints the other side after a feed started left, and nothing after both", () => {
    const at = (hour: number) => new Date(2024, 2, 1, hour).toISOString();
    const entries = [
      { id: "1", date: "2024-03-01", timestamp: at(8), feedSideLast: "right" },
      { id: "2", date: "2024-03-01", timestamp: at(11), feedSideLast: "left" },
    ];
    expect(lastSideHint(lastFeedSide(entries))).toBe("You fed left last time — consider starting on the right.");
    expect(lastSideHint(lastFeedSide([...entries, { id: "3", date: "2024-03-01", timestamp: at(12), feedSideLast: "both" }]))).toBeNull();
  });
});
