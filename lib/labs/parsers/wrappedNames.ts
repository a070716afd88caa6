// A long test name wrapped over two lines without brackets ("Alkaline" over
// "Phosphatase 88 U/L 40-129", "Thyroid Stimulating" over "Hormone (TSH)
// 2.1 mIU/L"). A line of words above a row is the start of its name only
// when it reads as one: it ends on a word that names no test alone (an
// adjective such as "Alkaline", "Stimulating", "Total"), or the row's name
// starts with the head word of a test name ("Phosphatase", "Count"). A
// section title ("Liver Function", "THYROID") or a test's own name above
// its short form ("Hemoglobin" over "Hgb 13.2 g/dL") is no part of it.

// Titles of a report's sections and panels.
export const PANEL_WORDS =
  /\b(?:panel|profile|cbc|cmp|bmp|count|differential|diff|urinalysis|chemistry|biochemistry|hematology|haematology|lipids?|metabolic|function|studies|coagulation|electrolytes|serology|immunology|endocrinology|screen|labs?|tests?|results|markers)\b/i;
const SECTION_WORDS =
  /^(?:thyroid|liver|kidney|renal|hepatic|cardiac|heart|diabetes|iron|urine|blood|inflammation|anemia|anaemia|bone|pancreas|allergy|hormones?|vitamins?|minerals?|general|routine|other)$/i;

// Words that start a name and end none: adjectives and the modifiers of a test name.
const NAME_START_WORD =
  /(?:ine|ing|ate|yl|ic|ar|al|ed|ive|ous|ble|ent|ant)$|^(?:free|total|serum|plasma|fasting|random|direct|indirect|mean|red|white|cell|blood|c-reactive|high|low|non-hdl|ldl|hdl|vitamin|gamma|alpha|beta|anti)$/i;
// Head words a wrapped name's second line starts with.
const HEAD_WORDS =
  /^(?:phosphatase|hormone|aminotransferase|transaminase|transferase|transpeptidase|dehydrogenase|kinase|antigen|antibod(?:y|ies)|rate|width|volume|count|concentration|clearance|protein|peptide|factor|time|ratio|saturation|capacity|index|globulin|hemoglobin|haemoglobin|cholesterol|acid|binding|distribution|filtration|corpuscular|stimulating|esterase|albumin)\b/i;

const isCaps = (text: string) => /\p{Lu}{2}/u.test(text) && text === text.toUpperCase();

/** Whether a line of words is a section's title, not a part of a name. */
export function isSectionHeading(line: string): boolean {
  const text = line.trim();
  return PANEL_WORDS.test(text) || SECTION_WORDS.test(text);
}

/** Whether the line of words `above` is the start of the name `name` of the row below it. */
export function startsWrappedName(above: string, name: string): boolean {
  const text = above.trim();
  const words = text.split(/\s+/);
  if (words.length > 4 || !words.every((word) => /^\p{L}[\p{L}'-]*$/u.test(word)) || isSectionHeading(text)) return false;
  // A title in capitals over rows in small letters is the section's.
  if (isCaps(text) && !isCaps(name)) return false;
  return NAME_START_WORD.test(words[words.length - 1]) || HEAD_WORDS.test(name.trim());
}
