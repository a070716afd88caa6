// Turns one picked file into plain text and the positioned text tokens of
// its pages: a PDF's as drawn, a spreadsheet's or a saved web page's tables
// (a page saved as one .mhtml file among them) as cells placed in their columns. Images are refused: there is no text
// recognition.
import { cleanPdfText } from "./cleanText";
import { layOutPage, MIXED_DIRECTIONS, type PageLayout, type PageToken } from "./pageLayout";
import { pageGlyphs, type PdfPage } from "./pdfGlyphs";
import { loadPdfReader, type PdfReader } from "./pdfReader";
import { cellPage, linesText, type CellLines } from "./sources/cellLines";
import { decodeText, pageCharset, type UnsureCharacters } from "./sources/decodeText";
import { delimitedLines, type TableKinds } from "./sources/delimitedTable";
import { htmlLines, leavesPartsOut, parsedPage, UNSAVED_PARTS } from "./sources/htmlLines";
import { mailText } from "./sources/mailText";
import { knownTitleCount, shownOrderTitleCount, titlesInEitherOrder } from "./sources/tableTitles";
import { archivedPages, type ArchivedPage } from "./sources/webArchive";
import { base64ToBytes } from "@/lib/session/base64";

export type { PageToken };

/** A page whose text cannot be joined with confidence (pages count from 1), and why. */
export type DoubtfulPage = { page: number; reason: string };

/**
 * `unsure`: characters of a text file that its bytes may also give as others, the code page it was saved in left open.
 * `unsaved`: why a saved web page may show more than it holds (its results in a frame of another page), said where nothing is read from it.
 */
export type ExtractedDocument = { text: string; tokens: PageToken[][]; doubtful: DoubtfulPage[]; unsure?: UnsureCharacters; unsaved?: string };

export const PAGE_SEPARATOR = "\n\n--- Page Break ---\n\n";

export const IMAGE_REFUSED =
  "Image OCR not yet supported in this version. Please upload a PDF or text file, or copy-paste the text directly using the text input option.";

export const LOCKED_PDF =
  "This PDF is password-protected, so its text cannot be read. Open it with its password in your PDF viewer, save an unprotected copy (for example with Print → Save as PDF), and import that copy.";

// The reader refuses a locked document with an error of this name.
const isPasswordRefusal = (error: unknown) => (error as { name?: unknown } | null)?.name === "PasswordException";

// Items further apart than this vertically are on different lines.
const SAME_LINE_Y = 5;

type TextItem = { str?: unknown; transform?: unknown; width?: unknown };

function itemPosition(item: TextItem): { x: number; y: number } {
  const transform = Array.isArray(item.transform) ? item.transform : [];
  const at = (index: number) => (typeof transform[index] === "number" ? (transform[index] as number) : 0);
  return { x: at(4), y: at(5) };
}

export function joinPageItems(items: readonly TextItem[]): { text: string; tokens: PageToken[] } {
  const tokens: PageToken[] = [];
  let text = "";
  let previousY: number | undefined;
  for (const item of items) {
    if (typeof item.str !== "string" || item.str === "") continue;
    const { x, y } = itemPosition(item);
    const trimmed = item.str.trim();
    const width = typeof item.width === "number" ? item.width : 0;
    if (trimmed) tokens.push({ x, y, end: x + width, str: trimmed });
    if (previousY !== undefined && Math.abs(y - previousY) > SAME_LINE_Y) text += "\n";
    else if (text && !/[ \n]$/.test(text)) text += " ";
    text += item.str;
    previousY = y;
  }
  return { text: text.trim(), tokens };
}

// A page read by where its glyphs are drawn; where that cannot be replayed,
// by the reader's own text items, which hold only for upright text.
async function readPage(reader: PdfReader, page: PdfPage): Promise<PageLayout> {
  const view = page.view as [number, number, number, number];
  try {
    return layOutPage(await pageGlyphs(reader, page), view);
  } catch (error) {
    console.warn("📄 The page's glyphs could not be placed; reading its text items instead:", error);
    const items = (await page.getTextContent()).items as TextItem[];
    const joined = joinPageItems(items);
    const upright = items.every((item) => !Array.isArray(item.transform) || (item.transform[1] === 0 && item.transform[0] > 0));
    return { lines: [joined.text], tokens: joined.tokens, ...(upright ? {} : { doubt: MIXED_DIRECTIONS }) };
  }
}

export async function readPdf(reader: PdfReader, bytes: Uint8Array): Promise<ExtractedDocument> {
  // Extra data is fetched by the page, never by the worker; nothing in the
  // document is run as script, and no code is compiled at run time (the
  // desktop page policy allows scripts from the page's own files only). The
  // pages are read, never painted, so no font of the document is loaded into
  // the page, and no picture is decoded (every one is over a size of none).
  const options = {
    data: bytes,
    useWorkerFetch: false,
    disableAutoFetch: false,
    isEvalSupported: false,
    enableXfa: false,
    useWasm: false,
    disableFontFace: true,
    maxImageSize: 0,
  } as Parameters<PdfReader["getDocument"]>[0];
  const loading = reader.getDocument(options);
  try {
    const document = await loading.promise.catch((error: unknown) => {
      throw isPasswordRefusal(error) ? new Error(LOCKED_PDF, { cause: error }) : error;
    });
    const texts: string[] = [];
    const tokens: PageToken[][] = [];
    const doubtful: DoubtfulPage[] = [];
    for (let number = 1; number <= document.numPages; number++) {
      const layout = await readPage(reader, await document.getPage(number));
      texts.push(layout.lines.join("\n"));
      tokens.push(layout.tokens);
      if (layout.doubt) doubtful.push({ page: number, reason: layout.doubt });
    }
    return { text: cleanPdfText(texts.join(PAGE_SEPARATOR)), tokens, doubtful };
  } finally {
    await loading.destroy();
  }
}

