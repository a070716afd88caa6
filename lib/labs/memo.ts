// Lab reports repeat the same texts (units, flags, dates, titles) row after
// row and page after page, and several layouts read the same lines: a pure
// reading of a text is worked out once and remembered, up to a bound, after
// which the memory starts afresh.
const LIMIT = 4096;
// Stands for an answer of undefined, so that one look tells a remembered answer from none.
const NOTHING = Symbol("nothing");

/** `read`, remembering its answer for each text it was given. */
export function memoized<T>(read: (text: string) => T): (text: string) => T {
  const known = new Map<string, T | typeof NOTHING>();
  return (text) => {
    const remembered = known.get(text);
    if (remembered !== undefined) return remembered === NOTHING ? (undefined as T) : remembered;
    if (known.size >= LIMIT) known.clear();
    const answer = read(text);
    known.set(text, answer === undefined ? NOTHING : answer);
    return answer;
  };
}
