import { describe, expect, it } from "vitest";
import { NO_TITLE } from "@/lib/labs/parsers/columns";
import { delimitedLines, delimitersAsTabs } from "./delimitedTable";

describe("delimitersAsTabs", () => {
  it.each([
    ["comma-separated, a quoted field holding a comma", 'Test,Result,Units,Reference Range\nWBC,"12,400",/uL,"4,500-11,000"', "Test\tResult\tUnits\tReference Range\nWBC\t12,400\t/uL\t4,500-11,000"],
    ["semicolon-separated with decimal commas", "Parameter;Ergebnis;Einheit\nKalium;5,6;mmol/l", "Parameter\tErgebnis\tEinheit\nKalium\t5,6\tmmol/l"],
    ["every field quoted, a doubled quote inside", '"Test","Result","Comment"\n"Glucose","105","""fasting"""', 'Test\tResult\tComment\nGlucose\t105\t"fasting"'],
  ])("keeps the fields of a table %s apart by tabs", (_, text, tabbed) => {
    expect(delimitersAsTabs(text)).toBe(tabbed);
  });

  it.each([
    ["a sentence with commas", "Your potassium, sodium and glucose were normal, thankfully."],
    ["a line of fields without column titles above it", "Glucose,105,mg/dL,70-99"],
    ["a row with more fields than its titles", "Test,Result,Units\nGlucose,105,mg/dL,70-99"],
    ["a row after a blank line", "Test,Result,Units\n\nGlucose,105,mg/dL"],
    ["a row with a quote left open", 'Test,Result,Units\nGlucose,"105,mg/dL'],
  ])("leaves %s as it was", (_, text) => {
    const unchanged = text.split("\n").slice(text.startsWith("Test,") ? 1 : 0);
    expect(delimitersAsTabs(text).split("\n").slice(-unchanged.length)).toEqual(unchanged);
  });
});

