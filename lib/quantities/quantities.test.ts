import { describe, expect, it } from "vitest";
import { boundsOf, measureText, type QuantityId } from "./quantities";

describe("a number as the app shows its measure", () => {
  it.each<[number, QuantityId | null, string | undefined, string]>([
    [98.55000000000001, "temperature", "F", "98.6"],
    [(37 * 9) / 5 + 32, "temperature", "F", "98.6"],
    [98, "temperature", "F", "98"],
    [155 / 2.20462, "weight", "kg", "70.3"],
    [1550, "weight", "lb", "1550"],
    [126.00000000000001, "glucose", "mg/dL", "126"],
    [7.000000000000001, "glucose", "mmol/L", "7"],
    [72.00000000000001, "heartRate", undefined, "72"],
    [-0.04, "scale", undefined, "0"],
    [0.1 + 0.2, null, undefined, "0.3"],
    [1 / 3, null, undefined, "0.33"],
  ])("%s (%s %s) prints %s", (value, quantity, unit, text) => {
    expect(measureText(value, quantity ? boundsOf(quantity, unit) : undefined)).toBe(text);
  });
});
