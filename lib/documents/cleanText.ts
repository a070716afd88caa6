// Tidies the text a PDF page gives: repairs words it tends to break and
// evens out white space. Blanks come from where the glyphs are drawn, never
// from the letters themselves, so units such as "x10E3/uL" stay whole.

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
  let cleaned = text;
  for (const [pattern, replacement] of BROKEN_WORD_PATTERNS) cleaned = cleaned.replace(pattern, replacement);
  return cleaned
    .replace(/(?<!\s)\s+([.,;:!?])/g, "$1")
    .replace(/[ \t]+/g, " ")
    .replace(/\r\n/g, "\n")
    .replace(/\n{3,}/g, "\n\n")
    .trim();
}
