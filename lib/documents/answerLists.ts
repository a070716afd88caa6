// Splits a model answer into its first list (abnormal findings) and its
// second list (impression or diagnoses), one cleaned line per item.

const FIRST_HEADING = /^\s*(?:\*{1,2}\s*)?(?:first\b|abnormal findings)/i;
const SECOND_HEADING = /^\s*(?:\*{1,2}\s*)?(?:second\b|impression|diagnoses)/i;

const isHeading = (line: string) => FIRST_HEADING.test(line) || SECOND_HEADING.test(line);

export function cleanListLine(line: string): string {
  return line
    .replace(/^\s*[>*•·\-–—]*\s*/, "")
    // A list number is followed by "." or ")" and a blank; "4.1 mmol/L" is a value.
    .replace(/^\d+[.)]\s+/, "")
    .replace(/\*/g, "")
    .trim();
}

function listLines(part: readonly string[]): string[] {
  return part
    .slice(1)
    .map(cleanListLine)
    .filter((line) => line.length >= 4 && !isHeading(line));
}

export function splitAnswerLists(answer: string): { first: string[]; second: string[] } {
  const lines = answer.split(/\r?\n/);
  const firstAt = lines.findIndex((line) => FIRST_HEADING.test(line));
  const secondAt = lines.findIndex((line) => SECOND_HEADING.test(line));
  if (secondAt < 0) return { first: listLines(lines), second: [] };
  const firstPart = firstAt >= 0 && secondAt > firstAt ? lines.slice(firstAt, secondAt) : lines.slice(0, secondAt);
  return { first: listLines(firstPart), second: listLines(lines.slice(secondAt)) };
}
