import { describe, expect, it } from "vitest";
import { canStore, type ReviewLab } from "./saveGate";
import { typedLabChange, typedLabReference, typedLabValue } from "./typedLab";

describe("a value typed into the lab review", () => {
  // [typed, locale, the number kept (null: kept as text only), the start of the refusal]
  it.each<[string, string, number | null, string?]>([
    ["5,4", "de-DE", 5.4],
    ["5,4", "fr-FR", 5.4],
    ["5,4", "en-US", null, "Value is written with a decimal point here"],
    ["1,200", "en-US", null, "Value: “1,200” could mean 1200 or 1.200; write it as one of these."],
    ["1,200.5", "en-US", 1200.5],
    ["1.200", "de-DE", null, "Value: “1.200” could mean 1200 or 1,200; write it as one of these."],
    ["١٢٫٥", "ar-EG", 12.5],
    ["<0,5", "de-DE", 0.5],
    ["≥ 60", "en-US", 60],
    ["5.4 mmol/L", "en-US", null, "Value must be a number"],
    ["0x10", "en-US", null, "Value must be a number"],
    ["1e3", "de-DE", null, "Value must be a number"],
    ["Positive", "de-DE", null],
    ["1:80", "en-US", null],
    ["2+", "en-US", null],
    ["", "en-US", null],
  ])("%j in %s", (typed, locale, value, refusal) => {
    const read = typedLabValue(typed, locale);
    expect(read.value).toBe(value);
    if (refusal) expect(read.problem?.startsWith(refusal)).toBe(true);
    else expect(read.problem).toBeUndefined();
  });
});

describe("a reference range typed into the lab review", () => {
  it.each<[string, string, { low: number | null; high: number | null }, string?]>([
    ["3,5-5,1", "de-DE", { low: 3.5, high: 5.1 }],
    ["3,5 – 5,1 mmol/L", "fr-FR", { low: 3.5, high: 5.1 }],
    ["3.5-5.1", "de-DE", { low: 3.5, high: 5.1 }],
    ["3.5 to 5.1", "en-US", { low: 3.5, high: 5.1 }],
    ["٣٫٥-٥٫١", "ar-EG", { low: 3.5, high: 5.1 }],
    ["<200", "en-US", { low: null, high: 200 }],
    ["> 0,5", "de-DE", { low: 0.5, high: null }],
    ["> or = 60", "en-US", { low: 60, high: null }],
    ["Negative", "de-DE", { low: null, high: null }],
    ["3,5-5,1", "en-US", { low: null, high: null }, "Reference range is written with a decimal point here"],
    ["150-1.200", "de-DE", { low: null, high: null }, "Reference range: “1.200” could mean 1200 or 1,200; write it as one of these."],
    ["150 000 – 400 000 /µL", "fr-FR", { low: 150000, high: 400000 }],
    ["150,000-400,000", "en-US", { low: null, high: null }, "Reference range: “150,000” could mean 150000 or 150.000; write it as one of these."],
    ["150-12", "en-US", { low: null, high: null }, "Ref Low (150) is above Ref High (12)"],
  ])("%j in %s", (typed, locale, limits, refusal) => {
    const read = typedLabReference(typed, locale);
    expect(read.limits).toEqual(limits);
    if (refusal) expect(read.problem?.startsWith(refusal)).toBe(true);
    else expect(read.problem).toBeUndefined();
  });
});

describe("a review row edited by typing", () => {
  const row: ReviewLab = {
    _id: "r1",
    _filename: "panel.pdf",
    _included: true,
    test_name: "Potassium",
    value: 4.1,
    value_text: "4.1",
    unit: "mmol/L",
    reference_low: 3.5,
    reference_high: 5.1,
    reference_text: "3.5-5.1",
    flag: "",
    is_abnormal: false,
    context: "Potassium 4.1 mmol/L 3.5-5.1",
    confidence: 1,
  };
  const typed = (lab: ReviewLab, box: "value" | "reference", text: string) => ({ ...lab, ...typedLabChange(lab, box, text, "en-US") });

  it("keeps what was typed, cannot be stored while a box is refused, and can once both are mended", () => {
    const refused = typed(typed(row, "value", "5,4"), "reference", "3,5-5,1");
    expect(refused).toMatchObject({ value_text: "5,4", value: null, reference_text: "3,5-5,1", reference_low: null, reference_high: null });
    expect(canStore(refused)).toBe(false);
    const valueMended = typed(refused, "value", "5.4");
    expect(canStore(valueMended)).toBe(false);
    const mended = typed(valueMended, "reference", "3.5-5.1");
    expect(mended).toMatchObject({ value: 5.4, reference_low: 3.5, reference_high: 5.1 });
    expect(canStore(mended)).toBe(true);
  });
});

