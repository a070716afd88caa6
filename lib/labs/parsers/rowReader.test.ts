import { describe, expect, it } from "vitest";
import { quietModelTests } from "@/tests/support/quietModel";
import { nameFlag } from "../labResult";
import { parseLabText } from "../parseLabReport";
import { cellTitleRole, titleLine } from "./columns";
import { unitsAgree } from "./units";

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
    ["Base Excess 3.8 -2.0 - 2.0 mEq/L", [["Base Excess", "3.8", "mEq/L", "-2.0 - 2.0", "H", ""]]],
    ["Base Excess -3.8 -2.0 - 2.0 mEq/L", [["Base Excess", "-3.8", "mEq/L", "-2.0 - 2.0", "L", ""]]],
    ["LDL Cholesterol 9 mg/dL Age 20-39: <130", [["LDL Cholesterol", "9", "mg/dL", "Age 20-39: <130", "", ""]]],
    // A range for one group of people judges no value the report leaves unflagged; a range for everyone ("Desirable") does.
    ["LDL Cholesterol 150 mg/dL Age 20-39: <130", [["LDL Cholesterol", "150", "mg/dL", "Age 20-39: <130", "", ""]]],
    ["Progesterone 12.4 ng/mL Follicular 0.1-0.9", [["Progesterone", "12.4", "ng/mL", "Follicular 0.1-0.9", "", ""]]],
    ["Hemoglobin 17.9 g/dL F: 12.0-15.5", [["Hemoglobin", "17.9", "g/dL", "F: 12.0-15.5", "", ""]]],
    // A flag or unit before a group's label is the row's, not a word of the label.
    ["INR 0.4 Low Male: 0.8-1.2", [["INR", "0.4", "", "Male: 0.8-1.2", "L", ""]]],
    ["Prothrombin Time 8.6 Low sec Male: 9.4-12.5", [["Prothrombin Time", "8.6", "sec", "Male: 9.4-12.5", "L", ""]]],
    ["Prothrombin Time 15.1 HIGH sec M: 10.3-14.0 F: 9.4-12.5", [["Prothrombin Time", "15.1", "sec", "M: 10.3-14.0 F: 9.4-12.5", "H", ""]]],
    ["Prothrombin Time 15.1 slightly high sec Male: 10.3-14.0", [["Prothrombin Time", "15.1", "sec", "Male: 10.3-14.0", "H", ""]]],
    ["Cholesterol, Total 231 mg/dL Desirable: <200", [["Cholesterol, Total", "231", "mg/dL", "Desirable: <200", "H", ""]]],
    ["Vitamin D, 25-OH 24 ng/mL See Note", [["Vitamin D, 25-OH", "24", "ng/mL", "See Note", "", ""]]],
    ["CK 10500 H U/L 24-170", [["CK", "10500", "U/L", "24-170", "H", ""]]],
    ["Fasting Glucose 95 mg/dL 65-99", [["Fasting Glucose", "95", "mg/dL", "65-99", "", ""]]],
    ["Hepatitis B Surface Ag Non Reactive Non Reactive", [["Hepatitis B Surface Ag", "Non Reactive", "", "Non Reactive", "", ""]]],
    ["Potassium 5,6 H mmol/L 3,5 - 5,1", [["Potassium", "5,6", "mmol/L", "3,5 - 5,1", "H", ""]]],
    ["Vitamin B12 1,450 pg/mL 232 - 1,245", [["Vitamin B12", "1,450", "pg/mL", "232 - 1,245", "H", ""]]],
    ["Cholesterol - 245 mg/dL <200", [["Cholesterol", "245", "mg/dL", "<200", "H", ""]]],
    // An HbA1c in the other standard's units, named, is the same result; a bracket naming none, or another quantity, is held.
    ["HbA1c 58 (DCCT 7.5%) mmol/mol 20-41", [["HbA1c", "58", "mmol/mol", "20-41", "H", ""]]],
    ["HbA1c 7.5 [IFCC 58 mmol/mol] % 4.0-5.6", [["HbA1c", "7.5", "%", "4.0-5.6", "H", ""]]],
    ["HbA1c 58 (eAG 169) mmol/mol 20-41", [["HbA1c", "58", "(eAG mmol/mol", "20-41", "", 'it prints "169)" where no value, unit, flag or reference stands']]],
    ["Ferritin *9 ug/L 13 - 150", [["Ferritin", "9", "ug/L", "13 - 150", "ABNORMAL", ""]]],
    ["S. Creatinine 1.4 mg/dl 0.6-1.2", [["S. Creatinine", "1.4", "mg/dl", "0.6-1.2", "H", ""]]],
    ["GPT 62 U/l bis 35", [["GPT", "62", "U/l", "bis 35", "H", ""]]],
    ["Ferritine 18 µg/L de 20 à 200", [["Ferritine", "18", "µg/L", "de 20 à 200", "L", ""]]],
    ["Ferritina 18 ng/mL entre 20 y 200", [["Ferritina", "18", "ng/mL", "entre 20 y 200", "L", ""]]],
    ["ALT 62 U/L hasta 40", [["ALT", "62", "U/L", "hasta 40", "H", ""]]],
    ["CRP 12 mg/L inférieur à 5", [["CRP", "12", "mg/L", "inférieur à 5", "H", ""]]],
    ["eGFR 52 mL/min/1.73m2 supérieur à 60", [["eGFR", "52", "mL/min/1.73m2", "supérieur à 60", "L", ""]]],
    ["Билирубин общий 23,9 мкмоль/л до 21,0", [["Билирубин общий", "23,9", "мкмоль/л", "до 21,0", "H", ""]]],
    ["Глюкоза 7,2 ммоль/л от 3,9 до 6,1", [["Глюкоза", "7,2", "ммоль/л", "от 3,9 до 6,1", "H", ""]]],
    ["CRP 0.42 mg/dL 0.14以下", [["CRP", "0.42", "mg/dL", "0.14以下", "H", ""]]],
    ["eGFR 52 mL/min/1.73m2 60 이상", [["eGFR", "52", "mL/min/1.73m2", "60 이상", "L", ""]]],
    ["钾 3.2 mmol/L 3.5-5.3 偏低", [["钾", "3.2", "mmol/L", "3.5-5.3", "L", ""]]],
    ["Abs. Neutrophils 1.2 x10^9/L 2.0-7.5", [["Abs. Neutrophils", "1.2", "x10^9/L", "2.0-7.5", "L", ""]]],
    ["Magnesium 0.62 mmol/L 0.70 - 1.00 Below range", [["Magnesium", "0.62", "mmol/L", "0.70 - 1.00", "L", ""]]],
    ["Phosphate 1.62 mmol/L 0.80 - 1.50 Above normal range", [["Phosphate", "1.62", "mmol/L", "0.80 - 1.50", "H", ""]]],
    ["Urate 0.52 mmol/L 0.14 - 0.36 Out of range", [["Urate", "0.52", "mmol/L", "0.14 - 0.36", "ABNORMAL", ""]]],
    ["Sodium – 139 mmol/L 136-145", [["Sodium", "139", "mmol/L", "136-145", "", ""]]],
    ["WBC 4.1 x10E3/uL 3.4 - 10.8 K/uL", [["WBC", "4.1", "x10E3/uL", "3.4 - 10.8", "", ""]]],
    ["Troponin I 12 ng/L 0.00-0.04 ng/mL", [["Troponin I", "12", "ng/L", "0.00-0.04", "", "its value is in ng/L but its range in ng/mL"]]],
    ["Glucose 180 mg/dL ++ 70-99", [["Glucose", "180", "mg/dL", "70-99", "ABNORMAL", ""]]],
    ["Glucose 180 H * mg/dL 70-99", [["Glucose", "180", "mg/dL", "70-99", "H", ""]]],
    ["Glucose 180 mg/dL ?? 70-99", [["Glucose", "180", "mg/dL", "70-99", "", 'it prints "??" where no value, unit, flag or reference stands']]],
    ["Glucose 180 mg/dL ↑↓ 70-99", [["Glucose", "180", "mg/dL", "70-99", "", 'it prints "↑↓" where no value, unit, flag or reference stands']]],
    ["Glucose 180 H L mg/dL 70-99", [["Glucose", "180", "mg/dL", "70-99", "H", 'it prints two flags, "H" and "L"']]],
    ["Glucose 95 mg/dL 70-99 Fasting 70-110", [["Glucose", "95", "mg/dL", "70-99 70-110", "", 'it prints "Fasting" where no value, unit, flag or reference stands']]],
    ["Glucose 6.8+ mmol/L 3.9-5.5", [["Glucose", "6.8", "mmol/L", "3.9-5.5", "ABNORMAL", ""]]],
    ["Glucose 980++ mg/dL 70-99", [["Glucose", "980", "mg/dL", "70-99", "ABNORMAL", ""]]],
    ["WBC 10+ /HPF 0-5", [["WBC", "10+", "/HPF", "0-5", "", 'its result reads "10+", not a value']]],
    ["Glucose 95 mg/dL 70-99 Normal", [["Glucose", "95", "mg/dL", "70-99", "", ""]]],
    ["Sodium 150 mmol/L 135-145 N", [["Sodium", "150", "mmol/L", "135-145", "H", ""]]],
    ["Urine Color Yellow Normal", [["Urine Color", "Yellow", "", "Normal", "", ""]]],
    ["Creatinine 85 umol/L ToDo (62 – 106) Normal", [["Creatinine", "85", "umol/L", "62 – 106", "", 'it prints "ToDo" where no value, unit, flag or reference stands']]],
    ["Creatinine 85 umol/L ToDo Xq Zz (62 – 106) Normal", [["Creatinine", "85", "umol/L", "62 – 106", "", 'it prints "ToDo" where no value, unit, flag or reference stands']]],
    ["C-Reactive Protein 3.5 mg/l 0.1-5.0 ↑↓ Normal", [["C-Reactive Protein", "3.5", "mg/l", "0.1-5.0", "", 'it prints "↑↓" where no value, unit, flag or reference stands']]],
    ["Glucose 95 mg/dL 70-99 100 mg/dL", [["Glucose", "95", "mg/dL", "70-99", "", "its value column holds more than one value"]]],
    ["Platelets 150-400 x10^9/L 452 H", [["Platelets", "452", "x10^9/L", "150-400", "H", ""]]],
    ["Glucose 70-99 mg/dL 105 110", [["Glucose", "105", "mg/dL", "70-99", "", "its value column holds more than one value"]]],
    ["Glucose ↑ 142 mg/dL 70-99", [["Glucose", "142", "mg/dL", "70-99", "H", ""]]],
    ["Hemoglobin: 10.9 g/dL (normal 12.0-15.5) - low", [["Hemoglobin", "10.9", "g/dL", "12.0-15.5", "L", ""]]],
    ["TSH: 2.1 (ref: 0.45-4.5)", [["TSH", "2.1", "", "0.45-4.5", "", ""]]],
    ["Protein + Negative", [["Protein", "Negative", "", "", "", 'it prints "+" where no value, unit, flag or reference stands']]],
    ["Comment: value 5 mg/dL above 2-4 expected", []],
    ["She took 2 tablets of 500 mg daily for 3 days.", []],
    ["Follow up in 2 weeks; call 555-0142 with questions.", []],
  ])("%s", (line, rows) => {
    expect(read(line)).toEqual(rows);
  });
});

