import { describe, expect, it } from "vitest";
import { getWarnings } from "./definitions/ent";
import { ENT_RULES } from "./ent-log";

const opening = (values: Record<string, unknown>) => getWarnings(values).map((w) => `${w.level}: ${w.lines[0].split(" ").slice(0, 2).join(" ")}`);

describe("the ear-nose-throat warnings at their edges", () => {
  it.each([
    ["a 20-minute nosebleed", { episodeType: "nosebleed", nosebleedDurationMin: "20" }, []],
    ["a 21-minute nosebleed", { episodeType: "nosebleed", nosebleedDurationMin: "21" }, ["destructive: A nosebleed"]],
    ["sinus for 10 days", { episodeType: "sinus", sinusDaysOngoing: "10" }, []],
    ["sinus for 11 days", { episodeType: "sinus", sinusDaysOngoing: "11" }, ["warning: Sinus symptoms"]],
    ["hoarse for 20 days", { throatSymptoms: ["hoarseness"], hoarsenessDays: "20" }, []],
    ["hoarse for 21 days", { throatSymptoms: ["hoarseness"], hoarsenessDays: "21" }, ["warning: Hoarseness lasting"]],
    ["mastoiditis signs under general", { episodeType: "general", feverPresent: true, neckStiffness: true }, []],
    ["mastoiditis signs under ear", { episodeType: "ear", feverPresent: true, neckStiffness: true }, ["destructive: Ear infection"]],
    ["sudden hearing loss with vertigo", { hearingChanged: true, hearingSudden: true, hearingWithVertigo: true }, ["destructive: Sudden hearing"]],
    ["gradual hearing loss with tinnitus", { hearingChanged: true, tinnitusPresent: true }, ["warning: Hearing loss"]],
    ["drooling", { drooling: true }, ["destructive: Difficulty breathing,"]],
  ])("%s", (_case, values, expected) => {
    expect(opening(values)).toEqual(expected);
  });
});

describe("the ear-nose-throat lists", () => {
  it("flag and colour an airway entry, and write the ear line with its side", () => {
    const entry = { episodeType: "ear", earSide: "left", earSymptoms: ["pain", "drainage"], drainageCharacter: "purulent", difficultyBreathing: true };
    expect(ENT_RULES.border(entry)).toBe("destructive");
    expect(ENT_RULES.todayFlags.filter((f) => f.when(entry)).map((f) => f.label)).toEqual(["⚠ Airway"]);
    expect(ENT_RULES.details(entry)[0]).toEqual({ label: "Ear (left):", value: "pain, drainage — drainage: purulent" });
  });

  it("shows the safety card only with a hearing, airway or pulsatile entry", () => {
    const safety = ENT_RULES.safety!;
    expect(safety.shown!([{ id: "1", date: "2024-03-01", episodeType: "sinus" }])).toBe(false);
    const sudden = [{ id: "2", date: "2024-03-01", hearingChanged: true, hearingSudden: true }];
    expect(safety.shown!(sudden)).toBe(true);
    const tile = safety.tiles[0];
    expect(typeof tile.hint === "function" && tile.hint(sudden)).toBe("1 sudden — steroid window matters");
  });
});
