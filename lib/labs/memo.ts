// Lab reports repeat the same texts (units, flags, dates, titles) row after
// row and page after page, and several layouts read the same lines: a pure
// reading of a text is worked out once and remembered, up to a bound. At the
// bound, the answers since the last bound are kept and the older ones
// forgotten; an older answer asked again is kept anew, so what is asked over
// and over (units, flags, titles) stays known while one-off texts go.
const LIMIT = 4096;
// Stands for an answer of undefined, so that one look tells a remembered answer from none.
const NOTHING = Symbol("nothing");

type Answers<T> = Map<string, T | typeof NOTHING>;

/** `read`, remembering its answer for each text it was given. */
export function memoized<T>(read: (text: string) => T): (text: string) => T {
  let recent: Answers<T> = new Map();
  let older: Answers<T> = new Map();
  return (text) => {
    let answer = recent.get(text);
    if (answer === undefined) {
      answer = older.get(text);
      if (answer === undefined) {
        const found = read(text);
        answer = found === undefined ? NOTHING : found;
      }
      if (recent.size >= LIMIT) [older, recent] = [recent, new Map()];
      recent.set(text, answer);
    }
    return answer === NOTHING ? (undefined as T) : answer;
  };
}
