// Tidies the text a PDF reader gives: splits words that layout glued
// together (without breaking units such as mg/dL or words such as mRNA),
// repairs words it tends to break, and evens out white space.

// Word edges for the protected tokens; µ counts as a letter here. A unit may
// follow its value without a blank ("19mg/dL"), so a digit may come before it.
const BEFORE = "(?<![A-Za-z0-9_µ])";
const UNIT_BEFORE = "(?<![A-Za-z_µ])";
const AFTER = "(?![A-Za-z0-9_µ])";

const PROTECTED_TOKENS = [
  new RegExp(
    UNIT_BEFORE +
      "(?:mg|mcg|ug|µg|ng|pg|g|kg|mL|dL|L|IU|mIU|µIU|uIU|mEq|mol|mmol|µmol|umol|cells|copies|x10\\^\\d+)" +
      "/(?:dL|mL|L|min|µL|uL|day|hr|hour)" +
      AFTER,
    "g",
  ),
  new RegExp(UNIT_BEFORE + "(?:mEq|mIU|µIU|uIU|mOsm|mAU|mU|mmHg)" + AFTER, "g"),
  // Lab names whose case is part of the name.
  new RegExp(BEFORE + "(?:pH|eGFR|Ig[ADEGM]|pCO2|pO2)" + AFTER, "g"),
  new RegExp(BEFORE + "(?:ds|ss|m|mi|si|sn|t|r|nc|lnc|sg|circ|mt|cf|gu|lc)(?:DNA|RNA)" + AFTER, "g"),
];

const MARK = "__QUORV_PROTECT__";
const PLACEHOLDER = new RegExp(MARK + "(\\d+)" + MARK, "g");

const BROKEN_WORDS: ReadonlyArray<[string, string]> = [
  ["pinoussofft", "spinous soft"],
  ["thoracolumbar", "thoracolumbar"],
  ["Iordosis", "lordosis"],
  ["kyphosi s", "kyphosis"],
  ["interverte bral", "intervertebral"],
  ["foramin al", "foraminal"],
  ["desicc ation", "desiccation"],
  ["spondyloli sthesis", "spondylolisthesis"],
  ["spondy losis", "spondylosis"],
  ["osteo phyte", "osteophyte"],
  ["steno sis", "stenosis"],
  ["herni ation", "herniation"],
  ["radic ulopathy", "radiculopathy"],
  ["myelo pathy", "myelopathy"],
  ["neuro foraminal", "neuroforaminal"],
];

const BROKEN_WORD_PATTERNS = BROKEN_WORDS.map(
  ([found, replacement]) => [new RegExp(found.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"), "gi"), replacement] as const,
);

export function cleanPdfText(text: string): string {
  const kept: string[] = [];
  let cleaned = text;
  for (const pattern of PROTECTED_TOKENS) {
    cleaned = cleaned.replace(pattern, (match) => MARK + (kept.push(match) - 1) + MARK);
  }
  cleaned = cleaned.replace(/([a-z])([A-Z])/g, "$1 $2");
  cleaned = cleaned.replace(PLACEHOLDER, (_, index: string) => kept[Number(index)]);
  for (const [pattern, replacement] of BROKEN_WORD_PATTERNS) cleaned = cleaned.replace(pattern, replacement);
  return cleaned
    .replace(/\s+([.,;:!?])/g, "$1")
    .replace(/[ \t]+/g, " ")
    .replace(/\r\n/g, "\n")
    .replace(/\n{3,}/g, "\n\n")
    .trim();
}
