// Turns one picked file into plain text; a PDF also into the positioned text
// tokens of each page. Images are refused: there is no text recognition.
import { cleanPdfText } from "./cleanText";
import { loadPdfReader, type PdfReader } from "./pdfReader";
import { base64ToBytes } from "@/lib/session/base64";

export type PageToken = { x: number; y: number; str: string };

export type ExtractedDocument = { text: string; tokens: PageToken[][] };

export const PAGE_SEPARATOR = "\n\n--- Page Break ---\n\n";

export const IMAGE_REFUSED =
  "Image OCR not yet supported in this version. Please upload a PDF or text file, or copy-paste the text directly using the text input option.";

export const LOCKED_PDF =
  "This PDF is password-protected, so its text cannot be read. Open it with its password in your PDF viewer, save an unprotected copy (for example with Print → Save as PDF), and import that copy.";

// The reader refuses a locked document with an error of this name.
const isPasswordRefusal = (error: unknown) => (error as { name?: unknown } | null)?.name === "PasswordException";

// Items further apart than this vertically are on different lines.
const SAME_LINE_Y = 5;

type TextItem = { str?: unknown; transform?: unknown };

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
    if (trimmed) tokens.push({ x, y, str: trimmed });
    if (previousY !== undefined && Math.abs(y - previousY) > SAME_LINE_Y) text += "\n";
    else if (text && !/[ \n]$/.test(text)) text += " ";
    text += item.str;
    previousY = y;
  }
  return { text: text.trim(), tokens };
}

export async function readPdf(reader: PdfReader, bytes: Uint8Array): Promise<ExtractedDocument> {
  // Extra data is fetched by the page, never by the worker; nothing in the
  // document is run as script, and no code is compiled at run time (the
  // desktop page policy allows scripts from the page's own files only).
  const options = {
    data: bytes,
    useWorkerFetch: false,
    disableAutoFetch: false,
    isEvalSupported: false,
    enableXfa: false,
    useWasm: false,
  } as Parameters<PdfReader["getDocument"]>[0];
  const loading = reader.getDocument(options);
  try {
    const document = await loading.promise.catch((error: unknown) => {
      throw isPasswordRefusal(error) ? new Error(LOCKED_PDF, { cause: error }) : error;
    });
    const texts: string[] = [];
    const tokens: PageToken[][] = [];
    for (let number = 1; number <= document.numPages; number++) {
      const page = await document.getPage(number);
      const content = await page.getTextContent();
      const joined = joinPageItems(content.items as TextItem[]);
      texts.push(joined.text);
      tokens.push(joined.tokens);
    }
    return { text: cleanPdfText(texts.join(PAGE_SEPARATOR)), tokens };
  } finally {
    await loading.destroy();
  }
}

const TEXT_FILE_NAME = /\.(?:txt|csv|md|json)$/i;

function decodeOther(base64: string, mediaType: string, fileName: string): string {
  if (mediaType.startsWith("text/") || TEXT_FILE_NAME.test(fileName)) {
    return new TextDecoder("utf-8").decode(base64ToBytes(base64));
  }
  if (mediaType.startsWith("image/")) throw new Error(IMAGE_REFUSED);
  throw new Error("Unsupported file type: " + mediaType);
}

export async function extractDocumentText(
  base64: string,
  mediaType: string,
  fileName: string,
): Promise<ExtractedDocument> {
  const isPdf = mediaType === "application/pdf" || /\.pdf$/i.test(fileName);
  if (isPdf) return readPdf(await loadPdfReader(), base64ToBytes(base64));
  return { text: decodeOther(base64, mediaType, fileName), tokens: [] };
}