describe("a review row's flag and typo mark after its value or range is typed", () => {
  // HbA1c read as 6.9 % against 4.0–5.6, flagged by the range alone.
  const read: ReviewLab = {
    _id: "r2",
    _filename: "panel.pdf",
    _included: true,
    test_name: "HbA1c",
    value: 6.9,
    value_text: "6.9",
    unit: "%",
    reference_low: 4,
    reference_high: 5.6,
    reference_text: "4.0-5.6",
    flag: "H",
    is_abnormal: true,
    context: "HbA1c 6.9 % 4.0-5.6",
    confidence: 1,
  };
  type Edit = [box: "value" | "reference", text: string];
  // [case, the row as read, edits in order, locale, flag after them]
  it.each<[string, Partial<ReviewLab>, Edit[], string, string]>([
    ["value corrected into range", {}, [["value", "5,4"]], "de-DE", ""],
    ["value corrected out of range", { value: 5.2, value_text: "5.2", flag: "", is_abnormal: false }, [["value", "6.9"]], "en-US", "H"],
    ["value corrected below range", {}, [["value", "3.1"]], "en-US", "L"],
    ["range corrected", {}, [["reference", "4.0-7.0"]], "en-US", ""],
    ["range made unreadable", {}, [["reference", "see note"]], "en-US", ""],
    ["printed flag, range corrected", { value: 5.2, value_text: "5.2" }, [["reference", "4.0-6.0"]], "en-US", "H"],
    ["printed flag, value corrected", { value: 5.2, value_text: "5.2" }, [["value", "5.3"]], "en-US", ""],
    ["printed flag, value typed back as printed", { value: 5.2, value_text: "5.2" }, [["value", "5.3"], ["value", "5.2 "]], "en-US", "H"],
    ["bound below the low limit", { reference_low: 0.5, reference_high: 5 }, [["value", "<0,5"]], "de-DE", "L"],
    ["bound under the high limit", {}, [["value", "<6"]], "en-US", ""],
    ["bound over the high limit", {}, [["value", "≥ 6"]], "en-US", "H"],
    ["word result corrected", { value: null, value_text: "Positive", flag: "ABNORMAL", reference_low: null, reference_high: null, reference_text: "Negative" }, [["value", "Negative"]], "en-US", ""],
    ["word result, range retyped", { value: null, value_text: "Positive", flag: "ABNORMAL", reference_low: null, reference_high: null, reference_text: "Negative" }, [["reference", "Neg"]], "en-US", "ABNORMAL"],
  ])("%s", (_case, asRead, edits, locale, flag) => {
    const row = edits.reduce<ReviewLab>((lab, [box, text]) => ({ ...lab, ...typedLabChange(lab, box, text, locale) }), { ...read, ...asRead });
    expect(row).toMatchObject({ flag, is_abnormal: flag !== "" });
  });

  it("asks to verify the value as it stands, and stops once it is mended", () => {
    const misread = typedLabChange(read, "value", "69", "en-US");
    expect(misread).toMatchObject({ needs_typo_check: true, typo_check_severity: "extreme" });
    expect(misread.typo_check_reason).toMatch(/^69 % is more than 5× the upper reference limit/);
    const mended = typedLabChange({ ...read, ...misread }, "value", "6.9", "en-US");
    expect(mended).toMatchObject({ flag: "H", needs_typo_check: undefined, typo_check_reason: undefined });
  });
});
