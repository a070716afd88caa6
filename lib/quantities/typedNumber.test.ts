import { describe, expect, it } from "vitest";
import { numberBoxText, readTypedNumber, requiredNumberProblem, typedNumberProblem } from "./typedNumber";

const LOCALES = ["en-US", "en-GB", "de-DE"] as const;
type Locale = (typeof LOCALES)[number];

// What each text reads as in each locale: a number, empty, or the start of the refusal.
type Expected = number | "empty" | { refused: string };
const COMMA = { refused: "Weight is written with a decimal point here" };
const NOT_A_NUMBER = { refused: "Weight must be a number" };
const UNCLEAR = { refused: "Weight: “1.234” could mean a thousand and more or a decimal" };
const MARKS = { refused: "Weight takes one decimal mark and no thousands separators" };

const CASES: [string, Record<Locale, Expected>][] = [
  ["70.5", { "en-US": 70.5, "en-GB": 70.5, "de-DE": 70.5 }],
  ["70,5", { "en-US": COMMA, "en-GB": COMMA, "de-DE": 70.5 }],
  ["37,5", { "en-US": COMMA, "en-GB": COMMA, "de-DE": 37.5 }],
  ["1.234", { "en-US": 1.234, "en-GB": 1.234, "de-DE": UNCLEAR }],
  ["1,234", { "en-US": COMMA, "en-GB": COMMA, "de-DE": 1.234 }],
  ["1,234.5", { "en-US": MARKS, "en-GB": MARKS, "de-DE": MARKS }],
  ["0x10", { "en-US": NOT_A_NUMBER, "en-GB": NOT_A_NUMBER, "de-DE": NOT_A_NUMBER }],
  ["1e3", { "en-US": NOT_A_NUMBER, "en-GB": NOT_A_NUMBER, "de-DE": NOT_A_NUMBER }],
  ["abc", { "en-US": NOT_A_NUMBER, "en-GB": NOT_A_NUMBER, "de-DE": NOT_A_NUMBER }],
  ["12 0", { "en-US": NOT_A_NUMBER, "en-GB": NOT_A_NUMBER, "de-DE": NOT_A_NUMBER }],
  [".", { "en-US": NOT_A_NUMBER, "en-GB": NOT_A_NUMBER, "de-DE": NOT_A_NUMBER }],
  ["-", { "en-US": NOT_A_NUMBER, "en-GB": NOT_A_NUMBER, "de-DE": NOT_A_NUMBER }],
  ["Infinity", { "en-US": NOT_A_NUMBER, "en-GB": NOT_A_NUMBER, "de-DE": NOT_A_NUMBER }],
  // Arabic-Indic, Extended Arabic-Indic with the Arabic decimal mark, Devanagari, full-width.
  ["١٢٠", { "en-US": 120, "en-GB": 120, "de-DE": 120 }],
  ["۳۷٫۵", { "en-US": 37.5, "en-GB": 37.5, "de-DE": 37.5 }],
  ["९८.६", { "en-US": 98.6, "en-GB": 98.6, "de-DE": 98.6 }],
  ["１２０", { "en-US": 120, "en-GB": 120, "de-DE": 120 }],
  [" 120 ", { "en-US": 120, "en-GB": 120, "de-DE": 120 }],
  ["−3", { "en-US": -3, "en-GB": -3, "de-DE": -3 }],
  ["-0,5", { "en-US": COMMA, "en-GB": COMMA, "de-DE": -0.5 }],
  [".5", { "en-US": 0.5, "en-GB": 0.5, "de-DE": 0.5 }],
  ["", { "en-US": "empty", "en-GB": "empty", "de-DE": "empty" }],
];

describe("a number box reads what was typed the way the browser's locale writes numbers", () => {
  it.each(CASES.flatMap(([typed, by]) => LOCALES.map((locale) => [typed, locale, by[locale]] as const)))("%j in %s", (typed, locale, expected) => {
    const reading = readTypedNumber(typed, locale);
    if (expected === "empty") expect(reading).toEqual({ kind: "empty" });
    else if (typeof expected === "number") expect(reading).toEqual({ kind: "number", value: expected });
    else {
      expect(reading.kind).toBe("refused");
      const sentence = typedNumberProblem("Weight", typed, locale) ?? "";
      expect(sentence.startsWith(expected.refused)).toBe(true);
      // The sentence names the field and quotes what was typed.
      expect(sentence).toContain(`“${typed.trim()}”`);
    }
  });

  it.each(LOCALES)("a stored number shown for editing in %s reads back as itself", (locale) => {
    for (const value of [1.234, 70.5, 120, -0.25, 0.000001]) {
      expect(readTypedNumber(numberBoxText(value, locale), locale)).toEqual({ kind: "number", value });
    }
  });

  it("a required box says it is needed, refuses what is no number, and says what was read outside the range", () => {
    const days = { min: 1, max: 365, symbol: "days" };
    expect(requiredNumberProblem("Lasts", " ", days, "en-US")).toBe("Lasts is needed.");
    expect(requiredNumberProblem("Lasts", "0x10", days, "en-US")).toBe("Lasts must be a number; “0x10” is not one.");
    expect(requiredNumberProblem("Lasts", "400", days, "en-US")).toBe("Lasts must be between 1 and 365 days; 400 is outside that range.");
    expect(requiredNumberProblem("Lasts", "3", days, "en-US")).toBeUndefined();
  });
});