describe("a unit column", () => {
  it.each([
    ["a unit of a spelling the reader lacks", "Test\tResult\tUnits\nHbA1c\t48\tmmol/mol", [["HbA1c", "48", "mmol/mol", "", "", ""]]],
    [
      "a text of no letter beside the unit",
      "Test\tResult\tUnits\nAlbumin\t4.6\tg/dL 3.5-5.",
      [["Albumin", "4.6", "g/dL 3.5-5.", "", "", 'it prints "3.5-5." where no value, unit, flag or reference stands']],
    ],
    [
      "a reference column running into the next test's cells",
      "Test\tResult\tUnits\tReference\nPotassium\t5.6\tmmol/L\t3.5-5.1 Positive Negative",
      [["Potassium", "5.6", "mmol/L", "3.5-5.1 Positive Negative", "", "its reference column holds more than one reference"]],
    ],
    [
      "a word of an untitled column run into the unit",
      "Test\tResult\tUnits\tReference\nAlbumin\t3.3\tALB g/dL\t3.5-5.5",
      [["Albumin", "3.3", "ALB g/dL", "3.5-5.5", "", 'it prints "ALB" where no value, unit, flag or reference stands']],
    ],
    [
      "a name cut after its comma",
      "Test\tResult\tUnits\tReference\nGlucose,\t106\tmg/dL\t65-99",
      [["Glucose,", "106", "mg/dL", "65-99", "", "its name ends on a comma, and the rest of it was not found"]],
    ],
    [
      "a right-to-left name with letters of another script inside a word",
      "Test\tResult\tUnits\nטירפԿןיטירפ\t29\tng/mL",
      [["טירפԿןיטירפ", "29", "ng/mL", "", "", "its name mixes letters of other scripts into a right-to-left word, as a PDF whose text layer maps its glyphs wrongly gives"]],
    ],
    ["a right-to-left name beside a Latin code", "Test\tResult\tUnits\nהמוגלובין A1c\t5.4\t%", [["המוגלובין A1c", "5.4", "%", "", "", ""]]],
    [
      "references for groups after one for all",
      "Test\tResult\tUnits\tReference\nINR\t2.6\t\t0.8-1.2 Target on anticoagulation 2.0-3.0",
      [["INR", "2.6", "", "0.8-1.2 Target on anticoagulation 2.0-3.0", "", ""]],
    ],
  ])("holding %s: the row is read or held", (_, text, rows) => {
    expect(read(text)).toEqual(rows);
  });
});

