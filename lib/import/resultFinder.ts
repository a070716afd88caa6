// Whether a line of a report prints one of the results read from it, its
// name and its value. A long report is not searched whole for each line:
// most rows print their value as a word of its own, so the results of that
// value are asked first; and lines give their results in the order they were
// read, so the others are asked from the one after the result found last.

export type NamedValue = { name: string; value: string };

export type ResultFinder = {
  /** Whether the lower-cased line prints a result whose value is one of its words. */
  beside: (lower: string) => boolean;
  /** The results the lower-cased line prints so, each once. */
  allBeside: (lower: string) => NamedValue[];
  /** Whether the lower-cased line prints any result's name and value. */
  anywhere: (lower: string) => boolean;
};

// A name stands in a line as words of its own, not inside a longer name
// ("mch" in "mchc"); a value as a number of its own, not inside a range
// ("33.0" in "26.6-33.0"), though a flag may follow it at once ("92h").
const NAME_WORD = /[\p{L}\p{N}]/u;
const NUMBER_BEFORE = /[\p{L}\p{N}.,\-–—/:]/u;
const NUMBER_AFTER = /[\p{N}.,\-–—/:]/u;

// Nor is a limit of a range set with blanks about its dash ("0.1 - 1.2", "4 to 10").
const RANGE_AFTER = /^\s*(?:[-–—]|to\s)\s*-?\d/;
const RANGE_BEFORE = /\d\s*(?:[-–—]|\sto)\s*$/;
const LOOK = 12;
const limitOfRange = (line: string, at: number, end: number) => RANGE_AFTER.test(line.slice(end, end + LOOK)) || RANGE_BEFORE.test(line.slice(Math.max(0, at - LOOK), at));

function standsAlone(line: string, part: string, before: RegExp, after: RegExp, inRange?: typeof limitOfRange): boolean {
  if (part === "") return false;
  for (let at = line.indexOf(part); at >= 0; at = line.indexOf(part, at + 1)) {
    const [preceding, following] = [line[at - 1], line[at + part.length]];
    const alone = (preceding === undefined || !before.test(preceding)) && (following === undefined || !after.test(following));
    if (alone && !inRange?.(line, at, at + part.length)) return true;
  }
  return false;
}

/** Whether the lower-cased line prints the lower-cased name as words of its own. */
export const printsName = (line: string, name: string) => standsAlone(line, name, NAME_WORD, NAME_WORD);
/** Whether the lower-cased line prints the lower-cased value as a value of its own. */
export const printsValue = (line: string, value: string) => standsAlone(line, value, NUMBER_BEFORE, NUMBER_AFTER, limitOfRange);

const printed = (result: NamedValue, lower: string) => printsValue(lower, result.value) && printsName(lower, result.name);

/** A finder over results of lower-cased names and values. */
export function resultFinder(results: readonly NamedValue[]): ResultFinder {
  const byValue = new Map<string, NamedValue[]>();
  for (const result of results) {
    const same = byValue.get(result.value);
    if (same) same.push(result);
    else byValue.set(result.value, [result]);
  }
  let next = 0;
  const besideIt = (lower: string) => (result: NamedValue) => printsName(lower, result.name) && printsValue(lower, result.value);
  return {
    beside: (lower) => lower.split(/\s+/).some((word) => byValue.get(word)?.some(besideIt(lower))),
    allBeside: (lower) => [...new Set(lower.split(/\s+/).flatMap((word) => byValue.get(word)?.filter(besideIt(lower)) ?? []))],
    anywhere(lower) {
      for (let step = 0; step < results.length; step++) {
        const at = (next + step) % results.length;
        if (!printed(results[at], lower)) continue;
        next = at + 1;
        return true;
      }
      return false;
    },
  };
}
