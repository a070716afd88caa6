// The text of a file saved by whatever program wrote it: Notepad's "Unicode"
// (UTF-16 with a byte-order mark, or without one), UTF-8 with or without its
// mark, or one of the code pages older programs and spreadsheet exports
// still write, where "µ" is the byte 0xB5 and an en dash 0x96. Read as UTF-8,
// such a file would print "133�537": every byte that is no UTF-8 is a
// replacement character. A code page the file's bytes leave open leaves the
// characters it reads otherwise unsure.
import { readCodePage, type UnsureCharacters } from "./codePages";

export type { UnsureCharacters };

/** A file's text, and its characters that may have been printed as others (none where it says how it is written). */
export type DecodedText = { text: string; unsure: UnsureCharacters };

// UTF-32's marks first: its little-endian one starts as UTF-16's does.
const UTF32_MARKS = [
  [0xff, 0xfe, 0, 0],
  [0, 0, 0xfe, 0xff],
];
const BYTE_ORDER_MARKS: ReadonlyArray<[string, readonly number[]]> = [
  ["utf-8", [0xef, 0xbb, 0xbf]],
  ["utf-16le", [0xff, 0xfe]],
  ["utf-16be", [0xfe, 0xff]],
];

const SURE: UnsureCharacters = new Map();
const startsWith = (bytes: Uint8Array, mark: readonly number[]) => mark.every((byte, index) => bytes[index] === byte);

function strictly(bytes: Uint8Array, encoding: string): string | null {
  try {
    return new TextDecoder(encoding, { fatal: true }).decode(bytes);
  } catch {
    return null;
  }
}

// UTF-16 saved without its mark: no other text file holds a zero byte, and
// each line break, digit and Latin letter of it has one, on the side of its
// byte order. Zeros on both sides leave the order open.
function unmarkedUtf16(bytes: Uint8Array): "utf-16le" | "utf-16be" | "either" | null {
  if (!bytes.includes(0)) return null;
  let [even, odd] = [0, 0];
  for (let at = 0; at + 1 < bytes.length; at += 2) {
    if (bytes[at] === 0 && bytes[at + 1] !== 0) even++;
    if (bytes[at + 1] === 0 && bytes[at] !== 0) odd++;
  }
  if (bytes.length % 2 === 0 && odd > 0 && even === 0) return "utf-16le";
  if (bytes.length % 2 === 0 && even > 0 && odd === 0) return "utf-16be";
  return "either";
}

export const UTF32_REFUSED =
  "This file is Unicode text of four bytes a letter (UTF-32), which cannot be read here. Save it again as UTF-8 text and import that.";

export const SHIFTED_REFUSED =
  "This file's text switches between character sets with control codes, as old e-mail programs wrote it, and not in a way that can be read here. Save it again as UTF-8 text and import that.";

// The escapes of the Japanese text old e-mail programs write ("ESC $ B" into
// JIS letters, "ESC ( B" back to ASCII); any other escape or shift code
// (ISO-2022-KR's "ESC $ ) C" and shift-out) leaves a file's letters untold.
const JIS_ESCAPES = ["\x1b$@", "\x1b$B", "\x1b(B", "\x1b(J"];
const SHIFT_CODES = ["\x0e", "\x0f", "\x1b"];
const holdsShiftCodes = (text: string) => SHIFT_CODES.some((code) => text.includes(code));

const SHIFT_BYTES = new Set([0x0e, 0x0f, 0x1b]);

function shiftedText(bytes: Uint8Array): string | null {
  if (!bytes.some((byte) => SHIFT_BYTES.has(byte))) return null;
  const ascii = new TextDecoder("windows-1252").decode(bytes);
  const jis = JIS_ESCAPES.some((escape) => ascii.includes(escape)) ? strictly(bytes, "iso-2022-jp") : null;
  if (jis === null || holdsShiftCodes(jis)) throw new Error(SHIFTED_REFUSED);
  return jis;
}

export const UNCLEAR_UTF16 =
  "This file holds zero bytes where a text file holds letters, so it is not plain text, or is Unicode text whose byte order cannot be told. Save it again as UTF-8 text and import that.";

// DOS programs end a text file with this byte, which prints nothing.
const DOS_END_OF_FILE = 0x1a;

/**
 * The file's text: by its byte-order mark; else as UTF-16 where it holds
 * zero bytes, as Japanese e-mail text where it escapes into it, as UTF-8 where it is valid UTF-8, else in the code page it
 * names (`declared`) or whose reading holds the most known words (`knownWords`).
 */
export function decodeText(saved: Uint8Array, declared?: string, knownWords?: (text: string) => number): DecodedText {
  const bytes = saved[saved.length - 1] === DOS_END_OF_FILE ? saved.subarray(0, saved.length - 1) : saved;
  if (UTF32_MARKS.some((mark) => startsWith(bytes, mark))) throw new Error(UTF32_REFUSED);
  const marked = BYTE_ORDER_MARKS.find(([, mark]) => startsWith(bytes, mark));
  // The decoder drops the mark itself.
  if (marked) return { text: new TextDecoder(marked[0]).decode(bytes), unsure: SURE };
  const utf16 = unmarkedUtf16(bytes);
  if (utf16) {
    const text = utf16 === "either" ? null : strictly(bytes, utf16);
    if (text === null) throw new Error(UNCLEAR_UTF16);
    return { text, unsure: SURE };
  }
  const shifted = shiftedText(bytes);
  if (shifted !== null) return { text: shifted, unsure: SURE };
  const utf8 = strictly(bytes, "utf-8");
  if (utf8 !== null) return { text: utf8, unsure: SURE };
  // A web page that names its code page is read in it, where its bytes allow.
  const named = declared && !/^utf-?16/i.test(declared) ? strictly(bytes, declared) : null;
  if (named !== null) return { text: named, unsure: SURE };
  const { text, unsure } = readCodePage(bytes, knownWords);
  return { text, unsure };
}

// <meta charset="windows-1251"> or <meta http-equiv="Content-Type" content="text/html; charset=koi8-r">, among the page's first bytes.
const CHARSET = /<meta[^>]{0,200}?charset\s*=\s*["']?([\w:.-]{1,40})/i;

/** The code page a web page names for itself, if any. */
export function pageCharset(bytes: Uint8Array): string | undefined {
  const start = new TextDecoder("windows-1252").decode(bytes.subarray(0, 2048));
  return CHARSET.exec(start)?.[1];
}
