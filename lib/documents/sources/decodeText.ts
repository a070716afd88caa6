// The text of a file saved by whatever program wrote it: Notepad's "Unicode"
// (UTF-16 with a byte-order mark), UTF-8 with or without its mark, or the
// Windows code page older programs and spreadsheet exports still write, where
// "µ" is the byte 0xB5 and an en dash 0x96. Read as UTF-8, such a file would
// print "133�537": every byte that is no UTF-8 is a replacement character.
const BYTE_ORDER_MARKS: ReadonlyArray<[string, readonly number[]]> = [
  ["utf-8", [0xef, 0xbb, 0xbf]],
  ["utf-16le", [0xff, 0xfe]],
  ["utf-16be", [0xfe, 0xff]],
];

const startsWith = (bytes: Uint8Array, mark: readonly number[]) => mark.every((byte, index) => bytes[index] === byte);

/** The file's text: by its byte-order mark, else as UTF-8 where it is valid UTF-8, else as Windows-1252. */
export function decodeText(bytes: Uint8Array): string {
  const marked = BYTE_ORDER_MARKS.find(([, mark]) => startsWith(bytes, mark));
  // The decoder drops the mark itself.
  if (marked) return new TextDecoder(marked[0]).decode(bytes);
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder("windows-1252").decode(bytes);
  }
}
