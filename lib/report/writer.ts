// The one module that draws with the PDF library: a vertical cursor over US
// Letter pages and the fixed set of report blocks.
import { jsPDF } from "jspdf";
import type { Block } from "./blocks";
import { REPORT_COLORS, type ReportColor } from "./labels";
import { clipCellLines, rowHeight, TABLE_HEADER_HEIGHT, tableStartNeed } from "./tableLayout";
import { sanitizePdfText } from "./text";

export const PAGE = { width: 612, height: 792, left: 40, right: 40, top: 50, bottom: 40 } as const;
export const CONTENT_WIDTH = PAGE.width - PAGE.left - PAGE.right;

type Style = "normal" | "bold" | "italic";

// The room a block asks for before it starts; it goes to a new page otherwise.
const START_NEED = { title: 40, subtitle: 20, sectionHeader: 35, subSection: 22, body: 15, finding: 15, note: 12, bulletBody: 15, hr: 0, spacer: 0 } as const;
const startNeed = (block: Block) => (block.kind === "table" ? tableStartNeed(block.rows.length) : START_NEED[block.kind]);

// How far a heading moves the cursor down.
const HEADING_HEIGHT = { sectionHeader: 27, subSection: 14 } as const;
const isHeading = (block: Block): block is Block & { kind: keyof typeof HEADING_HEIGHT } => Object.hasOwn(HEADING_HEIGHT, block.kind);

// A heading never stays alone at the foot of a page: it asks for its own
// height, that of the headings right under it, and the room the first block
// under them asks for (its first line, or the start of its table).
function headingNeed(blocks: readonly Block[], index: number): number {
  let need = 0;
  for (const block of blocks.slice(index)) {
    if (!isHeading(block)) return need + startNeed(block);
    need += HEADING_HEIGHT[block.kind];
  }
  return need;
}

export class ReportPdfWriter {
  y: number = PAGE.top;

  constructor(readonly doc: jsPDF = new jsPDF({ unit: "pt", format: "letter", orientation: "portrait", compress: true })) {}

  private get bottomEdge(): number {
    return PAGE.height - PAGE.bottom;
  }

  private font(size: number, style: Style, color: ReportColor | "#ffffff") {
    this.doc.setFont("helvetica", style);
    this.doc.setFontSize(size);
    this.doc.setTextColor(color.startsWith("#") ? color : REPORT_COLORS[color as ReportColor]);
  }

  private wrap(text: string, width: number): string[] {
    return this.doc.splitTextToSize(text, width) as string[];
  }

  // Wrapped lines at x, one per `step`; a paragraph that reaches the bottom
  // margin goes on over the next page instead of running off this one.
  private lines(lines: readonly string[], x: number, step: number, options?: { align: "center" }) {
    lines.forEach((line, index) => {
      if (index > 0) this.checkPage(step);
      this.doc.text(line, x, this.y, options);
      this.y += step;
    });
  }

  private line(width: number, color: ReportColor, x1: number, x2: number, y = this.y) {
    this.doc.setLineWidth(width);
    this.doc.setDrawColor(REPORT_COLORS[color]);
    this.doc.line(x1, y, x2, y);
  }

  checkPage(need = 30): void {
    if (this.y + need > this.bottomEdge) {
      this.doc.addPage();
      this.y = PAGE.top;
    }
  }

  title(text: string): void {
    this.checkPage(START_NEED.title);
    this.font(18, "bold", "title");
    this.doc.text(sanitizePdfText(text), PAGE.width / 2, this.y, { align: "center" });
    this.y += 10;
  }

  subtitle(text: string): void {
    this.checkPage(START_NEED.subtitle);
    this.font(9, "normal", "subtitle");
    this.lines(this.wrap(sanitizePdfText(text), CONTENT_WIDTH), PAGE.width / 2, 11, { align: "center" });
    this.y += 6;
  }

  hr(): void {
    this.line(0.5, "hr", PAGE.left, PAGE.width - PAGE.right);
    this.y += 6;
  }

  sectionHeader(text: string): void {
    this.checkPage(START_NEED.sectionHeader);
    this.y += 12;
    this.font(14, "bold", "section");
    this.doc.text(sanitizePdfText(text), PAGE.left, this.y);
    this.y += 5;
    this.line(1.2, "purple", PAGE.left, PAGE.left + 36);
    this.line(0.3, "gridLine", PAGE.left + 38, PAGE.width - PAGE.right);
    this.y += 10;
  }