describe("text copied from a portal page", () => {
  const limits = (text: string) => parseLabText(text).map((r) => [r.testName, r.value, r.referenceLow, r.referenceHigh, r.flag, r.heldReason ?? ""]);
  it.each([
    ["no-break spaces", "Hemoglobin A1c\u00A06.8\u00A0%\u00A0\u00A04.0\u00A0-\u00A05.6", [["Hemoglobin A1c", 6.8, 4, 5.6, "H", ""]]],
    ["thin and narrow spaces", "Hemoglobin A1c 6.8\u202F% 4.0\u2009–\u20095.6", [["Hemoglobin A1c", 6.8, 4, 5.6, "H", ""]]],
    ["zero-width spaces", "Hemoglobin A1c 6\u200B.8 % 4.0\u200B-\u200B5.6\uFEFF", [["Hemoglobin A1c", 6.8, 4, 5.6, "H", ""]]],
    ["minus signs", "Base Excess \u22122.1 mmol/L \u22122.0 - 2.0", [["Base Excess", -2.1, -2, 2, "L", ""]]],
    [
      "Windows line ends and blank lines",
      "Glucose 95 mg/dL 70-99\r\n\r\nSodium 150 mmol/L 135-145\r\n",
      [
        ["Sodium", 150, 135, 145, "H", ""],
        ["Glucose", 95, 70, 99, "", ""],
      ],
    ],
  ])("%s", (_, text, rows) => {
    expect(limits(text)).toEqual(rows);
  });
});

