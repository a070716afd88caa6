// The journal editor's content and its text: pictures and their stand-in notes
// carry their blob key and read back as image markers; text and line breaks
// read back as typed, whether the browser wrote a line as a block or a <br>.
import type { ImageBlob } from "@/lib/store";
import { fileOf, NOT_ON_THIS_DEVICE } from "@/lib/trackers/attachments";
import { imageMarker, pagePieces } from "@/lib/trackers/journal-log";

const BLOCKS = new Set(["DIV", "P", "LI", "UL", "OL", "BLOCKQUOTE", "PRE", "H1", "H2", "H3", "H4", "H5", "H6"]);
const isBlock = (node: Node | null) => node?.nodeType === 1 && BLOCKS.has((node as Element).tagName);

/** The editor's content as the page's text. */
export function editorText(root: Node): string {
  let out = "";
  let endsWithBlockBreak = false;
  const atLineStart = () => out === "" || out.endsWith("\n");
  const add = (text: string) => {
    if (!text) return;
    out += text;
    endsWithBlockBreak = false;
  };
  const walk = (node: Node) => {
    for (const child of node.childNodes) {
      if (child.nodeType === 3) {
        add((child as Text).data);
        continue;
      }
      if (child.nodeType !== 1) continue;
      const element = child as Element;
      const key = element.getAttribute("data-blob-key");
      if (key !== null) add(imageMarker(key));
      // The browser keeps a <br> at the end of a line so that it shows; it is no line break of its own.
      else if (element.tagName === "BR") add(child === node.lastChild && (node === root || isBlock(node)) ? "" : "\n");
      else if (!isBlock(element)) walk(element);
      else {
        if (!atLineStart()) add("\n");
        const before = out.length;
        walk(element);
        if (out.length === before || !atLineStart()) out += "\n";
        endsWithBlockBreak = true;
      }
    }
  };
  walk(root);
  return endsWithBlockBreak ? out.slice(0, -1) : out;
}

/** True while the editor holds nothing but white space. */
export function isBlank(root: Element): boolean {
  return !root.querySelector("[data-blob-key]") && (root.textContent ?? "").trim() === "";
}

/** A stored picture, shown from its data on a line of its own. */
export function pictureElement(doc: Document, blobKey: string, src: string): HTMLElement {
  const img = doc.createElement("img");
  img.src = src;
  img.alt = "Pasted image";
  img.setAttribute("data-blob-key", blobKey);
  img.contentEditable = "false";
  img.className = "my-2 block max-h-[300px] max-w-full rounded-md";
  return img;
}

const NOTES = {
  missing: { text: "📸 Image not found", style: "bg-muted text-muted-foreground" },
  elsewhere: { text: `📸 ${NOT_ON_THIS_DEVICE}`, style: "bg-muted text-muted-foreground" },
  failed: { text: "📸 Failed to load image", style: "bg-destructive/10 text-destructive" },
} as const;

/** The note that stands for a picture that is missing, not on this device, or could not be read. */
export function pictureNote(doc: Document, blobKey: string, why: keyof typeof NOTES): HTMLElement {
  const note = doc.createElement("span");
  note.setAttribute("data-blob-key", blobKey);
  note.contentEditable = "false";
  note.textContent = NOTES[why].text;
  note.className = `my-2 block rounded-md px-2 py-1 text-sm ${NOTES[why].style}`;
  return note;
}

/**
 * The editor's content for a page's text: its pictures looked up one after
 * another so the pieces stay in order; each picture's object URL is added to
 * `urls` for the caller to revoke.
 */
export async function pageNodes(doc: Document, text: string, find: (blobKey: string) => Promise<ImageBlob | undefined>, urls: string[]): Promise<Node[]> {
  const nodes: Node[] = [];
  for (const piece of pagePieces(text)) {
    if ("text" in piece) {
      nodes.push(doc.createTextNode(piece.text));
      continue;
    }
    try {
      const row = await find(piece.blobKey);
      const file = fileOf(row);
      if (!file) {
        nodes.push(pictureNote(doc, piece.blobKey, row ? "elsewhere" : "missing"));
        continue;
      }
      const url = URL.createObjectURL(file);
      urls.push(url);
      nodes.push(pictureElement(doc, piece.blobKey, url));
    } catch (error) {
      console.error("Failed to load image:", piece.blobKey, error);
      nodes.push(pictureNote(doc, piece.blobKey, "failed"));
    }
  }
  return nodes;
}

