import { describe, expect, it } from "vitest";
import type { PageToken } from "./pageLayout";
import { linesInReadingOrder, readingOrder } from "./readingOrder";

describe("right-to-left text in reading order", () => {
  it.each([
    ["a Hebrew word on a right-to-left page", "ןיבולגומה", "rtl", "המוגלובין"],
    ["a label and its colon", ":החיקל ךיראת", "rtl", "תאריך לקיחה:"],
    ["a name with a Latin code, read from the right", "A1c ןיבולגומה", "rtl", "המוגלובין A1c"],
    ["brackets inside a right-to-left run", "(םד)", "rtl", "(דם)"],
    ["a Hebrew name on a left-to-right page", "Patient: ןהכ הנד", "ltr", "Patient: דנה כהן"],
    ["Arabic letters in their printed shapes", "ﻦﻴﺑﻮﻠﻏﻮﻤﻴﻬﻟا", "rtl", "الهيموغلوبين"],
    // As a browser prints them: lam and alef in one glyph, with a hamza too.
    ["Arabic letters joined in one glyph", "ﺔﻴﺛﻼﺜﻟا", "rtl", "الثلاثية"],
    ["Arabic letters joined in one glyph with a hamza", "ﻦﻴﻣﻮﺒﻟﻷا", "rtl", "الألبومين"],
    ["a number and a unit", "12.0-16.0 g/dL", "rtl", "12.0-16.0 g/dL"],
  ] as const)("%s", (_, drawn, paragraph, read) => {
    expect(readingOrder(drawn, paragraph)).toBe(read);
  });

  const token = (x: number, str: string): PageToken => ({ x, y: 700, end: x + 40, str });

  it("reads a page of mostly right-to-left words from its right edge, its first column at the left", () => {
    const [line] = linesInReadingOrder([[token(100, "70-99"), token(200, "mg/dL"), token(300, "105"), token(400, "זוקולג")]], 0, 600);
    expect(line.map((cell) => cell.str)).toEqual(["גלוקוז", "105", "mg/dL", "70-99"]);
    expect(line.map((cell) => cell.x)).toEqual([160, 260, 360, 460]);
  });

  it("reads the words of a right-to-left phrase drawn as texts of their own from the right, keeping texts a column apart", () => {
    const word = (x: number, str: string): PageToken => ({ x, y: 700, end: x + 5 * str.length, str });
    const lines = [[token(50, "Referring doctor:"), word(100, "دادح"), word(123, "يماس")], [token(50, "Patient name, ward"), word(200, "ןהכ"), word(300, "הנד")]];
    expect(linesInReadingOrder(lines, 0, 600).map((line) => line.map((cell) => [cell.str, cell.x]))).toEqual([
      [["Referring doctor:", 50], ["سامي حداد", 100]],
      [["Patient name, ward", 50], ["כהן", 200], ["דנה", 300]],
    ]);
  });

  it("leaves a left-to-right page where it stands", () => {
    const lines = [[token(50, "Patient:"), token(120, "ןהכ הנד")], [token(50, "Glucose"), token(200, "105")]];
    expect(linesInReadingOrder(lines, 0, 600)).toEqual([[lines[0][0], { ...lines[0][1], str: "דנה כהן" }], lines[1]]);
  });
});
