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

async function parseRows(text: string, at: number, turn: () => Promise<void>): Promise<[unknown[], number]> {
  const rows: unknown[] = [];
  at = skipSpace(text, expect(text, at, "["));
  if (text[at] === "]") return [rows, at + 1];
  for (;;) {
    const end = endOfValue(text, at);
    rows.push(JSON.parse(text.slice(at, end)));
    await turn();
    at = skipSpace(text, end);
    if (text[at] === "]") return [rows, at + 1];
    at = skipSpace(text, expect(text, at, ","));
  }
}

async function followed(text: string): Promise<unknown> {
  const turn = pageTurns();
  const root: Record<string, unknown> = {};
  let at = skipSpace(text, expect(text, skipSpace(text, 0), "{"));
  if (text[at] === "}") at++;
  else {
    for (;;) {
      const keyEnd = endOfString(text, expect(text, at, '"') - 1);
      const key = JSON.parse(text.slice(at, keyEnd)) as string;
      at = skipSpace(text, expect(text, skipSpace(text, keyEnd), ":"));
      if (key === "daily_data" && text[at] === "[") {
        const [rows, end] = await parseRows(text, at, turn);
        setMember(root, key, rows);
        at = end;
      } else {
        const end = endOfValue(text, at);
        setMember(root, key, JSON.parse(text.slice(at, end)));
        at = end;
      }
      at = skipSpace(text, at);
      if (text[at] === "}") {
        at++;
        break;
      }
      at = skipSpace(text, expect(text, at, ","));
    }
  }
  if (skipSpace(text, at) !== text.length) throw new NotFollowed();
  return root;
}

/** JSON.parse of a backup text, in slices; throws what JSON.parse throws. */
export async function parseInSlices(text: string): Promise<unknown> {
  try {
    return await followed(text);
  } catch {
    // Not the shape the scan follows, or a piece that does not parse: the
    // whole text decides, as JSON.parse would.
    return JSON.parse(text);
  }
}
