// Portal pages copied one field to a line, generated from seeds: each result
// under a heading of its own ("Glucose"), then "Component" and the name
// again, its value, range and flag each under a title of its own line, in
// the orders portals print them; or the titles first, one to a line, then
// each result's name and fields. Every result is read whole, and none takes
// the next result's heading or name as a field of its own.
import { describe, expect, it } from "vitest";
import { parseLabText } from "../parseLabReport";
import { Random } from "@/tests/support/labReportGenerator";

const TESTS = [
  { name: "Hemoglobin A1c", value: "6.9", unit: "%", range: "4.0 - 5.6", flag: "H" },
  { name: "Glucose", value: "105", unit: "mg/dL", range: "70 - 99", flag: "H" },
  { name: "Sodium", value: "139", unit: "mmol/L", range: "136 - 145", flag: "" },
  { name: "Hemoglobin", value: "10.9", unit: "g/dL", range: "12.0 - 15.5", flag: "L" },
  { name: "TSH", value: "2.10", unit: "uIU/mL", range: "0.45 - 4.50", flag: "" },
  { name: "Potassium", value: "5.9", unit: "mmol/L", range: "3.5 - 5.1", flag: "H" },
  { name: "LDL Cholesterol", value: "92", unit: "mg/dL", range: "0 - 99", flag: "" },
  { name: "Prothrombin Time", value: "13.8", unit: "sec", range: "9.4 - 12.5", flag: "H" },
];
const VALUE_TITLES = ["Your Value", "Value", "Result"];
const RANGE_TITLES = ["Standard Range", "Normal Range", "Reference Range"];
const FLAG_WORDS: Record<string, string[]> = { H: ["High", "H"], L: ["Low", "L"] };

// Either each result with its fields under titles of their own, or a
// panel's titles printed one to a line first, then each result's name and
// fields in their order (a result without a flag prints no flag line).
function portalPage(seed: number) {
  const random = new Random(seed);
  const pick = (n: number) => random.int(0, n - 1);
  const tests = [...TESTS].sort(() => pick(3) - 1).slice(0, 2 + pick(5));
  const lines: string[] = [];
  if (pick(2)) {
    lines.push("Lab Results", "Collected on Jun 2, 2025 8:15 AM");
    if (pick(2)) lines.push("Results");
    lines.push("Component", VALUE_TITLES[pick(3)], RANGE_TITLES[pick(3)], "Flag");
    for (const test of tests) {
      lines.push(test.name, `${test.value} ${test.unit}`, `${test.range} ${test.unit}`);
      if (test.flag) lines.push(FLAG_WORDS[test.flag][pick(2)]);
    }
    return { text: lines.join("\n"), tests };
  }
  for (const test of tests) {
    const fields: string[][] = [
      [VALUE_TITLES[pick(3)], `${test.value} ${test.unit}`],
      [RANGE_TITLES[pick(3)], `${test.range} ${test.unit}`],
    ];
    if (test.flag) fields.push(["Flag", FLAG_WORDS[test.flag][pick(2)]]);
    if (pick(2)) fields.reverse();
    lines.push(test.name, "Component", test.name, ...fields.flat());
    if (pick(3) === 0) lines.push("Status", "Final");
  }
  return { text: lines.join("\n"), tests };
}

describe("portal pages one field to a line", () => {
  it.each(Array.from({ length: 80 }, (_, n) => n + 1))("seed %i reads every result whole", (seed) => {
    const { text, tests } = portalPage(seed);
    const read = parseLabText(text).map((result) => ({
      name: result.testName,
      value: result.valueText,
      unit: result.unit,
      flag: result.flag,
      held: result.heldReason,
    }));
    const expected = tests.map((test) => ({ name: test.name, value: test.value, unit: test.unit, flag: test.flag, held: undefined }));
    const byName = (a: { name: string }, b: { name: string }) => a.name.localeCompare(b.name);
    expect(read.sort(byName), text).toEqual(expected.sort(byName));
  });

  it("keeps references for further groups with their result, up to the next result's name title", () => {
    const text = ["Component", "LDL Cholesterol", "Your Value", "169 mg/dL", "Standard Range", "Age 20-39: <130", "Age 40-59: <160", "Component", "Sodium", "Your Value", "140 mmol/L"].join("\n");
    expect(parseLabText(text).map((result) => [result.testName, result.referenceText, result.flag])).toEqual([
      ["LDL Cholesterol", "Age 20-39: <130 Age 40-59: <160", ""],
      ["Sodium", "", ""],
    ]);
  });
});
