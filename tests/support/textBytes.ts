// A text as the bytes the programs people use save it in: Notepad's
// "Unicode" (UTF-16 with its byte-order mark, either byte order), UTF-8 with
// or without its mark, and the Windows code page of older programs and
// spreadsheet exports.
export type TextEncoding = "utf-8" | "utf-8 with mark" | "utf-16le" | "utf-16be" | "windows-1252";

// Windows-1252 where it differs from Latin-1: the characters of 0x80-0x9F.
const WINDOWS_1252_HIGH = "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";

function windows1252(text: string): Uint8Array {
  return Uint8Array.from(text, (char) => {
    const high = WINDOWS_1252_HIGH.indexOf(char);
    if (high >= 0) return 0x80 + high;
    const code = char.charCodeAt(0);
    if (code > 0xff) throw new Error(`"${char}" has no Windows-1252 byte`);
    return code;
  });
}

function utf16(text: string, littleEndian: boolean): Uint8Array {
  const bytes = new Uint8Array(2 + text.length * 2);
  const view = new DataView(bytes.buffer);
  view.setUint16(0, 0xfeff, littleEndian);
  for (let at = 0; at < text.length; at++) view.setUint16(2 + at * 2, text.charCodeAt(at), littleEndian);
  return bytes;
}

/** Whether every character of the text has a byte in the Windows code page. */
export const fitsWindows1252 = (text: string) => [...text].every((char) => char.charCodeAt(0) <= 0xff || WINDOWS_1252_HIGH.includes(char));

export function textBytes(text: string, encoding: TextEncoding): Uint8Array {
  switch (encoding) {
    case "utf-8":
      return new TextEncoder().encode(text);
    case "utf-8 with mark":
      return new TextEncoder().encode("\ufeff" + text);
    case "utf-16le":
      return utf16(text, true);
    case "utf-16be":
      return utf16(text, false);
    case "windows-1252":
      return windows1252(text);
  }
}
