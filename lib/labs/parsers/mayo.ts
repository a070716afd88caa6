// Results printed as a names line, a "Normal range:" line (one or two
// ranges) and a values line. The row reader builds each result, keeping the
// range as printed.
import type { ParsedLabResult } from "../labResult";
import type { NameGate } from "../personalInfo";
import { allMatches } from "../matches";
import { readRow } from "./rowReader";
import { tooShortForName } from "./furniture";

export const NORMAL_RANGE = "Normal range:";

const RANGE = /Normal range:\s*(\d+(?:\.\d+)?\s*-\s*\d+(?:\.\d+)?\s*[A-Za-zµ%]+(?:\(\d+\))?(?:\/[A-Za-z0-9µ%()]+)*)/g;
const VALUE = /(\d+(?:\.\d+)?)(?:\s*(Low|High)\b)?/gi;
const NOT_NAMES = /^(?:Results|Name:|Collected|Ordering|Specimens)/;

function tidyLines(text: string): string[] {
  return text
    .replace(/---\s*Page\s+\d+\s*---/gi, "\n")
    .replace(/^\d+\/\d+\/\d+,.*$/gm, "")
    .replace(/^https?:\/\/.*$/gm, "")
    .replace(/^.*\d\.\.\d.*$/gm, "")
    .replace(/^[A-Za-z]\d{2}\s+[A-Za-z]\.\..*$/gm, "")
    .replace(/\n{3,}/g, "\n\n")
    .split("\n")
    .filter((line) => line.trim());
}

export function parseMayo(text: string, gate: NameGate): ParsedLabResult[] {
  const lines = tidyLines(text);
  const results: ParsedLabResult[] = [];
  lines.forEach((line, index) => {
    if (!line.includes(NORMAL_RANGE)) return;
    const ranges = allMatches(RANGE, line);
    const namesLine = lines[index - 1]?.trim();
    if (!namesLine || NOT_NAMES.test(namesLine) || ranges.length === 0 || ranges.length > 2) return;
    const values = allMatches(VALUE, lines[index + 1] ?? "");
    let names = [namesLine];
    if (ranges.length === 2) {
      const words = namesLine.split(/\s+/);
      const firstCount = Math.max(1, Math.floor(words.length / 2));
      names = [words.slice(0, firstCount).join(" "), words.slice(firstCount).join(" ")];
    }
    ranges.forEach((range, position) => {
      const name = names[position]?.trim() ?? "";
      const found = values[position];
      if (tooShortForName(name) || gate.blocked(name) || !found) return;
      const cells = [
        { text: found[0], role: "value" as const },
        { text: range[1], role: "range" as const },
      ];
      const read = readRow({ name, cells, printed: `${name} ${found[0]} ${range[1]}`, layout: "text" });
      if (read) results.push({ ...read, context: `Normal range format: ${name} = ${found[0]} (${range[0]})` });
    });
  });
  return results;
}
