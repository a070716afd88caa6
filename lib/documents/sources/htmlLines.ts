// A web page saved from a patient portal ("Save page as"): its tables are
// structure, so their rows and cells are read from the document, not from
// its text, and every other block of it is a line of its own. The page is
// parsed, never run: a parsed document runs no script and loads nothing.
import type { CellLines } from "./cellLines";
import { isTitleLine, withUntitledColumns } from "./tableTitles";

const SKIPPED = new Set(["SCRIPT", "STYLE", "NOSCRIPT", "TEMPLATE", "HEAD", "svg"]);
const BLOCKS = new Set([
  "ADDRESS", "ARTICLE", "ASIDE", "BLOCKQUOTE", "BR", "CAPTION", "DD", "DIV", "DL", "DT", "FIELDSET", "FIGCAPTION", "FIGURE", "FOOTER", "FORM",
  "H1", "H2", "H3", "H4", "H5", "H6", "HEADER", "HR", "LI", "MAIN", "NAV", "OL", "P", "PRE", "SECTION", "TABLE", "UL",
]);

const squeezed = (text: string) => text.replace(/\s+/g, " ").trim();

// A cell's text as shown: a line break or a block inside it ("11/20/2025<br>06:15") parts its words, where textContent runs them together.
function cellText(node: Node): string {
  if (node.nodeType === 3) return node.textContent ?? "";
  if (node.nodeType !== 1 || SKIPPED.has(node.nodeName)) return "";
  const text = [...node.childNodes].map(cellText).join("");
  return BLOCKS.has(node.nodeName) ? ` ${text} ` : text;
}

/** A page's tables as lines of their cells, and its other text as lines of one cell, in the order printed. */
export function htmlLines(html: string): CellLines {
  const page = new DOMParser().parseFromString(html, "text/html");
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
    if (node.nodeType !== 1 || SKIPPED.has(node.nodeName)) return;
    if (node.nodeName === "TR") {
      endLine();
      const cells = [...(node as HTMLTableRowElement).cells].map((cell) => squeezed(cellText(cell)));
      if (cells.some(Boolean)) lines.push(cells);
      return;
    }
    const block = BLOCKS.has(node.nodeName) || node.nodeName === "TD" || node.nodeName === "TH";
    if (block) endLine();
    const start = lines.length;
    node.childNodes.forEach(walk);
    if (block) endLine();
    // A table's columns left untitled are named from its line of titles on.
    const titles = node.nodeName === "TABLE" ? lines.findIndex((cells, at) => at >= start && isTitleLine(cells, true)) : -1;
    if (titles >= 0) lines.splice(titles, lines.length - titles, ...withUntitledColumns(lines.slice(titles)));
  };
  walk(page.body);
  endLine();
  return lines;
}
