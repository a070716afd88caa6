// Lab reports repeat the same texts (units, flags, dates, titles) row after
// row and page after page, and several layouts read the same lines: a pure
// reading of a text is worked out once and remembered, up to a bound, after
// which the memory starts afresh.
const LIMIT = 4096;

/** `read`, remembering its answer for each text it was given. */
export function memoized<T>(read: (text: string) => T): (text: string) => T {
  const known = new Map<string, T>();
  return (text) => {
    const remembered = known.get(text);
    if (remembered !== undefined || known.has(text)) return remembered as T;
    if (known.size >= LIMIT) known.clear();
    const answer = read(text);
    known.set(text, answer);
    return answer;
  };
}
