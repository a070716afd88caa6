// A report's lines give their results in the order the results were read,
// so the result a line gave is looked for from the one after the result
// the line before gave: a long report is not searched whole for each line.

/** Whether some item passes `test` on a text, asked of text after text, each search starting after the item last found. */
export function searchFromLast<T>(items: readonly T[], test: (item: T, text: string) => boolean): (text: string) => boolean {
  let next = 0;
  return (text) => {
    for (let step = 0; step < items.length; step++) {
      const at = (next + step) % items.length;
      if (!test(items[at], text)) continue;
      next = at + 1;
      return true;
    }
    return false;
  };
}
