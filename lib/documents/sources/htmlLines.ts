// A web page saved from a patient portal ("Save page as"): its tables are
// structure, so their rows and cells are read from the document, not from
// its text, and every other block of it is a line of its own. The page is
// parsed, never run: a parsed document runs no script and loads nothing. What
// the browser saved of a part it built apart is read where it stands: a
// frame written into the page (srcdoc), a component's shadow tree saved as
// its template.
import type { CellLines } from "./cellLines";
import { hiddenClasses, isHidden } from "./hiddenElements";
import { tableGrid } from "./tableGrid";
import { isTitleLine, withJoinedLimits, withUntitledColumns } from "./tableTitles";

const SKIPPED = new Set(["SCRIPT", "STYLE", "NOSCRIPT", "TEMPLATE", "HEAD", "svg"]);
const BLOCKS = new Set([
  "ADDRESS", "ARTICLE", "ASIDE", "BLOCKQUOTE", "BR", "CAPTION", "DD", "DIV", "DL", "DT", "FIELDSET", "FIGCAPTION", "FIGURE", "FOOTER", "FORM",
  "H1", "H2", "H3", "H4", "H5", "H6", "HEADER", "HR", "LI", "MAIN", "NAV", "OL", "P", "PRE", "SECTION", "TABLE", "UL",
  "TR", "TD", "TH", "THEAD", "TBODY", "TFOOT",
]);

/** A page parsed (never run), for its lines and whether it leaves parts out, which read the same document and change nothing in it. */
export const parsedPage = (html: string | Document): Document => (typeof html === "string" ? new DOMParser().parseFromString(html, "text/html") : html);

const squeezed = (text: string) => text.replace(/\s+/g, " ").trim();

// A component's shadow tree as the browser saves it: a template marked with the tree's mode, shown in its host's place.
const isShadowTree = (node: Node) => node.nodeName === "TEMPLATE" && ((node as Element).hasAttribute("shadowrootmode") || (node as Element).hasAttribute("shadowmode"));
const shownChildren = (node: Node): NodeListOf<ChildNode> => (isShadowTree(node) ? (node as HTMLTemplateElement).content.childNodes : node.childNodes);

/**
 * A page's tables as lines of their cells, and its other text as lines of
 * one cell, in the order printed; what the page hides (by its own style
 * sheets, or by those saved beside it), never.
 */
export function htmlLines(html: string | Document, linkedSheets: readonly string[] = []): CellLines {
  const page = parsedPage(html);
  const hidden = hiddenClasses([...[...page.querySelectorAll("style")].map((style) => style.textContent ?? ""), ...linkedSheets]);
  const shown = (node: Node) => node.nodeType !== 1 || !isHidden(node as Element, hidden);
  // A cell's text as shown: a line break or a block inside it ("11/20/2025<br>06:15") parts its words, where textContent runs them together.
  const cellText = (node: Node): string => {
    if (node.nodeType === 3) return node.textContent ?? "";
    if (node.nodeType !== 1 || (SKIPPED.has(node.nodeName) && !isShadowTree(node)) || !shown(node)) return "";
    const text = [...shownChildren(node)].map(cellText).join("");
    return BLOCKS.has(node.nodeName) ? ` ${text} ` : text;
  };
  // A list of terms and descriptions prints each term beside its description
  // ("TSH" "7.9 mIU/L (0.4 - 4.0)"): one line each, a group of them in a block as well.
  const termLines = (list: Element): string[][] => {
    const items = [...list.children].flatMap((item) => (item.nodeName === "DIV" ? [...item.children] : [item])).filter(shown);
    const terms: string[] = [];
    let described = false;
    for (const item of items) {
      const text = squeezed(cellText(item));
      if (item.nodeName === "DD" && described) terms[terms.length - 1] = squeezed(`${terms[terms.length - 1]} ${text}`);
      else terms.push(text);
      described = item.nodeName === "DT" || (described && item.nodeName === "DD");
    }
    return terms.filter(Boolean).map((text) => [text]);
  };
  const lines: string[][] = [];
  let words = "";
  const endLine = () => {
    if (squeezed(words)) lines.push([squeezed(words)]);
    words = "";
  };
  const walk = (node: Node) => {
    if (node.nodeType === 3) {
      words += node.textContent ?? "";
      return;
    }
    if (node.nodeType !== 1 || (SKIPPED.has(node.nodeName) && !isShadowTree(node)) || !shown(node)) return;
    const framed = node.nodeName === "IFRAME" ? (node as Element).getAttribute("srcdoc") : null;
    if (framed) {
      endLine();
      lines.push(...htmlLines(framed, linkedSheets).map((cells) => [...cells]));
      return;
    }
    const grid = node.nodeName === "TABLE" ? tableGrid(node as Element, (cell) => squeezed(cellText(cell)), shown) : null;
    if (grid) {
      // A table of data (no table inside its cells) is its lines of cells, its columns named from its line of titles on.
      endLine();
      const rows = grid.filter((cells) => cells.some(Boolean));
      const titles = rows.findIndex((cells) => isTitleLine(withJoinedLimits([cells])[0], true));
      lines.push(...(titles >= 0 ? [...rows.slice(0, titles), ...withUntitledColumns(withJoinedLimits(rows.slice(titles)))] : rows));
      return;
    }
    if (node.nodeName === "DL") {
      endLine();
      lines.push(...termLines(node as Element));
      return;
    }
    // Any other block, a table laying out the page among them, is lines of its own.
    const block = BLOCKS.has(node.nodeName);
    if (block) endLine();
    shownChildren(node).forEach(walk);
    if (block) endLine();
  };
  walk(page.body);
  endLine();
  return lines;
}

/** Why a page gives nothing to read where the browser saved it without the parts that show its results. */
export const UNSAVED_PARTS =
  'This saved web page shows its results in parts the browser did not save with it (a frame of another page, or parts its scripts build). Save the page again as "Webpage, Single File" (.mhtml), or use Paste Text with the values.';

// A frame that loads another page, and a component with nothing saved inside it.
const FRAMES = new Set(["IFRAME", "FRAME", "OBJECT", "EMBED"]);
const leftOut = (element: Element) =>
  FRAMES.has(element.nodeName)
    ? !element.hasAttribute("srcdoc") && !/^cid:/i.test(element.getAttribute("src") ?? element.getAttribute("data") ?? "")
    : element.localName.includes("-") && !element.textContent?.trim() && !element.querySelector("template");

/** Whether a page shows parts the browser did not save with it: frames of other pages, components it built empty. */
export function leavesPartsOut(html: string | Document): boolean {
  const page = parsedPage(html);
  return [...page.body.querySelectorAll("*")].some(leftOut);
}
