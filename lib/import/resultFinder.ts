// Whether a line of a report prints one of the results read from it, its
// name and its value. A long report is not searched whole for each line:
// most rows print their value as a word of its own, so the results of that
// value are asked first; and lines give their results in the order they were
// read, so the others are asked from the one after the result found last.

export type NamedValue = { name: string; value: string };

export type ResultFinder = {
  /** Whether the lower-cased line prints a result whose value is one of its words. */
  beside: (lower: string) => boolean;
  /** Whether the lower-cased line prints any result's name and value. */
  anywhere: (lower: string) => boolean;
};

const printed = (result: NamedValue, lower: string) => lower.includes(result.value) && lower.includes(result.name);

/** A finder over results of lower-cased names and values. */
export function resultFinder(results: readonly NamedValue[]): ResultFinder {
  const byValue = new Map<string, NamedValue[]>();
  for (const result of results) {
    const same = byValue.get(result.value);
    if (same) same.push(result);
    else byValue.set(result.value, [result]);
  }
  let next = 0;
  return {
    beside: (lower) => lower.split(/\s+/).some((word) => byValue.get(word)?.some((result) => lower.includes(result.name))),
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
