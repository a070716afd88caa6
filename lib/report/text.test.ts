import { describe, expect, it } from "vitest";
import {
  dedupeRepeatedUnit,
  formatDoseSchedule,
  mergeCounts,
  normalizeLabUnit,
  pluralize,
  provisionalNote,
  sanitizePdfText,
  topCounts,
  trackerKeyFor,
  trackerLabelFor,
} from "./text";

describe("sanitizePdfText", () => {
  it.each([
    ["score ≥ 7 and ≤ 9", "score >= 7 and <= 9"],
    ["pain → better", "pain to better"],
    ["≈ 5 ≠ 6 ↑ ↓ ←", "~ 5 != 6 up down <- "],
    ["too    many  blanks", "too many blanks"],
    ["Migraine 🤕 day", "Migraine ? day"],
    ["family 👨‍👩‍👧 and 👍🏽 ok ✔️", "family ? and ? ok ?"],
    ["kanji 漢", "kanji ?"],
    ["38.5 °C × 2 … – — é €", "38.5 °C × 2 … – — é €"],
    // Readings as typed in other locales: digits of other scripts, blanks between thousands.
    ["Glucose ١٢٠ mg/dL, ९८.६ °F, １２０", "Glucose 120 mg/dL, 98.6 °F, 120"],
    ["Platelets 250\u202F000, 1\u2009234,5 and 1\u00A0234", "Platelets 250 000, 1 234,5 and 1\u00A0234"],
    ["", ""],
  ])("%s", (input, expected) => {
    expect(sanitizePdfText(input)).toBe(expected);
  });

  it("passes empty values through", () => {
    expect(sanitizePdfText(undefined)).toBeUndefined();
  });
});

describe("mergeCounts and topCounts", () => {
  it("merges spellings under the most-counted one", () => {
    expect(mergeCounts({ "Sleep-deprivation": 2, "sleep deprivation": 3, sleep_deprivation: 1 })).toEqual([["sleep deprivation", 6]]);
  });

  it("orders by count, ties in first-seen order, and drops empty labels", () => {
    expect(mergeCounts(new Map([["b", 1], ["a", 2], [" ", 5], ["c", 1], ["A ", 1]]))).toEqual([
      ["a", 3],
      ["b", 1],
      ["c", 1],
    ]);
    expect(topCounts({ x: 1, y: 3, z: 2 }, 2)).toBe("y (3×), z (2×)");
  });
});

describe("tracker keys and labels", () => {
  it.each([
    ["head-pain-1734300000000", "head-pain"],
    ["pain", "pain"],
    ["Pain-2026-01-01", "pain"],
    ["crisis-support", "crisis-support"],
    ["sensory-tracker-x", "sensory-tracker"],
    ["work-disability", "work-disability"],
  ])("trackerKeyFor(%s) = %s", (subcategory, key) => {
    expect(trackerKeyFor(subcategory)).toBe(key);
  });

  it.each([
    ["head-pain", "Head Pain"],
    ["work-disability", "Work Disability"],
    ["night sweats night sweats", "Night Sweats"],
  ])("trackerLabelFor(%s) = %s", (key, label) => {
    expect(trackerLabelFor(key)).toBe(label);
  });
});

describe("counted words and notes", () => {
  it.each([
    [1, "entry", "entries", "1 entry"],
    [0, "entry", "entries", "0 entries"],
    [2, "symptom", undefined, "2 symptoms"],
  ])("pluralize(%s, %s)", (count, word, plural, expected) => {
    expect(pluralize(count, word, plural)).toBe(expected);
  });

  it.each([
    [0, ""],
    [-1, ""],
    [1, " Based on a single entry - a data point, not yet a pattern."],
    [2, " Based on 2 entries - too few to describe a pattern; read as provisional."],
    [3, " Based on 3 entries - too few to describe a pattern; read as provisional."],
    [4, ""],
  ])("provisionalNote(%s)", (count, expected) => {
    expect(provisionalNote(count)).toBe(expected);
  });
});

describe("units and schedules", () => {
  it.each([
    ["mg/d L", "mg/dL"],
    ["5.2 m mol/L", "5.2 mmol/L"],
    ["40 U / L", "40 U/L"],
    ["u / l", "u / l"],
    ["MEQ / L", "mEq/L"],
    ["  ng/d   L  ", "ng/dL"],
  ])("normalizeLabUnit(%s)", (input, expected) => {
    expect(normalizeLabUnit(input)).toBe(expected);
  });

  it.each([
    ["Glucose 105 mg/dL mg/dL", "Glucose 105 mg/dL"],
    ["HR 80 bpm  bpm", "HR 80 bpm"],
    ["Sat 97% %", "Sat 97%"],
    ["1 g gram", "1 g gram"],
  ])("dedupeRepeatedUnit(%s)", (input, expected) => {
    expect(dedupeRepeatedUnit(input)).toBe(expected);
  });

  it.each([
    ["1 tab bid prn", "1 tab BID PRN"],
    ["  qHS  ", "QHS"],
    ["", ""],
  ])("formatDoseSchedule(%s)", (input, expected) => {
    expect(formatDoseSchedule(input)).toBe(expected);
  });
});
