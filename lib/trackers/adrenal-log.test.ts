import { describe, expect, it } from "vitest";
import { getWarnings } from "./definitions/adrenal";
import { ADRENAL_RULES } from "./adrenal-log";

const levels = (values: Record<string, unknown>) => getWarnings(values).map((w) => w.level);
const flags = (list: typeof ADRENAL_RULES.todayFlags, entry: Record<string, unknown>) => list.filter((f) => f.when(entry)).map((f) => f.label);

describe("the adrenal warnings", () => {
  it.each([
    ["severe weakness alone", { severeWeakness: true }, []],
    ["severe weakness with confusion", { severeWeakness: true, confusion: true }, ["destructive"]],
    ["vomiting", { vomiting: true }, ["destructive"]],
    ["steroids not kept down", { unableToKeepMedsDown: true }, ["destructive"]],
    ["the crisis type with nothing ticked", { episodeType: "crisis-warning" }, ["destructive"]],
    ["the stress-dose type", { episodeType: "stress-dose" }, ["warning"]],
    ["a stress dose while vomiting", { episodeType: "stress-dose", vomiting: true }, ["destructive", "warning"]],
  ])("%s", (_case, values, expected) => {
    expect(levels(values)).toEqual(expected);
  });
});

describe("the adrenal lists", () => {
  it("count a stress-dose type as a stress dose in the history but badge today only a given dose", () => {
    const entry = { episodeType: "stress-dose" };
    expect(flags(ADRENAL_RULES.historyFlags, entry)).toEqual(["💉 Stress dose"]);
    expect(flags(ADRENAL_RULES.todayFlags, entry)).toEqual([]);
    expect(flags(ADRENAL_RULES.todayFlags, { ...entry, stressDoseGiven: true })).toEqual(["💉 Stress dose"]);
    expect(ADRENAL_RULES.border(entry)).toBe("warning");
  });

  it("write the stress dose, crisis signs and labs lines", () => {
    const lines = ADRENAL_RULES.details({
      stressDoseGiven: true,
      stressDoseMg: 50,
      routeInjection: true,
      stressDoseReason: "vomiting",
      episodeType: "crisis-warning",
      cortisol: 3.2,
      sodium: 131,
    });
    expect(lines.filter((l) => l.value).map((l) => `${l.label} ${l.value}`)).toEqual([
      "Stress dose: steroid 50 mg (IM injection) — vomiting",
      "Crisis signs: present",
      "Labs: cortisol 3.2, Na 131",
    ]);
  });
});
