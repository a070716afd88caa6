// Every match of a global pattern in a text, as `text.matchAll` gives them.
// `matchAll` searches with a fresh copy of the pattern each time, and a copy
// may have to be compiled again once the engine has let go of its code: a
// lab report is searched by the same patterns line after line, so they are
// searched with the pattern itself, which keeps its code.

/** The matches of `pattern` (global) in `text`, in order; the pattern is left as it was found, searching from the start. */
export function allMatches(pattern: RegExp, text: string): RegExpExecArray[] {
  const found: RegExpExecArray[] = [];
  pattern.lastIndex = 0;
  for (let match = pattern.exec(text); match; match = pattern.exec(text)) {
    found.push(match);
    // An empty match moves on by one character (a whole one where the pattern reads code points).
    if (match[0] === "") pattern.lastIndex += pattern.unicode && (text.codePointAt(pattern.lastIndex) ?? 0) > 0xffff ? 2 : 1;
  }
  return found;
}
