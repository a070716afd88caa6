// A web page saved as one file with what it shows ("Webpage, Single File",
// .mhtml): a MIME message whose first HTML part is the page and whose other
// HTML parts are the frames it shows (a portal's report in a frame of its
// page), written in quoted-printable or base64. The page is read as a saved page is; its
// pictures are not needed, but the style sheets it links are kept apart in
// parts of their own, and they say what the page hides.
import { base64ToBytes } from "@/lib/session/base64";

export const NO_PAGE_IN_ARCHIVE = "This saved web page holds no page to read. Save the page again as \"Webpage, HTML only\" and import that.";

export type ArchivedPage = { bytes: Uint8Array; charset?: string; sheets: string[] };

const ascii = (bytes: Uint8Array) => new TextDecoder("windows-1252").decode(bytes);

// A part's headers and body, apart at its first blank line.
function headersAndBody(part: string): { headers: Map<string, string>; body: string } {
  const blank = /\r?\n\r?\n/.exec(part);
  const head = blank ? part.slice(0, blank.index) : part;
  const headers = new Map<string, string>();
  // A header may go on over lines that start with a blank.
  for (const line of head.replace(/\r?\n[ \t]+/g, " ").split(/\r?\n/)) {
    const colon = line.indexOf(":");
    if (colon > 0) headers.set(line.slice(0, colon).trim().toLowerCase(), line.slice(colon + 1).trim());
  }
  return { headers, body: blank ? part.slice(blank.index + blank[0].length) : "" };
}

const parameter = (header: string | undefined, name: string) => {
  const found = new RegExp(String.raw`(?:^|;)\s*${name}\s*=\s*(?:"([^"]*)"|([^;\s]*))`, "i").exec(header ?? "");
  return found ? (found[1] ?? found[2]) : undefined;
};

/** A quoted-printable body's bytes: soft line breaks ("=" at a line's end) joined, "=XX" the byte it names. */
export function quotedPrintable(body: string): Uint8Array {
  const text = body.replace(/=\r?\n/g, "");
  const bytes: number[] = [];
  for (let at = 0; at < text.length; at++) {
    const hex = text[at] === "=" ? text.slice(at + 1, at + 3) : "";
    if (/^[0-9A-Fa-f]{2}$/.test(hex)) {
      bytes.push(Number.parseInt(hex, 16));
      at += 2;
    } else bytes.push(text.charCodeAt(at) & 0xff);
  }
  return Uint8Array.from(bytes);
}

function bodyBytes(body: string, encoding: string | undefined): Uint8Array {
  switch ((encoding ?? "").toLowerCase()) {
    case "quoted-printable":
      return quotedPrintable(body);
    case "base64":
      return base64ToBytes(body.replace(/[^A-Za-z0-9+/=]/g, ""));
    default:
      return Uint8Array.from(body, (char) => char.charCodeAt(0) & 0xff);
  }
}

/**
 * The pages a single-file web page holds, the page itself first, then its
 * frames: each as its bytes, the code page it names and the style sheets it
 * links. Refused with a sentence where it holds none.
 */
export function archivedPages(bytes: Uint8Array): ArchivedPage[] {
  const { headers, body } = headersAndBody(ascii(bytes));
  const boundary = parameter(headers.get("content-type"), "boundary");
  // The line break before a boundary is the boundary's.
  const parts = (boundary ? body.split("--" + boundary).slice(1) : [body]).map((part) => headersAndBody(part.replace(/^\r?\n/, "").replace(/\r?\n$/, "")));
  const ofType = (type: RegExp) => parts.filter(({ headers: own }) => type.test(own.get("content-type") ?? ""));
  const styleSheets = ofType(/^text\/css\b/i);
  const pages = ofType(/^text\/html\b/i).map(({ headers: own, body: content }) => {
    const charset = parameter(own.get("content-type"), "charset");
    const pageBytes = bodyBytes(content, own.get("content-transfer-encoding"));
    const pageText = ascii(pageBytes);
    const sheets = styleSheets
      .filter(({ headers: sheet }) => pageText.includes(`"${sheet.get("content-location") ?? "\0"}"`))
      .map(({ headers: sheet, body: rules }) => new TextDecoder().decode(bodyBytes(rules, sheet.get("content-transfer-encoding"))));
    return { bytes: pageBytes, ...(charset ? { charset } : {}), sheets };
  });
  if (pages.length === 0) throw new Error(NO_PAGE_IN_ARCHIVE);
  return pages;
}