describe("units in their printed spellings", () => {
  it.each([
    ["WBC 6.2 ×10⁹/L 4.0-11.0", "×10⁹/L"],
    ["WBC 6.2 x10*9/L 4.0-11.0", "x10*9/L"],
    ["WBC 6.2 10^9/L 4.0-11.0", "10^9/L"],
    ["WBC 6.2 × 10⁹/L 4.0-11.0", "× 10⁹/L"],
    ["Platelets 250 10³/µL 150-400", "10³/µL"],
    ["Platelets 250 10³/μL 150-400", "10³/μL"],
    ["Creatinine 88 µmol/L 62-106", "µmol/L"],
    ["Creatinine 88 μmol/L 62-106", "μmol/L"],
    ["eGFR 75 ml/min/1,73m² 60-120", "ml/min/1,73m²"],
    ["WBC 7800 cells/cumm 4000-11000", "cells/cumm"],
    ["Platelets 2.5 lakhs/cumm 1.5-4.5", "lakhs/cumm"],
    ["ALT 32 U/l 0-40", "U/l"],
    ["CRP 4 mg/l 0-5", "mg/l"],
    ["TSH 2.1 µUI/mL 0.4-4.0", "µUI/mL"],
    ["HbA1c 48 mmol/mol 20-42", "mmol/mol"],
    ["Glucose 95 mg% 70-110", "mg%"],
    ["Hemoglobin 13.2 gm/dL 12-16", "gm/dL"],
    ["ESR 25 mm/1st hr 0-20", "mm/1st hr"],
    ["ESR 25 mm/h 0-20", "mm/h"],
  ])("%s is read with its unit %j", (line, unit) => {
    const [result] = parseLabText(line);
    expect(result.unit).toBe(unit);
    expect(result.heldReason).toBeUndefined();
    expect(result.referenceLow).not.toBeNull();
  });

  it.each([
    ["×10⁹/L", "x10^9/l"],
    ["10³/µL", "K/uL"],
    ["10³/μL", "x10E3/uL"],
    ["µmol/L", "μmol/l"],
    ["ml/min/1,73m²", "mL/min/1.73m2"],
    ["cells/cumm", "cells/uL"],
    ["µUI/mL", "uIU/mL"],
  ])("%s and %s are one unit", (a, b) => {
    expect(unitsAgree(a, b)).toBe(true);
  });

  it.each([
    ["10³/µL", "10⁹/L"],
    ["µmol/L", "mmol/L"],
    ["lakhs/cumm", "cells/cumm"],
  ])("%s and %s are not", (a, b) => {
    expect(unitsAgree(a, b)).toBe(false);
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
    ["+", "ABNORMAL"],
    ["+++", "ABNORMAL"],
    ["(+)", "ABNORMAL"],
    ["H↑", "H"],
    ["↓L", "L"],
    ["H↓", ""],
    ["slightly high", "H"],
    ["Very Low", "L"],
    ["élevé", "H"],
    ["erhöht", "H"],
    ["alto", "H"],
    ["bajo", "L"],
    ["bas", "L"],
    ["niedrig", "L"],
    ["basso", "L"],
    ["verhoogd", "H"],
    ["anormal", "ABNORMAL"],
    ["auffällig", "ABNORMAL"],
    ["kritisch", "CRITICAL"],
    ["crítico", "CRITICAL"],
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

describe("a date printed after a row's reference", () => {
  it.each([
    ["Glucose 95 mg/dL 70-99 12/01/2025", "2025-12-01"],
    ["Glucose 95 mg/dL 70-99 12/01/2025 08:15", "2025-12-01"],
    ["Glucose 95 mg/dL 70-99 2025-12-01", "2025-12-01"],
    ["Glucose 95 mg/dL 70-99 25/11/2025", "2025-11-25"],
  ])("%s is the row's date", (line, date) => {
    const [result] = parseLabText(line);
    expect([result.valueText, result.referenceLow, result.referenceHigh, result.date, result.heldReason]).toEqual(["95", 70, 99, date, undefined]);
  });
});
