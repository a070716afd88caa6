// Which printed units the reader can place: the table's spellings, and
// spellings it lacks made of the words units are made of. An OCR's slip
// ("ng/dk", "mg/dI") is none, and the row printing it is held.
import { describe, expect, it } from "vitest";
import { isPlacedUnit } from "./units";

describe("placing a printed unit", () => {
  it.each([
    ["mg/dL", true],
    ["x10^9/L", true],
    ["AU/mL", true],
    ["S/CO", true],
    ["/100 WBC", true],
    ["U/g Hb", true],
    ["mkat/L", true],
    ["мкмоль/л", true],
    ["тыс/мкл", true],
    // Counts by a power of ten, in thousands or millions, and rates per hour, as reports across Europe print them.
    ["10^9/л", true],
    ["E9/l", true],
    ["*10^3/µL", true],
    ["tys/µl", true],
    ["Tsd./µl", true],
    ["mIE/L", true],
    ["milhões/mm³", true],
    ["T/L", true],
    ["Т/л", true],
    ["х10*9/л", true],
    ["мм/ч", true],
    ["мкМО/мл", true],
    ["log copies/mL", true],
    ["Index", true],
    ["ug/mL FEU", true],
    ["ng/mL DDU", true],
    ["nmol/", false],
    ["ng/dk", false],
    ["mg/dI", false],
    ["mmol/I", false],
    ["g/dk", false],
    ["pg/rnL", false],
    // A word of no unit's letters, as an OCR reads "U/l" ("UN"), placed by no slash.
    ["UN", false],
    ["fL", true],
    ["mmHg", true],
  ])("%s: %s", (unit, placed) => {
    expect(isPlacedUnit(unit)).toBe(placed);
  });
});