const TEXT_FILE_NAME = /\.(?:txt|csv|tsv|md|json)$/i;
const WEB_PAGE = /\.html?$/i;
const WEB_ARCHIVE = /\.mht(?:ml)?$/i;
const ARCHIVE_TYPES = new Set(["multipart/related", "message/rfc822", "application/x-mimearchive"]);

/** A text as its lines of cells: a spreadsheet's table among them placed as a page of positioned texts. */
/** Why a text copied from a right-to-left page in the order it is drawn is not read with confidence. */
export const DRAWN_RIGHT_TO_LEFT =
  "its lines were copied from a right-to-left page in the order they are drawn, so which column each of its texts stands in cannot be told with confidence";
// A line opening with a right-to-left embedding or override mark, as PDF viewers copy a right-to-left page, that prints a number.
const DRAWN_LINE = /^[ \t]*[\u202B\u202E][^\n\d]*\d/m;

// Hebrew saved in the order its letters are shown ("ןיבולגומה" for "המוגלובין"), as
// old programs wrote it: a final letter opens its words, which no word written
// in order does, or its column titles are known read from their end alone.
const SHOWN_ORDER_WORD = /(?<![\p{L}\p{M}])[ךםןףץ][\u05B0-\u05C7]*[\u05D0-\u05EA]/gu;
const SHOWN_ORDER_AT_LEAST = 2;
function savedInShownOrder(text: string): boolean {
  if ((text.match(SHOWN_ORDER_WORD)?.length ?? 0) >= SHOWN_ORDER_AT_LEAST) return true;
  // Most texts print no such title, and are not searched for the titles known as printed.
  const shownOrder = shownOrderTitleCount(text);
  return shownOrder > 0 && shownOrder > knownTitleCount(text);
}

export function textDocument(copied: string, kinds?: TableKinds): ExtractedDocument {
  const text = mailText(copied);
  const drawn = DRAWN_LINE.test(text) || savedInShownOrder(text);
  const lines = delimitedLines(text, kinds);
  if (lines && !drawn) return cellsDocument(lines);
  return { text, tokens: [], doubtful: drawn ? [{ page: 1, reason: DRAWN_RIGHT_TO_LEFT }] : [] };
}

const cellsDocument = (lines: CellLines): ExtractedDocument => ({ text: linesText(lines), tokens: [cellPage(lines)], doubtful: [] });

// A page's column titles stand between its tags ("<th>検査項目</th>"), which part them as tabs do.
const knownTitlesOfPage = (page: string) => knownTitleCount(page.replace(/[<>]/g, "\t"));

/** A file other than a PDF as its text and pages of cells; an image or an unknown type refused with a sentence. */
export function readOtherFile(bytes: Uint8Array, mediaType: string, fileName: string): ExtractedDocument {
  const withUnsure = (document: ExtractedDocument, unsure: UnsureCharacters) => (unsure.size > 0 ? { ...document, unsure } : document);
  // A saved page and the frames saved with it, one after the other.
  const webPages = (pages: readonly ArchivedPage[]) => {
    const read = pages.map(({ bytes: page, charset, sheets }) => {
      const { text, unsure } = decodeText(page, charset ?? pageCharset(page), knownTitlesOfPage);
      const parsed = parsedPage(text);
      return { lines: htmlLines(parsed, sheets), unsure, leavesOut: leavesPartsOut(parsed) };
    });
    const document = cellsDocument(read.flatMap(({ lines }) => lines));
    const unsure = new Map(read.flatMap(({ unsure: characters }) => [...characters]));
    return withUnsure(read.some(({ leavesOut }) => leavesOut) ? { ...document, unsaved: UNSAVED_PARTS } : document, unsure);
  };
  if (ARCHIVE_TYPES.has(mediaType) || WEB_ARCHIVE.test(fileName)) return webPages(archivedPages(bytes));
  if (mediaType === "text/html" || WEB_PAGE.test(fileName)) return webPages([{ bytes, sheets: [] }]);
  const tabSeparated = mediaType === "text/tab-separated-values" || /\.tsv$/i.test(fileName);
  if (mediaType.startsWith("text/") || TEXT_FILE_NAME.test(fileName)) {
    const { text, unsure } = decodeText(bytes, undefined, titlesInEitherOrder);
    return withUnsure(textDocument(text, tabSeparated ? "tabs too" : undefined), unsure);
  }
  if (mediaType.startsWith("image/")) throw new Error(IMAGE_REFUSED);
  throw new Error("Unsupported file type: " + mediaType);
}

export const isPdfFile = (mediaType: string, fileName: string) => mediaType === "application/pdf" || /\.pdf$/i.test(fileName);

/**
 * Turns a picked file into its text and its pages of positioned texts: a
 * PDF's as drawn, a spreadsheet's or web page's tables as placed cells.
 */
export async function extractDocumentText(base64: string, mediaType: string, fileName: string): Promise<ExtractedDocument> {
  if (isPdfFile(mediaType, fileName)) return readPdf(await loadPdfReader(), base64ToBytes(base64));
  return readOtherFile(base64ToBytes(base64), mediaType, fileName);
}
