import { describe, expect, it } from "vitest";
import { MAX_PARSE_CHARS, SmartTextParser } from "./smartTextParser";
import { PROVIDER_PARSER_CONFIG, cleanName, formatPhone } from "./providerPatterns";

const parser = new SmartTextParser(PROVIDER_PARSER_CONFIG);
const values = (text: string) => Object.fromEntries(Object.entries(parser.parse(text).data).map(([field, f]) => [field, f.value]));

describe("provider text parser", () => {
  it.each([
    ["Smith, John MD", { name: "John Smith" }],
    ["Phone: 555-123-4567 Fax: 555-987-6543", { phone: "(555) 123-4567", fax: "(555) 987-6543" }],
    ["Call 555-123-4567 ext 204", { phone: "(555) 123-4567 ext. 204" }],
    ["Seattle, WA 98101", { city: "Seattle", state: "WA", zipCode: "98101" }],
    ["Visit www.example-clinic.org today", { website: "https://www.example-clinic.org" }],
    ["Jane Marie Doe, MD, PhD Cardiology", { name: "Jane Marie Doe", specialty: "Cardiology" }],
    ["Dr. Alan Grant, Accepting New Patients", { name: "Alan Grant", acceptsNewPatients: "Yes" }],
    // A labelled number goes to its label, whichever comes first.
    ["F: 555-987-6543 T: 555-123-4567", { phone: "(555) 123-4567", fax: "(555) 987-6543" }],
    ["Fax: 555-987-6543", { fax: "(555) 987-6543" }],
    ["Fax 555.987.6543  Tel 555.123.4567", { phone: "(555) 123-4567", fax: "(555) 987-6543" }],
    ["P. 555-123-4567 F. 555-987-6543", { phone: "(555) 123-4567", fax: "(555) 987-6543" }],
    ["Facsimile: (555) 987-6543\n(555) 123-4567", { phone: "(555) 123-4567", fax: "(555) 987-6543" }],
    // A negated phrase never reads as its positive.
    ["Dr. Alan Grant, Not Accepting New Patients", { name: "Alan Grant", acceptsNewPatients: "No" }],
    ["Alan Grant, MD — currently not accepting new patients", { name: "Alan Grant", acceptsNewPatients: "No" }],
    ["Dr. Alan Grant, No longer taking new patients", { name: "Alan Grant", acceptsNewPatients: "No" }],
    ["Dr. Alan Grant, Closed to New Patients", { name: "Alan Grant", acceptsNewPatients: "No" }],
  ])("%s", (text, expected) => {
    expect(values(text)).toEqual(expected);
  });

  it("scores and reports the whole parse", () => {
    const result = parser.parse("Smith, John MD");
    expect(result).toMatchObject({ success: true, confidence: 0.85, errors: [], truncated: false });
    expect(result.data.name).toMatchObject({ source: "name_lastname_first_with_credentials", originalText: "Smith, John MD" });
  });

  const CARD =
    "Dr. Maria Lopez, MD\nInternal Medicine\nRiverside Medical Group\nPhone: (206) 555-0100\n123 Main Street, Suite 100\nSeattle, WA 98101\nFax: 206.555.0199\nhttps://riverside.example/lopez";

  it("parses a real-looking paste and leaves the rest unparsed", () => {
    const result = parser.parse(CARD);
    expect(Object.fromEntries(Object.entries(result.data).map(([k, f]) => [k, f.value]))).toMatchObject({
      name: "Maria Lopez",
      phone: "(206) 555-0100",
      fax: "(206) 555-0199",
      specialty: "Internal Medicine",
      website: "https://riverside.example/lopez",
      address: "123 Main Street, Suite 100 Seattle, WA 98101",
      organization: "Riverside Medical Group",
    });
    expect(result.success).toBe(true);
  });

  it("calls a parse without a name partial but keeps its fields", () => {
    const result = parser.parse("Phone: 555-123-4567");
    expect(result.success).toBe(false);
    expect(result.data.phone.value).toBe("(555) 123-4567");
  });

  it("reads at most 20,000 characters of a paste full of digits, and says so", () => {
    const result = parser.parse("Smith, John MD " + "7".repeat(50_000));
    expect(result.truncated).toBe(true);
    expect(result.data.name.value).toBe("John Smith");
    expect(parser.parse("1".repeat(MAX_PARSE_CHARS)).truncated).toBe(false);
  });

  // Runs the name and organisation patterns used to backtrack over for seconds.
  const WORDS = ["Lorem", "Ipsum", "Dolor", "Sitamet", "Consect", "Adipis", "Tempor", "Magna", "Aliqua"];
  const filler = (length: number, make: (i: number) => string) => Array.from({ length }, (_, i) => make(i)).join("");
  it.each([
    ["capitalised words without punctuation", filler(2200, (i) => WORDS[i % WORDS.length] + " ") + "Ending."],
    ["one endless word", "B" + "e".repeat(18_000)],
    ["single capitals", filler(9000, () => "A ") + "A."],
  ])("finds the card's fields after %s", (_name, lead) => {
    expect(lead.length + CARD.length).toBeLessThanOrEqual(MAX_PARSE_CHARS);
    expect(values(`${lead}\n${CARD}`)).toEqual(values(CARD));
  });

  it("names an unknown pattern", () => {
    expect(() => parser.testPattern("x", "nope")).toThrow("Pattern nope not found");
    expect(parser.testPattern("Fax: 555 987 6543", "fax_number")).toEqual(["(555) 987-6543"]);
  });

  it("collects a failing pattern's error and goes on", () => {
    const broken = new SmartTextParser({
      ...PROVIDER_PARSER_CONFIG,
      patterns: [{ name: "bad", field: "x", confidence: 1, priority: 99, regex: /(.+)/g, transform: () => { throw new Error("boom"); } }, ...PROVIDER_PARSER_CONFIG.patterns],
    });
    const result = broken.parse("Smith, John MD");
    expect(result.errors).toEqual(["Pattern bad failed: boom"]);
    expect(result.data.name.value).toBe("John Smith");
  });

  it.each([
    ["Dr. John Smith Jr., MD", "John Smith"],
    ["Joshua Papa", "Joshua Papa"],
    ["Amy Lee, FNP-BC, APRN", "Amy Lee"],
  ])("cleanName(%s)", (raw, name) => expect(cleanName(raw)).toBe(name));

  it.each([
    ["1-555-123-4567", "(555) 123-4567"],
    ["555 1234", "555 1234"],
  ])("formatPhone(%s)", (raw, phone) => expect(formatPhone(raw)).toBe(phone));
});
