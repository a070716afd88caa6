import { describe, expect, it } from "vitest";
import { numberBoxText } from "./locale";
import { readTypedNumber, readTypedPair, requiredNumberProblem, typedNumberProblem } from "./typedNumber";

const LOCALES = ["en-US", "en-GB", "de-DE"] as const;
type Locale = (typeof LOCALES)[number];

// What each text reads as in each locale: a number, empty, or the start of the refusal.
type Expected = number | "empty" | { refused: string };
const COMMA = { refused: "Weight is written with a decimal point here" };
const NOT_A_NUMBER = { refused: "Weight must be a number" };
const UNCLEAR = { refused: "Weight: “1.234” could mean 1234 or 1,234; write it as one of these." };
const UNCLEAR_EN = { refused: "Weight: “1,234” could mean 1234 or 1.234; write it as one of these." };
const MISPLACED = { refused: "Weight: “1,234.5” has marks where neither a decimal mark nor thousands separators can stand" };
const UNCLEAR_1200 = { refused: "Weight: “1.200” could mean 1200 or 1,200; write it as one of these." };

const CASES: [string, Record<Locale, Expected>][] = [
  ["70.5", { "en-US": 70.5, "en-GB": 70.5, "de-DE": 70.5 }],
  ["70,5", { "en-US": COMMA, "en-GB": COMMA, "de-DE": 70.5 }],
  ["37,5", { "en-US": COMMA, "en-GB": COMMA, "de-DE": 37.5 }],
  ["1.234", { "en-US": 1.234, "en-GB": 1.234, "de-DE": UNCLEAR }],
  ["1,234", { "en-US": UNCLEAR_EN, "en-GB": UNCLEAR_EN, "de-DE": 1.234 }],
  ["1,234.5", { "en-US": 1234.5, "en-GB": 1234.5, "de-DE": MISPLACED }],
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

describe("the same texts where the decimal mark is a comma with blanks between thousands, or the Arabic decimal mark", () => {
  const MORE = ["fr-FR", "ar-EG", "fa-IR"] as const;
  const COMMA_HERE = { refused: "Weight is written with a decimal point here" };
  const cases: [string, Record<(typeof MORE)[number], Expected>][] = [
    ["70,5", { "fr-FR": 70.5, "ar-EG": COMMA_HERE, "fa-IR": COMMA_HERE }],
    ["70.5", { "fr-FR": 70.5, "ar-EG": 70.5, "fa-IR": 70.5 }],
    ["٧٠٫٥", { "fr-FR": 70.5, "ar-EG": 70.5, "fa-IR": 70.5 }],
    ["۷۰٫۵", { "fr-FR": 70.5, "ar-EG": 70.5, "fa-IR": 70.5 }],
    ["1.200", { "fr-FR": UNCLEAR_1200, "ar-EG": 1.2, "fa-IR": 1.2 }],
    ["1 200", { "fr-FR": 1200, "ar-EG": 1200, "fa-IR": 1200 }],
    ["١٬٢٠٠", { "fr-FR": { refused: "Weight: “١٬٢٠٠” has marks where" }, "ar-EG": 1200, "fa-IR": 1200 }],
    ["70 kg", { "fr-FR": NOT_A_NUMBER, "ar-EG": NOT_A_NUMBER, "fa-IR": NOT_A_NUMBER }],
  ];
  it.each(cases.flatMap(([typed, by]) => MORE.map((locale) => [typed, locale, by[locale]] as const)))("%j in %s", (typed, locale, expected) => {
    const reading = readTypedNumber(typed, locale);
    if (typeof expected === "number") return expect(reading).toEqual({ kind: "number", value: expected });
    expect(typedNumberProblem("Weight", typed, locale)?.startsWith((expected as { refused: string }).refused)).toBe(true);
  });

  it.each(MORE)("a stored number shown for editing in %s reads back as itself", (locale) => {
    for (const value of [1.234, 70.5, 120]) expect(readTypedNumber(numberBoxText(value, locale), locale)).toEqual({ kind: "number", value });
  });

  it("an out-of-range sentence writes what was read the way the locale writes numbers", () => {
    const glucose = { min: 1, max: 3000, symbol: "mg/dL" };
    expect(requiredNumberProblem("Glucose", "3500", glucose, "en-US")).toBe("Glucose must be between 1 and 3,000 mg/dL; 3,500 is outside that range.");
    expect(requiredNumberProblem("Glucose", "3500", glucose, "de-DE")).toBe("Glucose must be between 1 and 3.000 mg/dL; 3.500 is outside that range.");
    expect(requiredNumberProblem("Glucose", "0,5", glucose, "fr-FR")).toBe("Glucose must be between 1 and 3\u202F000 mg/dL; 0,5 is outside that range.");
    expect(requiredNumberProblem("Glucose", "٠٫٥", glucose, "ar-EG")).toBe("Glucose must be between 1 and 3,000 mg/dL; 0.5 is outside that range.");
  });
});

describe("a reading typed as two numbers with a slash between them", () => {
  it.each([
    ["120/80", "en-US", [120, 80]],
    [" 120 / 80 ", "de-DE", [120, 80]],
    ["١٢٠/٨٠", "ar-EG", [120, 80]],
    ["۱۲۰／۸۰", "fa-IR", [120, 80]],
    ["120,5/80", "fr-FR", [120.5, 80]],
    ["", "en-US", "empty"],
    ["120/", "en-US", "Blood pressure is written as two numbers with a slash between them (for example 120/80); “120/” is not."],
    ["120/80/70", "de-DE", "Blood pressure is written as two numbers with a slash between them (for example 120/80); “120/80/70” is not."],
    ["120-80", "en-US", "Blood pressure is written as two numbers with a slash between them (for example 120/80); “120-80” is not."],
    ["12O/80", "en-US", "Blood pressure must be a number; “12O” is not one."],
    ["120,5/80", "en-US", "Blood pressure is written with a decimal point here (for example 70.5); “120,5” has a comma."],
  ] as const)("%j in %s", (typed, locale, expected) => {
    const reading = readTypedPair(typed, locale);
    if (expected === "empty") return expect(reading).toEqual({ kind: "empty" });
    if (typeof expected !== "string") return expect(reading).toEqual({ kind: "pair", values: expected });
    expect(reading.kind === "refused" && reading.sentence("Blood pressure")).toBe(expected);
  });
});

describe("a number written with thousands separators, signs and marks as people in each locale type them", () => {
  const COMMA_HERE = "Dose is written with a decimal point here";
  const MISPLACED_AT = "has marks where neither a decimal mark nor thousands separators can stand";
  const NOT_ONE = "Dose must be a number";
  const UNCLEAR_AT = "could mean";
  it.each([
    ["1.234,5", "de-DE", 1234.5],
    ["1.234,5", "fr-FR", 1234.5],
    ["1.234,5", "en-US", MISPLACED_AT],
    ["1.234.567", "de-DE", 1234567],
    ["1.234.567", "en-GB", MISPLACED_AT],
    ["1,234,567", "en-US", 1234567],
    ["1,234,567", "de-DE", MISPLACED_AT],
    ["1,234.5", "en-GB", 1234.5],
    ["1,234", "en-US", UNCLEAR_AT],
    ["1.234", "de-DE", UNCLEAR_AT],
    ["12,345", "en-GB", UNCLEAR_AT],
    ["-12,345", "en-US", "Dose: “-12,345” could mean -12345 or -12.345; write it as one of these."],
    // Every blank separates thousands: a space, a no-break space, a narrow no-break space, a thin space, a figure space.
    ["1 234,5", "de-DE", 1234.5],
    ["1\u00A0234,5", "fr-FR", 1234.5],
    ["1\u202F234,5", "fr-FR", 1234.5],
    ["1\u2009234,5", "de-DE", 1234.5],
    ["1\u2007234", "en-GB", 1234],
    ["1\u202F234", "en-US", 1234],
    ["1 234.5", "de-DE", 1234.5],
    ["1 234,5", "en-US", COMMA_HERE],
    ["1 23", "de-DE", NOT_ONE],
    ["1 2345", "en-US", NOT_ONE],
    // Groups stand in threes after the first (in twos above the thousands where the locale writes so).
    ["12,34,567", "en-IN", 1234567],
    ["12,34,567", "en-US", MISPLACED_AT],
    ["1'234.5", "de-CH", 1234.5],
    ["1\u2019234.5", "de-CH", 1234.5],
    ["1,,234", "en-US", MISPLACED_AT],
    ["1,234,", "en-US", MISPLACED_AT],
    // A leading zero is no thousands group, so the mark after it is the decimal mark.
    ["0.123", "de-DE", 0.123],
    ["0,123", "en-US", COMMA_HERE],
    ["1234.567", "de-DE", 1234.567],
    ["12,34", "en-US", COMMA_HERE],
    // Signs: a plus, a hyphen, the minus sign, full-width ones; full-width marks.
    ["+70,5", "de-DE", 70.5],
    ["\u221270,5", "de-DE", -70.5],
    ["\u2212 70", "en-US", NOT_ONE],
    ["\uFF0D\uFF11\uFF12\uFF10\uFF0E\uFF15", "en-US", -120.5],
    ["\uFF11\uFF12\uFF10\uFF0C\uFF15", "de-DE", 120.5],
    ["+-5", "en-US", NOT_ONE],
    ["5-", "en-US", NOT_ONE],
    ["½", "en-US", NOT_ONE],
  ] as const)("%j in %s", (typed, locale, expected) => {
    const reading = readTypedNumber(typed, locale);
    if (typeof expected === "number") return expect(reading).toEqual({ kind: "number", value: expected });
    const sentence = typedNumberProblem("Dose", typed, locale) ?? "";
    expect(sentence).toContain(expected);
    expect(sentence).toContain(`“${typed.trim()}”`);
  });

  it.each(["en-US", "de-DE", "fr-FR", "de-CH", "en-IN"])("a refusal in %s shows the number written the way the locale reads it", (locale) => {
    const sentence = typedNumberProblem("Dose", "1,,234", locale) ?? "";
    const example = /for example ([^)]+)\)/.exec(sentence)?.[1] ?? "";
    expect(readTypedNumber(example, locale)).toEqual({ kind: "number", value: 1234.5 });
  });
});