/** Puts `node` at the caret inside `root` (at the end when the caret is elsewhere), replacing a selection, and moves the caret behind it. */
export function insertAtCaret(root: HTMLElement, node: Node): void {
  const doc = root.ownerDocument;
  const selection = doc.getSelection();
  let range = selection && selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
  if (!range || !root.contains(range.commonAncestorContainer)) {
    range = doc.createRange();
    range.selectNodeContents(root);
    range.collapse(false);
  }
  range.deleteContents();
  range.insertNode(node);
  range.setStartAfter(node);
  range.collapse(true);
  selection?.removeAllRanges();
  selection?.addRange(range);
}

// Stands at the caret while the text before it is read; no one types it.
const CARET_MARK = "\uFFFF";

/** The offset in the editor's text of a point in its content; null for a point inside a picture. */
function offsetOf(root: Node, node: Node, offset: number): number | null {
  const path: number[] = [];
  for (let at = node; at !== root; at = at.parentNode!) path.unshift([...at.parentNode!.childNodes].indexOf(at as ChildNode));
  const copy = root.cloneNode(true);
  const target = path.reduce<Node>((parent, index) => parent.childNodes[index], copy);
  const mark = root.ownerDocument!.createTextNode(CARET_MARK);
  if (target.nodeType === 3) (target as Text).splitText(offset).before(mark);
  else target.insertBefore(mark, target.childNodes[offset] ?? null);
  const found = editorText(copy).indexOf(CARET_MARK);
  return found < 0 ? null : found;
}

/** The selection in the editor as offsets into its text; null when it is elsewhere. */
export function selectionIn(root: HTMLElement): readonly [number, number] | null {
  const selection = root.ownerDocument.getSelection();
  const range = selection && selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
  if (!range || !root.contains(range.startContainer) || !root.contains(range.endContainer)) return null;
  const start = offsetOf(root, range.startContainer, range.startOffset);
  const end = offsetOf(root, range.endContainer, range.endOffset);
  return start === null || end === null ? null : [start, end];
}

/** The point at `offset` in an editor filled from a text: in a text piece, or beside a picture. */
function pointAt(root: HTMLElement, offset: number): [Node, number] {
  let at = 0;
  for (const [index, child] of [...root.childNodes].entries()) {
    const key = child.nodeType === 1 ? (child as Element).getAttribute("data-blob-key") : null;
    const length = key !== null ? imageMarker(key).length : (child.textContent ?? "").length;
    if (offset <= at + length) {
      if (child.nodeType === 3) return [child, offset - at];
      return [root, offset === at ? index : index + 1];
    }
    at += length;
  }
  return [root, root.childNodes.length];
}

/**
 * Fills the editor with `text` and puts the selection at its offsets. The
 * pictures it shows stay (no image is read again); one it does not show yet
 * comes from `picture`.
 */
export function showText(root: HTMLElement, text: string, selection: readonly [number, number] | null, picture: (blobKey: string) => Node): void {
  const shown = new Map<string, Element>();
  for (const element of root.querySelectorAll("[data-blob-key]")) shown.set(element.getAttribute("data-blob-key")!, element);
  const doc = root.ownerDocument;
  const nodes = pagePieces(text).map((piece) => {
    if ("text" in piece) return doc.createTextNode(piece.text);
    const kept = shown.get(piece.blobKey);
    // An element stands once: a second mark of its picture gets one of its own.
    shown.delete(piece.blobKey);
    return kept ?? picture(piece.blobKey);
  });
  root.replaceChildren(...nodes);
  if (!selection || doc.activeElement !== root) return;
  const range = doc.createRange();
  range.setStart(...pointAt(root, selection[0]));
  range.setEnd(...pointAt(root, selection[1]));
  const current = doc.getSelection();
  current?.removeAllRanges();
  current?.addRange(range);
}
