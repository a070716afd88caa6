// JSON.parse of a whole snapshot holds the page for as long as it runs (most
// of a second for a five-year profile). This reads a backup text in slices
// instead: a scan that follows strings and brackets finds the members of the
// root object and the rows of "daily_data", and each is parsed on its own,
// with the page getting its turn between rows. The result is what JSON.parse
// gives; any text the scan does not follow is handed to JSON.parse whole, so
// a malformed text fails exactly as it would there.
import { pageTurns } from "./pageTurns";

const QUOTE = 34;
const BACKSLASH = 92;

class NotFollowed extends Error {}

const isSpace = (c: number) => c === 32 || c === 10 || c === 13 || c === 9;

function skipSpace(text: string, at: number): number {
  while (at < text.length && isSpace(text.charCodeAt(at))) at++;
  return at;
}

// The index after the string that opens at `at`.
function endOfString(text: string, at: number): number {
  let from = at + 1;
  for (;;) {
    const quote = text.indexOf('"', from);
    if (quote < 0) throw new NotFollowed();
    let backslashes = 0;
    while (text.charCodeAt(quote - 1 - backslashes) === BACKSLASH) backslashes++;
    if (backslashes % 2 === 0) return quote + 1;
    from = quote + 1;
  }
}

// The index after the value that starts at `at`.
function endOfValue(text: string, at: number): number {
  const first = text.charCodeAt(at);
  if (first === QUOTE) return endOfString(text, at);
  if (first !== 123 && first !== 91) {
    let end = at;
    while (end < text.length && !",}] \n\r\t".includes(text[end])) end++;
    if (end === at) throw new NotFollowed();
    return end;
  }
  let depth = 0;
  for (let i = at; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c === QUOTE) i = endOfString(text, i) - 1;
    else if (c === 123 || c === 91) depth++;
    else if (c === 125 || c === 93) {
      depth--;
      if (depth === 0) return i + 1;
    }
  }
  throw new NotFollowed();
}

function expect(text: string, at: number, char: string): number {
  if (text[at] !== char) throw new NotFollowed();
  return at + 1;
}

// Set as JSON.parse sets it: an own member, even one named "__proto__".
function setMember(target: Record<string, unknown>, key: string, value: unknown): void {
  Object.defineProperty(target, key, { value, enumerable: true, writable: true, configurable: true });
}

// The text as a window over its pieces: when a step of the scan runs past the
// window's end, what it has read is dropped and the next piece joined on, so
// no more than a piece and the value that crosses into it is one string.
class Window {
  text = "";
  private next = 0;
  constructor(private readonly pieces: readonly string[]) {}

  get whole(): boolean {
    return this.next >= this.pieces.length;
  }

  // Runs `step` from `at`; a step that fails or ends at the window's end
  // while pieces remain may be cut short, so it runs again over more text.
  // Answers the step's result and where it ended.
  read<T>(at: number, step: (text: string, at: number) => [T, number]): [T, number] {
    for (;;) {
      try {
        const [value, end] = step(this.text, at);
        if (end < this.text.length || this.whole) return [value, end];
      } catch (error) {
        if (!(error instanceof NotFollowed) || this.whole) throw error;
      }
      this.text = this.text.slice(at) + this.pieces[this.next++];
      at = 0;
    }
  }
}

// Past the space at `at`, the character there, which must be one of `chars`.
const oneOf =
  (chars: string) =>
  (text: string, at: number): [string, number] => {
    at = skipSpace(text, at);
    if (at >= text.length || !chars.includes(text[at])) throw new NotFollowed();
    return [text[at], at + 1];
  };

// The next character past the space at `at`, and where it is.
const peek = (text: string, at: number): [string, number] => {
  at = skipSpace(text, at);
  if (at >= text.length) throw new NotFollowed();
  return [text[at], at];
};

const valueAt = (text: string, at: number): [unknown, number] => {
  at = skipSpace(text, at);
  const end = endOfValue(text, at);
  return [JSON.parse(text.slice(at, end)), end];
};

const keyAt = (text: string, at: number): [string, number] => {
  at = skipSpace(text, at);
  const end = endOfString(text, expect(text, at, '"') - 1);
  return [JSON.parse(text.slice(at, end)) as string, end];
};

const endOfText = (text: string, at: number): [boolean, number] => [skipSpace(text, at) === text.length, text.length];

// Every position is of the window's text as the last read left it.
async function parseRows(window: Window, at: number, turn: () => Promise<void>): Promise<[unknown[], number]> {
  const rows: unknown[] = [];
  [, at] = window.read(at, oneOf("["));
  let next: string;
  [next, at] = window.read(at, peek);
  if (next === "]") return [rows, at + 1];
  for (;;) {
    let row: unknown;
    [row, at] = window.read(at, valueAt);
    rows.push(row);
    await turn();
    [next, at] = window.read(at, oneOf(",]"));
    if (next === "]") return [rows, at];
  }
}

async function followed(pieces: readonly string[]): Promise<unknown> {
  const turn = pageTurns();
  const window = new Window(pieces);
  const root: Record<string, unknown> = {};
  let [, at] = window.read(0, oneOf("{"));
  let next: string;
  [next, at] = window.read(at, peek);
  if (next === "}") at++;
  else {
    for (;;) {
      let key: string;
      [key, at] = window.read(at, keyAt);
      [, at] = window.read(at, oneOf(":"));
      [next, at] = window.read(at, peek);
      let value: unknown;
      [value, at] = key === "daily_data" && next === "[" ? await parseRows(window, at, turn) : window.read(at, valueAt);
      setMember(root, key, value);
      [next, at] = window.read(at, oneOf(",}"));
      if (next === "}") break;
    }
  }
  const [ended] = window.read(at, endOfText);
  if (!ended) throw new NotFollowed();
  return root;
}

/** JSON.parse of a backup text, given whole or in pieces, in slices; throws what JSON.parse throws. */
export async function parseInSlices(text: string | readonly string[]): Promise<unknown> {
  const pieces = typeof text === "string" ? [text] : text;
  try {
    return await followed(pieces);
  } catch {
    // Not the shape the scan follows, or a piece that does not parse: the
    // whole text decides, as JSON.parse would.
    return JSON.parse(pieces.join(""));
  }
}
