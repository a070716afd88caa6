import { describe, expect, it } from "vitest";
import { quietModelTests } from "@/lib/testing/quietModel";
import { nameFlag } from "../labResult";
import { parseLabText } from "../parseLabReport";
import { cellTitleRole, titleLine } from "./columns";

quietModelTests();

const read = (line: string) =>
  parseLabText(line).map((r) => [r.testName, r.valueText, r.unit, r.referenceText, r.flag, r.heldReason ?? ""]);

describe("one text line read as a lab row", () => {
  it.each([
    ["WBC 14.2 (H) 4.0-10.5 K/uL", [["WBC", "14.2", "K/uL", "4.0-10.5", "H", ""]]],
    ["Potassium 3.1L mmol/L 3.5-5.1", [["Potassium", "3.1", "mmol/L", "3.5-5.1", "L", ""]]],
    ["INR 1.1 Final 0.8-1.2", [["INR", "1.1", "", "0.8-1.2", "", ""]]],
    ["Glucose 2 Hr Post 180 mg/dL 70-139", [["Glucose 2 Hr Post", "180", "mg/dL", "70-139", "H", ""]]],
    ["HCV Antibody See Note Non-Reactive", [["HCV Antibody", "See Note", "", "Non-Reactive", "", 'its result reads "See Note", not a value']]],
    ["Ferritin 8 [L] ng/mL Female: 15-150", [["Ferritin", "8", "ng/mL", "Female: 15-150", "L", ""]]],
    ["Vitamin D, 25-OH 24 ng/mL See Note", [["Vitamin D, 25-OH", "24", "ng/mL", "See Note", "", ""]]],
    ["CK 10500 H U/L 24-170", [["CK", "10500", "U/L", "24-170", "H", ""]]],
    ["Fasting Glucose 95 mg/dL 65-99", [["Fasting Glucose", "95", "mg/dL", "65-99", "", ""]]],
    ["Hepatitis B Surface Ag Non Reactive Non Reactive", [["Hepatitis B Surface Ag", "Non Reactive", "", "Non Reactive", "", ""]]],
    ["Potassium 5,6 H mmol/L 3,5 - 5,1", [["Potassium", "5,6", "mmol/L", "3,5 - 5,1", "H", ""]]],
    ["Vitamin B12 1,450 pg/mL 232 - 1,245", [["Vitamin B12", "1,450", "pg/mL", "232 - 1,245", "H", ""]]],
    ["WBC 4.1 x10E3/uL 3.4 - 10.8 K/uL", [["WBC", "4.1", "x10E3/uL", "3.4 - 10.8", "", ""]]],
    ["Troponin I 12 ng/L 0.00-0.04 ng/mL", [["Troponin I", "12", "ng/L", "0.00-0.04", "", "its value is in ng/L but its range in ng/mL"]]],
    ["Comment: value 5 mg/dL above 2-4 expected", []],
    ["She took 2 tablets of 500 mg daily for 3 days.", []],
    ["Follow up in 2 weeks; call 555-0142 with questions.", []],
  ])("%s", (line, rows) => {
    expect(read(line)).toEqual(rows);
  });
});

describe("flags in their printed forms", () => {
  it.each([
    ["(H)", "H"],
    ["[L]", "L"],
    ["*H*", "H"],
    ["H*", "H"],
    ["**", "ABNORMAL"],
    ["!", "ABNORMAL"],
    ["Critical High", "HH"],
    ["panic low", "LL"],
    ["CRIT", "CRITICAL"],
    ["A", "ABNORMAL"],
    ["↑", "H"],
    ["▼", "L"],
    ["↓↓", "LL"],
    ["↑↓", ""],
    ["Final", ""],
  ])("%s is %j", (printed, flag) => {
    expect(nameFlag(printed)).toBe(flag);
  });
});

describe("column titles by role", () => {
  it.each([
    ["Reference Interval & Units", "range"],
    ["Result Value (SI)", "value"],
    ["Result Date", "ignore"],
    ["Performing Site", "ignore"],
    ["Test Description/Code", "name"],
    ["Out of Normal Range", "outOfRange"],
    ["Your Value", "value"],
    ["Lab", "ignore"],
    ["Hemoglobin", undefined],
  ])("a cell titled %j is a %s column", (title, role) => {
    expect(cellTitleRole(title)).toBe(role);
  });

  it("reads a line of titles, and no line of prose, as a header", () => {
    expect(titleLine("Test Name In Range Out Of Range Reference Range Lab")).toEqual(["name", "value", "outOfRange", "range", "ignore"]);
    expect(titleLine("Test results are in the normal range")).toBeNull();
  });
});