describe("delimitedLines", () => {
  const copied = "Test\tResult\tUnits\n\nGlucose\t105\tmg/dL";
  const cells = [["Test", "Result", "Units"], ["Glucose", "105", "mg/dL"]];
  it.each([
    ["a copied table whose every tabbed line has its titles' fields is cut into cells", copied, undefined, cells],
    ["a copy under titles in another language, a thousands separator and an empty flag cell among its fields", "Analyse\tErgebnis\tFlag\tEinheit\nLeukozyten\t7,800\t\t/µl", undefined, [["Analyse", "Ergebnis", "Flag", "Einheit"], ["Leukozyten", "7,800", "", "/µl"]]],
    ["a copy with a reference set in on a line of its own is left to the text readers", "Test\tResult\tRange\tUnits\nLDL\t60\tAge 20-39: <130\tmg/dL\n\t\tAge 40-59: <160", undefined, null],
    ["a copy whose rows leave their empty cells off is left to the text readers", "Test\tResult\tRange\tFlag\nSodium\t139\t136-145\nPotassium\t5.8\t3.5-5.1\tH", undefined, null],
    ["a copy under titles that leave a column unnamed is left to the text readers", "Test\tResult\t\tRange\nSodium\t131\t*\t135-145", undefined, null],
    ["a copy with a result on a line of its own above its titles is left to the text readers", "Potassium 3.7 mmol/L 3.5-5.1\nTest\tResult\tUnits\nGlucose\t105\tmg/dL", undefined, null],
    ["a copy beside a table kept by blanks is left to the text readers", `${copied}\n\nTest         Result   Range\nWBC          14.2     4.0-10.5`, undefined, null],
    ["a tab-separated export is cut into cells across its blank lines", copied, "tabs too" as const, cells],
    ["a tab-separated table dating each row is a spreadsheet's", "Test\tResult\tCollected\nGlucose\t105\t2025-03-04", undefined, [["Test", "Result", "Collected"], ["Glucose", "105", "2025-03-04"]]],
    ["an export without titles, two lines or more of as many fields", "Kalium;4,1;mmol/l\nNatrium;139;mmol/l", undefined, [["Kalium", "4,1", "mmol/l"], ["Natrium", "139", "mmol/l"]]],
    ["lines writing decimal commas are no fields", "Kalium 4,1 mmol/l 3,5-5,1\nNatrium 139 mmol/l 135-145, 2 h", undefined, null],
    ["sentences with commas on two lines are no fields", "Your sodium, measured today, came back at 139.\nYour potassium, as before, came back at 4.1.", undefined, null],
    ["a line before the titles stays one cell", 'Exported 2025\nTest,Result,Units\nWBC,"7,800",/uL', undefined, [["Exported 2025"], ["Test", "Result", "Units"], ["WBC", "7,800", "/uL"]]],
    ["an untitled column of flags is the flag column", "Test,Result,,Units\nSodium,131,L,mmol/L\nGlucose,90,,mg/dL\nWBC,14.2,HIGH,10^3/uL", undefined, [["Test", "Result", "Flag", "Units"], ["Sodium", "131", "L", "mmol/L"], ["Glucose", "90", "", "mg/dL"], ["WBC", "14.2", "HIGH", "10^3/uL"]]],
    ["an untitled column of other text is one of no title", "Test,,Result\nSodium,NA,131\nGlucose,,90", undefined, [["Test", NO_TITLE, "Result"], ["Sodium", "NA", "131"], ["Glucose", "", "90"]]],
    ["an untitled column of flags beside a flag column is one of no title", "Test\tResult\tFlag\t\nSodium\t131\tL\t*", "tabs too" as const, [["Test", "Result", "Flag", NO_TITLE], ["Sodium", "131", "L", "*"]]],
    ["a quoted field breaking over lines is one cell of its row", '"Test","Result","Comment"\n"HbA1c","7.2","Above goal.\nRepeat in 3 months."\n"LDL","148",""', undefined, [["Test", "Result", "Comment"], ["HbA1c", "7.2", "Above goal. Repeat in 3 months."], ["LDL", "148", ""]]],
    ["a quote left open to the end stays lines of their own", 'Test,Result,Comment\nHbA1c,7.2,"Above goal.\nRepeat', undefined, [["Test", "Result", "Comment"], ['HbA1c,7.2,"Above goal.'], ["Repeat"]]],
    ["columns titled by the dates of their draws", "Test,Units,2024-11-02,2025-02-14\nHbA1c,%,7.9,7.1", undefined, [["Test", "Units", "2024-11-02", "2025-02-14"], ["HbA1c", "%", "7.9", "7.1"]]],
    ["fields Excel keeps as text are their text", '"Test","Result","Units"\n="HbA1c",="6.9",="%"', undefined, [["Test", "Result", "Units"], ["HbA1c", "6.9", "%"]]],
    ["a reference in columns of its limits is one reference, a limit alone kept with its dash", "Test,Result,Ref Low,Ref High\nHDL,38,40,\nLDL,90,,100", undefined, [["Test", "Result", "Reference Range"], ["HDL", "38", "40 -"], ["LDL", "90", "- 100"]]],
    ["a patient's column beside the tests", "Patient Name,Test,Result\n\"DOE, JANE\",Sodium,140", undefined, [["Patient Name", "Test", "Result"], ["DOE, JANE", "Sodium", "140"]]],
    [
      "a copied table leaving out the dates spanned down beside a draw's rows gives each row its date",
      "Date\tTest\tResult\tUnits\n04/02/2025\tSodium\t133\tmmol/L\nPotassium\t4.1\tmmol/L\n04/30/2025\tSodium\t138\tmmol/L",
      undefined,
      [["Date", "Test", "Result", "Units"], ["04/02/2025", "Sodium", "133", "mmol/L"], ["04/02/2025", "Potassium", "4.1", "mmol/L"], ["04/30/2025", "Sodium", "138", "mmol/L"]],
    ],
    [
      "a copied row short by a column of no date stays a line",
      "Date\tTest\tResult\tFlag\tUnits\n04/02/2025\tSodium\t133\tL\tmmol/L\nPotassium\t4.1\tmmol/L",
      undefined,
      [["Date", "Test", "Result", "Flag", "Units"], ["04/02/2025", "Sodium", "133", "L", "mmol/L"], ["Potassium\t4.1\tmmol/L"]],
    ],
    ["an untitled column left empty stays untitled", "Test;Result;;Units\nKalium;4,1;;mmol/l", undefined, [["Test", "Result", "", "Units"], ["Kalium", "4,1", "", "mmol/l"]]],
  ])("%s", (_, text, kinds, lines) => {
    expect(delimitedLines(text, kinds)).toEqual(lines);
  });
});