  subSection(text: string): void {
    this.checkPage(START_NEED.subSection);
    this.y += 6;
    this.font(10.5, "bold", "subsection");
    this.doc.text(sanitizePdfText(text).toUpperCase(), PAGE.left, this.y);
    this.y += 8;
  }

  body(text: string): void {
    this.paragraph(text, 9, "normal", "body", 5, CONTENT_WIDTH - 10, 11, 4, START_NEED.body);
  }

  finding(text: string): void {
    this.paragraph(text, 9, "normal", "finding", 15, CONTENT_WIDTH - 20, 11, 3, START_NEED.finding);
  }

  note(text: string): void {
    this.paragraph(text, 7, "italic", "note", 0, CONTENT_WIDTH, 9, 3, START_NEED.note);
  }

  private paragraph(text: string, size: number, style: Style, color: ReportColor, indent: number, width: number, step: number, after: number, need: number) {
    const clean = sanitizePdfText(text);
    this.checkPage(need);
    this.font(size, style, color);
    this.lines(this.wrap(clean, width), PAGE.left + indent, step);
    this.y += after;
  }

  bulletBody(label: string, text: string): void {
    const cleanLabel = `${sanitizePdfText(label)}:`;
    const cleanText = sanitizePdfText(text);
    this.checkPage(START_NEED.bulletBody);
    this.font(9, "bold", "purple");
    this.doc.text("•", PAGE.left + 5, this.y);
    this.font(9, "bold", "section");
    this.doc.text(cleanLabel, PAGE.left + 11, this.y);
    const textX = PAGE.left + 11 + this.doc.getTextWidth(cleanLabel) + 3;
    this.font(9, "normal", "body");
    const wrapped = this.wrap(cleanText, Math.max(40, PAGE.left + CONTENT_WIDTH - 5 - textX));
    this.lines(wrapped.length ? wrapped : [""], textX, 11);
    this.y += 3;
  }

  spacer(amount = 6): void {
    this.y += amount;
  }

  table(headers: readonly string[], rows: readonly string[][], widths: readonly number[], headerColor: ReportColor = "tableHeader"): void {
    const totalWidth = widths.reduce((sum, width) => sum + width, 0);
    const edges = widths.reduce<number[]>((xs, width) => [...xs, xs[xs.length - 1] + width], [PAGE.left]);
    this.checkPage(tableStartNeed(rows.length));

    this.doc.setFillColor(REPORT_COLORS[headerColor]);
    this.doc.rect(PAGE.left, this.y, totalWidth, TABLE_HEADER_HEIGHT, "F");
    this.font(8, "bold", "#ffffff");
    headers.forEach((header, column) => this.doc.text(sanitizePdfText(header), edges[column] + 4, this.y + 10));
    this.y += TABLE_HEADER_HEIGHT;

    rows.forEach((row, index) => {
      this.font(8, "normal", "body");
      const cells = widths.map((width, column) => clipCellLines(this.wrap(sanitizePdfText(row[column] ?? ""), width - 8)));
      const height = rowHeight(cells.map((lines) => lines.length));
      if (this.y + height > this.bottomEdge) {
        this.doc.addPage();
        this.y = PAGE.top;
      }
      if (index % 2 === 1) {
        this.doc.setFillColor(REPORT_COLORS.altRow);
        this.doc.rect(PAGE.left, this.y, totalWidth, height, "F");
      }
      this.font(8, "normal", "body");
      cells.forEach((lines, column) => this.doc.text(lines, edges[column] + 4, this.y + 10, { lineHeightFactor: 1.25 }));
      this.doc.setLineWidth(0.3);
      this.doc.setDrawColor(REPORT_COLORS.gridLine);
      for (const x of edges) this.doc.line(x, this.y, x, this.y + height);
      this.doc.line(PAGE.left, this.y + height, PAGE.left + totalWidth, this.y + height);
      this.y += height;
    });
    this.y += 14;
  }

  render(blocks: readonly Block[]): void {
    blocks.forEach((block, index) => {
      if (isHeading(block)) this.checkPage(headingNeed(blocks, index));
      if (block.kind === "table") this.table(block.headers, block.rows, block.widths, block.headerColor);
      else if (block.kind === "bulletBody") this.bulletBody(block.label, block.text);
      else if (block.kind === "spacer") this.spacer(block.amount);
      else if (block.kind === "hr") this.hr();
      else this[block.kind](block.text);
    });
  }

  bytes(): Uint8Array {
    return new Uint8Array(this.doc.output("arraybuffer"));
  }
}
